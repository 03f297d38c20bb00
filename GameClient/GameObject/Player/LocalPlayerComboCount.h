#pragma once
// The combo count last shown on the combo widget and when it came: the next count plays the grades passed since
// that one (the grade effect plays on its player), and in the test-client mode a count that comes too
// long after it starts the combo again.
#include <cstdint>

class CMyPlayer;

class LocalPlayerComboCount
{
public:
    explicit LocalPlayerComboCount(CMyPlayer& owner) : m_owner(owner) {}

    // The test-client mode's combo ends after three seconds without a hit.
    static constexpr float kResetSeconds = 3.0f;

    // Whether the last count (if any) came more than the reset time before now.
    bool IsStale(float now) const { return m_lastTime > 0.0f && now - m_lastTime > kResetSeconds; }
    uint16_t GetPrevious() const { return m_previous; }
    // Beyond the combo table, whether the count passed a multiple of 100 since the previous one.
    bool PassedHundred(uint16_t count) const { return count % 100 < m_previous % 100; }
    void PlayComboEffect();
    void Shown(uint16_t count, float now);

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    uint16_t m_previous = 0;
    float m_lastTime = 0.0f;
};
