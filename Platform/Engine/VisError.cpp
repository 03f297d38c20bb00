/*
 * Formats messages and passes them to the engine warning sink; fatal errors are also counted and
 * ignore the report status.
 */
#include "Platform/Engine/VisError.h"

#include "Platform/OS/MessageBox.h"
#include "Platform/OS/WinFormat.h"

#include <cstdarg>

namespace Vision
{
VisError_cl Error;
}

void VisError_cl::Warning(const char* format, ...)
{
    // Checked before formatting, so a silenced warning costs no formatting.
    if (!m_report) return;
    va_list args;
    va_start(args, format);
    const std::string text = OS::FormatV(format, args);
    va_end(args);
    OS::ReportEngineWarning(text);
}

void VisError_cl::FatalError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = OS::FormatV(format, args);
    va_end(args);
    ++m_fatalErrors;
    OS::ReportEngineWarning(text);
}
