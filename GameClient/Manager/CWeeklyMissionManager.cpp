/*
 * Stores the weekly mission groups as the server reports them and passes what follows from them to
 * the dialog and the minimap alarms through m_view. Each message first changes the stored group,
 * then ShowDay, RefreshDayProgress and RefreshGroup work out the display from it again. The
 * current day comes from the server time and the group's time window, and decides how many days
 * are open. m_selectedGroup is the group the dialog shows, and ShowDay caches its day ids for
 * SelectDay and the progress display. A callback at the start of each scene update closes the week
 * once the selected group has no current day.
 */
#include "GameClient/Manager/CWeeklyMissionManager.h"

#include <algorithm>

#include "GameClient/Manager/IWeeklyMissionView.h"
#include "GameClient/Manager/IdleWeeklyMissionView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/Engine/VisCallbackManager.h"

namespace
{
constexpr int32_t kWeeklyAlarmHidingMazeKind = 1;
constexpr int32_t kWeeklyPercent = 100;

// Stands in while no real view is set, so m_view can be called without a null check.
IdleWeeklyMissionView g_idleWeeklyMissionView;

std::u16string WeeklyUIText(uint32_t textId)
{
    const tb_UI_String* row = GameTableManager::GetInstance()->FindUIString(static_cast<uint16_t>(textId));
    return row ? std::u16string(row->text) : std::u16string();
}

const tb_Week_Group* WeekGroupRecord(int32_t groupId)
{
    return GameTableManager::GetInstance()->GetWeekGroup(static_cast<uint8_t>(groupId));
}

// The group's days in id order.
template <class Operation> void ForEachWeekDayOf(int32_t groupId, Operation operation)
{
    for (const tb_Week_Day& day : GameTableManager::GetInstance()->GetTable<tb_Week_Day>())
        if (day.groupId == groupId) operation(day);
}
} // namespace

CWeeklyMissionManager::CWeeklyMissionManager() : m_view(&g_idleWeeklyMissionView)
{
}

void CWeeklyMissionManager::SetView(IWeeklyMissionView* view)
{
    // Passing null brings the idle view back; do this before a view is destroyed, as the pointer
    // is used without further checks.
    m_view = view ? view : &g_idleWeeklyMissionView;
}

CWeeklyMissionManager::WeekGroupState* CWeeklyMissionManager::FindWeekGroupState(int32_t groupId)
{
    const auto found = m_groups.find(static_cast<uint8_t>(groupId));
    // The sign test matters because the key is 8 bits wide: -1, the value for no selection, would
    // otherwise be looked up as group 255.
    return found == m_groups.end() || groupId < 0 ? nullptr : &found->second;
}

const CWeeklyMissionManager::WeekGroupState* CWeeklyMissionManager::FindWeekGroupState(int32_t groupId) const
{
    const auto found = m_groups.find(static_cast<uint8_t>(groupId));
    return found == m_groups.end() || groupId < 0 ? nullptr : &found->second;
}

// Returns a day id, not a position: the group's first day id plus the whole days since value4.
// With first id 8 and three days elapsed the result is 11. This needs consecutive day ids within a
// group.
int32_t CWeeklyMissionManager::GetDayIndex(int32_t groupId) const
{
    const WeekGroupState* state = FindWeekGroupState(groupId);
    if (!state || !m_view->IsServerTimeKnown()) return kNoDay;
    const int64_t now = m_view->GetServerTime();
    // value4 and value5 bound the time window, and both ends belong to it.
    if (now <= 0 || now < state->value4 || now > state->value5) return kNoDay;
    int32_t first = kNoDay;
    ForEachWeekDayOf(groupId, [&first](const tb_Week_Day& day) { first = first == kNoDay ? day.id : first; });
    const tb_Week_Group* record = WeekGroupRecord(groupId);
    if (!record) return kNoDay;
    const int32_t days = std::min<int32_t>(record->dayCount, kMostDays);
    const int32_t last = std::max(days - 1, 0);
    const int64_t elapsed = (now - state->value4) / kSecondsPerDay;
    // Time past the last day stays on that day: with last at 4 and 6 days elapsed the index is 4.
    const int32_t index = static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(elapsed, last), 0));
    return first + index;
}

