#include "GameClient/Manager/AchievementProgressManager.h"

AchievementProgressManager& AchievementProgressManager::GetInstance()
{
    static AchievementProgressManager instance;
    return instance;
}

void AchievementProgressManager::Init()
{
}
