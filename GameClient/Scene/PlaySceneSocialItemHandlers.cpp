// The play scene's social-item messages: placed items come and go, players sit down on them and get up again,
// and the local player's use of one shows in the social-item window. A message about a player who is not in the
// scene yet is kept at the object manager until the player is made.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Community/SocialItemUseDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The player sits down at once, facing where the server says.
constexpr uint8_t kSocialSeatTurn = 2;

// The id travels in value1 as a signed 32-bit number and is used unsigned everywhere below, so -1
// would read as 4294967295. Place records go through here too, so a placed item and later messages
// about it agree on the id.
uint32_t ObjectIdOf(const STSocialItemInfo& info)
{
    return static_cast<uint32_t>(info.value1);
}

// The kind comes from value4 and keeps just its low 16 bits: 65538 would come out as 2.
uint16_t KindOf(const STSocialItemInfo& info)
{
    return static_cast<uint16_t>(info.value4);
}

// Being open or being visible is enough to count as shown. The id must match too, because the
// window may be on another item; a null dialog gives false.
bool ShowsSocialItem(const SocialItemUseDialog_cl* dialog, uint32_t objectId)
{
    return dialog && (dialog->IsOpen() || dialog->GetVisible()) && dialog->GetObjectId() == objectId;
}

// A player takes the item; one who is not in the scene yet takes it once made.
void SeatOrQueue(CObjectMng& objects, uint32_t userId, uint16_t kind, uint32_t objectId)
{
    // The queue is given the kind alone; the object id reaches just a player who already exists.
    if (CPlayer* player = objects.GetPlayer(userId))
        player->SetSocialItem(kind, objectId);
    else
        objects.QueueSocialAction(userId, kind);
}

// A user who leaves: a player gets up, a waiting one forgets the item.
void StandUpOrForget(CObjectMng& objects, uint32_t userId)
{
    // The queued entry is taken out and its value dropped. An id that belongs to a mover which is
    // not a player changes nothing.
    if (CPlayer* player = objects.GetPlayer(userId))
        player->ResetMotionState();
    else if (!objects.GetMoverObject(userId))
        objects.TakeQueuedSocialAction(userId);
}
} // namespace

void PlayScene::ToggleSocialItemDialog()
{
    // One call both opens and closes, so a caller has to know the window's present state before it
    // calls.
    if (m_inGamePanel) m_inGamePanel->Toggle(SocialItemUseDialog_cl::kDialogType, nullptr);
}

// The window shows the item: the local player's own coming or going opens or closes it, another user's only
// changes its numbers.
void PlayScene::ShowSocialItemUsers(const CSocialItemObject& item, bool localUser)
{
    SocialItemUseDialog_cl* dialog = FindDialog<SocialItemUseDialog_cl>();
    // Past this check the window is known to be shown on this item, so the toggle below acts on a
    // shown window. Without it, a message about another item could flip the window or overwrite
    // its numbers.
    if (!ShowsSocialItem(dialog, item.GetID())) return;
    if (localUser)
        ToggleSocialItemDialog();
    else
        dialog->SetUserNum(item.IsUser(item.m_uOwnerID), item.GetOtherUserCount(), item.GetMaxUsers());
}

void PlayScene::receive_eSUB_CMD_SOCIAL_ITEM_START(XPacket& packet)
{
    STSocialItemInfo info;
    // A record that cannot be read ends the handler before any state changes; the other handlers
    // here do the same.
    if (!ReadRecord(packet, info)) return;
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->LocalSocialItem().SetReady(1);
    // The id is remembered until the OUT message for the same object sets it back to 0.
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->SetMySocialItemID(ObjectIdOf(info));
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOCIAL_ITEM_START");
}

