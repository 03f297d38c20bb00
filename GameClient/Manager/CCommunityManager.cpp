#include "GameClient/Manager/CCommunityManager.h"

void CCommunityManager::Update()
{
}
