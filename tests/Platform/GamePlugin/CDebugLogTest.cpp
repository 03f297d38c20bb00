/*
 * Tests the process-wide log: which lines its levels pass on to listeners and to the crash file,
 * and how it behaves when levels change or listeners go while another thread is writing. The log
 * is a singleton whose settings outlast a test, so tests that lower a level raise it to 2 again.
 */
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CDebugLogListener.h"

#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
TEST(CDebugLogTest, FormatsWindowsFormatsAndFiltersByLevel)
{
    Testing::LogCapture capture;
    CDebugLog* log = CDebugLog::GetInstance();
    // Level 1 passes levels 0 and 1 and drops the line of level 2.
    log->SetNormalLogLv(1);
    log->ShowLog(0, "CreateMonster>> Wrong table ID(%d)", 42);
    // %I64d is the Windows form for a 64-bit integer; 1 << 40 does not fit in 32 bits, so a
    // shortened argument would show.
    log->ShowLog(1, "exp %I64d", int64_t{1} << 40);
    log->ShowLog(2, "send_eSUB_CMD_LOGIN");
    log->SetNormalLogLv(2);
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"CreateMonster>> Wrong table ID(42)", "exp 1099511627776"}));
}

TEST(CDebugLogTest, CrashLogFileHoldsRetainedLinesUpToTheCrashLevel)
{
    Testing::TempDir dir;
    CDebugLog* log = CDebugLog::GetInstance();
    log->SetCrashLogLv(0);
    log->ShowLog(0, "error line");
    log->ShowLog(1, "info line");
    // The file is made from lines logged earlier, with the crash level still at 0, which keeps the
    // info line out.
    ASSERT_TRUE(log->CreateCrashLogFile(dir.File("crash.log").c_str()));
    log->SetCrashLogLv(2);
    const std::string text = dir.Read("crash.log");
    EXPECT_NE(text.find("error line\n"), std::string::npos);
    EXPECT_EQ(text.find("info line"), std::string::npos);
}
// The transport's workers log while the main thread changes the levels and the console switch; a
// ThreadSanitizer build reports any of them read or written without order.
TEST(CDebugLogTest, LevelsChangeWhileAnotherThreadLogs)
{
    Testing::LogCapture capture;
    CDebugLog* log = CDebugLog::GetInstance();
    const bool console = log->IsConsoleOutput();
    std::thread worker(
        [log]
        {
            for (int i = 0; i < 200; ++i)
                log->ShowLog(2, "worker line %d", i);
        });
    for (int i = 0; i < 200; ++i)
    {
        log->SetNormalLogLv(i % 3);
        log->SetCrashLogLv(i % 3);
        log->SetConsoleOutput(false);
    }
    worker.join();
    // The loop ends with i = 199, and 199 % 3 leaves level 1, at which the line "after" would be
    // dropped. The worker has been joined, so nothing can follow that line.
    log->SetNormalLogLv(2);
    log->SetCrashLogLv(2);
    log->SetConsoleOutput(console);
    log->ShowLog(2, "after");
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines().back(), "after");
}

// A test's capture goes while a network worker still logs: once RemoveListener has returned, the listener (and
// whatever it writes to) must never be called again, or the worker writes into a destroyed capture.
TEST(CDebugLogTest, ARemovedListenerIsNotCalledByAThreadThatWasAlreadyLogging)
{
    CDebugLog* log = CDebugLog::GetInstance();
    std::atomic<bool> stop = false;
    std::thread worker(
        [log, &stop]
        {
            while (!stop.load())
                log->ShowLog(0, "worker line");
        });
    for (int round = 0; round < 200; ++round)
    {
        // Both flags live for one round only and the listener refers to them, so a late call would
        // touch destroyed objects.
        std::atomic<bool> removed = false;
        std::atomic<int> callsAfterRemoval = 0;
        const uint32_t handle = log->AddListener(
            [&](int32_t, const std::string&)
            {
                if (removed.load()) ++callsAfterRemoval;
            });
        std::this_thread::yield();
        log->RemoveListener(handle);
        // Set only once RemoveListener has returned, so a call that was running during the removal
        // is not counted.
        removed = true;
        std::this_thread::yield();
        EXPECT_EQ(callsAfterRemoval.load(), 0) << "round " << round;
    }
    stop = true;
    worker.join();
}

TEST(CDebugLogTest, AListenerMayLogAndRemoveItselfWhileItIsCalled)
{
    Testing::LogCapture capture;
    CDebugLog* log = CDebugLog::GetInstance();
    uint32_t handle = 0;
    // The listener captures handle by reference, since its value is known only when AddListener
    // returns, before the first line is logged.
    handle = log->AddListener(
        [&](int32_t, const std::string& line)
        {
            // The nested ShowLog calls this listener again with its own line; without this check
            // it would log without end.
            if (line != "first") return;
            log->ShowLog(0, "from the listener");
            log->RemoveListener(handle);
        });
    log->ShowLog(0, "first");
    log->ShowLog(0, "first");
    // The second "first" brings no extra line, because the listener removed itself during the
    // first.
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"first", "from the listener", "first"}));
}
} // namespace
