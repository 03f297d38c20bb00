#include "Platform/OS/Shell.h"

#include "Platform/OS/Testing.h"

#include <mutex>
#include <utility>

namespace OS
{
namespace
{
std::mutex g_requestsLock;
std::vector<ShellRequest> g_requests;
uint32_t g_failures = 0;
} // namespace

bool ShellExecute(std::string_view operation, std::string_view file, std::string_view parameters, int32_t show)
{
    std::lock_guard lock(g_requestsLock);
    g_requests.push_back({std::string(operation), std::string(file), std::string(parameters), show});
    if (g_failures == 0) return true;
    --g_failures;
    return false;
}

namespace Testing
{
std::vector<ShellRequest> TakeShellRequests()
{
    std::lock_guard lock(g_requestsLock);
    return std::exchange(g_requests, {});
}

void FailShellRequests(uint32_t count)
{
    std::lock_guard lock(g_requestsLock);
    g_failures = count;
}
} // namespace Testing
} // namespace OS
