/*
 * Holds the state of keyboard, mouse and pads, and turns key, button, wheel and window-message
 * events into state changes and callbacks. Where an event changes a device, it does so before its
 * callback is raised, so handlers read the new state. Each device keeps what is held now apart
 * from what went down this frame; VInputManagerPC::Update clears the second, so it has to run
 * before a frame's input arrives. The wheel turn lives outside VMousePC in g_wheelDelta, shared by
 * the mouse and the message functions.
 */
#include "Platform/Engine/VisInput.h"

#include "Platform/Engine/InputTesting.h"

#include <algorithm>
#include <utility>
#include <vector>

VisCallback_cl VInputCallbacks::OnKeyDown;
VisCallback_cl VInputCallbacks::OnKeyUp;
VisCallback_cl VInputCallbacks::OnMouseButtonDown;
VisCallback_cl VInputCallbacks::OnMouseButtonUp;
VisCallback_cl VInputCallbacks::OnMouseWheel;
VisCallback_cl VInputCallbacks::OnPostTranslateMessage;
VisCallback_cl VInputCallbacks::OnCopyDataMessage;

namespace
{
// The position in kKeyCodes is the button index: 102 gives 1, while a wheel code such as 103 is
// not in the table and gives -1.
int32_t MouseButtonOfControl(uint32_t control)
{
    const auto& codes = VMouseButton::kKeyCodes;
    const auto found = std::find(codes.begin(), codes.end(), static_cast<int32_t>(control));
    return found == codes.end() ? -1 : static_cast<int32_t>(found - codes.begin());
}

// Guards the key arrays; EngineKeyOfControl can yield negative numbers, so both ends are checked.
bool IsEngineKey(int32_t engineKey)
{
    return engineKey >= 0 && engineKey < VGLK::kCount;
}

// Only the flags present in the control are demanded. A control without flags matches whether or
// not Ctrl, Alt or Shift is held.
bool ModifiersHeld(const VKeyboardPC& keyboard, uint32_t control)
{
    return (!(control & VInputModifier::kCtrl) || keyboard.IsCtrlDown()) &&
           (!(control & VInputModifier::kAlt) || keyboard.IsAltDown()) &&
           (!(control & VInputModifier::kShift) || keyboard.IsShiftDown());
}

// Strips the modifier flags before taking off the offset: Ctrl+Esc is 0x10000 + 154 and gives 27.
// A mouse code such as 100 gives -27, which IsEngineKey rejects.
int32_t EngineKeyOfControl(uint32_t control)
{
    return static_cast<int32_t>(control & ~VInputModifier::kMask) - kKeyCodeOffset;
}

std::array<VJoypad, VInputManagerPC::kPadCount> g_pads;
VJoypad g_noPad;
int32_t g_wheelDelta = 0;
std::vector<OS::WindowMessage> g_sentMessages;

struct MouseButtonMessage
{
    uint32_t message;
    int32_t button;
    bool down;
};
constexpr MouseButtonMessage kMouseButtonMessages[] = {
    {OS::kWmLButtonDown, 0, true},
    {OS::kWmLButtonUp, 0, false},
    {OS::kWmRButtonDown, 1, true},
    {OS::kWmRButtonUp, 1, false},
};

void RaiseMouseButtonCallback(VisCallback_cl& callback, int32_t button)
{
    // The data object lives on the stack, so a handler must not keep a pointer to it after
    // returning.
    VInputMouseButtonDataObject data(&callback, button);
    callback.TriggerCallbacks(&data);
}

void RaiseKey(VisCallback_cl& callback, int32_t engineKey)
{
    VInputKeyDataObject data(&callback, engineKey);
    callback.TriggerCallbacks(&data);
}
} // namespace

float VKeyboardPC::GetControlValue(uint32_t control) const
{
    return IsKeyPressed(EngineKeyOfControl(control)) && ModifiersHeld(*this, control) ? 1.0f : 0.0f;
}

// The press stays recorded until BeginFrame, so a key pressed and released within one frame still
// counts here although GetControlValue reads 0. The modifiers are tested as they stand at the time
// of asking.
bool VKeyboardPC::WasPressedThisFrame(uint32_t control) const
{
    const int32_t key = EngineKeyOfControl(control);
    return IsEngineKey(key) && m_pressedThisFrame[key] && ModifiersHeld(*this, control);
}

// Nothing went down since the last frame began: the presses are all clear already.
void VKeyboardPC::BeginFrame()
{
    if (!m_anyPressedThisFrame) return;
    m_pressedThisFrame.fill(false);
    m_anyPressedThisFrame = false;
}

bool VKeyboardPC::IsKeyPressed(int32_t engineKey) const
{
    return IsEngineKey(engineKey) && m_down[engineKey];
}

