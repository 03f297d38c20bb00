#pragma once
// Running processes, looked up by executable name as the client did with process snapshots.
// Names compare without regard to case, and a ".exe" on either side is ignored, so "QMLoading.exe" finds a
// Linux program called "qmloading".
#include <cstdint>
#include <string_view>
#include <vector>

namespace OS
{
uint32_t GetCurrentProcessId();
std::vector<uint32_t> FindProcessesByName(std::string_view executableName);
} // namespace OS
