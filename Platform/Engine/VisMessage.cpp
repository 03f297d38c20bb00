/*
 * Formats messages at the call and queues the finished text.
 */
#include "Platform/Engine/VisMessage.h"

#include "Platform/OS/WinFormat.h"

#include <cstdarg>

namespace Vision
{
VisMessage_cl Message;
}

void VisMessage_cl::Add(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    m_posted.push_back(OS::FormatV(format, args));
    va_end(args);
}

void VisMessage_cl::Print(int x, int y, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The current colour is stored with the text, so a later SetTextColor leaves it unchanged.
    m_printed.push_back({x, y, OS::FormatV(format, args), m_color});
    va_end(args);
}
