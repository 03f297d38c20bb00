#pragma once
// Test hooks of the engine's input: each sets the device state and raises the engine callback the real input
// layer raises for it. Only tests include this header.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/VisInput.h"
#include "Platform/OS/Window.h"

namespace Vision::Testing
{
// The device reports of VisInput.h, under the names the tests have always used.
using Vision::PressKey;
using Vision::PressMouseButton;
using Vision::ReleaseKey;
using Vision::ReleaseMouseButton;
// A key held long enough to repeat: the engine raises the press again without a release.
void RepeatKey(int32_t engineKey);
// Queues WM_MOUSEWHEEL (delta in the high word of wParam) and raises OnMouseWheel.
void TurnMouseWheel(int32_t delta);
void SetMousePosition(int32_t x, int32_t y);
// Movement within the current frame, in half-screens (x to the right, y down), read by the movement controls.
void MoveMouse(float dx, float dy);
void ConnectPad(int32_t index, const std::string& deviceName);
void SetPadControl(int32_t index, uint32_t control, float value);
// A stick axis as two controls, one per half: a negative value drives `negativeControl`, a positive one
// `positiveControl`, and the other half reads 0.
void SetPadAxis(int32_t index, uint32_t negativeControl, uint32_t positiveControl, float value);
// The pad is unplugged: inactive, every control back to 0.
void DisconnectPad(int32_t index);
// Every message sent to the engine's window since the last call, oldest first.
std::vector<OS::WindowMessage> TakeSentWindowMessages();
// Releases every key and button, disconnects the pads and puts the mouse at 0, 0.
void ResetInput();
} // namespace Vision::Testing
