#pragma once
// The league NPC that serves a league window, found again by its object id: it may have left the world since.
#include <cstdint>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"

inline CNpc* FindLeagueServiceNpc(uint32_t npcId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && npcId != 0 ? objects->GetNpc(npcId) : nullptr;
}
