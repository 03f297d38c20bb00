#pragma once
// The stance of the classes that have one: none below class 4, else 0 or 1 as the player toggles it; the action
// that last asked for a stance change, the value the server gives with a stance (kept as it comes), and the
// offline mode's test countdown, at whose end a stance other than 0 is toggled back. The player changes the
// stance and shows it.
#include <cstdint>

class CPlayer;

class PlayerClassStance
{
public:
    static constexpr int32_t kNoStance = -1;
    // The classes from this one on have stances; this one and the last with stance skills show them in skills.
    static constexpr uint8_t kFirstStanceClass = 4;
    static constexpr uint8_t kLastStanceSkillClass = 5;

    int32_t GetStance() const { return m_stance; }
    void SetStance(int32_t stance) { m_stance = stance; }
    // Classes 4 and 5 in their second stance.
    bool IsInClassStance(uint8_t classId) const;
    void SetStanceAction(int32_t action) { m_stanceAction = action; }
    int32_t GetStanceValue() const { return m_stanceValue; }
    void SetStanceValue(int32_t value) { m_stanceValue = value; }

    float GetTestCountdown() const { return m_testCountdown; }
    void SetTestCountdown(float seconds) { m_testCountdown = seconds; }
    // While positive the countdown runs down by the frame time; true in the frame it ends, where it stays at 0.
    bool RunDownTestCountdown(float frameTime);
    void ResetStance(CPlayer& player) const;

private:
    int32_t m_stance = kNoStance;
    int32_t m_stanceAction = 0;
    int32_t m_stanceValue = 0;
    float m_testCountdown = 0.0f;
};
