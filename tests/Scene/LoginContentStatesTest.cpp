// What the login scene does with the account's stored options and content states, which arrive with the
// character list: the option text goes to the option model, the district and maze states to the share points,
// the maze entry counts to their counters.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/LoginScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/Support/TableFiles.h"

namespace
{
using Testing::PeerFields;

tb_DS_Point SharePointRow(uint16_t id, std::array<uint16_t, 5> steps)
{
    tb_DS_Point row;
    row.id = id;
    row.stepTotals = steps;
    return row;
}

class LoginContentStatesTest : public Testing::SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        Testing::WriteEmptyTables(root);
        // District 1 with a goal of 100; its mazes 11 (steps 10, 20) and 12 (100, 200, 300, 400, 400).
        Testing::WriteTable(root, "tb_DS_Point",
                            std::vector<tb_DS_Point>{SharePointRow(1, {100, 0, 0, 0, 0}),
                                                     SharePointRow(11, {10, 20, 0, 0, 0}),
                                                     SharePointRow(12, {100, 200, 300, 400, 400})});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        CSharePointManager::GetInstance().Init();
    }
    void TearDown() override
    {
        CSharePointManager::GetInstance().Release();
        SceneTestFixture::TearDown();
    }

    // The message (main, sub) with the fields, offered to the hub's observers as the network would.
    void Deliver(uint8_t main, uint8_t sub, const PeerFields& fields)
    {
        std::vector<uint8_t> payload = {main, sub};
        payload.insert(payload.end(), fields.Data().begin(), fields.Data().end());
        Testing::DeliverReceived(main, sub, payload);
    }

    LoginScene scene;
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
};

TEST_F(LoginContentStatesTest, DistrictAndMazeStatesBecomeTheSharePointsWithTheirWaitingRewards)
{
    // District 1 at its goal, unclaimed; an unknown district 0 is ignored.
    Deliver(3, 97, Testing::PeerRecord(STDistrictStateList{{{1, 100, 0}, {0, 5, 0}}}));
    ASSERT_NE(sharePoints.GetSharePoint(1), nullptr);
    EXPECT_EQ(sharePoints.GetSharePoint(1)->points, 100);
    EXPECT_EQ(sharePoints.GetSharePoint(0), nullptr);
    EXPECT_TRUE(sharePoints.AreDistrictStatesLoaded());
    EXPECT_EQ(sharePoints.GetPendingRewards(), 1) << "the district's goal is met";

    // Maze 11 at 15 points (step 2, one step reward waiting), maze 12 in a group that does not exist.
    Deliver(3, 98, Testing::PeerRecord(STMazeStateList{{{{501, 11, 1, 0, 15}, 0}, {{502, 12, 9, 0, 150}, 0}}}));
    ASSERT_NE(sharePoints.FindRewardEntry(11), nullptr);
    EXPECT_EQ(sharePoints.FindRewardEntry(11)->mazeId, 501);
    EXPECT_EQ(sharePoints.FindRewardEntry(12), nullptr) << "a maze of an unknown district is dropped";
    EXPECT_EQ(sharePoints.GetPendingRewards(), 2);

    // A new district list replaces the old groups.
    Deliver(3, 97, Testing::PeerRecord(STDistrictStateList{{{1, 50, 0}}}));
    EXPECT_EQ(sharePoints.FindRewardEntry(11), nullptr);
    EXPECT_EQ(sharePoints.GetPendingRewards(), 0);
}

TEST_F(LoginContentStatesTest, StepsFollowTheThresholds)
{
    struct Case
    {
        int32_t sharePoint;
        int32_t points;
        int32_t step;
        int32_t last;
        float percent;
    };
    const Case cases[] = {
        {11, 5, 1, 5, 50.005f},  {11, 15, 2, 5, 50.005f}, {11, 25, 3, 2, 100.0f},
        {12, 450, 5, 4, 100.0f}, {99, 10, 0, 0, 0.0f}, // no table row
    };
    for (const Case& c : cases)
    {
        const CSharePointManager::Step step = sharePoints.CalcStep(c.sharePoint, c.points);
        EXPECT_EQ(step.step, c.step) << c.sharePoint << "/" << c.points;
        EXPECT_EQ(step.lastStep, c.last) << c.sharePoint << "/" << c.points;
        EXPECT_NEAR(step.percent, c.percent, 1e-3f) << c.sharePoint << "/" << c.points;
    }
    EXPECT_EQ(sharePoints.GetStepState(12, 4, 5), CSharePointManager::kAllClaimed) << "four steps: 400 twice";
}

