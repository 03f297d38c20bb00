#include "GameClient/UI/SystemHelp/CNoticePopupManager.h"

CNoticePopupManager& CNoticePopupManager::GetInstance()
{
    static CNoticePopupManager instance;
    return instance;
}

void CNoticePopupManager::Init()
{
}

void CNoticePopupManager::Release()
{
}
