// Number texts with the locale's separators, remaining times, class and place names, the screen centre and
// the bounded formats.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Text/UIText.h"

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/Core/IGeneralOptionLink.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <limits>

namespace
{
// Text id used for a class that has no table row.
constexpr uint16_t kUnnamedClassText = 99;

// Null until SetScreenCenterOffsetQuery is called; GetScreenCenter tests it before each use.
ScreenOffsetQuery g_screenOffsetQuery = nullptr;

// Index of the first part above zero, with the parts ordered from the largest unit down. The last
// part is not tested but serves as the fallback, so a time of zero still shows its seconds: {0, 5,
// 7} gives 1 and {0, 0, 0} gives 2.
template <typename Split> int32_t LargestNonZero(const Split& parts)
{
    for (size_t i = 0; i + 1 < parts.size(); ++i)
        if (parts[i] > 0) return static_cast<int32_t>(i);
    return static_cast<int32_t>(parts.size()) - 1;
}

// The number is passed as 64 bits, so every format given here must use %I64d, also for parts that
// were 32 bits wide.
void AppendPart(std::u16string& out, const char16_t* format, int64_t number, const std::u16string& word)
{
    out += OS::FormatWide(format, number, word.c_str());
}
} // namespace

std::u16string CGeneral::FormatNumber(double value, uint8_t decimals, bool showZeroDecimals, bool rounding) const
{
    return FormatDecimalNumber(value, decimals, showZeroDecimals, rounding, m_strDecimalSeparator);
}

// Replaces the text in out instead of appending to it. Only the grouping "3;0" gets separators;
// any other setting gives the bare digits.
void CGeneral::FormatGroupedInteger(std::u16string& out, int64_t value) const
{
    const std::string digits = OS::Format("%I64d", value);
    if (digits.empty()) return;
    if (m_strGrouping != u"3;0")
    {
        out = OS::Utf8ToUtf16(digits);
        return;
    }
    // The sign stands before the digits and is not counted into the groups.
    const bool negative = digits.front() == '-';
    std::u16string grouped = negative ? u"-" : u"";
    const size_t first = negative ? 1 : 0;
    for (size_t i = first; i < digits.size(); ++i)
    {
        grouped += static_cast<char16_t>(digits[i]);
        // A separator follows a digit when a multiple of three digits is still to come, but not
        // after the last one. For -1234567 the counts 6 and 3 match, which gives -1,234,567 with a
        // comma as separator.
        const size_t toCome = digits.size() - i - 1;
        if (toCome > 0 && toCome % 3 == 0) grouped += m_strThousandSeparator;
    }
    out = grouped;
}

// Hours are not wrapped at a day: 90,061,000 ms gives 25 h, 1 min, 1 s. Negative times count as
// zero.
HoursMinutesSeconds SplitHoursMinutesSeconds(int64_t milliseconds)
{
    milliseconds = milliseconds < 0 ? 0 : milliseconds;
    return {milliseconds / 3600000, static_cast<int32_t>((milliseconds % 3600000) / 60000),
            static_cast<int32_t>((milliseconds % 60000) / 1000)};
}

// The same 90,061,000 ms gives 1 day, 1 h, 1 min, 1 s here. The 32-bit input limits the range to a
// little under 25 days.
DaysHoursMinutesSeconds SplitDaysHoursMinutesSeconds(int32_t milliseconds)
{
    milliseconds = milliseconds < 0 ? 0 : milliseconds;
    return {milliseconds / 86400000, (milliseconds % 86400000) / 3600000, (milliseconds % 3600000) / 60000,
            (milliseconds % 60000) / 1000};
}

// Appends to out, and every part ends in a space. Without allParts the leading zero units are left
// out, and so is any unit whose word is empty: 305,000 ms starts at the minutes and writes 05 and
// 05 with their words. With allParts all three are written, whatever the words are.
void FormatRemainTimeParts(std::u16string& out, int64_t milliseconds, const TimeUnitWords& words, bool allParts)
{
    const HoursMinutesSeconds split = SplitHoursMinutesSeconds(milliseconds);
    const std::array<int64_t, 3> parts = {split.hours, split.minutes, split.seconds};
    const size_t first = allParts ? 0 : static_cast<size_t>(LargestNonZero(parts));
    for (size_t i = first; i < parts.size(); ++i)
        if (!allParts || !words[i].empty()) AppendPart(out, u"%02I64d%s ", parts[i], words[i]);
}

// The two forms differ at the end: the full form has no trailing space, the short form leaves one
// after each part. The day number is not padded to two digits. Unlike in FormatRemainTimeParts, an
// empty word does not drop its number.
void FormatRemainTimeWithDaysParts(std::u16string& out, int32_t milliseconds, const DayTimeUnitWords& words,
                                   bool allParts)
{
    const DaysHoursMinutesSeconds split = SplitDaysHoursMinutesSeconds(milliseconds);
    if (allParts)
    {
        out += OS::FormatWide(u"%d%s %02d%s %02d%s %02d%s", split.days, words[0].c_str(), split.hours, words[1].c_str(),
                              split.minutes, words[2].c_str(), split.seconds, words[3].c_str());
        return;
    }
    const std::array<int32_t, 4> parts = {split.days, split.hours, split.minutes, split.seconds};
    for (size_t i = static_cast<size_t>(LargestNonZero(parts)); i < parts.size(); ++i)
        AppendPart(out, i == 0 ? u"%I64d%s " : u"%02I64d%s ", parts[i], words[i]);
}

