/*
 * Forks children, collects how they ended and offers ways to make them fail. RunProgram prepares
 * the exec arrays and two pipes, forks, and then reads both pipes while PlannedSignal watches the
 * text for the moment to send its signal; after that it reaps the child, or kills it at the
 * deadline. RunInChild is the simple form, with neither pipes nor a time limit. Both turn the wait
 * status into a ChildResult through the same function.
 */
#include "tests/Support/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Testing
{
namespace
{
using Clock = std::chrono::steady_clock;

// A wait status tells of an exit or of a signal, and each value macro has meaning only when its
// test holds. A child killed by SIGKILL gives exited false, exitCode -1, signalled true and signal
// 9.
ChildResult FromStatus(int status)
{
    ChildResult result;
    result.exited = WIFEXITED(status);
    result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
    result.signalled = WIFSIGNALED(status);
    result.signal = result.signalled ? WTERMSIG(status) : 0;
    return result;
}

// The argument and environment arrays, made before the fork: between fork and exec the child of a process
// with threads may only make async-signal-safe calls.
struct ExecArrays
{
    // One pointer array serves both lists: the arguments, a null, the environment, a null. With
    // two arguments and three variables, argumentCount is 3, the first null lands at index 3, and
    // envp starts at index 4.
    explicit ExecArrays(const ProgramRun& run)
    {
        words.push_back(run.program);
        words.insert(words.end(), run.arguments.begin(), run.arguments.end());
        const size_t argumentCount = words.size();
        for (char** variable = environ; *variable; ++variable)
        {
            const std::string entry(*variable);
            // The "=" belongs to the comparison: an override of PATH drops "PATH=/bin" but keeps
            // "PATH_EXTRA=1".
            const auto overridden = [&](const auto& set) { return entry.rfind(set.first + "=", 0) == 0; };
            if (std::none_of(run.environment.begin(), run.environment.end(), overridden)) words.push_back(entry);
        }
        for (const auto& [name, value] : run.environment)
            words.push_back(name + "=" + value);
        // Pointers are taken only once the list of words is complete, since a growing vector moves
        // its strings and would leave them dangling.
        for (std::string& word : words)
            pointers.push_back(word.data());
        pointers.insert(pointers.begin() + static_cast<std::ptrdiff_t>(argumentCount), nullptr);
        pointers.push_back(nullptr);
        argv = pointers.data();
        envp = pointers.data() + argumentCount + 1;
    }

    std::vector<std::string> words;
    std::vector<char*> pointers;
    char** argv = nullptr;
    char** envp = nullptr;
};

// In the forked child: its own process group (so that a time-out kills what it started too), the folder, the
// output pipes, then the program.
[[noreturn]] void ExecProgram(const ProgramRun& run, const ExecArrays& arrays, int out, int err)
{
    ::setpgid(0, 0);
    // The codes follow the shell's custom: 126 when the folder cannot be entered, 127 when the
    // program cannot be started. _exit leaves without running the exit handlers copied from the
    // parent.
    if (!run.workingDirectory.empty() && ::chdir(run.workingDirectory.c_str()) != 0) ::_exit(126);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(run.errorIntoOutput ? out : err, STDERR_FILENO);
    ::execve(run.program.c_str(), arrays.argv, arrays.envp);
    ::_exit(127);
}

// The run's signal: due once the text has shown, sent when due.
class PlannedSignal
{
public:
    PlannedSignal(const ProgramRun& run, pid_t child) : m_run(run), m_child(child) {}

    // The time to wake for the signal, or the deadline when that comes first or no signal is due.
    Clock::time_point WakeBefore(Clock::time_point deadline) const
    {
        return m_due && !m_sent && *m_due < deadline ? *m_due : deadline;
    }

    // Called once per round of the read loop. It searches all the text gathered so far, so a
    // marker split between two reads is still found.
    void Step(const std::string& outText, const std::string& errText)
    {
        if (m_run.signal == 0 || m_sent) return;
        const auto shown = [this](const std::string& text)
        { return text.find(m_run.signalAfterText) != std::string::npos; };
        // The due time is set once; later output that shows the text again does not push it back.
        if (!m_due && (shown(outText) || shown(errText)))
            m_due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(m_run.signalDelaySeconds));
        if (m_due && Clock::now() >= *m_due)
        {
            ::kill(m_child, m_run.signal);
            m_sent = Clock::now();
        }
    }

    double SecondsSinceSent() const
    {
        return m_sent ? std::chrono::duration<double>(Clock::now() - *m_sent).count() : -1.0;
    }

private:
    const ProgramRun& m_run;
    pid_t m_child;
    std::optional<Clock::time_point> m_due;
    std::optional<Clock::time_point> m_sent;
};

// Reads both pipes until both are closed or the deadline passes (sending the planned signal when it is due);
// false on the deadline.
bool ReadUntilClosed(int out, int err, std::string& outText, std::string& errText, Clock::time_point deadline,
                     PlannedSignal& signal)
{
    pollfd fds[] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* texts[] = {&outText, &errText};
    // A pipe closes only when its last writer is gone, so a program the child started and left
    // running with these streams keeps the loop going. A descriptor of -1 marks a finished pipe,
    // which poll ignores.
    while (fds[0].fd >= 0 || fds[1].fd >= 0)
    {
        signal.Step(outText, errText);
        if (Clock::now() >= deadline) return false;
        const auto wake = signal.WakeBefore(deadline);
        // Whole milliseconds round down: with 0.4 ms left, poll returns at once and the loop goes
        // round again. The clamp to 0 matters because poll takes a negative time-out as no limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(wake - Clock::now()).count();
        if (::poll(fds, 2, static_cast<int>(std::max<long long>(left, 0))) < 0 && errno != EINTR) return false;
        for (size_t i = 0; i < 2; ++i)
        {
            // A hang-up is read as well, since the pipe may still hold output; only a read of 0
            // bytes shows that it is drained.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof(buffer));
            if (got > 0)
                texts[i]->append(buffer, static_cast<size_t>(got));
            else if (got == 0 || errno != EINTR)
                fds[i].fd = -1;
        }
    }
    return true;
}

// waitpid has no time limit, so this asks every 10 ms. A wait is still needed after the pipes
// close, because a child can close its streams before it ends.
bool WaitUntil(pid_t child, int& status, Clock::time_point deadline)
{
    while (Clock::now() < deadline)
    {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) return true;
        if (done < 0 && errno != EINTR) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
} // namespace

// When a pipe or the fork fails, the result keeps its defaults: neither exited nor signalled, and
// not timed out.
ProgramResult RunProgram(const ProgramRun& run)
{
    ProgramResult result;
    int out[2];
    int err[2];
    // Close-on-exec keeps the original pipe ends out of the program; the copies dup2 makes as its
    // standard streams do not carry the flag.
    if (::pipe2(out, O_CLOEXEC) != 0) return result;
    if (::pipe2(err, O_CLOEXEC) != 0)
    {
        ::close(out[0]);
        ::close(out[1]);
        return result;
    }
    const ExecArrays arrays(run);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) ExecProgram(run, arrays, out[1], err[1]);
    ::close(out[1]);
    ::close(err[1]);
    // The parent has closed its write ends by now; while it held them, reading would never reach
    // the end.
    if (child > 0)
    {
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(run.timeoutSeconds));
        int status = 0;
        PlannedSignal signal(run, child);
        const bool ended =
            ReadUntilClosed(out[0], err[0], result.standardOutput, result.standardError, deadline, signal) &&
            WaitUntil(child, status, deadline);
        result.secondsAfterSignal = signal.SecondsSinceSent();
        if (!ended)
        {
            // The group exists only once the child has run setpgid, so the child is also killed by
            // its own id. SIGKILL cannot be caught, so the wait below needs no deadline.
            result.timedOut = true;
            ::kill(-child, SIGKILL);
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
            {
            }
        }
        result.status = FromStatus(status);
    }
    ::close(out[0]);
    ::close(err[0]);
    return result;
}

