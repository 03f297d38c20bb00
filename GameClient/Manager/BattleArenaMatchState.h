#pragma once
// The battle-arena matching state: non-zero while the player waits in arena matching, and the arena's daily
// opening schedule against the server clock, whose openings and closings the quick menu announces.
#include <array>
#include <cstdint>
#include <string>

class IBattleArenaView;

class BattleArenaMatchState
{
public:
    // The content kind of the battle arena: the operations that take a kind serve only this one.
    static constexpr int32_t kArenaContent = 2;
    // The three opening windows, as start and end times: start 1, end 1, start 2, end 2, start 3, end 3.
    static constexpr size_t kScheduleTimes = 6;
    using ScheduleTimes = std::array<int64_t, kScheduleTimes>;
    static constexpr int64_t kSecondsPerDay = 86400;
    // The UI texts of the schedule.
    static constexpr uint16_t kRemainingTimeText = 60571;
    static constexpr uint16_t kOpenedAlarmText = 60574;
    static constexpr uint16_t kClosedAlarmText = 60575;
    static constexpr uint16_t kUntilStartText = 60576;
    static constexpr uint16_t kUntilEndText = 60577;
    static constexpr uint16_t kNoMoreWindowText = 60578;

    virtual ~BattleArenaMatchState() = default;

    static BattleArenaMatchState& GetInstance();

    void SetView(IBattleArenaView* view) { m_view = view; }

    // Once per advance of the server clock: rolls an ended schedule to the next day, announces the first time
    // reached and not yet announced, and keeps the open lobby and wait dialog up to date.
    void TickSchedule();
    // The server's schedule; ignored while the server clock is not set. Times reached on receipt are not announced.
    void ReceiveArenaInfo(const ScheduleTimes& times);
    void Release();
    // The arena match is over: no matching state, phase or values. The schedule stays.
    void Reset();
    // Reset, and the open wait dialog closes when asked to.
    void ResetMatching(bool closeDialog);
    // The server accepted the matching request.
    void ReceiveMatchingEnter();
    int32_t GetMatchingState() const { return m_iMatchingState; }
    void SetMatchingState(int32_t state) { m_iMatchingState = state; }

    // The arena match the player was put into: its phase (1 matched, 2 started), step and match values.
    static constexpr int32_t kPhaseMatched = 1;
    static constexpr int32_t kPhaseStarted = 2;
    int32_t GetPhase() const { return m_phase; }
    void SetPhase(int32_t phase) { m_phase = phase; }
    int32_t GetStepValue() const { return m_stepValue; }
    void SetStepValue(int32_t value) { m_stepValue = value; }
    int32_t GetMatchValue() const { return m_matchValue; }
    void SetMatchValue(int32_t value) { m_matchValue = value; }

    bool IsScheduleKnown() const { return m_scheduleKnown; }
    const ScheduleTimes& GetScheduleTimes() const { return m_times; }
    // Each of the three windows is set and every end lies before now.
    bool AllWindowsEnded(int64_t now) const;
    // Inside a window, with no matching running.
    bool IsMatchingAvailable(int32_t kind) const;
    // The time until the next start or end ("%02d" hours, minutes, seconds), or the text that none lies ahead.
    void GetScheduleText(int32_t kind, std::u16string& text) const;
    // The minutes and seconds left of the window that holds now.
    void GetRemainingTimeText(int32_t kind, std::u16string& text) const;

private:
    static bool IsStartIndex(size_t index) { return index % 2 == 0; }
    // The server time when it is set and positive, else 0.
    int64_t PositiveServerTime() const;
    bool IsWindowSet(size_t window) const { return m_times[2 * window] > 0 && m_times[2 * window + 1] > 0; }
    void RollScheduleOneDay(int64_t now);
    void AnnounceFirstReached(int64_t now);
    std::u16string FormatText(uint16_t textId, std::initializer_list<std::u16string> args) const;

    int32_t m_iMatchingState = 0;
    int32_t m_phase = 0;
    int32_t m_stepValue = 0;
    int32_t m_matchValue = 0;
    bool m_scheduleKnown = false;
    ScheduleTimes m_times{};
    std::array<bool, kScheduleTimes> m_startMarks{};
    std::array<bool, kScheduleTimes> m_passedMarks{};
    IBattleArenaView* m_view = nullptr;
};
