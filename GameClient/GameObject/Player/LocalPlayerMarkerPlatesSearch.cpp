// The marker plate over the one thing near the local player that the pick-up key would use: the nearest NPC
// that can be talked to wins over everything else, otherwise the interactive object ahead, a door or a
// flowerpot of the personal room, else its nearest piece of furniture, else the social item the player stands
// at. The search runs at most every 0.1 s and only after the player moved (or turned); the plates follow their
// objects every frame.
#include "GameClient/GameObject/Player/LocalPlayerMarkerPlates.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisionApp.h"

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
bool ProjectPlate(const VisRenderContext_cl* context, const hkvVec3& point, float& x, float& y)
{
    float depth = 0.0f;
    return context && context->Project2D(point, x, y, depth);
}

// Everything the projection of the point reads but the clip planes: a point behind them leaves a shown plate
// where it is, so they cannot move one.
LocalPlayerMarkerPlates::PlateView ViewOf(const VisRenderContext_cl* context, const hkvVec3& point)
{
    LocalPlayerMarkerPlates::PlateView view;
    view.context = context;
    view.camera = context ? context->GetCamera() : nullptr;
    if (view.camera)
    {
        view.turns = VisContextCamera_cl::GetTurnCount();
        view.eye = view.camera->GetPosition();
        view.fovX = context->GetFOVX();
        view.fovY = context->GetFOVY();
        view.width = context->GetWidth();
        view.height = context->GetHeight();
        view.xRes = Vision::Video::GetXRes();
        view.yRes = Vision::Video::GetYRes();
    }
    view.point = point;
    return view;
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
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const LocalPlayerMarkerPlates::PlateView view = ViewOf(context, point);
    if (plate.shown && view == plate.projectedFrom) return;
    float x = 0.0f;
    float y = 0.0f;
    if (!ProjectPlate(context, point, x, y)) return;
    plate.projectedFrom = view;
    if (plate.IsShownAt(x, y)) return;
    if (plate.shown)
        hud.SetDropTargetPosition(plate.key, x, y);
    else
        hud.SetDropTarget(plate.kind, x, y, plate.key);
    plate.ShowAt(x, y);
}
} // namespace

// The HUD hears of a plate only when it appears, moves on screen or goes: the plates follow their objects every
// frame, and a standing player's plates would otherwise be sent again each frame.
void LocalPlayerMarkerPlates::PutMarkerPlate(HeadUpDisplay_cl& hud, int32_t kind, const hkvVec3& point, int64_t key)
{
    ShowMarkerPlate(hud, Put(key, kind), point);
}

// A plate whose object is behind the camera waits, and comes up once the object is in view.
void LocalPlayerMarkerPlates::MoveMarkerPlate(HeadUpDisplay_cl& hud, const hkvVec3& point, int64_t key)
{
    if (LocalPlayerMarkerPlates::Plate* plate = Find(key)) ShowMarkerPlate(hud, *plate, point);
}

void LocalPlayerMarkerPlates::RemoveMarkerPlate(HeadUpDisplay_cl& hud, int64_t key)
{
    if (Remove(key)) hud.RemoveDropTarget(key);
}

// The marker plate of the nearby candidate: the search (the NPC wins, else the interactive object ahead)
// and the plates kept on their objects. The step searches at most every 0.1 s and only after the player
// moved or turned, and moves the plates every frame; true when it searched. Turning on the spot only looks
// again for the interactive object ahead.
void LocalPlayerMarkerPlates::UpdateNearbyTargetMarkers()
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!hud)
    {
        m_owner.Nearby().Clear();
        m_owner.Furniture().ClearNearby();
        Clear();
        return;
    }
    const CNpc* npc = m_owner.Nearby().FindNearestNpcMarker(LocalPlayerNearby::kNpcTalkRange);
    const CInteractiveObject* ahead = m_owner.Nearby().FindInteractionAhead();
    const uint32_t npcId = npc ? npc->GetID() : 0;
    if (npcId != m_owner.Nearby().GetNpcId())
    {
        if (m_owner.Nearby().GetNpcId() != 0) RemoveMarkerPlate(*hud, m_owner.Nearby().GetNpcId());
        m_owner.Nearby().SetNpcId(npcId);
        const EntityHeadUpDisplay* overhead = npc ? NpcOverheadForPlate(*hud, *npc) : nullptr;
        if (npc && !overhead)
            RemoveMarkerPlate(*hud, npcId);
        else if (npc && npc->GetServiceValue() != 0)
            PutMarkerPlate(*hud, kPlateNpc, NpcMarkerPoint(*npc, *overhead), npcId);
    }
    if (m_owner.Nearby().GetNpcId() != 0)
    {
        // The NPC wins over everything else near the player.
        if (m_owner.Nearby().GetInteractiveId() != 0) RemoveMarkerPlate(*hud, m_owner.Nearby().GetInteractiveId());
        if (m_owner.Nearby().GetSocialItemId() != 0) RemoveMarkerPlate(*hud, m_owner.Nearby().GetSocialItemId());
        m_owner.Nearby().SetInteractiveId(0);
        m_owner.Nearby().SetSocialItemId(0);
        ClearRoomMarkers(*hud);
        return;
    }
    const hkvVec3& at = m_owner.GetPosition();
    bool changed = SetInteractionAheadMarker(*hud, ahead);
    changed = SetRoomDoorMarker(*hud, LocalPlayerNearby::GetRoomDoorAt(at), changed) || changed;
    changed = SetRoomPollenMarker(*hud, LocalPlayerNearby::GetRoomPollenAt(at), changed) || changed;
    const bool roomPlace = m_owner.Nearby().HasDoor() || m_owner.Nearby().HasPollen();
    changed = m_owner.Furniture().SetFurnitureMarker(*hud, roomPlace || changed) || changed;
    SetSocialItemMarker(*hud, changed ? nullptr : m_owner.Nearby().FindInteractionHere());
}

