/*
 * Finds the running program's folder and can make it the working directory, which relative paths
 * then start from.
 */
#include "Platform/Engine/VisionAppHelpers.h"

#include "Platform/OS/Processes.h"

#include <unistd.h>

namespace VisionAppHelpers
{
std::string GetApplicationDir()
{
    return OS::GetExecutableDirectory();
}

bool MakeEXEDirCurrent()
{
    const std::string directory = GetApplicationDir();
    // An empty folder means it was not found, so chdir is not tried.
    return !directory.empty() && ::chdir(directory.c_str()) == 0;
}

bool CheckShaderCompatibility(int, int)
{
    return true;
}
} // namespace VisionAppHelpers
