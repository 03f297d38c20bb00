#include "GameClient/Manager/CPartyMatchingManager.h"

CPartyMatchingManager& CPartyMatchingManager::GetInstance()
{
    static CPartyMatchingManager instance;
    return instance;
}

void CPartyMatchingManager::Update(float)
{
}
