#include "GameClient/System/GameWebViewManager.h"

GameWebViewManager& GameWebViewManager::GetInstance()
{
    static GameWebViewManager instance;
    return instance;
}

void GameWebViewManager::Release()
{
}
