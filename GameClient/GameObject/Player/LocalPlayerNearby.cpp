// The nearby candidates forgotten: the room's places alone (a world change), or all of them (no HUD); and the
// local player's pick-up key, acting on the player passed in: one key for everything in front of the player. A
// drop is picked up unless something else the key can use stands nearer; without a drop the first present of the
// nearby NPC, the door and the flowerpot of the personal room, its furniture, the interactive object and the
// social item is used.
#include "GameClient/GameObject/Player/LocalPlayerNearby.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/GameObject/Player/LocalPlayerTexts.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/GameObject/Player/IFlowerpotWindow.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/ContentsAdapter.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/GameObject/Player/PollenOpenArg.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VInterActionBox.h"

#include <limits>

namespace
{
using LocalPlayerTexts::ItemNameOrUnknown;
using LocalPlayerTexts::kUnknownText;
using LocalPlayerTexts::PostSystemMessage;
constexpr float kDropPickupRange = 200.0f;

constexpr uint16_t kPollenHelpStarted = 34025;
constexpr uint16_t kPollenHelpersFull = 34026;
constexpr uint16_t kPollenAlreadyHelped = 34027;
constexpr uint16_t kPollenFullyGrown = 34028;
constexpr float kPollenGrowthLimit = 100.0f;
constexpr size_t kPollenHelperLimit = 5;
constexpr uint16_t kSocialItemFull = 23004;
// The inventory's "no room" line, as for a drop it cannot take.
constexpr uint16_t kNoRoomForQuestItems = 52029;

constexpr uint16_t kPlantingPopup = 34006;
constexpr float kRoomMarkerLift = 200.0f;
constexpr float kRoomDoorReach = 80.0f;
constexpr float kRoomPollenReach = 100.0f;
IFlowerpotWindow* s_flowerpotWindow = nullptr;

// The empty flowerpot's owner is asked to plant the seed of the pot's pollen row; the texts are the row's and
// its seed item's, "Unkwnon" when missing.
bool OfferPlanting(int32_t pot)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const uint32_t pollenId = static_cast<uint32_t>(pot + 1);
    const tb_Pollen* pollen = tables ? tables->FindPollen(pollenId) : nullptr;
    std::u16string pollenText = pollen ? GetUIString(static_cast<uint16_t>(pollen->nameTextId)) : std::u16string();
    if (pollenText.empty()) pollenText = kUnknownText;
    const std::u16string seedText = pollen ? ItemNameOrUnknown(*tables, pollen->requiredItemId) : kUnknownText;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return false;
    const auto plant = [pollenId](int32_t answer)
    {
        if (CObjectMng::FindMyPlayer()) LocalPlayerWorldInteractions::AnswerPollenAdd(pollenId, answer);
        return true;
    };
    box->OpenPopup(kPlantingPopup, kPlantingPopup, plant, pollenText.c_str(), seedText.c_str());
    return true;
}


float DistanceBetween(const hkvVec3& a, const hkvVec3& b)
{
    return (a - b).getLength();
}
} // namespace

void LocalPlayerNearby::SetFlowerpotWindow(IFlowerpotWindow* window)
{
    s_flowerpotWindow = window;
}

void LocalPlayerNearby::ClearRoomPlaces()
{
    m_door = kNoDoor;
    m_pollen = kNoPollen;
}

void LocalPlayerNearby::Clear()
{
    m_npcId = 0;
    m_interactiveId = 0;
    m_socialItemId = 0;
    ClearRoomPlaces();
}

