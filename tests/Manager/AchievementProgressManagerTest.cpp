// Achievement progress: the select message's list makes a chain's reached steps complete (or rewarded by their
// bits) and opens what is below its target; an update completes an open step and carries its value along the
// chain; a value of 0 starts the chain over; the level opens the first steps; the emblem grade is the category's
// share done against its thresholds.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Manager/IAchievementView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The chain of group 5 in category 1: steps 501, 502, 503 with targets 10, 30, 100 and reward bits 0, 1, 8.
constexpr int32_t kChainCategory = 1;
constexpr int32_t kStep1 = 501;
constexpr int32_t kStep2 = 502;
constexpr int32_t kStep3 = 503;
// Opened from level 20 (the begin table's row); its category has 40 achievements, 700 to 739.
constexpr int32_t kLevelAchievement = 700;
constexpr int32_t kCountedCategory = 3;
// Serves both as the number of rows written and as the expected category total, so the emblem
// test's shares are worked out against it: one achievement is 250 of 10,000.
constexpr int32_t kCountedTotal = 40;

// Builds one row from an empty record, so a column not passed here stays zero. The id and category
// are narrowed by casts, so a category must fit in a byte.
tb_Achievement AchievementRow(int32_t id, int32_t category, uint16_t group, uint8_t steps, uint16_t rewardBit,
                              int32_t target, int32_t next)
{
    tb_Achievement row{};
    row.id = static_cast<uint32_t>(id);
    row.category = static_cast<uint8_t>(category);
    row.group = group;
    row.stepCount = steps;
    row.rewardBit = rewardBit;
    row.targetValue = target;
    // The id of the following step in the chain; 0 ends it, as for 503.
    row.nextId = next;
    return row;
}

// The three chain rows share group 5 and link 501 to 502 to 503. Each counted row is a group of
// its own with one step, a target of 1 and reward bit 100 + n, so 700 has bit 100 and 711 has bit
// 111. The bits must stay distinct, because the tests reward achievements by bit alone.
std::vector<tb_Achievement> AchievementRows()
{
    std::vector<tb_Achievement> rows = {AchievementRow(kStep1, kChainCategory, 5, 3, 0, 10, kStep2),
                                        AchievementRow(kStep2, kChainCategory, 5, 3, 1, 30, kStep3),
                                        AchievementRow(kStep3, kChainCategory, 5, 3, 8, 100, 0)};
    for (int32_t n = 0; n < kCountedTotal; ++n)
        rows.push_back(AchievementRow(kLevelAchievement + n, kCountedCategory, static_cast<uint16_t>(7 + n), 1,
                                      static_cast<uint16_t>(100 + n), 1, 0));
    // A category past the seventh is never counted nor tracked.
    rows.push_back(AchievementRow(900, 7, 9, 1, 200, 1, 0));
    return rows;
}

// The row's id is 4000 plus the category, so category 3 gets row 4003. The thresholds rise from
// grade 0 to grade 4 and are in parts of 10,000, so 2500 is a quarter of the category.
tb_Achievement_Emblem EmblemRow(int32_t category, std::array<uint16_t, 5> thresholds)
{
    tb_Achievement_Emblem row{};
    row.id = static_cast<uint16_t>(4000 + category);
    row.gradeThresholds = thresholds;
    return row;
}

// Writes each call from the manager into one list of strings, so a test can check which calls
// came, how often and in what order. PlayCompletionSound is stored as "Achieve", the string that
// SoundCount looks for.
class RecordingAchievementView final : public IAchievementView
{
public:
    void RefreshList() override { calls.push_back("refresh list"); }
    void MarkListRefresh() override { calls.push_back("mark list"); }
    void Refresh() override { calls.push_back("refresh"); }
    void MarkNewCompletion() override { calls.push_back("new completion"); }
    void ClearList() override { calls.push_back("clear"); }
    void PlayCompletionSound() override { calls.push_back("Achieve"); }

    // Grows until a test clears it. Tests clear it after their first select message, so that only
    // the calls of the message under test are left.
    std::vector<std::string> calls;
};

