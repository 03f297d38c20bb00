#include "Platform/Storefront/StorefrontCalls.h"

#include "Platform/Storefront/Testing.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Storefront
{
namespace
{
std::mutex g_lock;
std::vector<std::string> g_calls;
} // namespace

namespace Detail
{
void RecordCall(std::string call)
{
    std::lock_guard lock(g_lock);
    g_calls.push_back(std::move(call));
}

void ClearCalls()
{
    std::lock_guard lock(g_lock);
    g_calls.clear();
}
} // namespace Detail

namespace Testing
{
std::vector<std::string> TakeCalls()
{
    std::lock_guard lock(g_lock);
    return std::exchange(g_calls, {});
}
} // namespace Testing
} // namespace Storefront
