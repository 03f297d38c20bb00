// The server's personal-room messages in the play scene: doors and furniture that arrive before the room's
// placement layer wait on the local player and are applied once at the room's set-up; furnishing starts standing;
// a use by a character not yet in the world waits for it; the removal reply sends the interior piece that waited
// for it, once; the board replies tell the wait in minutes and keep the posts; the flowerpots follow their replies.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraBatchModifier.h"
#include "GameClient/Camera/ScreenFadeInOut.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/RoomPollen.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{
using Testing::Payload;
constexpr uint16_t kMessagesRoomMaze = 20001;
constexpr uint8_t kMessagesRoomMazeKind = 6;
constexpr uint8_t kMessagesMyRoomMain = 38;
// Wider than 32 bits on purpose of the checks: cut to 32 bits it would read 7, so each comparison
// with it also proves that the key travels whole.
constexpr int64_t kMessagesChairKey = 0x500000007;
constexpr int32_t kMessagesGuest = 42;
constexpr uint16_t kMessagesBoardWaitPopup = 29093;
constexpr uint32_t kMessagesFrontDoorItem = 7006;
constexpr uint32_t kMessagesBench = 7011;
constexpr uint32_t kMessagesWallpaper = 7013;
constexpr uint32_t kMessagesOtherWallpaper = 7014;

class PlaySceneMyRoomMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // The base set-up runs first because it makes the panel used here. The movie is registered
    // before the panel is initialized again, since that second start is what loads it.
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // The container loads again over the shipped description, whose root clip draws the message box.
        Testing::RegisterSampleMovie(panel->GetMovieFilePath(), "GameContainer");
        panel->Deinitialize();
        panel->Initialize();
        // The room manager is one shared instance that outlives a test, so rooms, the waiting
        // piece and the flowerpots are emptied both here and in TearDown.
        rooms.Reset();
        rooms.ClearPendingFurniture();
        rooms.ClearMyPollens();
    }
    // Clears the shared managers and removes the door entities while the scene still stands, then
    // lets the base class take the scene down.
    void TearDown() override
    {
        rooms.Reset();
        rooms.ClearPendingFurniture();
        rooms.ClearMyPollens();
        CMyRoomNoticeManager::GetInstance().Init();
        for (VisBaseEntity_cl* door : doors)
            Vision::Game.RemoveEntity(door);
        PlaySceneFixture::TearDown();
    }
    // The room is entered: the scene starts in the room maze and makes the placement layer.
    CBatchLayer* StartInRoom()
    {
        // Order matters here: the maze and the layout count are set before the scene starts,
        // because the start makes the placement layer. Messages delivered before this call find no
        // layer and wait on the player; later ones reach the layer directly. The expectation does
        // not stop a test, so callers that use the layer assert it is not null.
        EnterMaze(kMessagesRoomMaze, kMessagesRoomMazeKind);
        player->MyRoom().SetLayoutCount(1);
        EXPECT_EQ(scene.ActivateScene(), 0);
        return scene.GetPlacementLayer();
    }
    // The room type of StartInRoom with a front door item, and the room scene's doors A to F.
    void GiveRoomItsFrontDoors()
    {
        // The new item is added to the weapon rows because the whole table is replaced below; a
        // list with the door alone would lose the weapon item.
        Testing::CharacterTableRows rows = Testing::WeaponItemRows(kWeaponItem);
        tb_Item door;
        door.id = kMessagesFrontDoorItem;
        // The item and its furniture row share one number, so the room's default door leads from
        // the item through furnitureId to the furniture row.
        door.furnitureId = kMessagesFrontDoorItem;
        rows.items.push_back(door);
        characterTables->ReplaceTable("tb_Item", rows.items);
        tb_Myroom_Furniture doorRow;
        doorRow.id = kMessagesFrontDoorItem;
        doorRow.category = 6;
        doorRow.doorBlockerName = u"0";
        characterTables->ReplaceTable("tb_Myroom_Furniture", std::vector<tb_Myroom_Furniture>{doorRow});
        tb_Myroom_Greed room;
        room.id = 1;
        room.defaultFrontDoor = static_cast<int32_t>(kMessagesFrontDoorItem);
        characterTables->ReplaceTable("tb_Myroom_Greed", std::vector<tb_Myroom_Greed>{room});
        // Makes six entities keyed FrontDoor_A to FrontDoor_F. They are kept in doors so that
        // TearDown can remove them.
        for (char letter = 'A'; letter <= 'F'; ++letter)
        {
            VisBaseEntity_cl* entity = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3());
            entity->SetObjectKey((std::string("FrontDoor_") + letter).c_str());
            doors.push_back(entity);
        }
    }
    // The room type of StartInRoom with its 10 x 8 x 5 grid, a 2 x 1 bench and two wallpapers.
    void GiveRoomItsGoods()
    {
        Testing::CharacterTableRows rows = Testing::WeaponItemRows(kWeaponItem);
        std::vector<tb_Myroom_Furniture> furniture;
        // Each entry is item id, category and footprint width. The first spells out std::tuple so
        // that the plain braces after it take the same type. The bench is 2 cells wide; the
        // wallpapers take category 3 and width 1.
        for (const auto& [id, category, width] : {std::tuple{kMessagesBench, 1u, 2u}, {kMessagesWallpaper, 3u, 1u},
                                                  {kMessagesOtherWallpaper, 3u, 1u}})
        {
            tb_Item item;
            item.id = id;
            item.furnitureId = id;
            rows.items.push_back(item);
            tb_Myroom_Furniture row;
            row.id = id;
            row.category = category;
            row.footprintWidth = width;
            row.footprintDepth = 1;
            row.modelName = u"Bench";
            furniture.push_back(row);
        }
        characterTables->ReplaceTable("tb_Item", rows.items);
        characterTables->ReplaceTable("tb_Myroom_Furniture", furniture);
        tb_Myroom_Greed room;
        room.id = 1;
        room.gridWidth = 10;
        room.gridDepth = 8;
        room.gridHeight = 5;
        // The room's own default wallpaper is the same item that the wallpaper test later places
        // as piece 600.
        room.defaultWallpaper = static_cast<int32_t>(kMessagesWallpaper);
        characterTables->ReplaceTable("tb_Myroom_Greed", std::vector<tb_Myroom_Greed>{room});
    }
    // The pieces of the n-th edit-end request: serial, item, rotation, cell.
    std::vector<std::tuple<int64_t, uint32_t, uint8_t, uint32_t>> EditEndList(size_t n)
    {
        // Reads a 16-bit count and then, for each piece, 8 bytes of serial, 4 of item, 1 of
        // rotation and 4 of cell. The reads must keep this order, as the reader moves on with each
        // call. The request must already have arrived, so callers check CountRequests before they
        // ask for entry n.
        Testing::PeerReader reader = Peer().ReceivedOf(kMessagesMyRoomMain, 6)[n].Reader();
        // Round brackets make a list of that many empty pieces, which the loop then fills in place
        // through the references.
        std::vector<std::tuple<int64_t, uint32_t, uint8_t, uint32_t>> pieces(reader.U16());
        for (auto& [serial, item, rotation, cell] : pieces)
        {
            serial = static_cast<int64_t>(reader.U64());
            item = reader.U32();
            rotation = reader.U8();
            cell = reader.U32();
        }
        return pieces;
    }
    // Walks the whole call log and lets each later OpenMessageBox overwrite the earlier one, so
    // the newest text wins. The text is the second argument; without the movie or such a call the
    // result is empty.
    std::u16string LastMessageBoxText() const
    {
        const VScaleformMovieInstance* movie =
            VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel->GetMovieFilePath());
        std::u16string text;
        if (!movie) return text;
        for (const auto& call : movie->GetCallLog())
            if (call.name == "OpenMessageBox" && call.args.size() > 1) text = call.args[1].GetStringW();
        return text;
    }

    // A reference to the shared manager and not a copy, so what a test sets here is what the
    // message handlers see.
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    Testing::UITextRows uiText;
    std::vector<VisBaseEntity_cl*> doors;
};

