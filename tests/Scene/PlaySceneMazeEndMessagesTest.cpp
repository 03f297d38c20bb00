// The server's maze-end messages in the play scene: the boss sector's clearing starts the count of the
// maze-completion sequence, the reward record goes to the result dialog with the clear time and the difficulty's
// name, and the exit gate's opening is the third condition. A failed clearing only shows a notice.
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/VSectorBox.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The reward record in these tests carries neither this id nor the portal's, yet the result dialog
// must show both: they come from the maze the scene is in.
constexpr uint16_t kMaze = 20001;
constexpr int32_t kBossSector = 40;
constexpr int32_t kOtherSector = 41;
constexpr int32_t kPlainBox = 42;
constexpr uint16_t kMazePortal = 7;

using Testing::Payload;

// Puts the player into a maze with a boss sector, another sector and a box that is no sector. The
// tests then watch the scene's maze-end state and flags, and what reaches the result dialog.
class PlaySceneMazeEndMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        EnterMaze(kMaze, 3);
        // The portal is set in the maze's row before the tables are written, so that the written
        // row holds it.
        mazes[kMaze].portalId = kMazePortal;
        WriteWorldTables();
        AddSector(kBossSector, VSectorBox::kBossSector);
        AddSector(kOtherSector, 2);
        // A base event box: its id is found in the scene, but it is no VSectorBox, which separates
        // "wrong type" from "no such box".
        auto plain = std::make_unique<VEventBox>();
        plain->m_id = kPlainBox;
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(plain));
        // Text 735 is the difficulty's name that the result dialog needs before it can be filled.
        uiText.texts = {{735, u"Normal"}, {55038, u"Not yet, all of you"}, {55039, u"Not yet"}};
        uiText.Load();
    }
    // The scene manager takes ownership of the box; the tests refer to it by id alone.
    static void AddSector(int32_t id, int32_t sectorType)
    {
        auto sector = std::make_unique<VSectorBox>();
        sector->m_id = id;
        sector->m_sectorType = sectorType;
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(sector));
    }
    Testing::UITextRows uiText;
};

