#include "GameClient/Manager/CItemExchangeManager.h"

CItemExchangeManager& CItemExchangeManager::GetInstance()
{
    static CItemExchangeManager instance;
    return instance;
}

void CItemExchangeManager::Clear()
{
}

void CItemExchangeManager::Release()
{
}
