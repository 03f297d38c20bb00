// The player's league: the league inventory window takes the slot count of the league's level from the league
// table; positions have their names and rights, and the master holds every right.
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
class LeagueManagerTest : public ::testing::Test
{
protected:
    LeagueManagerTest()
    {
        // Rows 2 and 3 share level 2 with different slot counts, so the result tells which of them
        // is used: the first, with 96.
        tables.ReplaceTable("tb_League_Info",
                            std::vector<tb_League_Info>{{.id = 1, .level = 1, .maxMembers = 10, .inventorySlotCount = 48},
                                                        {.id = 2, .level = 2, .maxMembers = 20, .inventorySlotCount = 96},
                                                        {.id = 3, .level = 2, .maxMembers = 30, .inventorySlotCount = 144}});
        leagues.SetServices({.setInventorySlotCount = [this](int32_t count) { slotCounts.push_back(count); }});
    }
    ~LeagueManagerTest() override
    {
        // The slot-count service captures this fixture and the manager is a singleton, so the
        // service is removed before the league is reset and the fixture goes.
        leagues.SetServices({});
        leagues.ResetLeagueInfo();
    }

    Testing::CharacterTables tables{Testing::CharacterTableRows{}};
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    std::vector<int32_t> slotCounts;
};

TEST_F(LeagueManagerTest, TheLeagueInventoryTakesTheSlotCountOfTheFirstRowOfTheLeaguesLevel)
{
    // Level 3 has no row in the table and gives 0 slots. That 0 is still sent to the window, so
    // the slot count of an earlier league does not stay in place.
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
        // The league record carries its level in `flag2`.
        league.flag2 = c.level;
        leagues.SetMyLeagueInfo(&league);
        EXPECT_EQ(slotCounts, std::vector<int32_t>{c.slots});
        EXPECT_EQ(CLeagueManager::FindInventorySlotCount(c.level), c.slots);
    }
    // A null league does not reach the window service. The list still holds the single entry of
    // the last case, because it is cleared only at the start of each round.
    leagues.SetMyLeagueInfo(nullptr);
    EXPECT_EQ(slotCounts.size(), 1u) << "no league, no slots";
}

STLeagueMemberInfo LeagueMember(uint32_t id, const char16_t* name, uint8_t grade)
{
    STLeagueMemberInfo member;
    member.charId = id;
    member.name = name;
    // The member record carries the grade in `value1`, which Grade() reads back.
    member.value1 = grade;
    return member;
}

class LeaguePositionsTest : public LeagueManagerTest
{
protected:
    LeaguePositionsTest()
    {
        // These texts name the fixed positions, grades 0, 4 to 7 and the master's 100. Grades 1 to
        // 3 take their names from the league's own `positionNames`, where entry 0 belongs to grade
        // 1.
        uiText.texts = {{28190, u"Member"}, {28157, u"Officer"}, {28156, u"Veteran"},
                        {28191, u"Elder"},  {28155, u"Deputy"},  {28175, u"Master"}};
        uiText.Load();
        STLeagueInfo league;
        league.leagueId = 5;
        league.masterId = 10;
        league.positionNames = {u"Scout", u"Warden", u""};
        // Both arrays are indexed by grade. `authGrade` holds the right bits that HasAuthority
        // tests, and `authRights` holds the number GetGradeWithdrawal returns, so the two are easy
        // to mix up.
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
    // Grades 0 to 7 make eight positions, and grade 3 drops out because its custom name is empty.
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
    // Member 11 has grade 2, whose rights are 0x12, that is bits 1 and 4. The mask 0x02 is
    // therefore granted and 0x01 refused.
    EXPECT_TRUE(leagues.HasAuthority(11, 0x02));
    EXPECT_FALSE(leagues.HasAuthority(11, 0x01));
    EXPECT_FALSE(leagues.HasAuthority(99, 0xFFFF)) << "not a member";
    EXPECT_EQ(leagues.GetGradeRights(2), 0x12u);
    EXPECT_EQ(leagues.GetGradeWithdrawal(2), 7);
    // A grade outside the arrays, above or below, gives 0 instead of reading past their ends.
    EXPECT_EQ(leagues.GetGradeRights(9), 0u);
    EXPECT_EQ(leagues.GetGradeWithdrawal(-1), 0);
}

TEST_F(LeaguePositionsTest, TheHandOverMakesTheNamedMemberTheMaster)
{
    // The hand-over comes with names, not ids: the old master first, then the new one. It has to
    // change both members' grades, the league's master name and the answer of IsLeagueMaster
    // together, or these would disagree about who leads.
    leagues.ReceiveDelegate(u"Ava", u"Bo");
    EXPECT_EQ(leagues.FindMember(10)->Grade(), 0);
    EXPECT_EQ(leagues.FindMember(11)->Grade(), CLeagueManager::kMasterGrade);
    EXPECT_EQ(leagues.GetMyLeague().masterName, u"Bo");
    EXPECT_TRUE(leagues.IsLeagueMaster(11));
    EXPECT_FALSE(leagues.IsLeagueMaster(10));
}
} // namespace

