#pragma once
// The engine timer: the time since start and the frame's time difference, both in seconds, advanced from the
// high-resolution tick counter (VGLGetTimer, which reads the monotonic clock of Platform/OS/Clock.h, so a test
// that holds that clock holds the timer too). The engine installs a VDefaultTimer until the program installs
// its own timer class.
#include "Platform/Engine/VRefCounter.h"

#include <cstdint>

// The tick counter and its ticks per second.
uint64_t VGLGetTimer();
uint64_t VGLGetTimerResolution();

class IVTimer : public VRefCounter
{
public:
    IVTimer() = default;

    virtual void Init();
    virtual void Update() = 0;

    float GetTime() const { return m_fCurrentTime; }
    float GetTimeDifference() const { return m_fTimeDifference; }
    void SetTime(float seconds) { m_fCurrentTime = seconds; }
    void SetTimeDifference(float seconds) { m_fTimeDifference = seconds; }

    void SetFrozen(bool frozen) { m_bFrozen = frozen; }
    bool GetFrozen() const { return m_bFrozen; }
    void SetFixedStep(bool enabled) { m_bFixedStep = enabled; }
    void SetFixedTickStep(uint64_t ticks) { m_iFixedTickStep = ticks; }
    void SetSlowMotion(bool enabled) { m_bSlowMotion = enabled; }
    void SetSlowMotionFactor(float factor) { m_fSlowMotionFactor = factor; }
    bool GetSlowMotion() const { return m_bSlowMotion; }
    float GetSlowMotionFactor() const { return m_fSlowMotionFactor; }
    void SetMaxTimeDifference(float seconds) { m_fMaxTimeDifference = seconds; }

protected:
    bool m_bFirstUpdate = true;
    bool m_bFixedStep = false;
    bool m_bSlowMotion = false;
    bool m_bFrozen = false;
    float m_fSecondsPerTick = 0.0f;
    uint64_t m_iLastTick = 0;
    uint64_t m_iFixedTickStep = 0;
    float m_fCurrentTime = 0.0f;
    float m_fTimeDifference = 0.0f;
    float m_fMaxTimeDifference = 1.0f;
    float m_fSlowMotionFactor = 0.5f;
    uint64_t m_iTotalTicks = 0;
};

// The engine's own timer: real elapsed ticks, a frozen timer reports a difference of 0, slow motion scales it.
class VDefaultTimer : public IVTimer
{
public:
    VDefaultTimer() { Init(); }
    void Update() override;
};

namespace Vision
{
// The installed timer, held by one reference; a VDefaultTimer until the program installs its own.
IVTimer* GetTimer();
void SetTimer(IVTimer* timer);
// The UI's own timer, which the UI's animations run on; frozen with the game timer while a cut-scene pauses.
IVTimer* GetUITimer();
} // namespace Vision
