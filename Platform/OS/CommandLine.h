#pragma once
// The process's command line as one text, the way Windows handed it to the program: the arguments joined
// by blanks. The entry point records its arguments once; tests record their own.
#include <string>

namespace OS
{
void SetCommandLine(int argc, const char* const* argv);
std::string GetCommandLineText();
} // namespace OS
