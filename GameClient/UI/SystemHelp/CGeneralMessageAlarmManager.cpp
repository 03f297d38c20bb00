/*
 * Keeps the list of alarms behind the icon bar and a queue of alarms waiting to be shown. The Add
 * methods check their input and then either queue the alarm or, with now set, build its text from
 * the table row and hand it to ShowAlarm, which drives the message box, the list and the icons.
 * ProcessQueue takes one waiting alarm per call and feeds it back through the same Add method with
 * now set. An entry's key is also its icon's id in the bar, so both sides must be changed
 * together.
 */
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/GeneralMessageAlarmUI_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisBaseEntity_cl.h"

#include <algorithm>

namespace
{
// The alarm types by their builder.
constexpr int32_t kPlainCountAlarm = 1;
constexpr int32_t kSoulMetryAlarm = 8;
constexpr int32_t kFriendCountAlarm = 9;
constexpr int32_t kCultivationCountAlarm = 12;
constexpr int32_t kAchievementAlarm = 6;
constexpr int32_t kMazeShareAlarm = 7;
constexpr int32_t kDistrictShareAlarm = 10;
constexpr int32_t kTitleAlarm = 11;
// A maze's difficulty line: texts 735, 736 and 737 for selectors 0, 1 and 2 (735 for any other).
constexpr uint16_t kMazeSelectorTexts[] = {735, 736, 737};
// tb_MessageNotifyer: the signed bytes are the replaceable flag and the one-icon-per-type flag, the texts the
// title's and the message's, the numbers whether a click opens a dialog and which.
constexpr size_t kAlarmReplaceableByte = 0;
constexpr size_t kAlarmSingleIconByte = 1;
constexpr size_t kAlarmTitleText = 0;
constexpr size_t kAlarmMessageText = 1;
constexpr size_t kAlarmOpensDialog = 0;
constexpr size_t kAlarmDialogColumn = 1;
constexpr int32_t kAlarmStatusDialog = 16;

// For these types the value is a running count shown on the icon. For the others ShowAlarm is
// given 0.
bool IsCountType(int32_t type)
{
    return type == kPlainCountAlarm || type == kFriendCountAlarm || type == kCultivationCountAlarm;
}

// Null for a type of 0 or less, for missing tables and for an unknown row. A row in hand therefore
// also proves that the tables exist.
const tb_MessageNotifyer* NotifyerRow(int32_t type)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables && type > 0 ? tables->GetMessageNotifyer(static_cast<uint32_t>(type)) : nullptr;
}

std::u16string TitleOf(const tb_MessageNotifyer& row)
{
    return GetUIString(row.textIds[kAlarmTitleText]);
}
} // namespace

CGeneralMessageAlarmManager& CGeneralMessageAlarmManager::GetInstance()
{
    return KeptInstance<CGeneralMessageAlarmManager>::Get();
}

void CGeneralMessageAlarmManager::Init()
{
    m_openedDialogType = -1;
    m_entries.clear();
    m_queue.clear();
    m_nextId = 0;
}

void CGeneralMessageAlarmManager::Release()
{
    m_entries.clear();
}

// With every icon gone, the ids may start again.
void CGeneralMessageAlarmManager::ResetAlarms()
{
    // The waiting queue is left alone, so alarms not yet shown still appear afterwards, with ids
    // counted from 0 again.
    m_entries.clear();
    m_nextId = 0;
    if (GeneralMessageAlarmUI_cl* bar = FindDialog<GeneralMessageAlarmUI_cl>()) bar->AllDeleteMessegeIcon();
}

void CGeneralMessageAlarmManager::CloseAlarmList() const
{
    if (const GeneralMessageAlarmUI_cl* bar = FindDialog<GeneralMessageAlarmUI_cl>()) bar->SetEtcToggle(false);
}

// True means the alarm was accepted, not that it has been shown; the Add methods pass it straight
// on.
bool CGeneralMessageAlarmManager::Queue(QueuedAlarm alarm)
{
    m_queue.push_back(std::move(alarm));
    return true;
}

