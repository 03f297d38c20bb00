#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"

#include "GameClient/Manager/CRankingManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValue.h"

void RankingListDialog_cl::UpdateOperationRankingInfo(uint32_t operationId)
{
    const OperationRankingInfo* ranking = CRankingManager::GetInstance().FindOperationRanking(operationId);
    if (!ranking || ranking->leadingValue == 0 || ranking->operationId == 0)
        CDebugLog::GetInstance()->ShowLog(2, "UpdateOperationRankingInfo error invalide rankingdata");
}

void RankingListDialog_cl::SetTakeRewardEnabled(bool enabled)
{
    GetMovieValue(kRootClip).SetMember("OperationPage.btnTakeReward.enabled", VScaleformValue(enabled));
}

void RankingListDialog_cl::RefreshPageIfShown(int32_t page, int32_t key)
{
    if (page == m_currentPage && key == m_selectedId) RefreshPage(key);
}

void RankingListDialog_cl::RefreshPage(int32_t key)
{
    // The raid, tower and District 6 pages draw their lists as the window's pages grow.
    if (m_currentPage == kOperationPage) UpdateOperationRankingInfo(static_cast<uint32_t>(key));
}
