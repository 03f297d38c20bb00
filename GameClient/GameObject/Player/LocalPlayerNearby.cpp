// The nearby candidates forgotten: the room's places alone (a world change), or all of them (no HUD); and the
// local player's pick-up key: one key for everything in front of the player. A drop is picked up unless
// something else the key can use stands nearer; without a drop the first present of the nearby NPC, the door
// and the flowerpot of the personal room, its furniture, the interactive object and the social item is used.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/GameObject/Player/LocalPlayerTexts.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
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
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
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
constexpr int32_t kFlowerpotDialogType = 75;
constexpr uint16_t kSocialItemFull = 23004;
// The inventory's "no room" line, as for a drop it cannot take.
constexpr uint16_t kNoRoomForQuestItems = 52029;

constexpr uint16_t kPlantingPopup = 34006;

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
        if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->AnswerPollenAdd(pollenId, answer);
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
CMyPlayer::PickupResult CMyPlayer::ActionPickup(CDropObject* drop)
{
    if (m_sMotion == eMotion_Looting || IsStatus(kStatusActing)) return PickupResult::kNothing;
    if (!drop) drop = ContentsSnapshot::GetInstance().GetDropObjectHandler().FindNearestDrop(GetPosition(),
                                                                                            kDropSearchRange);
    const float dropDistance = drop ? DistanceBetween(drop->GetPosition(), GetPosition())
                                    : std::numeric_limits<float>::infinity();
    CObjectMng* objects = CObjectMng::GetInstance();
    const auto nearer = [this, dropDistance](const hkvVec3& position)
    { return DistanceBetween(position, GetPosition()) < dropDistance; };
    const CNpc* npc = objects && m_nearby.GetNpcId() != 0 ? objects->GetNpc(m_nearby.GetNpcId()) : nullptr;
    if (npc && nearer(npc->GetPosition())) return TalkToNearestNpc() ? PickupResult::kNpc : PickupResult::kNothing;
    const CBatchLayer* room = GetRoomBatchLayer();
    if (room && m_nearby.HasDoor() && room->GetDoorEntity(m_nearby.GetDoor()) &&
        nearer(room->GetDoorPosition(m_nearby.GetDoor())))
        return ToggleNearbyDoor() ? PickupResult::kDoor : PickupResult::kNothing;
    // Beside a drop the flowerpot counts by the place of its pot in the room.
    const bool potThere = room && m_nearby.HasPollen() && room->GetFlowerpotEntity(m_nearby.GetPollen());
    if (m_nearby.HasPollen() && (!drop || (potThere && nearer(room->GetFlowerpotPosition(m_nearby.GetPollen())))))
        return UseNearbyPollen() ? PickupResult::kPollen : PickupResult::kNothing;
    if (const CBatchObject* furniture =
            room && m_furniture.HasNearby() ? room->GetBatchObject(m_furniture.GetNearbyKey()) : nullptr;
        furniture && nearer(furniture->GetPosition()))
        return UseNearbyFurniture() ? PickupResult::kFurniture : PickupResult::kNothing;
    const uint32_t interactiveId = m_nearby.GetInteractiveId();
    const CInteractiveObject* interactive =
        objects && interactiveId != 0 ? objects->GetInteractiveObject(interactiveId) : nullptr;
    if (interactive && nearer(interactive->GetPosition()))
        return UseNearbyInteractiveObject() ? PickupResult::kInteractiveObject : PickupResult::kNothing;
    const CSocialItemObject* social =
        objects && m_nearby.GetSocialItemId() != 0 ? objects->GetSocialItemObject(m_nearby.GetSocialItemId()) : nullptr;
    if (social && nearer(social->GetPosition()))
        return UseNearbySocialItem() ? PickupResult::kSocialItem : PickupResult::kNothing;
    if (!drop || dropDistance >= kDropPickupRange) return PickupResult::kNothing;
    ContentsAdapter::GetInstance().RequestPickup(*drop, Vision::GetTimer()->GetTime());
    return PickupResult::kDrop;
}

