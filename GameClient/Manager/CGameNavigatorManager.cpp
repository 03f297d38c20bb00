#include "GameClient/Manager/CGameNavigatorManager.h"

CGameNavigatorManager& CGameNavigatorManager::GetInstance()
{
    static CGameNavigatorManager instance;
    return instance;
}

void CGameNavigatorManager::Reset()
{
}

void CGameNavigatorManager::Release()
{
}
