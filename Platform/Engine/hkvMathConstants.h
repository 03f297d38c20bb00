#pragma once
// The angle conversions every caller of the engine's math shares: the engine keeps angles in degrees, the
// trigonometry of the standard library takes radians.
#include <numbers>

namespace hkvMath
{
inline constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;
} // namespace hkvMath
