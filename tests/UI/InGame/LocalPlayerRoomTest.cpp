// The local player on the in-game panel in rooms, stalls and finished mazes: the nearby door of a personal
// room is opened once its movement has ended, the nearest piece of furniture gets its plate and the pick-up key
// sits down on it, a party member's stall plate carries the shop title with
// relation 2, and the maze-exit prompt holds input and focuses the screen until its answer sends the leave
// request (and gives input back at once when its pop-up cannot open).
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/MyRoom/CultivationDialog_cl.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Camera/CurrentPlayScene.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/PlateShaders.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Testing::InGamePanelFixture;

// Drives the local player against a connected test peer and checks which requests leave the
// client, compared by their main and sub numbers and, for doors and furniture, by their fields.
// Each test builds the surroundings it needs (a room scene, a stall, a mount or a pop-up row),
// sets the nearby target or picks an object, then reads Sent(). Reading also uses up what was
// sent, so every later count covers just the steps since the previous read. The room, party, timer
// and screen-focus state is shared by the whole process, so the tests and TearDown put it back.
constexpr uint16_t kExitPopup = 20035;
constexpr uint32_t kRoomMount = 5002;
constexpr uint16_t kBench = 60012;
constexpr uint32_t kRoomChairItem = 500;
constexpr uint32_t kRoomChairFurniture = 50;
// The upper 32 bits are 5 and the lower 32 bits are 7. The use request carries the serial whole as
// one 64-bit field, while UseFurniture and ReleaseUsedFurniture take the two halves apart, low
// half first.
constexpr int64_t kRoomChairSerial = 0x0000000500000007;
constexpr uint32_t kRoomDoorItem = 501;
constexpr uint32_t kRoomDoorFurniture = 51;
constexpr int64_t kRoomDoorSerial = 0x0000000500000008;

// Adds a local player with id 7, its own object manager and a small set of table rows to the
// in-game panel. The members are built before SetUp runs, so the player already exists when the
// panel is activated and the peer connects.
class LocalPlayerRoomTest : public InGamePanelFixture
{
protected:
    // The peer is connected after the panel is active, and a failed connection ends the set-up, in
    // which case GoogleTest skips the test body but still runs TearDown. Movement reports are
    // switched on last, so a test that expects them to be off (as after a door request) sees a
    // real change.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        ASSERT_TRUE(ConnectPeer());
        player.MoveReport().SetAllowed(true);
    }
    // The singletons outlive the fixture, so a room, a party or a focused screen left here would
    // reach the next test. The objects and the player go first, then the entities they gave up are
    // freed, and the base fixture is taken down last while the engine is still up for those steps.
    void TearDown() override
    {
        CMyRoomMgr::GetInstance().Reset();
        CParty::GetInstance().DeleteParty();
        VGamePlugInSceneManager::GetInstance().ShowScreenFocusing(2, 1.0f);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        InGamePanelFixture::TearDown();
    }
    // What the client sent before a marker request, the marker left out.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    // Builds the rows the tests refer to by id. The two items lead to their furniture through
    // furnitureId: item 500 to furniture 50 (the chair) and item 501 to furniture 51 (the door),
    // so placing an item in a layer needs both rows.
    static Testing::CharacterTableRows Rows()
    {
        Testing::CharacterTableRows rows;
        rows.monsters = {Testing::MonsterRow(kRoomMount)};
        tb_Social_Item bench;
        bench.id = kBench;
        rows.socialItems = {bench};
        tb_Item chair;
        chair.id = kRoomChairItem;
        chair.furnitureId = kRoomChairFurniture;
        tb_Item doorItem;
        doorItem.id = kRoomDoorItem;
        doorItem.furnitureId = kRoomDoorFurniture;
        rows.items = {chair, doorItem};
        // A floor piece (it gets its model) with one seat.
        tb_Myroom_Furniture seat;
        seat.id = kRoomChairFurniture;
        // This name has to match the "Chair.model" file that the furniture test writes, since the
        // piece's box comes from that model.
        seat.modelName = u"Chair";
        seat.category = 1;
        // The single named animation makes the one seat; the u"0" entries stand for no animation.
        // The use request therefore names seat 0.
        seat.loopAnimations = {u"Sit", u"0", u"0", u"0"};
        // The room's front door (an interior piece): its opening has no sequence and takes a second.
        tb_Myroom_Furniture frontDoor;
        frontDoor.id = kRoomDoorFurniture;
        frontDoor.category = 6;
        frontDoor.doorBlockerName = u"0";
        rows.furniture = {seat, frontDoor};
        return rows;
    }

    // Members are initialised in the order they are declared and destroyed in reverse. The tables
    // come first so that their rows are there while the player is made through the object manager,
    // and they are still there when both are gone.
    const Testing::CharacterTables tables{Rows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    const Testing::PlateShaders plateShaders;
};

