#pragma once
// The server's wall clock, in seconds since 1970 (UTC). The server sets it with its current-date message; a
// one-second window timer advances it in whole seconds between messages, carrying the part of a second it
// did not count. Readers take 0 while the server has not set it.
#include <cstdint>

class CGameServerTimeManager
{
public:
    virtual ~CGameServerTimeManager() = default;

    static CGameServerTimeManager& GetInstance();

    // The one-second window timer on the main window that advances the clock.
    static constexpr uintptr_t kTimerId = 0;
    static constexpr uint32_t kTimerPeriodMs = 1000;

    // Clears the clock and stops the one-second window timer.
    void Reset();
    void SetServerTime(int64_t secondsSince1970);
    // Called once a second with the platform tick count in milliseconds.
    void Tick(uint32_t tickCount);

    bool IsTimeKnown() const { return m_bTimeKnown; }
    int64_t GetServerTime() const { return m_bTimeKnown ? m_iServerTime : 0; }

    // Whether two clock readings fall in different minutes of local time (a failed conversion is minute -1).
    static bool IsOtherMinute(int64_t before, int64_t after);

private:
    bool m_bTimeKnown = false;
    int64_t m_iServerTime = 0;
    uint32_t m_uiLastTick = 0;
    uint32_t m_uiSecondMark = 0;
};

// The callback of the clock's window timer.
void ServerClockTimerProc(void* window, uint32_t message, uintptr_t timerId, uint32_t tickCount);
