/*
 * Checks the parsers for Linux system text with fixed samples, then asks the real machine for
 * facts that hold on any host. The parsers take their text as arguments, which lets exact results
 * be tested without depending on the hardware. Registered owner and display devices are installed
 * by the test and taken out again, as they are shared by the whole process.
 */
#include "Platform/OS/SystemInfo.h"

#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

namespace
{
TEST(SystemInfoTest, ProcessorNameIsTheFirstModelNameWithoutLeadingBlanks)
{
    struct Case
    {
        const char* name;
        const char* cpuinfo;
        const char* expected;
    };
    // The first model name wins over later ones. Without any, the capitalized Processor line is
    // used, but the lowercase processor line holds only an index and must not be taken, so the
    // third case gives an empty name. The last sample has 70 digits and keeps 63.
    const Case kCases[] = {
        {"x86",
         "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t:    Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\n"
         "processor\t: 1\nmodel name\t: second\n",
         "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz"},
        {"arm without model name", "processor\t: 0\nBogoMIPS\t: 48.00\nProcessor\t: ARMv7 rev 4 (v7l)\n",
         "ARMv7 rev 4 (v7l)"},
        {"nothing known", "processor\t: 0\nflags\t: fpu\n", ""},
        {"cut to 63", "model name\t: 0123456789012345678901234567890123456789012345678901234567890123456789\n",
         "012345678901234567890123456789012345678901234567890123456789012"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OS::ParseProcessorName(c.cpuinfo), c.expected);
    }
}

TEST(SystemInfoTest, OsReleasePrettyNameLosesItsQuotes)
{
    EXPECT_EQ(
        OS::ParseOsReleasePrettyName("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
        "Debian GNU/Linux 12 (bookworm)");
    // Single quotes are stripped like double ones, and a backslash before a quote inside the value
    // is removed.
    EXPECT_EQ(OS::ParseOsReleasePrettyName("PRETTY_NAME='Say \\\"hi\\\"'\n"), "Say \"hi\"");
    EXPECT_EQ(OS::ParseOsReleasePrettyName("PRETTY_NAME=Plain\n"), "Plain");
    EXPECT_EQ(OS::ParseOsReleasePrettyName("NAME=x\n"), "");
}

TEST(SystemInfoTest, MemoryFiguresComeFromMeminfoAndTheProcessSize)
{
    const char* meminfo = "MemTotal:       16000000 kB\nMemFree:         1000000 kB\nMemAvailable:    4000000 kB\n"
                          "SwapTotal:       2000000 kB\nCommitLimit:    10000000 kB\nCommitted_AS:    3000000 kB\n";
    const char* status = "Name:\tqm\nVmPeak:\t  300000 kB\nVmSize:\t  200000 kB\n";
    OS::MemoryStatus expected;
    // Load is (16000000 - 4000000) / 16000000 = 75 percent. It counts MemAvailable; using MemFree
    // would give about 93.
    expected.memoryLoad = 75;
    expected.totalPhysical = 16000000ull * 1024;
    expected.availablePhysical = 4000000ull * 1024;
    expected.totalPageFile = 10000000ull * 1024;
    // CommitLimit less Committed_AS, 10000000 - 3000000 kB; SwapTotal plays no part in either page
    // file figure.
    expected.availablePageFile = 7000000ull * 1024;
    expected.totalVirtual = 1ull << 47;
    // Address space less the current VmSize, not the larger VmPeak.
    expected.availableVirtual = (1ull << 47) - 200000ull * 1024;
    EXPECT_EQ(OS::ParseMemoryStatus(meminfo, status, 1ull << 47), expected);
    // Missing figures give 0, never a wrapped-around size.
    EXPECT_EQ(OS::ParseMemoryStatus("Committed_AS: 5 kB\n", "", 0), OS::MemoryStatus{});
}

TEST(SystemInfoTest, TheMachineAnswersWithItsOwnFacts)
{
    const OS::OsRelease release = OS::GetOsRelease();
    EXPECT_EQ(release.systemName, "Linux");
    EXPECT_FALSE(release.machine.empty());
    const OS::MemoryStatus memory = OS::GetMemoryStatus();
    EXPECT_GT(memory.totalPhysical, 0u);
    // Real figures vary from host to host, so only relations that must hold everywhere are
    // checked.
    EXPECT_LE(memory.availablePhysical, memory.totalPhysical);
    EXPECT_LE(memory.memoryLoad, 100u);
}

TEST(SystemInfoTest, OwnerAndDisplayDevicesCanBeInstalled)
{
    OS::Testing::SetRegisteredOwner("Ria");
    EXPECT_EQ(OS::GetRegisteredOwner(), "Ria");
    OS::Testing::SetRegisteredOwner(std::nullopt);

    // Expects an empty device list at the start, which is why the test clears its own at the end.
    EXPECT_EQ(OS::GetDisplayDeviceCount(), 0u);
    OS::Testing::SetDisplayDevices({{{"szDescription", std::string("Adapter")}, {"iAdapter", int32_t{0}}}});
    OS::DisplayProperty value;
    ASSERT_TRUE(OS::GetDisplayDeviceProperty(0, "szDescription", value));
    EXPECT_EQ(std::get<std::string>(value), "Adapter");
    // An unknown property and an index past the last device both return false.
    EXPECT_FALSE(OS::GetDisplayDeviceProperty(0, "szMissing", value));
    EXPECT_FALSE(OS::GetDisplayDeviceProperty(1, "szDescription", value));
    OS::Testing::SetDisplayDevices({});
}
} // namespace
