#pragma once
// The keyboard buffer's view of the running program: the option model's key capture, the in-game panel's
// text focus, cursor mode and close key, and the configuration's key dispatch.
#include "GameClient/System/IKeyboardBufferHost.h"

class KeyboardBufferHost : public IKeyboardBufferHost
{
public:
    int32_t GetKeyCaptureKind() const override;
    bool IsKeyCapturePopupOpen() const override;
    void OnKeySettingInput(int32_t keyCode) override;
    void CancelKeySettingInput() override;

    bool IsTextFocus() const override;
    bool IsUIMode() const override;
    bool GetCloseKey(int32_t& keyCode) const override;
    void HandleCloseKey() override;
    void OnKeyInput(int32_t keyCode, int32_t state) override;
};
