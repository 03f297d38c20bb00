#include "GameClient/Scene/AchievementWindows.h"

#include "GameClient/System/CUISoundManager.h"
#include "GameClient/UI/Character/AchievementDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

namespace
{
AchievementDialog_cl* AchievementWindow()
{
    return GetInGamePanel() ? FindDialog<AchievementDialog_cl>() : nullptr;
}
} // namespace

AchievementWindows& AchievementWindows::GetInstance()
{
    static AchievementWindows instance;
    return instance;
}

void AchievementWindows::RefreshList()
{
    AchievementDialog_cl* window = AchievementWindow();
    if (!window) return;
    if (window->IsOpen())
        window->RefreshAchievementList(false);
    else
        window->SetFullRefreshPending();
}

void AchievementWindows::MarkListRefresh()
{
    if (AchievementDialog_cl* window = AchievementWindow()) window->SetFullRefreshPending();
}

void AchievementWindows::Refresh()
{
    AchievementDialog_cl* window = AchievementWindow();
    if (!window) return;
    if (window->IsOpen())
        window->ApplyAchievementChanges(false);
    else
        window->SetChangesPending();
}

void AchievementWindows::MarkNewCompletion()
{
    if (AchievementDialog_cl* window = AchievementWindow()) window->SetNewCompletion();
}

void AchievementWindows::ClearList()
{
    if (const AchievementDialog_cl* window = AchievementWindow()) window->ClearAchievementList();
}

void AchievementWindows::PlayCompletionSound()
{
    CUISoundManager::GetInstance().PlayInSound("Achieve", 0);
}