namespace
{
// The applicants, board, history and cool-down of the own league against a server clock the test sets.
class LeagueBoardManagerTest : public ::testing::Test
{
protected:
    static constexpr int64_t kNow = 1'700'000'000;

    LeagueBoardManagerTest()
    {
        // The formatter returns "#", the last digit of the text id and then each argument, so text
        // 28056 with two names reads "#6 Wren Cai". The history test can thus check the chosen
        // text and its arguments without loading a text table.
        leagues.SetServices({.serverTime = [this] { return now; },
                             .formatText = [](uint16_t id, const std::vector<std::u16string>& args)
                             {
                                 std::u16string text = u"#" + std::u16string(1, static_cast<char16_t>(u'0' + id % 10));
                                 for (const std::u16string& arg : args)
                                     text += u" " + arg;
                                 return text;
                             },
                             .isLeagueWindowOpen = [this] { return windowOpen; },
                             .refreshLeagueWindow = [this](uint32_t bits) { refreshBits |= bits; },
                             .refreshLeagueBoard = [this] { ++boardRedraws; }});
        STLeagueInfo league;
        // The name is needed by the history texts that mention the own league.
        league.name = u"Reeds";
        leagues.SetMyLeagueInfo(&league);
    }
    ~LeagueBoardManagerTest() override
    {
        // The services go first, so nothing the two calls below do can reach the lambdas that
        // capture this fixture.
        leagues.SetServices({});
        leagues.ResetLeagueInfo();
        leagues.Release();
    }
    static STLeagueApplicantInfo Applicant(uint32_t charId, int64_t appliedAt)
    {
        STLeagueApplicantInfo applicant;
        applicant.charId = charId;
        // The applicant record keeps the time of the application in `value2`, in seconds of the
        // server clock.
        applicant.value2 = appliedAt;
        return applicant;
    }
    static STLeagueBoardInfo Post(uint32_t postId, int64_t postedAt)
    {
        STLeagueBoardInfo post;
        // In a board record `value1` is the post's id, the key of the board map, and `value3` is
        // the time it was posted.
        post.value1 = postId;
        post.value3 = postedAt;
        return post;
    }

