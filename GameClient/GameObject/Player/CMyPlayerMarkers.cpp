// The marker plate over the one thing near the local player that the pick-up key would use: the nearest NPC
// that can be talked to wins over everything else, otherwise the interactive object ahead, a door or a
// flowerpot of the personal room, else its nearest piece of furniture, else the social item the player stands
// at. The search runs at most every 0.1 s and only after the player moved (or turned); the plates follow their
// objects every frame.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisRenderContext.h"

#include <algorithm>

namespace
{
constexpr int32_t kPlateNpc = 0;
constexpr int32_t kPlateInteractive = 2;
constexpr int32_t kPlateSocialItem = 3;
constexpr int32_t kPlateOwnPollen = 4;
constexpr int32_t kPlateVisitedPollen = 5;
// Doors and flowerpots have no object id: their plates are known by their index below these bases.
constexpr int64_t kDoorPlateBase = 1000;
constexpr int64_t kPollenPlateBase = 2000;
constexpr float kNpcMarkerLift = 30.0f;
constexpr float kMarkerHeightLimit = 200.0f;
constexpr int32_t kWalkingMotionClass = 3;

// The social-item use window (in-game dialog 74).
constexpr int32_t kSocialItemDialogType = 74;

bool IsDialogOpen(int32_t type)
{
    InGamePanel_cl* panel = GetInGamePanel();
    const QuillmarshDialogBase_cl* dialog = panel ? panel->DialogOfType(type) : nullptr;
    return dialog && dialog->IsOpen();
}

bool IsTalkDialogOpen()
{
    return IsDialogOpen(CNpc::kTalkDialogType);
}

// The plate's screen point; false behind the camera.
bool ProjectPlate(const hkvVec3& point, float& x, float& y)
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    float depth = 0.0f;
    return context && context->Project2D(point, x, y, depth);
}

// 30 above the NPC's own overhead plate, which the caller has found.
hkvVec3 NpcMarkerPoint(const CNpc& npc, const EntityHeadUpDisplay& overhead)
{
    return npc.GetPosition() + hkvVec3(0.0f, 0.0f, overhead.GetHeight() + kNpcMarkerLift);
}

// Half the diagonal of the object's box, at most 200 above it.
hkvVec3 ObjectMarkerPoint(const CMoverEx& object)
{
    const hkvAlignedBBox box = object.GetCurrentVisBoundingBox();
    const float half = box.isValid() ? 0.5f * (box.m_vMax - box.m_vMin).getLength() : 0.0f;
    return object.GetPosition() + hkvVec3(0.0f, 0.0f, std::min(half, kMarkerHeightLimit));
}

hkvVec3 SocialItemMarkerPoint(const CSocialItemObject& item)
{
    return item.GetPosition() + hkvVec3(0.0f, 0.0f, std::min(item.GetOverheadHeight(), kMarkerHeightLimit));
}

int64_t DoorPlate(int32_t door)
{
    return door - kDoorPlateBase;
}

int64_t PollenPlate(int32_t pollen)
{
    return pollen - kPollenPlateBase;
}

// A walking NPC, one whose talk is open and one without its overhead plate shows no marker plate.
const EntityHeadUpDisplay* NpcOverheadForPlate(const HeadUpDisplay_cl& hud, const CNpc& npc)
{
    if (npc.GetMotionClass() == kWalkingMotionClass || IsTalkDialogOpen()) return nullptr;
    return hud.FindHeadUpDisplay(npc.GetID(), HeadUpDisplay_cl::kCharacterPlateList);
}

void ShowMarkerPlate(HeadUpDisplay_cl& hud, LocalPlayerMarkerPlates::Plate& plate, const hkvVec3& point)
{
    float x = 0.0f;
    float y = 0.0f;
    if (!ProjectPlate(point, x, y) || plate.IsShownAt(x, y)) return;
    if (plate.shown)
        hud.SetDropTargetPosition(plate.key, x, y);
    else
        hud.SetDropTarget(plate.kind, x, y, plate.key);
    plate.ShowAt(x, y);
}
} // namespace

// The HUD hears of a plate only when it appears, moves on screen or goes: the plates follow their objects every
// frame, and a standing player's plates would otherwise be sent again each frame.
void CMyPlayer::PutMarkerPlate(HeadUpDisplay_cl& hud, int32_t kind, const hkvVec3& point, int64_t key)
{
    ShowMarkerPlate(hud, m_markerPlates.Put(key, kind), point);
}

// A plate whose object is behind the camera waits, and comes up once the object is in view.
void CMyPlayer::MoveMarkerPlate(HeadUpDisplay_cl& hud, const hkvVec3& point, int64_t key)
{
    if (LocalPlayerMarkerPlates::Plate* plate = m_markerPlates.Find(key)) ShowMarkerPlate(hud, *plate, point);
}

void CMyPlayer::RemoveMarkerPlate(HeadUpDisplay_cl& hud, int64_t key)
{
    if (m_markerPlates.Remove(key)) hud.RemoveDropTarget(key);
}