TEST_F(LoginContentStatesTest, MazeEntryCountsAreLoadedOncePerMaze)
{
    // 32-bit, byte, count, then (maze id, entries, extra entries); maze 20001 twice keeps the first.
    Deliver(4, 67,
            Testing::PeerRecord(STMazeLimitCountInfo{0, 0, {{20001, {2, 1}}, {20002, {0, 3}}, {20001, {9, 9}}}}));
    EXPECT_EQ(sharePoints.GetEnterMazeCount(20001), 2);
    EXPECT_EQ(sharePoints.GetEnterMazeLimitCount(20001), 1);
    EXPECT_EQ(sharePoints.GetEnterMazeLimitCount(20002), 3);
    EXPECT_EQ(sharePoints.GetEnterMazeCount(20003), 0);
    sharePoints.ResetEnterMazeCounts();
    EXPECT_EQ(sharePoints.GetEnterMazeCount(20001), 0);
    EXPECT_EQ(sharePoints.GetEnterMazeLimitCount(20001), 1) << "the extra entries stay";
    Deliver(4, 67, Testing::PeerRecord(STMazeLimitCountInfo{0, 0, {{20005, {1, 0}}}}));
    EXPECT_EQ(sharePoints.GetEnterMazeLimitCount(20002), 0) << "a new list replaces the counters";
}

// The option text of the account: items 1 to 27 from the characters after the version digit; an older copy is
// replaced by this client's own values.
TEST_F(LoginContentStatesTest, TheStoredOptionTextSetsTheOptionItems)
{
    COptionManager& options = COptionManager::GetInstance();
    // The items are the game and control options themselves: they go back as they were afterwards.
    const CGameOption game = options.GetGameOption();
    const CControlOption control = options.GetControlOption();
    STOptionLoadInfo loaded;
    const std::string items = "5"
                              "0"
                              "1"
                              "2"
                              "3"
                              "4"
                              "5"
                              "1"
                              "2"
                              "3"
                              "4"
                              "1"
                              "0"
                              "1"
                              "0"
                              "1"
                              "0"
                              "7"
                              "1"
                              "2"
                              "9"
                              "2"
                              "1"
                              "0"
                              "1"
                              "9"
                              "1"
                              "0";
    std::copy(items.begin(), items.end(), loaded.optionText.begin());
    loaded.options.values.fill(1);
    Deliver(2, 49, Testing::PeerRecord(loaded));
    EXPECT_EQ(options.GetServerOptionItemValue(1), 1) << "the camera mode is always 1";
    EXPECT_EQ(options.GetServerOptionItemValue(2), 1);
    EXPECT_EQ(options.GetServerOptionItemValue(3), 0) << "a switch is on only for 1";
    EXPECT_EQ(options.GetServerOptionItemValue(4), 3);
    EXPECT_EQ(options.GetCameraSensitivity(), 7) << "item 17 is the camera sensitivity";
    EXPECT_EQ(options.GetServerOptionItemValue(25), 0) << "a switch given 9 is off";
    EXPECT_EQ(options.GetServerOptionItemValue(27), 0);
    std::string stored = items;
    const std::pair<size_t, char> changed[] = {{1, '1'}, {3, '0'}, {20, '0'}, {25, '0'}};
    for (const auto& [item, digit] : changed)
        stored[item] = digit;
    EXPECT_EQ(std::string(options.BuildServerOptionText().data()), stored) << "written back as it is stored";
    options.GetGameOption() = game;
    options.GetControlOption() = control;
}
} // namespace
