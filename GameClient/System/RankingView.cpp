/*
 * Forwards the ranking lists' requests to the in-game panel, the ranking window and the message
 * box. The target is looked up again on each call, and when it is absent the call does nothing or
 * answers false, so callers need no check of their own.
 */
#include "GameClient/System/RankingView.h"

#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

RankingView& RankingView::GetInstance()
{
    static RankingView view;
    return view;
}

bool RankingView::HasInGamePanel() const
{
    return GetInGamePanel() != nullptr;
}

bool RankingView::IsRankingDialogOpen() const
{
    // A window that exists but is closed also answers false.
    const RankingListDialog_cl* dialog = FindDialog<RankingListDialog_cl>();
    return dialog && dialog->IsOpen();
}

void RankingView::ToggleRankingDialog()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(RankingListDialog_cl::kDialogType, nullptr);
}

void RankingView::UpdateOperationRankingInfo(uint32_t operationId)
{
    // Only the window's existence is tested here, so a closed window gets the update too.
    if (RankingListDialog_cl* dialog = FindDialog<RankingListDialog_cl>()) dialog->UpdateOperationRankingInfo(operationId);
}

void RankingView::RefreshPageIfShown(int32_t page, int32_t key)
{
    if (RankingListDialog_cl* dialog = FindDialog<RankingListDialog_cl>()) dialog->RefreshPageIfShown(page, key);
}

void RankingView::DisableTakeReward()
{
    if (RankingListDialog_cl* dialog = FindDialog<RankingListDialog_cl>()) dialog->SetTakeRewardEnabled(false);
}

void RankingView::OpenMessageBox(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}
