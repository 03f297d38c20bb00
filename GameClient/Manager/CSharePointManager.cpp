#include "GameClient/Manager/CSharePointManager.h"

CSharePointManager& CSharePointManager::GetInstance()
{
    static CSharePointManager instance;
    return instance;
}

void CSharePointManager::Init()
{
}

void CSharePointManager::Release()
{
}
