/*
 * Computes four stat values from floats, rounding to 32 bits at fixed steps. Sum and
 * RaisedByPercent hold the shared steps; CalcStatPercentBonus adds its percent share itself, and
 * CalcStatHundredfold uses neither helper. No state is kept between calls.
 */
#include "GameClient/Network/Records/StatFormulas.h"

namespace
{
// One percent as the server has it: the float nearest to 0.01, widened.
constexpr double kPercent = static_cast<double>(0.01f);

float Sum(float a, float b, float c)
{
    return static_cast<float>(static_cast<double>(a) + b + c);
}

float RaisedByPercent(float base, float percent)
{
    // The percentage is rounded to float before 1 is added, then the factor is rounded again: 25
    // gives 0.25, then 1.25.
    const float factor = static_cast<float>(static_cast<float>(percent * kPercent) + 1.0);
    return static_cast<float>(static_cast<double>(base) * factor);
}
} // namespace

float CalcStatPercentBonus(float a, float b, float c, float d, float e, float f, float g, float h, float i)
{
    const float product = b * c;
    const float m = static_cast<float>(static_cast<double>(a) + product);
    // With m at 120 and percents summing to 10 this is 12; d, f and h join afterwards, so they are
    // not raised.
    const float percentTerm = static_cast<float>(Sum(e, g, i) * static_cast<double>(m) * kPercent);
    return static_cast<float>(static_cast<double>(m) + percentTerm + Sum(d, f, h));
}

float CalcStatHundredfold(float a, float b, float c, float d)
{
    const float hundredfold = a * 100.0f;
    return static_cast<float>(static_cast<double>(hundredfold) + b + c + d);
}

float CalcStatScaledBonus(float x, float a, float b, float c, float d, float e, float f, float g, float h)
{
    const float product = static_cast<float>(static_cast<double>(b) * 10.0 * a);
    const float base = static_cast<float>(static_cast<double>(Sum(c, e, g)) + product);
    return RaisedByPercent(base, Sum(d, f, h));
}

float CalcStatProductBonus(float a, float b, float c, float d, float e, float f, float g, float h)
{
    const float product = a * b;
    const float base = static_cast<float>(static_cast<double>(Sum(c, e, g)) + product);
    return RaisedByPercent(base, Sum(d, f, h));
}
