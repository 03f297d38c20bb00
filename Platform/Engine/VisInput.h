#pragma once
// The engine's input: the keyboard, the mouse and the game pads as devices whose state the program reads, and
// the input callbacks that the engine raises for every key, mouse button, wheel turn and window message.
//
// Keyboard controls are numbered as key codes: engine key number + 127 (Esc is 154). Mouse controls are 100
// left, 102 right, 101 middle, 106 and 107 the extra buttons, 103 and 104 the wheel, 108 and 109 the movement to
// the right and to the left, 110 and 111 down and up (each since the frame began, in half-screens). Pad controls
// are 0-29.
// Key events carry the engine key number itself (VInputKeyDataObject::m_iKey), mouse events the button index.
#include "Platform/Engine/VisCallback.h"
#include "Platform/OS/Window.h"

#include <array>
#include <cstdint>
#include <string>

namespace VGLK
{
constexpr int32_t kNone = 0;
constexpr int32_t kLeftShift = 2;
constexpr int32_t kRightShift = 3;
constexpr int32_t kLeftCtrl = 4;
constexpr int32_t kRightCtrl = 5;
constexpr int32_t kLeftAlt = 6;
constexpr int32_t kRightAlt = 7;
constexpr int32_t kTab = 9;
constexpr int32_t kBackspace = 8;
constexpr int32_t kLeftWindow = 10;
constexpr int32_t kRightWindow = 11;
constexpr int32_t kEnter = 13;
constexpr int32_t kEscape = 27;
constexpr int32_t kUp = 28;
constexpr int32_t kDown = 29;
constexpr int32_t kLeft = 30;
constexpr int32_t kRight = 31;
constexpr int32_t kSpace = 32;
constexpr int32_t kPrintScreen = 61;
// F1 to F12 follow one another; letters and digits are their upper-case ASCII codes.
constexpr int32_t kF1 = 110;
constexpr int32_t kCount = 256;
} // namespace VGLK

// The offset between an engine key number and its key code.
constexpr int32_t kKeyCodeOffset = 127;

namespace VInputModifier
{
// Modifier flags or-ed into a keyboard control of an input map.
constexpr uint32_t kCtrl = 0x10000;
constexpr uint32_t kAlt = 0x20000;
constexpr uint32_t kShift = 0x40000;
constexpr uint32_t kMask = kCtrl | kAlt | kShift;
} // namespace VInputModifier

namespace VMouseButton
{
constexpr int32_t kCount = 5;
constexpr int32_t kLeft = 0;
constexpr int32_t kRight = 1;
constexpr int32_t kMiddle = 2;
constexpr int32_t kFirstExtra = 3;
constexpr int32_t kSecondExtra = 4;
// The key code of each mouse button 0 to 4: left, right, middle and the two extra buttons.
constexpr std::array<int32_t, kCount> kKeyCodes = {100, 102, 101, 106, 107};
} // namespace VMouseButton

// The mouse controls of an input map, by their key codes.
namespace VMouseControl
{
constexpr int32_t kLeftButton = VMouseButton::kKeyCodes[VMouseButton::kLeft];
constexpr int32_t kRightButton = VMouseButton::kKeyCodes[VMouseButton::kRight];
constexpr int32_t kWheelUp = 103;
constexpr int32_t kWheelDown = 104;
constexpr int32_t kMoveRight = 108;
constexpr int32_t kMoveLeft = 109;
constexpr int32_t kMoveDown = 110;
constexpr int32_t kMoveUp = 111;
} // namespace VMouseControl

class VInputKeyDataObject : public IVisCallbackDataObject_cl
{
public:
    VInputKeyDataObject(VisCallback_cl* sender, int32_t key) : IVisCallbackDataObject_cl(sender), m_iKey(key) {}
    int32_t m_iKey;
};

class VInputMouseButtonDataObject : public IVisCallbackDataObject_cl
{
public:
    VInputMouseButtonDataObject(VisCallback_cl* sender, int32_t button)
        : IVisCallbackDataObject_cl(sender), m_iButton(button)
    {
    }
    int32_t m_iButton;
};

class VInputMouseWheelDataObject : public IVisCallbackDataObject_cl
{
public:
    VInputMouseWheelDataObject(VisCallback_cl* sender, int32_t delta)
        : IVisCallbackDataObject_cl(sender), m_iDelta(delta)
    {
    }
    int32_t m_iDelta;
};

class VWindowsMessageDataObject : public IVisCallbackDataObject_cl
{
public:
    VWindowsMessageDataObject(VisCallback_cl* sender, const OS::WindowMessage& message)
        : IVisCallbackDataObject_cl(sender), m_message(message)
    {
    }
    const OS::WindowMessage& m_message;
};

// A copy-data message as the receiving window sees it: the sender and the record (data word, byte count and
// the bytes, which live as long as the call).
class VCopyDataMessageDataObject : public IVisCallbackDataObject_cl
{
public:
    VCopyDataMessageDataObject(VisCallback_cl* sender, OS::WindowHandle senderWindow, uint32_t kind, uint32_t byteCount,
                               const void* data)
        : IVisCallbackDataObject_cl(sender), m_hSenderWindow(senderWindow), m_iKind(kind), m_iByteCount(byteCount),
          m_pData(data)
    {
    }
    OS::WindowHandle m_hSenderWindow;
    uint32_t m_iKind;
    uint32_t m_iByteCount;
    const void* m_pData;
};