class AchievementProgressManagerTest : public ::testing::Test
{
protected:
    // The empty tables are written first and those with rows after them, so that LoadAll reads the
    // rows. If loading fails, the assertion leaves SetUp before the player exists, and the test
    // body does not run.
    void SetUp() override
    {
        Testing::WriteEmptyTables(root);
        Testing::WriteTable<tb_Achievement>(root, "tb_Achievement", AchievementRows());
        tb_Achievement_begin begin{};
        begin.id = 1;
        begin.achievementId = kLevelAchievement;
        begin.minimumLevel = 20;
        Testing::WriteTable<tb_Achievement_begin>(root, "tb_Achievement_begin", {begin});
        Testing::WriteTable<tb_Achievement_Emblem>(
            root, "tb_Achievement_Emblem",
            {EmblemRow(kCountedCategory, {1000, 2500, 5000, 7500, 10000}),
             EmblemRow(kChainCategory, {0, 5000, 6000, 7000, 8000})});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        achievements.Init();
        achievements.SetView(&view);
        player = &Testing::MakeLocalPlayer(objects, 7, "me");
        // Level 10 is below the begin row's 20, so achievement 700 stays closed until a test
        // raises the level.
        player->SetLevel(10);
    }
    // The manager outlives the fixture, so its records and its pointer to this fixture's view are
    // dropped here. Otherwise the next test would start with old progress and a dangling view.
    void TearDown() override
    {
        achievements.Release();
        achievements.SetView(nullptr);
        objects.DestroyMyPlayer();
    }

    // Packs bit indexes with the lowest bit first: index / 8 picks the byte and index % 8 the bit.
    // Index 100 becomes bit 4 of byte 12. Indexes are not checked, so they must be non-negative
    // and within the array.
    static AchievementProgressManager::RewardBits Bits(std::initializer_list<int32_t> indexes)
    {
        AchievementProgressManager::RewardBits bits{};
        for (int32_t index : indexes) bits[static_cast<size_t>(index / 8)] |= static_cast<uint8_t>(1u << (index % 8));
        return bits;
    }
    // Looks in the chain's category only and gives null when the id is not open there. The manager
    // keeps ownership, and a later message may release the record, so look it up again after each
    // message.
    const AchievementProgress* Open(int32_t id) const
    {
        const auto* found = achievements.GetOpen(kChainCategory).Find(static_cast<uint32_t>(id));
        return found ? found->get() : nullptr;
    }
    // The same lookup among the completed records. A rewarded achievement is not found here, since
    // rewards are kept in a separate list of ids.
    const AchievementProgress* Completed(int32_t id) const
    {
        const auto* found = achievements.GetCompleted(kChainCategory).Find(static_cast<uint32_t>(id));
        return found ? found->get() : nullptr;
    }
    int32_t SoundCount() const { return static_cast<int32_t>(std::ranges::count(view.calls, std::string("Achieve"))); }

    Testing::TempDir root;
    CObjectMng objects;
    CMyPlayer* player = nullptr;
    RecordingAchievementView view;
    AchievementProgressManager& achievements = AchievementProgressManager::GetInstance();
};

TEST_F(AchievementProgressManagerTest, TheSelectListCompletesTheReachedStepsRewardsThoseWithTheirBitAndOpensTheRest)
{
    // Step 502 is not in the list, yet 50 is past its target of 30, so it must come out complete.
    // Step 503 needs 100 and stays open at 50.
    achievements.ReceiveAchieveSelect(Bits({}), {{kStep1, 50}, {kStep3, 50}});
    ASSERT_NE(Completed(kStep1), nullptr);
    ASSERT_NE(Completed(kStep2), nullptr);
    EXPECT_EQ(Completed(kStep2)->current, 30) << "a complete step shows its target";
    EXPECT_EQ(Completed(kStep2)->state, 1) << "built complete, not completed by an update";
    ASSERT_NE(Open(kStep3), nullptr);
    EXPECT_EQ(Open(kStep3)->current, 50);
    EXPECT_EQ(Open(kStep1), nullptr);
    // The whole list is compared, so a select message may play no completion sound and mark no new
    // completion, even though two steps came out complete.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"clear", "mark list"}));

    // Bit 8 is bit 0 of the second byte.
    achievements.ReceiveAchieveSelect(Bits({0, 8}), {{kStep1, 100}});
    // The second message replaces the first one's result: 501 was completed and is now rewarded by
    // bit 0. Step 502 has no bit set, so the value 100 only completes it.
    EXPECT_EQ(Completed(kStep1), nullptr);
    EXPECT_NE(Completed(kStep2), nullptr);
    EXPECT_EQ(achievements.GetRewarded(kChainCategory), (std::vector<int32_t>{kStep1, kStep3}));
    EXPECT_TRUE(achievements.IsRewarded(kStep3));
    EXPECT_FALSE(achievements.IsRewarded(kStep2));
}

