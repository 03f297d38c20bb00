#pragma once
// Fatal signals (segmentation fault, bus error, arithmetic fault, illegal instruction, abort, trap, bad system
// call) as the exception filter saw them. The handler runs on an alternate stack, so a stack overflow is
// reported too; it only records the fault, with the Windows exception code the report uses, and wakes a
// report thread started at installation. The reporter runs on that thread, never inside the handler; the
// faulting thread waits for it (at most kReportTimeLimitSeconds) and then dies of its signal as it would
// have without a handler. When several threads fault at once only the first is reported; the others wait
// until the process ends.
#include <array>
#include <cstdint>
#include <string>

namespace OS
{
constexpr uint32_t kExceptionAccessViolation = 0xC0000005;
constexpr uint32_t kExceptionInvalidParameter = 0xC0000417;
constexpr int32_t kReportTimeLimitSeconds = 60;

struct CrashInfo
{
    int32_t signal = 0; // 0 when the report did not come from a signal
    int32_t signalCode = 0;
    uint32_t exceptionCode = 0;
    uintptr_t faultAddress = 0;
    uintptr_t instructionPointer = 0;
    uint32_t threadId = 0;
    uint32_t frameCount = 0;
    std::array<void*, 64> frames{};
};

using CrashReporter = void (*)(const CrashInfo& crash);

// Installs the handlers for the calling thread's process, gives the calling thread an alternate stack and
// starts the report thread. Installing again only replaces the reporter. False when the report thread or
// the handlers could not be set up.
bool InstallCrashSignalHandlers(CrashReporter reporter);
// Gives the calling thread an alternate signal stack of its own, so that its stack overflow is reported.
// Threads that the program starts call this first; the stack is freed when the thread ends.
bool PrepareThreadForCrashSignals();
// Describes the calling point as a crash with the given code, for faults found by a check rather than a signal.
CrashInfo CaptureCurrentContext(uint32_t exceptionCode);
// Runs the reporter on the report thread for a fault that the process survives, and waits for it. False
// when this process has no report thread (the handlers were not installed in it).
bool ReportCrashAndContinue(const CrashInfo& crash);
// The text that stands in for a minidump: the fault, the frames with their symbols and the memory map.
std::string DescribeCrash(const CrashInfo& crash);
} // namespace OS
