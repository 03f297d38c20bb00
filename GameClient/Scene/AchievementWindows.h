#pragma once
// The achievement manager's window, the achievement dialog, found anew on every call, and the sound of a
// completion.
#include "GameClient/Manager/IAchievementView.h"

class AchievementWindows final : public IAchievementView
{
public:
    static AchievementWindows& GetInstance();

    void RefreshList() override;
    void MarkListRefresh() override;
    void Refresh() override;
    void MarkNewCompletion() override;
    void ClearList() override;
    void PlayCompletionSound() override;
};