TEST_F(PlaySceneMyRoomMessagesTest, DoorsThatArriveBeforeTheLayerWaitAndOpenOnceAtTheRoomsSetUp)
{
    GiveRoomItsFrontDoors();
    // Sent before StartInRoom, so there is no layer to take the list and both door numbers stay on
    // the player.
    Payload(kMessagesMyRoomMain, 39, STDoorStateList{{3, 5}}).Deliver();
    EXPECT_EQ(player->MyRoom().Doors(), (std::vector<uint8_t>{3, 5})) << "no layer yet: the doors wait";
    CBatchLayer* layer = StartInRoom();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->IsDoorOpen(3));
    EXPECT_TRUE(layer->IsDoorOpen(5));
    // Door 4 was not in the list, which shows that the set-up opens the listed doors and not the
    // whole row.
    EXPECT_FALSE(layer->IsDoorOpen(4));
    EXPECT_TRUE(player->MyRoom().Doors().empty()) << "taken once";

    // The last value is the new state: 0 closes door 3, which the set-up had opened.
    Payload(kMessagesMyRoomMain, 38, STMyRoomDoorStateInfo{static_cast<int32_t>(player->GetID()), 3, 0}).Deliver();
    EXPECT_FALSE(layer->IsDoorOpen(3)) << "with the layer a door message applies at once";
    // With the layer present the list is applied to it, and nothing is left on the player for a
    // later set-up to open a second time.
    Payload(kMessagesMyRoomMain, 39, STDoorStateList{{4}}).Deliver();
    EXPECT_TRUE(layer->IsDoorOpen(4));
    EXPECT_TRUE(player->MyRoom().Doors().empty());
}

TEST_F(PlaySceneMyRoomMessagesTest, TheOwnDoorAnswerLetsTheLocalPlayersMovementBeReportedAgain)
{
    StartInRoom();
    // Reporting is switched off by hand so that the two answers can be told apart: id 42 leaves it
    // off, the player's own id turns it on.
    player->MoveReport().SetAllowed(false);
    Payload(kMessagesMyRoomMain, 38, STMyRoomDoorStateInfo{kMessagesGuest, 255, 0}).Deliver();
    EXPECT_FALSE(player->MoveReport().IsAllowed()) << "another character's answer changes nothing";
    Payload(kMessagesMyRoomMain, 38, STMyRoomDoorStateInfo{static_cast<int32_t>(player->GetID()), 255, 0}).Deliver();
    EXPECT_TRUE(player->MoveReport().IsAllowed());
}

TEST_F(PlaySceneMyRoomMessagesTest, FurnitureLoadedBeforeTheLayerIsPlacedAtTheRoomsSetUpOnce)
{
    STMyRoomItemList load;
    // The values are key, item, rotation and place. The checks below read them back from the
    // player's waiting list, where they stay until a layer exists.
    load.items = {STMyRoomItemInfo{kMessagesChairKey, 7001, 1, 12}};
    Payload(kMessagesMyRoomMain, 1, load).Deliver();
    ASSERT_EQ(player->MyRoom().Items().size(), 1u);
    EXPECT_EQ(player->MyRoom().Items()[0].key, kMessagesChairKey);
    EXPECT_EQ(player->MyRoom().Items()[0].itemId, 7001u);
    EXPECT_EQ(player->MyRoom().Items()[0].placeValue, 12);
    StartInRoom();
    EXPECT_TRUE(player->MyRoom().Items().empty()) << "taken by the set-up";
}

TEST_F(PlaySceneMyRoomMessagesTest, FurnishingStartsWithTheSeatGivenUpOnceAndEndsWithInputBack)
{
    // Without a layer there is nothing to furnish, so no request to leave a seat may go out.
    Payload(kMessagesMyRoomMain, 5).Deliver();
    EXPECT_EQ(CountRequests(kMessagesMyRoomMain, 35), 0u) << "no layer: only the log line";
    CBatchLayer* layer = StartInRoom();
    ASSERT_NE(layer, nullptr);
    // Marks the chair as in use, which gives the start of furnishing a seat to give up. Request 35
    // must then name this key.
    player->FurnitureUse().SetUsedRoomItemId(static_cast<uint64_t>(kMessagesChairKey));
    Payload(kMessagesMyRoomMain, 5).Deliver();
    EXPECT_TRUE(layer->IsInputEnabled());
    ASSERT_EQ(CountRequests(kMessagesMyRoomMain, 35), 1u) << "the seat is given up first";
    // The request holds the player's id in 32 bits and then the furniture key in 64 bits, so the
    // reads follow that order.
    Testing::PeerReader reader = Peer().ReceivedOf(kMessagesMyRoomMain, 35)[0].Reader();
    EXPECT_EQ(reader.U32(), player->GetID());
    EXPECT_EQ(static_cast<int64_t>(reader.U64()), kMessagesChairKey);

    // The reply that ends furnishing takes input away from the layer again.
    Payload(kMessagesMyRoomMain, 6).Deliver();
    EXPECT_FALSE(layer->IsInputEnabled());
}

