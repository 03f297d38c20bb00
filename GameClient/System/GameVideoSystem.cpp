#include "GameClient/System/GameVideoSystem.h"

GameVideoSystem& GameVideoSystem::GetInstance()
{
    static GameVideoSystem instance;
    return instance;
}

void GameVideoSystem::Release()
{
}
