#include "GameClient/Manager/CServerOptionManager.h"

CServerOptionManager& CServerOptionManager::GetInstance()
{
    static CServerOptionManager instance;
    return instance;
}

void CServerOptionManager::Init()
{
}

void CServerOptionManager::Release()
{
}

uint8_t CServerOptionManager::GetServerOption(int32_t) const
{
    return 0;
}
