#pragma once
// The two forced moves that take the local player's input away while they last: the wander, a walk to a new
// random point around the character every half to one second until its time runs out, and the approach, a walk
// to a given object and then a stand for the hold time. The character owns one, locks the input and makes the
// moves; this keeps whether each is on and its times, and makes the moves on the character it is given.
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class CMoverEx;

class CharacterForcedMove
{
public:
    explicit CharacterForcedMove(CMoverEx& owner) : m_owner(owner) {}

    // ---- the wander ----
    bool IsWandering() const { return m_wander != 0; }
    // The local player's wander goes on or off, its input locked while it lasts; other characters do not wander.
    void SetWander(bool on, float time);
    // A move to a new random point around the character each time the interval passes, until the time runs out.
    void UpdateWander(float dt);
    // The wander goes on or off, with its time left; false when it already was. The timer since the last move
    // is kept: a wander that starts while it holds a positive value moves first when it passes the interval.
    bool ChangeWander(bool on, float time);
    // The first frame of a wander, before its first move.
    bool IsWanderStarting() const { return m_wanderTimer <= 0.0f; }
    // The seconds until the next move, drawn anew for each.
    void SetWanderInterval(float interval) { m_wanderInterval = interval; }
    // Counts the wander's time down by dt; true when it has now run out.
    bool RunDownWander(float dt);
    // Counts the time since the last move on by dt; true when it has passed the interval, and it starts again.
    bool IsWanderMoveDue(float dt);
    float GetWanderTimer() const { return m_wanderTimer; }
    float GetWanderInterval() const { return m_wanderInterval; }
    float GetWanderTime() const { return m_wanderTime; }

    // ---- the approach ----
    bool IsApproaching() const { return m_approach != 0; }
    // The local player's approach goes on or off, its input locked while it lasts; other characters do not.
    void SetApproach(bool on, float holdTime, uint32_t targetId);
    // The walk to the object once it has started, then the hold; the approach ends when the object is gone.
    void UpdateApproach(float dt);
    // The approach goes on or off towards the object, with the hold after its move has started; false when it
    // already was. Either way its move is not started yet.
    bool ChangeApproach(bool on, float holdTime, uint32_t targetId);
    // The move towards the object has started: the hold runs from now.
    bool IsApproachMoving() const { return m_approachMoving != 0; }
    void MarkApproachMoving() { m_approachMoving = 1; }
    // Counts the hold down by dt; true when it has now run out.
    bool RunDownHold(float dt);
    uint32_t GetApproachTargetID() const { return m_approachTargetId; }
    float GetApproachHoldTime() const { return m_approachHoldTime; }

    // ---- the navigation-mesh moves ----
    // A walk along a navigation-mesh path to a point around the center, at a distance between the two and turned
    // by an angle between the two (degrees); false when the character may not move or no path comes.
    bool MoveAroundCenter(const CMoverEx& center, float minDistance, float maxDistance, int32_t minAngle,
                          int32_t maxAngle);
    // Whether the navigation mesh leads from one point to the other almost straight.
    bool IsDirectPath(const hkvVec3& from, const hkvVec3& to, bool groundBoth) const;
    // A run to the point, facing it, with the move direction of the point seen from the destination yaw.
    void MoveTo(const hkvVec3& point);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    uint8_t m_wander = 0;
    float m_wanderTimer = 0.0f;
    float m_wanderInterval = 0.0f;
    float m_wanderTime = 0.0f;
    uint8_t m_approach = 0;
    uint32_t m_approachTargetId = kNoObjectID;
    float m_approachHoldTime = 0.0f;
    uint8_t m_approachMoving = 1;
};
