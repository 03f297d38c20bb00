#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/GeneralMessageAlarmUI_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

CGeneralMessageAlarmManager& CGeneralMessageAlarmManager::GetInstance()
{
    static CGeneralMessageAlarmManager instance;
    return instance;
}

void CGeneralMessageAlarmManager::Reset()
{
    m_queue.clear();
    m_entries.clear();
}

void CGeneralMessageAlarmManager::Release()
{
    m_queue.clear();
    m_entries.clear();
}

bool CGeneralMessageAlarmManager::AddTextAlarm(int32_t type, const std::u16string& text)
{
    if (text.empty()) return false;
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->GetMessageNotifyer(static_cast<uint32_t>(type))) return false;
    m_queue.push_back({type, text});
    return true;
}

void CGeneralMessageAlarmManager::AddMessage(const AlarmEntry& entry, bool announce)
{
    GeneralMessageAlarmUI_cl* bar = FindDialog<GeneralMessageAlarmUI_cl>();
    if (bar && !bar->GetVisible()) bar->SetVisible(true);
    if (bar && announce) bar->SetMessegeBox(entry.icon, entry.title, entry.text, entry.type);
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const AlarmEntry& kept) { return kept.key == entry.key; });
    if (found != m_entries.end())
    {
        *found = entry;
        if (bar) bar->UpdateMessegeIcon(entry.key, entry.value);
        return;
    }
    m_entries.push_back(entry);
    if (bar) bar->AddMessegeIcon(entry.icon, entry.value, entry.key);
}

const CGeneralMessageAlarmManager::AlarmEntry* CGeneralMessageAlarmManager::FindEntry(int32_t key) const
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const AlarmEntry& entry) { return entry.key == key; });
    return found == m_entries.end() ? nullptr : &*found;
}

void CGeneralMessageAlarmManager::RemoveEntry(int32_t key)
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const AlarmEntry& entry) { return entry.key == key; });
    if (found == m_entries.end()) return;
    m_entries.erase(found);
    if (GeneralMessageAlarmUI_cl* bar = FindDialog<GeneralMessageAlarmUI_cl>()) bar->DeleteMessegeIcon(key);
}

void CGeneralMessageAlarmManager::ClearEntries()
{
    m_entries.clear();
    if (GeneralMessageAlarmUI_cl* bar = FindDialog<GeneralMessageAlarmUI_cl>()) bar->AllDeleteMessegeIcon();
}

void CGeneralMessageAlarmManager::OpenAlarmDialog(int32_t type)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->GetMessageNotifyer(static_cast<uint32_t>(type)))
        CDebugLog::GetInstance()->ShowLog(0, "OpenAlarmDialog>> not exist type(%d)", type);
}
