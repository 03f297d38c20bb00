#pragma once
// The display adapter's modes, as the adapter enumeration gave them. There is no screen here: the modes are a
// setting that starts with the common ones, and tests change it. The current mode is the primary display's
// size (Platform/OS/Desktop.h).
#include <cstdint>
#include <vector>

namespace OS
{
struct DisplayMode
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 32;
    int32_t refreshRate = 60;
    bool operator==(const DisplayMode&) const = default;
};

DisplayMode GetCurrentDisplayMode();
std::vector<DisplayMode> GetDisplayModes();
// The colour (0x00RRGGBB) of the game window's pixel under the mouse cursor. There is no screen here: the colour
// is a setting that tests change, black until then.
uint32_t ReadPixelUnderCursor();
} // namespace OS