// The room camera of furnishing keeps within the room box (without event box 9001 the 10 x 8 grid of 50-unit
// cells about the room's origin), its low corner 10 higher.
TEST_F(PlaySceneMyRoomMessagesTest, FurnishingKeepsTheRoomCameraWithinTheRoomBox)
{
    GiveRoomItsGoods();
    CBatchLayer* layer = StartInRoom();
    ASSERT_NE(layer, nullptr);
    // The camera has to exist before the furnishing message, because the room bounds are read from
    // a modifier that belongs to it.
    const CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    ASSERT_NE(camera, nullptr);
    Payload(kMessagesMyRoomMain, 5).Deliver();
    const auto* room = camera->GetModifierAs<CameraBatchModifier>(CAMERA_MODIFIER_BATCH);
    ASSERT_NE(room, nullptr);
    const hkvVec3 origin = layer->GetOrigin();
    // Half of 10 cells of 50 units is 250 and half of 8 is 200, so the box runs from -250 to 250
    // and from -200 to 200 around the origin. The lower z is raised by 10.
    EXPECT_EQ(room->m_Bounds.m_vMin, origin + hkvVec3(-250.0f, -200.0f, 10.0f));
    EXPECT_EQ(room->m_Bounds.m_vMax.x, origin.x + 250.0f);
    EXPECT_EQ(room->m_Bounds.m_vMax.y, origin.y + 200.0f);
    // The main camera is shared by the scene tests, so it is removed here and its entity freed
    // before the next one makes its own.
    CLogicCamera_cl::RemoveMainCamera();
    Vision::Game.FreeRemovedEntities();
}

TEST_F(PlaySceneMyRoomMessagesTest, AUseByACharacterNotYetInTheWorldWaitsOnTheLocalPlayer)
{
    STMyRoomItemUseInfo use;
    use.userId = kMessagesGuest;
    use.objectKey = kMessagesChairKey;
    // The first byte comes back as the seat and the second as the variant. Different values are
    // used so that swapping them would fail.
    use.bytes = {2, 1};
    Payload(kMessagesMyRoomMain, 34, use).Deliver();
    ASSERT_EQ(player->MyRoom().WaitingUses().size(), 1u);
    const LocalPlayerMyRoom::MyRoomFurnitureUser& waiting = player->MyRoom().WaitingUses()[0];
    EXPECT_EQ(waiting.characterId, static_cast<uint32_t>(kMessagesGuest));
    EXPECT_EQ(waiting.objectKey, static_cast<uint64_t>(kMessagesChairKey));
    EXPECT_EQ(waiting.seat, 2);
    EXPECT_EQ(waiting.variant, 1);

    STMyRoomUserInfo users;
    // This entry names character 43, so it joins the waiting use of character 42 and the list
    // grows to two instead of replacing one.
    users.users = {STMyRoomUserEntry{kMessagesGuest + 1, kMessagesChairKey, {0, 0}}};
    Payload(kMessagesMyRoomMain, 36, users).Deliver();
    EXPECT_EQ(player->MyRoom().WaitingUses().size(), 2u) << "without the layer every used-users entry waits";
    player->MyRoom().ClearWaitingUses();
}

