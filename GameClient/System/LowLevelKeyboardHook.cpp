#include "GameClient/System/LowLevelKeyboardHook.h"

#include "Platform/OS/Window.h"

namespace
{
OS::HookHandle g_hook = 0;
LowLevelKeyboardHook::ScreenModeSource g_screenMode;

bool IsKeyMessage(uintptr_t message)
{
    return message == OS::kWmKeyDown || message == OS::kWmKeyUp || message == OS::kWmSysKeyDown ||
           message == OS::kWmSysKeyUp;
}
} // namespace

bool LowLevelKeyboardHook::Install(ScreenModeSource screenMode)
{
    if (g_hook) return true;
    g_screenMode = std::move(screenMode);
    g_hook = OS::SetLowLevelKeyboardHook(&LowLevelKeyboardProc);
    return g_hook != 0;
}

void LowLevelKeyboardHook::Uninstall()
{
    if (g_hook) OS::UnhookKeyboardHook(g_hook);
    g_hook = 0;
    g_screenMode = nullptr;
}

bool LowLevelKeyboardHook::IsInstalled()
{
    return g_hook != 0;
}

bool LowLevelKeyboardHook::ShouldSwallowKey(int32_t screenMode, uintptr_t message, const OS::KeyboardHookRecord& record)
{
    if (!IsKeyMessage(message) || screenMode != kScreenModeFullScreen) return false;
    return record.vkCode == OS::kVkLeftWindows || record.vkCode == OS::kVkRightWindows ||
           (record.vkCode == OS::kVkTab && (record.flags & OS::kLlkhfAltDown) != 0);
}

intptr_t LowLevelKeyboardHook::LowLevelKeyboardProc(int32_t code, uintptr_t message,
                                                    const OS::KeyboardHookRecord* record)
{
    const int32_t screenMode = g_screenMode ? g_screenMode() : 0;
    if (record && ShouldSwallowKey(screenMode, message, *record)) return 1;
    return OS::CallNextHookEx(0, code, message, record);
}
