/*
 * Leads an owner along linked waypoints, held as an id and looked up in the scene manager whenever
 * needed. Arrival feeds Update, which idles out the waypoint's wait time and then lets GoNext
 * choose the following id from the link type and the travel direction. That direction, the wait
 * clock and the found flag carry over between calls, and a caller learns of a new waypoint by
 * polling TakeChanged.
 */
#include "GameClient/GameObject/Monster/WaypointFollower.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Network/TransportLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VWayPoint.h"
#include "Platform/OS/Random.h"

namespace
{
constexpr int32_t kNothingPlaying = -1;
}

void WaypointFollower::SetWaypoint(int32_t id)
{
    m_iWaypointId = id;
    m_iState = id > 0 ? kMoving : kNone;
    m_bFound = false;
    if (id < 1) return;
    // Current returns null while this flag is false, so it has to be raised before the lookup and
    // is taken back if that fails.
    m_bFound = true;
    const VWayPoint* current = Current();
    if (!current)
    {
        m_bFound = false;
        PrintTimestampedLog("if( NULL==pCurInfo ) [Waypoint Update:%d]", id);
        return;
    }
    if (m_pOwner) m_pOwner->ChangeBattlePose(current->m_iRun == 1 ? 1 : 0);
}

const VWayPoint* WaypointFollower::Current() const
{
    if (!m_bFound) return nullptr;
    return dynamic_cast<const VWayPoint*>(VGamePlugInSceneManager::GetInstance().SearchEventPointID(m_iWaypointId));
}

void WaypointFollower::SetWaypointAndReset(int32_t id)
{
    SetWaypoint(id);
    m_fWaitClock = 0.0f;
    m_bChanged = true;
}

void WaypointFollower::GoNext()
{
    // At the end of a chain the next id is 0, which stops the walk but still reports a change.
    SetWaypointAndReset(GetNextWaypointId(nullptr, true));
}

// A null waypoint means the current one; with update false this is a mere look ahead that keeps
// the stored direction.
int32_t WaypointFollower::GetNextWaypointId(const VWayPoint* waypoint, bool update)
{
    const VWayPoint* w = waypoint ? waypoint : Current();
    if (!w) return 0;
    int32_t d = m_iDirection;
    int32_t next = 0;
    switch (w->m_iLinkType)
    {
    case 0:
    case 3:
        if (d == kBackward)
            next = w->m_iPrevID;
        else
        {
            const int32_t ids[] = {w->m_iNextID, w->m_arrNextIDs[0], w->m_arrNextIDs[1], w->m_arrNextIDs[2]};
            int32_t count = 0;
            for (int32_t id : ids)
                if (id > 0) ++count;
            // Links 7, 9, 0, 0 give a count of 2 and a draw of index 0 or 1, so filled links must
            // precede empty ones.
            next = count > 0 ? ids[OS::Rand() % count] : 0;
        }
        break;
    case 1:
        next = d == kForward ? w->m_iNextID : 0;
        break;
    case 2:
        if (d == kBackward && w->m_iPrevID == 0) d = kForward;
        next = d == kBackward ? w->m_iPrevID : w->m_iNextID;
        break;
    case 4:
        // This link type turns the walk round: whoever arrives forward leaves through the previous
        // id.
        d = d != kBackward ? kBackward : kForward;
        next = d == kBackward ? w->m_iPrevID : w->m_iNextID;
        break;
    default:
        break;
    }
    if (update) m_iDirection = d;
    return next;
}

void WaypointFollower::Update(float seconds)
{
    const VWayPoint* current = Current();
    if (!current) return;
    if (current->m_uWaitTime == 0)
    {
        GoNext();
        return;
    }
    // IdleStep acts only while the clock is at zero, so it must run before the clock advances.
    IdleStep(*current);
    m_fWaitClock += seconds;
    if (static_cast<float>(current->m_uWaitTime) <= m_fWaitClock * 1000.0f)
        GoNext();
    else
        m_iState = kWaiting;
}

void WaypointFollower::OnOwnerArrived(const hkvVec3& position)
{
    constexpr float kArrivalRangeSquared = 9.0f;
    constexpr float kArrivalStep = 0.001f;
    // Within 3 units, a one-millisecond step starts the wait, or moves on at once if there is
    // none.
    if (HasWaypoint() && (GetWaypointPos() - position).getLengthSquared() < kArrivalRangeSquared)
        Update(kArrivalStep);
}

void WaypointFollower::IdleStep(const VWayPoint& current)
{
    if (m_fWaitClock > 0.0f || !m_pOwner) return;
    const std::string& idle = current.m_strIdleAnimation;
    if (current.m_iIdleChance != 0 && !idle.empty())
    {
        const int32_t playing = m_pOwner->GetCurrentAnimKey();
        // The chance counts in ten-thousandths: 2500 plays the idle about one time in four.
        if (OS::Rand() % 10000 <= current.m_iIdleChance && playing != kNothingPlaying &&
            m_pOwner->GetAnimName(playing) != idle)
            m_pOwner->PlaySequenceByName(idle, 1);
        return;
    }
    if (m_pOwner->Stance().GetBattlePose())
    {
        m_pOwner->Stance().SetBattlePose(0);
        m_pOwner->ChangeMotion(eMotion_Stand, 1, 1);
    }
}

hkvVec3 WaypointFollower::GetWaypointPos() const
{
    const VWayPoint* current = Current();
    return current ? current->GetPosition() : hkvVec3();
}

// Reading clears the flag, so several changes between two calls are reported as one.
bool WaypointFollower::TakeChanged()
{
    const bool changed = m_bChanged;
    m_bChanged = false;
    return changed;
}
