// The play scene's handlers of the personal room's messages (main 38) that load, enter, name and furnish the
// room, add and remove its furniture, let characters use it, open its doors and tell why a visitor left. The
// room's picture is CMyRoomMgr's; the furniture stands on the scene's placement layer. Messages that arrive
// before the layer or a character exists wait on the local player until the layer's set-up or the character's
// creation takes them, once.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CultivationDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kRoomCreatedPopup = 22001;
// Both fades, into a seat and out of it, are given this length, so sitting down and standing up
// take equally long.
constexpr float kFurnitureFadeSeconds = 1.0f;
// Added to the height of the layer's edit eye only. An eye at (0, 0, 50) starts at (0, 0, 60),
// while the centre and the look-at point stay as the layer gave them, so the view tilts down a
// little more.
constexpr float kEditEyeLift = 10.0f;
// A door number that names no door. A door-state message carrying it gives the local character
// leave to report its moves again instead of turning a door.
constexpr uint8_t kOwnDoorAnswer = 255;

void LogRoomLine(const char* line)
{
    CDebugLog::GetInstance()->ShowLog(2, "%s", line);
}

// Null when there is no object manager, and callers treat a null result as a character that isn't
// there. The delayed callbacks keep the id and call this again instead of holding a pointer.
CPlayer* FindRoomUser(int32_t id)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetPlayer(static_cast<uint32_t>(id)) : nullptr;
}

// UseFurniture and ReleaseUsedFurniture take the 64-bit key as two halves. Key 0x0000000500000007
// gives 7 here and 5 from FurnitureKeyHigh; swapping the halves would name another piece.
uint32_t FurnitureKeyLow(int64_t key)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(key));
}

uint32_t FurnitureKeyHigh(int64_t key)
{
    // The key is made unsigned before the shift, so the upper bits fill with zeros whatever its
    // sign.
    return static_cast<uint32_t>(static_cast<uint64_t>(key) >> 32);
}

hkvVec3 RoomPoint(const std::array<float, 3>& at)
{
    return hkvVec3(at[0], at[1], at[2]);
}

const VColorRef& FurnitureFadeColour()
{
    // The fade request holds this colour's address and its callback runs later, so the colour must
    // outlive the handler. A function-local static does; a local variable would not.
    static const VColorRef black(0, 0, 0, 255);
    return black;
}

// Parks a use that can't be carried out yet on the local player. The key keeps its bits when cast
// to unsigned. Both the single use message and the list of seated users end up here, so the two
// wait in the same form.
void WaitForRoomUser(CMyPlayer& me, int32_t userId, int64_t key, uint8_t seat, uint8_t variant)
{
    me.MyRoom().WaitForUse(
        {static_cast<uint32_t>(userId), static_cast<uint64_t>(key), seat, static_cast<int32_t>(variant)});
}

// The room's own name: the setting the room was given, the record's name.
void StoreRoom(const STMyRoomInfo& room)
{
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    rooms.SetRoomIndex(static_cast<int16_t>(room.value), room.shorts[1]);
    rooms.SetSetting(room.textFlag, room.roomText);
}

} // namespace

// Places nothing, even if a layer already stands: each piece goes to the local player's room
// store. Without a local player the list is read and dropped.
void PlayScene::receive_eSUB_CMD_MYROOM_LOAD(XPacket& packet)
{
    STMyRoomItemList list;
    // A record that can't be read ends the handler before anything has changed. The other handlers
    // here that read a packet keep to the same rule.
    if (!ReadRecord(packet, list)) return;
    if (CMyPlayer* me = MyPlayer())
        for (const STMyRoomItemInfo& item : list.items)
            me->MyRoom().AddItem(
                {item.objectKey, static_cast<uint32_t>(item.placeValue), item.placeFlag, item.placeValue2});
    LogRoomLine("eSUB_CMD_MYROOM_LOAD");
}

