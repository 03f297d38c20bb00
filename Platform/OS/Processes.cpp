#include "Platform/OS/Processes.h"

#include "Platform/OS/PathResolve.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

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

namespace OS
{
namespace
{
// The start and end of the argument bytes: fields 48 and 49 of /proc/self/stat.
bool ArgumentArea(uintptr_t& start, uintptr_t& end)
{
    std::ifstream in("/proc/self/stat");
    std::string stat;
    std::getline(in, stat);
    const size_t name = stat.rfind(')');
    if (name == std::string::npos)
        return false;
    std::istringstream fields(stat.substr(name + 1));
    std::string field;
    // After the name come fields 3, 4, ...
    for (int index = 3; fields >> field; ++index)
    {
        if (index == 48)
            start = std::strtoull(field.c_str(), nullptr, 10);
        if (index == 49)
        {
            end = std::strtoull(field.c_str(), nullptr, 10);
            return start != 0 && end > start;
        }
    }
    return false;
}
} // namespace

std::string GetExecutablePath()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

std::string GetExecutableDirectory()
{
    const std::string path = GetExecutablePath();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

size_t HideTextInArguments(char* begin, char* end, std::string_view text)
{
    if (text.empty() || !begin || end <= begin)
        return 0;
    size_t hidden = 0;
    const std::string_view area(begin, static_cast<size_t>(end - begin));
    for (size_t at = area.find(text); at != std::string_view::npos; at = area.find(text, at + text.size()))
    {
        std::fill(begin + at, begin + at + text.size(), '*');
        ++hidden;
    }
    return hidden;
}

bool HideCommandLineText(std::string_view text)
{
    uintptr_t start = 0;
    uintptr_t end = 0;
    if (text.empty() || !ArgumentArea(start, end))
        return false;
    return HideTextInArguments(reinterpret_cast<char*>(start), reinterpret_cast<char*>(end), text) > 0;
}
} // namespace OS

namespace OS
{
namespace
{
// How long a started program has to end after it was asked to: 100 polls 10 ms apart.
constexpr int kTerminateGracePolls = 100;
constexpr useconds_t kTerminatePollMicroseconds = 10000;

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size())
    {
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

uint32_t StartProgramBesideExecutable(std::string_view commandLine)
{
    std::vector<std::string> words = SplitWords(commandLine);
    if (words.empty() || words[0].find_first_of("/\\") != std::string::npos)
        return 0;
    words[0] = GetExecutableDirectory() + "/" + words[0];
    if (::access(words[0].c_str(), X_OK) != 0)
        return 0;
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return 0;
    return static_cast<uint32_t>(pid);
}

bool TerminateStartedProcess(uint32_t processId)
{
    const pid_t pid = static_cast<pid_t>(processId);
    if (processId == 0 || ::kill(pid, SIGTERM) != 0)
        return false;
    // A program that does not end when asked is ended by force, so that the caller's own end does not wait on it.
    for (int poll = 0; poll < kTerminateGracePolls; ++poll)
    {
        if (::waitpid(pid, nullptr, WNOHANG) != 0)
            return true;
        ::usleep(kTerminatePollMicroseconds);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return true;
}
} // namespace OS