TEST_F(AchievementProgressManagerTest, AnUpdateCompletesAnOpenStepAndCarriesItsValueAlongTheChain)
{
    achievements.ReceiveAchieveSelect(Bits({}), {{kStep1, 5}});
    ASSERT_NE(Open(kStep1), nullptr);
    view.calls.clear();
    // 40 passes the target 10 of 501, moves on to 502 and passes its 30, then opens 503, where it
    // stays below 100.
    achievements.ReceiveAchieveUpdate({{.achieveId = kStep1, .value = 40}});
    ASSERT_NE(Completed(kStep1), nullptr);
    // State 0 marks a completion by an update, while a record built complete by the select message
    // has 1.
    EXPECT_EQ(Completed(kStep1)->state, 0);
    ASSERT_NE(Completed(kStep2), nullptr);
    EXPECT_EQ(Completed(kStep2)->current, 30) << "40 shown as its target 30";
    ASSERT_NE(Open(kStep3), nullptr);
    EXPECT_EQ(Open(kStep3)->current, 40);
    EXPECT_EQ(SoundCount(), 2);
    EXPECT_EQ(achievements.GetRecentlyCompleted(), (std::vector<int32_t>{kStep1, kStep2}));
    EXPECT_EQ(achievements.GetRecentlyChained().size(), 2u);
    EXPECT_TRUE(achievements.GetRecentlyUpdated().contains(kStep1));
    // The refresh must be the last call, after those for the completed steps. The new completion
    // mark may come at any earlier place.
    EXPECT_EQ(view.calls.back(), "refresh");
    EXPECT_NE(std::ranges::find(view.calls, std::string("new completion")), view.calls.end());

    // An update of an achievement that is not open changes nothing.
    achievements.ReceiveAchieveUpdate({{.achieveId = kStep2, .value = 90}});
    // The value 90 is ignored because 502 is already completed. The recorded calls were not
    // cleared, so the sound count must still be 2.
    EXPECT_EQ(Completed(kStep2)->current, 30);
    EXPECT_EQ(SoundCount(), 2);
}

TEST_F(AchievementProgressManagerTest, AValueOfZeroDropsTheWholeGroupAndReopensWhatTheLevelAllows)
{
    player->SetLevel(20);
    // Puts the group in all three states at once: 501 rewarded by bit 0, 502 completed by 40, and
    // 503 open at 40. The reset below has to empty each of them.
    achievements.ReceiveAchieveSelect(Bits({0}), {{kStep1, 40}, {kStep3, 40}});
    ASSERT_EQ(achievements.GetRewarded(kChainCategory), (std::vector<int32_t>{kStep1}));
    // 60 is below 100, so 503 stays open but enters the recently updated list. Without this step,
    // the later check that the list is empty would prove nothing.
    achievements.ReceiveAchieveUpdate({{.achieveId = kStep3, .value = 60}});
    ASSERT_TRUE(achievements.GetRecentlyUpdated().contains(kStep3));
    ASSERT_TRUE(achievements.GetOpen(kCountedCategory).Contains(kLevelAchievement)) << "level 20 opens it";

    // The zero names 502, which is completed and not open. A reset is therefore not held to the
    // rule that an update needs an open step, and it reaches the other steps through their group.
    achievements.ReceiveAchieveUpdate({{.achieveId = kStep2, .value = 0}});
    EXPECT_TRUE(achievements.GetOpen(kChainCategory).IsEmpty());
    EXPECT_TRUE(achievements.GetCompleted(kChainCategory).IsEmpty());
    EXPECT_TRUE(achievements.GetRewarded(kChainCategory).empty());
    EXPECT_TRUE(achievements.GetRecentlyUpdated().empty()) << "a released record leaves the recent lists";
    // The begin table names only 700, so the level reopens nothing in the chain, and category 3
    // still has its open achievement.
    EXPECT_TRUE(achievements.GetOpen(kCountedCategory).Contains(kLevelAchievement));
    EXPECT_NE(std::ranges::find(view.calls, std::string("refresh list")), view.calls.end());
}

