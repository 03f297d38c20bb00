#include "GameClient/System/VGameTimer.h"

#include <cmath>
#include <limits>

namespace
{
// The slowed advance as whole ticks. Any factor may be set on the timer: one that is not a number advances
// nothing, and a product beyond the counter's range stands at its end instead of converting undefined.
int64_t ScaledTicks(int64_t advance, float factor)
{
    const double scaled = static_cast<double>(advance) * static_cast<double>(factor);
    if (std::isnan(scaled))
        return 0;
    constexpr double kLimit = static_cast<double>(std::numeric_limits<int64_t>::max());
    if (scaled >= kLimit)
        return std::numeric_limits<int64_t>::max();
    if (scaled <= -kLimit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(scaled);
}
} // namespace

VGameTimer::VGameTimer(bool ownsItself) : m_bOwnsItself(ownsItself)
{
    IVTimer::Init();
}

void VGameTimer::Init()
{
    m_fSecondsPerTick = 1.0f / static_cast<float>(VGLGetTimerResolution());
    m_bFirstUpdate = true;
    m_bFixedStep = false;
    m_bFrozen = false;
    m_fMaxTimeDifference = 1.0f;
    m_fSlowMotionFactor = 0.5f;
    m_bSlowMotion = false;
}

void VGameTimer::Update()
{
    const uint64_t counter = VGLGetTimer();
    if (m_bFirstUpdate)
    {
        m_iLastTick = counter;
        m_bFirstUpdate = false;
    }
    const int64_t resolution = static_cast<int64_t>(VGLGetTimerResolution());
    uint64_t target = counter;
    if (m_bFixedStep)
        target = m_iLastTick + resolution / 33;
    else if (m_iFixedTickStep != 0)
        target = m_iLastTick + m_iFixedTickStep;

    int64_t advance = static_cast<int64_t>(target - m_iLastTick);
    // A frozen timer stands (a paused cut-scene); its ticks are let go, not caught up later.
    if (m_bFrozen)
    {
        m_iLastTick = target;
        m_fTimeDifference = 0.0f;
        return;
    }
    if (m_bSlowMotion)
        advance = ScaledTicks(advance, m_fSlowMotionFactor);
    if (advance < 0)
        advance = resolution / 1000;

    m_iTotalTicks += static_cast<uint64_t>(advance);
    m_fTimeDifference = static_cast<float>(static_cast<double>(advance) * m_fSecondsPerTick);
    m_fCurrentTime = static_cast<float>(static_cast<double>(m_iTotalTicks) * m_fSecondsPerTick);
    if (advance != 0)
        m_iLastTick = target;
    if (m_fTimeDifference > m_fMaxTimeDifference)
        m_fTimeDifference = m_fMaxTimeDifference;
}

void VGameTimer::DeleteThis()
{
    if (m_bOwnsItself)
        delete this;
}
