#pragma once
// The effects a player plays a little later than their cause: the level-up flash, due for half a second after a
// level or promotion change (it stays raised until the flash could be made), and the dust of a special landing,
// armed by the special fall until the player comes down. The player plays them.
#include <cstdint>

class PlayerTimedEffects
{
public:
    // A level or promotion change at the game time.
    void RaiseLevelUp(float now);
    // Raised less than half a second before the game time.
    bool IsLevelUpDue(float now) const;
    // The flash was made.
    void EndLevelUp() { m_levelUpPending = false; }
    bool IsLevelUpPending() const { return m_levelUpPending; }
    float GetLevelUpTime() const { return m_levelUpTime; }

    void ArmSpecialLanding() { m_specialLanding = true; }
    // The dust was raised.
    void EndSpecialLanding() { m_specialLanding = false; }
    bool IsSpecialLandingPending() const { return m_specialLanding; }

private:
    static constexpr float kLevelUpWindow = 0.5f;

    bool m_levelUpPending = false;
    float m_levelUpTime = 0.0f;
    bool m_specialLanding = false;
};