TEST_F(PlaySceneMazeEndMessagesTest, OnlyTheBossSectorsClearingStartsTheCountOfTheMazeEnd)
{
    struct Case
    {
        const char* name;
        int32_t box;
        uint8_t success;
        bool starts;
    };
    // The case that starts the count has to stay last. State and flag are not cleared between the
    // cases, so a later one would still see them set.
    const Case cases[] = {
        {"another sector", kOtherSector, 1, false},
        {"a box that is no sector", kPlainBox, 1, false},
        {"no box", 999, 1, false},
        {"the boss sector, failed", kBossSector, 0, false},
        {"the boss sector", kBossSector, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Payload(17, 82, STSectorClearInfo{c.box, c.success}).Deliver();
        EXPECT_EQ(scene.m_mazeEndState, c.starts ? PlayScene::kMazeEndCounting : PlayScene::kMazeEndIdle);
        // The mask keeps the other conditions' flags out of the comparison.
        EXPECT_EQ(scene.GetSceneFlags() & PlayScene::kMazeEndBossSectorCleared,
                  c.starts ? PlayScene::kMazeEndBossSectorCleared : 0);
    }
}

TEST_F(PlaySceneMazeEndMessagesTest, TheRewardGoesToTheResultDialogWithTheClearTimeInPartsAndTheDifficultysName)
{
    ASSERT_NE(FindDialog<MazeResultDialog_cl>(), nullptr);
    STMazeRewardInfo reward;
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, so hours, minutes and seconds all differ and a
    // mix-up would show.
    reward.clearTime = 3725;
    reward.rewardValues[2] = 150;
    // The cut-off record goes first: once the whole one has set the flag, a wrongly accepted short
    // one could not be seen.
    Payload(17, 117, reward).Short().Deliver();
    EXPECT_EQ(scene.GetSceneFlags() & PlayScene::kMazeEndRewardReceived, 0) << "a short record is not applied";
    Payload(17, 117, reward).Deliver();
    EXPECT_NE(scene.GetSceneFlags() & PlayScene::kMazeEndRewardReceived, 0);
    const MazeResultDialog_cl& result = *FindDialog<MazeResultDialog_cl>();
    EXPECT_EQ(result.GetMazeId(), kMaze);
    EXPECT_EQ(result.GetGatePortalId(), kMazePortal);
    EXPECT_EQ(result.GetClearHours(), 1);
    EXPECT_EQ(result.GetClearMinutes(), 2);
    EXPECT_EQ(result.GetClearSeconds(), 5);
    EXPECT_EQ(result.GetDifficultyName(), u"Normal");
    EXPECT_EQ(result.GetReward().rewardValues[2], 150);
}

TEST_F(PlaySceneMazeEndMessagesTest, TheClearTimeIsACountOfSecondsUpToItsSixteenBits)
{
    struct Case
    {
        int32_t seconds;
        int32_t hours, minutes, rest;
    };
    // 40000 leaves 400 after 11 hours (39600), which is 6 minutes and 40 seconds. 65535 leaves 735
    // after 18 hours (64800), which is 12 minutes and 15 seconds. Both are above 32767, so a
    // signed 16-bit reading would turn them negative.
    const Case cases[] = {{3599, 0, 59, 59}, {40000, 11, 6, 40}, {65535, 18, 12, 15}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        STMazeRewardInfo reward;
        // Casts to whatever type the record's field has, so the test follows the field.
        reward.clearTime = static_cast<decltype(reward.clearTime)>(c.seconds);
        Payload(17, 117, reward).Deliver();
        const MazeResultDialog_cl& result = *FindDialog<MazeResultDialog_cl>();
        EXPECT_EQ(result.GetClearHours(), c.hours);
        EXPECT_EQ(result.GetClearMinutes(), c.minutes);
        EXPECT_EQ(result.GetClearSeconds(), c.rest);
    }
}

// The first option sells a box for one key; a purchase goes out once, with its option, until its answer.
TEST_F(PlaySceneMazeEndMessagesTest, ABoxIsBoughtOnceAtATimeAndOnlyWhereTheRewardOffersIt)
{
    // The purchase's sound is looked up at the end of the test, so the sound system is set up
    // before any click and released after the last check.
    GameSoundSystem::GetInstance().RegisterCallbacks();
    MazeResultDialog_cl& result = *FindDialog<MazeResultDialog_cl>();
    // Calls the dialog's handler the way the UI does, with the option as the call's one argument.
    const auto buy = [&result](int32_t option)
    {
        const VScaleformValue argument(option);
        result.OnClickBuyItem(VOnExternalInterfaceCall(nullptr, nullptr, "onClickBuyItem", &argument, 1));
    };
    STMazeRewardInfo reward;
    reward.clearTime = 60;
    Payload(17, 117, reward).Deliver();
    // Neither option may start a purchase: the reward has a clear time and nothing else.
    buy(MazeResultDialog_cl::kFirstOption);
    buy(1);
    EXPECT_FALSE(result.IsPurchasePending()) << "a reward without a box or a bonus list sells nothing";

    // These two entries make the first option available. The second stays closed, since it depends
    // on a bonus list.
    reward.rewardItems[1] = {1, 500};
    reward.rewardItems[2].shortValue = 1;
    Payload(17, 117, reward).Deliver();
    buy(1);
    EXPECT_FALSE(result.IsPurchasePending()) << "no bonus list: the second option sells nothing";
    buy(MazeResultDialog_cl::kFirstOption);
    EXPECT_TRUE(result.IsPurchasePending());
    // Clicked while the first purchase is pending; this click must not send a second request.
    buy(MazeResultDialog_cl::kFirstOption);
    // Sending takes time, so the scene is pumped until the peer has the request. Counting before
    // that could find none.
    ASSERT_TRUE(Pump([this] { return !Peer().ReceivedOf(8, 71).empty(); }));
    ASSERT_EQ(CountRequests(8, 71), 1u) << "the second click waits for the answer";
    // The request's first byte is the chosen option, 0 for the first.
    EXPECT_EQ(Peer().ReceivedOf(8, 71).front().Reader().U8(), 0);
    const VFmodEvent* key = GameSoundSystem::GetInstance().FindEventByKey("UI/Button/Cash_Key_Use");
    ASSERT_NE(key, nullptr) << "the purchase sounds its key";
    EXPECT_FLOAT_EQ(key->GetParameter("Mat_Act"), 4.0f);
    GameSoundSystem::GetInstance().Release();
}

// The reward has come whatever the dialog can show: only the dialog's fill waits for the difficulty's name.
TEST_F(PlaySceneMazeEndMessagesTest, ARewardForADifficultyWithoutANameCountsAsComeButLeavesTheDialogEmpty)
{
    uiText.texts.erase(735);
    // SetUp has already loaded the name, so removing the row takes effect only with another load.
    uiText.Load();
    STMazeRewardInfo reward;
    // 61 seconds would show as 1 minute and 1 second. The 0 checked below therefore means an
    // untouched dialog; with 60 seconds a filled one would show 0 as well.
    reward.clearTime = 61;
    Payload(17, 117, reward).Deliver();
    EXPECT_NE(scene.GetSceneFlags() & PlayScene::kMazeEndRewardReceived, 0);
    EXPECT_EQ(FindDialog<MazeResultDialog_cl>()->GetClearSeconds(), 0) << "the dialog is not filled";
}

TEST_F(PlaySceneMazeEndMessagesTest, OnlyTheMazesExitGateIsAConditionOfTheMazeEnd)
{
    // Only the maze-exit byte varies, so a change of the flag can come from nothing else.
    const auto gate = [](uint8_t mazeExit) { return Payload(4, 10, STGateEnableInfo{kPlainBox, 1, mazeExit, 0}); };
    gate(0).Deliver();
    EXPECT_EQ(scene.GetSceneFlags() & PlayScene::kMazeEndExitPortalMade, 0);
    // Both messages that must not count come before the valid one, because the flag stays set once
    // it is raised.
    gate(1).Short().Deliver();
    EXPECT_EQ(scene.GetSceneFlags() & PlayScene::kMazeEndExitPortalMade, 0) << "a short message is not applied";
    gate(1).Deliver();
    EXPECT_NE(scene.GetSceneFlags() & PlayScene::kMazeEndExitPortalMade, 0);
}
} // namespace
