#pragma once
// What the keyboard buffer asks of the rest of the program: the option manager's key capture, the in-game
// panel's text focus and cursor mode, the close key, and where accepted key events go. Start-up installs the
// host that answers from those objects; without one nothing captures, nothing has focus and events go nowhere.
#include <cstdint>

class IKeyboardBufferHost
{
public:
    virtual ~IKeyboardBufferHost() = default;

    // The option manager's capture kind: 0 none, 2 a capture in which "Esc" is a valid key.
    virtual int32_t GetKeyCaptureKind() const = 0;
    virtual bool IsKeyCapturePopupOpen() const = 0;
    virtual void OnKeySettingInput(int32_t keyCode) = 0;
    virtual void CancelKeySettingInput() = 0;

    // True while the in-game panel is current and one of its text fields has the keyboard focus.
    virtual bool IsTextFocus() const = 0;
    // The in-game panel's cursor mode; with no in-game panel, off.
    virtual bool IsUIMode() const = 0;
    // The key bound to "SystemMenuAndClose Key"; false when there is no in-game panel to close anything on.
    virtual bool GetCloseKey(int32_t& keyCode) const = 0;
    virtual void HandleCloseKey() = 0;

    // The program's key dispatch (key code, state 0 press, 1 release, 2 second press, 3 second release).
    virtual void OnKeyInput(int32_t keyCode, int32_t state) = 0;
};
