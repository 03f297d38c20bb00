#include "GameClient/Manager/CMyRoomNoticeManager.h"

void CMyRoomNoticeManager::Init()
{
}

void CMyRoomNoticeManager::Release()
{
}
