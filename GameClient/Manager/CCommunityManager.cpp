#include "GameClient/Manager/CCommunityManager.h"

CCommunityManager& CCommunityManager::GetInstance()
{
    static CCommunityManager instance;
    return instance;
}

void CCommunityManager::Update()
{
}
