/*
 * Turns a count of minutes into a row's wording from UI strings looked up by id. SetTime splits
 * the minutes into days, hours and minutes, formats the largest units that are not zero and joins
 * two of them with a blank.
 */
#include "GameClient/UI/Exchange/ExchangeRemainTime.h"

#include "GameClient/Text/UIText.h"

namespace
{
constexpr uint16_t kRemainEndedText = 18038;
constexpr uint16_t kRemainUnderAMinuteText = 18047;
constexpr uint16_t kRemainDaysText = 18044;
constexpr uint16_t kRemainHoursText = 18045;
constexpr uint16_t kRemainMinutesText = 18046;
constexpr int32_t kRemainMinutesPerDay = 1440;
constexpr int32_t kRemainMinutesPerHour = 60;

std::u16string RemainUnit(uint16_t textId, int32_t value)
{
    return FormatUIStringNumber(textId, value);
}

std::u16string RemainJoined(const std::u16string& first, const std::u16string& second)
{
    return first + u" " + second;
}
} // namespace

void ExchangeRemainTime::SetTime(bool ended, int32_t shownMinutes)
{
    text.clear();
    expired = ended;
    // An ended row stores 0 minutes, whatever count came in.
    minutes = ended ? 0 : shownMinutes;
    if (ended)
    {
        text = GetUIString(kRemainEndedText);
        // A missing string still leaves a visible mark for the ended row.
        if (text.empty()) text = u"-";
        return;
    }
    // Zero and negative counts land here too, so the split below starts at 2 minutes.
    if (minutes <= 1)
    {
        text = GetUIString(kRemainUnderAMinuteText);
        return;
    }
    const int32_t days = minutes / kRemainMinutesPerDay;
    const int32_t rest = minutes % kRemainMinutesPerDay;
    const int32_t hours = rest / kRemainMinutesPerHour;
    const int32_t mins = rest % kRemainMinutesPerHour;
    // 1505 minutes are 1 day, 1 hour and 5 minutes: the days and hours show and the 5 minutes are
    // dropped. 1445 minutes have no hours, so the days and the 5 minutes show.
    if (days > 0 && hours > 0)
        text = RemainJoined(RemainUnit(kRemainDaysText, days), RemainUnit(kRemainHoursText, hours));
    else if (days > 0 && mins > 0)
        text = RemainJoined(RemainUnit(kRemainDaysText, days), RemainUnit(kRemainMinutesText, mins));
    else if (days > 0)
        text = RemainUnit(kRemainDaysText, days);
    else if (hours > 0 && mins > 0)
        text = RemainJoined(RemainUnit(kRemainHoursText, hours), RemainUnit(kRemainMinutesText, mins));
    else if (hours > 0)
        text = RemainUnit(kRemainHoursText, hours);
    else
        text = RemainUnit(kRemainMinutesText, mins);
}
