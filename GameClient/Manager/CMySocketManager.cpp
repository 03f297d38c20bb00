#include "GameClient/Manager/CMySocketManager.h"

CMySocketManager& CMySocketManager::GetInstance()
{
    static CMySocketManager instance;
    return instance;
}

void CMySocketManager::ClearAll()
{
}

void CMySocketManager::Release()
{
}
