#include "GameClient/Manager/CWeeklyMissionManager.h"

CWeeklyMissionManager& CWeeklyMissionManager::GetInstance()
{
    static CWeeklyMissionManager instance;
    return instance;
}

void CWeeklyMissionManager::Release()
{
}
