// The play scene's chat messages: what other players say (with a speech bubble over a speaker in sight), whispers,
// trade and megaphone lines, the server's notices and system texts, the monster notice and the developer memory
// report, each turned into lines of the chat window. Item links in a line show the item's own name; blocked
// players are not heard.
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/ServerUIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/SpeechBubbleHeadUpDisplay.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <array>
#include <cstdio>
#include <vector>

namespace
{
using ChatLinks = std::vector<STChatItemLinkInfo>;

// The cap holds in two places: ReadChatLinks keeps no more links than this and LinkCountOf passes
// no larger count to the chat window, so the count fits the array handed over with it.
constexpr size_t kMostChatLinks = 3;
constexpr uint8_t kMalformedLinkCount = 128;
// Counted in UTF-16 units without a terminator; a buffer for such a name needs one unit more, as
// in PartyOrForceMemberName.
constexpr size_t kChatNameChars = 21;
constexpr uint16_t kUnknownSenderText = 50002;
constexpr const char16_t* kUnknownSender = u"UnknownPlayer";

constexpr int32_t kNormalChatChannel = 1;
constexpr int32_t kPartyChatChannel = 3;
constexpr int32_t kShoutChatChannel = 6;
constexpr int32_t kTradeChatChannel = 2;
constexpr int32_t kWhisperChatChannel = 5;
constexpr int32_t kWhisperChatColour = 3;
// The memory report writes its lines to this channel too, so a change here moves both.
constexpr int32_t kMegaphoneChatChannel = 13;
constexpr int32_t kSystemStringChannel = 9;
constexpr int32_t kMonsterNoticeChannel = 7;
constexpr int32_t kServerLineColour = 4;
constexpr uint16_t kOwnWhisperText = 547;
constexpr uint16_t kOthersWhisperText = 546;
constexpr uint16_t kOwnMonsterNoticeText = 55076;
constexpr uint16_t kOthersMonsterNoticeText = 55077;
constexpr const char* kWhisperSound = "Button_Whisper";
constexpr const char16_t* kDefaultNoticeColour = u"FF0000";

// How a normal chat line of a channel is shown: its colour and the kind of its speaker's bubble.
struct NormalChatLook
{
    int32_t colour;
    int32_t bubbleKind;
};

// Channels without a case of their own, normal chat among them, get colour 0 and bubble 0. A
// league line differs from that in its colour alone, a shout in its bubble alone. The league
// channel is a case label, so its value must stay different from 3 and 6 or the switch does not
// compile.
NormalChatLook LookOf(int32_t channel)
{
    switch (channel)
    {
    case kPartyChatChannel:
        return {1, 1};
    case ChattingDialog_cl::kLeagueChannel:
        return {2, 0};
    case kShoutChatChannel:
        return {0, 2};
    default:
        return {0, 0};
    }
}

// The link count and at most three links; the rest of the message stays unread. A count of 128 or more marks
// the message as malformed.
uint8_t LinkCountOf(const ChatLinks& links)
{
    return static_cast<uint8_t>(std::min(links.size(), kMostChatLinks));
}

// Trouble is reported through the packet's error flag, so a caller tests HasError before it uses
// the links. A count of 2 reads two links; a count of 5 reads three and leaves two in the packet;
// a count of 200 sets the error and reads none. Since links can stay behind unread, no other field
// may be read from the packet after this call.
void ReadChatLinks(XPacket& packet, ChatLinks& links)
{
    const uint8_t count = packet.ReadByte();
    if (count >= kMalformedLinkCount)
    {
        packet.SetError();
        return;
    }
    links.resize(std::min<size_t>(count, kMostChatLinks));
    for (STChatItemLinkInfo& link : links)
        packet >> link;
}

// Every link's text in the line becomes the item's own name, where the item's rows give one.
std::u16string ResolveChatLinks(std::u16string text, const ChatLinks& links)
{
    for (const STChatItemLinkInfo& link : links)
    {
        const std::u16string shown = ChattingDialog_cl::MakeLinkText(link.item);
        // An empty itemName gives nothing to search for, an empty shown text would wipe the name
        // out of the line, and equal texts need no replacing. A later link works on the text that
        // the earlier ones have already changed.
        if (!link.itemName.empty() && !shown.empty() && shown != link.itemName)
            text = ReplaceAll(std::move(text), link.itemName, shown);
    }
    return text;
}

// A name longer than 21 units is cut. An empty one becomes UI text 50002, or the built-in literal
// when that text is empty too, so the result is never empty.
std::u16string NameOrUnknown(std::u16string name)
{
    if (!name.empty()) return name.substr(0, kChatNameChars);
    const std::u16string unknown = GetUIString(kUnknownSenderText);
    return unknown.empty() ? std::u16string(kUnknownSender) : unknown;
}

// The party is asked first, the force only when the party has no name for the id. The buffer is
// zeroed and one unit longer than the name limit, which leaves room for the terminator that the
// assignment to a string relies on.
std::u16string PartyOrForceMemberName(uint32_t senderId)
{
    std::u16string name = CParty::GetInstance().GetPartyMemberName(senderId);
    if (name.empty())
    {
        std::array<char16_t, kChatNameChars + 1> buffer{};
        if (CForceMgr::GetInstance().GetMemberName(senderId, buffer.data(), buffer.size())) name = buffer.data();
    }
    return NameOrUnknown(name);
}

std::u16string LeagueMemberName(uint32_t senderId)
{
    // An id that is not found leaves a null pointer; the empty name then becomes the unknown
    // sender's text and the line is still shown.
    const STLeagueMemberInfo* member = CLeagueManager::GetInstance().FindMember(senderId);
    return NameOrUnknown(member ? member->name : std::u16string());
}

// The speaker's bubble shows the line: the bubble of that speaker takes it, or one is made over the speaker.
void ShowSpeechBubble(CPlayer& speaker, int32_t bubbleKind, const std::u16string& text)
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!hud) return;
    // Bubbles are looked up by the speaker's object id, so a second line from the same speaker
    // goes into the bubble already there.
    SpeechBubbleHeadUpDisplay* bubble = hud->FindSpeechBubbleHeadUpDisplay(speaker.GetID());
    if (!bubble)
        bubble = hud->CreateSpeechBubbleHeadUpDisplay(
            speaker.GetID(), &speaker, speaker.GetOverheadHeight() + SpeechBubbleHeadUpDisplay::kAboveCharacter);
    if (bubble) bubble->AddSpeechLine(bubbleKind, static_cast<int32_t>(speaker.GetID()), text);
}

