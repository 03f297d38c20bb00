#pragma once
// Whole numbers made from the floats a message carries. A float converted to an integer it does not fit is
// undefined, and a server may send any bits: a value that is no number counts as 0, one beyond the 32-bit range
// stands at its end.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

inline int32_t SaturatedInt32(double value)
{
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(
        std::clamp<double>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
