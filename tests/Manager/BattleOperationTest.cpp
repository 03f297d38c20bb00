// The battle operation of an arena match: the revive wait of the local player's death from its earlier revivals
// and the maze's base seconds, member scores, and the result dialog that follows the end-of-match pop-up once.
#include <gtest/gtest.h>

#include <vector>

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/IBattleOperationView.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

namespace
{
constexpr uint32_t kArenaMe = 7;
constexpr uint32_t kArenaOther = 8;
constexpr uint16_t kFiveSecondArena = 900;
constexpr uint16_t kZeroSecondArena = 901;

tb_Maze_Info Arena(uint16_t id, uint8_t baseReviveSeconds)
{
    tb_Maze_Info row;
    row.id = id;
    row.kind = 12;
    row.f9_11[0] = baseReviveSeconds;
    return row;
}

class RecordingOperationView final : public IBattleOperationView
{
public:
    int64_t now = 0;
    bool sceneActive = true;
    bool popupCurrent = false;
    bool hasResultDialog = true;
    int32_t popupsOpened = 0;
    int32_t dialogsShown = 0;
    int32_t hudHidden = 0;

    int64_t GetServerTime() const override { return now; }
    bool IsPlaySceneActive() const override { return sceneActive; }
    void OpenResultPopup() override
    {
        ++popupsOpened;
        popupCurrent = true;
    }
    bool IsResultPopupCurrent() const override { return popupCurrent; }
    bool ShowResultDialog() override
    {
        if (hasResultDialog) ++dialogsShown;
        return hasResultDialog;
    }
    void HideBattleHud() override { ++hudHidden; }
};

class BattleOperationTest : public ::testing::Test
{
protected:
    BattleOperationTest() { operations.SetView(&view); }
    ~BattleOperationTest() override
    {
        operations.Reset();
        operations.SetView(nullptr);
    }
    void Frame() { operations.OnHandleCallback(nullptr); }

    const Testing::CharacterTables tables{
        Testing::CharacterTableRows{.mazes = {Arena(kFiveSecondArena, 5), Arena(kZeroSecondArena, 0)}}};
    CObjectMng objects;
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, kArenaMe, "me");
    CBattleOperationManager& operations = CBattleOperationManager::GetInstance();
    RecordingOperationView view;
};

TEST_F(BattleOperationTest, TheReviveWaitGrowsWithEarlierRevivalsUpToThirtySeconds)
{
    struct Case
    {
        uint16_t maze;
        int32_t revivals;
        int32_t wait;
    };
    const std::vector<Case> cases = {
        {kFiveSecondArena, 0, 6}, {kFiveSecondArena, 3, 21}, {kFiveSecondArena, 6, 30}, {kZeroSecondArena, 6, 31},
        {0, 6, 0},
    };
    for (const Case& c : cases)
    {
        operations.PrepareOperation(c.maze);
        operations.SetReviveCount(kArenaMe, c.revivals);
        view.now = 5000 + c.revivals;
        operations.OnPlayerKilled(kArenaMe, kArenaOther);
        EXPECT_EQ(operations.GetReviveWait(), c.wait) << "maze " << c.maze << ", " << c.revivals << " revivals";
        EXPECT_EQ(operations.GetDeathTime(), view.now);
        EXPECT_TRUE(operations.GetKillLines().empty()) << "the killer is not in the world";
    }
}

TEST_F(BattleOperationTest, AnotherPlayersDeathLeavesTheReviveWait)
{
    operations.PrepareOperation(kFiveSecondArena);
    operations.OnPlayerKilled(kArenaMe, kArenaOther);
    operations.OnPlayerKilled(kArenaOther, kArenaMe);
    EXPECT_EQ(operations.GetReviveWait(), 6);
}

TEST_F(BattleOperationTest, AMemberScoreCountsOnlyForAPlayerInTheWorld)
{
    operations.ReceiveMemberScore(kArenaMe, 40, 2);
    operations.ReceiveMemberScore(kArenaOther, 10, 5);
    EXPECT_EQ(operations.GetReviveCount(kArenaMe), 2);
    EXPECT_EQ(operations.GetReviveCount(kArenaOther), 0);
}

TEST_F(BattleOperationTest, TheResultDialogOpensOnceAfterTheEndOfMatchPopup)
{
    OperationResultInfo mine;
    mine.memberId = kArenaMe;
    mine.rewardItemId = 11;
    mine.rewardCount = 3;
    OperationResultInfo other;
    other.memberId = kArenaOther;
    operations.ReceiveOperationResult({other, mine}, 1);
    EXPECT_EQ(view.popupsOpened, 1);
    EXPECT_EQ(operations.GetResultState(), CBattleOperationManager::kResultWaitingForPopup);
    EXPECT_EQ(operations.GetResultKind(), 1);
    ASSERT_NE(operations.FindMyResult(), nullptr);
    EXPECT_EQ(operations.FindMyResult()->rewardCount, 3);
    EXPECT_EQ(operations.GetResult(0)->memberId, static_cast<int32_t>(kArenaOther));
    EXPECT_EQ(operations.GetResult(2), nullptr);

    Frame();
    EXPECT_EQ(view.dialogsShown, 0) << "the pop-up is still the current box";
    view.popupCurrent = false;
    view.sceneActive = false;
    Frame();
    EXPECT_EQ(view.dialogsShown, 0) << "not while the play scene is inactive";
    view.sceneActive = true;
    Frame();
    Frame();
    EXPECT_EQ(view.dialogsShown, 1);
    EXPECT_EQ(view.hudHidden, 1);
    EXPECT_EQ(operations.GetResultState(), CBattleOperationManager::kResultShown);
}

TEST_F(BattleOperationTest, WithoutAResultDialogTheResultKeepsWaiting)
{
    view.hasResultDialog = false;
    operations.ReceiveOperationResult({}, 0);
    view.popupCurrent = false;
    Frame();
    EXPECT_EQ(operations.GetResultState(), CBattleOperationManager::kResultWaitingForPopup);
    EXPECT_EQ(view.hudHidden, 0);
}
} // namespace
