// Share points: the step a maze's points reach in its thresholds, the claim states of steps and districts, the
// district percentage (a goal of 0 counts as reached), the count of rewards waiting and the reward reply's marks.
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/ISharePointView.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// SetUp writes a table row for each of these ids except kNoRow, which stands for a failed lookup.
// The percentages, steps and states expected below are worked out from these thresholds.
constexpr int32_t kTwoSteps = 11;  // thresholds 10, 20
constexpr int32_t kFiveSteps = 12; // thresholds 10 to 50
constexpr int32_t kFourSteps = 13; // a fifth threshold equal to the fourth ends the list
constexpr int32_t kDistrict = 21;  // goal 40
constexpr int32_t kZeroGoal = 22;  // goal 0
constexpr int32_t kNoRow = 99;
// The page test depends on the literal ids 34 and 35, whose rows the manager shows in each other's
// place. Their thresholds differ so that a swapped row can be told from an unswapped one.
constexpr int32_t kSwappedA = 34; // thresholds 10, 20
constexpr int32_t kSwappedB = 35; // thresholds 100

tb_DS_Point ThresholdRow(int32_t id, std::array<uint16_t, 5> thresholds)
{
    // The braces zero the fields that are not set here. The id is narrowed to 16 bits, which the
    // small ids of this test fit.
    tb_DS_Point row{};
    row.id = static_cast<uint16_t>(id);
    row.stepTotals = thresholds;
    return row;
}

// Writes down what the manager asks of the share-point page, one line a call.
class RecordingShareView final : public ISharePointView
{
public:
    bool HasSharePage() const override { return page; }
    void UpdateTabMarks(int32_t pending) override { calls.push_back("marks " + std::to_string(pending)); }
    void ClearShareList() override { calls.push_back("clear"); }
    void AddShareMainRow(const MainRow& row) override { calls.push_back("main " + Main(row)); }
    void AddShareSubRow(const SubRow& row) override { calls.push_back("sub " + Sub(row)); }
    void UpdateShareLists() override { calls.push_back("commit"); }
    void ChangeShareMainRow(const MainRow& row) override { calls.push_back("change main " + Main(row)); }
    void ChangeShareSubRow(const SubRow& row) override { calls.push_back("change sub " + Sub(row)); }
    // The arguments are the points held before the new record and the points in it, not the gain.
    void GiveMazeResultPoints(int32_t previous, int32_t points) override
    {
        calls.push_back("result " + std::to_string(previous) + " " + std::to_string(points));
    }

    // Clearing this stands for a closed page, on which the manager must make no calls when asked
    // to fill it.
    bool page = true;
    std::vector<std::string> calls;

private:
    static std::string Main(const MainRow& row)
    {
        // The cast drops the decimals, so 33.33 would be written as 33. The exact fraction is
        // checked on CalcPercent instead.
        return std::to_string(row.sharePointId) + " " + std::to_string(static_cast<int32_t>(row.progress)) +
               "% state " + std::to_string(row.buttonState);
    }
    static std::string Sub(const SubRow& row)
    {
        return std::to_string(row.sharePointId) + " in " + std::to_string(row.districtIndex) + " step " +
               std::to_string(row.step) + " of " + std::to_string(row.stepCount) + " state " +
               std::to_string(row.buttonState);
    }
};

class SharePointManagerTest : public ::testing::Test
{
protected:
    // The point rows are written before LoadAll, which reads what root holds at that moment. If
    // loading fails, the fatal assertion ends SetUp and the test body does not run.
    void SetUp() override
    {
        Testing::WriteEmptyTables(root);
        Testing::WriteTable<tb_DS_Point>(
            root, "tb_DS_Point",
            {ThresholdRow(kTwoSteps, {10, 20, 0, 0, 0}), ThresholdRow(kFiveSteps, {10, 20, 30, 40, 50}),
             ThresholdRow(kFourSteps, {10, 20, 30, 40, 40}), ThresholdRow(kDistrict, {40, 0, 0, 0, 0}),
             ThresholdRow(kZeroGoal, {0, 0, 0, 0, 0}), ThresholdRow(kSwappedA, {10, 20, 0, 0, 0}),
             ThresholdRow(kSwappedB, {100, 0, 0, 0, 0})});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        sharePoints.Init();
    }
    void TearDown() override
    {
        sharePoints.Init();
        sharePoints.SetView(nullptr);
    }

