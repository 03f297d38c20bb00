#include "Platform/OS/CrashSignals.h"

#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <execinfo.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <sstream>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace OS
{
namespace
{
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr size_t kAltStackBytes = 128 * 1024;
// A fault this far below the lowest address of a thread's stack is taken as its stack overflowing.
constexpr uintptr_t kStackGuardBytes = 1024 * 1024;
constexpr uint32_t kExceptionStackOverflow = 0xC00000FD;

std::mutex g_installLock;
pid_t g_installedProcess = 0;
std::atomic<CrashReporter> g_reporter{nullptr};
std::atomic<pid_t> g_reportThread{0};
// The thread whose fault is being reported; 0 while none is.
std::atomic<pid_t> g_claimant{0};
int g_wakePipe[2] = {-1, -1};
int g_donePipe[2] = {-1, -1};
// Written by the claimant before it wakes the report thread, read by that thread after it woke.
CrashInfo g_crash;

struct AlternateStack
{
    void* memory = nullptr;
    ~AlternateStack()
    {
        if (!memory) return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        ::sigaltstack(&off, nullptr);
        std::free(memory);
    }
};
thread_local AlternateStack t_alternateStack;
// The lowest address of the thread's stack, apart from the stack's owner: the signal handler reads it, and a
// thread-local with a destructor would register that destructor (allocating) on its first use in the handler.
thread_local uintptr_t t_stackLow = 0;

pid_t CurrentThreadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

uintptr_t LowestStackAddress()
{
    pthread_attr_t attributes;
    if (::pthread_getattr_np(::pthread_self(), &attributes) != 0) return 0;
    void* low = nullptr;
    size_t size = 0;
    ::pthread_attr_getstack(&attributes, &low, &size);
    ::pthread_attr_destroy(&attributes);
    return reinterpret_cast<uintptr_t>(low);
}

uint32_t FloatingPointCode(int code)
{
    switch (code)
    {
    case FPE_INTDIV:
        return 0xC0000094;
    case FPE_INTOVF:
        return 0xC0000095;
    case FPE_FLTDIV:
        return 0xC000008E;
    case FPE_FLTOVF:
        return 0xC0000091;
    case FPE_FLTUND:
        return 0xC0000093;
    case FPE_FLTRES:
        return 0xC000008F;
    case FPE_FLTSUB:
        return 0xC000008C;
    default:
        return 0xC0000090;
    }
}

uint32_t ExceptionCodeFor(int signal, int code, uintptr_t faultAddress)
{
    switch (signal)
    {
    case SIGSEGV:
    {
        const uintptr_t low = t_stackLow;
        const bool belowStack = low != 0 && faultAddress < low && faultAddress + kStackGuardBytes >= low;
        return belowStack ? kExceptionStackOverflow : kExceptionAccessViolation;
    }
    case SIGBUS:
        return code == BUS_ADRALN ? 0x80000002 : 0xC0000006;
    case SIGFPE:
        return FloatingPointCode(code);
    case SIGILL:
        return code == ILL_PRVOPC || code == ILL_PRVREG ? 0xC0000096 : 0xC000001D;
    case SIGTRAP:
        return 0x80000003;
    case SIGSYS:
        return 0xC0000096;
    default:
        return 0xC0000025;
    }
}

uintptr_t InstructionPointerOf(const void* context)
{
    const auto* user = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<uintptr_t>(user->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
    return static_cast<uintptr_t>(user->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
    return static_cast<uintptr_t>(user->uc_mcontext.pc);
#else
    (void)user;
    return 0;
#endif
}

void DieOf(int signal)
{
    struct sigaction action
    {
    };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    // Blocked while the handler runs: it arrives, with its default effect, when the handler returns.
    ::raise(signal);
}

void WriteByte(int fd)
{
    const char byte = 1;
    while (::write(fd, &byte, 1) < 0 && errno == EINTR)
    {
    }
}

// Waits for the report thread's answer, at most the time limit. Everything here is safe inside a handler.
void WaitForReport()
{
    pollfd done{g_donePipe[0], POLLIN, 0};
    int waited = 0;
    while (waited < kReportTimeLimitSeconds)
    {
        const int ready = ::poll(&done, 1, 1000);
        if (ready > 0)
        {
            char byte = 0;
            while (::read(g_donePipe[0], &byte, 1) < 0 && errno == EINTR)
            {
            }
            return;
        }
        if (ready == 0) ++waited;
    }
}

void HandOver(const CrashInfo& crash)
{
    g_crash = crash;
    std::atomic_thread_fence(std::memory_order_release);
    WriteByte(g_wakePipe[1]);
    WaitForReport();
}

extern "C" void OnFatalSignal(int signal, siginfo_t* info, void* context)
{
    const int savedErrno = errno;
    const pid_t self = CurrentThreadId();
    pid_t claimant = 0;
    if (self == g_reportThread.load() || !g_claimant.compare_exchange_strong(claimant, self))
    {
        // The report itself failed, or this thread failed again inside its own report: die at once.
        if (self == g_reportThread.load() || claimant == self)
        {
            DieOf(signal);
            return;
        }
        // Another thread is being reported; the process ends when that is done.
        for (;;)
            ::pause();
    }
    CrashInfo crash;
    crash.signal = signal;
    crash.signalCode = info ? info->si_code : 0;
    crash.faultAddress = info ? reinterpret_cast<uintptr_t>(info->si_addr) : 0;
    crash.exceptionCode = ExceptionCodeFor(signal, crash.signalCode, crash.faultAddress);
    crash.instructionPointer = context ? InstructionPointerOf(context) : 0;
    crash.threadId = static_cast<uint32_t>(self);
    crash.frameCount = static_cast<uint32_t>(::backtrace(crash.frames.data(), crash.frames.size()));
    HandOver(crash);
    DieOf(signal);
    errno = savedErrno;
}

void* ReportThreadMain(void*)
{
    g_reportThread = CurrentThreadId();
    const int wake = g_wakePipe[0];
    for (;;)
    {
        char byte = 0;
        const ssize_t got = ::read(wake, &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return nullptr;
        std::atomic_thread_fence(std::memory_order_acquire);
        if (const CrashReporter reporter = g_reporter.load()) reporter(g_crash);
        WriteByte(g_donePipe[1]);
    }
}

bool StartReportThread()
{
    if (::pipe2(g_wakePipe, O_CLOEXEC) != 0 || ::pipe2(g_donePipe, O_CLOEXEC) != 0) return false;
    // Asynchronous signals belong to the other threads; the report thread only reports.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    for (const int signal : kFatalSignals)
        sigdelset(&all, signal);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous);
    pthread_t thread;
    const bool started = ::pthread_create(&thread, nullptr, ReportThreadMain, nullptr) == 0;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (started) ::pthread_detach(thread);
    return started;
}

const char* SignalName(int signal)
{
    switch (signal)
    {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    case SIGTRAP:
        return "SIGTRAP";
    case SIGSYS:
        return "SIGSYS";
    default:
        return "none";
    }
}
} // namespace

bool PrepareThreadForCrashSignals()
{
    if (t_alternateStack.memory) return true;
    void* memory = std::malloc(kAltStackBytes);
    if (!memory) return false;
    stack_t stack{};
    stack.ss_sp = memory;
    stack.ss_size = kAltStackBytes;
    if (::sigaltstack(&stack, nullptr) != 0)
    {
        std::free(memory);
        return false;
    }
    t_alternateStack.memory = memory;
    t_stackLow = LowestStackAddress();
    return true;
}

bool InstallCrashSignalHandlers(CrashReporter reporter)
{
    std::lock_guard lock(g_installLock);
    g_reporter = reporter;
    // A forked child has the handlers but not the report thread: it installs anew.
    if (g_installedProcess == ::getpid()) return true;
    if (!PrepareThreadForCrashSignals() || !StartReportThread()) return false;
    // The unwinder loads its library on first use; do that now rather than inside a handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    struct sigaction action
    {
    };
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals)
        if (::sigaction(signal, &action, nullptr) != 0) return false;
    g_installedProcess = ::getpid();
    return true;
}

CrashInfo CaptureCurrentContext(uint32_t exceptionCode)
{
    CrashInfo crash;
    crash.exceptionCode = exceptionCode;
    crash.threadId = static_cast<uint32_t>(CurrentThreadId());
    crash.instructionPointer = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    crash.frameCount = static_cast<uint32_t>(::backtrace(crash.frames.data(), crash.frames.size()));
    return crash;
}

bool ReportCrashAndContinue(const CrashInfo& crash)
{
    if (g_installedProcess != ::getpid()) return false;
    // While another thread's fault is being reported there is nothing more to report.
    pid_t claimant = 0;
    if (!g_claimant.compare_exchange_strong(claimant, CurrentThreadId())) return true;
    HandOver(crash);
    g_claimant = 0;
    return true;
}

std::string DescribeCrash(const CrashInfo& crash)
{
    std::string text;
    text += Format("Signal %d (%s), code %d\r\n", crash.signal, SignalName(crash.signal), crash.signalCode);
    text += Format("Exception code 0x%08X\r\n", crash.exceptionCode);
    text += Format("Fault address 0x%I64x\r\n", static_cast<uint64_t>(crash.faultAddress));
    text += Format("Instruction pointer 0x%I64x\r\n", static_cast<uint64_t>(crash.instructionPointer));
    text += Format("Thread %u\r\n\r\nFrames:\r\n", crash.threadId);
    const int count = static_cast<int>(std::min<uint32_t>(crash.frameCount, crash.frames.size()));
    char** symbols = ::backtrace_symbols(crash.frames.data(), count);
    for (int i = 0; i < count; ++i)
        text += Format("#%d %s\r\n", i, symbols ? symbols[i] : "?");
    std::free(symbols);
    std::ifstream maps("/proc/self/maps");
    std::stringstream map;
    map << maps.rdbuf();
    text += "\r\nMemory map:\r\n" + map.str();
    return text;
}
} // namespace OS
