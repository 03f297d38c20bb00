#pragma once
// The toggle state of the lock keys (GetKeyState's low bit). Nothing on this platform toggles them: tests
// set them.
#include <cstdint>

namespace OS
{
constexpr int32_t kVkCapital = 0x14;

bool IsKeyToggled(int32_t virtualKey);
} // namespace OS

namespace OS::Testing
{
void SetKeyToggled(int32_t virtualKey, bool toggled);
} // namespace OS::Testing
