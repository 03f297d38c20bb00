#pragma once
// A buff one force member carries, timed in milliseconds from the buff's start.
#include <cstdint>

struct ForceMemberBuff
{
    int32_t buffId = 0;
    float start = 0.0f;
    float end = 0.0f;
    int32_t overlap = 0;
    bool operator==(const ForceMemberBuff&) const = default;
};