TEST_F(PlaySceneMyRoomMessagesTest, TheLocalPlayersUseWaitsForItsFadeAndItsReleaseWithoutFurnitureComesAtOnce)
{
    // The player's own use runs behind a screen fade, so the test needs a main camera that carries
    // the fade modifier.
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    auto* fade = camera->GetModifierAs<ScreenFadeInOut>(CAMERA_MODIFIER_SCREEN_FADE);
    ASSERT_NE(fade, nullptr);
    STMyRoomItemUseInfo use;
    use.userId = static_cast<int32_t>(player->GetID());
    use.objectKey = kMessagesChairKey;
    Payload(kMessagesMyRoomMain, 34, use).Deliver();
    EXPECT_TRUE(player->Furniture().IsUsePending()) << "the answer to the player's own use: pending until dark";
    EXPECT_EQ(player->FurnitureUse().GetUsedRoomItemId(), PlayerFurnitureUse::kNoRoomItem)
        << "not before the screen is dark";
    // Fifteen frames of 0.1 seconds give the fade 1.5 seconds to get dark. The fade moves before
    // the scene in each frame, so the scene's update sees the fade's newest state when it looks at
    // the pending use.
    for (int32_t frame = 0; frame < 15; ++frame)
    {
        if (fade->IsActive()) fade->Update(0.1f);
        scene.DoUpdateScene(0.1f);
    }
    EXPECT_FALSE(player->Furniture().IsUsePending()) << "the player found again by its id used the furniture";

    // Switched off by hand so that the release has something to restore. No furniture is in use at
    // this point, so it needs no second fade.
    player->MoveReport().SetAllowed(false);
    STMyRoomItemReleaseInfo release;
    release.userId = use.userId;
    release.objectKey = kMessagesChairKey;
    Payload(kMessagesMyRoomMain, 35, release).Deliver();
    EXPECT_TRUE(player->MoveReport().IsAllowed()) << "no furniture in use: released at once";
    CLogicCamera_cl::RemoveMainCamera();
}

TEST_F(PlaySceneMyRoomMessagesTest, TheRemovalReplySendsTheInteriorPieceThatWaitedForItOnce)
{
    // Message 33 carries one 64-bit key. With no piece waiting the reply leads to no add request.
    Payload(kMessagesMyRoomMain, 33).Put(int64_t{77}).Deliver();
    EXPECT_EQ(CountRequests(kMessagesMyRoomMain, 32), 0u) << "nothing waits";
    // The waiting piece has another key than the removed 77, and it is still sent: the reply
    // itself releases it, without comparing the two keys.
    rooms.SetPendingFurniture(STMyRoomItemInfo{kMessagesChairKey, 7002, 0, 0});
    Payload(kMessagesMyRoomMain, 33).Put(int64_t{77}).Deliver();
    ASSERT_EQ(CountRequests(kMessagesMyRoomMain, 32), 1u);
    Testing::PeerReader reader = Peer().ReceivedOf(kMessagesMyRoomMain, 32)[0].Reader();
    EXPECT_EQ(static_cast<int64_t>(reader.U64()), kMessagesChairKey);
    EXPECT_EQ(reader.U32(), 7002u);
    // The waiting slot is emptied by the send, and a key of 0 means that nothing waits. That is
    // what keeps the second reply from adding the piece again.
    EXPECT_EQ(rooms.GetPendingFurniture().objectKey, 0);
    Payload(kMessagesMyRoomMain, 33).Put(int64_t{78}).Deliver();
    EXPECT_EQ(CountRequests(kMessagesMyRoomMain, 32), 1u) << "a second reply sends nothing";
}

