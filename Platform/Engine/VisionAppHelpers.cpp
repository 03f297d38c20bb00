#include "Platform/Engine/VisionAppHelpers.h"

#include <climits>
#include <unistd.h>

namespace VisionAppHelpers
{
std::string GetApplicationDir()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return {};
    const std::string executable(path, static_cast<size_t>(length));
    return executable.substr(0, executable.find_last_of('/'));
}

bool MakeEXEDirCurrent()
{
    const std::string directory = GetApplicationDir();
    return !directory.empty() && ::chdir(directory.c_str()) == 0;
}

bool CheckShaderCompatibility(int, int)
{
    return true;
}
} // namespace VisionAppHelpers
