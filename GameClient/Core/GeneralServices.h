#pragma once
// Small services that dialogs, managers and the player code call from all over the program: remaining times split
// and written with the unit words a caller gives, the screen centre and bounded formatting into the program's
// short fixed buffers. The same texts with the UI's own words, and the class and place names, are texts of the
// tables (GameClient/Text/GeneralTexts.h).
#include <array>
#include <cstdint>
#include <string>

struct HoursMinutesSeconds
{
    int64_t hours = 0; // not capped at 24
    int32_t minutes = 0;
    int32_t seconds = 0;
    bool operator==(const HoursMinutesSeconds&) const = default;
};
struct DaysHoursMinutesSeconds
{
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    bool operator==(const DaysHoursMinutesSeconds&) const = default;
};

// A remaining time below zero is an expired one and splits as 0.
HoursMinutesSeconds SplitHoursMinutesSeconds(int64_t milliseconds);
DaysHoursMinutesSeconds SplitDaysHoursMinutesSeconds(int32_t milliseconds);

// Unit words: hours, minutes, seconds (and days first in the days form); an empty word is a missing one.
using TimeUnitWords = std::array<std::u16string, 3>;
using DayTimeUnitWords = std::array<std::u16string, 4>;

// Short form (all parts off): from the largest unit that is not 0 (seconds at least) down to seconds, each
// part "%02d%s " (days "%d%s "). All parts: every unit with a word (the days form: all four, no blank at the end).
void FormatRemainTimeParts(std::u16string& out, int64_t milliseconds, const TimeUnitWords& words, bool allParts);
void FormatRemainTimeWithDaysParts(std::u16string& out, int32_t milliseconds, const DayTimeUnitWords& words,
                                   bool allParts);

// Half the current resolution.
void GetWindowCenter(float& x, float& y);
// The screen's centre for aiming: half the current resolution, raised by the main camera's vertical offset.
void GetScreenCenter(float& x, float& y);
// The main camera tells its vertical screen offset through this; false while there is no camera.
using ScreenOffsetQuery = bool (*)(float& offset);
void SetScreenCenterOffsetQuery(ScreenOffsetQuery query);

// Bounded formatting with the program's Windows formats into its 260-byte and 64-unit buffers.
size_t SPrintf260(char (&buffer)[260], const char* format, ...);
size_t WideFormat16(char16_t (&buffer)[16], const char16_t* format, ...);
size_t WideFormat64(char16_t (&buffer)[64], const char16_t* format, ...);
size_t WideFormat512(char16_t (&buffer)[512], const char16_t* format, ...);
