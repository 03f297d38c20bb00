#pragma once
// The engine timer: the time since start and the frame's time difference, both in seconds. Update reads the
// monotonic clock of Platform/OS/Clock.h, so a test that holds that clock holds the timer too. A frozen timer
// keeps its time and reports a difference of 0; slow motion scales the difference.
#include "Platform/Engine/VRefCounter.h"

#include <cstdint>

class IVTimer : public VRefCounter
{
public:
    IVTimer() = default;

    // Restarts the time at 0 from the clock's present reading.
    virtual void Init();
    virtual void Update();

    float GetTime() const { return m_time; }
    float GetTimeDifference() const { return m_timeDifference; }
    void SetTime(float seconds) { m_time = seconds; }
    void SetTimeDifference(float seconds) { m_timeDifference = seconds; }

    void SetFrozen(bool frozen) { m_frozen = frozen; }
    bool GetFrozen() const { return m_frozen; }
    void SetSlowMotion(bool enabled, float factor = 1.0f);
    bool GetSlowMotion() const { return m_slowMotion; }
    float GetSlowMotionFactor() const { return m_slowMotionFactor; }

protected:
    // Seconds of clock time since the previous call (or Init), before freezing and slow motion.
    float TakeClockDifference();

private:
    uint64_t m_lastMicroseconds = 0;
    float m_time = 0.0f;
    float m_timeDifference = 0.0f;
    bool m_frozen = false;
    bool m_slowMotion = false;
    float m_slowMotionFactor = 1.0f;
};

namespace Vision
{
// The installed timer; a default one until the program installs its own. The installed timer is held by one
// reference.
IVTimer* GetTimer();
void SetTimer(IVTimer* timer);
} // namespace Vision
