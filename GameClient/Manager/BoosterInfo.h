#pragma once
// One active booster of the booster effect manager: the id and the remaining time come together from one entry
// of a booster message; the HUD icon keeps the number it last showed.
#include <cstdint>

struct BoosterInfo
{
    uint16_t boosterId = 0;
    int64_t remainingSeconds = 0;
    bool counting = false;
    bool iconShown = false;
    float lastStepTime = 0.0f;
    int32_t shownValue = 0;
};
