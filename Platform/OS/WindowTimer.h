#pragma once
// Timers of the main window, as SetTimer and KillTimer gave them: each has an id, a period in milliseconds
// and a procedure that the main thread's message processing calls with the tick count once the period has
// passed. A late dispatch runs a timer once, not once per missed period.
#include <cstdint>

namespace OS
{
using WindowTimerProc = void (*)(void* window, uint32_t message, uintptr_t timerId, uint32_t tickCount);
constexpr uint32_t kWmTimer = 0x0113;

// Setting an id that runs already restarts it with the new period and procedure.
bool SetWindowTimer(uintptr_t timerId, uint32_t periodMs, WindowTimerProc proc);
bool KillWindowTimer(uintptr_t timerId);
bool IsWindowTimerSet(uintptr_t timerId);
// Runs every timer whose period has passed since it last ran (or was set), in id order.
void DispatchDueWindowTimers();
} // namespace OS
