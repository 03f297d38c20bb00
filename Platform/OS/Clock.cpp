/*
 * Keeps two clocks, monotonic and wall, each with a flag that switches it from the system's time
 * to a held value. Both tick counts are derived from the one microsecond reading, so holding or
 * advancing that reading moves them together. The wall clock's flag also switches the calendar
 * conversions from the machine's time zone to UTC, which makes their results the same on every
 * machine.
 */
#include "Platform/OS/Clock.h"

#include "Platform/OS/Testing.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace OS
{
namespace
{
// The network workers read the clock too, so the held values are atomics.
std::atomic<bool> g_monotonicHeld{false};
std::atomic<uint64_t> g_heldMicroseconds{0};
std::atomic<uint64_t> g_sleptWhileHeld{0};
std::atomic<bool> g_wallClockHeld{false};
std::atomic<int64_t> g_heldWallClock{0};

uint64_t SystemMonotonicMicroseconds()
{
    // The first call fixes the origin, so readings count from about 0 at that moment.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

SystemTime FromTm(const std::tm& tm, uint16_t milliseconds)
{
    SystemTime time;
    // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes 2024 and
    // month 1.
    time.year = static_cast<uint16_t>(tm.tm_year + 1900);
    time.month = static_cast<uint16_t>(tm.tm_mon + 1);
    time.dayOfWeek = static_cast<uint16_t>(tm.tm_wday);
    time.day = static_cast<uint16_t>(tm.tm_mday);
    time.hour = static_cast<uint16_t>(tm.tm_hour);
    time.minute = static_cast<uint16_t>(tm.tm_min);
    time.second = static_cast<uint16_t>(tm.tm_sec);
    time.milliseconds = milliseconds;
    return time;
}
} // namespace

uint64_t GetMonotonicMicroseconds()
{
    return g_monotonicHeld ? g_heldMicroseconds.load() : SystemMonotonicMicroseconds();
}

uint32_t GetTickCount()
{
    // The cast keeps the low 32 bits: 4294967301 ms reads as 5, and TicksElapsed(4294967290, 5)
    // still gives 11.
    return static_cast<uint32_t>(GetTickCount64());
}

uint64_t GetTickCount64()
{
    return GetMonotonicMicroseconds() / 1000;
}

void SleepMicroseconds(uint64_t microseconds)
{
    if (g_monotonicHeld)
        g_sleptWhileHeld += microseconds;
    else
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

int64_t GetWallClockSeconds()
{
    if (g_wallClockHeld)
        return g_heldWallClock;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool TryToLocalTime(int64_t secondsSince1970, SystemTime& local)
{
    const std::time_t seconds = static_cast<std::time_t>(secondsSince1970);
    std::tm tm{};
    const bool converted = g_wallClockHeld ? gmtime_r(&seconds, &tm) != nullptr : localtime_r(&seconds, &tm) != nullptr;
    // The year has to fit the 16-bit field. On failure local keeps what the caller had in it.
    if (!converted || tm.tm_year + 1900 > 0xFFFF || tm.tm_year + 1900 < 0)
        return false;
    local = FromTm(tm, 0);
    return true;
}

SystemTime ToLocalTime(int64_t secondsSince1970)
{
    SystemTime local;
    // The result is dropped on purpose of the signature: a time that cannot be converted comes
    // back as a SystemTime of zeros.
    TryToLocalTime(secondsSince1970, local);
    return local;
}

int64_t FromLocalTime(const SystemTime& local)
{
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(g_wallClockHeld ? timegm(&tm) : std::mktime(&tm));
}

SystemTime GetLocalTime()
{
    if (g_wallClockHeld)
        return ToLocalTime(g_heldWallClock);
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Both parts come from one reading, so they belong together: 1700000000123 ms gives second
    // 1700000000 and 123 ms.
    SystemTime time = ToLocalTime(ms / 1000);
    time.milliseconds = static_cast<uint16_t>(ms % 1000);
    return time;
}

namespace Testing
{
void SetMonotonicMicroseconds(uint64_t microseconds)
{
    // The value goes in before the flag, so a thread that sees the clock held also sees this
    // value.
    g_heldMicroseconds = microseconds;
    g_monotonicHeld = true;
}

void AdvanceMonotonicMicroseconds(uint64_t microseconds)
{
    // If the clock was still running, this holds it at its present reading plus the step.
    SetMonotonicMicroseconds(GetMonotonicMicroseconds() + microseconds);
}

void SetTickCount(uint64_t milliseconds)
{
    SetMonotonicMicroseconds(milliseconds * 1000);
}

void AdvanceTickCount(uint64_t milliseconds)
{
    AdvanceMonotonicMicroseconds(milliseconds * 1000);
}

void SetWallClockSeconds(int64_t secondsSince1970)
{
    g_heldWallClock = secondsSince1970;
    g_wallClockHeld = true;
}

uint64_t TakeSleptMicroseconds()
{
    // Reading and resetting in one step loses no sleep that another thread adds meanwhile.
    return g_sleptWhileHeld.exchange(0);
}

void UseSystemClocks()
{
    g_monotonicHeld = false;
    g_wallClockHeld = false;
}
} // namespace Testing
} // namespace OS
