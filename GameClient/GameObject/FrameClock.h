#pragma once
// The engine timer as the game code reads it: the frame's time and the game time, in seconds (0 before the
// engine has a timer).
#include "Platform/Engine/VisTimer.h"

namespace FrameClock
{
inline float FrameTime()
{
    const IVTimer* timer = Vision::GetTimer();
    return timer ? timer->GetTimeDifference() : 0.0f;
}

inline float GameTime()
{
    const IVTimer* timer = Vision::GetTimer();
    return timer ? timer->GetTime() : 0.0f;
}
} // namespace FrameClock
