#include "GameClient/Manager/CWorldModeManager.h"

CWorldModeManager& CWorldModeManager::GetInstance()
{
    static CWorldModeManager instance;
    return instance;
}

void CWorldModeManager::Init()
{
}

void CWorldModeManager::Release()
{
}
