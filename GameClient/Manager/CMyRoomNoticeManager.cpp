#include "GameClient/Manager/CMyRoomNoticeManager.h"

CMyRoomNoticeManager& CMyRoomNoticeManager::GetInstance()
{
    static CMyRoomNoticeManager instance;
    return instance;
}

void CMyRoomNoticeManager::Init()
{
}

void CMyRoomNoticeManager::Release()
{
}
