#pragma once
// Every hook of the program in one enumeration, and the one list of the hooks that still wait for their
// subsystem (WaitingHooks.inc). Start-up binds every hook that is not on the list; the list names what each
// waiting hook waits for.
#include <functional>
#include <span>
#include <string_view>

class HookBase;

struct WaitingHook
{
    const char* owner;
    const char* hook;
    const char* holder;   // the class that will answer
    const char* member;   // its member that will answer; null while the class itself does not exist
    const char* waitsFor; // the subsystem, in words
};

std::span<const WaitingHook> GetWaitingHooks();
// The row of the hook, or null when it does not wait.
const WaitingHook* FindWaitingHook(std::string_view owner, std::string_view hook);
// Visits every hook of every hook struct the program has.
void ForEachProgramHook(const std::function<void(const HookBase& hook)>& visit);
