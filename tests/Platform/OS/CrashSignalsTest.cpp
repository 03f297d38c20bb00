/*
 * Provokes fatal signals in child processes and compares the report each child leaves with the
 * expected text. A child opens g_reportFile, installs the handlers with WriteReport and then
 * faults, while the parent reads the file afterwards and checks which signal ended the child. The
 * stream has to be open before the handlers go in, because WriteReport receives only the crash and
 * finds its output through that global. Another test reports without ending the process, and the
 * last one describes a hand-filled crash without faulting.
 */
#include "Platform/OS/CrashSignals.h"

#include "tests/Support/ChildProcess.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
FILE* g_reportFile = nullptr;

// Runs on the report thread: writes what it was handed and on which thread it runs.
void WriteReport(const OS::CrashInfo& crash)
{
    // The kernel's thread id is compared with crash.threadId, so the printed flag is 1 only if the
    // faulting thread runs this callback itself. All expected reports have 0 there.
    const long reporter = ::syscall(SYS_gettid);
    std::fprintf(g_reportFile, "code=%08X faulting-thread-reports=%d frames=%d\n", crash.exceptionCode,
                 static_cast<long>(crash.threadId) == reporter ? 1 : 0, crash.frameCount > 0 ? 1 : 0);
    // Death by signal does not flush stdio buffers, so without this the line could be lost with
    // the process.
    std::fflush(g_reportFile);
}

__attribute__((noinline)) int Recurse(int depth)
{
    // Each call takes at least 4 KB, so the 256 KB stack from OnSmallThread is used up within 64
    // levels. Volatile keeps the array from being optimized away.
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    // Far deeper than any stack; the bound only tells the compiler the recursion ends.
    if (depth > (1 << 30)) return 0;
    // Reading frame[0] after the call returns keeps the frame alive and stops the compiler from
    // turning the recursion into a loop that would never overflow.
    return Recurse(depth + 1) + frame[0];
}

// Runs the body on a thread with a small stack of its own, prepared for crash signals.
void OnSmallThread(void (*body)())
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    pthread_create(
        &thread, &attributes,
        [](void* argument) -> void*
        {
            // Preparation runs on the new thread itself and before the body, since an overflowed
            // stack has no room left for a signal handler.
            OS::PrepareThreadForCrashSignals();
            reinterpret_cast<void (*)()>(argument)();
            return nullptr;
        },
        reinterpret_cast<void*>(body));
    pthread_join(thread, nullptr);
}

TEST(CrashSignalsTest, FatalSignalsAreReportedOnceOnTheReportThreadAndStillEndTheProcess)
{
    struct Case
    {
        const char* name;
        std::function<void()> fault;
        int signal;
        // Compared with the whole file, so a second report fails the case too. The two-thread case
        // relies on this: two faults, one line.
        const char* report;
    };
    const Case kCases[] = {
        {"write through null", Testing::WriteThroughNull, SIGSEGV,
         "code=C0000005 faulting-thread-reports=0 frames=1\n"},
        {"stack overflow", [] { OnSmallThread([] { Recurse(0); }); }, SIGSEGV,
         "code=C00000FD faulting-thread-reports=0 frames=1\n"},
        {"abort", [] { std::abort(); }, SIGABRT, "code=C0000025 faulting-thread-reports=0 frames=1\n"},
        {"two threads at once", [] { Testing::FaultOnTwoThreadsAtOnce([] { OS::PrepareThreadForCrashSignals(); }); },
         SIGSEGV, "code=C0000005 faulting-thread-reports=0 frames=1\n"},
#if defined(__x86_64__) || defined(__i386__)
        {"integer division by zero", Testing::DivideByZero, SIGFPE, "code=C0000094 faulting-thread-reports=0 frames=1\n"},
#endif
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Testing::TempDir dir;
        const std::string path = dir.File("report.txt");
        const Testing::ChildResult result = Testing::RunInChild(
            [&]
            {
                g_reportFile = std::fopen(path.c_str(), "w");
                // Exit code 2 leaves the child unsignalled, so a failed installation cannot pass
                // for the expected crash.
                if (!OS::InstallCrashSignalHandlers(WriteReport)) ::_exit(2);
                c.fault();
            });
        EXPECT_TRUE(result.signalled);
        EXPECT_EQ(result.signal, c.signal);
        EXPECT_EQ(dir.Read("report.txt"), c.report);
    }
}

TEST(CrashSignalsTest, AReportedCheckLetsTheProcessGoOn)
{
    Testing::TempDir dir;
    const std::string path = dir.File("report.txt");
    const Testing::ChildResult result = Testing::RunInChild(
        [&]
        {
            g_reportFile = std::fopen(path.c_str(), "w");
            // Nothing is installed yet, so the call must return false and the fallback text
            // becomes the first line of the file. The same call after installation adds the report
            // line behind it.
            if (!OS::ReportCrashAndContinue(OS::CaptureCurrentContext(OS::kExceptionInvalidParameter)))
                std::fputs("not installed\n", g_reportFile);
            OS::InstallCrashSignalHandlers(WriteReport);
            if (!OS::ReportCrashAndContinue(OS::CaptureCurrentContext(OS::kExceptionInvalidParameter))) ::_exit(2);
            std::fclose(g_reportFile);
        });
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(dir.Read("report.txt"), "not installed\ncode=C0000417 faulting-thread-reports=0 frames=1\n");
}

TEST(CrashSignalsTest, TheTextDumpNamesTheFaultAndTheMemoryMap)
{
    OS::CrashInfo crash = OS::CaptureCurrentContext(OS::kExceptionAccessViolation);
    // Signal and address are set by hand because a captured context comes from no real fault; the
    // dump must show both.
    crash.signal = SIGSEGV;
    crash.faultAddress = 0x10;
    const std::string text = OS::DescribeCrash(crash);
    EXPECT_NE(text.find("Signal 11 (SIGSEGV)"), std::string::npos);
    EXPECT_NE(text.find("Exception code 0xC0000005"), std::string::npos);
    EXPECT_NE(text.find("Fault address 0x10\r\n"), std::string::npos);
    EXPECT_NE(text.find("#0 "), std::string::npos);
    EXPECT_NE(text.find("Memory map:\r\n"), std::string::npos);
}
} // namespace