// Moves control from the character to the placement layer. The layer is checked first, because
// returning after the character's input was switched off would leave the player with neither.
// receive_eSUB_CMD_MYROOM_EDIT_END hands control back.
void PlayScene::receive_eSUB_CMD_MYROOM_EDIT_START(XPacket&)
{
    CBatchLayer* layer = GetPlacementLayer();
    if (!layer)
    {
        LogRoomLine("Can't Edit Batch Layer. Didn't make BatchLayer!!");
        return;
    }
    if (CMyPlayer* me = MyPlayer())
    {
        me->SetEnableInputProcess(0);
        // Furnishing starts standing: the seat is given up first.
        if (me->FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem)
            me->RequestReleaseUsedFurniture();
    }
    layer->SetInputEnabled(true);
    // The view is copied from the layer, so lifting the eye leaves the layer's own edit camera as
    // it was.
    const CBatchLayer::EditCamera view = layer->GetEditCamera();
    const hkvVec3 eye = view.eye + hkvVec3(0.0f, 0.0f, kEditEyeLift);
    UIManager::GetInstance().ShowMouseCursor(true);
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
        camera->StartBatchCamera(view.centre, eye, view.lookAt, view.value);
    LogRoomLine("eSUB_CMD_MYROOM_EDIT_START");
}

// Undoes the start of editing. Only the layer's part depends on the layer: camera, cursor and
// character input are restored even when it is gone, so the player isn't stuck in the edit view.
void PlayScene::receive_eSUB_CMD_MYROOM_EDIT_END(XPacket&)
{
    if (CBatchLayer* layer = GetPlacementLayer())
    {
        // The placement is committed while the layer is still in its editing state; input and edit
        // visuals go off afterwards.
        layer->CommitPlacement();
        layer->SetInputEnabled(false);
        layer->SetEditVisuals(false);
    }
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->ResetModifiers(true);
    UIManager::GetInstance().ShowMouseCursor(false);
    if (CMyPlayer* me = MyPlayer()) me->SetEnableInputProcess(1);
    LogRoomLine("eSUB_CMD_MYROOM_EDIT_END");
}

void PlayScene::receive_eSUB_CMD_MYROOM_CREATE_REQ(XPacket& packet)
{
    STMyRoomInfo room;
    if (!ReadRecord(packet, room)) return;
    StoreRoom(room);
    // Asked after StoreRoom, so the answer takes in the room this message brought. The popup's
    // callback does nothing but return true.
    if (CMyRoomMgr::GetInstance().HasRoom())
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kRoomCreatedPopup, kRoomCreatedPopup, [](int32_t) { return true; });
    LogRoomLine("eSUB_CMD_MYROOM_CREATE_REQ");
}

// Does not go through StoreRoom: the setting is stored, but this handler doesn't set the room
// index. Without a local player there is nobody to enter the room, and the message has no effect
// beyond its log line.
void PlayScene::receive_eSUB_CMD_MYROOM_ENTER_REQ(XPacket& packet)
{
    STMyRoomInfo room;
    if (!ReadRecord(packet, room)) return;
    if (CMyPlayer* me = MyPlayer())
    {
        // Set before EnterRoom receives the player, so the player already carries the new room's
        // count at that point.
        me->MyRoom().SetLayoutCount(room.shorts[1]);
        CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
        rooms.EnterRoom(me, room);
        rooms.SetSetting(room.textFlag, room.roomText);
    }
    LogRoomLine("receive_eSUB_CMD_MYROOM_ENTER_REQ");
}

// Replaces what is known of the player's own room and its pollens in one go.
void PlayScene::receive_eSUB_CMD_MYROOM_LOAD_INDEX(XPacket& packet)
{
    STMyRoomLoadIndexInfo index;
    if (!ReadRecord(packet, index)) return;
    StoreRoom(index.room);
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    rooms.SetReadyCountReported(0);
    // The old pollens are cleared before the list is added, so one that is missing from the
    // message disappears instead of lingering from an earlier load.
    rooms.ClearMyPollens();
    for (const STPollenInfo& pollen : index.pollens)
    {
        rooms.UpdateMyPollen(pollen);
        CDebugLog::GetInstance()->ShowLog(
            2, "receive_eSUB_CMD_MYROOM_LOAD_INDEX - AddMyPollenInfo : Index - %d, CultivationItem : %d, StateData %lld",
            pollen.index, pollen.cultivationItem, static_cast<long long>(pollen.stateData));
    }
    LogRoomLine("receive_eSUB_CMD_MYROOM_LOAD_INDEX");
}

