/*
 * Checks process lookup by name, the program's own path, the masking of command line text and the
 * ending of child processes. Tests that alter the process or might hang run in a child through
 * RunInChild and hand their verdict back as an exit code, 0 meaning success. StartWaitingChild
 * supplies a process that is known to be ready before anyone tries to end it.
 */
#include "Platform/OS/Processes.h"

#include "tests/Support/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

TEST(ProcessesTest, FindsThisProcessByExecutableNameWithOrWithoutExe)
{
    const uint32_t self = OS::GetCurrentProcessId();
    // Folder, letter case and the exe suffix must all be ignored, so each spelling finds this same
    // process. The test depends on the binary being called PlatformTests.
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
    // The s suffix keeps the zero bytes that separate arguments; a plain literal would end at the
    // first one. Six letters become six stars, so the separators stay where they were, and an
    // empty text matches nothing instead of matching everywhere.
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

// A child of this process that tells through the pipe when it is ready, then waits to be ended; the alarm ends
// it should nobody else.
pid_t StartWaitingChild(bool ignoresTerminate)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::alarm(30);
        // Set before the ready byte is written, so the parent cannot send SIGTERM while the
        // default action still applies.
        if (ignoresTerminate)
            ::signal(SIGTERM, SIG_IGN);
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(3);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end by now, so a child that dies early gives end of file
    // here instead of a read that blocks forever.
    const bool started = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return started ? child : -1;
}

TEST(ProcessesTest, TerminatingAStartedProcessEndsAndCollectsItEvenWhenItIgnoresTheRequest)
{
    struct Case
    {
        const char* name;
        bool ignoresTerminate;
    };
    const Case kCases[] = {{"ends when asked", false}, {"ignores the request", true}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // In a child of its own, so that a wait without end fails the test instead of stopping it.
        const Testing::ChildResult result = Testing::RunInChild(
            [&c]
            {
                ::alarm(20);
                const pid_t child = StartWaitingChild(c.ignoresTerminate);
                if (child <= 0)
                    ::_exit(2);
                // For the child that ignores SIGTERM this can succeed only by stronger means than
                // asking.
                const bool terminated = OS::TerminateStartedProcess(static_cast<uint32_t>(child));
                // ECHILD shows that the child was already collected. A zombie would return its pid
                // here, and a child still running would return 0.
                const bool collected = ::waitpid(child, nullptr, WNOHANG) == -1 && errno == ECHILD;
                ::_exit(terminated && collected ? 0 : 1);
            });
        // If the alarm goes off, the child ends by SIGALRM and counts as signalled, not exited, so
        // a hang shows up here.
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.exitCode, 0);
    }
    // Zero must be refused, since kill treats pid 0 as the caller's whole process group.
    EXPECT_FALSE(OS::TerminateStartedProcess(0));
}

TEST(ProcessesTest, HiddenTextIsGoneFromTheVisibleCommandLine)
{
    // Hiding overwrites the running process's own arguments, so a child does it and the test
    // program keeps its name.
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
