#include "GameClient/System/CSystemInfo.h"

#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/CrashSignals.h"
#include "Platform/OS/NetworkAdapters.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr uint32_t kKoreanCodePage = 949;
constexpr size_t kPropertyTextLength = 255;
constexpr uint64_t kBytesPerMB = 1048576;

struct ExceptionTextRow
{
    uint32_t code;
    const char* text;
};

constexpr ExceptionTextRow kExceptionTexts[] = {
    {0x40010005, "Control-C로 인한 오류가 발생하였습니다."},
    {0x40010008, "Control-Break로 인한 오류가 발생하였습니다."},
    {0x80000002, "정렬되지 않은 데이타에 접근하였습니다."},
    {0x80000003, "Breakpoint가 걸렸습니다."},
    {0xC0000005, "잘못된 참조가 발생하였습니다"},
    {0xC0000006, "page를 Load할 수 없어 진행 할 수 없습니다."},
    {0xC0000017, "Memory할당에 실패 하였습니다."},
    {0xC000001D, "잘못된 명령어를 실행하였습니다."},
    {0xC0000025, "오류로 인해 더이상 진행 시킬수 없습니다."},
    {0xC0000026, "잘못된 기능에 접근 하였습니다."},
    {0xC000008C, "배열 범위를 초과 하였습니다."},
    {0xC000008D, "Float정규화가 되지않는 작은값 입니다."},
    {0xC000008E, "Float를 0으로 나누었습니다."},
    {0xC000008F, "Float소수를 정확하게 나타낼수 없습니다."},
    {0xC0000090, "Float에서 알수없는 오류가 발생하였습니다."},
    {0xC0000091, "Float Overflow가 발생하였습니다."},
    {0xC0000092, "Float Stack값을 넘었거나 값이 너무 작습니다."},
    {0xC0000093, "Float 값이 너무 작습니다."},
    {0xC0000094, "Integer를 0으로 나누었습니다."},
    {0xC0000095, "Integer Overflow가 발생하였습니다."},
    {0xC0000096, "해당 명령어를 실행 할 수 없습니다."},
    {0xC00000FD, "Stack Overflow가 발생하였습니다."},
    {0xC0000142, "DLL을 초기화 할 수 없습니다."},
    {0xE06D7363, "Microsoft C++에서 오류가 발생하였습니다."},
};
constexpr const char* kUnknownExceptionText = "정확한 오류 원인을 찾을 수 없습니다.";

bool Is64BitMachine(const std::string& machine)
{
    return machine.find("64") != std::string::npos || machine == "s390x";
}

bool Is32BitMachine(const std::string& machine)
{
    const bool x86 = machine.size() == 4 && machine[0] == 'i' && machine.compare(2, 2, "86") == 0;
    return x86 || machine.rfind("arm", 0) == 0 || machine == "mips" || machine == "ppc";
}

int64_t MB(uint64_t bytes)
{
    return static_cast<int64_t>(bytes / kBytesPerMB);
}

// The seven figures in the order both the memory lines and the development line give them.
std::array<int64_t, 7> MemoryFigures(const OS::MemoryStatus& memory)
{
    return {MB(memory.totalPhysical),           MB(memory.availablePhysical), MB(memory.totalPageFile),
            MB(memory.availablePageFile),       MB(memory.totalVirtual),      MB(memory.availableVirtual),
            MB(memory.availableExtendedVirtual)};
}
} // namespace

CSystemInfo& CSystemInfo::GetInstance()
{
    static CSystemInfo instance;
    return instance;
}

bool CSystemInfo::Initialize()
{
    if (m_bInitialized) return true;
    m_strOsName = BuildOsDisplayName(OS::GetOsRelease());
    m_strProcessorName = OS::GetProcessorName();
    GetDisplayDescription(0, m_strDisplayDescription);
    GetDisplayMemory(0, m_uiDisplayMemoryMB);
    GetLocalIpAddress();
    m_bInitialized = true;
    return true;
}

void CSystemInfo::Release()
{
    m_bInitialized = false;
}

bool CSystemInfo::GetDisplayProperty(uint32_t device, const char* name, std::string& text) const
{
    text.clear();
    OS::DisplayProperty value;
    if (!name || !OS::GetDisplayDeviceProperty(device, name, value)) return false;
    text = PropertyText(value);
    return true;
}

bool CSystemInfo::GetDisplayDescription(uint32_t device, std::string& description) const
{
    return GetDisplayProperty(device, "szDescription", description);
}

bool CSystemInfo::GetDisplayMemory(uint32_t device, uint32_t& megabytes) const
{
    megabytes = 0;
    std::string text;
    if (!GetDisplayProperty(device, "szDisplayMemoryEnglish", text)) return false;
    megabytes = static_cast<uint32_t>(std::strtol(text.c_str(), nullptr, 10));
    return true;
}

const std::string& CSystemInfo::GetLocalIpAddress()
{
    if (m_strLocalIpAddress.empty()) m_strLocalIpAddress = OS::GetLocalIpv4Address();
    return m_strLocalIpAddress;
}

std::string CSystemInfo::PropertyText(const OS::DisplayProperty& value)
{
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<uint32_t>(&value)) return std::to_string(static_cast<int32_t>(*number));
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* text = std::get_if<std::string>(&value)) return text->substr(0, kPropertyTextLength);
    return {};
}