void PlayScene::receive_eSUB_CMD_MYROOM_SETUP(XPacket& packet)
{
    STMyRoomSetupReply setup;
    if (!ReadRecord(packet, setup)) return;
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    // The same text is stored twice, as part of the setting and as the menu's name; changing only
    // one would let the two drift apart.
    rooms.SetSetting(setup.kind, setup.text);
    rooms.SetMenuName(setup.text);
    LogRoomLine("receive_eSUB_CMD_MYROOM_SETUP");
}

// The item's category decides what happens. A grid piece is confirmed and its edit closed, a piece
// of another known category is placed directly, and one with kNoCategory is left out. The cube
// inventory is refreshed in each case, even without a layer.
void PlayScene::receive_eSUB_CMD_MYROOM_ITEM_ADD(XPacket& packet)
{
    STMyRoomItemInfo item;
    if (!ReadRecord(packet, item)) return;
    if (CBatchLayer* layer = GetPlacementLayer())
    {
        const uint32_t category = CBatchLayer::GetItemCategory(static_cast<uint32_t>(item.placeValue));
        if (CBatchLayer::IsGridCategory(category))
        {
            // The piece put down in this edit is now the server's.
            layer->ApplyItemAdd(item);
            // Selection and edit visuals are dropped only after the item was applied, since the
            // confirmed piece is the one being edited.
            layer->Deselect();
            layer->SetEditVisuals(false);
        }
        else if (category != CBatchLayer::kNoCategory)
            layer->PlaceItem(item.objectKey, static_cast<uint32_t>(item.placeValue),
                             static_cast<uint32_t>(item.placeValue2), item.placeFlag);
    }
    if (auto* cube = FindDialog<CubeInventoryDialog_cl>()) cube->RefreshFromMyRoom();
    LogRoomLine("receive_eSUB_CMD_MYROOM_ITEM_ADD");
}

// The second half of replacing an interior piece: the piece in place is gone, and the new one kept for this
// moment is added now.
void PlayScene::receive_eSUB_CMD_MYROOM_ITEM_DEL(XPacket& packet)
{
    // The message is a bare key with no record around it, so the packet's error flag is checked by
    // hand before the key is used.
    const int64_t key = packet.ReadInt64();
    if (packet.HasError()) return;
    if (CBatchLayer* layer = GetPlacementLayer())
    {
        layer->RemoveItem(key);
        layer->Deselect();
        layer->SetEditVisuals(false);
        // Runs after the removal, so the defaults are applied to a room that no longer holds the
        // old piece.
        layer->ApplyDefaultInterior();
    }
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    // Taken as a copy, so clearing the manager's entry below doesn't touch it. A key of 0 or less
    // means no replacement is waiting and nothing is sent.
    const STMyRoomItemInfo pending = rooms.GetPendingFurniture();
    if (pending.objectKey > 0) CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_ITEM_ADD(pending);
    // Cleared whether or not something was sent; otherwise the next plain removal would add the
    // same piece again. The new piece isn't placed here but by the ITEM_ADD handler, once the
    // server's message arrives.
    rooms.ClearPendingFurniture();
    if (auto* cube = FindDialog<CubeInventoryDialog_cl>()) cube->RefreshFromMyRoom();
    LogRoomLine("receive_eSUB_CMD_MYROOM_ITEM_DEL");
}

