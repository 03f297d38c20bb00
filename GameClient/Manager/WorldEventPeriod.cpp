/*
 * Reads an event's date text as local time and converts it with OS::FromLocalTime, falling back to
 * the start of 2000 when a field is out of range.
 */
#include "GameClient/Manager/WorldEventPeriod.h"

#include "Platform/OS/Clock.h"
#include "Platform/OS/TextConvert.h"

#include <cstdio>
#include <string>

namespace
{
constexpr int kEventEpochYear = 2000;
constexpr int kEventLastYear = 2040;

bool EventDateInRange(int year, int month, int day, int hour, int minute, int second,
                      const WorldEventClockLimits& limits)
{
    // The day is checked against 31 whatever the month; the upper bounds of the clock fields come
    // from the caller.
    return year >= kEventEpochYear && year <= kEventLastYear && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           hour >= 0 && hour <= limits.hour && minute >= 0 && minute <= limits.minute && second >= 0 &&
           second <= limits.second;
}
} // namespace

int64_t ParseWorldEventTime(std::u16string_view text, const WorldEventClockLimits& limits)
{
    int year = kEventEpochYear, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    const std::string narrow = OS::Utf16ToUtf8(text);
    // Fields that are not read keep their defaults: "2024-03-15" gives midnight of that day, and
    // an empty text gives 2000-01-01 00:00:00.
    std::sscanf(narrow.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    if (!EventDateInRange(year, month, day, hour, minute, second, limits))
    {
        // One bad field discards the whole date, so "2024-13-05" becomes 2000-01-01, not a date in
        // 2024.
        year = kEventEpochYear;
        month = day = 1;
        hour = minute = second = 0;
    }
    OS::SystemTime local;
    local.year = static_cast<uint16_t>(year);
    local.month = static_cast<uint16_t>(month);
    local.day = static_cast<uint16_t>(day);
    local.hour = static_cast<uint16_t>(hour);
    local.minute = static_cast<uint16_t>(minute);
    local.second = static_cast<uint16_t>(second);
    return OS::FromLocalTime(local);
}
