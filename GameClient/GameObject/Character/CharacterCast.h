#pragma once
// The steps of a skill cast in stages: the step playing (the combo index), the combo count (the cast's steps, to
// which the damage frames of the local player also add their hits, the count an AI reads of its target), the time
// left of the step, how long the cast has been held, and the two attack gauges its presses fill, whose first full
// one picks the end stage's attack. The character owns one and plays the stage animations.
#include <cstdint>
#include <string>

class CMoverEx;
struct tb_Skill;

class CharacterCast
{
public:
    explicit CharacterCast(CMoverEx& owner) : m_owner(owner) {}

    // ---- the steps ----
    // A cast begins at step 0 of its count with the first step's time; nothing held, both gauges empty.
    void Start(uint8_t comboCount, float firstStepTime);
    uint8_t GetComboIndex() const { return m_comboIndex; }
    void SetComboIndex(uint8_t index) { m_comboIndex = index; }
    uint8_t GetComboCount() const { return m_comboCount; }
    // The hits of a damage frame add to the count (in 8 bits, as the count is kept).
    void AddToComboCount(int32_t hits) { m_comboCount = static_cast<uint8_t>(m_comboCount + hits); }
    bool IsLastStep() const { return m_comboIndex + 1 == m_comboCount; }
    // The next step begins with its time.
    void NextStep(float stepTime);
    // A release during the start animation asks again after the time, as a cast of one step.
    void Retry(float time);

    // ---- the time of the step and the hold ----
    float GetStepTime() const { return m_stepTime; }
    bool IsStepTimed() const { return m_stepTime > 0.0f; }
    void EndStepTime() { m_stepTime = 0.0f; }
    // A timed step counts down by dt while the hold grows; true when the step has now run out.
    bool RunStep(float dt);
    float GetHeldTime() const { return m_heldTime; }
    void SetHeldTime(float time) { m_heldTime = time; }
    // The held time no longer than the longest (a charged move goes no further than its longest charge).
    float LimitHeldTime(float longest);
    // The distance of the charged move of the character's action; 0 unless it attacks with an action.
    float GetChargeDistance();
    void MoveForward(float distance, float time);
    std::string GetAttackAnimName(const tb_Skill& row, uint8_t stage) const;

    // ---- the attack gauges ----
    enum class FullGauge
    {
        None,
        First,
        Second,
    };
    void AddToGauge(bool first, float amount);
    // A press adds half the action's gauge threshold divided by the playing step's time (in seconds); nothing without
    // an action.
    void AddAttackGauge(const tb_Skill* action, bool first);
    float GetGauge(bool first) const { return first ? m_gauge1 : m_gauge2; }
    // The first gauge that reached the threshold; the first wins when both did.
    FullGauge GetFullGauge(float threshold) const;

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    uint8_t m_comboIndex = 0;
    uint8_t m_comboCount = 0;
    float m_stepTime = 0.0f;
    float m_heldTime = 0.0f;
    float m_gauge1 = 0.0f;
    float m_gauge2 = 0.0f;
};
