#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillTexts.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/GeneralMessageAlarmUI_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

namespace
{
constexpr int32_t kSkillLearnableAlarm = 2;
constexpr int32_t kBreakSkillLearnedAlarm = 4;
constexpr uint8_t kEntryLearnable = 0;
constexpr uint8_t kEntryNotYet = 1;
constexpr uint8_t kEntryAtMaximum = 2;
// The alarm whose text is given ready.
constexpr int32_t kReadyTextAlarm = 5;
// tb_MessageNotifyer: the signed bytes are the replaceable flag and the one-icon-per-type flag, the texts the
// title's and the message's.
constexpr size_t kAlarmSingleIconByte = 1;
constexpr size_t kAlarmTitleText = 0;
constexpr size_t kAlarmMessageText = 1;
} // namespace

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

bool CGeneralMessageAlarmManager::AddValueAlarm(int32_t type, int32_t value1, int32_t value2, bool flag)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->GetMessageNotifyer(static_cast<uint32_t>(type))) return false;
    m_queue.push_back({.type = type, .text = {}, .values = {value1, value2}, .flag = flag});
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

void CGeneralMessageAlarmManager::ProcessQueue(bool allowed)
{
    const bool visible = (!m_entries.empty() || !m_queue.empty()) && allowed;
    if (visible && !m_queue.empty())
    {
        const QueuedAlarm first = m_queue.front();
        m_queue.erase(m_queue.begin());
        ShowQueued(first);
    }
    GeneralMessageAlarmUI_cl* bar = FindDialog<GeneralMessageAlarmUI_cl>();
    if (bar && bar->GetVisible() != visible) bar->SetVisible(visible);
}

void CGeneralMessageAlarmManager::ShowQueued(const QueuedAlarm& alarm)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_MessageNotifyer* row = tables ? tables->GetMessageNotifyer(static_cast<uint32_t>(alarm.type)) : nullptr;
    if (!row) return;
    AlarmEntry entry;
    entry.type = alarm.type;
    entry.icon = row->f4;
    entry.title = GetUIString(row->textIds[kAlarmTitleText]);
    const std::u16string first = DecimalText(alarm.values[0]);
    const std::u16string second = DecimalText(alarm.values[1]);
    entry.text = alarm.type == kReadyTextAlarm ? alarm.text
                 : alarm.text.empty()          ? FormatUIString(row->textIds[kAlarmMessageText], {first, second})
                                               : FormatUIString(row->textIds[kAlarmMessageText], {alarm.text, first});
    if (entry.title.empty() || entry.text.empty()) return;
    const auto held = std::find_if(m_entries.begin(), m_entries.end(),
                                   [&](const AlarmEntry& kept) { return kept.type == alarm.type; });
    const bool oneIcon = row->f2_3[kAlarmSingleIconByte] == 1;
    entry.key = oneIcon && held != m_entries.end() ? held->key : static_cast<int32_t>(m_entries.size());
    AddMessage(entry, true);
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

void CGeneralMessageAlarmManager::CloseAlarmList() const
{
    if (const GeneralMessageAlarmUI_cl* bar = FindDialog<GeneralMessageAlarmUI_cl>()) bar->SetEtcToggle(false);
}

void CGeneralMessageAlarmManager::OpenAlarmDialog(int32_t type)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->GetMessageNotifyer(static_cast<uint32_t>(type)))
        CDebugLog::GetInstance()->ShowLog(0, "OpenAlarmDialog>> not exist type(%d)", type);
}

CGeneralMessageAlarmManager::SkillStates CGeneralMessageAlarmManager::ComputeSkillStates()
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    SkillStates states{};
    for (size_t entry = 0; entry < states.size(); ++entry)
    {
        const int32_t check = skills.CheckLearnSkill(static_cast<int32_t>(entry));
        states[entry] = check == CMySkillList::eLEARN_LEARNABLE   ? kEntryLearnable
                        : check == CMySkillList::eLEARN_AT_MAX_LEVEL ? kEntryAtMaximum
                                                                      : kEntryNotYet;
    }
    return states;
}

void CGeneralMessageAlarmManager::TakeSkillSnapshot()
{
    if (!FindDialog<SkillDialog_cl>()) return;
    m_skillStates = ComputeSkillStates();
    m_skillSnapshotValid = true;
}

void CGeneralMessageAlarmManager::CheckSkillAlarms(uint16_t newPoints)
{
    if (!m_skillSnapshotValid) TakeSkillSnapshot();
    if (!m_skillSnapshotValid) return;
    CMySkillList& skills = CMySkillList::GetInstance();
    const uint16_t kept = skills.m_nUsedSkillPoint;
    skills.m_nUsedSkillPoint = newPoints;
    const SkillStates states = ComputeSkillStates();
    skills.m_nUsedSkillPoint = kept;
    for (size_t entry = 0; entry < states.size(); ++entry)
    {
        if (m_skillStates[entry] != kEntryNotYet || states[entry] != kEntryLearnable) continue;
        const tb_Skill* row = CMySkillList::FindSkillRow(skills.m_aSkillTreeSlot[entry].m_nSkillId);
        const tb_Skill* next = row ? CMySkillList::FindSkillRow(row->nextRankSkillId) : nullptr;
        if (!next) continue;
        AddTextAlarm(kSkillLearnableAlarm, GetSkillNameText(next->id));
        m_skillStates[entry] = kEntryLearnable;
    }
}

void CGeneralMessageAlarmManager::CheckLearnedSkillAlarm(int32_t skillId)
{
    const tb_Skill* row = CMySkillList::FindSkillRow(skillId);
    if (!row) return;
    if (row->slotKind != CMySkillList::kSlotKindSpecialA && row->slotKind != CMySkillList::kSlotKindSpecialB) return;
    AddTextAlarm(kBreakSkillLearnedAlarm, GetSkillNameText(static_cast<uint32_t>(skillId)));
}
