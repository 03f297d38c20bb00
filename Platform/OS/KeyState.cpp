/*
 * Keeps the toggled keys in a locked set: a key is on while it is in the set, so each starts off
 * and setting the same state twice changes nothing.
 */
#include "Platform/OS/KeyState.h"

#include <mutex>
#include <set>

namespace
{
std::mutex g_toggledLock;
std::set<int32_t> g_toggled;
} // namespace

bool OS::IsKeyToggled(int32_t virtualKey)
{
    std::lock_guard<std::mutex> guard(g_toggledLock);
    return g_toggled.count(virtualKey) != 0;
}

void OS::Testing::SetKeyToggled(int32_t virtualKey, bool toggled)
{
    std::lock_guard<std::mutex> guard(g_toggledLock);
    if (toggled)
        g_toggled.insert(virtualKey);
    else
        g_toggled.erase(virtualKey);
}
