#pragma once
// The decimal text of a number with a separator the caller names: the configuration formats with the locale's,
// the UI with its own.
#include <cstdint>
#include <string>
#include <string_view>

// A number with at most `decimals` decimals (0 to 9): cut off toward zero, or rounded half up when `rounding`; the
// decimals follow `separator` when they are not all zero, or always with `showZeroDecimals`.
std::u16string FormatDecimalNumber(double value, uint8_t decimals, bool showZeroDecimals, bool rounding,
                                   std::u16string_view separator);
