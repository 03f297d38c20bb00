#include "GameClient/Manager/CBoosterEffectManager.h"

CBoosterEffectManager& CBoosterEffectManager::GetInstance()
{
    static CBoosterEffectManager instance;
    return instance;
}

void CBoosterEffectManager::Clear()
{
}

void CBoosterEffectManager::Update()
{
}
