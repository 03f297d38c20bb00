#pragma once
// The program's clocks. Nothing else reads the system clocks: the millisecond tick counts, the engine timer
// and the wall clock all come from here, so that a test can hold or move them (Platform/OS/Testing.h).
#include <cstdint>

namespace OS
{
// Monotonic time since the clock started, in microseconds; the source of the tick counts and the engine timer.
uint64_t GetMonotonicMicroseconds();
// Turns a time in seconds into the clock's microseconds.
inline constexpr double kMicrosecondsPerSecond = 1e6;

// Windows tick counts: the 32-bit one wraps after 49.7 days, so compare ticks only through TicksElapsed.
uint32_t GetTickCount();
uint64_t GetTickCount64();
constexpr uint32_t TicksElapsed(uint32_t since, uint32_t now) { return now - since; }

// Gives up the thread for the given time. While a test holds the monotonic clock nothing waits: the time asked
// is added up for the test to read (OS::Testing::TakeSleptMicroseconds), and the held clock stays where it is.
void SleepMicroseconds(uint64_t microseconds);

// Wall clock, seconds since 1970 (UTC).
int64_t GetWallClockSeconds();

struct SystemTime
{
    uint16_t year = 0;
    uint16_t month = 0;     // 1..12
    uint16_t dayOfWeek = 0; // 0 = Sunday
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;
};
// The wall clock in local time, as the Windows GetLocalTime gave it.
SystemTime GetLocalTime();
// Turns seconds since 1970 into local calendar time; false for a time the calendar cannot hold.
bool TryToLocalTime(int64_t secondsSince1970, SystemTime& local);
SystemTime ToLocalTime(int64_t secondsSince1970);
// The seconds since 1970 of a local calendar time (year, month, day, hour, minute, second), the system deciding
// on daylight saving; while a test holds the wall clock, local time is UTC as in ToLocalTime.
int64_t FromLocalTime(const SystemTime& local);
} // namespace OS
