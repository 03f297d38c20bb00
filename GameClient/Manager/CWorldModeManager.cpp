#include "GameClient/Manager/CWorldModeManager.h"

void CWorldModeManager::Init()
{
}

void CWorldModeManager::Release()
{
}
