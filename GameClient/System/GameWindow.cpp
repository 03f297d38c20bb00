/*
 * Compares the engine's mouse position with the video resolution; at 1920x1080, x 0 and x 1920
 * both count as inside.
 */
#include "GameClient/System/GameWindow.h"

#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisionApp.h"

#include <cstdint>

bool IsMouseInWindow()
{
    const VMousePC& mouse = VInputManagerPC::GetMouse();
    const int32_t x = mouse.GetX();
    const int32_t y = mouse.GetY();
    return x >= 0 && y >= 0 && x <= Vision::Video::GetXRes() && y <= Vision::Video::GetYRes();
}