// The marker plate of the nearby candidate: the search (the NPC wins, else the interactive object ahead)
// and the plates kept on their objects. The step searches at most every 0.1 s and only after the player
// moved or turned, and moves the plates every frame; true when it searched. Turning on the spot only looks
// again for the interactive object ahead.
void CMyPlayer::UpdateNearbyTargetMarkers()
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!hud)
    {
        m_nearby.Clear();
        m_furniture.ClearNearby();
        m_markerPlates.Clear();
        return;
    }
    const CNpc* npc = LocalPlayerNearby::FindNearestNpcMarker(*this, LocalPlayerNearby::kNpcTalkRange);
    const CInteractiveObject* ahead = LocalPlayerNearby::FindInteractionAhead(*this);
    const uint32_t npcId = npc ? npc->GetID() : 0;
    if (npcId != m_nearby.GetNpcId())
    {
        if (m_nearby.GetNpcId() != 0) RemoveMarkerPlate(*hud, m_nearby.GetNpcId());
        m_nearby.SetNpcId(npcId);
        const EntityHeadUpDisplay* overhead = npc ? NpcOverheadForPlate(*hud, *npc) : nullptr;
        if (npc && !overhead)
            RemoveMarkerPlate(*hud, npcId);
        else if (npc && npc->GetServiceValue() != 0)
            PutMarkerPlate(*hud, kPlateNpc, NpcMarkerPoint(*npc, *overhead), npcId);
    }
    if (m_nearby.GetNpcId() != 0)
    {
        // The NPC wins over everything else near the player.
        if (m_nearby.GetInteractiveId() != 0) RemoveMarkerPlate(*hud, m_nearby.GetInteractiveId());
        if (m_nearby.GetSocialItemId() != 0) RemoveMarkerPlate(*hud, m_nearby.GetSocialItemId());
        m_nearby.SetInteractiveId(0);
        m_nearby.SetSocialItemId(0);
        ClearRoomMarkers(*hud);
        return;
    }
    const hkvVec3& at = GetPosition();
    bool changed = SetInteractionAheadMarker(*hud, ahead);
    changed = SetRoomDoorMarker(*hud, LocalPlayerNearby::GetRoomDoorAt(*this, at), changed) || changed;
    changed = SetRoomPollenMarker(*hud, LocalPlayerNearby::GetRoomPollenAt(*this, at), changed) || changed;
    const bool roomPlace = m_nearby.HasDoor() || m_nearby.HasPollen();
    changed = SetFurnitureMarker(*hud, roomPlace || changed) || changed;
    SetSocialItemMarker(*hud, changed ? nullptr : LocalPlayerNearby::FindInteractionHere(*this));
}

// The plate of the door or flowerpot found (-1 none) over the current one; true when a new plate went up.
bool CMyPlayer::SetRoomDoorMarker(HeadUpDisplay_cl& hud, int32_t door, bool changed)
{
    hkvVec3 point;
    if (door < 0 || changed || !LocalPlayerNearby::RoomDoorMarkerPoint(*this, door, point))
    {
        if (m_nearby.HasDoor()) RemoveMarkerPlate(hud, DoorPlate(m_nearby.GetDoor()));
        m_nearby.SetDoor(LocalPlayerNearby::kNoDoor);
        return false;
    }
    if (door == m_nearby.GetDoor()) return false;
    if (m_nearby.HasDoor()) RemoveMarkerPlate(hud, DoorPlate(m_nearby.GetDoor()));
    m_nearby.SetDoor(static_cast<int8_t>(door));
    PutMarkerPlate(hud, kPlateInteractive, point, DoorPlate(door));
    return true;
}

bool CMyPlayer::SetRoomPollenMarker(HeadUpDisplay_cl& hud, int32_t pollen, bool changed)
{
    hkvVec3 point;
    if (pollen < 0 || changed || !LocalPlayerNearby::RoomPollenMarkerPoint(*this, pollen, point))
    {
        if (m_nearby.HasPollen()) RemoveMarkerPlate(hud, PollenPlate(m_nearby.GetPollen()));
        m_nearby.SetPollen(LocalPlayerNearby::kNoPollen);
        return false;
    }
    if (pollen == m_nearby.GetPollen()) return false;
    if (m_nearby.HasPollen()) RemoveMarkerPlate(hud, PollenPlate(m_nearby.GetPollen()));
    m_nearby.SetPollen(pollen);
    const bool owner = CMyRoomMgr::GetInstance().IsRoomOwner(static_cast<int32_t>(GetObjectId()));
    PutMarkerPlate(hud, owner ? kPlateOwnPollen : kPlateVisitedPollen, point, PollenPlate(pollen));
    return true;
}

void CMyPlayer::ClearRoomMarkers(HeadUpDisplay_cl& hud)
{
    if (m_nearby.HasDoor()) RemoveMarkerPlate(hud, DoorPlate(m_nearby.GetDoor()));
    if (m_nearby.HasPollen()) RemoveMarkerPlate(hud, PollenPlate(m_nearby.GetPollen()));
    m_nearby.ClearRoomPlaces();
    ClearFurnitureMarker(hud);
}

