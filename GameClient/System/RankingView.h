#pragma once
// The program's answer to what the ranking lists ask of the layers above them: the registered in-game panel, its
// ranking window (in-game dialog 73) and the shared message box.
#include "GameClient/Manager/IRankingView.h"

class RankingView final : public IRankingView
{
public:
    static RankingView& GetInstance();

    bool HasInGamePanel() const override;
    bool IsRankingDialogOpen() const override;
    void ToggleRankingDialog() override;
    void UpdateOperationRankingInfo(uint32_t operationId) override;
    void RefreshPageIfShown(int32_t page, int32_t key) override;
    void DisableTakeReward() override;
    void OpenMessageBox(uint16_t popupId) override;
};
