#include "GameClient/Manager/CLeagueManager.h"

CLeagueManager& CLeagueManager::GetInstance()
{
    static CLeagueManager instance;
    return instance;
}

void CLeagueManager::Reset()
{
}

void CLeagueManager::Release()
{
}
