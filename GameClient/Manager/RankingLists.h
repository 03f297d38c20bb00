#pragma once
// The ranking lists as the ranking manager keeps them: a raid's time-attack list with its reward rows, an
// infinite tower chapter's five best and a District 6 list. The lines of each list are the lines the server sends.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Network/Records/FeatureRecords.h"

using CasualRaidRanker = STRankTimeAttackInfo;
using PvPRanker = STRankPvpInfo;

// One reward row of a raid's ranking, from its tb_Rank_Reward row.
struct CasualRaidReward
{
    int32_t value = 0;
    uint16_t rankFrom = 0;
    uint16_t rankTo = 0;
    // Its text names the rank range; the range itself is shown without it.
    uint16_t labelTextId = 0;
    uint8_t itemCount1 = 0;
    uint8_t itemCount2 = 0;
    uint32_t itemId1 = 0;
    uint32_t itemId2 = 0;
    std::u16string itemName1;
    std::u16string itemName2;
    bool operator==(const CasualRaidReward&) const = default;
};

struct CasualRaidRanking
{
    int32_t mazeId = 0;
    uint16_t ownRank = 0;
    int32_t ownResult = 0;
    uint8_t ownResultPresent = 0;
    std::vector<CasualRaidRanker> rankers;
    std::vector<CasualRaidReward> rewards;
};

struct TowerRankerSlot
{
    uint16_t filled = 0;
    uint8_t filledByte = 0;
    uint8_t classId = 0;
    uint8_t iconId = 0;
    int32_t result = 0;
    std::u16string name;
    std::u16string secondText;
    bool operator==(const TowerRankerSlot&) const = default;
};

struct TowerChapterRanking
{
    static constexpr int32_t kCleared = 0;
    static constexpr int32_t kCurrent = 1;
    static constexpr int32_t kLocked = 2;

    std::array<TowerRankerSlot, 5> slots{};
    std::array<uint32_t, 5> stageValues{};
    std::u16string name;
    int32_t ownValue = 0;
    int32_t state = 0;
    int32_t chapterId = 0;
};

struct PvPRanking
{
    uint16_t ownRank = 0;
    int32_t ownValue = 0;
    std::u16string title;
    uint8_t loaded = 0;
    std::vector<PvPRanker> entries;
};
