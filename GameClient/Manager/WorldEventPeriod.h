#pragma once
// The start and end texts of a world event's row ("%d-%d-%d %d:%d:%d", local time) as time values. The play
// scene's look for the running event and the quick menu's world-event button read the same texts but accept
// different clock fields: the scene takes hour 24 and minute or second 60 (which the local-time conversion carries
// into the next day, hour or minute), the button only 0..23 and 0..59.
#include <cstdint>
#include <string_view>

struct WorldEventClockLimits
{
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};

inline constexpr WorldEventClockLimits kEventSearchClockLimits{24, 60, 60};
inline constexpr WorldEventClockLimits kEventButtonClockLimits{23, 59, 59};

// Fields that do not parse keep 2000-1-1 0:0:0; a year outside 2000..2040, a month outside 1..12, a day outside
// 1..31 or a clock field beyond the limits makes the whole text 2000-01-01 00:00:00.
int64_t ParseWorldEventTime(std::u16string_view text, const WorldEventClockLimits& limits);