std::u16string MonsterNameOf(uint32_t monsterId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Monster* monster = tables ? tables->Find<tb_Monster>(monsterId) : nullptr;
    // A monster row can only have come from existing tables, so this lookup needs no null test of
    // its own for them. A gap anywhere in the chain ends in an empty name, which the monster
    // notice takes as a reason to show nothing.
    const tb_Monster_script* script = monster ? tables->Find<tb_Monster_script>(monster->nameScriptId) : nullptr;
    return script ? std::u16string(script->name) : std::u16string();
}

std::u16string MemoryLine(const char* label, int32_t first, int32_t second)
{
    // The longest label in use has 11 letters; with two numbers of up to 11 characters and the
    // separators a line reaches at most 39 characters. A label too long for the buffer would be
    // cut by snprintf.
    char line[64];
    std::snprintf(line, sizeof line, "%s : %d / %d", label, first, second);
    return OS::Utf8ToUtf16(line);
}
} // namespace

bool PlayScene::IsInGamePanelCurrent() const
{
    // Without the first test a missing in-game panel and a missing current panel would compare as
    // equal. The notice handlers dereference m_inGamePanel on the strength of this result.
    return m_inGamePanel && GetCurrentPanel() == m_inGamePanel;
}

void PlayScene::receive_eSUB_CMD_CHAT_NORMAL(XPacket& packet)
{
    STChatNormalInfo chat;
    ChatLinks links;
    packet >> chat;
    ReadChatLinks(packet, links);
    // The read error is tested first, so no sender id from a damaged message is looked up. A
    // blocked sender gets neither a line nor a bubble, as both come later.
    if (packet.HasError() || CCommunityManager::GetInstance().FindBlock(chat.senderId)) return;
    const std::u16string text = ResolveChatLinks(chat.text, links);
    CPlayer* speaker = CObjectMng::GetInstance()->GetPlayer(chat.senderId);
    std::u16string name;
    // Normal chat takes the name from the speaker's object, so a message from a player out of
    // sight is dropped whole. Party and league chat look the name up by id and still give a line
    // when the speaker is elsewhere.
    if (chat.channel == kNormalChatChannel)
    {
        if (!speaker) return;
        name = OS::Utf8ToUtf16(speaker->GetName()).substr(0, kChatNameChars);
    }
    else if (chat.channel == kPartyChatChannel)
        name = PartyOrForceMemberName(chat.senderId);
    else if (chat.channel == ChattingDialog_cl::kLeagueChannel)
        name = LeagueMemberName(chat.senderId);
    const NormalChatLook look = LookOf(chat.channel);
    ChattingDialog_cl* window = FindDialog<ChattingDialog_cl>();
    // The line needs the chat window and the current in-game panel. The bubble below hangs on the
    // speaker instead, so it can appear while no line is added.
    if (window && IsInGamePanelCurrent()) window->AddMessage(name + u" : " + text, LinkCountOf(links), links.data(), chat.channel, look.colour, nullptr);
    if (speaker) ShowSpeechBubble(*speaker, look.bubbleKind, text);
}

