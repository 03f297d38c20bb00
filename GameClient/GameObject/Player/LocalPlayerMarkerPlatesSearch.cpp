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
void LocalPlayerMarkerPlates::UpdateNearbyTargetMarkers(CMyPlayer& me)
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!hud)
    {
        me.Nearby().Clear();
        me.Room().Furniture().ClearNearby();
        Clear();
        return;
    }
    const CNpc* npc = me.Nearby().FindNearestNpcMarker(LocalPlayerNearby::kNpcTalkRange);
    const CInteractiveObject* ahead = me.Nearby().FindInteractionAhead();
    const uint32_t npcId = npc ? npc->GetID() : 0;
    if (npcId != me.Nearby().GetNpcId())
    {
        if (me.Nearby().GetNpcId() != 0) RemoveMarkerPlate(*hud, me.Nearby().GetNpcId());
        me.Nearby().SetNpcId(npcId);
        const EntityHeadUpDisplay* overhead = npc ? NpcOverheadForPlate(*hud, *npc) : nullptr;
        if (npc && !overhead)
            RemoveMarkerPlate(*hud, npcId);
        else if (npc && npc->GetServiceValue() != 0)
            PutMarkerPlate(*hud, kPlateNpc, NpcMarkerPoint(*npc, *overhead), npcId);
    }
    if (me.Nearby().GetNpcId() != 0)
    {
        // The NPC wins over everything else near the player.
        if (me.Nearby().GetInteractiveId() != 0) RemoveMarkerPlate(*hud, me.Nearby().GetInteractiveId());
        if (me.Nearby().GetSocialItemId() != 0) RemoveMarkerPlate(*hud, me.Nearby().GetSocialItemId());
        me.Nearby().SetInteractiveId(0);
        me.Nearby().SetSocialItemId(0);
        ClearRoomMarkers(me, *hud);
        return;
    }
    const hkvVec3& at = me.GetPosition();
    bool changed = SetInteractionAheadMarker(me, *hud, ahead);
    changed = SetRoomDoorMarker(me, *hud, LocalPlayerNearby::GetRoomDoorAt(at), changed) || changed;
    changed = SetRoomPollenMarker(me, *hud, LocalPlayerNearby::GetRoomPollenAt(at), changed) || changed;
    const bool roomPlace = me.Nearby().HasDoor() || me.Nearby().HasPollen();
    changed = me.Room().Furniture().SetFurnitureMarker(me, *hud, roomPlace || changed) || changed;
    SetSocialItemMarker(me, *hud, changed ? nullptr : me.Nearby().FindInteractionHere());
}

// The plate of the door or flowerpot found (-1 none) over the current one; true when a new plate went up.
bool LocalPlayerMarkerPlates::SetRoomDoorMarker(CMyPlayer& me, HeadUpDisplay_cl& hud, int32_t door, bool changed)
{
    hkvVec3 point;
    if (door < 0 || changed || !LocalPlayerNearby::RoomDoorMarkerPoint(door, point))
    {
        if (me.Nearby().HasDoor()) RemoveMarkerPlate(hud, DoorPlate(me.Nearby().GetDoor()));
        me.Nearby().SetDoor(LocalPlayerNearby::kNoDoor);
        return false;
    }
    if (door == me.Nearby().GetDoor()) return false;
    if (me.Nearby().HasDoor()) RemoveMarkerPlate(hud, DoorPlate(me.Nearby().GetDoor()));
    me.Nearby().SetDoor(static_cast<int8_t>(door));
    PutMarkerPlate(hud, kPlateInteractive, point, DoorPlate(door));
    return true;
}

bool LocalPlayerMarkerPlates::SetRoomPollenMarker(CMyPlayer& me, HeadUpDisplay_cl& hud, int32_t pollen, bool changed)
{
    hkvVec3 point;
    if (pollen < 0 || changed || !LocalPlayerNearby::RoomPollenMarkerPoint(pollen, point))
    {
        if (me.Nearby().HasPollen()) RemoveMarkerPlate(hud, PollenPlate(me.Nearby().GetPollen()));
        me.Nearby().SetPollen(LocalPlayerNearby::kNoPollen);
        return false;
    }
    if (pollen == me.Nearby().GetPollen()) return false;
    if (me.Nearby().HasPollen()) RemoveMarkerPlate(hud, PollenPlate(me.Nearby().GetPollen()));
    me.Nearby().SetPollen(pollen);
    const bool owner = CMyRoomMgr::GetInstance().IsRoomOwner(static_cast<int32_t>(me.GetObjectId()));
    PutMarkerPlate(hud, owner ? kPlateOwnPollen : kPlateVisitedPollen, point, PollenPlate(pollen));
    return true;
}

