#pragma once
// A script instance of the engine's script host: one script's chunk run in an environment table of its own
// on the host's one Lua state, so that main, scene and AI scripts can each define functions of the same name.
// Globals that a script sets stay in its environment; the module tables and Lua's libraries are read through.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VScriptValue.h"

struct lua_State;

class VScriptInstance : public VRefCounter
{
public:
    // Runs the chunk in a new environment; the instance is dead (IsDead) when it does not load or run, which
    // the host has logged with the script's file and line, and when the text is a compiled chunk (logged with
    // the name). The chunk's run is bounded as every call is (VScriptCallLimit), as the function "main chunk".
    VScriptInstance(lua_State* state, uint32_t generation, const std::string& name, const std::string& text);
    ~VScriptInstance() override;
    VScriptInstance(const VScriptInstance&) = delete;
    VScriptInstance& operator=(const VScriptInstance&) = delete;

    const std::string& GetName() const { return m_name; }
    uint64_t GetUniqueID() const { return m_uniqueId; }
    void SetUniqueID(uint64_t id) { m_uniqueId = id; }

    // Whether the script defines a function of that name.
    bool HasFunction(const char* name) const;
    // Calls the function with the values the format describes: "i" an integer, "b" a boolean, "s" a text (null
    // is empty), "o" an engine object as its proxy, "T<module>:<class>;" an address typed as that class, "*"
    // nothing; after ">", "b" and "s" store a result. False when the function is missing or fails (logged with
    // the script's file and line), which includes a call ended by its bound (VScriptCallLimit), or when a value
    // does not match its letter (logged).
    bool ExecuteFunctionArg(const char* function, const char* format, std::initializer_list<VScriptValue> values);
    bool ExecuteFunctionArg(const char* function, const char* format, std::span<const VScriptValue> values);

    // The instance lets its environment go; it answers nothing afterwards.
    void DisposeObject();
    bool IsDead() const;

private:
    // The environment on the stack top; false when the instance or its state is gone.
    bool PushEnvironment() const;

    lua_State* m_state = nullptr;
    uint32_t m_generation = 0;
    int m_environment = -2; // a registry reference; LUA_NOREF until the chunk has run
    std::string m_name;
    uint64_t m_uniqueId = 0;
};