void PlayScene::receive_eSUB_CMD_CHAT_WHISPER(XPacket& packet)
{
    STChatWhisperInfo whisper;
    ChatLinks links;
    packet >> whisper;
    ReadChatLinks(packet, links);
    if (packet.HasError()) return;
    // A positive value turns the message into a server popup with name2 as its argument; no chat
    // line, whisper partner or sound follows.
    if (whisper.value > 0)
    {
        OpenServerPopup(whisper.value, whisper.name2.c_str());
        return;
    }
    const std::u16string myName = OS::Utf8ToUtf16(LocalPlayerView::Name());
    if (myName.empty()) return;
    // For a local player Ann, the names Ann and Bob mark her own whisper and the line is built
    // with name2, Bob. The names Bob and Ann mark one from Bob, and the line is built with name1.
    // Without a local name the two cases cannot be told apart, hence the return above.
    const bool own = whisper.name1 == myName;
    // Both filters apply to incoming whispers only, so the player's own line is shown even if the
    // partner is blocked.
    if (!own && (CCommunityManager::GetInstance().FindBlockByName(whisper.name1) ||
                 !COptionManager::GetInstance().AcceptWhisperFrom(whisper.name1.c_str())))
        return;
    const std::u16string text = ResolveChatLinks(whisper.text, links);
    const std::u16string line = own ? FormatUIStringText(kOwnWhisperText, whisper.name2.c_str()) + text
                                    : FormatUIStringText(kOthersWhisperText, whisper.name1.c_str()) + u" " + text;
    ChattingDialog_cl* window = FindDialog<ChattingDialog_cl>();
    if (window && IsInGamePanelCurrent())
    {
        if (!own) window->AddWhisperPartner(whisper.name1);
        window->AddMessage(line, LinkCountOf(links), links.data(), kWhisperChatChannel, kWhisperChatColour, nullptr);
    }
    // This stands outside the window test: the sound also plays when no line could be added, and
    // for the player's own whispers. Filtered whispers have returned earlier and stay silent.
    CUISoundManager::GetInstance().PlayInSound(kWhisperSound, 0);
}

void PlayScene::receive_eSUB_CMD_CHAT_TRADE(XPacket& packet)
{
    STChatTradeInfo trade;
    ChatLinks links;
    packet >> trade;
    ReadChatLinks(packet, links);
    if (packet.HasError()) return;
    ChattingDialog_cl* window = FindDialog<ChattingDialog_cl>();
    // Links are resolved in the text before the name is put in front, so a player name that
    // contains an item's name is left alone. The megaphone line is built the same way.
    if (window && IsInGamePanelCurrent())
        window->AddMessage(trade.name + u" : " + ResolveChatLinks(trade.text, links), LinkCountOf(links), links.data(), kTradeChatChannel, 0, nullptr);
}

void PlayScene::receive_eSUB_CMD_CHAT_MEGAPHONE(XPacket& packet)
{
    STChatMegaphoneInfo megaphone;
    ChatLinks links;
    packet >> megaphone;
    ReadChatLinks(packet, links);
    // The block list is asked with value2 as the id, in the place senderId has for normal chat.
    if (packet.HasError() || CCommunityManager::GetInstance().FindBlock(static_cast<uint32_t>(megaphone.value2)))
        return;
    ChattingDialog_cl* window = FindDialog<ChattingDialog_cl>();
    if (window && IsInGamePanelCurrent())
        window->AddMessage(megaphone.name + u" : " + ResolveChatLinks(megaphone.text, links), LinkCountOf(links), links.data(), kMegaphoneChatChannel, 0, nullptr);
}

void PlayScene::receive_eSUB_CMD_CHAT_NOTICE(XPacket& packet)
{
    STChatSystemLineInfo notice;
    // Set before the record is read, since setting it afterwards would overwrite a colour that
    // came with the notice.
    notice.colour = kDefaultNoticeColour;
    if (!ReadRecord(packet, notice) || !IsInGamePanelCurrent()) return;
    // A positive value selects a UI text and the text in the record is ignored; with 0 or less the
    // record's own text is shown.
    const std::u16string text = notice.value > 0 ? GetUIStringOfValue(notice.value) : notice.text;
    InGameNotices::ShowServerNotice(*m_inGamePanel, notice.kind, text, notice.colour);
}

