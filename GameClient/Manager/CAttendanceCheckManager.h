#pragma once
// The attendance event: the month's attended days, each with its reward row, and the play-time reward steps,
// whose time left is counted down here every frame for the attendance dialog and the quick menu.
#include <array>
#include <cstdint>

class IAttendanceView;
struct STAttendanceInfo;

struct AttendanceDayEntry
{
    uint32_t rewardKey = 0; // month key * 100 + day number
    bool attended = false;
    bool valid = false;
};

class CAttendanceCheckManager
{
public:
    static constexpr int32_t kDayCapacity = 40;
    static constexpr int32_t kPlayTimeSteps = 3;
    static constexpr int32_t kAccessRewardRecord = 1;

    virtual ~CAttendanceCheckManager() = default;

    static CAttendanceCheckManager& GetInstance();

    // Start-up hands in the windows; until then nothing is shown.
    void SetView(IAttendanceView* view);

    // Start-up and shutdown: both parts off, the countdown stopped; the day entries keep what they held.
    void Clear();
    void Update();

    void ReceiveAttendance(const STAttendanceInfo& record);
    void SetAttendanceDays(const STAttendanceInfo& record);
    void SetDay(int32_t index, uint32_t rewardKey, bool attended);
    const AttendanceDayEntry* GetDayEntry(int32_t index) const;
    void ShowIfUnchecked();
    void StartPlayTime(uint8_t step, uint32_t playedSeconds);
    void ReceivePlayTimeReward(uint8_t step, uint32_t playedSeconds);
    void ResetPlayTime();
    // The quick menu's count for the attendance button: 1 while a running step's reward is ready.
    int32_t GetNotifyCount() const;
    // Sets the quick menu's count for the attendance button from the state.
    void RefreshQuickMenu() const;

    bool IsAttendanceEnabled() const { return m_attendanceEnabled; }
    bool IsPlayTimeEnabled() const { return m_playTimeEnabled; }
    bool IsShowPending() const { return m_showPending; }
    void SetShowPending(bool pending) { m_showPending = pending; }
    bool TakeNoticeFlag() { const bool flag = m_noticeFlag; m_noticeFlag = false; return flag; }
    void SetNoticeFlag() { m_noticeFlag = true; }
    // Set while the game opened the attendance dialog by itself; the dialog clears it when it closes.
    bool HasNoticeFlag() const { return m_noticeFlag; }
    void ClearNoticeFlag() { m_noticeFlag = false; }
    int32_t GetCurrentDay() const { return m_currentDay; }
    int32_t GetDayCount() const { return m_dayCount; }
    int32_t GetStep() const { return m_step; }
    int64_t GetTimeLeft() const { return m_timeLeft; }
    float GetLastStepTime() const { return m_lastStepTime; }

private:
    IAttendanceView& View() const;
    bool IsStepRunning() const { return m_step >= 0 && m_step < kPlayTimeSteps; }
    // The day indexes the month has, never more than the day array holds.
    int32_t KnownDays() const;

    bool m_attendanceEnabled = false;
    bool m_playTimeEnabled = false;
    bool m_showPending = false;
    bool m_noticeFlag = false;
    int32_t m_currentDay = 0;
    int32_t m_dayCount = 0;
    int32_t m_step = 0;
    int64_t m_timeLeft = 0;
    float m_lastStepTime = 0.0f;
    std::array<AttendanceDayEntry, kDayCapacity> m_days{};
    IAttendanceView* m_view = nullptr;
};
