#include "GameClient/Manager/CRaidOpenTimeManager.h"

void CRaidOpenTimeManager::LoadOpenControl()
{
}

void CRaidOpenTimeManager::ReleaseOpenControl()
{
}

void CRaidOpenTimeManager::UpdateOpenTimes(int64_t, int32_t)
{
}
