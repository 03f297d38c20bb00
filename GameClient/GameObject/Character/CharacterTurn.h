#pragma once
// How a character turns: its turn speed with its two factors (and the speed an attack's facing of the target
// overrides), the turn animations it has, the turn under way and the delay after one, the yaw a relayed stop turns
// to, the yaw it turns to (the destination yaw many callers set), the pitch it looks at and the pitch blend shown,
// and whether it turns at once or at all. The character owns one of these and does the turning.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class CMover;
class CMoverEx;

class CharacterTurn
{
public:
    explicit CharacterTurn(CMoverEx& owner) : m_owner(owner) {}

    static constexpr float kDefaultSpeed = 720.0f;
    // A turn wider than this (degrees) waits for no delay and may play the big turn animation.
    static constexpr float kBigTurn = 90.0f;
    // The wait (seconds) after a turn animation before the next turn starts.
    static constexpr float kResetDelay = 1.0f;
    // The yaw that a delayed action carries when it leaves the character's facing as it is.
    static constexpr float kKeepYaw = -1000.0f;

    // ---- the speed ----
    // Degrees a second, and its two factors (1 by default).
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float GetSpeedBackup() const { return m_speedBackup; }
    void SetSpeedBackup(float speed) { m_speedBackup = speed; }
    float GetRate() const { return m_rate; }
    float GetRate2() const { return m_rate2; }
    // The most the facing turns in dt.
    float StepFor(float dt) const { return dt * m_speed * m_rate * m_rate2; }

    // ---- facing the target during an attack ----
    uint8_t GetFaceTarget() const { return m_faceTarget; }
    void SetFaceTarget(uint8_t face) { m_faceTarget = face; }
    // The attack faces its target at the speed; the speed in force is kept to come back to.
    void FaceTargetAt(float speed);
    // The kept speed comes back.
    void StopFacingTarget();

    // ---- the turn animations and the turn under way ----
    int32_t HasTurnAnim() const { return m_turnAnim; }
    void SetTurnAnim(int32_t has) { m_turnAnim = has; }
    int32_t HasBigTurnAnim() const { return m_bigTurnAnim; }
    void SetBigTurnAnim(int32_t has) { m_bigTurnAnim = has; }
    uint8_t IsTurning() const { return m_turning; }
    void StartTurning() { m_turning = 1; }
    uint8_t IsTurnStarted() const { return m_turnStarted; }
    float GetDelayStart() const { return m_delayStart; }
    float GetDelay() const { return m_delay; }
    // Whether a turn of diff degrees may go on at the game time: a character with turn animations that stands
    // after a turn ends it and waits the reset delay, which a big turn does not wait for.
    bool ReadyToTurn(float diff, float now, bool standing);

    // ---- what the facing follows ----
    // The yaw (degrees) the character faces or is turning to.
    float GetDestYaw() const { return m_destYaw; }
    void SetDestYaw(float yaw) { m_destYaw = yaw; }
    // The unit vector (0, -1, 0) turned about the vertical axis by the mover's yaw (degrees): the direction it
    // faces, and the one a jump request lands along.
    static hkvVec3 GetFrontDirection(const CMover& mover);
    static hkvVec3 GetYawDirection(const CMover& mover);
    // The point the character aims at: its target's position, at the target's aimed height or at the character's
    // own; false without a target found.
    bool GetTargetAimPoint(hkvVec3& point) const;
    // The destination yaw's unit vectors: ahead, and to the side at the yaw less 90 degrees.
    hkvVec3 GetDestFrontDirection() const;
    hkvVec3 GetDestSideDirection() const;
    float GetStopYaw() const { return m_stopYaw; }
    void SetStopYaw(float yaw) { m_stopYaw = yaw; }
    float GetDestPitch() const { return m_destPitch; }
    void SetDestPitch(float pitch) { m_destPitch = pitch; }
    float GetPitchWeight() const { return m_pitchWeight; }
    void SetPitchWeight(float weight) { m_pitchWeight = weight; }
    uint8_t IsInstantTurn() const { return m_instant; }
    void SetInstantTurn(uint8_t instant) { m_instant = instant; }
    uint8_t IsEnabled() const { return m_enabled; }

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    float m_destYaw = 0.0f;
    float m_stopYaw = 0.0f;
    float m_destPitch = 0.0f;
    float m_pitchWeight = 0.0f;
    float m_speed = kDefaultSpeed;
    float m_speedBackup = kDefaultSpeed;
    float m_rate = 1.0f;
    float m_rate2 = 1.0f;
    int32_t m_turnAnim = 0;
    int32_t m_bigTurnAnim = 0;
    float m_delayStart = 0.0f;
    float m_delay = 0.0f;
    uint8_t m_turning = 0;
    uint8_t m_turnStarted = 0;
    uint8_t m_faceTarget = 0;
    uint8_t m_instant = 0;
    uint8_t m_enabled = 1;
};