// A new plate of the object ahead wins over the social item's.
void CMyPlayer::SetSocialItemMarker(HeadUpDisplay_cl& hud, const CSocialItemObject* here)
{
    const uint32_t hereId = here ? here->GetID() : 0;
    // While the item's window is open its plate stays as it is.
    if (here && IsDialogOpen(kSocialItemDialogType)) return;
    if (hereId == m_nearby.GetSocialItemId()) return;
    if (m_nearby.GetSocialItemId() != 0) RemoveMarkerPlate(hud, m_nearby.GetSocialItemId());
    m_nearby.SetSocialItemId(hereId);
    if (here) PutMarkerPlate(hud, kPlateSocialItem, SocialItemMarkerPoint(*here), hereId);
}

void CMyPlayer::UpdateNearbyMarkerPositions()
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!hud || !objects) return;
    if (const CNpc* npc = m_nearby.GetNpcId() != 0 ? objects->GetNpc(m_nearby.GetNpcId()) : nullptr)
    {
        if (const EntityHeadUpDisplay* overhead = NpcOverheadForPlate(*hud, *npc))
            FollowNpcMarkerPlate(*hud, *npc, NpcMarkerPoint(*npc, *overhead));
        else
            RemoveMarkerPlate(*hud, m_nearby.GetNpcId());
    }
    if (const CInteractiveObject* object =
            m_nearby.GetInteractiveId() != 0 ? objects->GetInteractiveObject(m_nearby.GetInteractiveId()) : nullptr)
        MoveMarkerPlate(*hud, ObjectMarkerPoint(*object), m_nearby.GetInteractiveId());
    if (const CSocialItemObject* item =
            m_nearby.GetSocialItemId() != 0 ? objects->GetSocialItemObject(m_nearby.GetSocialItemId()) : nullptr)
        MoveMarkerPlate(*hud, SocialItemMarkerPoint(*item), m_nearby.GetSocialItemId());
    hkvVec3 point;
    if (m_nearby.HasDoor() && LocalPlayerNearby::RoomDoorMarkerPoint(*this, m_nearby.GetDoor(), point))
        MoveMarkerPlate(*hud, point, DoorPlate(m_nearby.GetDoor()));
    if (m_nearby.HasPollen() && LocalPlayerNearby::RoomPollenMarkerPoint(*this, m_nearby.GetPollen(), point))
        MoveMarkerPlate(*hud, point, PollenPlate(m_nearby.GetPollen()));
    if (FurnitureMarkerPoint(m_furniture.GetNearbyKey(), point))
        MoveMarkerPlate(*hud, point, m_furniture.GetNearbyKey());
}

// The plate a talk or a walk took away comes back once the NPC can be marked again: the search puts a plate
// only when the nearest NPC changes, and a player standing at the NPC it talked to keeps the same one.
void CMyPlayer::FollowNpcMarkerPlate(HeadUpDisplay_cl& hud, const CNpc& npc, const hkvVec3& point)
{
    if (m_markerPlates.Find(m_nearby.GetNpcId()))
        MoveMarkerPlate(hud, point, m_nearby.GetNpcId());
    else if (npc.GetServiceValue() != 0)
        PutMarkerPlate(hud, kPlateNpc, point, m_nearby.GetNpcId());
}

void CMyPlayer::RefreshInteractionAheadMarker()
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    const bool aheadOrDoor = m_nearby.GetInteractiveId() != 0 || m_nearby.HasDoor();
    const bool other = m_nearby.GetNpcId() != 0 || m_furniture.HasNearby() || m_nearby.GetSocialItemId() != 0;
    if (!hud || (!aheadOrDoor && other)) return;
    SetInteractionAheadMarker(*hud, LocalPlayerNearby::FindInteractionAhead(*this));
}

// True when a new object ahead got its plate.
bool CMyPlayer::SetInteractionAheadMarker(HeadUpDisplay_cl& hud, const CInteractiveObject* ahead)
{
    const uint32_t aheadId = ahead ? ahead->GetID() : 0;
    if (aheadId == m_nearby.GetInteractiveId()) return false;
    if (m_nearby.GetInteractiveId() != 0) RemoveMarkerPlate(hud, m_nearby.GetInteractiveId());
    m_nearby.SetInteractiveId(aheadId);
    if (!ahead) return false;
    PutMarkerPlate(hud, kPlateInteractive, ObjectMarkerPoint(*ahead), aheadId);
    return true;
}

bool CMyPlayer::StepNearbyTargetMarkers(float dt)
{
    bool moved = false;
    const bool due = m_markerPlates.StepSearch(dt, GetPosition(), GetYaw(), m_positionWatch.IsPositionLocked(), moved);
    if (due)
    {
        // Turning on the spot changes only what lies ahead.
        if (moved)
            UpdateNearbyTargetMarkers();
        else
            RefreshInteractionAheadMarker();
    }
    UpdateNearbyMarkerPositions();
    return due && moved;
}
