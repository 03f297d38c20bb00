// The share-point messages in the play scene: an update announces a district that reaches its goal unless its
// reward is taken already, and a maze step whose reward waits; the reward reply marks what the server gave and
// recounts the rewards waiting, and a refused or unknown result changes nothing.
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Scene/SharePointWindows.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace
{
using Testing::Payload;

// Messages are built with Payload(3, 88) for updates and Payload(3, 99) for reward replies,
// delivered at once, and judged by what the share-point manager and the alarm queue then hold.
// Both managers are process-wide instances, so the fixture resets them before and after each test.
// Districts and mazes share the rows of tb_DS_Point: a district's goal is the first step total, a
// maze's thresholds fill the steps in rising order.
constexpr int32_t kUpdatedDistrict = 21; // goal 40
constexpr int32_t kNoGoalDistrict = 23;  // goal 0
constexpr int32_t kUpdatedMaze = 11;     // thresholds 10, 20
// The key is a different number from the maze id: the alarm carries the key, while the reward
// reply and FindRewardEntry use kUpdatedMaze.
constexpr int32_t kUpdatedMazeKey = 30001;
constexpr int32_t kDistrictAlarm = 10;
constexpr int32_t kMazeAlarm = 7;

// The id is narrowed to 16 bits, so test ids must stay below 65536. Steps a row does not use are
// passed as 0.
tb_DS_Point DSPointRow(int32_t id, std::array<uint16_t, 5> thresholds)
{
    tb_DS_Point row{};
    row.id = static_cast<uint16_t>(id);
    row.stepTotals = thresholds;
    return row;
}

tb_MessageNotifyer NotifyerRow(uint32_t type)
{
    tb_MessageNotifyer row{};
    row.id = type;
    return row;
}

// District and maze ids are fixed, so a case varies only points and claims. A mazeKey of 0 stands
// for an update without a maze part, whatever mazePoints says.
STSharePointUpdate ShareUpdate(int32_t districtPoints, uint8_t taken, int32_t mazeKey, int32_t mazePoints,
                               uint8_t rewardedSteps)
{
    return STSharePointUpdate{{kUpdatedDistrict, districtPoints, taken},
                              {{mazeKey, kUpdatedMaze, kUpdatedDistrict, 0, mazePoints}, rewardedSteps}};
}

class PlaySceneSharePointMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // Empty tables are written first, and the two tables with rows then take their places; the
        // other order would lose the rows.
        Testing::WriteEmptyTables(tables);
        Testing::WriteTable<tb_DS_Point>(tables, "tb_DS_Point",
                                         {DSPointRow(kUpdatedDistrict, {40, 0, 0, 0, 0}),
                                          DSPointRow(kNoGoalDistrict, {0, 0, 0, 0, 0}),
                                          DSPointRow(kUpdatedMaze, {10, 20, 0, 0, 0})});
        Testing::WriteTable<tb_MessageNotifyer>(tables, "tb_MessageNotifyer",
                                                {NotifyerRow(kMazeAlarm), NotifyerRow(kDistrictAlarm)});
        // If loading fails, the fatal assertion ends SetUp and the test body is skipped, but
        // TearDown still runs.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
        sharePoints.Init();
        sharePoints.SetView(&SharePointWindows::GetInstance());
        alarms.Init();
    }
    void TearDown() override
    {
        // The view is detached before the reset, so Init runs here with no window attached.
        sharePoints.SetView(nullptr);
        sharePoints.Init();
        alarms.Init();
        PlaySceneFixture::TearDown();
    }

    Testing::TempDir tables;
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    CGeneralMessageAlarmManager& alarms = CGeneralMessageAlarmManager::GetInstance();
};

