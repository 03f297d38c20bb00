#include "GameClient/Manager/CMyBroachManager.h"

CMyBroachManager& CMyBroachManager::GetInstance()
{
    static CMyBroachManager instance;
    return instance;
}

void CMyBroachManager::ClearAll()
{
}

void CMyBroachManager::Release()
{
}