    Testing::TempDir root;
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
};

TEST_F(SharePointManagerTest, TheStepOfThePointsAndThePercentageInsideIt)
{
    struct Case
    {
        int32_t id;
        int32_t points;
        int32_t step;
        // This stays 5 while a threshold is still ahead and becomes the maze's real number of
        // steps once the last one is reached: 5 at 15 points of kTwoSteps, 2 at 20 points.
        int32_t lastStep;
        float percent;
    };
    // The percentage is measured from the threshold below, plus 0.005: 15 points of kTwoSteps lie
    // in step 2, (15 - 10) / (20 - 10) gives 50, hence 50.005. Meeting a threshold exactly opens
    // the next step, so 20 points give step 3 and a flat 100. Points past the end change nothing
    // more, and an id without a row gives zeros throughout.
    const Case kCases[] = {
        {kTwoSteps, 0, 1, 5, 0.005f},   {kTwoSteps, 5, 1, 5, 50.005f},  {kTwoSteps, 15, 2, 5, 50.005f},
        {kTwoSteps, 20, 3, 2, 100.0f},  {kTwoSteps, 25, 3, 2, 100.0f},  {kFiveSteps, 45, 5, 5, 50.005f},
        {kFiveSteps, 50, 6, 5, 100.0f}, {kFiveSteps, 99, 6, 5, 100.0f}, {kFourSteps, 35, 4, 5, 50.005f},
        {kFourSteps, 40, 5, 4, 100.0f}, {kNoRow, 15, 0, 0, 0.0f},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.points);
        const CSharePointManager::Step step = sharePoints.CalcStep(c.id, c.points);
        EXPECT_EQ(step.step, c.step);
        EXPECT_EQ(step.lastStep, c.lastStep);
        // The comparison allows four units in the last place, far less than 0.005 at this size, so
        // the small addition is really tested.
        EXPECT_FLOAT_EQ(step.percent, c.percent);
    }
}

TEST_F(SharePointManagerTest, AStepStateSaysWhetherARewardWaits)
{
    struct Case
    {
        int32_t id;
        int32_t rewarded;
        // The step being worked on, as CalcStep numbers it, so current - 1 steps are finished.
        int32_t current;
        int32_t state;
    };
    // A reward waits while fewer steps are rewarded than finished: 0 rewarded at step 2 waits, 1
    // rewarded at step 2 does not. Everything is claimed when the rewarded count reaches the
    // maze's own number of steps, 2 for kTwoSteps and 4 for kFourSteps. An id without a row
    // reports a waiting reward even at step 1, which the page test below counts on.
    const Case kCases[] = {
        {kTwoSteps, 0, 1, CSharePointManager::kNothingToClaim}, {kTwoSteps, 0, 2, CSharePointManager::kRewardWaiting},
        {kTwoSteps, 1, 2, CSharePointManager::kNothingToClaim}, {kTwoSteps, 1, 3, CSharePointManager::kRewardWaiting},
        {kTwoSteps, 2, 3, CSharePointManager::kAllClaimed},     {kFourSteps, 4, 5, CSharePointManager::kAllClaimed},
        {kFiveSteps, 4, 6, CSharePointManager::kRewardWaiting}, {kNoRow, 0, 1, CSharePointManager::kRewardWaiting},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.id << ": " << c.rewarded << " of " << c.current);
        EXPECT_EQ(sharePoints.GetStepState(c.id, c.rewarded, c.current), c.state);
    }
}

