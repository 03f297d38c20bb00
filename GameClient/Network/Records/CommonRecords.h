#pragma once
// Small records that many requests and replies share: one to four ints, an int with a byte, a name.
#include "GameClient/Network/Records/RecordIO.h"

#include <bit>

struct STIntResult
{
    int32_t value = 0;
    QM_RECORD(STIntResult, r.value);
};

struct STByteIntResult
{
    uint8_t value = 0;
    int32_t amount = 0;
    QM_RECORD(STByteIntResult, r.value, r.amount);
};

struct STIntByteResult
{
    int32_t value = 0;
    uint8_t result = 0;
    QM_RECORD(STIntByteResult, r.value, r.result);
};

struct STTwoIntInfo
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    QM_RECORD(STTwoIntInfo, r.valueA, r.valueB);
};

// The server's keep-alive: a value the client does not use, then the challenge its reply answers.
struct STKeepAliveChallenge
{
    int64_t unused = 0;
    int32_t challenge = 0;
    QM_RECORD(STKeepAliveChallenge, r.unused, r.challenge);
};

// The server's echo of the client's heartbeat: the client's tick count in milliseconds as it sent it.
struct STHeartbeatEcho
{
    uint64_t tick = 0;
    QM_RECORD(STHeartbeatEcho, r.tick);
};

struct STThreeIntInfo
{
    std::array<int32_t, 3> values{};
    QM_RECORD(STThreeIntInfo, r.values);

    // The monster spawn request carries a position in this record: its three floats travel as their bits.
    static STThreeIntInfo FromWords(float x, float y, float z)
    {
        return {{std::bit_cast<int32_t>(x), std::bit_cast<int32_t>(y), std::bit_cast<int32_t>(z)}};
    }
};

struct STFourIntInfo
{
    std::array<int32_t, 4> values{};
    QM_RECORD(STFourIntInfo, r.values);
};

struct STIntList
{
    std::vector<int32_t> values;
    QM_RECORD(STIntList, Rec::List<int8_t>(r.values));
};

struct STShortInfo
{
    int16_t value = 0;
    QM_RECORD(STShortInfo, r.value);
};

struct STByteInfo
{
    uint8_t value = 0;
    QM_RECORD(STByteInfo, r.value);
};

struct STByteRequest
{
    uint8_t value = 0;
    QM_RECORD(STByteRequest, r.value);
};

struct STIntByteRequest
{
    int32_t value = 0;
    uint8_t flag = 0;
    QM_RECORD(STIntByteRequest, r.value, r.flag);
};

struct STIntPairRequest
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    QM_RECORD(STIntPairRequest, r.valueA, r.valueB);
};

struct STIntPairFlagInfo
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    uint8_t flag = 0;
    QM_RECORD(STIntPairFlagInfo, r.valueA, r.valueB, r.flag);
};

struct STIntIntByteByte
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    uint8_t byteA = 0;
    uint8_t byteB = 0;
    QM_RECORD(STIntIntByteByte, r.valueA, r.valueB, r.byteA, r.byteB);
};

// One wide string, sent with its own length.
struct STNameRequest
{
    std::u16string name;
    QM_RECORD(STNameRequest, Rec::WText<Rec::kAnyWideLength>(r.name));
};

struct STNameInfo
{
    std::u16string name;
    QM_RECORD(STNameInfo, Rec::WText<21>(r.name));
};

struct STNameResult
{
    int32_t value = 0;
    std::u16string name;
    QM_RECORD(STNameResult, r.value, Rec::WText<21>(r.name));
};

struct STCouponCodeRequest
{
    std::string code;
    QM_RECORD(STCouponCodeRequest, Rec::Text<Rec::kAnyLength>(r.code));
};

// One stat of a support companion or a monster in sight.
struct STHelperStatInfo
{
    uint8_t kind = 0;
    float value = 0;
    QM_RECORD(STHelperStatInfo, r.kind, r.value);
};

// The one-int requests, under the name their senders use.
XPacket& WriteInt32Record(XPacket& packet, const STIntResult& record);

// An error reply (any main command, its sub command with bit 0x80) starts with its 16-bit error code; some codes
// are followed by the item or the party member they are about.
struct STErrorReplyCode
{
    uint16_t code = 0;
    QM_RECORD(STErrorReplyCode, r.code);
};

struct STErrorItemInfo
{
    int32_t itemId = 0;
    QM_RECORD(STErrorItemInfo, r.itemId);
};

struct STErrorMemberInfo
{
    int32_t characterId = 0;
    QM_RECORD(STErrorMemberInfo, r.characterId);
};

#define QM_COMMON_RECORDS(X)                                                                                    \
    X(STIntResult)                                                                                              \
    X(STByteIntResult)                                                                                          \
    X(STIntByteResult)                                                                                          \
    X(STTwoIntInfo)                                                                                             \
    X(STKeepAliveChallenge)                                                                                     \
    X(STHeartbeatEcho)                                                                                          \
    X(STThreeIntInfo)                                                                                           \
    X(STFourIntInfo)                                                                                            \
    X(STIntList)                                                                                                \
    X(STShortInfo)                                                                                              \
    X(STByteInfo)                                                                                               \
    X(STByteRequest)                                                                                            \
    X(STIntByteRequest)                                                                                         \
    X(STIntPairRequest)                                                                                         \
    X(STIntPairFlagInfo)                                                                                        \
    X(STIntIntByteByte)                                                                                         \
    X(STNameRequest)                                                                                            \
    X(STNameInfo)                                                                                               \
    X(STNameResult)                                                                                             \
    X(STCouponCodeRequest)                                                                                      \
    X(STHelperStatInfo)                                                                                         \
    X(STErrorReplyCode)                                                                                         \
    X(STErrorItemInfo)                                                                                          \
    X(STErrorMemberInfo)