int32_t CWeeklyMissionManager::CountOpenDays(int32_t groupId) const
{
    const int32_t today = GetDayIndex(groupId);
    int32_t open = 0;
    // Days 8, 9 and 10 with today at 9 give 2. Outside the window the count depends on kNoDay
    // being lower than the day ids.
    ForEachWeekDayOf(groupId, [&](const tb_Week_Day& day) { open += day.id <= today ? 1 : 0; });
    return open;
}

void CWeeklyMissionManager::ReceiveWeeklyMissionList(const WeekGroupState& state)
{
    const uint8_t groupId = GroupIdOf(state);
    if (groupId == 0) return;
    // The lowest group id received takes the selection: lists arriving for 3, 1, 2 select 3, then
    // 1, then 1 again.
    if (m_selectedGroup == -1 || groupId < m_selectedGroup) m_selectedGroup = groupId;
    // Has to look before the new state is stored below, because it asks whether the selected group
    // already had a list. Afterwards the first list could not be told from a repeated one.
    if (m_firstList == 0)
    {
        const WeekGroupState* selected = FindWeekGroupState(m_selectedGroup);
        m_firstList = !selected || selected->groups.empty() ? 1 : 0;
    }
    m_groups[groupId] = state;
    ShowAlarm(groupId);
    // Counted for the selected group, which need not be the one received, and before ShowDay,
    // whose header shows the number.
    m_openDays = CountOpenDays(m_selectedGroup);
    if (m_firstList != 0) m_firstList = m_openDays > 0 ? 1 : 0;
    // ShowDay comes before the progress because it fills the day ids that RefreshDayProgress looks
    // up.
    ShowDay(kNoDay);
    RefreshDayProgress();
    RefreshGroup(groupId, true);
}

// Reads the stored group through GetDayIndex, so the state must be in m_groups before this is
// called.
void CWeeklyMissionManager::ShowAlarm(int32_t groupId)
{
    const tb_Week_Group* record = WeekGroupRecord(groupId);
    if (!m_view->HasInGamePanel() || !m_view->HasMiniMap() || !record) return;
    m_view->SetVisibleWeeklyMissionAlarm(GetDayIndex(groupId) != kNoDay, groupId, record->name);
    m_view->SetWeeklyMissionAlarmText(groupId, WeeklyUIText(record->alarmTextId));
    m_view->SetWeeklyMissionAlarmBtnText(groupId, WeeklyUIText(kAlarmButtonText));
}

void CWeeklyMissionManager::ShowDay(int32_t dayId)
{
    if (!m_view->HasDialog()) return;
    // The lists are emptied before the checks, so a group or day that cannot be shown leaves them
    // blank instead of showing the former day.
    m_view->ResetDialogLists();
    const WeekGroupState* state = FindWeekGroupState(m_selectedGroup);
    const tb_Week_Group* record = WeekGroupRecord(m_selectedGroup);
    if (!state || !record) return;
    // kNoDay as the argument asks for the current day; if there is none either, nothing is drawn.
    if (dayId == kNoDay) dayId = GetDayIndex(m_selectedGroup);
    if (dayId == kNoDay) return;
    m_dayRecords.clear();
    int32_t position = 0;
    int32_t upToRequested = 0;
    ForEachWeekDayOf(m_selectedGroup,
                 [&](const tb_Week_Day& day)
                 {
                     // Days beyond kMostDays are dropped, which keeps the write to m_dayIds within
                     // its bounds.
                     if (position >= kMostDays) return;
                     m_dayRecords[day.id] = &day;
                     m_dayIds[position++] = day.id;
                     upToRequested += day.id <= dayId ? 1 : 0;
                 });
    if (m_dayRecords.count(dayId) == 0) return;
    m_dayCount = record->dayCount;
    // Passes false because looking at a day must not change the stored week reward state.
    RefreshGroup(m_selectedGroup, false);
    ShowGroupHeader(*state);
    // The count of days up to the requested one becomes a zero-based position: in days 8 to 12,
    // day 10 counts 3 and gives 2.
    m_view->SetMissionList(std::max(upToRequested - 1, 0), *m_dayRecords.at(dayId));
}

