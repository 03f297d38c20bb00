#pragma once
// A character's vertical move: the curve h(t) = u·t − ½·g·t² it rises and falls along (its start speed, the time
// along it and the height reached), the height the move has gained, the hang times that hold the body in the air,
// and the jump-line state with the landing's time. The character owns one; it finds the ground, moves the body and
// sends the messages, except for the snap of a jump skill to the foot's height, which moves the character here.
#include <cstdint>

class CMoverEx;

class CharacterJump
{
public:
    explicit CharacterJump(CMoverEx& owner) : m_owner(owner) {}

    static constexpr float kDefaultGravity = 1960.0f;
    static constexpr float kDefaultRiseLimit = 300.0f;
    // How fast a body falls once the jump line has brought it down to its start height.
    static constexpr float kLineFallSpeed = 1960.0f;
    // The time along the curve at which a fall goes on.
    static constexpr float kFallCurveTime = 0.5f;

    // ---- the curve ----
    // The start speed u; negative: a fall at that constant speed.
    float GetPower() const { return m_power; }
    void SetPower(float power) { m_power = power; }
    // The gravity g (1960 by default and during knock-downs).
    float GetGravity() const { return m_gravity; }
    void SetGravity(float gravity) { m_gravity = gravity; }
    // The time t along the curve, in seconds.
    float GetCurveTime() const { return m_curveTime; }
    void SetCurveTime(float t) { m_curveTime = t; }
    // The curve's height reached at the previous step.
    float GetCurveHeight() const { return m_curveHeight; }
    void SetCurveHeight(float height) { m_curveHeight = height; }
    // The height asked for by the last rising move.
    float GetStartHeight() const { return m_startHeight; }
    void SetStartHeight(float height) { m_startHeight = height; }
    // The height change of the last step (negative: falling); a move's start sets 1 rising, 0 falling.
    float GetVelocity() const { return m_velocity; }
    void SetVelocity(float velocity) { m_velocity = velocity; }
    // h(t) of the curve.
    float HeightAt(float t) const { return m_power * t - m_gravity * 0.5f * t * t; }

    // ---- starting a move ----
    // The highest a jump may rise (a jump out of a dash lowers it for its start).
    float GetRiseLimit() const { return m_riseLimit; }
    void SetRiseLimit(float limit) { m_riseLimit = limit; }
    // Limits the height by what the move has gained (kept only by a flying body) and the rise limit; the start
    // speed for it, 0 when nothing is left to rise.
    float ComputeJumpStartSpeed(float& height, bool flying);
    // A vertical move from the character's height: a rise by the height, or with none a fall along the curve in force;
    // the flag asks nothing more.
    void StartVerticalMove(float height, int32_t flag, bool flying);
    // A rise from its start: the curve from t = 0 with the start speed.
    void Rise(float power, float startHeight);
    // A fall goes on along the curve in force from past its top.
    void ContinueFalling();
    // A fall at a constant speed, the factor times the gravity; no jump line runs.
    void FallSteadily(float factor);
    // A jump skill starts: the fly message, the landing timer from 0 and the wait before a fall is handled; an air
    // attack starts at the foot height.
    void StartJumpSkill();

    // ---- stepping ----
    // The height the current move has gained; a second jump is limited by it.
    float GetGained() const { return m_gained; }
    void SetGained(float gained) { m_gained = gained; }
    void AddGained(float velocity) { m_gained += velocity; }
    // The hang time now and the one to apply at the curve's top.
    float GetHangTime() const { return m_hangTime; }
    void SetHangTime(float time) { m_hangTime = time; }
    float GetApexHangTime() const { return m_apexHangTime; }
    void SetApexHangTime(float time) { m_apexHangTime = time; }
    // A frame of dt against the hang: true while the body still hangs; otherwise dt is what the hang left of it.
    bool RunHang(float& dt);
    // The curve time moves on by dt; the new time.
    float Advance(float dt);
    // Whether the action data's jump line, not the curve, gives the height: while a jump runs, before any other.
    bool FollowsJumpLine() const { return m_jumping != 0 && m_count == 0; }
    // A step to the jump line's height at the curve time; the velocity.
    float StepAlongLine(float lineHeight, float dt);
    // A step along the curve (or the constant fall); at the top the apex hang starts. The velocity.
    float StepAlongCurve(float dt);
    // One step of the character's vertical move in the frame: along the jump line or the curve, landing on the
    // ground it reaches when falling; nothing while the move is off or a grab holds the body.
    void UpdateVerticalMove();

    // ---- the jump line and the landing ----
    int32_t GetJumping() const { return m_jumping; }
    void SetJumping(int32_t jumping) { m_jumping = jumping; }
    int32_t GetState() const { return m_state; }
    int32_t GetCount() const { return m_count; }
    // The game time of the last landing that ended a jump state.
    float GetLandTime() const { return m_landTime; }
    // A new move: no jump line, no jump state, no landing time.
    void ResetJumpLine();
    // The body stands on the ground at the game time: the jump and what the move gained end.
    void Land(float now);
    // The character stands on the ground again: grounded, the landing message sent, the jump and its speed ended.
    void MarkGrounded();
    // The character's landing motion, or the end stage of an action that lands; none during an evade.
    void OnLand();
    // The next landing plays no landing motion (a skill row's flag); a landing forgets it.
    uint8_t GetSkipLandMotion() const { return m_skipLandMotion; }
    void SetSkipLandMotion(uint8_t skip) { m_skipLandMotion = skip; }
    // A fall from flight the local player's pre-think is to start; a world change clears it.
    bool IsAirFallPending() const { return m_airFallPending != 0; }
    void ClearAirFallPending() { m_airFallPending = 0; }

    void SnapToFootHeight();

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    float m_power = 0.0f;
    float m_gained = 0.0f;
    float m_hangTime = 0.0f;
    float m_apexHangTime = 0.0f;
    float m_curveTime = 0.0f;
    float m_startHeight = 0.0f;
    float m_curveHeight = 0.0f;
    float m_velocity = 0.0f;
    float m_gravity = kDefaultGravity;
    float m_riseLimit = kDefaultRiseLimit;
    int32_t m_jumping = 0;
    int32_t m_state = 0;
    float m_landTime = 0.0f;
    int32_t m_count = 0;
    uint8_t m_skipLandMotion = 0;
    uint8_t m_airFallPending = 0;
};
