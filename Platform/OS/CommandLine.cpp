/*
 * Holds one process-wide text that each recording replaces whole; null arguments are skipped, and
 * arguments that contain blanks are not quoted.
 */
#include "Platform/OS/CommandLine.h"

namespace OS
{
namespace
{
std::string& TheCommandLine()
{
    static std::string text;
    return text;
}
} // namespace

void SetCommandLine(int argc, const char* const* argv)
{
    std::string text;
    for (int i = 0; i < argc; ++i)
    {
        if (!argv[i]) continue;
        if (!text.empty()) text += ' ';
        text += argv[i];
    }
    TheCommandLine() = std::move(text);
}

std::string GetCommandLineText()
{
    return TheCommandLine();
}
} // namespace OS