TEST_F(PlaySceneMyRoomMessagesTest, AMovedServerItemIsSentOnlyAtTheEditsEndAndNoChangeSendsAnEmptyList)
{
    GiveRoomItsGoods();
    // The bench, serial 500, arrives before the layer at rotation 0 and cell 12. The set-up then
    // puts it in both views, the saved pieces and the placed ones.
    Payload(kMessagesMyRoomMain, 1, STMyRoomItemList{{{500, static_cast<int32_t>(kMessagesBench), 0, 12}}}).Deliver();
    CBatchLayer* layer = StartInRoom();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->FindSavedObject(500), nullptr) << "the room's pieces are the server's";
    ASSERT_NE(layer->GetBatchObject(500), nullptr);
    // The request goes out even without a change, so the server still learns that the edit is
    // over; its count is then 0.
    layer->SendEditEnd();
    ASSERT_EQ(CountRequests(kMessagesMyRoomMain, 6), 1u);
    EXPECT_TRUE(EditEndList(0).empty()) << "no change: an empty list";

    // The bench is turned and moved in the arrange menu and confirmed: nothing goes out yet.
    layer->ApplyItemAdd(STMyRoomItemInfo{500, static_cast<int32_t>(kMessagesBench), 1, 3});
    EXPECT_EQ(CountRequests(kMessagesMyRoomMain, 32), 0u);
    EXPECT_EQ(CountRequests(kMessagesMyRoomMain, 6), 1u);
    EXPECT_EQ(layer->FindSavedObject(500)->m_cellId, 12u) << "the saved view waits for the edit's end";
    // Now the placed view differs from the saved one, so the list holds the bench with its new
    // rotation 1 and cell 3.
    layer->SendEditEnd();
    ASSERT_EQ(CountRequests(kMessagesMyRoomMain, 6), 2u);
    using Piece = std::tuple<int64_t, uint32_t, uint8_t, uint32_t>;
    EXPECT_EQ(EditEndList(1), (std::vector<Piece>{{500, kMessagesBench, 1, 3}}));

    // The reply copies the edit into the saved view: its cell goes from 12 to 3. With both views
    // equal again, the third edit end sends an empty list.
    Payload(kMessagesMyRoomMain, 6).Deliver();
    EXPECT_EQ(layer->FindSavedObject(500)->m_cellId, 3u) << "the reply makes the placed view the saved one";
    EXPECT_FALSE(layer->AreEditVisualsOn());
    layer->SendEditEnd();
    ASSERT_EQ(CountRequests(kMessagesMyRoomMain, 6), 3u);
    EXPECT_TRUE(EditEndList(2).empty());
}

TEST_F(PlaySceneMyRoomMessagesTest, TheArrangeMenuTurnsAndConfirmsAPlacedPieceWithoutARequestUntilTheEditsEnd)
{
    GiveRoomItsGoods();
    Payload(kMessagesMyRoomMain, 1, STMyRoomItemList{{{500, static_cast<int32_t>(kMessagesBench), 0, 12}}}).Deliver();
    CBatchLayer* layer = StartInRoom();
    ASSERT_NE(layer, nullptr);
    CBatchObject* bench = layer->GetBatchObject(500);
    ASSERT_NE(bench, nullptr);
    // The arrange menu takes no piece of its own but works on the selected one, so the selection
    // must come first.
    layer->SelectObject(bench);
    // Entry 0 turns the piece. The turn changes the cell as well as the rotation: from rotation 0
    // at cell 12 to rotation 1 at cell 3.
    layer->OnArrangeMenu(0);
    EXPECT_EQ(bench->m_rotation, 1);
    EXPECT_EQ(bench->m_cellId, 3u) << "the 2 x 1 bench turns about its centre";
    layer->OnArrangeMenu(2);
    EXPECT_EQ(layer->GetSelectedObject(), nullptr) << "a placed piece is confirmed at once";
    EXPECT_EQ(CountRequests(kMessagesMyRoomMain, 32), 0u);
    // Turning and confirming sent no add request; this one list carries the result of both.
    layer->SendEditEnd();
    ASSERT_EQ(CountRequests(kMessagesMyRoomMain, 6), 1u);
    using Piece = std::tuple<int64_t, uint32_t, uint8_t, uint32_t>;
    EXPECT_EQ(EditEndList(0), (std::vector<Piece>{{500, kMessagesBench, 1, 3}}));
}