// Door 2 of the room scene ("FrontDoor_C") turns only once its opening has ended; the request asks for the
// opposite of its state, and the pick-up key turns it too.
TEST_F(LocalPlayerRoomTest, TheNearbyDoorTurnsOnlyOnceItsMovementHasEnded)
{
    // The scene has to be current and its layout applied before GetRoomBatchLayer() can hand out a
    // layer, hence the null check that follows.
    Testing::CurrentPlayScene& play = Testing::CurrentPlayScene::MakeCurrent();
    player.MyRoom().SetLayoutCount(1);
    play.ApplyMyRoomLayout();
    CBatchLayer* layer = LocalPlayerFurniture::GetRoomBatchLayer();
    ASSERT_NE(layer, nullptr);
    layer->PlaceItem(kRoomDoorSerial, kRoomDoorItem, 0, 0);
    VisBaseEntity_cl* door = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(50.0f, 0.0f, 0.0f), nullptr);
    // The room's door is found by this object key, so the entity must carry it before door 2 is
    // given a state.
    door->SetObjectKey("FrontDoor_C");
    CMyRoomMgr::GetInstance().EnterRoom(900);
    // Starts the opening, which lasts one second for this door. The first toggle comes before any
    // time has passed and must be refused; Update(1.0f) then runs the movement to its end.
    layer->SetDoorState(2, true);
    player.Nearby().SetDoor(2);
    EXPECT_FALSE(player.Nearby().ToggleNearbyDoor()) << "still opening";
    layer->Update(1.0f);
    EXPECT_TRUE(player.Nearby().ToggleNearbyDoor());
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 38);
    EXPECT_EQ(sent[0].Sub(), 38);
    Testing::PeerReader fields = sent[0].Reader();
    // The fields are the player's id, the door's number and the wanted state. Door 2 is open (1),
    // so the request carries 0.
    EXPECT_EQ(fields.U32(), 7u);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U8(), 0) << "an open door closes";
    // Sending the door request also switches the player's movement reports off, which SetUp had
    // switched on.
    EXPECT_FALSE(player.MoveReport().IsAllowed());
    // No answer has come from the peer, so the layer still holds door 2 as open and at rest, and
    // the key can send a second request.
    EXPECT_EQ(player.ActionPickup(nullptr), LocalPlayerNearby::PickupResult::kDoor) << "the key turns the nearby door";
    ASSERT_EQ(Sent().size(), 1u);
    player.Nearby().SetDoor(4);
    EXPECT_FALSE(player.Nearby().ToggleNearbyDoor()) << "a door the room scene does not have";
    Vision::Game.RemoveEntity(door);
    Testing::CurrentPlayScene::End();
}

