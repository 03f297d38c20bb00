/*
 * Checks the crash report and machine description texts of CSystemInfo against exact expected
 * strings. Most tests feed plain value structs to static formatting functions, so the result
 * depends on nothing but the input. Two tests use an object instead: one initialises it from a
 * scripted display device, the other builds a whole report and reads it back as text and as file
 * bytes. The longer texts are compared in full, so a change to a space, tab or line end in the
 * formatter has to be repeated here.
 */
#include "GameClient/System/CSystemInfo.h"

#include "Platform/OS/CrashSignals.h"
#include "Platform/OS/Testing.h"
#include "Platform/OS/TextConvert.h"

#include <gtest/gtest.h>

namespace
{
// An empty distribution name falls back to the system name, as in the aarch64 row, which begins
// with plain "Linux". The word size comes from the machine name; one that is not recognised, such
// as "mystery", drops the suffix instead of guessing. With all four fields empty the result is
// "Unknown", without brackets.
TEST(CSystemInfoTest, OsNameNamesTheDistributionTheKernelAndTheWordSize)
{
    struct Case
    {
        OS::OsRelease release;
        const char* expected;
    };
    const Case kCases[] = {
        {{"Linux", "6.1.0-13-amd64", "x86_64", "Debian GNU/Linux 12 (bookworm)"},
         "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-13-amd64) 64-bit"},
        {{"Linux", "5.10.0", "aarch64", ""}, "Linux (Linux 5.10.0) 64-bit"},
        {{"Linux", "4.19.0", "i686", "Old"}, "Old (Linux 4.19.0) 32-bit"},
        {{"Linux", "6.6.0", "armv7l", "Pi"}, "Pi (Linux 6.6.0) 32-bit"},
        {{"Linux", "6.6.0", "mystery", "X"}, "X (Linux 6.6.0)"},
        {{"", "", "", ""}, "Unknown"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CSystemInfo::BuildOsDisplayName(c.release), c.expected);
    }
}

TEST(CSystemInfoTest, ExceptionTextsByCodeAndCutToTheBuffer)
{
    struct Case
    {
        uint32_t code;
        size_t size;
        const char* expected;
    };
    // 0xC0000417 has no text of its own here and gets the general one saying that the exact cause
    // cannot be found. The last row limits the size to 11, which holds the ten letters of
    // "Breakpoint" and the terminator.
    const Case kCases[] = {
        {0xC0000005, 256, "잘못된 참조가 발생하였습니다"},
        {0xC00000FD, 256, "Stack Overflow가 발생하였습니다."},
        {0xE06D7363, 256, "Microsoft C++에서 오류가 발생하였습니다."},
        {0xC0000417, 256, "정확한 오류 원인을 찾을 수 없습니다."},
        {0x80000003, 11, "Breakpoint"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.code);
        char buffer[256];
        CSystemInfo::GetExceptionText(c.code, buffer, c.size);
        EXPECT_STREQ(buffer, c.expected);
    }
}

TEST(CSystemInfoTest, PropertiesBecomeTextsByTheirKind)
{
    struct Case
    {
        OS::DisplayProperty value;
        std::string expected;
    };
    // The explicit types choose the kind of each property. Unsigned values are printed through a
    // signed 32-bit number: 4000000000 - 4294967296 gives -294967296. Strings stop at 255
    // characters, and a property without a value becomes empty text.
    const Case kCases[] = {
        {int32_t{-3}, "-3"},    {uint32_t{4000000000u}, "-294967296"}, {true, "true"},
        {false, "false"},       {std::string("GPU"), "GPU"},           {std::string(300, 'x'), std::string(255, 'x')},
        {std::monostate{}, ""},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(CSystemInfo::PropertyText(c.value), c.expected);
}

TEST(CSystemInfoTest, InitialiseReadsTheFirstDisplayDeviceAndTheMachine)
{
    // One device with two properties is scripted. The memory property is text, so "4096 MB" has to
    // be parsed to the number 4096.
    OS::Testing::SetDisplayDevices(
        {{{"szDescription", std::string("Scripted Adapter")}, {"szDisplayMemoryEnglish", std::string("4096 MB")}}});
    CSystemInfo info;
    ASSERT_TRUE(info.Initialize());
    EXPECT_EQ(info.GetAdapterDescription(), "Scripted Adapter");
    EXPECT_EQ(info.GetAdapterMemoryMB(), 4096u);
    EXPECT_FALSE(info.GetOsName().empty());
    // The start value 7 makes the later check for 0 meaningful: a failed lookup must still write
    // its output. Index 1 is just past the single device.
    uint32_t memory = 7;
    EXPECT_FALSE(info.GetDisplayMemory(1, memory));
    EXPECT_EQ(memory, 0u);
    // The scripted list outlives this test's objects, so it is emptied for the tests that follow.
    OS::Testing::SetDisplayDevices({});
}

TEST(CSystemInfoTest, MemoryLinesInWholeMegabytes)
{
    OS::MemoryStatus memory;
    memory.memoryLoad = 42;
    memory.totalPhysical = 16ull << 30;
    // One byte short of 3 MB must print as 2, which shows that sizes are rounded down.
    memory.availablePhysical = (3ull << 20) - 1;
    memory.totalPageFile = 20ull << 30;
    memory.availablePageFile = 1ull << 20;
    memory.totalVirtual = 1ull << 47;
    // 2^47 bytes are 2^27 = 134217728 MB; taking off 2^30 bytes removes 1024 MB and leaves
    // 134216704.
    memory.availableVirtual = (1ull << 47) - (1ull << 30);
    EXPECT_EQ(CSystemInfo::FormatMemoryLines(memory), " There is  42 percent of memory in use.\r\n "
                                                      " There are 16384 total MB of physical memory.\r\n "
                                                      " There are 2 free  MB of physical memory.\r\n "
                                                      " There are 20480 total MB of paging file.\r\n "
                                                      " There are 1 free  MB of paging file.\r\n "
                                                      " There are 134217728 total MB of virtual memory.\r\n "
                                                      " There are 134216704 free  MB of virtual memory.\r\n "
                                                      " There are 0 free  MB of extended memory.\r\n ");
}

TEST(CSystemInfoTest, ReportTextHasEveryLineInOrder)
{
    // Memory fields left unset here are expected as 0 in the report, so the structs must start out
    // zeroed.
    CrashReportFacts facts;
    facts.year = 2025;
    facts.month = 12;
    facts.day = 5;
    facts.hour = 9;
    facts.minute = 4;
    facts.second = 3;
    facts.exceptionCode = 0xC0000094;
    facts.instructionPointer = 0x401a2b;
    facts.localAddress = "192.0.2.10";
    facts.osName = "Debian (Linux 6.1) 64-bit";
    facts.adapterDescription = "GPU";
    facts.adapterMemoryMB = 512;
    facts.processorName = "CPU X";
    facts.engineSeconds = 61;
    facts.memory.memoryLoad = 50;
    facts.memory.totalPhysical = 2ull << 20;
    facts.versionText = "Ver 1.2";
    facts.revision = 345;
    // The readable part prints date and time without leading zeros, while the closing record after
    // "@@" pads the month and day but not the time. The instruction pointer is padded to eight hex
    // digits in both. The record separates its fields by semicolons and leaves out the memory load
    // and the engine seconds.
    EXPECT_EQ(CSystemInfo::FormatCrashReport(facts),
              " 발생시간 : 2025년12월5일 9:4:3 \r\n "
              "발생원인 : Integer를 0으로 나누었습니다. \r\n "
              "오류주소 : 0x00401a2b \r\n "
              "==================컴퓨터 정보================== \r\n "
              "IP Address\t: 192.0.2.10 \r\n "
              "운영체제\t: Debian (Linux 6.1) 64-bit \r\n "
              "그래픽 카드\t: GPU 512 MB \r\n "
              "CPU\t\t: CPU X \r\n "
              "Time\t\t: 61 \r\n "
              "==================메모리 정보================== \r\n "
              " There is  50 percent of memory in use.\r\n "
              " There are 2 total MB of physical memory.\r\n "
              " There are 0 free  MB of physical memory.\r\n "
              " There are 0 total MB of paging file.\r\n "
              " There are 0 free  MB of paging file.\r\n "
              " There are 0 total MB of virtual memory.\r\n "
              " There are 0 free  MB of virtual memory.\r\n "
              " There are 0 free  MB of extended memory.\r\n "
              "To get extended error information \n- Retrieves information about the system's current usage of "
              "both physical and virtual memory. \r\n "
              "==================개발 정보================== \r\n @@"
              "2025-12-05 9:4:3;0xc0000094;0x00401a2b;Debian (Linux 6.1) 64-bit;GPU 512 MB;CPU X;"
              "2;0;0;0;0;0;0;Ver 1.2;345;192.0.2.10;");
}

TEST(CSystemInfoTest, ReportFileIsInTheKoreanCodePage)
{
    CSystemInfo info;
    // The report is built here without a call to Initialize first.
    info.BuildCrashReport(OS::CaptureCurrentContext(OS::kExceptionAccessViolation), "Ver 9", 1);
    const std::string bytes = info.GetReportFileBytes();
    std::u16string decoded;
    ASSERT_TRUE(OS::CodePageToUtf16(949, bytes, decoded));
    // Decoding the file bytes must give back the whole report, so no character may be lost in the
    // conversion. The inequality below shows that the bytes were converted at all, since the
    // Korean text differs between UTF-8 and code page 949.
    EXPECT_EQ(OS::Utf16ToUtf8(decoded), info.GetReportText());
    EXPECT_NE(bytes, info.GetReportText());
    EXPECT_NE(info.GetReportText().find("발생원인 : 잘못된 참조가 발생하였습니다 \r\n "), std::string::npos);
    EXPECT_NE(info.GetReportText().find(";Ver 9;1;"), std::string::npos);
}
} // namespace
