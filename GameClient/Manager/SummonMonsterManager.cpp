#include "GameClient/Manager/SummonMonsterManager.h"

SummonMonsterManager& SummonMonsterManager::GetInstance()
{
    static SummonMonsterManager instance;
    return instance;
}

void SummonMonsterManager::Release()
{
}
