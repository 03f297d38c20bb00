#pragma once
// The low-level keyboard hook as SetWindowsHookEx gave it: one procedure that sees every key message before the
// program does and may swallow it. Nothing on Linux calls it; tests feed key messages through it.
#include <cstdint>

namespace OS
{
constexpr uint32_t kVkTab = 0x09;
constexpr uint32_t kVkLeftWindows = 0x5B;
constexpr uint32_t kVkRightWindows = 0x5C;
// The record's flag: Alt was down with the key.
constexpr uint32_t kLlkhfAltDown = 0x20;

struct KeyboardHookRecord
{
    uint32_t vkCode = 0;
    uint32_t scanCode = 0;
    uint32_t flags = 0;
    uint32_t time = 0;
    uintptr_t extraInfo = 0;
};

using KeyboardHookProc = intptr_t (*)(int32_t code, uintptr_t message, const KeyboardHookRecord* record);
using HookHandle = uintptr_t;

// Null when a hook is installed already.
HookHandle SetLowLevelKeyboardHook(KeyboardHookProc proc);
bool UnhookKeyboardHook(HookHandle hook);
// The next hook in the chain: here there is none, and the key goes on (0).
intptr_t CallNextHookEx(HookHandle hook, int32_t code, uintptr_t message, const KeyboardHookRecord* record);
} // namespace OS
