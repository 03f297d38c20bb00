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
#include "GameClient/UI/Character/AchievementDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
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

constexpr int32_t kDistrict = 21; // goal 40
constexpr int32_t kMazeSteps = 11; // thresholds 10, 20
constexpr int32_t kMazeKey = 30001;
constexpr int32_t kDistrictAlarm = 10;
constexpr int32_t kMazeAlarm = 7;

tb_DS_Point Row(int32_t id, std::array<uint16_t, 5> thresholds)
{
    tb_DS_Point row{};
    row.id = static_cast<uint16_t>(id);
    row.stepTotals = thresholds;
    return row;
}

tb_MessageNotifyer AlarmRow(uint32_t type)
{
    tb_MessageNotifyer row{};
    row.id = type;
    return row;
}

STSharePointUpdate Update(int32_t districtPoints, uint8_t taken, int32_t mazeKey, int32_t mazePoints,
                          uint8_t rewardedSteps)
{
    return STSharePointUpdate{{kDistrict, districtPoints, taken},
                              {{mazeKey, kMazeSteps, kDistrict, 0, mazePoints}, rewardedSteps}};
}

class PlaySceneSharePointMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        Testing::WriteEmptyTables(tables);
        Testing::WriteTable<tb_DS_Point>(tables, "tb_DS_Point",
                                         {Row(kDistrict, {40, 0, 0, 0, 0}), Row(kMazeSteps, {10, 20, 0, 0, 0})});
        Testing::WriteTable<tb_MessageNotifyer>(tables, "tb_MessageNotifyer",
                                                {AlarmRow(kMazeAlarm), AlarmRow(kDistrictAlarm)});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
        sharePoints.Init();
        sharePoints.SetView(&SharePointWindows::GetInstance());
        alarms.Reset();
    }
    void TearDown() override
    {
        sharePoints.SetView(nullptr);
        sharePoints.Init();
        alarms.Reset();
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
    const Case kCases[] = {
        {"the goal reached", Update(40, 0, 0, 0, 0), {kDistrictAlarm}, {{kDistrict, 100}}},
        {"the goal reached with the reward taken", Update(40, 1, 0, 0, 0), {}, {}},
        {"the goal not reached", Update(39, 0, 0, 0, 0), {}, {}},
        {"a maze at step 2 with nothing taken", Update(0, 0, kMazeKey, 15, 0), {kMazeAlarm}, {{kMazeKey, 1}}},
        {"a maze at step 2 with its first reward taken", Update(0, 0, kMazeKey, 15, 1), {}, {}},
        {"no maze part", Update(0, 0, 0, 15, 0), {}, {}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.what);
        sharePoints.Init();
        alarms.Reset();
        Payload(3, 88, c.update).Deliver();
        ASSERT_NE(sharePoints.GetSharePoint(kDistrict), nullptr);
        EXPECT_EQ(sharePoints.GetSharePoint(kDistrict)->points, c.update.district.value);
        ASSERT_EQ(alarms.GetQueue().size(), c.alarmTypes.size());
        for (size_t i = 0; i < c.alarmTypes.size(); ++i)
        {
            EXPECT_EQ(alarms.GetQueue()[i].type, c.alarmTypes[i]);
            EXPECT_EQ(alarms.GetQueue()[i].values, c.alarmValues[i]);
        }
    }
}

TEST_F(PlaySceneSharePointMessagesTest, AGivenRewardIsMarkedAndTheRewardsWaitingAreRecounted)
{
    Payload(3, 88, Update(40, 0, kMazeKey, 15, 0)).Deliver();
    ASSERT_EQ(sharePoints.GetPendingRewards(), 2);

    // A refused or unknown result changes nothing.
    for (const uint8_t result : {1, 2, 3})
    {
        SCOPED_TRACE(static_cast<int>(result));
        Payload(3, 99, STSharePointInfo{kDistrict, 0, result, {}}).Deliver();
        EXPECT_EQ(sharePoints.GetSharePoint(kDistrict)->rewardTaken, 0);
        EXPECT_EQ(sharePoints.GetPendingRewards(), 2);
    }

    // Given, with an empty reward list: marked and recounted all the same.
    Payload(3, 99, STSharePointInfo{kDistrict, 0, 0, {}}).Deliver();
    EXPECT_EQ(sharePoints.GetSharePoint(kDistrict)->rewardTaken, 1);
    EXPECT_EQ(sharePoints.GetPendingRewards(), 1);
    Payload(3, 99, STSharePointInfo{kMazeSteps, 1, 0, {{31, 2}}}).Deliver();
    EXPECT_EQ(sharePoints.FindRewardEntry(kMazeSteps)->rewardedSteps, 1);
    EXPECT_EQ(sharePoints.GetPendingRewards(), 0);
}
TEST_F(PlaySceneSharePointMessagesTest, AnUpdateRefillsTheAchievementDialogsSharePointPage)
{
    const AchievementDialog_cl* page = FindDialog<AchievementDialog_cl>();
    ASSERT_NE(page, nullptr);
    Payload(3, 88, Update(13, 0, kMazeKey, 15, 0)).Deliver();
    ASSERT_EQ(page->GetShareMainEntries().size(), 1u);
    const AchievementDialog_cl::ShareMainEntry& district = page->GetShareMainEntries()[0];
    EXPECT_EQ(district.sharePointId, kDistrict);
    EXPECT_FLOAT_EQ(district.progress, 32.5f);
    EXPECT_EQ(district.progressText, u"32.50");
    EXPECT_EQ(district.buttonState, CSharePointManager::kNothingToClaim);
    ASSERT_EQ(page->GetShareSubEntries().size(), 1u);
    const AchievementDialog_cl::ShareSubEntry& maze = page->GetShareSubEntries()[0];
    EXPECT_EQ(maze.sharePointId, kMazeSteps);
    EXPECT_EQ(maze.districtIndex, 0);
    EXPECT_EQ(maze.step, 2);
    EXPECT_EQ(maze.stepCount, 5);
    EXPECT_EQ(maze.percentText, u"50") << "the third decimal is cut off";
    EXPECT_EQ(maze.buttonState, CSharePointManager::kRewardWaiting);
}
} // namespace