TEST_F(SharePointManagerTest, ADistrictPercentageHasTwoDecimalsAndAGoalOfNothingIsReached)
{
    struct Case
    {
        int32_t value;
        int32_t maximum;
        float percent;
    };
    // Decimals are cut, not rounded: 2 of 3 is 66.666..., which gives 66.66 and not 66.67. More
    // than the maximum is held at 100, so 80 of 40 reads 100. A maximum of 0 gives 100 for both 0
    // and 5.
    const Case kCases[] = {{12, 40, 30.0f},  {1, 3, 33.33f}, {2, 3, 66.66f}, {40, 40, 100.0f},
                           {80, 40, 100.0f}, {0, 40, 0.0f},  {0, 0, 100.0f}, {5, 0, 100.0f}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.maximum);
        EXPECT_FLOAT_EQ(CSharePointManager::CalcPercent(c.value, c.maximum), c.percent);
    }
}

TEST_F(SharePointManagerTest, ADistrictRewardWaitsOnceItsGoalIsMetUntilItIsTaken)
{
    struct Case
    {
        CSharePointManager::DistrictSharePoint district;
        int32_t goal;
        int32_t state;
    };
    // Each district is its id, its points and whether the reward was taken. 39 of 40 falls just
    // short and 40 of 40 is enough. The kNoRow case has 90 points against a goal of 40 and still
    // has nothing to claim, because a district needs its table row; a maze step without one is
    // treated the opposite way.
    const Case kCases[] = {
        {{kDistrict, 39, 0}, 40, CSharePointManager::kNothingToClaim},
        {{kDistrict, 40, 0}, 40, CSharePointManager::kRewardWaiting},
        {{kDistrict, 90, 1}, 40, CSharePointManager::kAllClaimed},
        {{kZeroGoal, 0, 0}, 0, CSharePointManager::kRewardWaiting},
        {{kNoRow, 90, 0}, 40, CSharePointManager::kNothingToClaim},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.district.sharePointId << " at " << c.district.points);
        EXPECT_EQ(sharePoints.GetDistrictRewardState(c.district, c.goal), c.state);
    }
}