// A chair 100 units wide: the player within 80 of its box gets its plate (kind 2, by the piece's serial) and the
// pick-up key sits down on it, sending the player's destination yaw; 90 from its box the plate goes.
TEST_F(LocalPlayerRoomTest, TheNearestFurnitureGetsItsPlateAndThePickupKeySitsDownOnIt)
{
    // The box reaches 50 to each side of the piece's origin. The file and its directory must be in
    // place before PlaceItem, because the piece takes its size from the model.
    tables.Root().Write("Chair.model", "bbox -50 -50 0 50 50 80\n");
    Vision::File.AddDataDirectory(tables.Root().Path());
    Testing::CurrentPlayScene& play = Testing::CurrentPlayScene::MakeCurrent();
    player.MyRoom().SetLayoutCount(1);
    play.ApplyMyRoomLayout();
    CBatchLayer* layer = LocalPlayerFurniture::GetRoomBatchLayer();
    ASSERT_NE(layer, nullptr);
    layer->PlaceItem(kRoomChairSerial, kRoomChairItem, 0, 0);
    ASSERT_NE(layer->GetBatchObject(kRoomChairSerial), nullptr);
    // With its origin at x = 500 the chair's box spans 450 to 550. The distances below are
    // measured to the near face at 450, not to the origin: 370 is 80 away, 380 is 70 away and 360
    // is 90 away.
    layer->GetBatchObject(kRoomChairSerial)->SetPosition(hkvVec3(500.0f, 0.0f, 0.0f));
    CMyRoomMgr::GetInstance().EnterRoom(7);
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);

    player.SetPosition(hkvVec3(370.0f, 0.0f, 0.0f)); // 80 from the box: not within
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Furniture().GetNearbyKey(), LocalPlayerFurniture::kNoFurniture);
    player.SetPosition(hkvVec3(380.0f, 0.0f, 0.0f));
    // A yaw the player has not yet turned to, so that the request can be seen to carry the
    // destination.
    player.Turn().SetDestYaw(90.0f);
    // Refreshes the stored nearby key; ActionPickup then acts on that key, so the markers have to
    // be updated after each move that should change the target.
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Furniture().GetNearbyKey(), kRoomChairSerial);
    EXPECT_EQ(player.ActionPickup(nullptr), LocalPlayerNearby::PickupResult::kFurniture);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 38);
    EXPECT_EQ(sent[0].Sub(), 34);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), 7u);
    EXPECT_EQ(fields.U64(), static_cast<uint64_t>(kRoomChairSerial));
    EXPECT_EQ(fields.F32(), 380.0f);
    // The fields are read strictly in order, so the values not checked here still have to be read
    // to reach the next one.
    fields.F32();
    fields.F32();
    EXPECT_EQ(fields.F32(), 90.0f) << "the destination yaw";
    EXPECT_EQ(fields.F32(), 500.0f) << "the piece's place";
    fields.F32();
    fields.F32();
    fields.F32();
    EXPECT_EQ(fields.U8(), 0) << "its one seat";

    // The first request has not been answered, and until it is a second press neither acts nor
    // sends, so one use cannot go out twice.
    EXPECT_EQ(player.ActionPickup(nullptr), LocalPlayerNearby::PickupResult::kNothing) << "the first use is pending";
    EXPECT_TRUE(Sent().empty());
    // The server's answer seats the player at the end of its fade; getting up lets the key use the piece again.
    player.UseFurniture(layer, static_cast<uint32_t>(kRoomChairSerial), static_cast<uint32_t>(kRoomChairSerial >> 32),
                        0, 0);
    player.ReleaseUsedFurniture(layer, static_cast<uint32_t>(kRoomChairSerial),
                                static_cast<uint32_t>(kRoomChairSerial >> 32), hkvVec3(380.0f, 0.0f, 0.0f), 90.0f);
    // Puts the player back at the place from which the piece was found, so that the next press
    // does not depend on where getting up left it.
    player.SetPosition(hkvVec3(380.0f, 0.0f, 0.0f));
    EXPECT_EQ(player.ActionPickup(nullptr), LocalPlayerNearby::PickupResult::kFurniture);
    const auto again = Sent();
    ASSERT_EQ(again.size(), 1u) << "a second use goes out";
    EXPECT_EQ(again[0].Sub(), 34);

    player.SetPosition(hkvVec3(360.0f, 0.0f, 0.0f));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Furniture().GetNearbyKey(), LocalPlayerFurniture::kNoFurniture);
    // The placed pieces are dropped while the layer still exists, before the scene that owns the
    // room ends. The data directory is removed too, as the file system is shared with other tests.
    layer->ClearPlacedObjects();
    Testing::CurrentPlayScene::End();
    Vision::File.RemoveAllDataDirectories();
}

// Room 7 has the same number as the player's id, and no pollen has been stored for pot 0, so the
// pick-up key opens the planting question instead of the cultivation window.
TEST_F(LocalPlayerRoomTest, TheOwnerOfAnEmptyFlowerpotIsAskedToPlantAndAnAnswerWithoutAPollenRowSendsNothing)
{
    uiStrings[910] = u"Plant {0} with {1}?";
    uiStrings[911] = u"Yes";
    uiStrings[912] = u"No";
    // The row has two answers, "Yes" (911) and "No" (912). The rows must be filled in before
    // uiText.Load() for the pop-up to be found.
    popups[34006] = Testing::PopUpRow(34006, 2, 910, 910, {911, 912});
    uiText.Load();
    CMyRoomMgr::GetInstance().EnterRoom(7);
    player.Nearby().SetPollen(0);
    EXPECT_EQ(player.ActionPickup(nullptr), LocalPlayerNearby::PickupResult::kPollen);
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsOpen(34006));
    // Calls the answer directly instead of through the box: even an answer of 1 must not send a
    // request when no pollen row can be found.
    LocalPlayerWorldInteractions::AnswerPollenAdd(1, 0);
    EXPECT_TRUE(Sent().empty()) << "no pollen row: nothing to plant";
}

