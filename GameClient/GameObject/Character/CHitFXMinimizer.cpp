/*
 * Measures the gap between hit effect bursts on the engine timer and draws a random target count
 * from the particle option.
 */
#include "GameClient/GameObject/Character/CHitFXMinimizer.h"

#include "GameClient/GameObject/RandomRange.h"

#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/SystemOption.h"

bool CHitFXMinimizer::IsElapsed() const
{
    return Vision::GetTimer()->GetTime() >= m_fHitFXTime + kInterval;
}

void CHitFXMinimizer::Restart()
{
    if (IsElapsed()) m_fHitFXTime = Vision::GetTimer()->GetTime();
}

int32_t CHitFXMinimizer::RandomEffectCountByParticleOption()
{
    // The upper bound is exclusive: (1, 3) yields 1 or 2.
    switch (SystemOption::GetInstance().GetParticleVisibility())
    {
    case 0:
        return RandomIntRange(1, 3);
    case 2:
        return RandomIntRange(4, 8);
    default:
        return RandomIntRange(3, 5);
    }
}
