// The personal room's menu on the in-game panel: entering the own room turns the owner's buttons on and shows the
// counters without the visitor's flags, a visited room shows both flags and keeps its counters at 0 or more; the
// flowerpots grow a hundred a stage; the entry requests wait; Escape hides the setting window before anything else.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/RoomPollen.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Testing::InGamePanelFixture;
using CallList = std::vector<std::vector<std::string>>;
// The same number serves as the local player's object id and as the room's owner. That match makes
// a room the own one, while 99 stands for somebody else's.
constexpr uint32_t kRoomOwnerMe = 7;
constexpr int32_t kVisitedRoomOwner = 99;

STMyRoomInfo MenuRoom(int32_t owner, int32_t recommends, int32_t favourites)
{
    STMyRoomInfo room;
    room.roomValue = owner;
    room.roomText = u"Den";
    // The order matters: recommendations first, favourites second. The board info call passes them
    // on in this order.
    room.ints = {recommends, favourites};
    room.bytes = {1, 1}; // favourite of mine, recommended by me
    return room;
}

// The room manager is a singleton, so the fixture swaps its outside services for recorders:
// pop-ups go to `popupsAsked`, pad focus requests to `padPanels`, and the clock is the plain
// number `now`.
class MyRoomMenuTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        rooms.Reset();
        rooms.SetServices({.openPopup = [this](uint16_t popupId, std::function<void(int32_t)> onButton)
                           {
                               popupsAsked.push_back(popupId);
                               // The callback is kept instead of being answered at once. A test
                               // plays the player's choice later by calling `answer` with a button
                               // number.
                               answer = std::move(onButton);
                           },
                           .serverNow = [this] { return now; },
                           .focusGamePadPanel = [this](const char* name) { padPanels.push_back(name); }});
    }
    // The services go first because their lambdas capture this fixture; left in the singleton,
    // they would point to a destroyed object. Then the room state and pots are emptied, and the
    // player is destroyed before the panel is torn down.
    void TearDown() override
    {
        rooms.SetServices({});
        rooms.Reset();
        rooms.ClearPollens();
        objects.DestroyMyPlayer();
        InGamePanelFixture::TearDown();
    }

    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    CObjectMng objects;
    // Initialised from `objects`, which therefore has to be declared above it.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kRoomOwnerMe, "me");
    std::vector<uint16_t> popupsAsked;
    std::function<void(int32_t)> answer;
    int64_t now = 0;
    std::vector<std::string> padPanels;
};

TEST_F(MyRoomMenuTest, TheOwnRoomTurnsTheOwnersButtonsOnAndShowsTheCountersWithoutPersonalFlags)
{
    rooms.EnterRoom(&player, MenuRoom(static_cast<int32_t>(kRoomOwnerMe), 5, 3));
    EXPECT_TRUE(rooms.IsInRoom());
    EXPECT_TRUE(rooms.IsMyRoom());
    EXPECT_EQ(Calls("SetMyRoomMenuBtnEnable"), (CallList{{"0", "true"}, {"1", "true"}, {"2", "true"}}));
    // The own room sends three values, the visited room in the next test five: the first value
    // switches from false to true and the two personal flags are added at the end.
    EXPECT_EQ(LastCall("SetMyRoomMenuBoardInfo"), (std::vector<std::string>{"false", "5", "3"}));
    EXPECT_EQ(LastCall("SetMyroomMenuName"), (std::vector<std::string>{"Den"}));
    EXPECT_EQ(LastCall("SetMyroomMenuVisible"), (std::vector<std::string>{"true"}));
    EXPECT_FALSE(rooms.IsRecommendedByMe()) << "the owner's own flags are not kept";
}

TEST_F(MyRoomMenuTest, AVisitedRoomTurnsTheButtonsOffAndShowsBothFlagsWithNegativeCountsAsZero)
{
    // The count of -4 has to be raised to 0 both in the movie's call and in the getter, while the
    // valid 2 passes unchanged.
    rooms.EnterRoom(&player, MenuRoom(kVisitedRoomOwner, -4, 2));
    EXPECT_FALSE(rooms.IsMyRoom());
    EXPECT_EQ(Calls("SetMyRoomMenuBtnEnable"), (CallList{{"0", "false"}, {"1", "false"}, {"2", "false"}}));
    EXPECT_EQ(LastCall("SetMyRoomMenuBoardInfo"), (std::vector<std::string>{"true", "0", "2", "true", "true"}));
    EXPECT_EQ(rooms.GetRecommendCount(), 0);
    EXPECT_TRUE(rooms.IsFavorite());

    // Called without a new room, this also ends the stay: IsInRoom turns false, the menu is hidden
    // and the HUD is asked for with mode 0.
    rooms.RefreshMyRoomMenu();
    EXPECT_FALSE(rooms.IsInRoom());
    EXPECT_EQ(LastCall("SetMyroomMenuVisible"), (std::vector<std::string>{"false"}));
    EXPECT_EQ(LastCall("ShowMyRoomHudUI"), (std::vector<std::string>{"0", "true"}));
}

