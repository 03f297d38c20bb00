#include "GameClient/Manager/CBattleOperationManager.h"

void CBattleOperationManager::Release()
{
    Reset();
    HideBattleHud();
}

void CBattleOperationManager::Reset()
{
    m_operations.clear();
}