// The cultivation window opened on the room's first pot ("Flowerpot_Normal_A") stays open while the player stands
// 200 units from it and closes at the next step farther.
TEST_F(LocalPlayerRoomTest, TheCultivationWindowClosesOnceThePlayerIsFartherThan200UnitsFromItsPot)
{
    movies.RegisterMovieScript("cultivation.gfx", Testing::SampleMovie("cultivation"));
    Testing::CurrentPlayScene& play = Testing::CurrentPlayScene::MakeCurrent();
    player.MyRoom().SetLayoutCount(1);
    play.ApplyMyRoomLayout();
    ASSERT_NE(LocalPlayerFurniture::GetRoomBatchLayer(), nullptr);
    VisBaseEntity_cl* pot = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(100.0f, 0.0f, 0.0f), nullptr);
    pot->SetObjectKey("Flowerpot_Normal_A");
    CMyRoomMgr::GetInstance().EnterRoom(7);
    STPollenInfo pollen;
    // Pollen indexes count from 1 while SetPollen takes the pot counted from 0, so the first pot
    // is pot 0 here and the window reports index 1.
    pollen.index = 1;
    CMyRoomMgr::GetInstance().UpdatePollen(pollen);
    player.SetPosition(hkvVec3(150.0f, 0.0f, 0.0f));
    player.Nearby().SetPollen(0);
    player.ActionPickup(nullptr); // the window's first opening loads its movie
    PumpAndUpdate();
    PumpAndUpdate();
    const CultivationDialog_cl* dialog = FindDialog<CultivationDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    ASSERT_EQ(dialog->GetPollenIndex(), 1);
    // One place on the x axis and whether the window must still be open there.
    struct Step
    {
        float x;
        bool open;
    };
    // The pot stands at x = 100. At 300 and at -100 the distance is exactly 200 on either side, so
    // the window stays; at 301 it is 201 and the window closes. Nothing opens it again, so the
    // step to 400 shows that a further call leaves it closed. The order matters: a closing step
    // placed earlier would fail the open ones.
    for (const Step& step : {Step{300.0f, true}, Step{-100.0f, true}, Step{301.0f, false}, Step{400.0f, false}})
    {
        player.SetPosition(hkvVec3(step.x, 0.0f, 0.0f));
        player.Nearby().CloseFarCultivation();
        EXPECT_EQ(dialog->IsOpen(), step.open) << step.x;
    }
    CMyRoomMgr::GetInstance().ClearPollens();
    Vision::Game.RemoveEntity(pot);
    Testing::CurrentPlayScene::End();
}

// A ride reports by its mount's movement: sub 1 for a new target and sub 3 for a stop, both under
// main 5. Repeated calls without a change send nothing.
TEST_F(LocalPlayerRoomTest, TheRiddenMonsterReportsEachNewTargetOnceAndItsStopOnce)
{
    player.RideMonster(hkvVec3(), 600, kRoomMount, 1.0f, 0.1f, nullptr, false);
    CMonster* mount = player.GetRideMonster();
    ASSERT_NE(mount, nullptr);
    // At 0.2 s a frame the 33 ms spacing between reports has always run out, so a missing second
    // report can be put down to the unchanged target and not to the wait.
    Vision::GetTimer()->SetTimeDifference(0.2f);
    mount->SetOrientationYaw(45.0f);
    mount->SetMovePosition(100.0f, 0.0f);
    mount->SetMoving(true);
    // The player's own report goes through the ride, even while its own movement is not synchronised.
    player.MoveReport().SetAllowed(false);
    player.CheckSendMovePacket(0);
    player.CheckSendMovePacket(0);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "the same target once";
    EXPECT_EQ(sent[0].Main(), 5);
    EXPECT_EQ(sent[0].Sub(), 1);
    // SetMoving(true) follows each new position, so the mount counts as under way when the report
    // is checked.
    mount->SetMovePosition(200.0f, 0.0f);
    mount->SetMoving(true);
    player.RideReport().CheckSendRideMovePacket(0);
    EXPECT_EQ(Sent().size(), 1u) << "a new target";
    mount->StopMoving();
    player.RideReport().CheckSendRideMovePacket(0);
    player.RideReport().CheckSendRideMovePacket(0);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "the stop once";
    EXPECT_EQ(sent[0].Sub(), 3);
    // The timer is shared by the process, so the frame time is set back to zero.
    Vision::GetTimer()->SetTimeDifference(0.0f);
}