bool CGeneralMessageAlarmManager::AddAlarm(int32_t type, int32_t value, bool now)
{
    const tb_MessageNotifyer* row = NotifyerRow(type);
    if (!row) return false;
    // Queued before the count is compared, so the comparison is made against the list as it stands
    // when the alarm's turn comes.
    if (!now) return Queue({.type = type, .text = {}, .values = {value, 0}});
    bool messageBox = true;
    if (IsCountType(type))
    {
        // With a count of 3 held, a new 3 changes nothing, 5 brings a message box, 2 updates
        // without a box, and 0 removes the alarm.
        AlarmEntry* held = FindOfType(type);
        if (value == 0)
        {
            if (held) RemoveAlarm(held->key);
            return false;
        }
        if (held && value == held->value) return false;
        if (held && value < held->value) messageBox = false;
    }
    // For type 8 the value is itself the id of a text to fill in. A type that is neither this nor
    // a count gets an empty text, which ShowAlarm drops.
    const std::u16string text = IsCountType(type)       ? FormatUIString(row->textIds[kAlarmMessageText], {DecimalText(value)})
                                : type == kSoulMetryAlarm ? FormatUIString(row->textIds[kAlarmMessageText],
                                                                           {GetUIString(static_cast<uint16_t>(value))})
                                                          : std::u16string();
    ShowAlarm(type, *row, IsCountType(type) ? value : 0, TitleOf(*row), text, messageBox);
    return true;
}

bool CGeneralMessageAlarmManager::AddSkillAlarm(int32_t type, const std::u16string& name, int32_t value, bool now)
{
    const tb_MessageNotifyer* row = NotifyerRow(type);
    if (!row || name.empty()) return false;
    if (!now) return Queue({.type = type, .text = name, .values = {value, 0}});
    // The learned-skill message takes just the name, while the other skill messages take the name
    // and the number.
    const std::u16string text = type == kBreakSkillLearnedAlarm
                                    ? FormatUIString(row->textIds[kAlarmMessageText], {name})
                                    : FormatUIString(row->textIds[kAlarmMessageText], {name, DecimalText(value)});
    ShowAlarm(type, *row, 0, TitleOf(*row), text, true);
    return true;
}

// A ready text is queued without its row; shown, it needs the row like any other.
bool CGeneralMessageAlarmManager::AddTextAlarm(const std::u16string& text, bool now)
{
    if (text.empty()) return false;
    if (!now) return Queue({.type = kReadyTextAlarm, .text = text});
    const tb_MessageNotifyer* row = NotifyerRow(kReadyTextAlarm);
    if (!row) return false;
    ShowAlarm(kReadyTextAlarm, *row, 0, TitleOf(*row), text, true);
    return true;
}

bool CGeneralMessageAlarmManager::AddMazeAlarm(const tb_Maze_Info* maze, bool now)
{
    if (!maze) return false;
    // The queue keeps the pointer to the maze row and not a copy, so the row must stay valid until
    // the alarm's turn. The pointer is also what tells this alarm from a ready text, since both
    // use the same type.
    if (!now) return Queue({.type = kReadyTextAlarm, .text = {}, .values = {}, .maze = maze});
    const tb_MessageNotifyer* row = NotifyerRow(kReadyTextAlarm);
    if (!row) return false;
    const uint16_t selector =
        maze->difficulty < std::size(kMazeSelectorTexts) ? kMazeSelectorTexts[maze->difficulty] : kMazeSelectorTexts[0];
    const std::u16string text = FormatUIString(
        row->textIds[kAlarmMessageText], {GetUIString(maze->nameTextId), GetUIString(maze->textId28), GetUIString(selector)});
    ShowAlarm(kReadyTextAlarm, *row, 0, TitleOf(*row), text, true);
    return true;
}

bool CGeneralMessageAlarmManager::AddNameAlarm(int32_t type, const std::u16string& name, bool now)
{
    const tb_MessageNotifyer* row = NotifyerRow(type);
    if (!row || name.empty()) return false;
    if (!now) return Queue({.type = type, .text = name});
    ShowAlarm(type, *row, 0, TitleOf(*row), FormatUIString(row->textIds[kAlarmMessageText], {name}), true);
    return true;
}

