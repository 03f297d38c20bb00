/*
 * Turns monotonic microsecond ticks into the frame's time difference and the running time, and
 * holds the game timer and the separate UI timer. Update measures the ticks since the last call,
 * applies freezing or slow motion, and derives both float values from the result.
 */
#include "Platform/Engine/VisTimer.h"

#include "Platform/OS/Clock.h"

#include <atomic>

uint64_t VGLGetTimer()
{
    return OS::GetMonotonicMicroseconds();
}

uint64_t VGLGetTimerResolution()
{
    return 1000000;
}

void IVTimer::Init()
{
    m_fSecondsPerTick = 1.0f / static_cast<float>(VGLGetTimerResolution());
    m_bFirstUpdate = true;
    m_iTotalTicks = 0;
    m_fCurrentTime = 0.0f;
    m_fTimeDifference = 0.0f;
}

void VDefaultTimer::Update()
{
    const uint64_t now = VGLGetTimer();
    if (m_bFirstUpdate)
    {
        // The first update only sets the starting tick, so it reports a difference of 0 instead of
        // the clock's whole value.
        m_iLastTick = now;
        m_bFirstUpdate = false;
    }
    uint64_t advance = now >= m_iLastTick ? now - m_iLastTick : 0;
    // The last tick moves on even while frozen, so that unfreezing does not add the whole pause in
    // one step.
    m_iLastTick = now;
    if (m_bFrozen)
        advance = 0;
    else if (m_bSlowMotion)
        advance = static_cast<uint64_t>(static_cast<double>(advance) * m_fSlowMotionFactor);
    m_iTotalTicks += advance;
    m_fTimeDifference = static_cast<float>(static_cast<double>(advance) * m_fSecondsPerTick);
    // Derived from the integer total, so rounding does not build up from frame to frame; this also
    // overwrites a time given through SetTime.
    m_fCurrentTime = static_cast<float>(static_cast<double>(m_iTotalTicks) * m_fSecondsPerTick);
}

namespace Vision
{
namespace
{
VSmartPtr<IVTimer>& InstalledTimer()
{
    static VSmartPtr<IVTimer> timer(new VDefaultTimer);
    return timer;
}

// The installed timer as a plain pointer: the game asks for it some sixty times a frame, and the guarded
// static's check costs more than the answer.
std::atomic<IVTimer*> g_installedTimer{nullptr};
} // namespace

IVTimer* GetUITimer()
{
    static VSmartPtr<IVTimer> timer(new VDefaultTimer);
    return timer.GetPtr();
}

IVTimer* GetTimer()
{
    if (IVTimer* timer = g_installedTimer.load(std::memory_order_relaxed)) return timer;
    IVTimer* timer = InstalledTimer().GetPtr();
    g_installedTimer.store(timer, std::memory_order_relaxed);
    return timer;
}

void SetTimer(IVTimer* timer)
{
    InstalledTimer() = VSmartPtr<IVTimer>(timer);
    // The plain pointer must follow the counted one at once, or GetTimer would keep returning the
    // replaced timer.
    g_installedTimer.store(InstalledTimer().GetPtr(), std::memory_order_relaxed);
}
} // namespace Vision
