#pragma once
// Test hooks of the operating-system stand-ins. Only tests include this header.
#include <cstdint>

namespace OS::Testing
{
// Stops the monotonic clock at the given time; from then on it moves only through these calls.
void SetMonotonicMicroseconds(uint64_t microseconds);
void AdvanceMonotonicMicroseconds(uint64_t microseconds);
void SetTickCount(uint64_t milliseconds);
void AdvanceTickCount(uint64_t milliseconds);
// Holds the wall clock at the given second (UTC) and the local time zone at UTC.
void SetWallClockSeconds(int64_t secondsSince1970);
// Returns every clock to the system's.
void UseSystemClocks();
} // namespace OS::Testing
