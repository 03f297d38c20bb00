#pragma once
// The option model's key and pad captures answered from the running program: the in-game panel's option
// dialog and quick-slot bar, and the one message box.
#include "GameClient/Manager/IOptionCaptureHost.h"

class OptionCaptureHost : public IOptionCaptureHost
{
public:
    bool HasOptionDialog() const override;
    bool IsOptionDialogShown() const override;
    bool OpenCapturePopup(uint16_t popupId, Answer answer, const std::u16string& arg0,
                          const std::u16string& arg1) override;
    void ShowKeyboardBinding(int32_t kind, int32_t index, const std::u16string& text) override;
    void ShowPadBinding(int32_t kind, int32_t index, const std::u16string& text) override;
    void ShowKeyCaptureEnded(int32_t action) override;
    bool IsQuickSlotOutOfDeckChange() const override;
};
