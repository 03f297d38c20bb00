/*
 * Formats log text for the console and for a caller's wide buffer, dropping text over the limit
 * instead of cutting it.
 */
#include "GameClient/Network/TransportLog.h"

#include "Platform/OS/Clock.h"
#include "Platform/OS/WinFormat.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace
{
constexpr size_t kConsoleLineLimit = 1022;
constexpr size_t kWideBufferSize = 1024;
} // namespace

void PrintTimestampedLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = OS::FormatV(format, args);
    va_end(args);
    // A text of 1022 bytes is printed; one of 1023 is not.
    if (text.size() > kConsoleLineLimit)
        return;
    const OS::SystemTime now = OS::GetLocalTime();
    std::printf("<%02d/%02d %02d:%02d:%02d>:%s\n", now.month, now.day, now.hour, now.minute, now.second, text.c_str());
    std::fflush(stdout);
}

void WideFormat1024(char16_t* buffer, const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::u16string text = OS::FormatWideV(format, args);
    va_end(args);
    // The buffer must hold 1024 units: 1023 characters and the terminator fill it, while 1024
    // characters leave an empty string.
    if (text.size() >= kWideBufferSize)
    {
        buffer[0] = 0;
        return;
    }
    text.copy(buffer, text.size());
    buffer[text.size()] = 0;
}