bool CGeneralMessageAlarmManager::AddPlaceAlarm(int32_t type, int32_t id, int32_t number, bool now)
{
    const tb_MessageNotifyer* row = NotifyerRow(type);
    if (!row) return false;
    if (!now) return Queue({.type = type, .text = {}, .values = {id, number}});
    GameTableManager* tables = GameTableManager::GetInstance();
    std::u16string place;
    if (type == kMazeShareAlarm)
    {
        // The range is checked before the cast to 16 bits; without it an id of 65536 would look up
        // maze 0.
        const tb_Maze_Info* maze = id >= 0 && id <= UINT16_MAX ? tables->GetMazeInfo(static_cast<uint16_t>(id)) : nullptr;
        if (maze) place = GetUIString(maze->nameTextId);
    }
    else if (type == kDistrictShareAlarm)
    {
        const tb_district* district = tables->GetDistrict(id);
        if (district) place = GetUIString(district->nameTextId);
    }
    // A place that is not found leaves its part of the message empty, but the alarm is still
    // handed on.
    ShowAlarm(type, *row, 0, TitleOf(*row), FormatUIString(row->textIds[kAlarmMessageText], {place, DecimalText(number)}),
              true);
    return true;
}

void CGeneralMessageAlarmManager::ShowAlarm(int32_t type, const tb_MessageNotifyer& row, int32_t value,
                                            const std::u16string& title, const std::u16string& text, bool messageBox)
{
    // An alarm needs both a title and a text; missing either, it leaves no box, entry or icon.
    if (title.empty() || text.empty()) return;
    GeneralMessageAlarmUI_cl* bar = FindDialog<GeneralMessageAlarmUI_cl>();
    if (bar && !bar->GetVisible()) bar->SetVisible(true);
    // The box is shown before the list is dealt with, so it appears even if the alarm then gets no
    // icon of its own.
    if (bar && messageBox) bar->SetMessegeBox(row.f4, title, text, type);
    // The key of -1 is a placeholder until Insert gives the real one.
    AlarmEntry entry{-1, type, value, title, text, row.f4, row.f2_3[kAlarmReplaceableByte], 0};
    const int8_t singleIcon = row.f2_3[kAlarmSingleIconByte];
    if (singleIcon == 0)
    {
        // No room means the list is full of entries that may not be replaced. A replaceable
        // newcomer then gives way, while any other pushes out the first entry, the one longest in
        // the list.
        if (!MakeRoom())
        {
            if (row.f2_3[kAlarmReplaceableByte] != 0) return;
            if (!m_entries.empty()) RemoveAlarm(m_entries.front().key);
        }
        Insert(std::move(entry));
    }
    else if (singleIcon == 1)
    {
        // A type limited to one icon keeps its entry and key, and only the value and the text
        // change. A second entry would put a second icon in the bar.
        if (AlarmEntry* held = FindOfType(type))
        {
            held->value = value;
            held->text = text;
            if (bar) bar->UpdateMessegeIcon(held->key, value);
            return;
        }
        entry.singleIcon = 1;
        Insert(std::move(entry));
    }
}

// Frees at most one place, taking the earliest replaceable entry, and reports false without
// removing anything when there is none.
bool CGeneralMessageAlarmManager::MakeRoom()
{
    if (m_entries.size() < kAlarmLimit) return true;
    const auto replaceable =
        std::find_if(m_entries.begin(), m_entries.end(), [](const AlarmEntry& held) { return held.replaceable == 1; });
    if (replaceable == m_entries.end()) return false;
    RemoveAlarm(replaceable->key);
    return true;
}

void CGeneralMessageAlarmManager::Insert(AlarmEntry entry)
{
    // Keys are handed out in rising order and not reused when an alarm is removed, so an icon's id
    // cannot come to mean another alarm until a reset clears both sides.
    entry.key = m_nextId++;
    m_entries.push_back(entry);
    if (GeneralMessageAlarmUI_cl* bar = FindDialog<GeneralMessageAlarmUI_cl>())
        bar->AddMessegeIcon(entry.icon, entry.value, entry.key);
}

// Takes an entry that already carries its key. A known key is overwritten in place and its icon
// updated; a new one is appended without the limit check that ShowAlarm makes.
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
    // Keeps later keys clear of this one: with the next id at 3, an entry with key 7 moves it to
    // 8, while a next id of 10 stays.
    m_nextId = std::max(m_nextId, entry.key + 1);
    if (bar) bar->AddMessegeIcon(entry.icon, entry.value, entry.key);
}