void PlayScene::receive_eSUB_CMD_CHAT_SYSTEM_STRING(XPacket& packet)
{
    constexpr int32_t kChatLine = 0;
    constexpr int32_t kMainQuestAlarm = 1;
    STChatSystemStringInfo system;
    if (!ReadRecord(packet, system) || !IsInGamePanelCurrent()) return;
    ChattingDialog_cl* window = FindDialog<ChattingDialog_cl>();
    // This return comes before both kinds, so the quest alarm needs the chat window too. A kind
    // other than 0 or 1 matches neither test below and shows nothing.
    if (!window) return;
    const std::u16string text = GetUIStringOfValue(system.textId);
    if (system.kind == kChatLine) window->AddMessage(text, 0, nullptr, kSystemStringChannel, kServerLineColour, nullptr);
    if (system.kind == kMainQuestAlarm) InGameNotices::SetQuestMainAlram(*m_inGamePanel, text);
}

void PlayScene::receive_eSUB_CMD_CHAT_NOTICE_EX(XPacket& packet)
{
    constexpr uint8_t kMonsterNotice = 1;
    STChatNoticeExInfo notice;
    if (!ReadRecord(packet, notice)) return;
    const uint32_t characterId = static_cast<uint32_t>(notice.values[0]);
    const uint32_t monsterId = static_cast<uint32_t>(notice.values[1]);
    // Logged before the tests below, so notices that are not shown leave a trace as well. The
    // converted text is a temporary that lives until the end of this statement, long enough for
    // the call.
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHAT_NOTICE_EX - [%d, %d, %d, %d, %s]", notice.kind,
                                      notice.values[0], notice.values[1], notice.values[2],
                                      OS::Utf16ToUtf8(notice.text).c_str());
    ChattingDialog_cl* window = FindDialog<ChattingDialog_cl>();
    if (!window || !IsInGamePanelCurrent() || notice.kind != kMonsterNotice) return;
    const std::u16string monster = MonsterNameOf(monsterId);
    // Without this return the line would carry an empty pair of brackets.
    if (monster.empty()) return;
    const std::u16string bracketed = u"[" + monster + u"]";
    // The local player's text takes the monster alone. The other text takes the player first and
    // the monster second: Ann and Wolf arrive as [Ann] and [Wolf], so the order must match the
    // text's placeholders.
    const std::u16string line =
        LocalPlayerView::HasId(characterId)
            ? FormatUIString(kOwnMonsterNoticeText, {bracketed})
            : FormatUIString(kOthersMonsterNoticeText, {u"[" + notice.text + u"]", bracketed});
    window->AddMessage(line, 0, nullptr, kMonsterNoticeChannel, kServerLineColour, nullptr);
}

void PlayScene::receive_eSUB_CMD_CHAT_DEBUG_MEMORY_INFO(XPacket& packet)
{
    // The order must follow the pairs in memory.counts. If kCountPairs grows without a new label,
    // the added entries are null pointers and would reach the %s in MemoryLine.
    static constexpr const char* kCountLabels[STChatMemoryInfo::kCountPairs] = {
        "Monster", "Npc", "Akashic", "Projectile", "Trap", "Chain", "Interaction", "Vaccum", "Maze", "MyRoom",
        "Social"};
    STChatMemoryInfo memory;
    if (!ReadRecord(packet, memory) || !IsInGamePanelCurrent()) return;
    ChattingDialog_cl* window = FindDialog<ChattingDialog_cl>();
    if (!window) return;
    char head[96];
    std::snprintf(head, sizeof head, "MemSize : %.2f  /  ResMgrMem : %.2f", memory.memorySize, memory.resourceMemory);
    window->AddMessage(OS::Utf8ToUtf16(head), 0, nullptr, kMegaphoneChatChannel, 0, nullptr);
    // The counts lie flat, two to a label: Trap is pair 4 and takes counts[8] and counts[9].
    for (size_t pair = 0; pair < STChatMemoryInfo::kCountPairs; ++pair)
        window->AddMessage(MemoryLine(kCountLabels[pair], memory.counts[pair * 2], memory.counts[pair * 2 + 1]), 0, nullptr, kMegaphoneChatChannel, 0, nullptr);
}
