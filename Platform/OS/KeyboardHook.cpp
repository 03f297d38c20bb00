/*
 * Holds at most one hook procedure, and whether the pointer is null is the whole installed state.
 */
#include "Platform/OS/KeyboardHook.h"

#include "Platform/OS/Testing.h"

namespace OS
{
namespace
{
constexpr HookHandle kHookHandle = 13;
KeyboardHookProc g_proc = nullptr;
} // namespace

HookHandle SetLowLevelKeyboardHook(KeyboardHookProc proc)
{
    if (g_proc || !proc) return 0;
    g_proc = proc;
    return kHookHandle;
}

bool UnhookKeyboardHook(HookHandle hook)
{
    // A second unhook fails because the pointer is already null, although the handle is the same
    // constant for each installation.
    if (hook != kHookHandle || !g_proc) return false;
    g_proc = nullptr;
    return true;
}

intptr_t CallNextHookEx(HookHandle, int32_t, uintptr_t, const KeyboardHookRecord*)
{
    return 0;
}

namespace Testing
{
bool IsKeyboardHookInstalled()
{
    return g_proc != nullptr;
}

bool FeedKeyboardHook(uint32_t message, uint32_t vkCode, uint32_t flags)
{
    if (!g_proc) return false;
    const KeyboardHookRecord record{vkCode, 0, flags, 0, 0};
    // A non-zero return from the procedure means it swallowed the key. The record lives only for
    // this call.
    return g_proc(0, message, &record) != 0;
}
} // namespace Testing
} // namespace OS