// The stages run 1000 to 1100, 1100 to 1200 and 1200 to 1300. At 1250 two stages are done and half
// of the third, so 200 + 50 = 250. Reaching the last end jumps to 400, not 300, and a time before
// the start gives 0.
TEST_F(MyRoomMenuTest, AFlowerpotGrowsAHundredAStageFromZeroToFourHundred)
{
    STPollenInfo pollen;
    pollen.index = 1;
    pollen.stateData = 1000;
    pollen.values64 = {1100, 1200, 1300};
    rooms.UpdatePollen(pollen);
    const struct
    {
        int64_t at;
        float growth;
    } kCases[] = {{0, 0.0f}, {1050, 50.0f}, {1100, 100.0f}, {1250, 250.0f}, {1300, 400.0f}, {5000, 400.0f}};
    for (const auto& c : kCases)
    {
        now = c.at;
        EXPECT_FLOAT_EQ(rooms.GetPollenGrowth(1), c.growth) << c.at;
    }
    EXPECT_FLOAT_EQ(rooms.GetPollenGrowth(2), 0.0f) << "an unknown pot";
    // The first stage now starts and ends at 1000. Its share cannot be found by dividing by its
    // length, which is 0, so it counts as done and adds its full 100.
    pollen.values64 = {1000, 1200, 1300};
    rooms.UpdatePollen(pollen);
    now = 1000;
    EXPECT_FLOAT_EQ(rooms.GetPollenGrowth(1), 100.0f) << "a stage of no length is passed";
}

TEST_F(MyRoomMenuTest, AnUpdateOfAKnownPotReplacesItsHelpersAndOwnPotsPastTheirFirstStageAreReady)
{
    // The second update has the same index 1, so the pot count stays at 1 and helper 3 takes the
    // place of 1 and 2 instead of joining them.
    rooms.UpdatePollen(Testing::GrowingPollen(1, 10, {1, 2}));
    rooms.UpdatePollen(Testing::GrowingPollen(1, 20, {3}));
    ASSERT_EQ(rooms.GetPollenCount(), 1u);
    EXPECT_EQ(rooms.FindPollen(1)->helpers.size(), 1u);
    EXPECT_TRUE(rooms.HasPollenHelp(1, 3));
    EXPECT_FALSE(rooms.HasPollenHelp(1, 1));

    rooms.UpdateMyPollen(Testing::GrowingPollen(1, 150));
    rooms.UpdateMyPollen(Testing::GrowingPollen(2, 50));
    // The pot made with 150 counts as ready, the one made with 50 does not.
    EXPECT_EQ(rooms.CountReadyMyPollens(), 1);
}

TEST_F(MyRoomMenuTest, AnEntryIsRefusedTenSecondsAfterASendAndAllowedThreeSecondsAfterAnError)
{
    IVTimer* timer = Vision::GetTimer();
    // The engine timer is shared by the whole process, so its time is kept here and put back at
    // the end. The checks between are EXPECTs, which let the test run on to that last line even if
    // one fails.
    const float engineTime = timer->GetTime();
    timer->SetTime(100.0f);
    rooms.SetEnterRequestDelay(true);
    timer->SetTime(110.0f);
    EXPECT_TRUE(rooms.IsEnterRequestBlocked());
    // The error reply at 110 replaces the longer wait with one that ends at 113. The limit itself
    // is already free: 112.9 is refused and 113.0 allowed.
    rooms.SetEnterRequestDelay(false); // the error reply
    timer->SetTime(112.9f);
    EXPECT_TRUE(rooms.IsEnterRequestBlocked());
    timer->SetTime(113.0f);
    EXPECT_FALSE(rooms.IsEnterRequestBlocked());
    timer->SetTime(engineTime);
}

TEST_F(MyRoomMenuTest, EscapeWithTheSettingWindowOpenWhileFurnishingOnlyHidesIt)
{
    rooms.EnterRoom(&player, MenuRoom(static_cast<int32_t>(kRoomOwnerMe), 0, 0));
    rooms.SetEditMode(1);
    EXPECT_TRUE(rooms.IsKeyGuideVisible());
    rooms.SetSettingVisible(true);
    // Escape undoes one layer per press: the setting window first, with the edit mode untouched
    // and no question asked, and the question about ending with the next press.
    EXPECT_TRUE(rooms.HandleEscape());
    EXPECT_FALSE(rooms.IsSettingVisible());
    EXPECT_EQ(rooms.GetEditMode(), 1);
    EXPECT_TRUE(popupsAsked.empty());

    EXPECT_TRUE(rooms.HandleEscape()) << "then the end of furnishing is asked";
    EXPECT_EQ(popupsAsked, (std::vector<uint16_t>{CMyRoomMgr::kAskEndEditPopup}));
    answer(1);
    EXPECT_EQ(rooms.GetEditMode(), 1) << "the player stays at it";
    // Button 0 confirms the end of furnishing and button 1 declines it. The kept callback can be
    // called twice because declining changes nothing.
    answer(0);
    EXPECT_EQ(rooms.GetEditMode(), 0);
    EXPECT_FALSE(rooms.HandleEscape()) << "nothing left to hide";
}

