#pragma once
// The request that releases all support companions: at most one in ten seconds, timed by the tick count (ms) of
// the last one sent. The player checks the party, sends the request and tells the seconds left.
#include <cstdint>

class LocalPlayerHelperRelease
{
public:
    static constexpr uint64_t kIntervalMs = 10000;

    // True when a request may go now (none sent yet, or the interval has passed); its time is kept.
    bool TryStart(uint64_t nowMs);
    // The whole seconds until the next request may go, at least 1.
    uint64_t SecondsLeft(uint64_t nowMs) const;
    uint64_t GetLastTime() const { return m_lastTime; }

private:
    uint64_t m_lastTime = 0;
};