void CWeeklyMissionManager::ShowGroupHeader(const WeekGroupState& state)
{
    m_view->SetGroupHeader(GroupIdOf(state), m_dayCount, m_openDays, WeekRewardStateOf(state), state.value5);
}

void CWeeklyMissionManager::SelectDay(int32_t index)
{
    // The index is a position in the day ids the last ShowDay cached, so a day must have been
    // shown before.
    if (index < 0 || index >= kMostDays) return;
    // Remembered so that UpdateWeeklyMission can tell whether a change concerns the selected day.
    m_selectedDayIndex = index;
    ShowDay(m_dayIds[index]);
}

void CWeeklyMissionManager::RefreshDayProgress()
{
    const WeekGroupState* state = FindWeekGroupState(m_selectedGroup);
    if (!m_view->HasDialog() || !state) return;
    for (int32_t position = 0; position < kMostDays; ++position)
    {
        const auto day = state->groups.find(static_cast<int16_t>(m_dayIds[position]));
        // Skipping an empty day also avoids dividing by zero below.
        if (day == state->groups.end() || day->second.entries.empty()) continue;
        const auto& missions = day->second.entries;
        const auto rewarded = std::count_if(missions.begin(), missions.end(),
                                            [](const STWeeklyMissionEntry& m) { return m.state == kRewarded; });
        // The fraction is cut off: 2 of 3 missions rewarded gives 66, and 100 is reached when the
        // last one is rewarded. A mission that is merely claimable does not count.
        m_view->SetDayProgress(position, static_cast<int32_t>(static_cast<double>(rewarded) /
                                                               static_cast<double>(missions.size()) * kWeeklyPercent));
    }
}

void CWeeklyMissionManager::RefreshGroup(int32_t groupId, bool updateWeekState)
{
    WeekGroupState* state = FindWeekGroupState(groupId);
    if (!m_view->HasDialog() || !state) return;
    const int32_t open = CountOpenDays(groupId);
    const bool selected = groupId == m_selectedGroup;
    int32_t claimable = 0;
    bool allRewarded = true;
    bool anyUnrewarded = false;
    bool hasMissions = false;
    // Position counts the stored days as they are iterated and is compared with the number of open
    // days, so that order has to match the table's day order.
    int32_t position = 0;
    for (const auto& [dayId, day] : state->groups)
    {
        bool dayClaimable = false;
        for (const STWeeklyMissionEntry& mission : day.entries)
        {
            // A claimable mission counts toward the mark and the alarm number once its day is
            // open. Unrewarded missions of later days still hold back the week reward: with 3 open
            // days, one at position 4 is not counted but keeps allRewarded false.
            if (position < open && mission.state == kClaimable)
            {
                dayClaimable = true;
                ++claimable;
            }
            if (mission.state != kRewarded)
            {
                allRewarded = false;
                anyUnrewarded = true;
            }
            hasMissions = true;
        }
        if (position < open && selected) m_view->SetDayMark(position, dayClaimable);
        ++position;
    }
    for (int32_t mark = std::max(open, 0); mark < kMostDays; ++mark)
        m_view->SetDayMark(mark, false);
    // A reference into the stored group, so the assignment below is kept and the header shows the
    // new value.
    uint8_t& weekState = WeekRewardStateOf(*state);
    // A week already rewarded is never set back. The hasMissions test is needed because
    // allRewarded stays true when there was nothing to look at.
    if (updateWeekState && hasMissions && weekState != kRewarded) weekState = allRewarded ? kClaimable : 0;
    if (selected) ShowGroupHeader(*state);
    if (!m_view->HasMiniMap()) return;
    const tb_Week_Group* record = WeekGroupRecord(groupId);
    const bool alarmed = anyUnrewarded && weekState != kRewarded && record;
    // An empty text takes the alarm's message away once the missions or the week have been
    // rewarded.
    m_view->SetWeeklyMissionAlarmText(groupId, alarmed ? WeeklyUIText(record->alarmTextId) : std::u16string());
    m_view->SetWeeklyMissionAlarmCount(groupId, claimable);
}

