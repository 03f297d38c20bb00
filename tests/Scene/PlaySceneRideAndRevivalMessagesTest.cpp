// The server's ride, death, revival and cash messages in the play scene: boarding and leaving a public transport
// (the local player behind a fade unless the line has no route, a player not made yet once it is made), a death
// report, the own revival allowance, a party member's revival offer in the revival box, and the cash balance.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
using Testing::Payload;
// Delivers transport, death, revival and cash messages and checks what reaches the player, the
// dialogs and the visibility options. Many tests first send what must be ignored (a cut message,
// an unknown player, a line without a row) and then the valid message, since its effect would hide
// a wrongly applied one. Routed rides also borrow the two visibility options: they are saved at
// the start of a ride and given back by the player's own off message or a world change. Options
// and world kind outlive a test, so the tests that change them put them back.
constexpr uint16_t kRoutedLine = 1;
constexpr uint16_t kRoutelessLine = 2;
constexpr uint16_t kMissingLine = 99;
constexpr uint32_t kPendingPlayer = 300;
// Neither made nor pending, unlike player 300, whom one test adds to the pending list.
constexpr uint32_t kUnknownPlayer = 301;

// The path name decides how boarding goes: "0" marks a line without a route, and a real path makes
// the line a routed one.
tb_Transport_Info RideLine(uint16_t id, const char16_t* path)
{
    tb_Transport_Info row;
    row.id = id;
    row.pathName = path;
    return row;
}

class PlaySceneRideAndRevivalMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // The old tables go before the new ones are built. Left to the assignment further down,
        // the old set would be destroyed after the new one was already constructed.
        characterTables.reset();
        Testing::CharacterTableRows rows = Testing::WeaponItemRows(kWeaponItem);
        rows.transports = {RideLine(kRoutedLine, u"Routes\\Line"), RideLine(kRoutelessLine, u"0")};
        characterTables = std::make_unique<Testing::CharacterTables>(rows);
        WriteWorldTables();
        SetCurrentPanel(panel.GetPtr());
    }
    static Payload Take(uint32_t playerId, uint16_t line)
    {
        return Payload(5, 22, STTransportInfo{playerId, static_cast<int16_t>(line), 0, 0.0f});
    }
    // The revival allowance of a player: used so far and in all.
    static STThreeIntInfo Allowance(uint32_t playerId, int32_t used, int32_t total)
    {
        return {{static_cast<int32_t>(playerId), used, total}};
    }
    RevivalDialog_cl& Revival() { return *panel->Find<RevivalDialog_cl>(); }
    InventoryDialog_cl& Inventory() { return *panel->Find<InventoryDialog_cl>(); }
    uint32_t Me() { return static_cast<uint32_t>(player->GetObjectId()); }
    // Dying, or already dead once the death has run its course.
    bool Dead() const { return player->IsStatus(OBJ_STATUS_DIE) || player->IsStatus(OBJ_STATUS_DEATH); }
};

TEST_F(PlaySceneRideAndRevivalMessagesTest, ALineWithoutARouteBoardsTheLocalPlayerAtOnceAndARoutedLineWaitsForTheFade)
{
    // No fade is run to its end here, so the player is still on foot right after the message.
    Take(Me(), kRoutedLine).Deliver();
    EXPECT_FALSE(player->Transport().IsOnTransport()) << "the routed line boards behind the fade";
    Take(Me(), kMissingLine).Deliver();
    EXPECT_FALSE(player->Transport().IsOnTransport());
    Take(Me(), kRoutelessLine).Short().Deliver();
    EXPECT_FALSE(player->Transport().IsOnTransport()) << "a short message is not applied";
    // Comes last, because once the player is aboard the checks for not boarding would have nothing
    // left to show.
    Take(Me(), kRoutelessLine).Deliver();
    EXPECT_TRUE(player->Transport().IsOnTransport());
}