// The body works on a copy of this process: what it changes in memory, failed expectations
// included, stays in the child. It can report through an exit code or a signal. A body that never
// ends blocks the caller.
ChildResult RunInChild(const std::function<void()>& body)
{
    // Text still buffered here would be copied into the child and printed a second time by its own
    // flush.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
    {
        body();
        std::fflush(nullptr);
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return ChildResult{};
    return FromStatus(status);
}

void AdoptOrphans()
{
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
}

void WaitForOrphans()
{
    int status = 0;
    // Ends when waitpid finds no child left. It reaps direct children too, so their results must
    // have been collected before.
    while (::waitpid(-1, &status, 0) > 0 || errno == EINTR)
    {
    }
}

__attribute__((no_sanitize("undefined"))) void WriteThroughNull()
{
    // Read through a volatile so that no optimisation level can see the null and drop or reorder the write.
    volatile int* volatile target = nullptr;
    *target = 1;
}

__attribute__((no_sanitize("undefined"))) void DivideByZero()
{
    // Volatile operands keep the division in the program at run time, where an x86 processor
    // raises SIGFPE for it.
    volatile int dividend = 7;
    volatile int zero = 0;
    volatile int result = dividend / zero;
    (void)result;
}

void FaultOnTwoThreadsAtOnce(void (*prepare)())
{
    // Static, so that the lambda can use it without a capture; only a lambda without captures
    // converts to the function pointer pthread_create takes.
    static pthread_barrier_t barrier;
    pthread_barrier_init(&barrier, nullptr, 2);
    auto fault = [](void* argument) -> void*
    {
        if (argument) reinterpret_cast<void (*)()>(argument)();
        // Waiting after prepare means that neither thread faults before both have finished
        // preparing.
        pthread_barrier_wait(&barrier);
        WriteThroughNull();
        return nullptr;
    };
    pthread_t first;
    pthread_t second;
    pthread_create(&first, nullptr, fault, reinterpret_cast<void*>(prepare));
    pthread_create(&second, nullptr, fault, reinterpret_cast<void*>(prepare));
    pthread_join(first, nullptr);
    pthread_join(second, nullptr);
}
} // namespace Testing
