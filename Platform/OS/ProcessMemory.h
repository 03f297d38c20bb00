#pragma once
// The process's own memory use, as GetProcessMemoryInfo reported it.
#include <cstdint>

namespace OS
{
// Resident bytes of this process; 0 when the query fails.
uint64_t GetWorkingSetBytes();
} // namespace OS
