/*
 * Spaces out hit effects by engine time and draws a random effect count from a range chosen by the
 * particle option.
 */
#include "GameClient/GameObject/CHitFXMinimizer.h"

#include "GameClient/GameObject/RandomRange.h"

#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/SystemOption.h"

namespace
{
float Now()
{
    return Vision::GetTimer()->GetTime();
}
} // namespace

bool CHitFXMinimizer::IsElapsed() const
{
    return Now() >= m_fHitFXTime + kInterval;
}

void CHitFXMinimizer::Restart()
{
    // A restart inside a running interval changes nothing, so rapid hits cannot keep pushing its
    // end away.
    if (IsElapsed()) m_fHitFXTime = Now();
}

int32_t CHitFXMinimizer::RandomEffectCountByParticleOption()
{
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
