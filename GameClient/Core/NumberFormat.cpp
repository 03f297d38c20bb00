#include "GameClient/Core/NumberFormat.h"

#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr size_t kNumberTextLimit = 127;
constexpr uint8_t kLargestDecimals = 9; // 10^9 is the largest power of ten of 32 bits

// Cuts toward zero; values a 64-bit integer cannot hold stop at its limits, and NaN is 0.
int64_t CutToInt64(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= 9.2e18) return INT64_C(9200000000000000000);
    if (value <= -9.2e18) return -INT64_C(9200000000000000000);
    return static_cast<int64_t>(value);
}

int64_t PowerOfTen(uint8_t exponent)
{
    int64_t power = 1;
    for (uint8_t i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}
} // namespace

std::u16string FormatDecimalNumber(double value, uint8_t decimals, bool showZeroDecimals, bool rounding,
                                   std::u16string_view separator)
{
    // Callers pass 0 to 3 decimals; more than 9 would overflow the power of ten.
    decimals = decimals > kLargestDecimals ? kLargestDecimals : decimals;
    const int64_t power = PowerOfTen(decimals);
    const int64_t scaled = rounding ? (CutToInt64(std::fabs(value) * static_cast<double>(power * 10)) + 5) / 10
                                    : CutToInt64(value * static_cast<double>(power));
    const int64_t integerPart = std::llabs(scaled / power);
    const int64_t fraction = std::llabs(scaled % power);

    std::u16string text = value < 0 ? u"-" : u"";
    text += OS::Utf8ToUtf16(OS::Format("%I64d", integerPart));
    // Without decimals there is no fraction to show, forced or not.
    if (decimals > 0 && (fraction != 0 || showZeroDecimals))
    {
        const std::string fractionFormat = OS::Format("%%0%dI64d", static_cast<int32_t>(decimals));
        text += separator;
        text += OS::Utf8ToUtf16(OS::Format(fractionFormat.c_str(), fraction));
    }
    if (text.size() > kNumberTextLimit) text.resize(kNumberTextLimit);
    return text;
}
