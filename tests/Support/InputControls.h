#pragma once
// The engine's numbers of the mouse buttons and of the controls of the pad's first layout, as the input test
// hooks take them (Platform/Engine/InputTesting.h).
#include <cstdint>

namespace Testing
{
inline constexpr int32_t kLeftButton = 0;
inline constexpr int32_t kRightButton = 1;
inline constexpr int32_t kMiddleButton = 2;

inline constexpr uint32_t kDpadLeft = 2;
inline constexpr uint32_t kStart = 4;
inline constexpr uint32_t kLeftStickButton = 6;
inline constexpr uint32_t kLeftStickLeft = 9;
inline constexpr uint32_t kLeftStickRight = 10;
inline constexpr uint32_t kL2 = 14;
inline constexpr uint32_t kRightStickButton = 16;
inline constexpr uint32_t kRightStickLeft = 18;
inline constexpr uint32_t kRightStickDown = 19;
inline constexpr uint32_t kRightStickUp = 20;
inline constexpr uint32_t kR2 = 24;
inline constexpr uint32_t kButtonA = 26;
} // namespace Testing