// The pick-up key: the drop (without one, the nearest usable drop) or, when one is nearer than the drop,
// the nearby NPC, door, flowerpot, furniture, interactive object or social item, in that order. A drop is
// asked for only within 200.
LocalPlayerNearby::PickupResult LocalPlayerNearby::ActionPickup(CDropObject* drop)
{
    if (m_owner.GetMotionType() == eMotion_Looting || m_owner.IsStatus(OBJ_STATUS_ATTACK))
        return PickupResult::kNothing;
    if (!drop)
        drop = ContentsSnapshot::GetInstance().GetDropObjectHandler().FindNearestDrop(m_owner.GetPosition(),
                                                                                      kDropSearchRange);
    const float dropDistance =
        drop ? DistanceBetween(drop->GetPosition(), m_owner.GetPosition()) : std::numeric_limits<float>::infinity();
    CObjectMng* objects = CObjectMng::GetInstance();
    const auto nearer = [this, dropDistance](const hkvVec3& position)
    { return DistanceBetween(position, m_owner.GetPosition()) < dropDistance; };
    const CNpc* npc = objects && GetNpcId() != 0 ? objects->GetNpc(GetNpcId()) : nullptr;
    if (npc && nearer(npc->GetPosition())) return TalkToNearestNpc() ? PickupResult::kNpc : PickupResult::kNothing;
    const CBatchLayer* room = LocalPlayerFurniture::GetRoomBatchLayer();
    if (room && HasDoor() && room->GetDoorEntity(GetDoor()) && nearer(room->GetDoorPosition(GetDoor())))
        return ToggleNearbyDoor() ? PickupResult::kDoor : PickupResult::kNothing;
    // Beside a drop the flowerpot counts by the place of its pot in the room.
    const bool potThere = room && HasPollen() && room->GetFlowerpotEntity(GetPollen());
    if (HasPollen() && (!drop || (potThere && nearer(room->GetFlowerpotPosition(GetPollen())))))
        return UseNearbyPollen() ? PickupResult::kPollen : PickupResult::kNothing;
    if (const CBatchObject* furniture = room && m_owner.Furniture().HasNearby()
                                            ? room->GetBatchObject(m_owner.Furniture().GetNearbyKey())
                                            : nullptr;
        furniture && nearer(furniture->GetPosition()))
        return m_owner.Furniture().UseNearbyFurniture() ? PickupResult::kFurniture : PickupResult::kNothing;
    const uint32_t interactiveId = GetInteractiveId();
    const CInteractiveObject* interactive =
        objects && interactiveId != 0 ? objects->GetInteractiveObject(interactiveId) : nullptr;
    if (interactive && nearer(interactive->GetPosition()))
        return UseNearbyInteractiveObject() ? PickupResult::kInteractiveObject : PickupResult::kNothing;
    const CSocialItemObject* social =
        objects && GetSocialItemId() != 0 ? objects->GetSocialItemObject(GetSocialItemId()) : nullptr;
    if (social && nearer(social->GetPosition()))
        return UseNearbySocialItem() ? PickupResult::kSocialItem : PickupResult::kNothing;
    if (!drop || dropDistance >= kDropPickupRange) return PickupResult::kNothing;
    ContentsAdapter::GetInstance().RequestPickup(*drop, Vision::GetTimer()->GetTime());
    return PickupResult::kDrop;
}

// The nearest shown NPC that can be talked to, nearer than the distance; null when none.
CNpc* LocalPlayerNearby::FindNearestNpcMarker(float maxDistance) const
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return nullptr;
    CNpc* nearest = nullptr;
    float nearestDistance = maxDistance;
    for (const auto& [id, npc] : objects->GetNpcs())
    {
        if (!npc || !npc->IsShown() || npc->GetServiceValue() == 0) continue;
        const float distance = DistanceBetween(npc->GetPosition(), m_owner.GetPosition());
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = npc.GetPtr();
    }
    return nearest;
}

// The nearest shown interactive object whose range holds the player and that the player can see.
CInteractiveObject* LocalPlayerNearby::FindInteractionAhead() const
{
    return InterActionManager::GetInstance().FindFacingInteraction(m_owner.GetPosition(), m_owner.GetYaw());
}

