#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"

#include "Platform/GamePlugin/CDebugLog.h"

CHelpPopupManager& CHelpPopupManager::GetInstance()
{
    static CHelpPopupManager instance;
    return instance;
}

bool CHelpPopupManager::ShowHelpPopupOnce(int32_t popupId)
{
    if (!m_shown.insert(popupId).second) return false;
    CDebugLog::GetInstance()->ShowLog(2, "ShowHelpPopupOnce>> help pop-up %d", popupId);
    return true;
}
