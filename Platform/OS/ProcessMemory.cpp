#include "Platform/OS/ProcessMemory.h"

#include <fstream>
#include <unistd.h>

namespace OS
{
uint64_t GetWorkingSetBytes()
{
    std::ifstream statm("/proc/self/statm");
    uint64_t totalPages = 0;
    uint64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages))
        return 0;
    return residentPages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}
} // namespace OS