// Shown while the pad drives the game, the setting window takes the pad focus; with keyboard and mouse it does
// not, and hiding it never does.
TEST_F(MyRoomMenuTest, TheSettingWindowTakesThePadFocusOnlyWhileThePadDrivesTheGame)
{
    COptionManager& options = COptionManager::GetInstance();
    const int32_t kept = options.GetUseGamePad();
    // Here 1 is the value under which the window takes no pad focus and 0 the one under which it
    // does, so the option reads the other way round from its name.
    options.SetUseGamePad(1);
    rooms.SetSettingVisible(true);
    EXPECT_TRUE(padPanels.empty());
    options.SetUseGamePad(0);
    // Hidden while the pad is driving, so the empty list shows that hiding does not ask for focus.
    rooms.SetSettingVisible(false);
    EXPECT_TRUE(padPanels.empty());
    rooms.SetSettingVisible(true);
    EXPECT_EQ(padPanels, std::vector<std::string>{"MyRoomSetup"});
    options.SetUseGamePad(kept);
}

TEST_F(MyRoomMenuTest, FurnishingOpensTheCubeInventoryAndPlacingMakesWayForTheObjectUntilEscape)
{
    const QuillmarshDialogBase_cl* cube = panel->DialogOfType(52);
    ASSERT_NE(cube, nullptr);
    rooms.EnterRoom(&player, MenuRoom(static_cast<int32_t>(kRoomOwnerMe), 0, 0));
    rooms.SetEditMode(1);
    EXPECT_TRUE(cube->IsOpen());
    EXPECT_EQ(Calls("CubeInventory", "SetVisibleCubeEquipWindow").back(), (std::vector<std::string>{"true"}));
    EXPECT_EQ(Calls("CubeInventory", "SetVisibleCloseBtn").back(), (std::vector<std::string>{"false"}));
    // The calls are searched for a match instead of being compared as a list, so their order and
    // other calls between them do not matter.
    const CallList buttons = Calls("SetMyRoomMenuBtnEnable");
    // Button 1 is left out on purpose: it goes off when an object is being placed and comes back
    // on when Escape ends that.
    for (const char* button : {"0", "2", "3"})
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), std::vector<std::string>{button, "false"}), buttons.end())
            << button;

    rooms.SetPlacing(true);
    EXPECT_FALSE(cube->IsOpen()) << "the inventory makes way for the object";
    EXPECT_EQ(LastCall("SetMyRoomMenuBtnEnable"), (std::vector<std::string>{"1", "false"}));
    // While an object is being placed, Escape ends the placing and keeps the edit mode, so no
    // pop-up is asked. The inventory then reopens by itself.
    EXPECT_TRUE(rooms.HandleEscape());
    EXPECT_FALSE(rooms.IsPlacing());
    EXPECT_TRUE(cube->IsOpen()) << "and comes back";
    EXPECT_EQ(LastCall("SetMyRoomMenuBtnEnable"), (std::vector<std::string>{"1", "true"}));
    EXPECT_TRUE(popupsAsked.empty());

    rooms.SetEditMode(0);
    EXPECT_FALSE(cube->IsOpen());
    EXPECT_FALSE(rooms.IsKeyGuideVisible());
    EXPECT_EQ(LastCall("SetMyroomArrangeVisible"), (std::vector<std::string>{"false"}));
}

// The cultivation alarm (type 12) comes once for each new count of own flowerpots past their first stage, and
// again after the room index's message has set the reported count back to 0.
TEST_F(MyRoomMenuTest, ANewReadyCountRaisesTheCultivationAlarmOnce)
{
    std::vector<std::pair<int32_t, int32_t>> alarms;
    // The alarm service refers to the local `alarms`, which lives until the end of this body;
    // TearDown replaces the services before anything else.
    rooms.SetServices({.serverNow = [this] { return now; },
                       .raiseAlarm = [&alarms](int32_t type, int32_t value) { alarms.emplace_back(type, value); }});
    rooms.UpdateMyPollen(Testing::GrowingPollen(1, 150));
    rooms.UpdateMyPollen(Testing::GrowingPollen(2, 50));
    // One of the two pots is ready. The first report raises alarm 12 with value 1 and remembers
    // that count, and the second finds the count unchanged and stays silent.
    rooms.ReportReadyMyPollens();
    rooms.ReportReadyMyPollens();
    EXPECT_EQ(alarms, (std::vector<std::pair<int32_t, int32_t>>{{12, 1}})) << "one alarm for one new count";
    EXPECT_EQ(rooms.GetReadyCountReported(), 1);
    rooms.SetReadyCountReported(0);
    rooms.ReportReadyMyPollens();
    EXPECT_EQ(alarms.size(), 2u) << "reported again after the room index";
    // TearDown calls ClearPollens but not ClearMyPollens, so the own pots are emptied here, in the
    // singleton that the next test shares.
    rooms.ClearMyPollens();
}
} // namespace