TEST_F(PlaySceneMyRoomMessagesTest, AWallpaperReplaceSendsOneRemovalAndHoldsTheAddUntilItsReply)
{
    GiveRoomItsGoods();
    Payload(kMessagesMyRoomMain, 1, STMyRoomItemList{{{600, static_cast<int32_t>(kMessagesWallpaper), 0, 0}}}).Deliver();
    CBatchLayer* layer = StartInRoom();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->GetBatchObject(600), nullptr);
    EXPECT_FALSE(layer->GetBatchObject(600)->HasVisual()) << "interior pieces have no model of their own";

    // Wallpaper 600 is in place, so the new one cannot be added yet. The layer asks for the
    // removal of 600 and leaves 601 with the room manager as the waiting piece.
    layer->BeginPlaceItem(601, kMessagesOtherWallpaper, 0);
    ASSERT_EQ(CountRequests(kMessagesMyRoomMain, 33), 1u);
    EXPECT_EQ(static_cast<int64_t>(Peer().ReceivedOf(kMessagesMyRoomMain, 33)[0].Reader().U64()), 600);
    EXPECT_EQ(CountRequests(kMessagesMyRoomMain, 32), 0u) << "the add waits for the removal";
    EXPECT_EQ(rooms.GetPendingFurniture().objectKey, 601);

    // The reply does two things: it takes 600 out of the layer and sends the add that waited.
    Payload(kMessagesMyRoomMain, 33).Put(int64_t{600}).Deliver();
    EXPECT_EQ(layer->GetBatchObject(600), nullptr);
    ASSERT_EQ(CountRequests(kMessagesMyRoomMain, 32), 1u);
    Testing::PeerReader add = Peer().ReceivedOf(kMessagesMyRoomMain, 32)[0].Reader();
    EXPECT_EQ(static_cast<int64_t>(add.U64()), 601);
    EXPECT_EQ(add.U32(), kMessagesOtherWallpaper);

    // The add reply places the new wallpaper; with none placed the next pick adds at once.
    Payload(kMessagesMyRoomMain, 32, STMyRoomItemInfo{601, static_cast<int32_t>(kMessagesOtherWallpaper), 0, 0}).Deliver();
    ASSERT_NE(layer->GetBatchObject(601), nullptr);
    // Taken out on the layer alone, with no message. No wallpaper is left to replace, so picking
    // 602 sends a second add and the removal count stays at 1.
    layer->RemoveItem(601);
    layer->BeginPlaceItem(602, kMessagesWallpaper, 0);
    EXPECT_EQ(CountRequests(kMessagesMyRoomMain, 33), 1u);
    EXPECT_EQ(CountRequests(kMessagesMyRoomMain, 32), 2u);
}

TEST_F(PlaySceneMyRoomMessagesTest, ABoardWriteTooSoonTellsTheWaitInWholeMinutesAtLeastOne)
{
    // The texts and the pop-up row are loaded before the message box is made. The row shows text
    // 501, whose {0} takes the minutes.
    uiText.texts = {{500, u"Board"}, {501, u"Wait {0} minutes"}};
    uiText.popups[kMessagesBoardWaitPopup] = Testing::PopUpRow(kMessagesBoardWaitPopup, 1, 501, 500, {500});
    uiText.Load();
    UIManager::GetInstance().CreateMessageBox();
    // The panel is not the registered one, so the box finds its clip by the panel's root clip name.
    panel->SetRootClipName(InGamePanel_cl::kRootClip);
    SetCurrentPanel(panel.GetPtr());
    VScaleformValue root;
    // The clip is read from the movie and stored under its name in the panel, because the box
    // draws through the panel's root clip.
    VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel->GetMovieFilePath())->GetVariable(
        InGamePanel_cl::kRootClip, root);
    panel->StoreDictionaryValue(InGamePanel_cl::kRootClip, root);
    const struct
    {
        int32_t seconds;
        const char16_t* shown;
    } kCases[] = {{150, u"Wait 2 minutes"}, {59, u"Wait 1 minutes"}};
    // 150 seconds make 2 whole minutes with the rest dropped; 59 seconds would make 0 and are
    // raised to 1.
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.seconds);
        STMyRoomBoardWriteReply reply;
        reply.values = {58244, c.seconds};
        Payload(kMessagesMyRoomMain, 66, reply).Deliver();
        EXPECT_TRUE(GetMessageBox()->IsOpen(kMessagesBoardWaitPopup));
        EXPECT_EQ(LastMessageBoxText(), c.shown);
        // Closed before the next round so that its reply opens a new box, with a new logged text
        // to compare.
        GetMessageBox()->RemoveCurrentMessageBox();
    }
}

