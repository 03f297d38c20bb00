/*
 * Writes by length, so the text needs no terminating null, and flushes at once.
 */
#include "Platform/OS/DebuggerOutput.h"

#include <cstdio>

namespace OS
{
void OutputDebugString(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}
} // namespace OS
