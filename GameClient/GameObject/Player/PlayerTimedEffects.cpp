// When a player's level-up flash is due.
#include "GameClient/GameObject/Player/PlayerTimedEffects.h"

void PlayerTimedEffects::RaiseLevelUp(float now)
{
    m_levelUpPending = true;
    m_levelUpTime = now;
}

bool PlayerTimedEffects::IsLevelUpDue(float now) const
{
    return m_levelUpPending && now - m_levelUpTime < kLevelUpWindow;
}