bool CGeneral::IsClassOpen(int32_t characterClass)
{
    // The table is read on the first call and the result kept as one bit per class. While no class
    // is open the mask stays 0, so the table is walked again on the next call.
    if (m_uiOpenClassBits == 0)
    {
        // Only rows whose id is a multiple of the class step describe the class itself. Bits are
        // taken modulo 32 both here and in the query below, so the two must change together.
        for (const tb_Character_Info& row : GameTableManager::GetInstance()->GetTable<tb_Character_Info>())
            if (row.id % tb_Character_Info::kClassRowStep == 0 && row.classOpen != 0)
                m_uiOpenClassBits |= 1u << ((row.id / tb_Character_Info::kClassRowStep) % 32);
    }
    return (m_uiOpenClassBits >> (static_cast<uint32_t>(characterClass) % 32)) & 1u;
}

const tb_UI_String* GetCharacterClassName(uint8_t characterClass)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    // The row id is 16 bits wide: a class whose row id would not fit has no row (rather than another's).
    const int32_t rowId = characterClass * tb_Character_Info::kClassRowStep;
    const tb_Character_Info* row =
        rowId <= UINT16_MAX ? tables->FindCharacterInfo(static_cast<uint16_t>(rowId)) : nullptr;
    return tables->FindUIString(row ? static_cast<uint16_t>(row->nameTextId) : kUnnamedClassText);
}

// The buffer is a valid terminated string on every return: empty with false when there is no name,
// otherwise cut to at most 79 characters plus the terminator.
bool CopyCharacterClassName(uint8_t characterClass, char16_t (&buffer)[80])
{
    buffer[0] = u'\0';
    const tb_UI_String* name = GetCharacterClassName(characterClass);
    if (!name || name->text.empty()) return false;
    const size_t length = std::min(name->text.size(), std::size(buffer) - 1);
    std::copy_n(name->text.data(), length, buffer);
    buffer[length] = u'\0';
    return true;
}

// Districts are asked before mazes, so an id present in both tables gets the district's name. An
// id in neither gives an empty text.
std::u16string GetLocationName(uint16_t locationId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return {};
    if (const tb_district* district = tables->GetDistrict(locationId)) return GetUIString(district->nameTextId);
    if (const tb_Maze_Info* maze = tables->GetMazeInfo(locationId)) return GetUIString(maze->nameTextId);
    return {};
}

namespace
{
// A missing text becomes an empty word, which makes FormatRemainTimeParts leave out that unit in
// its short form.
std::u16string UIText(uint16_t id)
{
    const tb_UI_String* text = GameTableManager::GetInstance()->FindUIString(id);
    return text ? std::u16string(text->text) : std::u16string();
}
} // namespace

void FormatRemainTime(std::u16string& out, int64_t milliseconds, uint16_t hourWord, uint16_t minuteWord,
                      uint16_t secondWord)
{
    FormatRemainTimeParts(out, milliseconds, {UIText(hourWord), UIText(minuteWord), UIText(secondWord)}, false);
}

std::u16string FormatClearTime(int32_t seconds)
{
    constexpr uint16_t kClearHourWord = 771;
    constexpr uint16_t kClearMinuteWord = 770;
    constexpr uint16_t kClearSecondWord = 769;
    constexpr int64_t kClearMillisecondsPerSecond = 1000;
    // The product is formed in 64 bits and then limited to the 32-bit range. Negative seconds show
    // as zero, and anything from 2,147,483 seconds on shows as 596 h, 31 min, 23 s.
    const int64_t milliseconds = static_cast<int64_t>(seconds) * kClearMillisecondsPerSecond;
    std::u16string text;
    FormatRemainTime(text,
                     static_cast<int32_t>(std::clamp<int64_t>(milliseconds, 0, std::numeric_limits<int32_t>::max())),
                     kClearHourWord, kClearMinuteWord, kClearSecondWord);
    return text;
}

void FormatRemainTimeWithDays(std::u16string& out, int32_t milliseconds, uint16_t dayWord, uint16_t hourWord,
                              uint16_t minuteWord, uint16_t secondWord)
{
    FormatRemainTimeWithDaysParts(out, milliseconds,
                                  {UIText(dayWord), UIText(hourWord), UIText(minuteWord), UIText(secondWord)}, false);
}

void GetWindowCenter(float& x, float& y)
{
    const IGeneralOptionLink* link = CGeneral::GetOptionLink();
    // The instance is fetched only when no option link is set, so general is null whenever link is
    // not. Both reads below must therefore test link first.
    const CGeneral* general = link ? nullptr : CGeneral::GetInstance();
    const int32_t width = link ? link->GetGraphicSettings().width : general->m_iScreenWidth;
    const int32_t height = link ? link->GetGraphicSettings().height : general->m_iScreenHeight;
    x = static_cast<float>(width) * 0.5f;
    y = static_cast<float>(height) * 0.5f;
}

// Moves only y, and only when a query is registered and reports that it has an offset.
void GetScreenCenter(float& x, float& y)
{
    GetWindowCenter(x, y);
    float offset = 0.0f;
    if (g_screenOffsetQuery && g_screenOffsetQuery(offset)) y -= offset;
}

void SetScreenCenterOffsetQuery(ScreenOffsetQuery query)
{
    g_screenOffsetQuery = query;
}

// The parameter is a reference to an array, not a pointer, so sizeof gives the full 260 bytes.
size_t SPrintf260(char (&buffer)[260], const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const size_t written = OS::FormatToV(buffer, sizeof(buffer), format, args);
    va_end(args);
    return written;
}

size_t WideFormat16(char16_t (&buffer)[16], const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    // The capacity is counted in characters, not bytes; sizeof would give 32 here and allow writes
    // past the end. The two larger variants follow the same rule.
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
