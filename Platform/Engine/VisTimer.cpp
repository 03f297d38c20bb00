#include "Platform/Engine/VisTimer.h"

#include "Platform/OS/Clock.h"

void IVTimer::Init()
{
    m_lastMicroseconds = OS::GetMonotonicMicroseconds();
    m_time = 0.0f;
    m_timeDifference = 0.0f;
}

float IVTimer::TakeClockDifference()
{
    const uint64_t now = OS::GetMonotonicMicroseconds();
    const uint64_t elapsed = now >= m_lastMicroseconds ? now - m_lastMicroseconds : 0;
    m_lastMicroseconds = now;
    return static_cast<float>(static_cast<double>(elapsed) / 1e6);
}

void IVTimer::Update()
{
    float difference = TakeClockDifference();
    if (m_frozen)
        difference = 0.0f;
    else if (m_slowMotion)
        difference *= m_slowMotionFactor;
    m_timeDifference = difference;
    m_time += difference;
}

void IVTimer::SetSlowMotion(bool enabled, float factor)
{
    m_slowMotion = enabled;
    m_slowMotionFactor = factor;
}

namespace Vision
{
namespace
{
VSmartPtr<IVTimer>& InstalledTimer()
{
    static VSmartPtr<IVTimer> timer = [] {
        auto* initial = new IVTimer;
        initial->Init();
        return VSmartPtr<IVTimer>(initial);
    }();
    return timer;
}
} // namespace

IVTimer* GetTimer()
{
    return InstalledTimer().GetPtr();
}

void SetTimer(IVTimer* timer)
{
    InstalledTimer() = VSmartPtr<IVTimer>(timer);
}
} // namespace Vision
