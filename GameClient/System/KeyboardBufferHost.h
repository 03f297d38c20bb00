#pragma once
// The keyboard buffer's view of the running program: the option model's key capture, the in-game panel's
// text focus, cursor mode and close key, and the global key commands that see every key event first.
#include "GameClient/System/IKeyboardBufferHost.h"

class GlobalKeyCommands;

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
    // Every key event of the game window goes to the global key commands before the local player. Without
    // them (before start-up wires them, after shutdown unwires them) the event is dropped. Not owned.
    void OnKeyInput(int32_t keyCode, int32_t state) override;
    void SetGlobalKeyCommands(GlobalKeyCommands* commands) { m_globalKeys = commands; }

private:
    GlobalKeyCommands* m_globalKeys = nullptr;
};
