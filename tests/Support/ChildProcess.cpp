#include "tests/Support/ChildProcess.h"

#include <cerrno>
#include <cstdio>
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
} // namespace Testing
