#include "GameClient/System/GameSoundSystem.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Sound/VFmodManager.h"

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

// The local player makes its listener object with itself, so the player always designates one.
void GameSoundSystem::SetListenerToPlayer()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    VFmodManager::GlobalManager().SetListenerObject(player->GetListenerObject());
}

void GameSoundSystem::ClearListener()
{
    VFmodManager::GlobalManager().SetListenerObject(nullptr);
}