void CWeeklyMissionManager::UpdateWeeklyMission(const STWeeklyMissionEntry& update)
{
    // The group is taken from the mission table; an unknown mission changes nothing.
    const tb_Week_Mission* mission =
        GameTableManager::GetInstance()->GetWeekMission(static_cast<uint16_t>(update.missionId));
    if (!mission) return;
    const int32_t groupId = mission->groupId;
    WeekGroupState* state = FindWeekGroupState(groupId);
    if (!state || !WeekGroupRecord(groupId)) return;
    int32_t position = 0;
    // Stays -1 when the stored group does not hold the mission, so that it matches no day
    // position.
    int32_t updatedAt = -1;
    for (auto& [dayId, day] : state->groups)
    {
        for (STWeeklyMissionEntry& entry : day.entries)
            if (entry.missionId == update.missionId)
            {
                entry.state = update.state;
                entry.value = update.value;
                updatedAt = position;
            }
        ++position;
    }
    // The mission list is redrawn just for a change to the selected day of a visible dialog; marks
    // and alarm are refreshed either way.
    if (groupId == m_selectedGroup && m_view->IsDialogShown() && updatedAt == m_selectedDayIndex)
        ShowDay(m_dayIds[m_selectedDayIndex]);
    RefreshGroup(groupId, true);
}

void CWeeklyMissionManager::ReceiveMissionReward(uint8_t groupId, int16_t dayId, int32_t missionId, int32_t result)
{
    // Any result but 0 is a refusal and leaves the stored state as it was.
    if (result != 0) return;
    WeekGroupState* state = FindWeekGroupState(groupId);
    if (!state) return;
    const auto day = state->groups.find(dayId);
    if (day != state->groups.end())
        for (STWeeklyMissionEntry& entry : day->second.entries)
            if (entry.missionId == missionId) entry.state = kRewarded;
    // The stored entry is updated before this test, so a reward received without a dialog is not
    // lost.
    if (!m_view->HasDialog()) return;
    m_view->SetMissionRewarded(missionId);
    RefreshDayProgress();
    RefreshGroup(groupId, true);
}

// The reward is the one the dialog asked for, so the selected group takes it whatever group the reply names.
void CWeeklyMissionManager::ReceiveWeekReward(int32_t result)
{
    WeekGroupState* state = FindWeekGroupState(m_selectedGroup);
    if (result != 0 || !state) return;
    // From now on RefreshGroup leaves this value alone, until a new list replaces the group.
    WeekRewardStateOf(*state) = kRewarded;
    m_view->SetWeekRewardState(kRewarded);
}

void CWeeklyMissionManager::OpenWeeklyMissionDialog(int32_t groupId)
{
    // -1 keeps the present selection. Another id is taken over even if the dialog cannot be opened
    // now.
    if (groupId != -1) m_selectedGroup = groupId;
    if (!m_view->HasInGamePanel() || !m_view->HasDialog()) return;
    // The view offers a toggle, so calling it on a dialog already shown would close it.
    if (!m_view->IsDialogShown()) m_view->ToggleDialog();
    const WeekGroupState* state = FindWeekGroupState(m_selectedGroup);
    // The selection may have changed above, and the header drawn by ShowDay uses this count.
    if (state && GroupIdOf(*state) != 0) m_openDays = CountOpenDays(m_selectedGroup);
    ShowDay(kNoDay);
    RefreshDayProgress();
}

