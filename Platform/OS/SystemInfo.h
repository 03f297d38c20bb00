#pragma once
// What the machine says about itself, for the crash report and the graphic preset: the operating system
// (uname and /etc/os-release), the processor (/proc/cpuinfo), the memory figures (/proc/meminfo and
// /proc/self/status), the owner's name and the display devices. The parsers are public so that each text
// form can be checked on its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace OS
{
struct OsRelease
{
    std::string systemName; // uname: "Linux"
    std::string release;    // uname: "6.1.0-13-amd64"
    std::string machine;    // uname: "x86_64"
    std::string prettyName; // os-release PRETTY_NAME: "Debian GNU/Linux 12 (bookworm)", empty when unknown
    bool operator==(const OsRelease&) const = default;
};
OsRelease GetOsRelease();
// The PRETTY_NAME value of an os-release text, quotes and escapes removed; empty when absent.
std::string ParseOsReleasePrettyName(std::string_view osReleaseText);

// The first processor's model name with leading blanks removed, at most 63 characters; empty when unknown.
std::string GetProcessorName();
std::string ParseProcessorName(std::string_view cpuinfoText);

// The figures of the Windows extended memory-status query, in bytes.
struct MemoryStatus
{
    uint32_t memoryLoad = 0; // percent of physical memory in use
    uint64_t totalPhysical = 0;
    uint64_t availablePhysical = 0;
    uint64_t totalPageFile = 0; // the commit limit: memory plus swap that may be promised
    uint64_t availablePageFile = 0;
    uint64_t totalVirtual = 0; // the process's user address space
    uint64_t availableVirtual = 0;
    uint64_t availableExtendedVirtual = 0; // always 0, as on Windows
    bool operator==(const MemoryStatus&) const = default;
};
MemoryStatus GetMemoryStatus();
MemoryStatus ParseMemoryStatus(std::string_view meminfoText, std::string_view processStatusText,
                               uint64_t addressSpaceBytes);

// The name of the user the process runs as; empty when it cannot be read.
std::string GetRegisteredOwner();

// Display devices and their properties, as the diagnostics provider listed them. A headless machine has none;
// tests install their own (Platform/OS/Testing.h).
using DisplayProperty = std::variant<std::monostate, int32_t, uint32_t, bool, std::string>;
uint32_t GetDisplayDeviceCount();
// False when there is no such device or property.
bool GetDisplayDeviceProperty(uint32_t device, std::string_view name, DisplayProperty& value);
} // namespace OS
