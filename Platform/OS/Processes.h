#pragma once
// Running processes, looked up by executable name as the client did with process snapshots.
// Names compare without regard to case, and a ".exe" on either side is ignored, so "QMLoading.exe" finds a
// Linux program called "qmloading".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace OS
{
uint32_t GetCurrentProcessId();
std::vector<uint32_t> FindProcessesByName(std::string_view executableName);

// Starts the program named by the command line's first word, found beside the running executable, with the
// remaining words as its arguments; the process id, or 0 when it could not be started.
uint32_t StartProgramBesideExecutable(std::string_view commandLine);
// Asks a process this program started to end, ends it by force when it has not ended within a second, and
// collects it; false when there is no such process.
bool TerminateStartedProcess(uint32_t processId);

// The absolute path of the running program and the folder it lies in; empty when it cannot be read.
std::string GetExecutablePath();
std::string GetExecutableDirectory();

// Overwrites every occurrence of the text in the process's own command line, as other programs see it, with
// '*'. For secrets that arrive as arguments: take the value first, then hide it. False when the text is empty
// or was not found.
bool HideCommandLineText(std::string_view text);
// The same on a given block of argument bytes; returns the number of occurrences hidden.
size_t HideTextInArguments(char* begin, char* end, std::string_view text);
} // namespace OS
