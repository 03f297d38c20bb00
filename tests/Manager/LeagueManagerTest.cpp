// The player's league: the league inventory window takes the slot count of the league's level from the league
// table.
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class LeagueManagerTest : public ::testing::Test
{
protected:
    LeagueManagerTest()
    {
        tables.ReplaceTable("tb_League_Info",
                            std::vector<tb_League_Info>{{.id = 1, .level = 1, .maxMembers = 10, .inventorySlotCount = 48},
                                                        {.id = 2, .level = 2, .maxMembers = 20, .inventorySlotCount = 96},
                                                        {.id = 3, .level = 2, .maxMembers = 30, .inventorySlotCount = 144}});
        leagues.SetServices({.setInventorySlotCount = [this](int32_t count) { slotCounts.push_back(count); }});
    }
    ~LeagueManagerTest() override
    {
        leagues.SetServices({});
        leagues.ResetLeagueInfo();
    }

    Testing::CharacterTables tables{Testing::CharacterTableRows{}};
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    std::vector<int32_t> slotCounts;
};

TEST_F(LeagueManagerTest, TheLeagueInventoryTakesTheSlotCountOfTheFirstRowOfTheLeaguesLevel)
{
    const struct
    {
        uint8_t level;
        int32_t slots;
    } kCases[] = {{1, 48}, {2, 96}, {3, 0}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(static_cast<int32_t>(c.level));
        slotCounts.clear();
        STLeagueInfo league;
        league.flag2 = c.level;
        leagues.SetMyLeagueInfo(&league);
        EXPECT_EQ(slotCounts, std::vector<int32_t>{c.slots});
        EXPECT_EQ(CLeagueManager::FindInventorySlotCount(c.level), c.slots);
    }
    leagues.SetMyLeagueInfo(nullptr);
    EXPECT_EQ(slotCounts.size(), 1u) << "no league, no slots";
}
} // namespace
