#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
// The first argument of every ranking request: the local player's id, 0 without one.
int32_t MyCharacterId()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me ? me->GetObjectId() : 0;
}

CQMSocket& RankingSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}
} // namespace

const MovieCallbackRows<RankingListDialog_cl> RankingListDialog_cl::kCallbacks = {
    {"ChangeRankingTab", 1, &RankingListDialog_cl::OnChangeRankingTab},
};

void RankingListDialog_cl::OnMovieReady()
{
    UIObjectOf::OnMovieReady();
    CServerOptionManager& options = CServerOptionManager::GetInstance();
    options.AddListener(CServerOptionManager::kRaidOption, kDialogType);
    options.AddListener(CServerOptionManager::kBattleOperationOption, kDialogType);
}

void RankingListDialog_cl::SetEnableContents(int32_t index, bool enable)
{
    const CServerOptionManager& options = CServerOptionManager::GetInstance();
    bool enabled = false;
    if (index == CServerOptionManager::kRaidOption)
        enabled = enable || options.GetServerOption(CServerOptionManager::kBattleOperationOption) == 1;
    else if (index == CServerOptionManager::kBattleOperationOption)
        enabled = enable || options.GetServerOption(CServerOptionManager::kRaidOption) == 1;
    else
    {
        CDebugLog::GetInstance()->ShowLog(2, "RankingListDialog_cl::SetEnableContents invalid index(%d)", index);
        return;
    }
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpen() && !enabled) panel->Toggle(kDialogType, nullptr);
    SetEnable(enabled);
}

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

void RankingListDialog_cl::OnChangeRankingTab(const VOnExternalInterfaceCall& call)
{
    const auto page = static_cast<int32_t>(call.m_pArgs[0].GetNumber());
    if (page == m_currentPage) return;
    m_currentPage = page;
    ShowCurrentPage();
}

bool RankingListDialog_cl::SelectFirstEntry(const char* member, const VScaleformValue& value) const
{
    return GetMovieValue(kRootClip).SetMember(member, value);
}

// The page's first list is drawn when the manager holds it, otherwise asked for; the tower page asks every time.
void RankingListDialog_cl::ShowCurrentPage()
{
    const CRankingManager& rankings = CRankingManager::GetInstance();
    switch (m_currentPage)
    {
    case kOperationPage:
    {
        if (!SelectFirstEntry("OperationPage.OperationList.selectedIndex", VScaleformValue(0))) return;
        m_selectedId = static_cast<int32_t>(rankings.GetOperationIdAt(0));
        if (m_selectedId == 0) return;
        const OperationRankingInfo* ranking = rankings.FindOperationRanking(static_cast<uint32_t>(m_selectedId));
        if (!ranking || ranking->leadingValue == 0 || ranking->operationId == 0)
            RequestOperationRanking(static_cast<uint32_t>(m_selectedId));
        else
            RefreshPage(m_selectedId);
        return;
    }
    case kRaidPage:
    {
        if (!SelectFirstEntry("RaidPage.RaidList.selectedIndex", VScaleformValue(0))) return;
        m_selectedId = rankings.GetCasualRaidMazeIdAt(0);
        if (m_selectedId == 0) return;
        const CasualRaidRanking* board = rankings.FindCasualRaidRanking(m_selectedId);
        if (!board || board->ownResultPresent == 0)
            RankingSocket().send_eSUB_CMD_RANKING_TIME_ATTACK_LIST(MyCharacterId(), m_selectedId);
        else
            RefreshPage(m_selectedId);
        return;
    }
    case kTowerPage:
        if (!SelectFirstEntry("SteelGravePage.ChapterList.selectedIndex", VScaleformValue(0))) return;
        m_selectedId = rankings.GetTowerChapterIdAt(0);
        if (m_selectedId == 0) return;
        RankingSocket().send_eSUB_CMD_RANKING_INFINITE_TOWER_LIST(MyCharacterId(), m_selectedId);
        RefreshPage(m_selectedId);
        return;
    case kDistrict6Page:
    {
        if (!SelectFirstEntry("D6Page.btnCategory0.selected", VScaleformValue(true))) return;
        m_selectedId = CRankingManager::kSeasonPvP;
        const PvPRanking* season = rankings.FindPvPRanking(m_selectedId);
        if (!season || season->loaded == 0)
            RankingSocket().send_eSUB_CMD_RANKING_PVP_LIST(MyCharacterId(), static_cast<uint8_t>(m_selectedId));
        else
            RefreshPage(m_selectedId);
        return;
    }
    default:
        RefreshPage(m_selectedId);
        return;
    }
}

// A new operation is asked for with the stored operations dropped, on the current season.
void RankingListDialog_cl::RequestOperationRanking(uint32_t operationId)
{
    if (operationId == 0) return;
    CRankingManager::GetInstance().ClearOperationRankings(false);
    RankingSocket().send_eSUB_CMD_MODE_MAZE_RANKING_LIST(
        STIntPairFlagInfo{MyCharacterId(), static_cast<int32_t>(operationId), 0});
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
