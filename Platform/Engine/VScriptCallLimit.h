#pragma once
// The bound of a call into a script. While one lives, an instruction-count hook on the state ends the call with
// a Lua error naming the script and the function once the call has run the instruction limit, or as soon as a
// close signal (SIGINT, SIGTERM) waits, so that a script that never returns cannot hold the frame loop and the
// ordinary shutdown follows. A call made while another runs (a binding that calls a script) counts on the
// outermost call's instructions, and an error names the innermost call's script and function.
#include <cstdint>
#include <string>

struct lua_State;
struct lua_Debug;

class VScriptCallLimit
{
public:
    // A few seconds of script work: no script of the game comes near it, a script that never returns soon does.
    static constexpr uint32_t kDefaultInstructionLimit = 300'000'000;

    // The limit (above 0) of every later call.
    static void SetInstructionLimit(uint32_t limit);
    static uint32_t GetInstructionLimit();

    // Bounds the calls made on the state while the object lives; the names go into the error.
    VScriptCallLimit(lua_State* state, std::string script, std::string function);
    ~VScriptCallLimit();
    VScriptCallLimit(const VScriptCallLimit&) = delete;
    VScriptCallLimit& operator=(const VScriptCallLimit&) = delete;

private:
    static void OnInstructions(lua_State* state, lua_Debug* debug);

    lua_State* m_state;
    std::string m_script;
    std::string m_function;
    VScriptCallLimit* m_outer;
};
