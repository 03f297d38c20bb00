#pragma once
// The battle-arena matching state: non-zero while the player waits in arena matching, and the arena's daily
// opening schedule against the server clock, whose openings and closings the quick menu announces.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "GameClient/Network/Records/ArenaRecords.h"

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
    // The server accepted the matching request: matching phase 1, the wait dialog opens.
    void ReceiveMatchingEnter();
    // A participant left the matching (reason 2 tells the player with a pop-up); the matching ends when it was
    // the local player or fewer than four participants remain.
    void ReceiveMatchingExit(int32_t memberId, uint8_t reason);
    // The server found a match: its participants and maze, the battle loading screen, the match's HUD and the
    // pop-up that announces it.
    void ReceiveMatchComplete(const ArenaMatchCompleteInfo& match);

    // The player's way through a match: 0 none, 1 matching accepted, 2 match found, 3 playing the matched arena.
    static constexpr int32_t kPhaseNone = 0;
    static constexpr int32_t kPhaseAccepted = 1;
    static constexpr int32_t kPhaseFound = 2;
    static constexpr int32_t kPhasePlaying = 3;
    int32_t GetMatchingPhase() const { return m_matchingPhase; }
    void SetMatchingPhase(int32_t phase) { m_matchingPhase = phase; }
    // The found match: 0 none, 1 found and loading, 2 waiting in the arena for the start (the player held,
    // pop-up 29120 open), 3 started.
    static constexpr int32_t kMatchLoading = 1;
    static constexpr int32_t kMatchWaitingStart = 2;
    static constexpr int32_t kMatchStarted = 3;
    int32_t GetMatchState() const { return m_matchState; }
    // Stores the match state; waiting for the start holds the player behind pop-up 29120, the start lets go.
    void SetMatchingState(int32_t state);
    int32_t GetMatchMazeId() const { return m_matchMazeId; }
    bool HasParticipants() const { return !m_participants.empty(); }
    const std::map<int32_t, ArenaMemberInfo>& GetParticipants() const { return m_participants; }
    const ArenaMemberInfo* FindMember(int32_t memberId) const;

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

    // A match needs at least this many participants; fewer left end the matching.
    static constexpr size_t kMinimumParticipants = 4;
    static constexpr uint8_t kExitReasonNotified = 2;

    std::map<int32_t, ArenaMemberInfo> m_participants;
    int32_t m_matchingPhase = kPhaseNone;
    int32_t m_matchState = 0;
    int32_t m_matchMazeId = 0;
    bool m_scheduleKnown = false;
    ScheduleTimes m_times{};
    std::array<bool, kScheduleTimes> m_startMarks{};
    std::array<bool, kScheduleTimes> m_passedMarks{};
    IBattleArenaView* m_view = nullptr;
};
