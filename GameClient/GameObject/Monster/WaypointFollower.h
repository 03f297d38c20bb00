#pragma once
// Walks a character along a chain of the scene's waypoints: it chooses the next waypoint by the link type of
// the current one, keeps the waiting time there and plays the waypoint's idle animation on arrival. The owner
// does the walking: whenever TakeChanged reports a new waypoint it moves to GetWaypointPos.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class CMoverEx;
class VWayPoint;

class WaypointFollower
{
public:
    static constexpr int32_t kForward = 1;
    static constexpr int32_t kBackward = 2;
    // The follower's state, as the AI reads it.
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kMoving = 1;
    static constexpr int32_t kWaiting = 2;

    void SetOwner(CMoverEx* owner) { m_pOwner = owner; }
    void SetWaypoint(int32_t id);
    void SetWaypointAndReset(int32_t id);
    void GoNext();
    // The id that follows the waypoint (the current one when null); the direction changes only with `update`.
    int32_t GetNextWaypointId(const VWayPoint* waypoint, bool update);
    void Update(float seconds);
    // The owner's move ended at `position`: on its waypoint (within 3 units) the follower starts its wait there.
    void OnOwnerArrived(const hkvVec3& position);
    hkvVec3 GetWaypointPos() const;
    // Whether a new waypoint was taken since the last question.
    bool TakeChanged();

    bool HasWaypoint() const { return Current() != nullptr; }
    int32_t GetWaypointId() const { return m_iWaypointId; }
    int32_t GetState() const { return m_iState; }
    int32_t GetDirection() const { return m_iDirection; }
    float GetWaitClock() const { return m_fWaitClock; }

private:
    void IdleStep(const VWayPoint& current);
    // The current waypoint, looked up again in the scene; null when it was not found when taken.
    const VWayPoint* Current() const;

    bool m_bChanged = false;
    int32_t m_iWaypointId = 0;
    int32_t m_iDirection = kForward;
    float m_fWaitClock = 0.0f;
    int32_t m_iState = kNone;
    CMoverEx* m_pOwner = nullptr;
    bool m_bFound = false;
};