// The spacing is counted in frame time added up since the last report, so the test chooses the
// frame length to step just under and just over 33 ms.
TEST_F(LocalPlayerRoomTest, ASteeredRideReportsItsNewTargetsNoMoreOftenThanEvery33Milliseconds)
{
    player.RideMonster(hkvVec3(), 600, kRoomMount, 1.0f, 0.1f, nullptr, false);
    CMonster* mount = player.GetRideMonster();
    ASSERT_NE(mount, nullptr);
    mount->SetOrientationYaw(45.0f);
    mount->SetMovePosition(100.0f, 0.0f);
    mount->SetMoving(true);
    // One long frame lets the first target out at once and starts the wait from zero for the short
    // frames that follow.
    Vision::GetTimer()->SetTimeDifference(0.2f);
    player.RideReport().CheckSendRideMovePacket(0);
    ASSERT_EQ(Sent().size(), 1u) << "the ride's first target";
    Vision::GetTimer()->SetTimeDifference(0.01f);
    float x = 100.0f;
    // A new target every frame, as a steered mount gives.
    const auto steerFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
        {
            mount->SetMovePosition(x += 10.0f, 0.0f);
            mount->SetMoving(true);
            player.RideReport().CheckSendRideMovePacket(0);
        }
        return Sent().size();
    };
    // Three frames of 0.01 s make 0.03 s, below the limit; the fourth makes 0.04 s and sends. The
    // second round of three and one shows that the wait starts again after each report.
    EXPECT_EQ(steerFrames(3), 0u) << "0.03 s after the last report";
    EXPECT_EQ(steerFrames(1), 1u) << "0.04 s";
    EXPECT_EQ(steerFrames(3), 0u);
    EXPECT_EQ(steerFrames(1), 1u);
    // The last report went out a moment ago, so only the argument 1 lets this one through without
    // waiting.
    mount->SetMovePosition(x += 10.0f, 0.0f);
    player.RideReport().CheckSendRideMovePacket(1);
    EXPECT_EQ(Sent().size(), 1u) << "a forced report does not wait";
    Vision::GetTimer()->SetTimeDifference(0.0f);
}

// The start goes out as sub 48 and the end as sub 50, both from the player's own loop motion and
// without an answer from the peer.
TEST_F(LocalPlayerRoomTest, AReportedLoopMotionTellsItsStartAndTheEndOfItsLastStage)
{
    // Only the third stage has a name, so the motion starts at its end stage and a single advance
    // finishes it.
    player.WorldInteractions().StartReportedLoopMotion("", "", "End", "");
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 5);
    EXPECT_EQ(sent[0].Sub(), 48);
    ASSERT_TRUE(player.LoopMotion().IsActive());
    // Collision is switched off by hand so that the check below can show that ending the motion
    // switches it back on, along with returning m_sMotion to 1.
    player.SetCollisionEnable(0);
    EXPECT_FALSE(player.AdvanceLoopMotion()) << "nothing follows the end stage";
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 50);
    EXPECT_FALSE(player.LoopMotion().IsActive());
    EXPECT_TRUE(player.IsCollisionEnabled());
    EXPECT_EQ(player.m_sMotion, 1);
}

// The bench row sets nothing but its id and so offers no free place. The refusal must come before
// any join request is sent.
TEST_F(LocalPlayerRoomTest, AFullSocialItemTurnsThePlayerAwayWithAPopUpAndSendsNothing)
{
    uiStrings[920] = u"It is full";
    popups[23004] = Testing::PopUpRow(23004, 0, 920, 920);
    uiText.Load();
    ASSERT_NE(objects.CreateSocialItemObject({.objectId = 8, .socialItemId = kBench}), nullptr);
    player.Nearby().SetSocialItemId(8);
    player.m_sMotion = 1;
    // The drawn weapon is tried first and then put away, so the second refusal can come only from
    // the full bench, which is what opens pop-up 23004.
    player.Stance().SetBattlePose(1);
    EXPECT_FALSE(player.Nearby().UseNearbySocialItem()) << "not with the weapon drawn";
    player.Stance().SetBattlePose(0);
    EXPECT_FALSE(player.Nearby().UseNearbySocialItem()) << "no join request";
    EXPECT_TRUE(GetMessageBox()->IsOpen(23004));
    EXPECT_TRUE(Sent().empty());
}

