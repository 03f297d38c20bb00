/*
 * Holds the desktop's mouse speed as last read from the system, beside the program's own
 * sensitivity. A save or refresh has to come before a restore, because the saved speed starts at
 * 0. The sensitivity never reaches the system.
 */
#include "GameClient/Core/DesktopMouse.h"

#include "GameClient/Core/IGeneralOptionLink.h"
#include "Platform/OS/Desktop.h"

namespace
{
int32_t g_savedMouseSpeed = 0;
// 0 until set: the saved mouse speed stands in.
int32_t g_mouseSensitivity = 0;
} // namespace

namespace DesktopMouse
{
void RestoreMouseSpeed(const IGeneralOptionLink* link)
{
    if (link && link->GetMouseSpeed() != g_savedMouseSpeed) OS::SetMouseSpeed(g_savedMouseSpeed, true, true);
}

void RefreshMouseSpeed(IGeneralOptionLink* link)
{
    SaveSystemMouseSpeed();
    if (link && link->GetMouseSpeed() != g_savedMouseSpeed) link->ApplyMouseSpeed();
}

int32_t GetSavedMouseSpeed()
{
    return g_savedMouseSpeed;
}

void SaveSystemMouseSpeed()
{
    g_savedMouseSpeed = OS::GetMouseSpeed();
}

int32_t GetMouseSensitivity()
{
    // Zero or a negative sensitivity selects the saved speed, so setting 0 ends an override.
    return g_mouseSensitivity > 0 ? g_mouseSensitivity : g_savedMouseSpeed;
}

void SetMouseSensitivity(int32_t sensitivity)
{
    g_mouseSensitivity = sensitivity;
}
} // namespace DesktopMouse
