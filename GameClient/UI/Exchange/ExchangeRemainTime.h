#pragma once
// The remaining-time text of one row of the market's lists: the whole minutes last shown, whether the row's period
// has ended, and for an own registration its phase (0 waiting to be listed, 1 on sale, 3 ended; -1 for a search row).
#include <cstdint>
#include <string>

class ExchangeRemainTime
{
public:
    static constexpr int32_t kStandby = 0;
    static constexpr int32_t kOnSale = 1;
    static constexpr int32_t kEnded = 3;
    static constexpr int32_t kNoState = -1;

    // The text anew: the end-of-period text when expired, "less than a minute" up to one minute, else at most two
    // units of days, hours and minutes.
    void SetTime(bool expired, int32_t minutes);

    int32_t id = 0;
    int32_t minutes = 0;
    bool expired = false;
    std::u16string text;
    int32_t state = kNoState;
};