// Takes one of three ways: the local player sits down behind a screen fade, another present
// character is moved and seated at once, and a character not yet created is left waiting on the
// local player.
void PlayScene::receive_eSUB_CMD_MYROOM_ITEM_USE(XPacket& packet)
{
    STMyRoomItemUseInfo use;
    if (!ReadRecord(packet, use)) return;
    CPlayer* user = FindRoomUser(use.userId);
    CMyPlayer* me = MyPlayer();
    if (user && user->IsLocalPlayer() && me)
    {
        // Covers the time between this message and the dark screen, when the use is granted but
        // not yet carried out. The callback clears it after UseFurniture.
        me->Furniture().MarkUsePending();
        // The player is looked up again once the screen is dark: it may have gone meanwhile.
        const int32_t userId = use.userId;
        // Single values are copied for the callback because the record is a local of this handler
        // and is gone when the fade reaches its middle.
        const int64_t key = use.objectKey;
        const uint8_t seat = use.bytes[0];
        const uint8_t variant = use.bytes[1];
        DoScreenFadeInOut(ScreenFadeRequest{kFurnitureFadeSeconds, ScreenFadeRequest::kHalfFade, &FurnitureFadeColour(),
                                            false, [userId, key, seat, variant]()
                                            {
                                                CPlayer* player = FindRoomUser(userId);
                                                if (!player) return;
                                                // The scene is looked up anew as well, since the
                                                // callback doesn't capture it. With no scene,
                                                // UseFurniture is given a null layer.
                                                const PlayScene* scene = PlayScene::FindCurrent();
                                                player->UseFurniture(scene ? scene->GetPlacementLayer() : nullptr,
                                                                     FurnitureKeyLow(key), FurnitureKeyHigh(key), seat, variant);
                                                if (CMyPlayer* local = PlayScene::MyPlayer())
                                                    local->Furniture().ClearUsePending();
                                            }});
    }
    else if (user)
    {
        // The character is put at the message's position before it uses the piece. The local
        // player's way doesn't apply that position.
        user->SetPosition_ForLua(RoomPoint(use.position));
        user->UseFurniture(GetPlacementLayer(), FurnitureKeyLow(use.objectKey), FurnitureKeyHigh(use.objectKey), use.bytes[0],
                           use.bytes[1]);
    }
    else if (me)
        WaitForRoomUser(*me, use.userId, use.objectKey, use.bytes[0], use.bytes[1]);
    LogRoomLine("receive_eSUB_CMD_MYROOM_ITEM_USE");
}

// Stands a character up at the position and yaw the server gives. A character that isn't found is
// skipped: unlike a use, a release is not kept for later.
void PlayScene::receive_eSUB_CMD_MYROOM_ITEM_RELEASE_USED(XPacket& packet)
{
    STMyRoomItemReleaseInfo release;
    if (!ReadRecord(packet, release)) return;
    CPlayer* user = FindRoomUser(release.userId);
    if (user)
    {
        const hkvVec3 at = RoomPoint(release.position);
        const float yaw = release.releaseYaw;
        // Only a local player who still holds a room item gets the fade. One who already gave it
        // up, and other characters, are released at once.
        if (user->IsLocalPlayer() && user->FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem)
        {
            const int32_t userId = release.userId;
            const int64_t key = release.objectKey;
            DoScreenFadeInOut(ScreenFadeRequest{kFurnitureFadeSeconds, ScreenFadeRequest::kHalfFade,
                                                &FurnitureFadeColour(), false, [userId, key, at, yaw]()
                                                {
                                                    // Looked up again by id, as in the use handler,
                                                    // because the character may be gone by the time the
                                                    // callback runs.
                                                    CPlayer* player = FindRoomUser(userId);
                                                    const PlayScene* scene = PlayScene::FindCurrent();
                                                    if (player)
                                                        player->ReleaseUsedFurniture(
                                                            scene ? scene->GetPlacementLayer() : nullptr, FurnitureKeyLow(key),
                                                            FurnitureKeyHigh(key), at, yaw);
                                                }});
        }
        else
            user->ReleaseUsedFurniture(GetPlacementLayer(), FurnitureKeyLow(release.objectKey), FurnitureKeyHigh(release.objectKey), at,
                                       yaw);
    }
    LogRoomLine("receive_eSUB_CMD_MYROOM_ITEM_RELEASE_USED");
}

