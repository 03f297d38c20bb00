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

// The mouse turn speed grows by this many times its limit a second; the wheel counts a thousand steps per unit
// it reads.
constexpr float kMouseAcceleration = 5.0f;
constexpr float kWheelZoomFactor = 1000.0f;

void MapMouse(VInputMap& map);
// The key bound to the key action drives the trigger, when it is a keyboard key.
void MapKeyBinding(VInputMap& map, int32_t trigger, int32_t keyAction);
// The key options' camera keys: the turn keys on the shared key triggers, the zoom keys on the camera's own.
void MapCameraKeys(VInputMap& map, int32_t zoomInTrigger, int32_t zoomOutTrigger);
// 1 while the mouse turns the camera and the cursor is hidden.
int32_t MouseLook();
// While the mouse looks around and the window has the focus, the cursor is held at the point.
void RecentreMouse(float x, float y);
bool CurrentPanelHasTextFocus();
} // namespace OrbitCameraInput
