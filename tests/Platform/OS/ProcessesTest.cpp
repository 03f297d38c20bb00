#include "Platform/OS/Processes.h"

#include "tests/Support/ChildProcess.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{

TEST(ProcessesTest, FindsThisProcessByExecutableNameWithOrWithoutExe)
{
    const uint32_t self = OS::GetCurrentProcessId();
    for (const char* name : {"PlatformTests", "platformtests.EXE", "C:\\Game\\PlatformTests.exe"})
    {
        SCOPED_TRACE(name);
        const auto found = OS::FindProcessesByName(name);
        EXPECT_NE(std::find(found.begin(), found.end(), self), found.end());
    }
    EXPECT_TRUE(OS::FindProcessesByName("NoSuchProgram.exe").empty());
}

TEST(ProcessesTest, ExecutablePathNamesThisProgram)
{
    const std::string path = OS::GetExecutablePath();
    EXPECT_EQ(path, OS::GetExecutableDirectory() + "/PlatformTests");
    EXPECT_EQ(path.front(), '/');
}

TEST(ProcessesTest, HidingReplacesEveryOccurrenceAndKeepsTheLength)
{
    struct Case
    {
        const char* name;
        std::string arguments;
        const char* text;
        std::string expected;
        size_t hidden;
    };
    using namespace std::string_literals;
    const Case kCases[] = {
        {"value", "qm\0--authCode\0s3cret\0"s, "s3cret", "qm\0--authCode\0******\0"s, 1},
        {"twice", "s3cret\0s3cret"s, "s3cret", "******\0******"s, 2},
        {"absent", "qm\0--steam\0"s, "s3cret", "qm\0--steam\0"s, 0},
        {"empty text", "qm\0"s, "", "qm\0"s, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        std::string area = c.arguments;
        EXPECT_EQ(OS::HideTextInArguments(area.data(), area.data() + area.size(), c.text), c.hidden);
        EXPECT_EQ(area, c.expected);
    }
}

TEST(ProcessesTest, HiddenTextIsGoneFromTheVisibleCommandLine)
{
    const Testing::ChildResult result = Testing::RunInChild(
        []
        {
            // The program's own name stands in for a secret argument.
            if (!OS::HideCommandLineText("PlatformTests"))
                ::_exit(2);
            std::ifstream in("/proc/self/cmdline", std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            ::_exit(text.str().find("PlatformTests") == std::string::npos ? 0 : 1);
        });
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 0);
}
} // namespace