TEST_F(PlaySceneRideAndRevivalMessagesTest, BoardingClosesTheLocalPlayersRegionalMovementWindow)
{
    constexpr int32_t kRegionalMovement = 49;
    auto* window = dynamic_cast<QuillmarshDialogBase_cl*>(panel->GetDialog(kRegionalMovement));
    ASSERT_NE(window, nullptr);
    // As if its movie had loaded.
    window->StoreDictionaryValue(window->GetRootClipName(), VScaleformValue());
    panel->Toggle(kRegionalMovement, nullptr);
    // Asks the window again at each call, as its visibility changes several times in this test.
    const auto open = [window] { return window->GetVisible(); };
    ASSERT_TRUE(open());
    // The window is still open afterwards, so the line's row must be found before anything is
    // closed.
    Take(Me(), kMissingLine).Deliver();
    EXPECT_TRUE(open()) << "a line without a row boards nobody";
    Take(Me(), kRoutelessLine).Deliver();
    EXPECT_FALSE(open());
    // The boarding just before closed the window; it is opened again so that the routed line has
    // something to close.
    panel->Toggle(kRegionalMovement, nullptr);
    ASSERT_TRUE(open());
    Take(Me(), kRoutedLine).Deliver();
    EXPECT_FALSE(open()) << "closed at once, before the fade boards the player";
}

TEST_F(PlaySceneRideAndRevivalMessagesTest, APlayerNotMadeYetBoardsOnceMadeAndAnUnknownOneIsIgnored)
{
    STCharInfoEx pending;
    pending.charId = kPendingPlayer;
    // Known to the object manager by its data but without an object yet, which is why the boarding
    // has to be kept for later.
    objects->AddPendingPlayer(pending);
    Take(kPendingPlayer, kRoutedLine).Deliver();
    Take(kUnknownPlayer, kRoutedLine).Deliver();
    // One boarding is waiting, for player 300; had the unknown player 301 been kept as well, the
    // count would be 2.
    EXPECT_EQ(objects->GetTransportBoardingCount(), 1u);
}

TEST_F(PlaySceneRideAndRevivalMessagesTest, OnlyTheLocalPlayersOwnOffMessageLetsItOff)
{
    Take(Me(), kRoutelessLine).Deliver();
    Payload(5, 23, STMoverIdInfo{kUnknownPlayer}).Deliver();
    EXPECT_TRUE(player->Transport().IsOnTransport()) << "another player's off message does not touch the local player";
}

// The terrain and object visibility options while the local player rides a routed line, as the options hold
// them and as the game plug-in was given them.
struct RideView
{
    int32_t terrainOption;
    int32_t objectOption;
    int32_t terrainShown;
    int32_t objectShown;
    // Compares all four levels at once, so one expectation covers the options and the plug-in
    // together.
    bool operator==(const RideView&) const = default;
};

// The values follow the order of the fields: the two options, then the two levels the plug-in
// holds. A result of 2, 2, 0, 1 would mean options changed but not passed on.
RideView CurrentView()
{
    const COptionManager& options = COptionManager::GetInstance();
    const SystemOption& plugIn = SystemOption::GetInstance();
    return {options.GetTerrainVisibility(), options.GetObjectVisibility(), plugIn.GetTerrainVisibility(),
            plugIn.GetObjectVisibility()};
}

class RideVisibilityTest : public PlaySceneRideAndRevivalMessagesTest
{
protected:
    void SetUp() override
    {
        PlaySceneRideAndRevivalMessagesTest::SetUp();
        COptionManager& options = COptionManager::GetInstance();
        // Taken before the test's own levels are set, so that TearDown can return the shared
        // options to what they were.
        terrainWas = options.GetTerrainVisibility();
        objectWas = options.GetObjectVisibility();
        // 0 and 1 differ from each other and from the ride's 2, so swapped or forgotten values
        // show. The second argument passes the level on to the plug-in as well.
        options.SetTerrainVisibility(0, true);
        options.SetObjectVisibility(1, true);
    }
    void TearDown() override
    {
        COptionManager& options = COptionManager::GetInstance();
        options.SetTerrainVisibility(terrainWas, true);
        options.SetObjectVisibility(objectWas, true);
        PlaySceneRideAndRevivalMessagesTest::TearDown();
    }
    int32_t terrainWas = 0;
    int32_t objectWas = 0;
};