void VKeyboardPC::SetKey(int32_t engineKey, bool down)
{
    // Ignoring a repeated state keeps m_downCount equal to the number of held keys, which IsAtRest
    // relies on, and keeps a held key from counting as a new press.
    if (!IsEngineKey(engineKey) || m_down[engineKey] == down) return;
    if (down) m_pressedThisFrame[engineKey] = m_anyPressedThisFrame = true;
    m_downCount += down ? 1 : -1;
    m_down[engineKey] = down;
}

// Presses already recorded for this frame remain until BeginFrame, so IsAtRest can still be false
// afterwards.
void VKeyboardPC::ReleaseAll()
{
    m_down.fill(false);
    m_downCount = 0;
}

std::string VKeyboardPC::GetKeyName(int32_t keyCode)
{
    struct NamedCode
    {
        int32_t code;
        const char* name;
    };
    static constexpr NamedCode kNames[] = {
        {100, "Mouse Left"},          {101, "Mouse Middle"},           {102, "Mouse Right"},
        {106, "Mouse 4"},             {107, "Mouse 5"},                {VGLK::kLeftShift + kKeyCodeOffset, "Shift"},
        {VGLK::kRightShift + kKeyCodeOffset, "Shift"}, {VGLK::kLeftCtrl + kKeyCodeOffset, "Ctrl"},
        {VGLK::kRightCtrl + kKeyCodeOffset, "Ctrl"},   {VGLK::kLeftAlt + kKeyCodeOffset, "Alt"},
        {VGLK::kRightAlt + kKeyCodeOffset, "Alt"},     {VGLK::kTab + kKeyCodeOffset, "Tab"},
        {VGLK::kBackspace + kKeyCodeOffset, "Backspace"}, {VGLK::kEnter + kKeyCodeOffset, "Enter"},
        {VGLK::kEscape + kKeyCodeOffset, "Esc"},       {VGLK::kUp + kKeyCodeOffset, "Up"},
        {VGLK::kDown + kKeyCodeOffset, "Down"},        {VGLK::kLeft + kKeyCodeOffset, "Left"},
        {VGLK::kRight + kKeyCodeOffset, "Right"},      {VGLK::kSpace + kKeyCodeOffset, "Space"},
    };
    for (const NamedCode& row : kNames)
        if (row.code == keyCode) return row.name;
    // Letters and digits are their own character: code 192 gives 65, "A". Code 237 gives 110,
    // "F1", and 248 gives "F12".
    const int32_t key = keyCode - kKeyCodeOffset;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
    if (key >= VGLK::kF1 && key < VGLK::kF1 + 12) return "F" + std::to_string(key - VGLK::kF1 + 1);
    return {};
}

float VMousePC::GetControlValue(uint32_t control) const
{
    if (control == VMouseControl::kWheelUp) return g_wheelDelta > 0 ? 1.0f : 0.0f;
    if (control == VMouseControl::kWheelDown) return g_wheelDelta < 0 ? 1.0f : 0.0f;
    // Each axis is split into two controls that are never negative: a movement of -0.25 in x reads
    // 0.25 as kMoveLeft and 0 as kMoveRight.
    if (control == VMouseControl::kMoveRight) return std::max(m_moveX, 0.0f);
    if (control == VMouseControl::kMoveLeft) return std::max(-m_moveX, 0.0f);
    if (control == VMouseControl::kMoveDown) return std::max(m_moveY, 0.0f);
    if (control == VMouseControl::kMoveUp) return std::max(-m_moveY, 0.0f);
    return IsButtonPressed(MouseButtonOfControl(control)) ? 1.0f : 0.0f;
}

// Wheel and movement controls have no button index, so they never report a press.
bool VMousePC::WasPressedThisFrame(uint32_t control) const
{
    const int32_t button = MouseButtonOfControl(control);
    return button >= 0 && m_pressedThisFrame[button];
}

bool VMousePC::IsAtRest() const
{
    return m_downCount == 0 && !m_anyPressedThisFrame && g_wheelDelta == 0 && m_moveX == 0.0f && m_moveY == 0.0f;
}

// Wheel and movement belong to one frame and start again from zero; held buttons and the cursor
// position carry over.
void VMousePC::BeginFrame()
{
    if (m_anyPressedThisFrame) m_pressedThisFrame.fill(false);
    m_anyPressedThisFrame = false;
    g_wheelDelta = 0;
    m_moveX = 0.0f;
    m_moveY = 0.0f;
}

// Movements within a frame add up, 0.25 and 0.5 giving 0.75; the cursor position is not touched.
void VMousePC::Move(float dx, float dy)
{
    m_moveX += dx;
    m_moveY += dy;
}

void VMousePC::SetPosition(int32_t x, int32_t y)
{
    m_x = x;
    m_y = y;
}