bool LocalPlayerNearby::TalkToNearestNpc() const
{
    CNpc* npc = FindNearestNpcMarker(kNpcTalkRange);
    if (!npc) return false;
    npc->OnPicked(VMouseButton::kKeyCodes[VMouseButton::kLeft]);
    return true;
}

bool LocalPlayerNearby::UseNearbyPollen()
{
    if (!HasPollen()) return false;
    CMyRoomMgr& room = CMyRoomMgr::GetInstance();
    if (!room.IsInRoom()) return false;
    // Flowerpot records are numbered from 1, their places from 0.
    const int32_t index = GetPollen() + 1;
    const STPollenInfo* pollen = room.FindPollen(index);
    if (room.IsRoomOwner(m_owner.GetObjectId()))
    {
        if (!pollen) return OfferPlanting(GetPollen());
        const VSmartPtr<PollenOpenArg> pot = new PollenOpenArg(index);
        return s_flowerpotWindow && s_flowerpotWindow->Toggle(pot.GetPtr());
    }
    if (!pollen || GetPollenHelpCoolTime() > 0.0f) return false;
    if (room.GetPollenGrowth(index) > kPollenGrowthLimit)
    {
        PostSystemMessage(kPollenFullyGrown);
        return true;
    }
    if (pollen->helpers.size() >= kPollenHelperLimit)
    {
        PostSystemMessage(kPollenHelpersFull);
        return true;
    }
    if (room.HasPollenHelp(index, static_cast<int32_t>(m_owner.GetID())))
    {
        PostSystemMessage(kPollenAlreadyHelped);
        return true;
    }
    if (IObjectPresentationHost* host = IObjectPresentationHost::Get())
        host->ShowQuestSubAlarm(GetUIString(kPollenHelpStarted));
    SetPollenHelpAction(GetPollen(), 1);
    return true;
}

bool LocalPlayerNearby::UseNearbyInteractiveObject()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CInteractiveObject* object = objects && GetInteractiveId() != 0
                                     ? objects->GetInteractiveObject(GetInteractiveId())
                                     : nullptr;
    if (!object || m_owner.IsStatus(OBJ_STATUS_DIE) || m_owner.IsStatus(OBJ_STATUS_DEATH)) return false;
    VInterActionBox* box = object->GetBox();
    if (!box || !SceneManager::GetInstance().IsPlaySceneCurrent()) return false;
    if (object->GetInteractionKind() == CInteractiveObject::kKindSightChecked && !object->IsVisibleFromMyPlayer())
        return false;
    if (box->CheckState(VInterActionBox::kEventStateFinished) || box->IsBoxState(VInterActionBox::kBoxStateClosed))
        return false;
    if (object->GetRunLimit() >= 1 && box->GetRemainingRuns() <= 0) return false;
    // The quest this interaction serves would hand over items the inventory has no slots for.
    if (!InterActionManager::GetInstance().HasInventoryRoomFor(box->GetInteractionID()))
    {
        PostSystemMessage(kNoRoomForQuestItems);
        return false;
    }
    m_owner.StartInteraction(static_cast<float>(object->GetInteractionTimeMs()) * 0.001f, box, 1);
    return m_owner.Interaction().GetInteractionObjectID() != 0;
}

// The nearest active social item whose place holds the player, while none is used and the weapon is away.
CSocialItemObject* LocalPlayerNearby::FindInteractionHere() const
{
    if (m_owner.SocialItem().HasKind() || m_owner.Stance().GetBattlePose()) return nullptr;
    return InterActionManager::GetInstance().FindNearestSocialItem(m_owner.GetPosition());
}

// Joins the nearby social item (or tells that it takes nobody more) while standing with the weapon away.
bool LocalPlayerNearby::UseNearbySocialItem() const
{
    CObjectMng* objects = CObjectMng::GetInstance();
    const CSocialItemObject* item =
        objects && GetSocialItemId() != 0 ? objects->GetSocialItemObject(GetSocialItemId()) : nullptr;
    if (!item || m_owner.SocialItem().HasKind() || m_owner.Stance().GetBattlePose() ||
        m_owner.GetMotionType() != eMotion_Stand)
        return false;
    if (item->CanJoin(m_owner.GetID()))
        return CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SOCIAL_ITEM_USE(
            static_cast<int32_t>(item->GetID()));
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kSocialItemFull, kSocialItemFull, [](int32_t) { return true; });
    return false;
}

