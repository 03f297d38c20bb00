#pragma once
// The battle arena's schedule and the result list of its matches.
#include <algorithm>
#include <array>
#include <cstdint>

#include "GameClient/Network/Records/CommonRecords.h"

// The server's answer to a matching request: 0 accepted, otherwise the UI text of the refusal.
struct ArenaMatchingEnterInfo
{
    int32_t result = 0;
    int32_t value = 0;
    int16_t value16 = 0;
    QM_RECORD(ArenaMatchingEnterInfo, r.result, r.value, r.value16);
};

// One participant of a found match: the loading screen shows the name, the class (the first byte) and its
// variant (the third); the score board the class.
struct ArenaMemberInfo
{
    int32_t memberId = 0;
    int32_t value32 = 0;
    int16_t value16 = 0;
    std::array<uint8_t, 3> bytes{};
    int64_t value64 = 0;
    std::u16string name;
    int32_t valueA = 0;
    int32_t valueB = 0;

    uint8_t ClassByte() const { return bytes[0]; }
    uint8_t VariantByte() const { return bytes[2]; }
    QM_RECORD(ArenaMemberInfo, r.memberId, r.value32, r.value16, r.bytes, r.value64, Rec::WText<21>(r.name), r.valueA,
              r.valueB);
};

// The match the server found for the player: the arena maze it is played in and its participants.
struct ArenaMatchCompleteInfo
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    uint16_t mazeId = 0;
    std::vector<ArenaMemberInfo> members;
    QM_RECORD(ArenaMatchCompleteInfo, r.valueA, r.valueB, r.mazeId, Rec::List<int16_t>(r.members));
};

// The arena's opening windows: start and end of windows 1, 2, 3 in server seconds, 0 for unset.
struct ArenaScheduleInfo
{
    int32_t value = 0;
    std::array<int64_t, 6> times{};
    QM_RECORD(ArenaScheduleInfo, r.value, r.times);
};

// One member of a running match: its overhead value, its count (a rise is announced) and the values of its
// score-board row.
struct OperationMemberInfo
{
    int32_t value = 0;
    int32_t memberId = 0;
    std::u16string name;
    int32_t overheadValue = 0;
    int32_t count = 0;
    int16_t boardValue = 0;
    uint8_t boardFlag = 0;
    QM_RECORD(OperationMemberInfo, r.value, r.memberId, Rec::WText<21>(r.name), r.overheadValue, r.count, r.boardValue,
              r.boardFlag);
};

// The running match: the two scores, its time as a start and an end in seconds, and its members.
struct OperationInfo
{
    std::array<int32_t, 6> values{};
    std::vector<OperationMemberInfo> members;

    int32_t ScoreA() const { return values[2]; }
    int32_t ScoreB() const { return values[3]; }
    // A server may send any start and end: the difference beyond 32 bits stands at the end of what it holds.
    int32_t RemainingSeconds() const
    {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{values[5]} - values[4], INT32_MIN, INT32_MAX));
    }
    QM_RECORD(OperationInfo, r.values, Rec::List<int16_t>(r.members));
};

// One member's line of a match's result list.
struct OperationResultInfo
{
    int32_t memberId = 0;
    uint16_t value16 = 0;
    std::u16string name;
    int32_t value32 = 0;
    int32_t rewardItemId = 0;
    int32_t rewardCount = 0;
    std::array<uint8_t, 4> bytes{};
    QM_RECORD(OperationResultInfo, r.memberId, r.value16, Rec::WText<21>(r.name), r.value32, r.rewardItemId,
              r.rewardCount, r.bytes);
};

struct OperationKillList
{
    std::vector<OperationResultInfo> results;
    uint8_t resultKind = 0;
    QM_RECORD(OperationKillList, Rec::List<int16_t>(r.results), r.resultKind);
};

#define QM_ARENA_RECORDS(X)                                                                                     \
    X(ArenaMatchingEnterInfo)                                                                                   \
    X(ArenaMemberInfo)                                                                                          \
    X(ArenaMatchCompleteInfo)                                                                                   \
    X(ArenaScheduleInfo)                                                                                        \
    X(OperationMemberInfo)                                                                                      \
    X(OperationInfo)                                                                                            \
    X(OperationResultInfo)                                                                                      \
    X(OperationKillList)
