#include "GameClient/Manager/CWeeklyMissionManager.h"

void CWeeklyMissionManager::Release()
{
}