TEST_F(RideVisibilityTest, ARoutedRideSetsBothVisibilitiesToTwoAndLeavingGivesTheSavedOnesBack)
{
    // The levels change with the message itself, even though a routed line boards the player
    // later, behind the fade.
    Take(Me(), kRoutedLine).Deliver();
    EXPECT_EQ(CurrentView(), (RideView{2, 2, 2, 2}));
    // Were this second boarding to save again, it would store 2 and 2, and leaving would bring
    // those back instead of 0 and 1.
    Take(Me(), kRoutedLine).Deliver();
    Payload(5, 23, STMoverIdInfo{kUnknownPlayer}).Deliver();
    EXPECT_EQ(CurrentView(), (RideView{2, 2, 2, 2})) << "another player's off message changes nothing";
    Payload(5, 23, STMoverIdInfo{Me()}).Deliver();
    EXPECT_EQ(CurrentView(), (RideView{0, 1, 0, 1})) << "a second boarding did not overwrite what the first saved";
}

TEST_F(RideVisibilityTest, AWorldChangeDuringTheRideGivesTheSavedOnesBackAndTheNextRideSavesAgain)
{
    Take(Me(), kRoutedLine).Deliver();
    // Ends the ride's hold on the options without any off message.
    scene.ChangeWorld(19999, hkvVec3(5, 6, 7), 90.0f);
    EXPECT_EQ(CurrentView(), (RideView{0, 1, 0, 1}));
    // Changes the object level between the rides. The second ride must now save 0 and 0; a
    // leftover from the first would bring back 0 and 1.
    COptionManager::GetInstance().SetObjectVisibility(0, true);
    Take(Me(), kRoutedLine).Deliver();
    Payload(5, 23, STMoverIdInfo{Me()}).Deliver();
    EXPECT_EQ(CurrentView(), (RideView{0, 0, 0, 0})) << "the ride after the world change saved what was set then";
}

TEST_F(RideVisibilityTest, ALineWithoutARouteAndAnOffWithoutABoardingKeepTheOptions)
{
    // An off message before any ride: giving back unsaved values here would overwrite the player's
    // 0 and 1.
    Payload(5, 23, STMoverIdInfo{Me()}).Deliver();
    EXPECT_EQ(CurrentView(), (RideView{0, 1, 0, 1})) << "nothing was saved, so nothing is given back";
    Take(Me(), kRoutelessLine).Deliver();
    EXPECT_EQ(CurrentView(), (RideView{0, 1, 0, 1}));
    Payload(5, 23, STMoverIdInfo{Me()}).Deliver();
    EXPECT_EQ(CurrentView(), (RideView{0, 1, 0, 1}));
}

TEST_F(RideVisibilityTest, AMazeOfMazeType1ShowsTheTerrainAtLevel2WhateverTheOption)
{
    struct
    {
        uint8_t mazeType;
        int32_t terrainShown;
    } cases[] = {{1, 2}, {3, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mazeType));
        // Both cases reuse maze 30001, so the row is overwritten and the tables written again
        // before the maze is entered.
        mazes[30001] = tb_Maze_Info{.id = 30001, .kind = c.mazeType};
        WriteWorldTables();
        GameWorldManager::GetInstance().ChangeMaze(30001);
        GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
        // Set after the maze is entered, because the level passed on depends on the maze at the
        // time of the call. The option keeps 0 while the plug-in gets 2 in maze type 1 and 0 in
        // type 3.
        COptionManager::GetInstance().SetTerrainVisibility(0, true);
        EXPECT_EQ(CurrentView(), (RideView{0, 1, c.terrainShown, 1}));
    }
    // The world kind is static and would otherwise leave later tests in a maze.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
}

TEST(OptionVisibilityTest, TheSettersStoreAlwaysAndPassOnOnlyWhenApplied)
{
    // A fresh object and not the singleton, so its defaults can be checked. The plug-in below is
    // the shared one, hence the levels saved here and put back at the end.
    COptionManager options;
    SystemOption& plugIn = SystemOption::GetInstance();
    const int32_t terrainWas = plugIn.GetTerrainVisibility();
    const int32_t objectWas = plugIn.GetObjectVisibility();
    EXPECT_EQ(options.GetTerrainVisibility(), 1) << "the option file's default";
    EXPECT_EQ(options.GetObjectVisibility(), 1);
    // 2 is neither the default 1 nor the 0 set next, so a level passed on too early would be
    // noticed.
    plugIn.SetTerrainVisibility(2);
    plugIn.SetObjectVisibility(2);
    options.SetTerrainVisibility(0, false);
    options.SetObjectVisibility(0, false);
    EXPECT_EQ(options.GetTerrainVisibility(), 0);
    EXPECT_EQ(options.GetObjectVisibility(), 0);
    EXPECT_EQ(plugIn.GetTerrainVisibility(), 2) << "stored, not applied";
    EXPECT_EQ(plugIn.GetObjectVisibility(), 2);
    options.ApplyAllGraphicSettings(false, false);
    EXPECT_EQ(plugIn.GetTerrainVisibility(), 0) << "applying all passes the stored levels on";
    EXPECT_EQ(plugIn.GetObjectVisibility(), 0);
    plugIn.SetTerrainVisibility(terrainWas);
    plugIn.SetObjectVisibility(objectWas);
}