void PlayScene::receive_eSUB_CMD_SOCIAL_ITEM_USE(XPacket& packet)
{
    STSocialItemUseInfo use;
    if (!ReadRecord(packet, use)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOCIAL_ITEM_USE");
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    const auto userId = static_cast<uint32_t>(use.userId);
    const uint32_t objectId = ObjectIdOf(use.item);
    // May be null for a player not made yet; the rest of the handler still runs, so the item and
    // the window are updated either way.
    CPlayer* user = objects->GetPlayer(userId);
    if (user)
    {
        // Movement stops before the player is put at the server's position and turned, and the
        // item is set last, once the player is in place.
        user->StopMoving();
        user->SetPosition_ForLua(hkvVec3(use.position[0], use.position[1], use.position[2]));
        user->SetDestYawMode(use.direction, kSocialSeatTurn);
        user->SetSocialItem(KindOf(use.item), objectId);
    }
    else
        objects->QueueSocialAction(userId, KindOf(use.item));
    // A user who is only queued counts as not local.
    const bool localUser = user && user->IsLocalPlayer();
    if (CSocialItemObject* item = objects->GetSocialItemObject(objectId))
    {
        // The record is stored first, because the window's user numbers are read back from the
        // item.
        item->SetSocialItemInfo(use.item);
        SocialItemUseDialog_cl* dialog = FindDialog<SocialItemUseDialog_cl>();
        if (dialog && (dialog->IsOpen() || dialog->GetVisible()))
            ShowSocialItemUsers(*item, localUser);
        else if (dialog && localUser && !dialog->HasItem())
        {
            if (const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->RemoveDropTarget(objectId);
            dialog->SetSocialItemInfo(item);
            ToggleSocialItemDialog();
        }
    }
    if (CMyPlayer* me = CObjectMng::FindMyPlayer())
    {
        // This runs for another user's message as well, with the object id telling which item is
        // meant; the ready flag is set just when the local player is the user.
        me->EndSocialItemUse(objectId, 0);
        if (localUser) me->LocalSocialItem().SetReady(1);
    }
}

void PlayScene::receive_eSUB_CMD_SOCIAL_ITEM_STOP(XPacket& packet)
{
    STSocialItemStopInfo stop;
    if (!ReadRecord(packet, stop)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOCIAL_ITEM_STOP");
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    const auto userId = static_cast<uint32_t>(stop.userId);
    const uint32_t objectId = ObjectIdOf(stop.item);
    const CPlayer* user = objects->GetPlayer(userId);
    // The user was looked up beforehand, and standing up does not affect the local-player test
    // that follows.
    StandUpOrForget(*objects, userId);
    const bool localUser = user && user->IsLocalPlayer();
    if (CSocialItemObject* item = objects->GetSocialItemObject(objectId))
    {
        item->SetSocialItemInfo(stop.item);
        ShowSocialItemUsers(*item, localUser);
    }
    if (CMyPlayer* me = CObjectMng::FindMyPlayer())
    {
        // Same call as for a use, but with 1 as its second argument instead of 0.
        me->EndSocialItemUse(objectId, 1);
        if (localUser) me->LocalSocialItem().SetReady(1);
    }
}

void PlayScene::receive_eSUB_CMD_SOCIAL_ITEM_END(XPacket& packet)
{
    STSocialItemInfo info;
    if (!ReadRecord(packet, info)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOCIAL_ITEM_END");
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const int32_t userId : info.values)
    {
        const auto id = static_cast<uint32_t>(userId);
        if (CPlayer* player = objects->GetPlayer(id))
            player->ResetMotionState();
        else if (objects->GetMoverObject(id))
            objects->TakeQueuedSocialAction(id);
    }
    // The item's use ends but the object stays in the scene; removing it is left to the OUT
    // message.
    if (CSocialItemObject* item = objects->GetSocialItemObject(ObjectIdOf(info))) item->EndUse();
    if (CMyPlayer* me = CObjectMng::FindMyPlayer())
    {
        // Both flags are set whether or not the local player is among the listed users.
        me->LocalSocialItem().SetEnded(1);
        me->LocalSocialItem().SetReady(1);
    }
}

// Shared by the single placement and the list, so an item is set up the same way in both.
void PlayScene::PlaceSocialItem(const STSocialItemPlaceInfo& place)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    SocialItemPlacement placement;
    placement.position = hkvVec3(place.position[0], place.position[1], place.position[2]);
    placement.yaw = place.direction;
    placement.objectId = ObjectIdOf(place);
    placement.itemId = static_cast<uint32_t>(place.value3);
    placement.socialItemId = KindOf(place);
    // Creation can give null; the record and map icon are then skipped, but the listed users are
    // still seated or queued below.
    if (CSocialItemObject* item = objects->CreateSocialItemObject(placement))
    {
        item->SetSocialItemInfo(place);
        // The map icon is added just for an item whose owner is the local player.
        if (item->m_uOwnerID == objects->GetMyPlayerID()) CMapDataManager::GetInstance().AddMapIcon(*item);
    }
    for (const int32_t userId : place.values)
        SeatOrQueue(*objects, static_cast<uint32_t>(userId), placement.socialItemId, placement.objectId);
}

void PlayScene::receive_eSUB_CMD_SOCIAL_ITEM_IN(XPacket& packet)
{
    STSocialItemPlaceInfo place;
    if (!ReadRecord(packet, place)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOCIAL_ITEM_IN");
    PlaceSocialItem(place);
}

void PlayScene::receive_eSUB_CMD_SOCIAL_ITEM_INFOS(XPacket& packet)
{
    STSocialItemPlaceList list;
    if (!ReadRecord(packet, list)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOCIAL_ITEM_INFOS");
    // Items are placed one after another in list order; an empty list does nothing.
    for (const STSocialItemPlaceInfo& place : list.items)
        PlaceSocialItem(place);
}

void PlayScene::receive_eSUB_CMD_SOCIAL_ITEM_OUT(XPacket& packet)
{
    STSocialItemInfo info;
    if (!ReadRecord(packet, info)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOCIAL_ITEM_OUT");
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    // Kept apart from the object, since the id is still needed after the object is destroyed.
    const uint32_t objectId = ObjectIdOf(info);
    for (const int32_t userId : info.values)
        StandUpOrForget(*objects, static_cast<uint32_t>(userId));
    // Users get up and the use ends while the object still exists, so both steps must stay ahead
    // of the destruction below.
    if (CSocialItemObject* item = objects->GetSocialItemObject(objectId)) item->EndUse();
    if (CMyPlayer* me = CObjectMng::FindMyPlayer())
    {
        me->EndSocialItemUse(objectId, 0);
        // Another item's removal leaves the remembered id alone: with 7 remembered, removing 9
        // keeps 7.
        if (objects->GetMySocialItemID() == objectId) objects->SetMySocialItemID(0);
    }
    objects->DestroySocialItemObject(objectId);
    // The test compares ids and needs no object, so it can follow the destruction. A window
    // showing item 12 stays as it is when item 15 goes.
    if (ShowsSocialItem(FindDialog<SocialItemUseDialog_cl>(), objectId)) ToggleSocialItemDialog();
}
