#include "GameClient/Manager/CBattleOperationManager.h"

CBattleOperationManager& CBattleOperationManager::GetInstance()
{
    static CBattleOperationManager instance;
    return instance;
}

void CBattleOperationManager::Release()
{
}