void LocalPlayerMarkerPlates::ClearRoomMarkers(CMyPlayer& me, HeadUpDisplay_cl& hud)
{
    if (me.Nearby().HasDoor()) RemoveMarkerPlate(hud, DoorPlate(me.Nearby().GetDoor()));
    if (me.Nearby().HasPollen()) RemoveMarkerPlate(hud, PollenPlate(me.Nearby().GetPollen()));
    me.Nearby().ClearRoomPlaces();
    me.Room().Furniture().ClearFurnitureMarker(me, hud);
}

// A new plate of the object ahead wins over the social item's.
void LocalPlayerMarkerPlates::SetSocialItemMarker(CMyPlayer& me, HeadUpDisplay_cl& hud, const CSocialItemObject* here)
{
    const uint32_t hereId = here ? here->GetID() : 0;
    // While the item's window is open its plate stays as it is.
    if (here && IsDialogOpen(kSocialItemDialogType)) return;
    if (hereId == me.Nearby().GetSocialItemId()) return;
    if (me.Nearby().GetSocialItemId() != 0) RemoveMarkerPlate(hud, me.Nearby().GetSocialItemId());
    me.Nearby().SetSocialItemId(hereId);
    if (here) PutMarkerPlate(hud, kPlateSocialItem, SocialItemMarkerPoint(*here), hereId);
}

void LocalPlayerMarkerPlates::UpdateNearbyMarkerPositions(CMyPlayer& me)
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!hud || !objects) return;
    const LocalPlayerNearby& nearby = me.Nearby();
    if (const CNpc* npc = nearby.GetNpcId() != 0 ? objects->GetNpc(nearby.GetNpcId()) : nullptr)
    {
        if (const EntityHeadUpDisplay* overhead = NpcOverheadForPlate(*hud, *npc))
            FollowNpcMarkerPlate(me, *hud, *npc, NpcMarkerPoint(*npc, *overhead));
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
    if (LocalPlayerFurniture::FurnitureMarkerPoint(me.Room().Furniture().GetNearbyKey(), point))
        MoveMarkerPlate(*hud, point, me.Room().Furniture().GetNearbyKey());
}

// The plate a talk or a walk took away comes back once the NPC can be marked again: the search puts a plate
// only when the nearest NPC changes, and a player standing at the NPC it talked to keeps the same one.
void LocalPlayerMarkerPlates::FollowNpcMarkerPlate(const CMyPlayer& me, HeadUpDisplay_cl& hud, const CNpc& npc,
                                                   const hkvVec3& point)
{
    if (Find(me.Nearby().GetNpcId()))
        MoveMarkerPlate(hud, point, me.Nearby().GetNpcId());
    else if (npc.GetServiceValue() != 0)
        PutMarkerPlate(hud, kPlateNpc, point, me.Nearby().GetNpcId());
}

void LocalPlayerMarkerPlates::RefreshInteractionAheadMarker(CMyPlayer& me)
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    const bool aheadOrDoor = me.Nearby().GetInteractiveId() != 0 || me.Nearby().HasDoor();
    const bool other =
        me.Nearby().GetNpcId() != 0 || me.Room().Furniture().HasNearby() || me.Nearby().GetSocialItemId() != 0;
    if (!hud || (!aheadOrDoor && other)) return;
    SetInteractionAheadMarker(me, *hud, me.Nearby().FindInteractionAhead());
}

// True when a new object ahead got its plate.
bool LocalPlayerMarkerPlates::SetInteractionAheadMarker(CMyPlayer& me, HeadUpDisplay_cl& hud,
                                                        const CInteractiveObject* ahead)
{
    const uint32_t aheadId = ahead ? ahead->GetID() : 0;
    if (aheadId == me.Nearby().GetInteractiveId()) return false;
    if (me.Nearby().GetInteractiveId() != 0) RemoveMarkerPlate(hud, me.Nearby().GetInteractiveId());
    me.Nearby().SetInteractiveId(aheadId);
    if (!ahead) return false;
    PutMarkerPlate(hud, kPlateInteractive, ObjectMarkerPoint(*ahead), aheadId);
    return true;
}

bool LocalPlayerMarkerPlates::StepNearbyTargetMarkers(CMyPlayer& me, float dt)
{
    bool moved = false;
    const bool due = StepSearch(dt, me.GetPosition(), me.GetYaw(), me.PositionWatch().IsPositionLocked(), moved);
    if (due)
    {
        // Turning on the spot changes only what lies ahead.
        if (moved)
            UpdateNearbyTargetMarkers(me);
        else
            RefreshInteractionAheadMarker(me);
    }
    UpdateNearbyMarkerPositions(me);
    return due && moved;
}
