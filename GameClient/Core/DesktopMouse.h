#pragma once
// The desktop's mouse speed, which the game gives back whenever it leaves the desktop, and the program's own
// pointer sensitivity. Every layer that moves the pointer reads them, so they stand below all of them.
#include <cstdint>

class IGeneralOptionLink;

namespace DesktopMouse
{
// When the option model's mouse speed differs from the saved desktop speed, sets the desktop's back. Without the
// option model nothing changes.
void RestoreMouseSpeed(const IGeneralOptionLink* link);
// Saves the desktop's speed anew; when the option model's speed differs, the model applies its own.
void RefreshMouseSpeed(IGeneralOptionLink* link);
int32_t GetSavedMouseSpeed();
// Takes the system mouse speed as the one to give back when the game leaves the desktop.
void SaveSystemMouseSpeed();
// The program's own pointer sensitivity, on the scale of the system's mouse speed (the saved one until set):
// aimed skills lower it for a while and give it back. Nothing outside the program changes with it.
int32_t GetMouseSensitivity();
void SetMouseSensitivity(int32_t sensitivity);
} // namespace DesktopMouse
