#pragma once
// The input the orbiting cameras (follow and riding) share: the mouse triggers 0 to 4 of their input maps,
// the key options' camera keys, and the process-wide switches they read.
#include <cstdint>

class VInputMap;

namespace OrbitCameraInput
{
enum Trigger : int32_t
{
    kTurnGate = 0, // with kRightButton: the mouse turns the camera
    kWheel = 1,
    kMouseX = 2,
    kMouseY = 3,
    kRightButton = 4,
    kPitchUpKey = 5,
    kPitchDownKey = 6,
    kYawLeftKey = 7,
    kYawRightKey = 8
};

void MapMouse(VInputMap& map);
// The key bound to the key action drives the trigger, when it is a keyboard key.
void MapKeyBinding(VInputMap& map, int32_t trigger, int32_t keyAction);
// 1 while the mouse turns the camera and the cursor is hidden.
int32_t MouseLook();
// While the mouse looks around and the window has the focus, the cursor is held at the point.
void RecentreMouse(float x, float y);
bool CurrentPanelHasTextFocus();
} // namespace OrbitCameraInput