TEST_F(PlaySceneSharePointMessagesTest, AnUpdateAnnouncesAReachedGoalAndAStepToClaim)
{
    struct Case
    {
        const char* what;
        STSharePointUpdate update;
        std::vector<int32_t> alarmTypes;
        std::vector<std::array<int32_t, 2>> alarmValues;
    };
    // The district's goal is 40, so 40 points give 100 percent and 39 announce nothing. With 15
    // points the maze has passed 10 but not 20: it stands at step 2 and step 1 can be claimed,
    // hence the value 1. Once rewardedSteps is 1, nothing is left to claim. The maze cases give
    // the district 0 points to keep its alarm out of the queue.
    const Case kCases[] = {
        {"the goal reached", ShareUpdate(40, 0, 0, 0, 0), {kDistrictAlarm}, {{kUpdatedDistrict, 100}}},
        {"the goal reached with the reward taken", ShareUpdate(40, 1, 0, 0, 0), {}, {}},
        {"the goal not reached", ShareUpdate(39, 0, 0, 0, 0), {}, {}},
        {"a maze at step 2 with nothing taken",
         ShareUpdate(0, 0, kUpdatedMazeKey, 15, 0),
         {kMazeAlarm},
         {{kUpdatedMazeKey, 1}}},
        {"a maze at step 2 with its first reward taken", ShareUpdate(0, 0, kUpdatedMazeKey, 15, 1), {}, {}},
        {"no maze part", ShareUpdate(0, 0, 0, 15, 0), {}, {}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.what);
        // All cases use the same district and maze, so points, claims and queued alarms of the
        // case before must go first.
        sharePoints.Init();
        alarms.Init();
        Payload(3, 88, c.update).Deliver();
        ASSERT_NE(sharePoints.GetSharePoint(kUpdatedDistrict), nullptr);
        // The points are stored in every case, also when no alarm is raised.
        EXPECT_EQ(sharePoints.GetSharePoint(kUpdatedDistrict)->points, c.update.district.value);
        // The sizes must agree before the loop indexes the queue by the expected list; a mismatch
        // ends the whole test, not just this case.
        ASSERT_EQ(alarms.GetQueue().size(), c.alarmTypes.size());
        for (size_t i = 0; i < c.alarmTypes.size(); ++i)
        {
            EXPECT_EQ(alarms.GetQueue()[i].type, c.alarmTypes[i]);
            EXPECT_EQ(alarms.GetQueue()[i].values, c.alarmValues[i]);
        }
    }
}

TEST_F(PlaySceneSharePointMessagesTest, ADistrictWithAGoalOfNothingHasReachedIt)
{
    // The goal counts as reached with 0 of 0 points, and the alarm must show 100 although a plain
    // percentage would divide by zero. The empty second part leaves the maze key at 0.
    Payload(3, 88, STSharePointUpdate{{kNoGoalDistrict, 0, 0}, {}}).Deliver();
    ASSERT_EQ(alarms.GetQueue().size(), 1u);
    EXPECT_EQ(alarms.GetQueue()[0].type, kDistrictAlarm);
    EXPECT_EQ(alarms.GetQueue()[0].values, (std::array<int32_t, 2>{kNoGoalDistrict, 100}));
}

TEST_F(PlaySceneSharePointMessagesTest, AGivenRewardIsMarkedAndTheRewardsWaitingAreRecounted)
{
    // Two rewards wait after this: the district's, at 40 of 40, and the maze's first step, at 15
    // points over the threshold of 10.
    Payload(3, 88, ShareUpdate(40, 0, kUpdatedMazeKey, 15, 0)).Deliver();
    ASSERT_EQ(sharePoints.GetPendingRewards(), 2);

    // A refused or unknown result changes nothing.
    for (const uint8_t result : {1, 2, 3})
    {
        // The cast makes the trace print a number; a uint8_t would be printed as a character.
        SCOPED_TRACE(static_cast<int>(result));
        Payload(3, 99, STSharePointInfo{kUpdatedDistrict, 0, result, {}}).Deliver();
        EXPECT_EQ(sharePoints.GetSharePoint(kUpdatedDistrict)->rewardTaken, 0);
        EXPECT_EQ(sharePoints.GetPendingRewards(), 2);
    }

    // Given, with an empty reward list: marked and recounted all the same.
    Payload(3, 99, STSharePointInfo{kUpdatedDistrict, 0, 0, {}}).Deliver();
    EXPECT_EQ(sharePoints.GetSharePoint(kUpdatedDistrict)->rewardTaken, 1);
    EXPECT_EQ(sharePoints.GetPendingRewards(), 1);
    // The reply names the maze by its id and gives step 1. The count falls from 1 to 0 because 15
    // points have not reached the second threshold of 20.
    Payload(3, 99, STSharePointInfo{kUpdatedMaze, 1, 0, {{31, 2}}}).Deliver();
    EXPECT_EQ(sharePoints.FindRewardEntry(kUpdatedMaze)->rewardedSteps, 1);
    EXPECT_EQ(sharePoints.GetPendingRewards(), 0);
}
} // namespace
