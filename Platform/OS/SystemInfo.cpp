/*
 * Reads machine facts from system text files and system calls, and keeps the text parsing apart
 * from the reading. The Get functions fetch the raw text and pass it to the matching Parse
 * function, which walks its lines through ForEachField and leaves absent fields empty or 0. The
 * owner's name and the display devices also depend on process-wide state that the Testing
 * functions replace, and one mutex guards both.
 */
#include "Platform/OS/SystemInfo.h"

#include "Platform/OS/Testing.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <sstream>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace OS
{
namespace
{
constexpr size_t kProcessorNameLength = 63;

// Guards g_owner and g_displays, which tests may replace while other threads read them.
std::mutex g_systemInfoLock;
std::optional<std::string> g_owner;
std::vector<std::map<std::string, DisplayProperty>> g_displays;

// Files under /proc report a size of 0, so the text is streamed to its end instead of being sized
// first. A file that cannot be opened gives an empty text.
std::string ReadWholeFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string_view TrimField(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Calls visit(key, value) for every "key<separator>value" line.
template <typename Visit> void ForEachField(std::string_view text, char separator, Visit visit)
{
    while (!text.empty())
    {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t split = line.find(separator);
        // Only the first separator splits, so "A=b=c" gives "A" and "b=c". The key arrives trimmed
        // and the value raw; lines without a separator are skipped. A visitor that returns true
        // ends the walk, which is how callers take the first match.
        if (split != std::string_view::npos && visit(TrimField(line.substr(0, split)), line.substr(split + 1))) return;
    }
}

// A "Name:   1234 kB" figure in bytes; 0 when absent.
uint64_t KilobyteField(std::string_view text, std::string_view key)
{
    uint64_t bytes = 0;
    ForEachField(text, ':',
                 [&](std::string_view name, std::string_view value)
                 {
                     if (name != key) return false;
                     // strtoull stops at the first non-digit, so the unit needs no parsing: "
                     // 1234 kB" gives 1234 * 1024 = 1263616.
                     bytes = std::strtoull(std::string(TrimField(value)).c_str(), nullptr, 10) * 1024;
                     return true;
                 });
    return bytes;
}

// Unsigned subtraction would wrap to a huge figure when more is used than the total, which happens
// to Committed_AS on a system that overcommits memory; such a case gives 0.
uint64_t Remaining(uint64_t total, uint64_t used)
{
    return used < total ? total - used : 0;
}
} // namespace

std::string ParseOsReleasePrettyName(std::string_view osReleaseText)
{
    std::string name;
    ForEachField(osReleaseText, '=',
                 [&](std::string_view key, std::string_view value)
                 {
                     if (key != "PRETTY_NAME") return false;
                     value = TrimField(value);
                     // Quotes go only as a matching pair. The size check keeps a lone quote
                     // character from counting as both ends.
                     if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                         value.back() == value.front())
                         value = value.substr(1, value.size() - 2);
                     for (size_t i = 0; i < value.size(); ++i)
                     {
                         // A backslash is dropped and the character after it is taken literally,
                         // so a\"b becomes a"b. A backslash at the very end has nothing to escape
                         // and is kept.
                         if (value[i] == '\\' && i + 1 < value.size()) ++i;
                         name += value[i];
                     }
                     return true;
                 });
    return name;
}

OsRelease GetOsRelease()
{
    OsRelease release;
    utsname names{};
    if (::uname(&names) == 0)
    {
        release.systemName = names.sysname;
        release.release = names.release;
        release.machine = names.machine;
    }
    std::string text = ReadWholeFile("/etc/os-release");
    // The second path is the standard fallback; an unreadable first file and an empty one are
    // treated alike.
    if (text.empty()) text = ReadWholeFile("/usr/lib/os-release");
    release.prettyName = ParseOsReleasePrettyName(text);
    return release;
}

std::string ParseProcessorName(std::string_view cpuinfoText)
{
    std::string name;
    // x86 names the model "model name"; other processors give "Processor" or "cpu model".
    for (const std::string_view wanted : {"model name", "Processor", "cpu model"})
    {
        ForEachField(cpuinfoText, ':',
                     [&](std::string_view key, std::string_view value)
                     {
                         if (key != wanted) return false;
                         const size_t first = value.find_first_not_of(" \t");
                         name = first == std::string_view::npos ? std::string() : std::string(value.substr(first));
                         return true;
                     });
        if (!name.empty()) break;
    }
    if (name.size() > kProcessorNameLength) name.resize(kProcessorNameLength);
    return name;
}

std::string GetProcessorName()
{
    return ParseProcessorName(ReadWholeFile("/proc/cpuinfo"));
}

MemoryStatus ParseMemoryStatus(std::string_view meminfoText, std::string_view processStatusText,
                               uint64_t addressSpaceBytes)
{
    MemoryStatus status;
    status.totalPhysical = KilobyteField(meminfoText, "MemTotal");
    // Capping the available figure at the total keeps the subtraction below from wrapping. A text
    // without MemAvailable counts as 0 available, which reads as a load of 100.
    status.availablePhysical = std::min(KilobyteField(meminfoText, "MemAvailable"), status.totalPhysical);
    // Without a total the load stays 0 and the division is avoided. Multiplying before dividing
    // keeps the percentage in whole numbers: 8000 in total with 2000 available gives 6000 * 100 /
    // 8000 = 75.
    if (status.totalPhysical > 0)
        status.memoryLoad =
            static_cast<uint32_t>((status.totalPhysical - status.availablePhysical) * 100 / status.totalPhysical);
    status.totalPageFile = KilobyteField(meminfoText, "CommitLimit");
    status.availablePageFile = Remaining(status.totalPageFile, KilobyteField(meminfoText, "Committed_AS"));
    status.totalVirtual = addressSpaceBytes;
    // VmSize is the address space already mapped by the process, so the rest of the user range is
    // what remains.
    status.availableVirtual = Remaining(addressSpaceBytes, KilobyteField(processStatusText, "VmSize"));
    return status;
}

MemoryStatus GetMemoryStatus()
{
    // The user address space of a process: 128 TiB on 64-bit Linux, 3 GiB on 32-bit.
    constexpr uint64_t kAddressSpace = sizeof(void*) == 8 ? (uint64_t{1} << 47) : (uint64_t{3} << 30);
    return ParseMemoryStatus(ReadWholeFile("/proc/meminfo"), ReadWholeFile("/proc/self/status"), kAddressSpace);
}

std::string GetRegisteredOwner()
{
    {
        // The lock covers only the test override and is released before the account look-up, which
        // can be slow.
        std::lock_guard lock(g_systemInfoLock);
        if (g_owner) return *g_owner;
    }
    passwd entry{};
    passwd* found = nullptr;
    char buffer[1024];
    // A call that returns 0 with found still null means that the user has no entry. pw_name points
    // into the local buffer, so the returned string must copy it here. Any failure falls back to
    // the USER variable.
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof(buffer), &found) == 0 && found && found->pw_name)
        return found->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

uint32_t GetDisplayDeviceCount()
{
    std::lock_guard lock(g_systemInfoLock);
    return static_cast<uint32_t>(g_displays.size());
}

// The device is a zero-based index into the installed list. On false, value keeps what it held
// before.
bool GetDisplayDeviceProperty(uint32_t device, std::string_view name, DisplayProperty& value)
{
    std::lock_guard lock(g_systemInfoLock);
    if (device >= g_displays.size()) return false;
    const auto found = g_displays[device].find(std::string(name));
    if (found == g_displays[device].end()) return false;
    value = found->second;
    return true;
}

namespace Testing
{
void SetRegisteredOwner(std::optional<std::string> owner)
{
    std::lock_guard lock(g_systemInfoLock);
    g_owner = std::move(owner);
}

// The new list replaces the old one as a whole under the lock, so a reader never sees a
// half-changed set; indexes obtained earlier may then name other devices.
void SetDisplayDevices(std::vector<std::map<std::string, DisplayProperty>> devices)
{
    std::lock_guard lock(g_systemInfoLock);
    g_displays = std::move(devices);
}
} // namespace Testing
} // namespace OS