// Accepts -1, which GetControlValue passes for a control that is no button.
bool VMousePC::IsButtonPressed(int32_t button) const
{
    return button >= 0 && button < VMouseButton::kCount && m_down[button];
}

void VMousePC::SetButton(int32_t button, bool down)
{
    if (button < 0 || button >= VMouseButton::kCount || m_down[button] == down) return;
    if (down) m_pressedThisFrame[button] = m_anyPressedThisFrame = true;
    m_downCount += down ? 1 : -1;
    m_down[button] = down;
}

void VMousePC::ReleaseAll()
{
    m_down.fill(false);
    m_downCount = 0;
}

float VJoypad::GetControlValue(uint32_t control) const
{
    return m_active && control < kControlCount ? m_values[control] : 0.0f;
}

bool VJoypad::WasPressedThisFrame(uint32_t control) const
{
    return m_active && control < kControlCount && m_pressedThisFrame[control];
}

void VJoypad::BeginFrame()
{
    if (!m_anyPressedThisFrame) return;
    m_pressedThisFrame.fill(false);
    m_anyPressedThisFrame = false;
}

void VJoypad::Connect(std::string deviceName)
{
    m_active = true;
    m_deviceName = std::move(deviceName);
}

void VJoypad::Disconnect()
{
    *this = VJoypad{};
}

void VJoypad::SetControlValue(uint32_t control, float value)
{
    if (control >= kControlCount) return;
    // Only leaving exactly 0 counts as a press: 0 to 0.3 does, 0.3 to 0.8 does not.
    if (value != 0.0f && m_values[control] == 0.0f) m_pressedThisFrame[control] = m_anyPressedThisFrame = true;
    m_values[control] = value;
}

VKeyboardPC& VInputManagerPC::GetKeyboard()
{
    // Being a local static, the keyboard is constructed at the first call, so it is ready even
    // during the start-up of other globals.
    static VKeyboardPC keyboard;
    return keyboard;
}

VMousePC& VInputManagerPC::GetMouse()
{
    static VMousePC mouse;
    return mouse;
}

VJoypad& VInputManagerPC::GetPad(int32_t index)
{
    if (index < 0 || index >= kPadCount)
    {
        // The spare pad is shared by all bad indices and wiped on each call, so nothing written
        // through an earlier reference shows up in the next answer.
        g_noPad = VJoypad{};
        return g_noPad;
    }
    return g_pads[index];
}

void VInputManagerPC::Update()
{
    GetKeyboard().BeginFrame();
    GetMouse().BeginFrame();
    for (VJoypad& pad : g_pads)
        pad.BeginFrame();
}

namespace Vision
{
void PressKey(int32_t engineKey)
{
    VInputManagerPC::GetKeyboard().SetKey(engineKey, true);
    // Raised even when SetKey changed nothing, as for a key already down.
    RaiseKey(VInputCallbacks::OnKeyDown, engineKey);
}

void ReleaseKey(int32_t engineKey)
{
    VInputManagerPC::GetKeyboard().SetKey(engineKey, false);
    RaiseKey(VInputCallbacks::OnKeyUp, engineKey);
}

void PressMouseButton(int32_t button)
{
    VInputManagerPC::GetMouse().SetButton(button, true);
    RaiseMouseButtonCallback(VInputCallbacks::OnMouseButtonDown, button);
}

void ReleaseMouseButton(int32_t button)
{
    VInputManagerPC::GetMouse().SetButton(button, false);
    RaiseMouseButtonCallback(VInputCallbacks::OnMouseButtonUp, button);
}

bool ProcessWindowMessages()
{
    bool open = true;
    OS::WindowMessage message;
    // The queue is drained to its end even after a close message, so later messages still reach
    // their handlers.
    while (OS::PeekWindowMessage(message))
    {
        if (message.message == OS::kWmKillFocus)
        {
            // Releases the keys and buttons without raising OnKeyUp or OnMouseButtonUp; code that
            // tracks keys by callbacks has to watch for the focus message itself.
            VInputManagerPC::GetKeyboard().ReleaseAll();
            VInputManagerPC::GetMouse().ReleaseAll();
        }
        if (message.message == OS::kWmClose) open = false;
        // The data object refers to the loop's own message variable, which is reused for the next
        // message; a handler that needs it later must copy it.
        VWindowsMessageDataObject translated(&VInputCallbacks::OnPostTranslateMessage, message);
        VInputCallbacks::OnPostTranslateMessage.TriggerCallbacks(&translated);
        if (message.message == OS::kWmCopyData && message.copyData)
        {
            const OS::CopyData& data = *message.copyData;
            VCopyDataMessageDataObject copy(&VInputCallbacks::OnCopyDataMessage, message.wParam, data.kind,
                                            static_cast<uint32_t>(data.bytes.size()),
                                            data.bytes.empty() ? nullptr : data.bytes.data());
            VInputCallbacks::OnCopyDataMessage.TriggerCallbacks(&copy);
        }
    }
    return open;
}

void SendWindowMessage(const OS::WindowMessage& message)
{
    g_sentMessages.push_back(message);
    // The low word is x and the next one y, both signed: 0x000A0014 gives x 20 and y 10, and a
    // word of 0xFFFF gives -1.
    const auto x = static_cast<int16_t>(message.lParam & 0xFFFF);
    const auto y = static_cast<int16_t>((message.lParam >> 16) & 0xFFFF);
    VMousePC& mouse = VInputManagerPC::GetMouse();
    if (message.message == OS::kWmMouseMove) mouse.SetPosition(x, y);
    for (const MouseButtonMessage& row : kMouseButtonMessages)
    {
        if (row.message != message.message) continue;
        mouse.SetPosition(x, y);
        mouse.SetButton(row.button, row.down);
        RaiseMouseButtonCallback(row.down ? VInputCallbacks::OnMouseButtonDown : VInputCallbacks::OnMouseButtonUp,
                                 row.button);
    }
    if (message.message == OS::kWmMouseWheel)
    {
        // The turn is the signed high word of wParam, so 0xFF88 is -120. It replaces an earlier
        // turn of the frame instead of adding to it.
        g_wheelDelta = static_cast<int16_t>((message.wParam >> 16) & 0xFFFF);
        VInputMouseWheelDataObject data(&VInputCallbacks::OnMouseWheel, g_wheelDelta);
        VInputCallbacks::OnMouseWheel.TriggerCallbacks(&data);
    }
    VWindowsMessageDataObject translated(&VInputCallbacks::OnPostTranslateMessage, message);
    VInputCallbacks::OnPostTranslateMessage.TriggerCallbacks(&translated);
}
} // namespace Vision