TEST_F(PlaySceneMyRoomMessagesTest, TheRankRewardResultOpensItsPopUpAndAResultBeyondThePopUpsNone)
{
    constexpr uint16_t kRewardRefusal = 704;
    uiText.texts = {{500, u"Room"}, {501, u"Not yet"}};
    uiText.popups[kRewardRefusal] = Testing::PopUpRow(kRewardRefusal, 1, 501, 500, {500});
    uiText.Load();
    UIManager::GetInstance().CreateMessageBox();
    panel->SetRootClipName(InGamePanel_cl::kRootClip);
    SetCurrentPanel(panel.GetPtr());
    VScaleformValue root;
    VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel->GetMovieFilePath())->GetVariable(
        InGamePanel_cl::kRootClip, root);
    panel->StoreDictionaryValue(InGamePanel_cl::kRootClip, root);
    // 65536 + 704 would become 704 again if it were cut to 16 bits. No box may open, so the result
    // has to be checked at its full width first.
    Payload(kMessagesMyRoomMain, 72, STIntResult{65536 + kRewardRefusal}).Deliver();
    EXPECT_FALSE(GetMessageBox()->IsOpen(kRewardRefusal)) << "not cut to the pop-up it would wrap to";
    // The same row opens with the plain number, which shows that the silence above came from the
    // range and not from a missing pop-up.
    Payload(kMessagesMyRoomMain, 72, STIntResult{kRewardRefusal}).Deliver();
    EXPECT_TRUE(GetMessageBox()->IsOpen(kRewardRefusal));
    GetMessageBox()->RemoveCurrentMessageBox();
}

// One message carries the page of posts and then the player's own post. Both have the writer 11,
// so the second page entry takes over the text of the own post while the page keeps its two
// entries.
TEST_F(PlaySceneMyRoomMessagesTest, TheBoardListKeepsThePageAndTheRoomPostReplacesItsWritersCopy)
{
    STMyRoomBoardList page;
    page.posts.resize(2);
    page.posts[0].postValues = {10, 0, 0, 0};
    page.posts[1].postValues = {11, 0, 0, 0};
    STMyRoomBoardPost roomPost;
    roomPost.postValues = {11, 0, 4, 5};
    roomPost.postText = u"hello";
    // The two records are written one behind the other with nothing between them, in the order the
    // handler reads them.
    const Testing::PeerFields fields =
        Testing::PeerFields().Raw(Testing::PeerRecord(page).Data()).Raw(Testing::PeerRecord(roomPost).Data());
    // The message starts with its main and sub number, and the record bytes follow.
    std::vector<uint8_t> bytes{kMessagesMyRoomMain, 68};
    bytes.insert(bytes.end(), fields.Data().begin(), fields.Data().end());
    Testing::DeliverReceived(kMessagesMyRoomMain, 68, bytes);
    const CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
    ASSERT_EQ(board.GetBoardPosts().size(), 2u);
    EXPECT_EQ(board.GetBoardPosts()[1].postText, u"hello");
    EXPECT_EQ(board.GetMyBoardPost().postValues[2], 4);
}

TEST_F(PlaySceneMyRoomMessagesTest, FlowerpotRepliesKeepOneRecordAPotAndEmptyItOnHarvest)
{
    Payload(kMessagesMyRoomMain, 48, STPollenList{{Testing::GrowingPollen(1, 10), Testing::GrowingPollen(2, 20)}}).Deliver();
    ASSERT_EQ(rooms.GetPollenCount(), 2u);
    // Pot 2 is already known, so its record is replaced and the count stays at 2. The new record
    // brings one helper, character 42.
    Payload(kMessagesMyRoomMain, 54, Testing::GrowingPollen(2, 30, {kMessagesGuest})).Deliver();
    EXPECT_EQ(rooms.GetPollenCount(), 2u);
    EXPECT_TRUE(rooms.HasPollenHelp(2, kMessagesGuest));
    EXPECT_NE(rooms.FindMyPollen(2), nullptr) << "an update is the own room's too";
    // The harvest result names the pot. The item and the helpers are cleared, but the record stays
    // in the list, so the pot can still be found.
    Payload(kMessagesMyRoomMain, 51, STIntResult{2}).Deliver();
    ASSERT_NE(rooms.FindPollen(2), nullptr) << "the pot stays, empty";
    EXPECT_EQ(rooms.FindPollen(2)->cultivationItem, 0);
    EXPECT_FALSE(rooms.HasPollenHelp(2, kMessagesGuest));
    // Pot 9 has no record, and a reply about it must not make one.
    Payload(kMessagesMyRoomMain, 55, STIntResult{9}).Deliver();
    EXPECT_EQ(rooms.GetPollenCount(), 2u) << "an unknown pot is not added";
}
} // namespace
