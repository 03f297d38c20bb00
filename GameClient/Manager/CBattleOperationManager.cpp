#include "GameClient/Manager/CBattleOperationManager.h"

#include "GameClient/GameObject/CObjectMng.h"

void CBattleOperationManager::Release()
{
    Reset();
    HideBattleHud();
}

void CBattleOperationManager::Reset()
{
    m_operations.clear();
    m_killLines.clear();
}

void CBattleOperationManager::OnPlayerKilled(uint32_t victimId, uint32_t killerId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || !objects->GetPlayer(victimId) || !objects->GetPlayer(killerId)) return;
    m_killLines.push_back({killerId, victimId});
}
