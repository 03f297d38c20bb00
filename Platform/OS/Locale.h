#pragma once
// The user's number format, as the thread locale answered it. Headless, the answers are those of an
// English (United States) desktop until a test sets others or makes a query fail (Platform/OS/Testing.h).
#include <optional>
#include <string>

namespace OS
{
enum class LocaleInfo
{
    DecimalSeparator,
    ThousandSeparator,
    Grouping, // "3;0" groups by threes, "3;2;0" by three then two, "0" not at all
};

// Nothing when the query fails. The answer is cut to 15 units, as the client's 16-unit buffers held it.
std::optional<std::u16string> GetThreadLocaleInfo(LocaleInfo kind);
} // namespace OS
