#include "GameClient/UI/SystemHelp/CHelpDataManager.h"

CHelpDataManager& CHelpDataManager::GetInstance()
{
    static CHelpDataManager instance;
    return instance;
}

void CHelpDataManager::AllocateSlots()
{
}

void CHelpDataManager::Release()
{
    m_alarmStates.clear();
}
