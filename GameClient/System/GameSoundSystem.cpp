#include "GameClient/System/GameSoundSystem.h"

GameSoundSystem& GameSoundSystem::GetInstance()
{
    static GameSoundSystem instance;
    return instance;
}

void GameSoundSystem::RegisterCallbacks()
{
}

void GameSoundSystem::Release()
{
}
