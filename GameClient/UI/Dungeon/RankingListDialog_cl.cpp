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
