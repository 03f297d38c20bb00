/*
 * Keeps the timers in a map by id and runs the due ones in two passes, first collecting their ids,
 * then looking each up again before calling its procedure.
 */
#include "Platform/OS/WindowTimer.h"

#include "Platform/OS/Clock.h"

#include <map>
#include <vector>

namespace OS
{
namespace
{
struct WindowTimer
{
    uint32_t periodMs = 0;
    WindowTimerProc proc = nullptr;
    uint32_t lastRun = 0;
};

// Main thread only, like the window that owned them.
std::map<uintptr_t, WindowTimer> g_timers;
} // namespace

bool SetWindowTimer(uintptr_t timerId, uint32_t periodMs, WindowTimerProc proc)
{
    if (!proc)
        return false;
    g_timers[timerId] = WindowTimer{periodMs, proc, GetTickCount()};
    return true;
}

bool KillWindowTimer(uintptr_t timerId)
{
    return g_timers.erase(timerId) > 0;
}

bool IsWindowTimerSet(uintptr_t timerId)
{
    return g_timers.count(timerId) > 0;
}

void DispatchDueWindowTimers()
{
    // Procedures may set or kill timers, which could invalidate an iterator over the map, so none
    // runs during the walk.
    std::vector<uintptr_t> due;
    const uint32_t now = GetTickCount();
    for (const auto& [id, timer] : g_timers)
    {
        if (TicksElapsed(timer.lastRun, now) >= timer.periodMs)
            due.push_back(id);
    }
    for (uintptr_t id : due)
    {
        const auto found = g_timers.find(id);
        if (found == g_timers.end()) // an earlier procedure killed it
            continue;
        // Stored before the call, since the procedure may erase this entry. With period 100 and
        // last run 1000, a dispatch at 1350 runs once and the next is due at 1450.
        found->second.lastRun = now;
        found->second.proc(nullptr, kWmTimer, id, now);
    }
}
} // namespace OS
