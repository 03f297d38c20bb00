#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"

CGeneralMessageAlarmManager& CGeneralMessageAlarmManager::GetInstance()
{
    static CGeneralMessageAlarmManager instance;
    return instance;
}

void CGeneralMessageAlarmManager::Reset()
{
}

void CGeneralMessageAlarmManager::Release()
{
}
