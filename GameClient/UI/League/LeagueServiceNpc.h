#pragma once
// What the league windows look up in the object manager: the league NPC that serves a window, found again by its
// object id (it may have left the world since), and the local player's character id (0 without one).
#include <cstdint>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"

inline CNpc* FindLeagueServiceNpc(uint32_t npcId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && npcId != 0 ? objects->GetNpc(npcId) : nullptr;
}

inline uint32_t MyLeagueCharacterId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0;
}
