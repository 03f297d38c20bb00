/*
 * Builds the one UI environment on its first use and writes numbers with the decimal separator
 * kept there.
 */
#include "GameClient/UI/Framework/UIEnvironment.h"

#include "GameClient/Core/NumberFormat.h"

UIEnvironment& GetUIEnvironment()
{
    static UIEnvironment environment;
    return environment;
}

std::u16string FormatUINumber(double value, uint8_t decimals, bool showZeroDecimals, bool rounding)
{
    return FormatDecimalNumber(value, decimals, showZeroDecimals, rounding, GetUIEnvironment().decimalSeparator);
}