void CSystemInfo::GetExceptionText(uint32_t exceptionCode, char* buffer, size_t size)
{
    if (!buffer || size == 0) return;
    const char* text = kUnknownExceptionText;
    for (const ExceptionTextRow& row : kExceptionTexts)
        if (row.code == exceptionCode) text = row.text;
    OS::FormatTo(buffer, size, "%s", text);
}

std::string CSystemInfo::BuildOsDisplayName(const OS::OsRelease& release)
{
    if (release.systemName.empty()) return "Unknown";
    std::string name = release.prettyName.empty() ? release.systemName : release.prettyName;
    name += " (" + release.systemName;
    if (!release.release.empty()) name += " " + release.release;
    name += ")";
    if (Is64BitMachine(release.machine))
        name += " 64-bit";
    else if (Is32BitMachine(release.machine))
        name += " 32-bit";
    return name;
}

std::string CSystemInfo::FormatMemoryLines(const OS::MemoryStatus& memory)
{
    static constexpr const char* kLines[] = {
        " There are %I64d total MB of physical memory.\r\n ", " There are %I64d free  MB of physical memory.\r\n ",
        " There are %I64d total MB of paging file.\r\n ",     " There are %I64d free  MB of paging file.\r\n ",
        " There are %I64d total MB of virtual memory.\r\n ",  " There are %I64d free  MB of virtual memory.\r\n ",
        " There are %I64d free  MB of extended memory.\r\n ",
    };
    std::string text = OS::Format(" There is  %ld percent of memory in use.\r\n ", memory.memoryLoad);
    const auto figures = MemoryFigures(memory);
    for (size_t i = 0; i < figures.size(); ++i)
        text += OS::Format(kLines[i], figures[i]);
    return text;
}

std::string CSystemInfo::FormatCrashReport(const CrashReportFacts& f)
{
    char cause[kExceptionTextSize];
    GetExceptionText(f.exceptionCode, cause, sizeof(cause));
    std::string text;
    text += OS::Format(" 발생시간 : %d년%d월%d일 %d:%d:%d \r\n ", f.year, f.month, f.day, f.hour, f.minute, f.second);
    text += OS::Format("발생원인 : %s \r\n ", cause);
    text += OS::Format("오류주소 : 0x%08I64x \r\n ", f.instructionPointer);
    text += "==================컴퓨터 정보================== \r\n ";
    text += OS::Format("IP Address\t: %s \r\n ", f.localAddress.c_str());
    text += OS::Format("운영체제\t: %s \r\n ", f.osName.c_str());
    text += OS::Format("그래픽 카드\t: %s %d MB \r\n ", f.adapterDescription.c_str(), f.adapterMemoryMB);
    text += OS::Format("CPU\t\t: %s \r\n ", f.processorName.c_str());
    text += OS::Format("Time\t\t: %d \r\n ", f.engineSeconds);
    text += "==================메모리 정보================== \r\n ";
    text += FormatMemoryLines(f.memory);
    text += "To get extended error information \n- Retrieves information about the system's current usage of both "
            "physical and virtual memory. \r\n ";
    // No display memory query exists here, so the GPU memory lines stay empty.
    text += "==================개발 정보================== \r\n @@";
    text += OS::Format("%d-%02d-%02d %d:%d:%d;", f.year, f.month, f.day, f.hour, f.minute, f.second);
    text += OS::Format("0x%08x;", f.exceptionCode);
    text += OS::Format("0x%08I64x;", f.instructionPointer);
    text += OS::Format("%s;", f.osName.c_str());
    text += OS::Format("%s %d MB;", f.adapterDescription.c_str(), f.adapterMemoryMB);
    text += OS::Format("%s;", f.processorName.c_str());
    for (const int64_t figure : MemoryFigures(f.memory))
        text += OS::Format("%I64d;", figure);
    text += OS::Format("%s;", f.versionText.c_str());
    text += OS::Format("%d;", f.revision);
    text += OS::Format("%s;", f.localAddress.c_str());
    return text;
}

void CSystemInfo::BuildCrashReport(const OS::CrashInfo& crash, const char* versionText, int32_t revision)
{
    const OS::SystemTime now = OS::GetLocalTime();
    CrashReportFacts facts;
    facts.year = now.year;
    facts.month = now.month;
    facts.day = now.day;
    facts.hour = now.hour;
    facts.minute = now.minute;
    facts.second = now.second;
    facts.exceptionCode = crash.exceptionCode;
    facts.instructionPointer = crash.instructionPointer;
    facts.localAddress = GetLocalIpAddress();
    facts.osName = m_strOsName;
    facts.adapterDescription = m_strDisplayDescription;
    facts.adapterMemoryMB = m_uiDisplayMemoryMB;
    facts.processorName = m_strProcessorName;
    facts.engineSeconds = static_cast<int32_t>(Vision::GetTimer()->GetTime());
    facts.memory = OS::GetMemoryStatus();
    facts.versionText = versionText ? versionText : "";
    facts.revision = revision;
    m_strReportText = FormatCrashReport(facts);
}

std::string CSystemInfo::GetReportFileBytes() const
{
    std::string bytes;
    OS::Utf16ToCodePage(kKoreanCodePage, OS::Utf8ToUtf16(m_strReportText), bytes);
    return bytes;
}