class VInputCallbacks
{
public:
    static VisCallback_cl OnKeyDown;
    static VisCallback_cl OnKeyUp;
    static VisCallback_cl OnMouseButtonDown;
    static VisCallback_cl OnMouseButtonUp;
    static VisCallback_cl OnMouseWheel;
    // Every window message of the main window, after translation.
    static VisCallback_cl OnPostTranslateMessage;
    static VisCallback_cl OnCopyDataMessage;
};

// Any device an input map can read.
class IVInputDevice
{
public:
    virtual ~IVInputDevice() = default;
    // The control's value: 1 or 0 for keys and buttons, -1 to 1 for pad axes.
    virtual float GetControlValue(uint32_t control) const = 0;
    // Whether the control went down since the current engine frame began (VInputManagerPC::Update).
    virtual bool WasPressedThisFrame(uint32_t control) const = 0;
    // True while every control reads 0 and none went down this frame, so that an input map need not ask the
    // device of each of its controls.
    virtual bool IsAtRest() const = 0;
    virtual void BeginFrame() = 0;
};

class VKeyboardPC : public IVInputDevice
{
public:
    // Key-code controls, optionally with modifier flags that must be held too.
    float GetControlValue(uint32_t control) const override;
    bool WasPressedThisFrame(uint32_t control) const override;
    bool IsAtRest() const override { return m_downCount == 0 && !m_anyPressedThisFrame; }
    void BeginFrame() override;
    bool IsKeyPressed(int32_t engineKey) const;
    bool IsCtrlDown() const { return IsKeyPressed(VGLK::kLeftCtrl) || IsKeyPressed(VGLK::kRightCtrl); }
    bool IsAltDown() const { return IsKeyPressed(VGLK::kLeftAlt) || IsKeyPressed(VGLK::kRightAlt); }
    bool IsShiftDown() const { return IsKeyPressed(VGLK::kLeftShift) || IsKeyPressed(VGLK::kRightShift); }

    void SetKey(int32_t engineKey, bool down);
    void ReleaseAll();
    // The name a key is shown by, from its key code (engine key + 127; mouse buttons 100 to 107): a letter or
    // digit is itself, F1 to F12 and the named keys their names; empty for a code without a name.
    static std::string GetKeyName(int32_t keyCode);

private:
    std::array<bool, VGLK::kCount> m_down{};
    std::array<bool, VGLK::kCount> m_pressedThisFrame{};
    int32_t m_downCount = 0;
    bool m_anyPressedThisFrame = false;
};

class VMousePC : public IVInputDevice
{
public:
    float GetControlValue(uint32_t control) const override;
    bool WasPressedThisFrame(uint32_t control) const override;
    bool IsAtRest() const override;
    void BeginFrame() override;
    int32_t GetX() const { return m_x; }
    int32_t GetY() const { return m_y; }
    void SetPosition(int32_t x, int32_t y);
    bool IsButtonPressed(int32_t button) const;

    void SetButton(int32_t button, bool down);
    void ReleaseAll();
    // Movement of this frame in half-screens (x to the right, y down); the next frame starts at rest.
    void Move(float dx, float dy);

private:
    std::array<bool, VMouseButton::kCount> m_down{};
    std::array<bool, VMouseButton::kCount> m_pressedThisFrame{};
    int32_t m_downCount = 0;
    bool m_anyPressedThisFrame = false;
    int32_t m_x = 0;
    int32_t m_y = 0;
    float m_moveX = 0.0f;
    float m_moveY = 0.0f;
};

class VJoypad : public IVInputDevice
{
public:
    static constexpr uint32_t kControlCount = 30;

    float GetControlValue(uint32_t control) const override;
    bool WasPressedThisFrame(uint32_t control) const override;
    // A pad not connected reads 0 everywhere; a connected one is asked control by control.
    bool IsAtRest() const override { return !m_active; }
    void BeginFrame() override;
    bool IsActive() const { return m_active; }
    const std::string& GetDeviceName() const { return m_deviceName; }

    void Connect(std::string deviceName);
    void Disconnect();
    void SetControlValue(uint32_t control, float value);

private:
    bool m_active = false;
    std::string m_deviceName;
    std::array<float, kControlCount> m_values{};
    std::array<bool, kControlCount> m_pressedThisFrame{};
    bool m_anyPressedThisFrame = false;
};

class VInputManagerPC
{
public:
    static constexpr int32_t kPadCount = 4;

    static VKeyboardPC& GetKeyboard();
    static VMousePC& GetMouse();
    // Pads outside 0 to 3 answer with an inactive pad.
    static VJoypad& GetPad(int32_t index);
    // The start of an engine frame: presses seen so far stop counting as this frame's.
    static void Update();
};

namespace Vision
{
// What the keyboard and the mouse report: the device state changes and the engine raises the input callback
// for it (OnKeyDown, OnKeyUp, OnMouseButtonDown, OnMouseButtonUp).
void PressKey(int32_t engineKey);
void ReleaseKey(int32_t engineKey);
void PressMouseButton(int32_t button);
void ReleaseMouseButton(int32_t button);

// The engine's message processing: hands every queued main-window message to OnPostTranslateMessage (and a
// copy-data message also to OnCopyDataMessage); a lost focus releases every key and button. False once the
// close message has been seen.
bool ProcessWindowMessages();
// Hands one message to the engine's window at once, as its window procedure would: a button message presses or
// releases that mouse button (raising the mouse callback), a move or button message places the cursor, a wheel
// message raises OnMouseWheel; then the message goes to OnPostTranslateMessage.
void SendWindowMessage(const OS::WindowMessage& message);
} // namespace Vision
