#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"

CGeneralMessageAlarmManager& CGeneralMessageAlarmManager::GetInstance()
{
    static CGeneralMessageAlarmManager instance;
    return instance;
}

void CGeneralMessageAlarmManager::Reset()
{
    m_queue.clear();
}

void CGeneralMessageAlarmManager::Release()
{
    m_queue.clear();
}

bool CGeneralMessageAlarmManager::AddTextAlarm(int32_t type, const std::u16string& text)
{
    if (text.empty()) return false;
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->GetMessageNotifyer(static_cast<uint32_t>(type))) return false;
    m_queue.push_back({type, text});
    return true;
}
