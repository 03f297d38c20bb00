#pragma once
// The battle arena's schedule and the result list of its matches.
#include <array>

#include "GameClient/Network/Records/CommonRecords.h"

// The server's answer to a matching request: 0 accepted, otherwise the UI text of the refusal.
struct ArenaMatchingEnterInfo
{
    int32_t result = 0;
    int32_t value = 0;
    int16_t value16 = 0;
    QM_RECORD(ArenaMatchingEnterInfo, r.result, r.value, r.value16);
};

// The arena's opening windows: start and end of windows 1, 2, 3 in server seconds, 0 for unset.
struct ArenaScheduleInfo
{
    int32_t value = 0;
    std::array<int64_t, 6> times{};
    QM_RECORD(ArenaScheduleInfo, r.value, r.times);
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
    X(ArenaScheduleInfo)                                                                                        \
    X(OperationResultInfo)                                                                                      \
    X(OperationKillList)
