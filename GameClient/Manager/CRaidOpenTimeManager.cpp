#include "GameClient/Manager/CRaidOpenTimeManager.h"

CRaidOpenTimeManager& CRaidOpenTimeManager::GetInstance()
{
    static CRaidOpenTimeManager instance;
    return instance;
}

void CRaidOpenTimeManager::LoadOpenControl()
{
}

void CRaidOpenTimeManager::ReleaseOpenControl()
{
}

void CRaidOpenTimeManager::UpdateOpenTimes(int64_t, int32_t)
{
}
