#pragma once
// Chat: whispers, trade chat, megaphones, notices, coloured system lines and the item links a line may carry.
#include "GameClient/Network/Records/ItemRecords.h"

struct STChatItemLinkInfo
{
    uint8_t linkKind = 0;
    uint8_t linkFlag1 = 0;
    uint8_t linkFlag2 = 0;
    int64_t itemServerId = 0;
    std::u16string itemName;
    STItemInfo item;
    std::vector<STSocketInfo> sockets;
    STBroochInfo brooch;
    QM_RECORD(STChatItemLinkInfo, r.linkKind, r.linkFlag1, r.linkFlag2, r.itemServerId, Rec::WText<64>(r.itemName),
              r.item, Rec::List<int8_t>(r.sockets), r.brooch);
};

// An item link as the chat window keeps and sends it: `linkKind`, `linkFlag1` and `linkFlag2` are the link's start,
// size and type in its text, `itemServerId` its key, `itemName` the link text on the sending path.
using ChatItemLink = STChatItemLinkInfo;

// The links that follow a chat message.
struct STChatItemLinkList
{
    std::vector<STChatItemLinkInfo> links;
    QM_RECORD(STChatItemLinkList, Rec::List<int8_t>(r.links));
};

// What a normal chat message carries before its links.
struct STChatNormalInfo
{
    uint32_t senderId = 0;
    int32_t channel = 0;
    std::u16string text;
    QM_RECORD(STChatNormalInfo, r.senderId, r.channel, Rec::WText<255>(r.text));
};

struct STChatWhisperInfo
{
    std::u16string name1;
    std::u16string name2;
    std::u16string text;
    int32_t value = 0;
    QM_RECORD(STChatWhisperInfo, Rec::WText<21>(r.name1), Rec::WText<21>(r.name2), Rec::WText<256>(r.text), r.value);
};

struct STChatTradeInfo
{
    std::u16string name;
    std::u16string text;
    QM_RECORD(STChatTradeInfo, Rec::WText<21>(r.name), Rec::WText<256>(r.text));
};

struct STChatSystemLineInfo
{
    uint8_t kind = 0;
    std::u16string text;
    std::u16string colour; // six hexadecimal digits, such as "FF0000"
    int32_t value = 0;
    QM_RECORD(STChatSystemLineInfo, r.kind, Rec::WText<256>(r.text), Rec::WText<7>(r.colour), r.value);
};

struct STChatMegaphoneInfo
{
    uint8_t kind = 0;
    int16_t value1 = 0;
    int32_t value2 = 0;
    std::u16string name;
    std::u16string text;
    QM_RECORD(STChatMegaphoneInfo, r.kind, r.value1, r.value2, Rec::WText<21>(r.name), Rec::WText<256>(r.text));
};

struct STChatSystemStringInfo
{
    int32_t kind = 0;
    int32_t textId = 0;
    QM_RECORD(STChatSystemStringInfo, r.kind, r.textId);
};

// The server's object counts, each as a pair, in the order the report names them.
struct STChatMemoryInfo
{
    static constexpr size_t kCountPairs = 11;
    float memorySize = 0.0f;
    float resourceMemory = 0.0f;
    std::array<int32_t, kCountPairs * 2> counts{};
    QM_RECORD(STChatMemoryInfo, r.memorySize, r.resourceMemory, r.counts);
};

struct STChatNoticeExInfo
{
    uint8_t kind = 0;
    std::array<int32_t, 3> values{};
    std::u16string text;
    QM_RECORD(STChatNoticeExInfo, r.kind, r.values, Rec::WText<256>(r.text));
};

#define QM_CHAT_RECORDS(X)                                                                                      \
    X(STChatItemLinkInfo)                                                                                       \
    X(STChatItemLinkList)                                                                                       \
    X(STChatWhisperInfo)                                                                                        \
    X(STChatTradeInfo)                                                                                          \
    X(STChatSystemLineInfo)                                                                                     \
    X(STChatMegaphoneInfo)                                                                                      \
    X(STChatNoticeExInfo)                                                                                       \
    X(STChatNormalInfo)                                                                                         \
    X(STChatSystemStringInfo)                                                                                   \
    X(STChatMemoryInfo)