// Seats those who were already using furniture. Each entry is judged alone, so of three users two
// may sit down now while the third waits for its character or its piece.
void PlayScene::receive_eSUB_CMD_MYROOM_ITEM_USED_USERS(XPacket& packet)
{
    STMyRoomUserInfo users;
    if (!ReadRecord(packet, users)) return;
    CMyPlayer* me = MyPlayer();
    if (!me) return;
    CBatchLayer* layer = GetPlacementLayer();
    for (const STMyRoomUserEntry& entry : users.users)
    {
        // Without a layer the user counts as not found, which sends the entry to the waiting list.
        CPlayer* user = layer ? FindRoomUser(entry.userId) : nullptr;
        // The piece must already stand in the layer, a check the single use message doesn't make.
        // If the list overtakes the furniture, the use waits instead of naming a piece that isn't
        // there.
        if (user && layer->GetBatchObject(entry.objectKey))
            user->UseFurniture(layer, FurnitureKeyLow(entry.objectKey), FurnitureKeyHigh(entry.objectKey), entry.bytes[0],
                               entry.bytes[1]);
        else
            WaitForRoomUser(*me, entry.userId, entry.objectKey, entry.bytes[0], entry.bytes[1]);
    }
    LogRoomLine("receive_eSUB_CMD_MYROOM_ITEM_USED_USERS");
}

void PlayScene::receive_eSUB_CMD_MYROOM_OUT_REASON(XPacket& packet)
{
    STIntResult reason;
    if (!ReadRecord(packet, reason)) return;
    const int32_t leaveReason = reason.value;
    if (CMyPlayer* me = MyPlayer())
    {
        // Only a reason above 0 refreshes the room menu; 0 or a negative value is stored and
        // nothing more.
        if (leaveReason > 0) CMyRoomMgr::GetInstance().RefreshMyRoomMenu();
        me->MyRoom().SetLeaveReason(leaveReason);
    }
    LogRoomLine("receive_eSUB_CMD_MYROOM_OUT_REASON");
}

// Needs both the named character and the layer; if either is missing the message is dropped, not
// kept.
void PlayScene::receive_eSUB_CMD_MYROOM_DOOR_STATE(XPacket& packet)
{
    STMyRoomDoorStateInfo door;
    if (!ReadRecord(packet, door)) return;
    CPlayer* character = FindRoomUser(door.charId);
    CBatchLayer* layer = GetPlacementLayer();
    if (character && layer)
    {
        // Door 3 with state 1 opens door 3, and state 0 closes it. Door 255 never reaches
        // SetDoorState; it lifts the hold on move reports, and only if the named character is the
        // local player.
        if (door.door != kOwnDoorAnswer)
            layer->SetDoorState(door.door, door.state != 0);
        else if (CMyPlayer* me = MyPlayer(); me && character->IsLocalPlayer())
            me->MoveReport().SetAllowed(true);
    }
    LogRoomLine("receive_eSUB_CMD_MYROOM_DOOR_STATE");
}

// Each byte is the number of an open door, not a state: {2, 5} opens doors 2 and 5. Doors not
// listed are left as they are. Without a layer the numbers are kept on the local player.
void PlayScene::receive_eSUB_CMD_MYROOM_DOOR_STATE_LIST(XPacket& packet)
{
    STDoorStateList doors;
    if (!ReadRecord(packet, doors)) return;
    if (CBatchLayer* layer = GetPlacementLayer())
        for (uint8_t door : doors.states) layer->SetDoorState(door, true);
    else if (CMyPlayer* me = MyPlayer())
        me->MyRoom().AddDoors(doors.states);
    LogRoomLine("receive_eSUB_CMD_MYROOM_DOOR_STATE_LIST");
}

// Finds where the pot shown in the open cultivation window stands. The position is written only
// when the result is true, so callers must test the result before using it.
bool PlayScene::FindCultivationFlowerpot(hkvVec3& position) const
{
    const CultivationDialog_cl* dialog = FindDialog<CultivationDialog_cl>();
    const CBatchLayer* layer = GetPlacementLayer();
    if (!dialog || !dialog->IsOpen() || !layer) return false;
    // The window shows the pot's number + 1; the room numbers its pots from 0.
    const int32_t place = dialog->GetPollenIndex() - 1;
    // A window index of 1 asks for place 0. The entity is checked before its position is read,
    // because the window may name a place with no pot in it.
    if (!layer->GetFlowerpotEntity(place)) return false;
    position = layer->GetFlowerpotPosition(place);
    return true;
}
