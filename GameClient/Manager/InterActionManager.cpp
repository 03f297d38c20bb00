#include "GameClient/Manager/InterActionManager.h"

InterActionManager& InterActionManager::GetInstance()
{
    static InterActionManager instance;
    return instance;
}

void InterActionManager::Init()
{
}

void InterActionManager::DeInit()
{
}
