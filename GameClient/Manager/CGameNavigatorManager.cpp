#include "GameClient/Manager/CGameNavigatorManager.h"

void CGameNavigatorManager::Reset()
{
}

void CGameNavigatorManager::Release()
{
}
