#pragma once
// How a character moves about: its walk and run speeds, the blend a move waits for, the check every 1.4 s that a
// moving body has not got stuck, where in the sequence a move's ramp and its move event start, the movement type
// of its table row, whether the server has relayed a move for it yet, whether its animations move it, the spin a
// trigger gives it and its walk along the scene's waypoints. The character owns one and does the moving.
#include "GameClient/GameObject/Monster/WaypointFollower.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class CMoverEx;
class MovingInputTrigger;

class CharacterMovement
{
public:
    explicit CharacterMovement(CMoverEx& owner) : m_owner(owner) {}

    // How long a moving character goes between two checks that it has got stuck.
    static constexpr float kStuckCheckSeconds = 1.4f;
    // The move speed of a character under OBJ_STATUS_FAST_MOVE.
    static constexpr float kFastMoveSpeed = 2000.0f;
    // The abilities that add to the move speed in percent: outside mazes (and in mazes whose abilities are the
    // field's), and in mazes.
    static constexpr int32_t kAbilityMoveSpeedField = 149;
    static constexpr int32_t kAbilityMoveSpeedMaze = 150;
    // How far down the ground is looked for under a skill move's destination and under a trap at the target.
    static constexpr float kSkillGroundRange = 200.0f;
    // Whether the current world is a maze that plays like a district, whose abilities are the field's.
    static bool IsInOpenWorldMaze();

    // ---- the speeds ----
    float GetWalkSpeed() const { return m_walkSpeed; }
    float GetRunSpeed() const { return m_runSpeed; }
    void SetRunSpeed(float speed) { m_runSpeed = speed; }
    // The step (on the ground) from the position towards (toX, toY) of the distance, never past the point on
    // either axis.
    static hkvVec3 StepTowards(const hkvVec3& position, float toX, float toY, float distance);
    // The vector on the ground plane from the position to (toX, toY).
    static hkvVec3 GroundVector(const hkvVec3& from, float toX, float toY);

    // ---- the developer display ----
    // The move path of every character while the scope visualiser is on, or with visual type 4 of the traced one.
    void DrawScopeVisualizerPath();

    // ---- the movements that skills start ----
    // The character moves towards its target (limited to the skill's range when asked) or straight ahead by the
    // range, stopping the gap short: over the time or at the speed, or else at once onto the ground below.
    // Nothing without a running skill.
    void ComputeSkillMovePosition(float speed, float time, float gap, bool limitToRange);
    // Shortens a step to the destination so that it ends the capsule's margin in front of the first wall, body or
    // closed gate; true when it did.
    bool ClipMoveByCollision(hkvVec3& destination) const;
    // In the local simulation, pushes, pulls or gathers every enemy in the trigger's area that can be hit.
    void ApplySkillMove(const MovingInputTrigger* trigger);
    // Pushes, pulls or gathers one victim by the trigger, weighted by the weight ranks when the trigger asks.
    void MoveMoverBySkill(const MovingInputTrigger& trigger, CMoverEx& victim) const;

    // ---- the frame's waits ----
    float GetBlendTime() const { return m_blendTime; }
    // Counts the move's blend down by dt; true while it was still running (the move waits this frame).
    bool RunBlend(float dt);
    float GetStuckCheckTime() const { return m_stuckCheckTime; }
    // Counts the time to the next stuck check up by dt; true (the count starts again) when a check is due.
    bool RunStuckCheck(float dt);
    void RestartStuckCheck() { m_stuckCheckTime = 0.0f; }

    // ---- the move's ramp and move event in the sequence ----
    float GetRampStart() const { return m_rampStart; }
    void SetRampStart(float position) { m_rampStart = position; }
    float GetEventStartPos() const { return m_eventStartPos; }
    // A new motion's move event starts at the sequence's beginning.
    void ResetEventStartPos() { m_eventStartPos = 0.0f; }

    // ---- what the character's kind and the server say ----
    // The movement type of a monster's table row (how it turns and whether it moves); 0 for other characters.
    uint8_t GetType() const { return m_type; }
    void SetType(uint8_t type) { m_type = type; }
    // Set by the first move the server relays for the character; until then a stop leaves its height as it is.
    uint8_t HasReceivedMove() const { return m_receivedMove; }
    void SetReceivedMove(uint8_t received) { m_receivedMove = received; }
    // Whether the animation's own motion moves the body (1 by default).
    uint8_t GetAnimMotionDelta() const { return m_animMotionDelta; }
    void SetAnimMotionDelta(bool on) { m_animMotionDelta = on ? 1 : 0; }

    // ---- the spin ----
    // A trigger's spin: the character turns at the speed (degrees a second) for the time (seconds).
    void StartSpin(float time, float speed);
    float GetSpinTime() const { return m_spinTime; }
    float GetSpinSpeed() const { return m_spinSpeed; }
    bool IsSpinning() const { return m_spinTime > 0.0f; }
    // One frame of the spin: its time runs down by dt, and the answer is the yaw turned by dt at the spin's speed,
    // brought into [-180, 180].
    float Spin(float yaw, float dt);

    // ---- the walk along the scene's waypoints ----
    WaypointFollower& Waypoint() { return m_waypoint; }
    const WaypointFollower& Waypoint() const { return m_waypoint; }

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    float m_walkSpeed = 100.0f;
    float m_runSpeed = 300.0f;
    float m_blendTime = 0.0f;
    float m_stuckCheckTime = 0.0f;
    float m_rampStart = 0.0f;
    float m_eventStartPos = 0.0f;
    float m_spinSpeed = 0.0f;
    float m_spinTime = 0.0f;
    uint8_t m_type = 0;
    uint8_t m_receivedMove = 0;
    uint8_t m_animMotionDelta = 1;
    WaypointFollower m_waypoint;
};
