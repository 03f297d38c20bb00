#pragma once
// What the crash report says about the machine: the operating system, the processor, the display adapter and
// the local IPv4 address, and the report text itself. The process-wide instance is initialised when the
// crash handler is installed; the graphic preset detection builds a short-lived one of its own.
#include "Platform/OS/SystemInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace OS
{
struct CrashInfo;
struct SystemTime;
} // namespace OS

// Everything one report text is made of.
struct CrashReportFacts
{
    uint16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    uint32_t exceptionCode = 0;
    uint64_t instructionPointer = 0;
    std::string localAddress;
    std::string osName;
    std::string adapterDescription;
    uint32_t adapterMemoryMB = 0;
    std::string processorName;
    int32_t engineSeconds = 0;
    OS::MemoryStatus memory;
    std::string versionText;
    int32_t revision = 0;
};

class CSystemInfo
{
public:
    static constexpr size_t kExceptionTextSize = 256;

    static CSystemInfo& GetInstance();

    CSystemInfo() = default;
    virtual ~CSystemInfo() = default;

    // Reads the machine's facts once; true when they could be read.
    bool Initialize();
    void Release();

    bool GetDisplayDescription(uint32_t device, std::string& description) const;
    // The device's "szDisplayMemoryEnglish" ("4096 MB") as a number; 0 first.
    bool GetDisplayMemory(uint32_t device, uint32_t& megabytes) const;
    bool GetDisplayProperty(uint32_t device, const char* name, std::string& text) const;
    // The cached address, read on first use.
    const std::string& GetLocalIpAddress();

    const std::string& GetProcessorName() const { return m_strProcessorName; }
    const std::string& GetOsName() const { return m_strOsName; }
    const std::string& GetAdapterDescription() const { return m_strDisplayDescription; }
    uint32_t GetAdapterMemoryMB() const { return m_uiDisplayMemoryMB; }

    // Fills the report text from the crash, the machine and the client's version; see FormatCrashReport.
    void BuildCrashReport(const OS::CrashInfo& crash, const char* versionText, int32_t revision);
    // The report text, UTF-8.
    const std::string& GetReportText() const { return m_strReportText; }
    // The report as the report file holds it: Korean code page 949.
    std::string GetReportFileBytes() const;

    static void GetExceptionText(uint32_t exceptionCode, char* buffer, size_t size);
    static std::string BuildOsDisplayName(const OS::OsRelease& release);
    // A property as text: integers in decimal, booleans "true" or "false", texts as they are (at most 255
    // bytes), anything else empty.
    static std::string PropertyText(const OS::DisplayProperty& value);
    static std::string FormatMemoryLines(const OS::MemoryStatus& memory);
    static std::string FormatCrashReport(const CrashReportFacts& facts);

private:
    bool m_bInitialized = false;
    std::string m_strProcessorName;
    std::string m_strDisplayDescription;
    std::string m_strOsName;
    std::string m_strLocalIpAddress;
    uint32_t m_uiDisplayMemoryMB = 0;
    std::string m_strReportText;
};