// The nearest shown NPC that can be talked to, nearer than the distance; null when none.
CNpc* CMyPlayer::FindNearestNpcMarker(float maxDistance) const
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return nullptr;
    CNpc* nearest = nullptr;
    float nearestDistance = maxDistance;
    for (const auto& [id, npc] : objects->GetNpcs())
    {
        if (!npc || !npc->IsShown() || npc->GetServiceValue() == 0) continue;
        const float distance = DistanceBetween(npc->GetPosition(), GetPosition());
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = npc.GetPtr();
    }
    return nearest;
}

// The nearest shown interactive object whose range holds the player and that the player can see.
CInteractiveObject* CMyPlayer::FindInteractionAhead() const
{
    return InterActionManager::GetInstance().FindFacingInteraction(GetPosition(), GetYaw());
}

bool CMyPlayer::TalkToNearestNpc()
{
    CNpc* npc = FindNearestNpcMarker(kNpcTalkRange);
    if (!npc) return false;
    npc->OnPicked(VMouseButton::kKeyCodes[VMouseButton::kLeft]);
    return true;
}

bool CMyPlayer::UseNearbyPollen()
{
    if (!m_nearby.HasPollen()) return false;
    CMyRoomMgr& room = CMyRoomMgr::GetInstance();
    if (!room.IsInRoom()) return false;
    // Flowerpot records are numbered from 1, their places from 0.
    const int32_t index = m_nearby.GetPollen() + 1;
    const STPollenInfo* pollen = room.FindPollen(index);
    if (room.IsRoomOwner(GetObjectId()))
    {
        if (!pollen) return OfferPlanting(m_nearby.GetPollen());
        InGamePanel_cl* panel = GetInGamePanel();
        return panel && panel->Toggle(kFlowerpotDialogType, nullptr);
    }
    if (!pollen || m_nearby.GetPollenHelpCoolTime() > 0.0f) return false;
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
    if (room.HasPollenHelp(index, static_cast<int32_t>(GetID())))
    {
        PostSystemMessage(kPollenAlreadyHelped);
        return true;
    }
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetQuestSubAlram(GetUIString(kPollenHelpStarted));
    SetPollenHelpAction(m_nearby.GetPollen(), 1);
    return true;
}

void CMyPlayer::SetPollenHelpAction(int32_t item, int32_t start)
{
    if (start != 0)
    {
        m_nearby.SetPollenHelpItem(item + 1);
        return;
    }
    m_nearby.SetPollenHelpItem(0);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_POLLEN_HELP(item);
}

bool CMyPlayer::UseNearbyInteractiveObject()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CInteractiveObject* object = objects && m_nearby.GetInteractiveId() != 0
                                     ? objects->GetInteractiveObject(m_nearby.GetInteractiveId())
                                     : nullptr;
    if (!object || IsStatus(OBJ_STATUS_DIE) || IsStatus(OBJ_STATUS_DEATH)) return false;
    VInterActionBox* box = object->GetBox();
    if (!box || !SceneManager::GetInstance().IsCurrentScene("PlayScene")) return false;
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
    StartInteraction(static_cast<float>(object->GetInteractionTimeMs()) * 0.001f, box, 1);
    return GetInteractionObjectID() != 0;
}

// The nearest active social item whose place holds the player, while none is used and the weapon is away.
CSocialItemObject* CMyPlayer::FindInteractionHere() const
{
    if (SocialItem().HasKind() || Stance().GetBattlePose()) return nullptr;
    return InterActionManager::GetInstance().FindNearestSocialItem(GetPosition());
}

// Joins the nearby social item (or tells that it takes nobody more) while standing with the weapon away.
bool CMyPlayer::UseNearbySocialItem()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    const CSocialItemObject* item =
        objects && m_nearby.GetSocialItemId() != 0 ? objects->GetSocialItemObject(m_nearby.GetSocialItemId()) : nullptr;
    if (!item || SocialItem().HasKind() || Stance().GetBattlePose() || m_sMotion != eMotion_Stand) return false;
    if (item->CanJoin(GetID()))
        return CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SOCIAL_ITEM_USE(static_cast<int32_t>(item->GetID()));
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kSocialItemFull, kSocialItemFull, [](int32_t) { return true; });
    return false;
}
