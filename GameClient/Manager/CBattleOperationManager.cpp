#include "GameClient/Manager/CBattleOperationManager.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/Manager/IBattleOperationView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"

namespace
{
uint32_t ArenaMyPlayerId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0;
}

// The seconds a death in the arena maze waits before revival, before the earlier revivals add theirs.
int32_t BaseReviveSeconds(const tb_Maze_Info& maze)
{
    return maze.f9_11[0];
}

CPlayer* FindArenaPlayer(uint32_t id)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetPlayer(id) : nullptr;
}
} // namespace

void CBattleOperationManager::Release()
{
    Reset();
    HideBattleHud();
}

void CBattleOperationManager::Reset()
{
    m_operations.clear();
    m_killLines.clear();
    m_resultState = kNoResult;
    m_matchMazeId = 0;
    m_results.clear();
    m_reviveCounts.clear();
    m_reviveWait = 0;
    m_deathTime = 0;
}

void CBattleOperationManager::PrepareOperation(int32_t mazeId)
{
    Reset();
    m_matchMazeId = mazeId;
}

void CBattleOperationManager::HideBattleHud()
{
    m_battleHudShown = false;
    if (m_view) m_view->HideBattleHud();
}

int32_t CBattleOperationManager::GetReviveCount(int32_t memberId) const
{
    const auto found = m_reviveCounts.find(memberId);
    return found != m_reviveCounts.end() ? found->second : 0;
}

void CBattleOperationManager::OnPlayerKilled(uint32_t victimId, uint32_t killerId)
{
    if (victimId != 0 && victimId == ArenaMyPlayerId())
    {
        m_deathTime = m_view ? m_view->GetServerTime() : 0;
        m_reviveWait = 0;
        const GameTableManager* tables = GameTableManager::GetInstance();
        if (const tb_Maze_Info* maze = tables ? tables->GetMazeInfo(static_cast<uint16_t>(m_matchMazeId)) : nullptr)
        {
            const int32_t wait = GetReviveCount(static_cast<int32_t>(victimId)) * kSecondsPerRevival +
                                 BaseReviveSeconds(*maze);
            m_reviveWait = wait > kMaxReviveWait ? kMaxReviveWait : wait + 1;
        }
    }
    if (!FindArenaPlayer(victimId) || !FindArenaPlayer(killerId)) return;
    m_killLines.push_back({killerId, victimId});
}

void CBattleOperationManager::ReceiveMemberScore(int32_t memberId, int32_t value, int32_t reviveCount)
{
    CPlayer* player = FindArenaPlayer(static_cast<uint32_t>(memberId));
    if (!player) return;
    player->SetHeadUpValues(1, value);
    SetReviveCount(memberId, reviveCount);
}

void CBattleOperationManager::ReceiveOperationResult(std::vector<OperationResultInfo> results, uint8_t resultKind)
{
    m_resultKind = resultKind;
    m_results = std::move(results);
    m_resultState = kResultWaitingForPopup;
    if (m_view) m_view->OpenResultPopup();
}

const OperationResultInfo* CBattleOperationManager::FindMyResult() const
{
    const uint32_t me = ArenaMyPlayerId();
    if (me == 0) return nullptr;
    for (const OperationResultInfo& result : m_results)
        if (static_cast<uint32_t>(result.memberId) == me) return &result;
    return nullptr;
}

const OperationResultInfo* CBattleOperationManager::GetResult(size_t index) const
{
    return index < m_results.size() ? &m_results[index] : nullptr;
}

void CBattleOperationManager::OnHandleCallback(IVisCallbackDataObject_cl*)
{
    if (m_resultState != kResultWaitingForPopup || !m_view || !m_view->IsPlaySceneActive()) return;
    if (m_view->IsResultPopupCurrent() || !m_view->ShowResultDialog()) return;
    HideBattleHud();
    m_resultState = kResultShown;
}