namespace Vision::Testing
{
// Leaves the key state alone, so handlers see another key-down while WasPressedThisFrame reports
// no new press.
void RepeatKey(int32_t engineKey)
{
    RaiseKey(VInputCallbacks::OnKeyDown, engineKey);
}

void TurnMouseWheel(int32_t delta)
{
    g_wheelDelta = delta;
    // The turn is packed as SendWindowMessage unpacks it: -120 becomes 0xFF88 in the high word.
    // The callback is raised here because ProcessWindowMessages does not raise OnMouseWheel for
    // the queued message.
    const auto highWord = static_cast<uint16_t>(static_cast<int16_t>(delta));
    OS::PostWindowMessage(OS::WindowMessage{OS::kWmMouseWheel, static_cast<uintptr_t>(highWord) << 16, 0, nullptr});
    VInputMouseWheelDataObject data(&VInputCallbacks::OnMouseWheel, delta);
    VInputCallbacks::OnMouseWheel.TriggerCallbacks(&data);
}

void SetMousePosition(int32_t x, int32_t y)
{
    VInputManagerPC::GetMouse().SetPosition(x, y);
}

void MoveMouse(float dx, float dy)
{
    VInputManagerPC::GetMouse().Move(dx, dy);
}

void ConnectPad(int32_t index, const std::string& deviceName)
{
    VInputManagerPC::GetPad(index).Connect(deviceName);
}

void SetPadControl(int32_t index, uint32_t control, float value)
{
    VInputManagerPC::GetPad(index).SetControlValue(control, value);
}

// Sets both halves of the axis: -0.5 gives the negative control 0.5 and the positive one 0.
// Zeroing the other half lets a later swing back count as a new press.
void SetPadAxis(int32_t index, uint32_t negativeControl, uint32_t positiveControl, float value)
{
    VJoypad& pad = VInputManagerPC::GetPad(index);
    pad.SetControlValue(negativeControl, value < 0.0f ? -value : 0.0f);
    pad.SetControlValue(positiveControl, value > 0.0f ? value : 0.0f);
}

void DisconnectPad(int32_t index)
{
    VInputManagerPC::GetPad(index).Disconnect();
}

std::vector<OS::WindowMessage> TakeSentWindowMessages()
{
    // Hands over the list and leaves it empty, so each message is returned once.
    return std::exchange(g_sentMessages, {});
}

// Assigns fresh values to the existing devices, so references to them stay valid. The wheel turn
// is cleared separately because it is no member of VMousePC, and registered callbacks are left
// alone.
void ResetInput()
{
    VInputManagerPC::GetKeyboard() = VKeyboardPC{};
    VInputManagerPC::GetMouse() = VMousePC{};
    for (VJoypad& pad : g_pads)
        pad.Disconnect();
    g_wheelDelta = 0;
    g_sentMessages.clear();
}
} // namespace Vision::Testing
