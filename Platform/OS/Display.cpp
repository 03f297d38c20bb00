/*
 * Answers display queries from settings held in memory. The mode list and the current mode are
 * independent: changing the primary display's size does not add that size to the list.
 */
#include "Platform/OS/Display.h"

#include "Platform/OS/Desktop.h"
#include "Platform/OS/Testing.h"

namespace OS
{
namespace
{
std::vector<DisplayMode>& Modes()
{
    static std::vector<DisplayMode> modes{{800, 600},   {1024, 768}, {1280, 720},
                                          {1366, 768},  {1600, 900}, {1920, 1080}};
    return modes;
}

uint32_t& PixelUnderCursor()
{
    static uint32_t color = 0;
    return color;
}
} // namespace

DisplayMode GetCurrentDisplayMode()
{
    const DisplaySize size = GetPrimaryDisplaySize();
    // Only the size comes from the desktop; depth and refresh rate keep their defaults, 32 and 60.
    return {size.width, size.height};
}

std::vector<DisplayMode> GetDisplayModes()
{
    return Modes();
}

uint32_t ReadPixelUnderCursor()
{
    return PixelUnderCursor();
}

namespace Testing
{
void SetDisplayModes(std::vector<DisplayMode> modes)
{
    Modes() = std::move(modes);
}

void SetPixelUnderCursor(uint32_t color)
{
    // Drops the top byte to keep the 0x00RRGGBB form: 0xFF102030 is stored as 0x102030.
    PixelUnderCursor() = color & 0xFFFFFFu;
}
} // namespace Testing
} // namespace OS
