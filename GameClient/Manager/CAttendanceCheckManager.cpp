#include "GameClient/Manager/CAttendanceCheckManager.h"

#include <algorithm>

#include "GameClient/Manager/IAttendanceView.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "Platform/Engine/VisTimer.h"

namespace
{
float AttendanceClockNow()
{
    return Vision::GetTimer()->GetTime();
}

const tb_Check_Access_Reward* AccessReward()
{
    return GameTableManager::GetInstance()->GetCheckAccessReward(CAttendanceCheckManager::kAccessRewardRecord);
}
// Stands for the windows until start-up hands in the real ones.
class NoAttendanceView final : public IAttendanceView
{
public:
    bool HasPanel() const override { return false; }
    void OpenDialog() override {}
    void SetQuickMenuCount(int32_t) override {}
    void RefreshPlayTimeClock() override {}
};
} // namespace

void CAttendanceCheckManager::SetView(IAttendanceView* view)
{
    m_view = view;
}

IAttendanceView& CAttendanceCheckManager::View() const
{
    static NoAttendanceView none;
    return m_view ? *m_view : none;
}

void CAttendanceCheckManager::Clear()
{
    // With the attendance part off, GetDayEntry returns null, so the day entries left in the array
    // cannot be reached through it.
    m_attendanceEnabled = false;
    m_playTimeEnabled = false;
    m_showPending = false;
    m_noticeFlag = false;
    m_currentDay = 0;
    m_dayCount = 0;
    m_step = 0;
    m_timeLeft = 0;
    m_lastStepTime = 0.0f;
}

int32_t CAttendanceCheckManager::KnownDays() const
{
    // Bounds the loops that index m_days: a table month of 45 days gives 40.
    return std::clamp(m_dayCount, 0, kDayCapacity);
}

void CAttendanceCheckManager::ReceiveAttendance(const STAttendanceInfo& record)
{
    const tb_Check_Attendance_Info* month =
        GameTableManager::GetInstance()->GetCheckAttendanceInfo(static_cast<uint32_t>(record.monthKey));
    // A month without a table row, or with no days, leaves the present state untouched.
    if (!month || month->attendanceDays == 0) return;
    m_attendanceEnabled = true;
    m_dayCount = static_cast<int32_t>(month->attendanceDays);
    SetAttendanceDays(record);
}

void CAttendanceCheckManager::SetAttendanceDays(const STAttendanceInfo& record)
{
    if (!m_attendanceEnabled) return;
    // A current day of 0 keeps the day already known.
    if (record.currentDay != 0) m_currentDay = record.currentDay;
    // Reward keys count days from 1 while the array counts from 0: month key 7 and index 2 give 7
    // * 100 + 2 + 1 = 703.
    const uint32_t monthBase = static_cast<uint32_t>(record.monthKey) * 100;
    for (int32_t day = 0; day < KnownDays(); ++day)
        SetDay(day, monthBase + static_cast<uint32_t>(day) + 1, record.dayFlags[static_cast<size_t>(day)] == '1');
}

void CAttendanceCheckManager::SetDay(int32_t index, uint32_t rewardKey, bool attended)
{
    if (index < 0 || index >= kDayCapacity) return;
    // An entry is written and marked valid only when its key has a reward row.
    if (!GameTableManager::GetInstance()->GetCheckAttendanceReward(rewardKey)) return;
    m_days[static_cast<size_t>(index)] = {rewardKey, attended, true};
}

const AttendanceDayEntry* CAttendanceCheckManager::GetDayEntry(int32_t index) const
{
    if (!m_attendanceEnabled || index < 0 || index >= KnownDays()) return nullptr;
    const AttendanceDayEntry& entry = m_days[static_cast<size_t>(index)];
    return entry.valid ? &entry : nullptr;
}

void CAttendanceCheckManager::ShowIfUnchecked()
{
    // The request is used up before the enabled check, so it is dropped even when the event is
    // off.
    m_showPending = false;
    if (!m_attendanceEnabled) return;
    bool unchecked = false;
    for (int32_t day = 0; day < KnownDays() && !unchecked; ++day)
        unchecked = m_days[static_cast<size_t>(day)].valid && !m_days[static_cast<size_t>(day)].attended;
    if (unchecked) View().OpenDialog();
}

void CAttendanceCheckManager::StartPlayTime(uint8_t step, uint32_t playedSeconds)
{
    // Must come first, because ReceivePlayTimeReward returns at once while play time is off.
    m_playTimeEnabled = true;
    ReceivePlayTimeReward(step, playedSeconds);
}

// A played time past the step's threshold leaves nothing to wait for: 0, never a wrapped difference.
void CAttendanceCheckManager::ReceivePlayTimeReward(uint8_t step, uint32_t playedSeconds)
{
    const tb_Check_Access_Reward* reward = AccessReward();
    if (!m_playTimeEnabled || !reward) return;
    m_step = step;
    m_lastStepTime = AttendanceClockNow();
    // A step outside 0 to 2 is stored, but no threshold is read for it; IsStepRunning then stops
    // both the countdown and the notification.
    if (!IsStepRunning()) return;
    const int64_t threshold = reward->playTimeThresholds[static_cast<size_t>(m_step)];
    // With a threshold of 600, 450 seconds played leave 150, and 700 played leave 0.
    m_timeLeft = std::max<int64_t>(threshold - static_cast<int64_t>(playedSeconds), 0);
}

void CAttendanceCheckManager::ResetPlayTime()
{
    const tb_Check_Access_Reward* reward = AccessReward();
    if (!m_playTimeEnabled || !reward) return;
    m_step = 0;
    m_lastStepTime = AttendanceClockNow();
    m_timeLeft = reward->playTimeThresholds[0];
}

int32_t CAttendanceCheckManager::GetNotifyCount() const
{
    return m_timeLeft <= 0 && IsStepRunning() ? 1 : 0;
}

void CAttendanceCheckManager::RefreshQuickMenu() const
{
    View().SetQuickMenuCount(GetNotifyCount());
}

// Each step takes whole seconds and carries the fraction left over to the next one, so the countdown keeps pace
// with the timer however the frames fall.
void CAttendanceCheckManager::Update()
{
    // At zero this returns early, so the refresh at the end happens once per countdown.
    if (!m_playTimeEnabled || !IsStepRunning() || m_timeLeft <= 0) return;
    const float now = AttendanceClockNow();
    const float elapsed = now - m_lastStepTime;
    const int64_t step = static_cast<int64_t>(elapsed);
    if (step < 1) return;
    m_timeLeft -= step;
    // Advances by the whole seconds taken, not to now: from 10.0 to 12.7 the countdown loses 2,
    // the mark becomes 12.0 and 0.7 carries over.
    m_lastStepTime += static_cast<float>(step);
    if (m_timeLeft <= 0)
    {
        // A long frame can take more than was left; the time never stays negative.
        m_timeLeft = 0;
        m_lastStepTime = 0.0f;
    }
    if (!View().HasPanel()) return;
    View().RefreshPlayTimeClock();
    if (m_timeLeft <= 0) RefreshQuickMenu();
}
