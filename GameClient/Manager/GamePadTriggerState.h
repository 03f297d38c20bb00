#pragma once
#include <cstdint>

// One active pad trigger as the pad-binding capture reads it. A list holds one record per trigger 80 to 99;
// records of inactive triggers are all zero.
struct GamePadTriggerState
{
    static constexpr int32_t kListSize = 20;

    int32_t reserved = 0;
    int32_t trigger = 0;
    // 1 for a button, 0 for an axis.
    int32_t isButton = 0;
    // +1 or -1 for an axis, 0 for a button.
    int32_t direction = 0;
};
