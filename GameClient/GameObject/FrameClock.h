#pragma once
// The engine timer as the characters' frame code reads it: the frame's time and the game time, in seconds.
#include "Platform/Engine/VisTimer.h"

namespace FrameClock
{
inline float FrameTime()
{
    return Vision::GetTimer()->GetTimeDifference();
}

inline float GameTime()
{
    return Vision::GetTimer()->GetTime();
}
} // namespace FrameClock
