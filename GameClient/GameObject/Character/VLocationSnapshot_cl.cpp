/*
 * Puts a character on the floor of a loaded zone and holds it in the air while that is not
 * possible. Update is driven by the state bits: locked skips everything, placed runs the fall
 * check, and otherwise CheckZoneLoaded tries the loaded zones through TryPlaceAt, ending in
 * MarkPlaced or OnZoneMissing. The manager sends zone events into the same path for snapshots that
 * are neither locked nor placed. UpdateSafePosition records the place that ChooseWantedPosition
 * falls back on when no position is pending.
 */
#include "GameClient/GameObject/Character/VLocationSnapshot_cl.h"

#include "GameClient/Manager/WorldResourceHandler.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/OS/Clock.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/Physics/vHavokPhysicsModule.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kZeroTolerance = 1e-5f;
constexpr float kGroundProbeDepth = 1995.0f;
constexpr float kGroundProbeLength = 2000.0f;
constexpr float kDropLift = 5.0f;
constexpr float kRestoreDropDepth = 200.0f;
constexpr float kSafeProbeDepth = 2000.0f;
constexpr float kSafeFloorTolerance = 10.0f;

std::vector<WorldResourceHandler::Zone>& Zones()
{
    return WorldResourceHandler::GetInstance().GetZones();
}

// The indices of the loaded zones, in list order.
std::vector<int32_t> LoadedZones()
{
    std::vector<int32_t> loaded;
    const auto& zones = Zones();
    for (size_t i = 0; i < zones.size(); ++i)
        if (zones[i].state == WorldResourceHandler::kZoneLoaded) loaded.push_back(static_cast<int32_t>(i));
    return loaded;
}
} // namespace

