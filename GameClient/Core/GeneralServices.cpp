// Remaining times split and written, the screen centre and the bounded formats.
#include "GameClient/Core/GeneralServices.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/IGeneralOptionLink.h"
#include "Platform/OS/WinFormat.h"

#include <cstdarg>

namespace
{
ScreenOffsetQuery g_screenOffsetQuery = nullptr;

// The last part is never tested: when the ones before it are 0, its index is the answer, so a time
// of 0 still shows seconds. {0, 5, 0} gives 1.
template <typename Split> int32_t LargestNonZero(const Split& parts)
{
    for (size_t i = 0; i + 1 < parts.size(); ++i)
        if (parts[i] > 0) return static_cast<int32_t>(i);
    return static_cast<int32_t>(parts.size()) - 1;
}

void AppendPart(std::u16string& out, const char16_t* format, int64_t number, const std::u16string& word)
{
    // The number is passed as 64 bits, so the format must read it with %I64d even when the
    // caller's part is an int32_t.
    out += OS::FormatWide(format, number, word.c_str());
}
} // namespace

HoursMinutesSeconds SplitHoursMinutesSeconds(int64_t milliseconds)
{
    milliseconds = milliseconds < 0 ? 0 : milliseconds;
    // Each remainder strips the larger units before the division, and a begun second is dropped:
    // 90061999 ms gives 25 h, 1 min, 1 s.
    return {milliseconds / 3600000, static_cast<int32_t>((milliseconds % 3600000) / 60000),
            static_cast<int32_t>((milliseconds % 60000) / 1000)};
}

DaysHoursMinutesSeconds SplitDaysHoursMinutesSeconds(int32_t milliseconds)
{
    milliseconds = milliseconds < 0 ? 0 : milliseconds;
    // The 32-bit argument ends at 2147483647 ms, which is 24 days, 20 h, 31 min, 23 s.
    return {milliseconds / 86400000, (milliseconds % 86400000) / 3600000, (milliseconds % 3600000) / 60000,
            (milliseconds % 60000) / 1000};
}

void FormatRemainTimeParts(std::u16string& out, int64_t milliseconds, const TimeUnitWords& words, bool allParts)
{
    const HoursMinutesSeconds split = SplitHoursMinutesSeconds(milliseconds);
    const std::array<int64_t, 3> parts = {split.hours, split.minutes, split.seconds};
    const size_t first = allParts ? 0 : static_cast<size_t>(LargestNonZero(parts));
    // Only the all-parts form skips a unit without a word; the short form still writes its number.
    for (size_t i = first; i < parts.size(); ++i)
        if (!allParts || !words[i].empty()) AppendPart(out, u"%02I64d%s ", parts[i], words[i]);
}

void FormatRemainTimeWithDaysParts(std::u16string& out, int32_t milliseconds, const DayTimeUnitWords& words,
                                   bool allParts)
{
    const DaysHoursMinutesSeconds split = SplitDaysHoursMinutesSeconds(milliseconds);
    if (allParts)
    {
        // The fields go in directly as int32_t, hence %d here and not the %I64d that AppendPart
        // needs.
        out += OS::FormatWide(u"%d%s %02d%s %02d%s %02d%s", split.days, words[0].c_str(), split.hours, words[1].c_str(),
                              split.minutes, words[2].c_str(), split.seconds, words[3].c_str());
        return;
    }
    const std::array<int32_t, 4> parts = {split.days, split.hours, split.minutes, split.seconds};
    // Units below the first shown one are written even when 0: 3600000 ms starts at the hours with
    // 01, then 00 minutes and 00 seconds.
    for (size_t i = static_cast<size_t>(LargestNonZero(parts)); i < parts.size(); ++i)
        AppendPart(out, i == 0 ? u"%I64d%s " : u"%02I64d%s ", parts[i], words[i]);
}

void GetWindowCenter(float& x, float& y)
{
    const IGeneralOptionLink* link = CGeneral::GetOptionLink();
    // The configuration object is fetched only without a link; the two choices below then read
    // whichever pointer was taken.
    const CGeneral* general = link ? nullptr : CGeneral::GetInstance();
    const int32_t width = link ? link->GetGraphicSettings().width : general->m_iScreenWidth;
    const int32_t height = link ? link->GetGraphicSettings().height : general->m_iScreenHeight;
    x = static_cast<float>(width) * 0.5f;
    y = static_cast<float>(height) * 0.5f;
}

void GetScreenCenter(float& x, float& y)
{
    GetWindowCenter(x, y);
    float offset = 0.0f;
    // With no query set, or when it answers false, the result stays the window centre.
    if (g_screenOffsetQuery && g_screenOffsetQuery(offset)) y -= offset;
}

void SetScreenCenterOffsetQuery(ScreenOffsetQuery query)
{
    g_screenOffsetQuery = query;
}

size_t SPrintf260(char (&buffer)[260], const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The parameter is a reference to the array, so sizeof is the full 260 bytes and not the size
    // of a pointer.
    const size_t written = OS::FormatToV(buffer, sizeof(buffer), format, args);
    va_end(args);
    return written;
}

size_t WideFormat16(char16_t (&buffer)[16], const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    // The limit counts char16_t units; sizeof would give 32 for this buffer, twice what it holds.
    const size_t written = OS::FormatWideToV(buffer, 16, format, args);
    va_end(args);
    return written;
}

size_t WideFormat64(char16_t (&buffer)[64], const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    const size_t written = OS::FormatWideToV(buffer, 64, format, args);
    va_end(args);
    return written;
}

size_t WideFormat512(char16_t (&buffer)[512], const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    const size_t written = OS::FormatWideToV(buffer, 512, format, args);
    va_end(args);
    return written;
}
