#pragma once
// One turn of the process's main loop: the frame cap, the storefront's per-frame step, one engine frame through
// the application object, the clamped frame time, and the game's own per-frame services in a fixed order.
#include <cstdint>

// True while the loop shall go on.
bool RunFrame();

// The loop's clocks, in engine-timer seconds, and the real time at which the last capped frame ran.
struct FrameLoopState
{
    float lastCappedFrameTime = 0.0f;
    float lastFrameTime = 0.0f;
    uint64_t lastCappedFrameMicroseconds = 0;
};
FrameLoopState& GetFrameLoopState();