// Stalls are looked up by their owner's id: 7 is the player's own and 20 the seller's. Picking the
// own one must be recognised by that id and send nothing.
TEST_F(LocalPlayerRoomTest, ClickingTheOwnStallSendsNothingAndAnotherStallInReachAsksForItsShop)
{
    ASSERT_NE(panel->DialogOfType(CPersonalShopObject::kPersonalTradeDialogType), nullptr);
    player.SetPersonalShopInfo(PlayerShopStall::kSelling, u"mine");
    CPersonalShopObject* own = objects.GetPersonalShopObject(7);
    ASSERT_NE(own, nullptr);
    own->OnPicked(0);
    EXPECT_TRUE(Sent().empty());
    // The seller stands 100 units away, well within reach, so distance plays no part in this test.
    VSmartPtr<CPlayer> seller = objects.CreatePlayer(hkvVec3(100, 0, 0), "seller", 1, 20, false, 0);
    ASSERT_NE(seller, nullptr);
    seller->SetPersonalShopInfo(PlayerShopStall::kSelling, u"theirs");
    objects.GetPersonalShopObject(20)->OnPicked(0);
    EXPECT_EQ(Sent().size(), 1u);
}

// The limit of 300 units is inclusive, both for a stall (main 10, sub 14) and for a weapon (main
// 23, sub 65).
TEST_F(LocalPlayerRoomTest, AStallOrAFreeWeaponIsAskedForFromExactlyThreeHundredUnitsButNotFromFarther)
{
    ASSERT_NE(panel->DialogOfType(CPersonalShopObject::kPersonalTradeDialogType), nullptr);
    uint32_t sellerId = 20;
    // Both distances are exact as floats, so 300.0 tests the limit itself and 300.5 the nearest
    // side beyond it without rounding.
    for (const auto& [distance, asks] : {std::pair{300.0f, true}, std::pair{300.5f, false}})
    {
        SCOPED_TRACE(distance);
        VSmartPtr<CPlayer> seller = objects.CreatePlayer(hkvVec3(distance, 0, 0), "seller", 1, sellerId, false, 0);
        ASSERT_NE(seller, nullptr);
        seller->SetPersonalShopInfo(PlayerShopStall::kSelling, u"theirs");
        objects.GetPersonalShopObject(sellerId)->OnPicked(0);
        auto sent = Sent();
        ASSERT_EQ(sent.size(), asks ? 1u : 0u);
        if (asks)
        {
            EXPECT_EQ(sent[0].Main(), 10);
            EXPECT_EQ(sent[0].Sub(), 14);
        }

        // Placed on the y axis, away from the seller on the x axis, but at the same distance. Its
        // id is 420 in the first pass and 421 in the second.
        CDefensiveWeaponObject* weapon = objects.CreateDefensiveWeapon(hkvVec3(0, distance, 0), 400 + sellerId, 0);
        ASSERT_NE(weapon, nullptr);
        weapon->OnPicked(100);
        sent = Sent();
        ASSERT_EQ(sent.size(), asks ? 1u : 0u);
        if (asks)
        {
            EXPECT_EQ(sent[0].Main(), 23);
            EXPECT_EQ(sent[0].Sub(), 65);
        }
        // A fresh id for each pass gives the second one its own player, stall and weapon, as the
        // first ones still exist.
        ++sellerId;
    }
    // At 100 units this weapon is within reach, so the dead status is the one thing that can hold
    // the request back.
    CDefensiveWeaponObject* weapon = objects.CreateDefensiveWeapon(hkvVec3(0, 100, 0), 499, 0);
    ASSERT_NE(weapon, nullptr);
    player.SetStatus(OBJ_STATUS_DIE);
    weapon->OnPicked(100);
    EXPECT_TRUE(Sent().empty()) << "a player who cannot jump does not take a seat";
}

