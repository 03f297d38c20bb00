#pragma once
// Keeps a stray Windows key or Alt+Tab from throwing a full-screen player to the desktop: while the screen mode
// is full screen, the hook swallows both Windows keys and Tab with Alt down; everything else goes on.
#include "Platform/OS/KeyboardHook.h"

#include <cstdint>
#include <functional>

class LowLevelKeyboardHook
{
public:
    static constexpr int32_t kScreenModeFullScreen = 2;
    using ScreenModeSource = std::function<int32_t()>;

    // Installs the hook; the screen mode is asked for each key (the option manager's "SCREENMODE").
    static bool Install(ScreenModeSource screenMode);
    static void Uninstall();
    static bool IsInstalled();

    static bool ShouldSwallowKey(int32_t screenMode, uintptr_t message, const OS::KeyboardHookRecord& record);
    // The hook procedure: 1 swallows the key, otherwise the next hook's answer.
    static intptr_t LowLevelKeyboardProc(int32_t code, uintptr_t message, const OS::KeyboardHookRecord* record);
};