// The plate of the door or flowerpot found (-1 none) over the current one; true when a new plate went up.
bool LocalPlayerMarkerPlates::SetRoomDoorMarker(HeadUpDisplay_cl& hud, int32_t door, bool changed)
{
    hkvVec3 point;
    if (door < 0 || changed || !LocalPlayerNearby::RoomDoorMarkerPoint(door, point))
    {
        if (m_owner.Nearby().HasDoor()) RemoveMarkerPlate(hud, DoorPlate(m_owner.Nearby().GetDoor()));
        m_owner.Nearby().SetDoor(LocalPlayerNearby::kNoDoor);
        return false;
    }
    if (door == m_owner.Nearby().GetDoor()) return false;
    if (m_owner.Nearby().HasDoor()) RemoveMarkerPlate(hud, DoorPlate(m_owner.Nearby().GetDoor()));
    m_owner.Nearby().SetDoor(static_cast<int8_t>(door));
    PutMarkerPlate(hud, kPlateInteractive, point, DoorPlate(door));
    return true;
}

bool LocalPlayerMarkerPlates::SetRoomPollenMarker(HeadUpDisplay_cl& hud, int32_t pollen, bool changed)
{
    hkvVec3 point;
    if (pollen < 0 || changed || !LocalPlayerNearby::RoomPollenMarkerPoint(pollen, point))
    {
        if (m_owner.Nearby().HasPollen()) RemoveMarkerPlate(hud, PollenPlate(m_owner.Nearby().GetPollen()));
        m_owner.Nearby().SetPollen(LocalPlayerNearby::kNoPollen);
        return false;
    }
    if (pollen == m_owner.Nearby().GetPollen()) return false;
    if (m_owner.Nearby().HasPollen()) RemoveMarkerPlate(hud, PollenPlate(m_owner.Nearby().GetPollen()));
    m_owner.Nearby().SetPollen(pollen);
    const bool owner = CMyRoomMgr::GetInstance().IsRoomOwner(static_cast<int32_t>(m_owner.GetObjectId()));
    PutMarkerPlate(hud, owner ? kPlateOwnPollen : kPlateVisitedPollen, point, PollenPlate(pollen));
    return true;
}

void LocalPlayerMarkerPlates::ClearRoomMarkers(HeadUpDisplay_cl& hud)
{
    if (m_owner.Nearby().HasDoor()) RemoveMarkerPlate(hud, DoorPlate(m_owner.Nearby().GetDoor()));
    if (m_owner.Nearby().HasPollen()) RemoveMarkerPlate(hud, PollenPlate(m_owner.Nearby().GetPollen()));
    m_owner.Nearby().ClearRoomPlaces();
    m_owner.Furniture().ClearFurnitureMarker(hud);
}

// A new plate of the object ahead wins over the social item's.
void LocalPlayerMarkerPlates::SetSocialItemMarker(HeadUpDisplay_cl& hud, const CSocialItemObject* here)
{
    const uint32_t hereId = here ? here->GetID() : 0;
    // While the item's window is open its plate stays as it is.
    if (here && IsDialogOpen(kSocialItemDialogType)) return;
    if (hereId == m_owner.Nearby().GetSocialItemId()) return;
    if (m_owner.Nearby().GetSocialItemId() != 0) RemoveMarkerPlate(hud, m_owner.Nearby().GetSocialItemId());
    m_owner.Nearby().SetSocialItemId(hereId);
    if (here) PutMarkerPlate(hud, kPlateSocialItem, SocialItemMarkerPoint(*here), hereId);
}

