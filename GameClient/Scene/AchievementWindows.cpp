/*
 * Passes achievement news to the achievement dialog, which is looked up again on each call and may
 * be missing, in which case the call does nothing. Refreshes come in two strengths, a full list
 * rebuild and the applying of changes, and both go through one helper that either acts on an open
 * window or leaves a pending mark on a closed one. No state is kept here: the pending marks live
 * in the dialog itself.
 */
#include "GameClient/Scene/AchievementWindows.h"

#include "GameClient/System/CUISoundManager.h"
#include "GameClient/UI/Character/AchievementDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

namespace
{
// Null without an in-game panel, and the dialog is then not even looked up; callers must test the
// result.
AchievementDialog_cl* AchievementWindow()
{
    return GetInGamePanel() ? FindDialog<AchievementDialog_cl>() : nullptr;
}

// Done at once while the window is open, otherwise kept for its next opening.
void NowOrOnOpening(void (AchievementDialog_cl::*now)(bool), void (AchievementDialog_cl::*later)())
{
    AchievementDialog_cl* window = AchievementWindow();
    if (!window) return;
    // Exactly one of the two member functions runs, so an open window is refreshed without also
    // being marked for its next opening.
    if (window->IsOpen())
        (window->*now)(false);
    else
        (window->*later)();
}
} // namespace

AchievementWindows& AchievementWindows::GetInstance()
{
    static AchievementWindows instance;
    return instance;
}

void AchievementWindows::RefreshList()
{
    NowOrOnOpening(&AchievementDialog_cl::RefreshAchievementList, &AchievementDialog_cl::SetFullRefreshPending);
}

// Unlike RefreshList, this sets the mark even while the window is open and does not rebuild the
// list now.
void AchievementWindows::MarkListRefresh()
{
    if (AchievementDialog_cl* window = AchievementWindow()) window->SetFullRefreshPending();
}

void AchievementWindows::Refresh()
{
    NowOrOnOpening(&AchievementDialog_cl::ApplyAchievementChanges, &AchievementDialog_cl::SetChangesPending);
}

void AchievementWindows::MarkNewCompletion()
{
    if (AchievementDialog_cl* window = AchievementWindow()) window->SetAlarmRunning();
}

void AchievementWindows::ClearList()
{
    if (const AchievementDialog_cl* window = AchievementWindow()) window->ClearAchievementList();
}

void AchievementWindows::PlayCompletionSound()
{
    CUISoundManager::GetInstance().PlayInSound("Achieve", 0);
}
