#pragma once
// The debugger's output channel. A headless client has no debugger window to write to; the stand-in hands the
// text to the standard error stream, where a developer watching the process reads it, as it stands.
#include <string_view>

namespace OS
{
void OutputDebugString(std::string_view text);
} // namespace OS