TEST_F(AchievementProgressManagerTest, TheLevelOpensTheFirstStepsOnceAndNeverWhatIsTrackedAlready)
{
    achievements.OpenLevelAchievements();
    EXPECT_TRUE(achievements.GetOpen(kCountedCategory).IsEmpty()) << "level 10 is below 20";
    player->SetLevel(20);
    // Bit 100 is the reward bit of 700, so the level of 20 must not open it again.
    achievements.ReceiveAchieveSelect(Bits({100}), {});
    EXPECT_TRUE(achievements.GetOpen(kCountedCategory).IsEmpty()) << "rewarded already";
    // Without the bit, 700 is no longer rewarded, and the select message opens it by level
    // although the list is empty.
    achievements.ReceiveAchieveSelect(Bits({}), {});
    EXPECT_TRUE(achievements.GetOpen(kCountedCategory).Contains(kLevelAchievement));
}

TEST_F(AchievementProgressManagerTest, ARewardMovesACompletedAchievementToRewardedAndIgnoresAnyOther)
{
    // A value equal to the target is enough: 10 completes 501.
    achievements.ReceiveAchieveSelect(Bits({}), {{kStep1, 10}});
    view.calls.clear();
    achievements.ReceiveAchieveReward(kStep3); // open, not completed
    achievements.ReceiveAchieveReward(12345);  // no row
    EXPECT_TRUE(view.calls.empty());
    achievements.ReceiveAchieveReward(kStep1);
    EXPECT_EQ(Completed(kStep1), nullptr);
    EXPECT_EQ(achievements.GetRewarded(kChainCategory), (std::vector<int32_t>{kStep1}));
    EXPECT_EQ(achievements.GetRecentlyRewarded(), (std::vector<int32_t>{kStep1}));
    EXPECT_EQ(achievements.GetRecentlyRewarded(kChainCategory), (std::vector<int32_t>{kStep1}));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"refresh"}));
    // Empties the recent lists only; the reward itself stays in the category's rewarded list.
    achievements.ClearRecentLists();
    EXPECT_TRUE(achievements.GetRecentlyRewarded().empty());
    EXPECT_EQ(achievements.GetRewarded(kChainCategory).size(), 1u);
}

TEST_F(AchievementProgressManagerTest, TheEmblemGradeIsTheCategorysShareDoneAgainstItsThresholds)
{
    EXPECT_EQ(achievements.GetCategoryTotal(kCountedCategory), kCountedTotal);
    EXPECT_EQ(achievements.GetCategoryTotal(kChainCategory), 3);
    // Ten rewarded by their bits and two completed from the list: 12 of 40 is 3,000.
    std::vector<STAchieveValue> completed = {{kLevelAchievement + 10, 1}, {kLevelAchievement + 11, 1}};
    // Bits 100 to 109 reward 700 to 709, and the list completes 710 and 711 at their target of 1.
    // Rewarded and completed both count as done: 12 * 10,000 / 40 = 3,000, which passes 2500 but
    // not 5000, hence grade 1.
    achievements.ReceiveAchieveSelect(Bits({100, 101, 102, 103, 104, 105, 106, 107, 108, 109}), completed);
    EXPECT_EQ(achievements.GetCategoryEmblemGrade(kCountedCategory), 1);
    // 40 of 40 is 10,000, exactly the last threshold, so meeting a threshold is enough for its
    // grade.
    EXPECT_EQ(achievements.GetEmblemGradeForCount(kCountedCategory, 40), 4);
    EXPECT_EQ(achievements.GetEmblemGradeForCount(kCountedCategory, 3), -1) << "750 is below every threshold";
    // Nothing done is -1 even where grade 0 needs nothing; a count of 0 is grade 0 there.
    EXPECT_EQ(achievements.GetCategoryEmblemGrade(kChainCategory), -1);
    EXPECT_EQ(achievements.GetEmblemGradeForCount(kChainCategory, 0), 0);
    // No emblem row, a category with no achievements, a category out of range.
    EXPECT_EQ(achievements.GetEmblemGradeForCount(2, 0), -1);
    EXPECT_EQ(achievements.GetEmblemGradeForCount(7, 1), -1);
    EXPECT_EQ(achievements.GetCategoryEmblemGrade(-1), -1);
}
} // namespace