// A door still opening or closing takes no new request.
bool LocalPlayerNearby::ToggleNearbyDoor()
{
    const CBatchLayer* layer = HasDoor() ? LocalPlayerFurniture::GetRoomBatchLayer() : nullptr;
    const int8_t door = GetDoor();
    if (!layer || !layer->GetDoorEntity(door) || layer->GetDoorTimer(door) > 0.0f) return false;
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_DOOR_STATE(
        m_owner.GetObjectId(), static_cast<uint8_t>(GetDoor()), layer->IsDoorOpen(GetDoor()) ? 0 : 1);
    m_owner.MoveReport().SetAllowed(false);
    return true;
}

// The room's front door (within 80) and flowerpot (within 100, counted from 0) nearest the position, as the
// placement layer finds them in the room scene; none outside a room and while the room is edited.
int32_t LocalPlayerNearby::GetRoomDoorAt(const hkvVec3& position)
{
    const CBatchLayer* layer = LocalPlayerFurniture::GetRoomBatchLayer();
    if (!layer || CMyRoomMgr::GetInstance().IsEditing()) return kNoDoor;
    return layer->FindNearestDoor(position, kRoomDoorReach);
}

int32_t LocalPlayerNearby::GetRoomPollenAt(const hkvVec3& position)
{
    const CBatchLayer* layer = LocalPlayerFurniture::GetRoomBatchLayer();
    if (!layer || CMyRoomMgr::GetInstance().IsEditing()) return kNoPollen;
    return layer->FindNearestFlowerpot(position, kRoomPollenReach);
}

// 200 above the room scene's door or flowerpot; false when the room has no such object.
bool LocalPlayerNearby::RoomDoorMarkerPoint(int32_t door, hkvVec3& point)
{
    const CBatchLayer* layer = LocalPlayerFurniture::GetRoomBatchLayer();
    if (!layer || !layer->GetDoorEntity(door)) return false;
    point = layer->GetDoorPosition(door) + hkvVec3(0.0f, 0.0f, kRoomMarkerLift);
    return true;
}

bool LocalPlayerNearby::RoomPollenMarkerPoint(int32_t pollen, hkvVec3& point)
{
    const CBatchLayer* layer = LocalPlayerFurniture::GetRoomBatchLayer();
    if (!layer || !layer->GetFlowerpotEntity(pollen)) return false;
    point = layer->GetFlowerpotPosition(pollen) + hkvVec3(0.0f, 0.0f, kRoomMarkerLift);
    return true;
}

// Watering starts (the flowerpot kept, counted from 1) or stops (the server is told).
void LocalPlayerNearby::SetPollenHelpAction(int32_t item, int32_t start)
{
    if (start != 0)
    {
        SetPollenHelpItem(item + 1);
        return;
    }
    SetPollenHelpItem(0);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_POLLEN_HELP(item);
}

void LocalPlayerNearby::CloseFarCultivation() const
{
    const PlayScene* scene = PlayScene::FindCurrent();
    hkvVec3 pot;
    if (!scene || !scene->FindCultivationFlowerpot(pot)) return;
    if (DistanceBetween(pot, m_owner.GetPosition()) <= kCultivationRange) return;
    if (s_flowerpotWindow) s_flowerpotWindow->Toggle(nullptr);
}

// The pre-think's cultivation alarm: the room manager reports a new count of own flowerpots that are ready.
void LocalPlayerNearby::ReportReadyPollens()
{
    CMyRoomMgr::GetInstance().ReportReadyMyPollens();
}