    CLeagueManager& leagues = CLeagueManager::GetInstance();
    int64_t now = kNow;
    bool windowOpen = true;
    uint32_t refreshBits = 0;
    int32_t boardRedraws = 0;
};

TEST_F(LeagueBoardManagerTest, AnApplicationADayOldIsRefusedAndExpiresOnTheFrameItTurnsADayOld)
{
    const STLeagueApplicantInfo dayOld = Applicant(7, kNow - 86'400);
    leagues.AddApplicant(&dayOld);
    EXPECT_EQ(leagues.FindApplicant(7), nullptr) << "exactly 86,400 s before the server time";
    const STLeagueApplicantInfo fresh = Applicant(8, kNow - 86'399);
    leagues.AddApplicant(&fresh);
    ASSERT_NE(leagues.FindApplicant(8), nullptr);
    leagues.Update(0.016f);
    EXPECT_NE(leagues.FindApplicant(8), nullptr) << "one second left";
    // The age comes from the server clock and not from the frame times passed to Update: moving
    // `now` by one second takes the application from 86,399 to 86,400 s, the same limit at which
    // AddApplicant refuses it.
    now = kNow + 1;
    leagues.Update(0.016f);
    EXPECT_EQ(leagues.FindApplicant(8), nullptr) << "86,400 s old now: removed";

    // This is the same record that was refused at the start, so the unset clock alone makes the
    // difference. Without this case an age counted from time 0 could decide what is kept.
    now = 0;
    leagues.AddApplicant(&dayOld);
    EXPECT_NE(leagues.FindApplicant(7), nullptr) << "without the server clock every application is kept";
    leagues.Update(0.016f);
    EXPECT_NE(leagues.FindApplicant(7), nullptr);
}

TEST_F(LeagueBoardManagerTest, ABoardPostsAgeIsDaysElseHoursElseMinutesAtLeastOne)
{
    // The largest unit that fits is used and rounded down: 2 h 5 min gives 2, 3 days and 1 h give
    // 3, and 3,599 s give 59 minutes. Less than a minute, or a post time ahead of the clock, is
    // raised to 1. The number alone does not tell its unit.
    const struct
    {
        int64_t elapsed;
        int32_t number;
    } kCases[] = {{59, 1}, {90, 1}, {2 * 3'600 + 5 * 60, 2}, {3 * 86'400 + 3'600, 3}, {-10, 1}, {3'599, 59}};
    for (const auto& c : kCases)
        EXPECT_EQ(CLeagueManager::BoardAgeNumber(c.elapsed), c.number) << c.elapsed;
}

TEST_F(LeagueBoardManagerTest, TheOpenWindowsBoardIsRedrawnOnceWhenAPostsAgeNumberChanges)
{
    for (uint32_t postId : {1u, 2u, 3u})
    {
        const STLeagueBoardInfo post = Post(postId, kNow - 59);
        leagues.SetBoard(&post);
        // The shown age is what the board last drew. Update compares it with the present age
        // number but does not change it, so whoever draws the board has to store the new one.
        leagues.SetShownAge(postId, 1);
    }
    leagues.Update(0.016f);
    EXPECT_EQ(boardRedraws, 0) << "every post still shows one minute";
    // The posts are now 120 s old, so their number goes from 1 to 2.
    now = kNow + 61;
    leagues.Update(0.016f);
    EXPECT_EQ(boardRedraws, 1) << "two minutes now: one redraw for all posts";
    // The stored ages are still 1 while the posts are two minutes old, so a redraw is still due
    // here and only the closed window holds it back.
    windowOpen = false;
    leagues.Update(0.016f);
    EXPECT_EQ(boardRedraws, 1) << "a closed window is not redrawn";

    const STLeagueBoardInfo changed = Post(2, kNow);
    leagues.SetBoard(&changed);
    EXPECT_EQ(leagues.GetBoard().at(2).shownAge, 1) << "an overwritten post keeps its shown age";
    EXPECT_EQ(leagues.GetBoard().at(2).post.value3, kNow);
}

TEST_F(LeagueBoardManagerTest, TheBoardPostCoolDownRestartsFromThePostTimeAndCountsDownInWholeSeconds)
{
    // The cool-down is 1,800 s less the time since the post: 600 s ago leaves 1,200. A post time
    // ahead of the clock counts as no time passed, which keeps the result from rising above 1,800.
    leagues.SetBoardCoolDown(leagues.BoardCoolDownAfter(kNow - 600));
    EXPECT_EQ(leagues.GetBoardCoolDown(), 1'200);
    leagues.SetBoardCoolDown(leagues.BoardCoolDownAfter(kNow + 50));
    EXPECT_EQ(leagues.GetBoardCoolDown(), 1'800) << "a post time in the future";
    leagues.SetBoardCoolDown(leagues.BoardCoolDownAfter(kNow - 100));
    EXPECT_EQ(leagues.GetBoardCoolDown(), 1'700);
    // About 6.7 billion seconds have passed since this post. Cut to 32 bits that number would turn
    // negative, look like a post in the future and bring the full cool-down back.
    leagues.SetBoardCoolDown(leagues.BoardCoolDownAfter(int64_t{-5'000'000'000}));
    EXPECT_EQ(leagues.GetBoardCoolDown(), 0) << "computed in 64 bits: a post long ago leaves no cool-down";

    leagues.SetBoardCoolDown(leagues.BoardCoolDownAfter(kNow - 1'798));
    // No single step reaches a whole second, so the fraction must carry over from frame to frame:
    // 0.75, 1.5, 2.25. If it were dropped each time, the cool-down would stay at 2.
    for (int i = 0; i < 3; ++i)
        leagues.Update(0.75f);
    EXPECT_EQ(leagues.GetBoardCoolDown(), 0) << "2 s left, 2.25 s passed";
}

TEST_F(LeagueBoardManagerTest, TheHistoryIsNewestFirstAndEqualTimesKeepTheirArrival)
{
    STLeagueRecordInfo joined;
    // In a history record `value2` is the kind, which selects the text, and `value3` is the time.
    // The other records are copies that change only what their case needs.
    joined.value2 = 1;
    joined.value3 = 100;
    joined.name1 = u"Wren";
    STLeagueRecordInfo left = joined;
    left.value2 = 2;
    STLeagueRecordInfo newer = joined;
    newer.value2 = 12;
    newer.value3 = 200;
    newer.name2 = u"Cai";
    STLeagueRecordInfo unknown = joined;
    unknown.value2 = 13;
    unknown.value3 = 50;
    for (const STLeagueRecordInfo* record : {&joined, &left, &newer, &unknown})
        leagues.UpdateRecords(record);
    // A null record adds no entry, so the history below has four.
    leagues.UpdateRecords(nullptr);
    // The sort has to be stable: `joined` and `left` both have time 100, and the one that arrived
    // first must stay first. The result is 200, 100, 100, 50.
    leagues.SortHistory();
    const std::vector<CLeagueManager::HistoryEntry>& history = leagues.GetHistory();
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history[0].text, u"#6 Wren Cai") << "text 28056 with both names";
    EXPECT_EQ(history[1].text, u"#8 Wren Reeds") << "text 28108 with the name and the league's";
    EXPECT_EQ(history[2].text, u"#4 Wren") << "text 28114; the same time keeps arrival order";
    EXPECT_TRUE(history[3].text.empty()) << "an unknown kind has no text but is kept";
    // The bits are gathered with OR over all calls, so equality also shows that no other part of
    // the window was asked to refresh.
    EXPECT_EQ(refreshBits, CLeagueManager::kRecordsRefreshBit);
}

TEST_F(LeagueBoardManagerTest, TheLeagueListIsKeyedByLeagueAndTheAppliedLeaguesHoldNoDuplicates)
{
    STLeagueListEntry entry;
    entry.leagueId = 40;
    entry.value1 = 12;
    entry.value2 = 3;
    entry.name = u"Marsh";
    entry.text1 = u"Wren";
    leagues.ReceiveLeagueList(&entry);
    // The same league id arrives again with another member count. The later entry replaces the
    // earlier one, so the list keeps one league and shows 13 members.
    entry.value1 = 13;
    leagues.ReceiveLeagueList(&entry);
    ASSERT_EQ(leagues.GetLeagueList().size(), 1u);
    const STLeagueInfo* listed = leagues.GetApplication(40);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->MemberCount(), 13);
    EXPECT_EQ(listed->Level(), 3);
    EXPECT_EQ(listed->masterName, u"Wren");
    leagues.AddAppliedLeague(40);
    leagues.AddAppliedLeague(40);
    EXPECT_EQ(leagues.GetAppliedLeagues(), std::vector<int32_t>{40});
    // Resetting the own league must leave the league list and the applied leagues alone, since a
    // player outside a league still needs both.
    leagues.ResetLeagueInfo();
    EXPECT_NE(leagues.GetApplication(40), nullptr) << "the list outlives the own league";
    EXPECT_TRUE(leagues.IsAppliedLeague(40));
}
} // namespace

namespace
{
// The league skills against a skill table of two slots: slot 1 with levels 1 and 2, slot 2 with levels 1 to 3.
class LeagueSkillManagerTest : public ::testing::Test
{
protected:
    // Only a few columns matter here: the level, the slot, and the id of the row for the next
    // level, where 0 marks the top level. The two values grow with the level, 10 and 20 per level,
    // so an expected value shows which row it was read from.
    static tb_League_Skill SkillRow(uint32_t id, uint32_t slot, uint32_t level, uint32_t next, uint32_t effect)
    {
        return {.id = id, .f2_9 = {1, level, 0, slot, next, 0x100 + level, 0, 0}, .effectValue = effect,
                .f11_13 = {10 * level, 20 * level, 0}};
    }
    LeagueSkillManagerTest()
    {
        tables.ReplaceTable("tb_League_Skill",
                            std::vector<tb_League_Skill>{SkillRow(11, 1, 1, 12, 5), SkillRow(12, 1, 2, 0, 9),
                                                         SkillRow(21, 2, 1, 22, 1), SkillRow(22, 2, 2, 23, 2),
                                                         SkillRow(23, 2, 3, 0, 3)});
        // The points differ per level so that their sum shows which rows were added: level 3 has 2
        // + 3 + 4 = 9 in all.
        tables.ReplaceTable("tb_League_Info",
                            std::vector<tb_League_Info>{{.id = 1, .level = 1, .skillPoints = 2},
                                                        {.id = 2, .level = 2, .skillPoints = 3},
                                                        {.id = 3, .level = 3, .skillPoints = 4}});
    }
    ~LeagueSkillManagerTest() override { leagues.ResetLeagueInfo(); }

    Testing::CharacterTables tables{Testing::CharacterTableRows{}};
    CLeagueManager& leagues = CLeagueManager::GetInstance();
};

TEST_F(LeagueSkillManagerTest, ALeagueWithoutSkillsHasEverySlotAtItsLowestLevelNotLearned)
{
    STLeagueInfo league;
    leagues.SetMyLeagueInfo(&league);
    for (int32_t slot : {1, 2})
    {
        const CLeagueManager::LeagueSkill* skill = leagues.FindLeagueSkill(slot);
        ASSERT_NE(skill, nullptr) << slot;
        EXPECT_EQ(skill->skillId, slot * 10 + 1);
        EXPECT_EQ(skill->currentLevel, 0u);
        EXPECT_FALSE(skill->learned);
        // With nothing learned the next level is 1, so the value is 10 from the slot's first row.
        EXPECT_EQ(skill->nextValueA, 10);
        EXPECT_EQ(skill->requirement, 1);
    }
    EXPECT_EQ(leagues.FindLeagueSkill(2)->maxLevel, 3u);
    EXPECT_EQ(leagues.GetTotalSkillPoints(), 2) << "the points of level 1";
}

TEST_F(LeagueSkillManagerTest, ALearnedSkillGivesItsEffectValueAndTheTopLevelIsMaxedWithItsOwnValues)
{
    STLeagueInfo league;
    // The league's `flags` are indexed by skill slot and hold the learned level, so this is slot 2
    // at level 3, row 23.
    league.flags[2] = 3;
    leagues.SetMyLeagueInfo(&league);
    EXPECT_FALSE(leagues.IsLeagueSkillActive(1));
    ASSERT_TRUE(leagues.IsLeagueSkillActive(2));
    // GetLeagueSkillValue counts from 0 while FindLeagueSkill and IsLeagueSkillActive take the
    // slot number itself: index 1 is slot 2. A slot that is not learned gives 0.
    EXPECT_EQ(leagues.GetLeagueSkillValue(1), 3) << "the effect value of the slot-2 level-3 row";
    EXPECT_EQ(leagues.GetLeagueSkillValue(0), 0);
    const CLeagueManager::LeagueSkill* top = leagues.FindLeagueSkill(2);
    EXPECT_TRUE(top->maxed);
    // The top row has no next row to read, so its own value 10 * 3 is shown.
    EXPECT_EQ(top->nextValueA, 30) << "its own row's values at the top level";

    // The message names the id of the skill's row, not its slot: row 11 is slot 1 at level 1. The
    // next level's row 12 then gives 20 * 2 = 40.
    leagues.ReceiveSkillLearn(11);
    const CLeagueManager::LeagueSkill* first = leagues.FindLeagueSkill(1);
    EXPECT_FALSE(first->maxed);
    EXPECT_EQ(first->nextValueB, 40) << "the next level's values";

    leagues.SetLevelAndSkills(3, 1, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(leagues.GetMyLeague().Level(), 3);
    EXPECT_EQ(leagues.GetTotalSkillPoints(), 9);
    // Slot 1 has rows for levels 1 and 2 only, so the lookup of level 7 finds nothing and the
    // skill keeps the row it had.
    leagues.LearnLeagueSkill(1, 7);
    EXPECT_EQ(leagues.FindLeagueSkill(1)->skillId, 11) << "a level without a row changes nothing";
}
} // namespace

namespace
{
// The league marks of the mark table (kind 0 symbols, any other backgrounds) and the card a league shows.
class LeagueManagerMarks : public ::testing::Test
{
protected:
    LeagueManagerMarks()
    {
        tables.ReplaceTable("tb_League_Mark", std::vector<tb_League_Mark>{{.id = 1, .f2 = 0, .name = u"sun"},
                                                                          {.id = 2, .f2 = 1, .name = u"field"},
                                                                          {.id = 3, .f2 = 0, .name = u"moon"},
                                                                          {.id = 4, .f2 = 7, .name = u"sky"}});
    }
    ~LeagueManagerMarks() override
    {
        // Three calls are needed because each clears its own part: resetting the own league leaves
        // the league list standing.
        leagues.ResetLeagueInfo();
        leagues.ClearLeagueList();
        leagues.ClearLeagueMarks();
    }
    static std::vector<std::pair<int32_t, std::u16string>> Marks(const std::vector<CLeagueManager::LeagueMark>& list)
    {
        std::vector<std::pair<int32_t, std::u16string>> marks;
        for (const CLeagueManager::LeagueMark& mark : list)
            marks.emplace_back(mark.markId, mark.imageFile);
        return marks;
    }

    Testing::CharacterTables tables{Testing::CharacterTableRows{}};
    CLeagueManager& leagues = CLeagueManager::GetInstance();
};

TEST_F(LeagueManagerMarks, LoadingSortsTheMarksBySymbolAndBackground)
{
    // Reset is what loads the marks here. Each list keeps the order of the table, and the image
    // file is the mark's name with ".png" added.
    leagues.Reset();
    using MarkList = std::vector<std::pair<int32_t, std::u16string>>;
    EXPECT_EQ(Marks(leagues.GetSymbolMarks()), (MarkList{{1, u"sun.png"}, {3, u"moon.png"}}));
    EXPECT_EQ(Marks(leagues.GetBackgroundMarks()), (MarkList{{2, u"field.png"}, {4, u"sky.png"}}));
    leagues.LoadLeagueMarks();
    EXPECT_EQ(leagues.GetSymbolMarks().size(), 2u) << "a second load replaces the lists";
}

TEST_F(LeagueManagerMarks, ReleaseFreesTheSkillsAndMarks)
{
    tables.ReplaceTable("tb_League_Skill",
                        std::vector<tb_League_Skill>{{.id = 11, .f2_9 = {1, 1, 0, 1, 0, 0, 0, 0}, .effectValue = 5}});
    leagues.LoadLeagueMarks();
    STLeagueInfo league;
    league.flags[1] = 1;
    leagues.SetMyLeagueInfo(&league);
    // The skill must be active first, otherwise its absence after Release would prove nothing.
    ASSERT_TRUE(leagues.IsLeagueSkillActive(1));
    leagues.Release();
    EXPECT_EQ(leagues.FindLeagueSkill(1), nullptr);
    EXPECT_EQ(leagues.GetLeagueSkillValue(0), 0);
    EXPECT_TRUE(leagues.GetSymbolMarks().empty());
    EXPECT_TRUE(leagues.GetBackgroundMarks().empty());
}

TEST_F(LeagueManagerMarks, ACardChangeReachesTheListedLeagueAndTheOwn)
{
    STLeagueListEntry listed;
    listed.leagueId = 40;
    leagues.ReceiveLeagueList(&listed);
    // The card is stored in `value7`. The own league has not been given id 40 yet, so the listed
    // league alone takes the value.
    leagues.ChangeCard(40, 0x00020001);
    ASSERT_NE(leagues.GetApplication(40), nullptr);
    EXPECT_EQ(leagues.GetApplication(40)->value7, 0x00020001) << "outside a league the listed league changes";
    EXPECT_EQ(leagues.GetMyLeague().value7, 0);

    STLeagueInfo own;
    own.leagueId = 40;
    leagues.SetMyLeagueInfo(&own);
    // The own league and the listed one are separate records of the same league, so a change has
    // to be written to both or the two would show different cards.
    leagues.ChangeCard(40, 0x00030004);
    EXPECT_EQ(leagues.GetMyLeague().value7, 0x00030004);
    EXPECT_EQ(leagues.GetApplication(40)->value7, 0x00030004);
    // League 41 is neither the own league nor in the list, so the change finds no record to write
    // to.
    leagues.ChangeCard(41, 7);
    EXPECT_EQ(leagues.GetMyLeague().value7, 0x00030004) << "another league's card leaves the own";
}
} // namespace
