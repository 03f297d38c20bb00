#pragma once
// The program's answer to what the battle operation asks of the layers above it: the server clock, the current
// scene, the message box, the result dialog and the match's HUD widgets of the registered in-game panel.
#include "GameClient/Manager/IBattleOperationView.h"

class BattleOperationView final : public IBattleOperationView
{
public:
    int64_t GetServerTime() const override;
    bool IsPlaySceneActive() const override;
    void OpenResultPopup() override;
    bool IsResultPopupCurrent() const override;
    bool ShowResultDialog() override;
    void HideBattleHud() override;
};
