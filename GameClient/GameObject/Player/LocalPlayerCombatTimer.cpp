// The combat timer's run down to 0.
#include "GameClient/GameObject/Player/LocalPlayerCombatTimer.h"

#include <cmath>

void LocalPlayerCombatTimer::Run(float dt)
{
    if (m_seconds > 0.0f) m_seconds = std::fmax(0.0f, m_seconds - dt);
}