void LocalPlayerMarkerPlates::UpdateNearbyMarkerPositions()
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!hud || !objects) return;
    const LocalPlayerNearby& nearby = m_owner.Nearby();
    if (const CNpc* npc = nearby.GetNpcId() != 0 ? objects->GetNpc(nearby.GetNpcId()) : nullptr)
    {
        if (const EntityHeadUpDisplay* overhead = NpcOverheadForPlate(*hud, *npc))
            FollowNpcMarkerPlate(*hud, *npc, NpcMarkerPoint(*npc, *overhead));
        else
            RemoveMarkerPlate(*hud, nearby.GetNpcId());
    }
    if (const CInteractiveObject* object =
            nearby.GetInteractiveId() != 0 ? objects->GetInteractiveObject(nearby.GetInteractiveId()) : nullptr)
        MoveMarkerPlate(*hud, ObjectMarkerPoint(*object), nearby.GetInteractiveId());
    if (const CSocialItemObject* item =
            nearby.GetSocialItemId() != 0 ? objects->GetSocialItemObject(nearby.GetSocialItemId()) : nullptr)
        MoveMarkerPlate(*hud, SocialItemMarkerPoint(*item), nearby.GetSocialItemId());
    hkvVec3 point;
    if (nearby.HasDoor() && LocalPlayerNearby::RoomDoorMarkerPoint(nearby.GetDoor(), point))
        MoveMarkerPlate(*hud, point, DoorPlate(nearby.GetDoor()));
    if (nearby.HasPollen() && LocalPlayerNearby::RoomPollenMarkerPoint(nearby.GetPollen(), point))
        MoveMarkerPlate(*hud, point, PollenPlate(nearby.GetPollen()));
    if (LocalPlayerFurniture::FurnitureMarkerPoint(m_owner.Furniture().GetNearbyKey(), point))
        MoveMarkerPlate(*hud, point, m_owner.Furniture().GetNearbyKey());
}

// The plate a talk or a walk took away comes back once the NPC can be marked again: the search puts a plate
// only when the nearest NPC changes, and a player standing at the NPC it talked to keeps the same one.
void LocalPlayerMarkerPlates::FollowNpcMarkerPlate(HeadUpDisplay_cl& hud, const CNpc& npc, const hkvVec3& point)
{
    if (Find(m_owner.Nearby().GetNpcId()))
        MoveMarkerPlate(hud, point, m_owner.Nearby().GetNpcId());
    else if (npc.GetServiceValue() != 0)
        PutMarkerPlate(hud, kPlateNpc, point, m_owner.Nearby().GetNpcId());
}

void LocalPlayerMarkerPlates::RefreshInteractionAheadMarker()
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    const bool aheadOrDoor = m_owner.Nearby().GetInteractiveId() != 0 || m_owner.Nearby().HasDoor();
    const bool other =
        m_owner.Nearby().GetNpcId() != 0 || m_owner.Furniture().HasNearby() || m_owner.Nearby().GetSocialItemId() != 0;
    if (!hud || (!aheadOrDoor && other)) return;
    SetInteractionAheadMarker(*hud, m_owner.Nearby().FindInteractionAhead());
}

// True when a new object ahead got its plate.
bool LocalPlayerMarkerPlates::SetInteractionAheadMarker(HeadUpDisplay_cl& hud, const CInteractiveObject* ahead)
{
    const uint32_t aheadId = ahead ? ahead->GetID() : 0;
    if (aheadId == m_owner.Nearby().GetInteractiveId()) return false;
    if (m_owner.Nearby().GetInteractiveId() != 0) RemoveMarkerPlate(hud, m_owner.Nearby().GetInteractiveId());
    m_owner.Nearby().SetInteractiveId(aheadId);
    if (!ahead) return false;
    PutMarkerPlate(hud, kPlateInteractive, ObjectMarkerPoint(*ahead), aheadId);
    return true;
}

bool LocalPlayerMarkerPlates::StepNearbyTargetMarkers(float dt)
{
    bool moved = false;
    const bool due =
        StepSearch(dt, m_owner.GetPosition(), m_owner.GetYaw(), m_owner.PositionWatch().IsPositionLocked(), moved);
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
