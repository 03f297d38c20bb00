/*
 * Scales float bounds to integers, finer for small bounds, so that floats and integers alike are
 * drawn with a modulo of OS::Rand() over a half-open range.
 */
#include "GameClient/GameObject/RandomRange.h"

#include "Platform/OS/Random.h"

#include <algorithm>
#include <cstdint>

namespace
{
bool BothWithin(float a, float b, float limit)
{
    return a > -limit && a < limit && b > -limit && b < limit;
}
} // namespace

int32_t RandomIntRange(int32_t a, int32_t b)
{
    return b - a > 0 ? a + OS::Rand() % (b - a) : a;
}

float RandomFloatRange(float a, float b)
{
    if (a == b) return a;
    const float scale = BothWithin(a, b, 10.0f) ? 1000.0f : BothWithin(a, b, 100.0f) ? 100.0f
                                                       : BothWithin(a, b, 1000.0f) ? 10.0f
                                                                                   : 1.0f;
    auto low = static_cast<int32_t>(a * scale);
    auto high = static_cast<int32_t>(b * scale);
    if (low > high) std::swap(low, high);
    int32_t shift = 0;
    // Bounds -0.5 and 0.5 become -500 and 500, then 0 and 1000 with a shift of -500, so results
    // run from -0.5 to 0.499.
    if (low < 0)
    {
        shift = low;
        high -= low;
        low = 0;
    }
    if (high - low <= 1) return a;
    return static_cast<float>(low + OS::Rand() % (high - low) + shift) / scale;
}