// The stall's owner and the party member are matched by id, so the member is entered with 20, the
// id the seller is created with.
TEST_F(LocalPlayerRoomTest, APartyMembersStallPlateCarriesTheShopTitleWithRelationTwo)
{
    // The {0} is filled with the owner's name, which gives "seller's stall" in text6, while the
    // title from SetPersonalShopInfo goes to text5.
    uiStrings[3051] = u"{0}'s stall";
    uiText.Load();
    SPartyInfo member;
    member.memberId = 20;
    CParty::GetInstance().AddMember(member);
    VSmartPtr<CPlayer> seller = objects.CreatePlayer(hkvVec3(), "seller", 1, 20, false, 0);
    ASSERT_NE(seller, nullptr);
    seller->SetPersonalShopInfo(PlayerShopStall::kSelling, u"Fine swords");
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    const EntityHeadUpDisplay* plate = hud->FindHeadUpDisplay(20, 0);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetStat().text5, u"Fine swords");
    EXPECT_EQ(plate->GetStat().text6, u"seller's stall");
    EXPECT_EQ(plate->GetStat().relation, 2);
}

// CreateShopStallObject is called directly, without SetPersonalShopInfo, so the plate exists but
// nothing has written its two texts yet, although an owner's name was passed in.
TEST_F(LocalPlayerRoomTest, ANewStallsPlateStartsWithoutTextsForItsTitleToFill)
{
    VSmartPtr<CPlayer> seller = objects.CreatePlayer(hkvVec3(), "seller", 1, 20, false, 0);
    ASSERT_NE(seller, nullptr);
    seller->CreateShopStallObject(hkvVec3(), "", u"seller");
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    const EntityHeadUpDisplay* plate = hud->FindHeadUpDisplay(20, 0);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetStat().text6, u"");
    EXPECT_EQ(plate->GetStat().text5, u"");
}

// Opening locks the input and sets focusing mode 1 with the player as the one focused entity; the
// answer undoes both, ending in mode 2, and sends main 17, sub 35.
TEST_F(LocalPlayerRoomTest, TheMazeExitPromptHoldsInputUntilItsAnswerSendsTheLeaveRequest)
{
    uiStrings[900] = u"Leave";
    uiStrings[901] = u"The maze is cleared";
    uiStrings[902] = u"OK";
    popups[kExitPopup] = Testing::PopUpRow(kExitPopup, 1, 901, 900, {902});
    // The pop-up answers itself after 10 seconds, so the Update(11.0f) below stands for letting
    // the time run out without a click.
    popups[kExitPopup].durationSeconds = 10;
    uiText.Load();
    player.OpenMazeExitPrompt();
    EXPECT_TRUE(player.MazeExit().IsOpen());
    EXPECT_FALSE(player.InputLock().IsInputEnabled());
    const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    EXPECT_EQ(scene.GetScreenFocusingMode(), 1);
    ASSERT_EQ(scene.GetScreenFocusEntities().size(), 1u);
    EXPECT_EQ(scene.GetScreenFocusEntities()[0].entityId, player.GetUniqueID());
    // A second opening must leave the focus list alone; adding the player again would make it two
    // entries.
    player.OpenMazeExitPrompt();
    EXPECT_EQ(scene.GetScreenFocusEntities().size(), 1u) << "already open";
    EXPECT_TRUE(Sent().empty());

    GetMessageBox()->Update(11.0f);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 17);
    EXPECT_EQ(sent[0].Sub(), 35);
    EXPECT_FALSE(player.MazeExit().IsOpen());
    EXPECT_TRUE(player.InputLock().IsInputEnabled());
    EXPECT_EQ(scene.GetScreenFocusingMode(), 2);
}

// No row is entered for kExitPopup, so the pop-up cannot open and no answer could ever give the
// input back. The prompt has to undo the lock and the focus itself, without sending the leave
// request.
TEST_F(LocalPlayerRoomTest, AMazeExitPromptWithoutItsPopUpGivesInputBackAtOnce)
{
    player.OpenMazeExitPrompt();
    EXPECT_FALSE(player.MazeExit().IsOpen());
    EXPECT_TRUE(player.InputLock().IsInputEnabled());
    EXPECT_EQ(VGamePlugInSceneManager::GetInstance().GetScreenFocusingMode(), 2);
    EXPECT_TRUE(Sent().empty()) << "nothing asked, nothing left";
}
} // namespace
