// The player's league: the league inventory window takes the slot count of the league's level from the league
// table; positions have their names and rights, and the master holds every right.
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/UITextRows.h"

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

STLeagueMemberInfo LeagueMember(uint32_t id, const char16_t* name, uint8_t grade)
{
    STLeagueMemberInfo member;
    member.charId = id;
    member.name = name;
    member.value1 = grade;
    return member;
}

class LeaguePositionsTest : public LeagueManagerTest
{
protected:
    LeaguePositionsTest()
    {
        uiText.texts = {{28190, u"Member"}, {28157, u"Officer"}, {28156, u"Veteran"},
                        {28191, u"Elder"},  {28155, u"Deputy"},  {28175, u"Master"}};
        uiText.Load();
        STLeagueInfo league;
        league.leagueId = 5;
        league.masterId = 10;
        league.positionNames = {u"Scout", u"Warden", u""};
        league.authGrade[2] = 0x12;
        league.authRights[2] = 7;
        leagues.SetMyLeagueInfo(&league);
        for (const STLeagueMemberInfo& member :
             {LeagueMember(10, u"Ava", CLeagueManager::kMasterGrade), LeagueMember(11, u"Bo", 2),
              LeagueMember(12, u"Cai", 7), LeagueMember(13, u"Dag", 7)})
            leagues.SetMembers(&member);
    }
    Testing::UITextRows uiText;
};

TEST_F(LeaguePositionsTest, EachPositionHasItsNameAndTheCustomOnesCountOnlyWithAName)
{
    const struct
    {
        int32_t grade;
        const char16_t* text;
    } kCases[] = {{0, u"Member"}, {1, u"Scout"}, {2, u"Warden"}, {3, u""},      {4, u"Officer"}, {5, u"Veteran"},
                  {6, u"Elder"},  {7, u"Deputy"}, {100, u"Master"}, {8, u""}, {-1, u""}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(leagues.GetLeagueText(c.grade), c.text);
    }
    EXPECT_EQ(leagues.GetPositionCount(), 7);
    std::u16string deputies;
    leagues.GetGradeSevenNames(deputies);
    EXPECT_EQ(deputies, u"Cai,Dag");
    EXPECT_EQ(leagues.CountMembersOfGrade(7), 2);
    leagues.ResetLeagueInfo();
    EXPECT_EQ(leagues.GetLeagueText(0), u"") << "outside a league every position is nameless";
    EXPECT_EQ(leagues.GetPositionCount(), 0);
}

TEST_F(LeaguePositionsTest, TheMasterHoldsEveryRightAndAMemberTheRightsOfItsGrade)
{
    EXPECT_TRUE(leagues.HasAuthority(10, 0)) << "the master, even for no bits";
    EXPECT_TRUE(leagues.HasAuthority(11, 0x02));
    EXPECT_FALSE(leagues.HasAuthority(11, 0x01));
    EXPECT_FALSE(leagues.HasAuthority(99, 0xFFFF)) << "not a member";
    EXPECT_EQ(leagues.GetGradeRights(2), 0x12u);
    EXPECT_EQ(leagues.GetGradeWithdrawal(2), 7);
    EXPECT_EQ(leagues.GetGradeRights(9), 0u);
    EXPECT_EQ(leagues.GetGradeWithdrawal(-1), 0);
}

TEST_F(LeaguePositionsTest, TheHandOverMakesTheNamedMemberTheMaster)
{
    leagues.ReceiveDelegate(u"Ava", u"Bo");
    EXPECT_EQ(leagues.FindMember(10)->Grade(), 0);
    EXPECT_EQ(leagues.FindMember(11)->Grade(), CLeagueManager::kMasterGrade);
    EXPECT_EQ(leagues.GetMyLeague().masterName, u"Bo");
    EXPECT_TRUE(leagues.IsLeagueMaster(11));
    EXPECT_FALSE(leagues.IsLeagueMaster(10));
}
} // namespace
