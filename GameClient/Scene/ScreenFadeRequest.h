#pragma once
// What a caller asks of the common scene's screen services: a timed fade with an action run when the fade
// has done its job, or a dark screen held until the zone at a warp target has streamed in.
#include <cstdint>
#include <functional>

class VColorRef;
class hkvVec3;

struct ScreenFadeRequest
{
    enum Kind : int32_t
    {
        kFadeIn = 0,
        kFadeOut = 1,
        kHalfFade = 2 // dark over the first half, the action at the half-way point, bright over the second
    };

    float time = 0.0f; // seconds
    int32_t kind = kFadeIn;
    const VColorRef* color = nullptr;
    bool keep = false; // the end state stays on the screen after the fade
    std::function<void()> onDone;
};

struct ZoneLoadingDelayRequest
{
    const VColorRef* color = nullptr;
    const hkvVec3* target = nullptr;
    std::function<void()> onDone;
};