TEST_F(PlaySceneRideAndRevivalMessagesTest, TheRevivalAllowanceIsTheLocalPlayersOwnCounts)
{
    Payload(3, 8, Allowance(Me(), 1, 3)).Deliver();
    EXPECT_EQ(player->LocalDeath().GetRevivalAllowanceUsed(), 1);
    EXPECT_EQ(player->LocalDeath().GetRevivalAllowanceTotal(), 3);
    // Both rejected messages carry 2 and 5, different from the accepted 1 and 3, so either one
    // being applied would show.
    Payload(3, 8, Allowance(kUnknownPlayer, 2, 5)).Deliver();
    Payload(3, 8, Allowance(Me(), 2, 5)).Short().Deliver();
    EXPECT_EQ(player->LocalDeath().GetRevivalAllowanceUsed(), 1)
        << "another player's counts and a short message change nothing";
    EXPECT_EQ(player->LocalDeath().GetRevivalAllowanceTotal(), 3);
}

TEST_F(PlaySceneRideAndRevivalMessagesTest, APartyRevivalOfferGivesTheRevivalBoxItsFiveMinuteOffer)
{
    // The cut offer comes first, while the box does not yet have type 3.
    Payload(3, 72, STRevivalOfferInfo{55, 640101011}).Short().Deliver();
    EXPECT_NE(Revival().GetRevivalType(), 3);
    Payload(3, 72, STRevivalOfferInfo{55, 640101011}).Deliver();
    EXPECT_EQ(Revival().GetRevivalType(), 3);
    // Five minutes as seconds, 5 * 60 = 300.
    EXPECT_FLOAT_EQ(Revival().GetCountdown(), 300.0f);
}

TEST_F(PlaySceneRideAndRevivalMessagesTest, APartyRevivalOfferOutsideTheInGamePanelIsDropped)
{
    // Undoes the current panel set in SetUp. The dialog can still be read, because the fixture
    // reaches it through its own panel pointer.
    SetCurrentPanel(nullptr);
    Payload(3, 72, STRevivalOfferInfo{55, 640101011}).Deliver();
    EXPECT_NE(Revival().GetRevivalType(), 3);
}

TEST_F(PlaySceneRideAndRevivalMessagesTest, ADeathReportKillsThePlayerWithItsKillerAsHitSource)
{
    EnterMaze(20001, 3); // players die in mazes only
    // Cut and foreign reports come before the valid one; a dead player could not show whether they
    // had been ignored.
    Payload(3, 65, STPlayerDeathInfo{Me(), 88, 0}).Short().Deliver();
    EXPECT_FALSE(Dead()) << "a short message is not applied";
    Payload(3, 65, STPlayerDeathInfo{kUnknownPlayer, 88, 0}).Deliver();
    EXPECT_FALSE(Dead());
    Payload(3, 65, STPlayerDeathInfo{Me(), 88, 0}).Deliver();
    EXPECT_TRUE(Dead());
    // 88 is the second value of the report, the killer's id.
    EXPECT_EQ(player->GetHitID(), 88u);
}

TEST_F(PlaySceneRideAndRevivalMessagesTest, TheCashBalanceGoesToTheLocalPlayerAndTheInventory)
{
    // One message feeds two places, the player's wallet and the inventory window, so both are
    // checked.
    Payload(8, 51, STCashInfo{1200}).Deliver();
    EXPECT_EQ(player->Status().Wallet().GetCash(), 1200u);
    EXPECT_EQ(Inventory().GetCash(), 1200);
    Payload(8, 51, STCashInfo{50}).Short().Deliver();
    EXPECT_EQ(player->Status().Wallet().GetCash(), 1200u) << "a short message is not applied";
}
} // namespace
