#include "GameClient/System/GameScriptManager.h"

GameScriptManager& GameScriptManager::GetInstance()
{
    static GameScriptManager instance;
    return instance;
}

void GameScriptManager::RegisterCallbacks()
{
}

void GameScriptManager::Deinit()
{
}