bool ZoneBoxContains(const hkvAlignedBBox& box, float margin, const hkvVec3& point)
{
    const hkvVec3 min(box.m_vMin.x - margin, box.m_vMin.y - margin, box.m_vMin.z);
    const hkvVec3 max(box.m_vMax.x + margin, box.m_vMax.y + margin, box.m_vMax.z);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

VLocationSnapshot_cl::VLocationSnapshot_cl(CMover& owner) : m_owner(owner)
{
    VLocationSnapshotManager_cl::GetInstance().Register(this);
}

VLocationSnapshot_cl::~VLocationSnapshot_cl()
{
    // The manager keeps bare pointers, so a snapshot must leave the list before it dies.
    VLocationSnapshotManager_cl::GetInstance().Unregister(this);
}

hkvVec3 VLocationSnapshot_cl::ChooseWantedPosition() const
{
    // A pending position wins over the safe one, and the safe one over where the owner is now. A
    // position within the tolerance of the origin counts as not set.
    if (m_bPendingPos && !m_vPendingPos.isZero(kZeroTolerance)) return m_vPendingPos;
    if (m_vSafePos.isZero(kZeroTolerance)) return m_owner.GetPosition();
    return m_vSafePos;
}

bool VLocationSnapshot_cl::MarkPlaced()
{
    m_bPendingPos = false;
    m_vPendingPos.setZero();
    // The safe place is read from the owner, so this must run after TryPlaceAt has succeeded.
    m_vSafePos = m_owner.GetPosition();
    m_iState = (m_iState & ~LOCATION_NEED_PLACE) | LOCATION_PLACED;
    return OnPlaced();
}

bool VLocationSnapshot_cl::Update()
{
    if (HasLocationState(LOCATION_LOCKED)) return true;
    if (HasLocationState(LOCATION_PLACED) && RunFallCheck()) return true;
    // A world with no zone list has no boxes to test, so the drop is tried directly at the wanted
    // position.
    if (Zones().empty() && HasLocationState(LOCATION_NEED_PLACE) && TryPlaceAt(ChooseWantedPosition()))
        return MarkPlaced();
    return CheckZoneLoaded();
}

// True while the owner still stands safely; otherwise the owner needs placing again.
bool VLocationSnapshot_cl::RunFallCheck()
{
    const hkvVec3 current = m_owner.GetPosition();
    // With a safe height of 500, an owner at 420 is 80 below and passes; at 380 it is 120 below
    // and the ground is probed.
    if (m_vSafePos.z - current.z < kFallCheckDepth) return true;
    hkvVec3 probe(current.x, current.y, current.z - kGroundProbeDepth);
    if (m_owner.GetHeight(probe, kGroundProbeLength, nullptr, 0))
    {
        // An owner at or above the ground found is just falling towards it and is left alone.
        if (current.z >= probe.z) return true;
        // The owner is under the ground, so the ground point becomes the place to restore it to,
        // unless a position is pending.
        m_vSafePos = probe;
    }
    // When no wait is running, this call starts one of zero length and returns true, so the owner
    // is placed again on a later check at the earliest.
    if (CheckWaitTime()) return true;
    // The placed bit stays set, so if placing fails the next Update begins with this fall check
    // again.
    SetLocationState(LOCATION_NEED_PLACE);
    return false;
}

bool VLocationSnapshot_cl::CheckZoneLoaded()
{
    const std::vector<int32_t> loaded = LoadedZones();
    if (loaded.empty())
        SetLocationState(LOCATION_ZONE_MISSING);
    else
        m_iState = (m_iState & ~LOCATION_ZONE_MISSING) | LOCATION_NEED_PLACE;
    const hkvVec3 wanted = ChooseWantedPosition();
    if (loaded.empty() && IsSnapshotOfLocalPlayer())
    {
        // This repeats on each call for as long as no zone is loaded.
        WorldResourceHandler::GetInstance().StreamZoneAt(wanted);
        m_owner.SetPosition(wanted);
    }
    for (const int32_t index : loaded)
    {
        const WorldResourceHandler::Zone& zone = Zones()[static_cast<size_t>(index)];
        // Widened boxes can overlap, so a zone that holds the point but gives no successful drop
        // does not end the search.
        if (!ZoneBoxContains(zone.box, zone.margin, wanted) || !TryPlaceAt(wanted)) continue;
        m_iZone = index;
        return MarkPlaced();
    }
    // Reached when no zone is loaded, when none holds the wanted position, and when each drop
    // failed.
    OnZoneMissing();
    return false;
}

void VLocationSnapshot_cl::SetLocationPos(const hkvVec3& position)
{
    m_bPendingPos = true;
    m_vPendingPos = position;
    // Nothing moves yet. Clearing the placed bit makes the next Update skip the fall check and
    // lets zone events reach this snapshot.
    m_iState = (m_iState & ~(LOCATION_ZONE_MISSING | LOCATION_PLACED)) | LOCATION_NEED_PLACE;
    CDebugLog::GetInstance()->ShowLog(2, "SetLocationPos>> (%s) (%.2f,%.2f,%.2f)", m_owner.GetName().c_str(),
                                      position.x, position.y, position.z);
}

bool VLocationSnapshot_cl::CheckWaitTime()
{
    const uint32_t now = OS::GetTickCount();
    // A start of 0 means that no wait is running.
    if (m_dwWaitStart == 0)
    {
        m_dwWaitTime = 0;
        m_dwWaitStart = now;
        // If the tick counter itself reads 0, the stored start still means no wait, so none is
        // reported.
        return now != 0;
    }
    // Unsigned, so that a wait across the tick counter's wrap still measures the time that passed.
    return now - m_dwWaitStart <= m_dwWaitTime;
}

void VLocationSnapshot_cl::StartWait(uint32_t milliseconds)
{
    m_dwWaitStart = OS::GetTickCount();
    m_dwWaitTime = milliseconds;
}

bool VLocationSnapshot_cl::TryPlaceAt(const hkvVec3& position)
{
    vHavokCharacterController* controller = m_owner.GetPhysicsControl();
    if (!controller) return false;
    if (!controller->GetUpdateOwner()) m_owner.SetPosition(position);
    const hkvVec3 before = controller->GetPosition();
    // Starting a little above the target keeps a floor at exactly that height below the
    // controller: a wanted height of 100 starts at 105.
    controller->SetPosition(position + hkvVec3(0.0f, 0.0f, kDropLift));
    if (vHavokPhysicsModule::GetInstance().DropToFloor(*controller, kRestoreDropDepth))
    {
        controller->UpdateOwner();
        return true;
    }
    // The trial position is undone, so that a failed drop does not leave the controller there for
    // the next attempt.
    controller->SetPosition(before);
    return false;
}

bool VLocationSnapshot_cl::IsInLoadedZone(const hkvVec3& position) const
{
    for (const int32_t index : LoadedZones())
    {
        const WorldResourceHandler::Zone& zone = Zones()[static_cast<size_t>(index)];
        if (ZoneBoxContains(zone.box, zone.margin, position)) return true;
    }
    return false;
}

void VLocationSnapshot_cl::ClearLocation()
{
    m_bPendingPos = false;
    m_vPendingPos.setZero();
    // The safe position and the zone index are kept; only the pending request and its bits go.
    m_iState = (m_iState & ~(LOCATION_NEED_PLACE | LOCATION_ZONE_MISSING)) | LOCATION_PLACED;
}

void VLocationSnapshot_cl::MarkZoneUnloaded()
{
    m_bPendingPos = false;
    m_vPendingPos.setZero();
    m_iState = (m_iState & ~LOCATION_NEED_PLACE) | LOCATION_ZONE_MISSING;
}

bool VLocationSnapshot_cl::OnPlaced()
{
    if (vHavokCharacterController* controller = m_owner.GetPhysicsControl())
    {
        // Undoes the freeze that OnZoneMissing set.
        controller->SetFly(false);
        controller->m_fGravityScale = 1.0f;
    }
    return true;
}

void VLocationSnapshot_cl::OnZoneMissing()
{
    vHavokCharacterController* controller = m_owner.GetPhysicsControl();
    // Zero gravity marks an owner that is already frozen, so repeated failures do not set the fly
    // mode again.
    if (!controller || controller->m_fGravityScale <= 0.0f) return;
    controller->SetFly(true);
    controller->m_fGravityScale = 0.0f;
}

VLocationSnapshotManager_cl& VLocationSnapshotManager_cl::GetInstance()
{
    // Never destroyed: characters released late in the process's exit still unregister from it.
    static auto* manager = new VLocationSnapshotManager_cl();
    return *manager;
}

void VLocationSnapshotManager_cl::Register(VLocationSnapshot_cl* snapshot)
{
    m_snapshots.push_back(snapshot);
}

void VLocationSnapshotManager_cl::Unregister(VLocationSnapshot_cl* snapshot)
{
    const auto found = std::find(m_snapshots.begin(), m_snapshots.end(), snapshot);
    // After the world's de-initialisation has emptied the list, a snapshot is no longer found here
    // and its destructor changes nothing.
    if (found != m_snapshots.end()) m_snapshots.erase(found);
}

void VLocationSnapshotManager_cl::OnZoneStateChanged(int32_t zoneIndex, bool loaded)
{
    const auto& zones = Zones();
    if (zoneIndex < 0 || static_cast<size_t>(zoneIndex) >= zones.size()) return;
    // The zone is copied, so the loop does not depend on the zone list staying unchanged while
    // CheckZoneLoaded runs.
    const WorldResourceHandler::Zone zone = zones[static_cast<size_t>(zoneIndex)];
    // The loop walks a copy of the list, so a snapshot registered or unregistered meanwhile does
    // not break the iteration.
    for (VLocationSnapshot_cl* snapshot : std::vector<VLocationSnapshot_cl*>(m_snapshots))
    {
        // Either bit is enough to skip the snapshot, since HasLocationState tests for any of the
        // given bits.
        if (snapshot->HasLocationState(VLocationSnapshot_cl::LOCATION_LOCKED | VLocationSnapshot_cl::LOCATION_PLACED))
            continue;
        // This tests where the owner is now; CheckZoneLoaded then tests the wanted position, which
        // may differ.
        if (!ZoneBoxContains(zone.box, zone.margin, snapshot->m_owner.GetPosition())) continue;
        if (loaded)
        {
            snapshot->ClearLocationState(VLocationSnapshot_cl::LOCATION_PLACED);
            snapshot->SetLocationState(VLocationSnapshot_cl::LOCATION_NEED_PLACE);
            // Placing is tried at once instead of waiting for the owner's next Update.
            snapshot->CheckZoneLoaded();
        }
        else
            snapshot->MarkZoneUnloaded();
    }
}

void VLocationSnapshotManager_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (data && data->m_pSender == &Vision::Callbacks.OnWorldDeInit) m_snapshots.clear();
}

void VLocationSnapshot_cl::UpdateSafePosition()
{
    if (!HasLocationState(LOCATION_PLACED) || !m_owner.IsPhysicsControlStanding()) return;
    const hkvVec3 position = m_owner.GetPosition();
    // A character standing where its safe place already is has nothing to learn from the floor below it.
    if (position == m_vSafePos) return;
    bool found = false;
    float floor = 0.0f;
    // The floor is probed only when the memo has no answer for this position; a probe that found
    // nothing is remembered too.
    if (!m_safeProbe.Recall(position, found, floor))
    {
        hkvVec3 probe(position.x, position.y, position.z - kSafeProbeDepth);
        found = m_owner.CheckLandZPos(probe, kSafeProbeDepth, 0.0f);
        floor = probe.z;
        m_safeProbe.Remember(position, found, floor);
    }
    // At height 100 a floor at 93 is 7 away and makes the position safe; one at 85 is 15 away and
    // the older safe place stays.
    if (found && std::fabs(floor - position.z) < kSafeFloorTolerance) m_vSafePos = position;
}
