#include "tests/Support/ChildProcess.h"

#include <cerrno>
#include <cstdio>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing
{
ChildResult RunInChild(const std::function<void()>& body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
    {
        body();
        std::fflush(nullptr);
        ::_exit(0);
    }
    ChildResult result;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return result;
    result.exited = WIFEXITED(status);
    result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
    result.signalled = WIFSIGNALED(status);
    result.signal = result.signalled ? WTERMSIG(status) : 0;
    return result;
}

void AdoptOrphans()
{
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
}

void WaitForOrphans()
{
    int status = 0;
    while (::waitpid(-1, &status, 0) > 0 || errno == EINTR)
    {
    }
}

void WriteThroughNull()
{
    *static_cast<volatile int*>(nullptr) = 1;
}

void FaultOnTwoThreadsAtOnce(void (*prepare)())
{
    static pthread_barrier_t barrier;
    pthread_barrier_init(&barrier, nullptr, 2);
    auto fault = [](void* argument) -> void*
    {
        if (argument) reinterpret_cast<void (*)()>(argument)();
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
