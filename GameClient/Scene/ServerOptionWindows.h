#pragma once
// The server option manager's windows: the in-game panel with its listening dialogs and HUD widgets, each found
// anew on every call, and the scene the player is in.
#include "GameClient/Manager/IServerOptionView.h"

class ServerOptionWindows final : public IServerOptionView
{
public:
    static ServerOptionWindows& GetInstance();

    bool HasPanel() const override;
    bool IsPlaySceneCurrent() const override;
    void EnableDialogContents(int32_t dialogType, int32_t optionId, uint8_t value) override;
    void EnableHudContents(int32_t widgetIndex, int32_t optionId, uint8_t value) override;
};
