#include "Platform/Engine/VScriptCallLimit.h"

#include "Platform/OS/Window.h"

#include <lua.hpp>

#include <cstdio>

namespace
{
// Instructions between two looks at the count and the signal: a small cost to the script, a short wait for
// the signal.
constexpr int kInstructionsPerLook = 10'000;

uint32_t g_instructionLimit = VScriptCallLimit::kDefaultInstructionLimit;
// The innermost call that runs, null between calls; the instructions that the outermost call has run.
VScriptCallLimit* g_innermostCall = nullptr;
uint64_t g_instructionsRun = 0;
} // namespace

void VScriptCallLimit::SetInstructionLimit(uint32_t limit)
{
    g_instructionLimit = limit;
}

uint32_t VScriptCallLimit::GetInstructionLimit()
{
    return g_instructionLimit;
}

VScriptCallLimit::VScriptCallLimit(lua_State* state, std::string script, std::string function)
    : m_state(state), m_script(std::move(script)), m_function(std::move(function)), m_outer(g_innermostCall)
{
    g_innermostCall = this;
    if (m_outer) return;
    g_instructionsRun = 0;
    lua_sethook(m_state, &VScriptCallLimit::OnInstructions, LUA_MASKCOUNT, kInstructionsPerLook);
}

VScriptCallLimit::~VScriptCallLimit()
{
    g_innermostCall = m_outer;
    if (!m_outer) lua_sethook(m_state, nullptr, 0, 0);
}

// A coroutine started in a call keeps the hook after it; it runs no call's count until a call resumes it.
void VScriptCallLimit::OnInstructions(lua_State* state, lua_Debug*)
{
    const VScriptCallLimit* call = g_innermostCall;
    if (!call) return;
    const int looked = lua_gethookcount(state);
    g_instructionsRun += static_cast<uint64_t>(looked);
    const bool signalled = OS::IsCloseSignalPending();
    if (!signalled && g_instructionsRun < g_instructionLimit)
    {
        if (looked != kInstructionsPerLook)
            lua_sethook(state, &VScriptCallLimit::OnInstructions, LUA_MASKCOUNT, kInstructionsPerLook);
        return;
    }
    // From here on every instruction raises the error again, so that the script's own pcall cannot keep the
    // call running.
    lua_sethook(state, &VScriptCallLimit::OnInstructions, LUA_MASKCOUNT, 1);
    char message[512];
    if (signalled)
        std::snprintf(message, sizeof(message), "'%s' of %s ended by a close signal", call->m_function.c_str(),
                      call->m_script.c_str());
    else
        std::snprintf(message, sizeof(message), "'%s' of %s ended after %u instructions (ScriptInstructionLimit)",
                      call->m_function.c_str(), call->m_script.c_str(), g_instructionLimit);
    lua_pushstring(state, message);
    lua_error(state);
}
