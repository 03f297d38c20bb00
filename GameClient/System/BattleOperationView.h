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
    std::u16string FormatText(uint16_t textId, std::initializer_list<std::u16string> args) const override;
    bool HasScoreBoard() const override;
    bool HasScoreTimer() const override;
    void SetScoreBoardLayout(int32_t mode, int32_t rows) override;
    void SetScoreBoardRow(int32_t row, int32_t value, int32_t characterClass, int32_t promotion,
                          const std::u16string& name, int32_t count, int32_t flag) override;
    void StartScoreTimer(int32_t seconds) override;
    void UpdateScoreTimer(int32_t seconds, int32_t scoreA, int32_t scoreB) override;
    void RemoveScoreTimer() override;
    void ShowNotices(const std::vector<std::u16string>& lines) override;
    void PostRewardLine(const std::u16string& text) override;
    void AddKillLine(uint32_t killerId, uint32_t victimId) override;
};
