#pragma once
// What the option model's key and pad captures ask of the windows above it: whether the in-game option dialog
// is there and shown, the message box for their refusals and conflicts, the dialog's display of an accepted
// binding, and the quick-slot bar's deck-change mode. Start-up installs the host that answers from those windows;
// without one there is no dialog and no box.
#include <cstdint>
#include <functional>
#include <string>

class IOptionCaptureHost
{
public:
    // The message box's answer: the button pressed, 0 for confirm.
    using Answer = std::function<bool(int32_t button)>;

    virtual ~IOptionCaptureHost() = default;

    // The in-game panel holds the option dialog.
    virtual bool HasOptionDialog() const = 0;
    // The in-game panel holds the option dialog and shows it.
    virtual bool IsOptionDialogShown() const = 0;
    // Opens the pop-up (box id = pop-up id) with {0} and {1}; false, and nothing opened, without a message box.
    virtual bool OpenCapturePopup(uint16_t popupId, Answer answer, const std::u16string& arg0,
                                  const std::u16string& arg1) = 0;
    // An accepted binding shown on the page of its kind (2 game, 5 keys); a kind other than those shows nothing.
    virtual void ShowKeyboardBinding(int32_t kind, int32_t index, const std::u16string& text) = 0;
    virtual void ShowPadBinding(int32_t kind, int32_t index, const std::u16string& text) = 0;
    // The dialog's key slot of the action stops waiting for a key ("SetKeySettingInputOut").
    virtual void ShowKeyCaptureEnded(int32_t action) = 0;
    // The in-game panel holds the quick-slot bar and the bar is not changing its deck.
    virtual bool IsQuickSlotOutOfDeckChange() const = 0;
};
