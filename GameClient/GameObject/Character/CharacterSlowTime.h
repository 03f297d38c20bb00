#pragma once
// The weight of a character's hits, as state and timing: the attacker's short freeze, the target's accumulated
// hit slow-down (refused for a while after a run of five), the slow time an action's animation speed set, and
// the slow-motion window in which the local player charges a bonus. The character owns one; the operations that
// take the character turn what it asks for into the plug-in's slow time and reaction rate.
#include <cstdint>

class CMoverEx;

class CharacterSlowTime
{
public:
    explicit CharacterSlowTime(CMoverEx& owner) : m_owner(owner) {}

    // ---- the attacker's freeze ----
    // The freeze's time; 0 or less when none runs (a negative time stays stored and is not counted down).
    float GetFreezeTime() const { return m_freezeTime; }
    void SetFreezeTime(float time) { m_freezeTime = time; }
    // Counts a running freeze down by dt; true when it has now run out.
    bool RunFreeze(float dt);

    // ---- the hit slow-down ----
    enum class HitSlowStart
    {
        Refused, // a time of 0, or the run of five is still refused
        Delayed, // it waits out its delay at full speed
        Now,     // the clock slows at once for the accumulated time
    };
    HitSlowStart AccumulateHitSlow(float rate, float time, float delay);
    enum class HitSlowStep
    {
        None,
        Begins, // a delay ran out: the clock slows for the accumulated time at the rate
        Ends,   // the accumulated time ran out: the run starts anew and the reactions take full speed
    };
    HitSlowStep StepHitSlow(float dt);
    static float GetSlowTimeScale(float time, uint8_t slowType, uint8_t defenceType, uint8_t fourth);
    void ClearHitSlow();
    int32_t GetHitSlowCount() const { return m_hitSlowCount; }
    float GetHitSlowRate() const { return m_hitSlowRate; }
    float GetHitSlowTime() const { return m_hitSlowTime; }
    float GetHitSlowDelay() const { return m_hitSlowDelay; }
    float GetHitSlowBlockTime() const { return m_hitSlowBlockTime; }

    // ---- the slow time an action's animation speed set, which the next motion change ends ----
    bool IsSetByAction() const { return m_setByAction; }
    void SetByAction(bool byAction) { m_setByAction = byAction; }

    // ---- the slow-motion window ----
    // Closes the window and drops its bonus, at the normal rate.
    void InitSlowMotion();
    void StartSlowMotion(float rate, float maxBonus, float duration);
    // The bonus of the charge so far: the maximum by the share of the window the charge was held.
    void FinishSlowMotionCharge();
    // Closes the window and drops the charge; the bonus stays until the next window or the action's end.
    void ClearSlowMotion();
    bool IsSlowMotionOpen() const { return m_slowMotionTime > 0.0f; }
    // Advances an open window by dt of the character's clock; at its end the charge so far gives the bonus.
    void StepSlowMotion(float dt);
    void AddSlowMotionCharge(float time) { m_slowMotionCharge += time; }
    float GetSlowMotionRate() const { return m_slowMotionRate; }
    float GetSlowMotionMaxBonus() const { return m_slowMotionMaxBonus; }
    float GetSlowMotionTime() const { return m_slowMotionTime; }
    float GetSlowMotionElapsed() const { return m_slowMotionElapsed; }
    float GetSlowMotionCharge() const { return m_slowMotionCharge; }
    float GetSlowMotionBonus() const { return m_slowMotionBonus; }

    // ---- on the character: the plug-in's slow time and reaction rate set from the state above ----
    void SetSlowTime(float time);
    void AddHitSlow(float rate, float time, float delay);
    void UpdateHitSlow(float dt);
    void ResetHitSlow();
    void UpdateSlowMotion();
    void ResetSlowMotion();
    void UpdateSlowTimes(float dt);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    float m_freezeTime = 0.0f;
    int32_t m_hitSlowCount = 0;
    float m_hitSlowRate = 0.0f;
    float m_hitSlowTime = 0.0f;
    float m_hitSlowDelay = 0.0f;
    float m_hitSlowBlockTime = 0.0f;
    bool m_setByAction = false;
    float m_slowMotionRate = 1.0f;
    float m_slowMotionMaxBonus = 0.0f;
    float m_slowMotionTime = 0.0f;
    float m_slowMotionElapsed = 0.0f;
    float m_slowMotionCharge = 0.0f;
    float m_slowMotionBonus = 0.0f;
};
