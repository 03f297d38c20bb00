#include "GameClient/Manager/CWorldEventManager.h"

CWorldEventManager& CWorldEventManager::GetInstance()
{
    static CWorldEventManager instance;
    return instance;
}

void CWorldEventManager::Release()
{
}
