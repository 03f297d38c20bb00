#include "GameClient/Manager/CRaidOpenTimeManager.h"

#include "GameClient/Manager/IRaidOpenTimeView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/OS/Clock.h"

namespace
{
class IdleRaidOpenTimeView : public IRaidOpenTimeView
{
public:
    bool HasInGamePanel() const override { return false; }
    void SetVisibleRaidAlarm(bool) override {}
    void SetVisibleRaidAlarmText(bool) override {}
    void SetRaidAlarmText(uint16_t, int32_t) override {}
};

IdleRaidOpenTimeView g_idleRaidOpenTimeView;

constexpr int32_t kRaidMinutesPerHour = 60;
constexpr int32_t kRaidTimeHourFactor = 100;
} // namespace

CRaidOpenTimeManager::CRaidOpenTimeManager() : m_view(&g_idleRaidOpenTimeView) {}

void CRaidOpenTimeManager::SetView(IRaidOpenTimeView* view)
{
    m_view = view ? view : &g_idleRaidOpenTimeView;
}

// Every group id of the schedule gets a closed state; rows below one group's ids make none.
void CRaidOpenTimeManager::LoadOpenControl()
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    int32_t previousGroup = 0;
    for (const tb_Maze_OpenControl& row : tables->GetTable<tb_Maze_OpenControl>())
    {
        const int32_t groupId = static_cast<int32_t>(row.id) / kGroupFactor;
        if (groupId == previousGroup) continue;
        previousGroup = groupId;
        m_groups.try_emplace(groupId);
    }
}

void CRaidOpenTimeManager::ReleaseOpenControl()
{
    m_groups.clear();
}

bool CRaidOpenTimeManager::HasOpenControl(int32_t groupId) const
{
    return m_groups.contains(groupId);
}

const RaidOpenState* CRaidOpenTimeManager::FindOpenState(int32_t groupId) const
{
    const auto found = m_groups.find(groupId);
    return found == m_groups.end() ? nullptr : &found->second;
}

CRaidOpenTimeManager::Clock CRaidOpenTimeManager::ToClock(int64_t serverTime)
{
    OS::SystemTime local;
    if (!OS::TryToLocalTime(serverTime, local)) return {};
    return {local.dayOfWeek + 1, local.hour, local.minute};
}

// Without the in-game panel nothing counts down: the minutes stay for the next update that has one.
void CRaidOpenTimeManager::UpdateOpenTimes(int64_t serverTime, int32_t force)
{
    if (!m_view->HasInGamePanel()) return;
    const Clock now = ToClock(serverTime);
    for (auto& [groupId, state] : m_groups)
    {
        bool due = force != 0;
        if (!due) due = --state.minutesLeft <= 0;
        if (due)
            Recompute(groupId, state, now);
        else if (state.open)
            m_view->SetRaidAlarmText(state.alarmTextId, state.minutesLeft);
    }
}

// Walks today's slots in order: the first one ahead sets the minutes to its start, the first one running opens
// the raid; slots that have ended close it. The end's hour is not wrapped, so a slot running past midnight stays
// open until the next weekday's rows apply.
void CRaidOpenTimeManager::Recompute(int32_t groupId, RaidOpenState& state, const Clock& now)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    const int32_t nowMinutes = now.hour * kRaidMinutesPerHour + now.minute;
    for (int32_t slot = 1; slot <= kSlotCount; ++slot)
    {
        const auto rowId = static_cast<uint32_t>(groupId * kGroupFactor + now.weekday * kWeekdayFactor + slot);
        const tb_Maze_OpenControl* row = tables->GetMazeOpenControl(rowId);
        if (!row) return;
        const int32_t startHour = row->openTime / kRaidTimeHourFactor;
        const int32_t startMinute = row->openTime % kRaidTimeHourFactor;
        const int32_t startMinutes = startHour * kRaidMinutesPerHour + startMinute;
        if (nowMinutes < startMinutes)
        {
            state.minutesLeft = startMinutes - nowMinutes;
            CloseAlarm(state);
            return;
        }
        const int32_t endMinutes = startMinutes + row->lengthMinutes;
        if (endMinutes < nowMinutes)
        {
            CloseAlarm(state);
            continue;
        }
        state.open = 1;
        state.minutesLeft = endMinutes - nowMinutes;
        state.alarmTextId = row->f5;
        ShowAlarm(state);
        return;
    }
}

void CRaidOpenTimeManager::CloseAlarm(RaidOpenState& state)
{
    if (!state.open) return;
    state.open = 0;
    m_view->SetVisibleRaidAlarm(false);
}

void CRaidOpenTimeManager::ShowAlarm(const RaidOpenState& state)
{
    m_view->SetVisibleRaidAlarm(true);
    m_view->SetVisibleRaidAlarmText(true);
    m_view->SetRaidAlarmText(state.alarmTextId, state.minutesLeft);
}