void CGeneralMessageAlarmManager::ProcessQueue(bool allowed)
{
    // Decided before the queue is touched, so the bar is already due to be visible for the alarm
    // taken out below. When showing is not allowed, the bar hides and the queue waits untouched.
    const bool visible = (!m_entries.empty() || !m_queue.empty()) && allowed;
    if (visible && !m_queue.empty())
    {
        // A copy, because the erase on the next line would leave a reference pointing at the wrong
        // element or at none. The alarm is gone from the queue even if the Add method then refuses
        // it.
        const QueuedAlarm first = m_queue.front();
        m_queue.erase(m_queue.begin());
        switch (first.type)
        {
        case kPlainCountAlarm:
        case kSoulMetryAlarm:
        case kFriendCountAlarm:
        case kCultivationCountAlarm:
            // The true matters in all these calls: with false the alarm would go back into the
            // queue and never be shown.
            AddAlarm(first.type, first.values[0], true);
            break;
        case kSkillLearnableAlarm:
        case kBranchLearnableAlarm:
        case kBreakSkillLearnedAlarm:
            AddSkillAlarm(first.type, first.text, first.values[0], true);
            break;
        case kReadyTextAlarm:
            if (first.maze)
                AddMazeAlarm(first.maze, true);
            else
                AddTextAlarm(first.text, true);
            break;
        case kAchievementAlarm:
        case kTitleAlarm:
            AddNameAlarm(first.type, first.text, true);
            break;
        case kMazeShareAlarm:
        case kDistrictShareAlarm:
            AddPlaceAlarm(first.type, first.values[0], first.values[1], true);
            break;
        // A queued type without a case here is dropped.
        default:
            break;
        }
    }
    GeneralMessageAlarmUI_cl* bar = FindDialog<GeneralMessageAlarmUI_cl>();
    if (bar && bar->GetVisible() != visible) bar->SetVisible(visible);
}

const CGeneralMessageAlarmManager::AlarmEntry* CGeneralMessageAlarmManager::FindAlarm(int32_t id) const
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const AlarmEntry& entry) { return entry.key == id; });
    // The pointer leads into the vector, so it holds only until an entry is added or removed.
    return found == m_entries.end() ? nullptr : &*found;
}

CGeneralMessageAlarmManager::AlarmEntry* CGeneralMessageAlarmManager::FindOfType(int32_t type)
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const AlarmEntry& entry) { return entry.type == type; });
    return found == m_entries.end() ? nullptr : &*found;
}

// The id is taken by value because callers pass the key of the very entry that is erased here; by
// reference it would no longer be valid for the icon's removal.
void CGeneralMessageAlarmManager::RemoveAlarm(int32_t id)
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const AlarmEntry& entry) { return entry.key == id; });
    if (found == m_entries.end()) return;
    m_entries.erase(found);
    if (GeneralMessageAlarmUI_cl* bar = FindDialog<GeneralMessageAlarmUI_cl>()) bar->DeleteMessegeIcon(id);
}

void CGeneralMessageAlarmManager::OpenAlarmDialog(int32_t type)
{
    const tb_MessageNotifyer* row = NotifyerRow(type);
    InGamePanel_cl* panel = GetInGamePanel();
    // Nothing happens unless the type's row says that a click opens a dialog.
    if (!row || row->f7_8[kAlarmOpensDialog] != 1 || !panel) return;
    const auto dialogType = static_cast<int32_t>(row->f7_8[kAlarmDialogColumn]);
    // Clicking through alarms leaves one dialog open rather than a pile: if an alarm opened dialog
    // 16 and the next one wants another, 16 is toggled shut first. If both want the same dialog it
    // stays open.
    if (m_openedDialogType != -1)
    {
        const QuillmarshDialogBase_cl* opened = panel->DialogOfType(m_openedDialogType);
        if (m_openedDialogType != dialogType && opened && opened->IsOpen()) panel->Toggle(m_openedDialogType, nullptr);
        m_openedDialogType = -1;
    }
    const QuillmarshDialogBase_cl* dialog = panel->DialogOfType(dialogType);
    // A dialog that is already open is left alone, since toggling would close it. It is not
    // remembered either, so the next alarm will not close it.
    if (!dialog || dialog->IsOpen()) return;
    // The status dialog is handed the local player's entity as its argument; the others get none.
    panel->Toggle(dialogType, dialogType == kAlarmStatusDialog ? LocalPlayerView::Entity() : nullptr);
    m_openedDialogType = dialogType;
}