// Searches the selected group alone. The pointer leads into the stored list and must not be kept
// past the next list message.
STWeeklyMissionEntry* CWeeklyMissionManager::FindMission(int32_t dayId, int32_t missionId)
{
    WeekGroupState* state = FindWeekGroupState(m_selectedGroup);
    if (!state) return nullptr;
    const auto day = state->groups.find(static_cast<int16_t>(dayId));
    if (day == state->groups.end()) return nullptr;
    for (STWeeklyMissionEntry& entry : day->second.entries)
        if (entry.missionId == missionId) return &entry;
    return nullptr;
}

// Without a server time there is no current day, so the week is over.
void CWeeklyMissionManager::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // Handlers are told apart by the sender's address; everything but the start of a scene update
    // is ignored.
    if (!data || data->m_pSender != &Vision::Callbacks.OnUpdateSceneBegin) return;
    if (!m_view->IsPlaySceneReady()) return;
    const WeekGroupState* state = FindWeekGroupState(m_selectedGroup);
    // Before a first list arrives there is no week to end.
    if (!state || state->groups.empty()) return;
    const int32_t today = GetDayIndex(m_selectedGroup);
    // The week ends when today is not among the group's stored days, which covers both a closed
    // time window and a day the server sent no missions for.
    if (state->groups.count(static_cast<int16_t>(today)) == 0)
    {
        const tb_Week_Group* record = WeekGroupRecord(m_selectedGroup);
        if (m_openDays > 0 && record)
        {
            m_view->SetVisibleWeeklyMissionAlarm(false, m_selectedGroup, record->name);
            m_view->SetVisibleWeeklyMissionAlarmText(m_selectedGroup, false);
        }
        if (m_view->IsDialogShown()) m_view->ToggleDialog();
        Reset();
        return;
    }
    if (!m_view->HasInGamePanel()) return;
    const int32_t mazeKind = m_view->GetMazeKind();
    // The alarms are set again when the maze kind changes, not at every scene update.
    if (mazeKind == m_lastMazeKind) return;
    SetAlarmsForMazeKind(mazeKind);
    m_lastMazeKind = mazeKind;
}

void CWeeklyMissionManager::SetAlarmsForMazeKind(int32_t mazeKind)
{
    if (!m_view->HasMiniMap()) return;
    for (const auto& [groupId, state] : m_groups)
        if (const tb_Week_Group* record = WeekGroupRecord(groupId))
        {
            // Each group is judged by its own time window, so one alarm can be hidden while
            // another stays; the hiding maze kind turns all of them off.
            const bool visible = GetDayIndex(groupId) != kNoDay && mazeKind != kWeeklyAlarmHidingMazeKind;
            m_view->SetVisibleWeeklyMissionAlarm(visible, groupId, record->name);
            m_view->SetVisibleWeeklyMissionAlarmText(groupId, visible);
        }
}

bool CWeeklyMissionManager::TakePendingPopup()
{
    // Gives true once and then clears the request. Without open days the request is kept, so a
    // later call can still succeed.
    if (m_firstList == 0 || !HasOpenDays()) return false;
    m_firstList = 0;
    m_dialogNotice = 1;
    return true;
}

void CWeeklyMissionManager::ClearAll()
{
    // The alarms are hidden first, since the loop needs the group ids that the clearing below
    // removes.
    for (const auto& [groupId, state] : m_groups)
        if (const tb_Week_Group* record = WeekGroupRecord(groupId)) m_view->SetVisibleWeeklyMissionAlarm(false, groupId, record->name);
    m_groups.clear();
    m_dayRecords.clear();
}