TEST_F(SharePointManagerTest, TheRewardsWaitingAreCountedOverDistrictsAndTheirMazes)
{
    EXPECT_TRUE(sharePoints.ReceiveDistrictState(STDistrictStateInfo{kDistrict, 40, 0}));
    // A second record for a district already held is refused even though its points differ, and so
    // is the id 0 below.
    EXPECT_FALSE(sharePoints.ReceiveDistrictState(STDistrictStateInfo{kDistrict, 41, 0})) << "the group exists";
    EXPECT_FALSE(sharePoints.ReceiveDistrictState(STDistrictStateInfo{0, 41, 0}));
    // Maze 30001 has reached step 2 of kTwoSteps with nothing taken; maze 30002 has taken its one step.
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30001, kTwoSteps, kDistrict, 0, 15}, 0});
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30002, kFiveSteps, kDistrict, 0, 15}, 1});
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30003, kFourSteps, kNoRow, 0, 15}, 0});
    sharePoints.RefreshSharePoints();
    // The two are the district, at 40 of its goal 40, and maze 30001. The third maze names a
    // district that was never received, so it adds nothing.
    EXPECT_EQ(sharePoints.GetPendingRewards(), 2);
    EXPECT_EQ(sharePoints.FindRewardEntry(kFourSteps), nullptr) << "its district group is not held";
    ASSERT_TRUE(sharePoints.HasSharePoint(kTwoSteps));

    // The reward reply marks what the server gave.
    sharePoints.GetSharePoint(kDistrict)->rewardTaken = 1;
    sharePoints.FindRewardEntry(kTwoSteps)->rewardedSteps = 1;
    sharePoints.RefreshSharePoints();
    EXPECT_EQ(sharePoints.GetPendingRewards(), 0);
}
TEST_F(SharePointManagerTest, ThePageShowsEachDistrictWithItsMazesAnd34And35InEachOthersPlace)
{
    RecordingShareView view;
    sharePoints.SetView(&view);
    sharePoints.ReceiveDistrictState(STDistrictStateInfo{kDistrict, 20, 0});
    // This district is held, but without a table row it gets no main row on the page.
    sharePoints.ReceiveDistrictState(STDistrictStateInfo{kNoRow, 20, 0});
    sharePoints.ReceiveDistrictState(STDistrictStateInfo{kZeroGoal, 0, 0});
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30001, kSwappedA, kDistrict, 0, 15}, 0});
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30002, kSwappedB, kDistrict, 0, 150}, 1});
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30003, kNoRow, kDistrict, 0, 5}, 0});
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30004, kTwoSteps, kZeroGoal, 0, 5}, 0});
    // The later record for maze 30004 replaces the earlier one: 12 points pass the threshold of
    // 10, so the page shows step 2 with a reward waiting.
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30004, kTwoSteps, kZeroGoal, 0, 12}, 0});
    sharePoints.RefreshSharePoints();
    // Receiving the records may already have called the view, so the list is emptied to hold just
    // what filling the page does.
    view.calls.clear();

    sharePoints.UpdateAchievementDialog();
    // The four waiting are district 22 with its goal of 0, maze shares 34 and 11 at step 2 with
    // nothing rewarded, and the maze without a row. District 21 stands at 20 of 40, and share 35
    // has its single step rewarded, so neither counts.
    const std::vector<std::string> expected = {
        // The maze without its table row is left off the page but counts as waiting, as every maze whose state
        // is 0 does.
        "marks 4",
        "clear",
        "main 21 50% state 1",
        "sub 35 in 0 step 2 of 1 state 2",
        "sub 34 in 0 step 2 of 5 state 0",
        "main 22 100% state 0",
        "sub 11 in 1 step 2 of 5 state 0",
        "commit",
    };
    EXPECT_EQ(view.calls, expected);

    view.calls.clear();
    // The entries are handed back as they are, so the redrawn rows repeat the figures above and
    // the count stays 4. Reward replies redraw single rows and do not clear and refill the list.
    sharePoints.ReceiveSharePointReward(*sharePoints.GetSharePoint(kDistrict));
    sharePoints.ReceiveMazeSharePointReward(*sharePoints.FindRewardEntry(kSwappedA));
    sharePoints.ReceiveSharePointReward(CSharePointManager::DistrictSharePoint{kNoRow, 0, 0});
    const std::vector<std::string> rows = {"change main 21 50% state 1", "marks 4",
                                           "change sub 34 in 0 step 2 of 5 state 0"};
    EXPECT_EQ(view.calls, rows) << "a share point without its table row has no row to redraw";

    view.page = false;
    view.calls.clear();
    sharePoints.UpdateAchievementDialog();
    EXPECT_TRUE(view.calls.empty()) << "without the dialog nothing is filled";
}

TEST_F(SharePointManagerTest, ANewMazeRecordGivesTheMazeResultItsPointsBeforeAndAfter)
{
    RecordingShareView view;
    sharePoints.SetView(&view);
    // A maze record counts only once its district is held. Were this one kept, the same record
    // sent again below would start from 5 points and not from 0.
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30001, kTwoSteps, kDistrict, 0, 5}, 0});
    EXPECT_TRUE(view.calls.empty()) << "a maze of a district not held is dropped";
    sharePoints.ReceiveDistrictState(STDistrictStateInfo{kDistrict, 20, 0});
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30001, kTwoSteps, kDistrict, 0, 5}, 0});
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30001, kTwoSteps, kDistrict, 0, 12}, 0});
    // The result is given as each record arrives, with no refresh in between. The first accepted
    // record starts from 0, and the second from the 5 points the first one left.
    const std::vector<std::string> expected = {"result 0 5", "result 5 12"};
    EXPECT_EQ(view.calls, expected);
}
} // namespace
