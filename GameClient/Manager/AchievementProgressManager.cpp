#include "GameClient/Manager/AchievementProgressManager.h"

void AchievementProgressManager::Init()
{
}
