#include "Platform/OS/Processes.h"

#include "Platform/OS/PathResolve.h"

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace OS
{
namespace
{
std::string_view WithoutExe(std::string_view name)
{
    if (name.size() > 4 && EqualsIgnoreCase(name.substr(name.size() - 4), ".exe"))
        name.remove_suffix(4);
    return name;
}

std::string_view BaseName(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The program a process runs: the first word of its command line.
std::string ProcessName(const std::string& pid)
{
    std::ifstream in("/proc/" + pid + "/cmdline", std::ios::binary);
    std::string argv0;
    std::getline(in, argv0, '\0');
    return std::string(BaseName(argv0));
}
} // namespace

uint32_t GetCurrentProcessId()
{
    return static_cast<uint32_t>(::getpid());
}

std::vector<uint32_t> FindProcessesByName(std::string_view executableName)
{
    std::vector<uint32_t> found;
    const std::string_view wanted = WithoutExe(BaseName(executableName));
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return found;
    while (const dirent* entry = ::readdir(proc))
    {
        char* end = nullptr;
        const unsigned long pid = std::strtoul(entry->d_name, &end, 10);
        if (*end != '\0' || pid == 0)
            continue;
        if (EqualsIgnoreCase(WithoutExe(ProcessName(entry->d_name)), wanted))
            found.push_back(static_cast<uint32_t>(pid));
    }
    ::closedir(proc);
    return found;
}
} // namespace OS
