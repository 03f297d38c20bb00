/*
 * Runs one script in an environment table of its own and later calls its functions by name with
 * typed values. The constructor runs the chunk and keeps the environment as a registry reference;
 * a call fetches the function from there, pushes arguments by the letters of a format and copies
 * results out through pointers. Both go through ProtectedCall. The reference counts only for the
 * state generation it was made in, so IsDead is asked before it is used.
 */
#include "Platform/Engine/VScriptInstance.h"

#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptCallLimit.h"
#include "Platform/Engine/VScriptRuntime.h"
#include "Platform/Engine/VScriptTextChunks.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <lua.hpp>

#include <string_view>
#include <vector>

namespace
{
void LogLuaError(lua_State* state)
{
    const char* message = lua_tostring(state, -1);
    CDebugLog::GetInstance()->ShowLog(0, "Lua Error : %s", message ? message : "(no message)");
    lua_pop(state, 1);
}

// The message handler of every call: an error raised without a position (the binding's fixed texts) gets the
// file and line of the script that made the failing call, so that the log names them.
int LocateError(lua_State* state)
{
    const char* message = lua_tostring(state, 1);
    lua_Debug frame;
    // Level 0 is this handler, so the search starts at the function that raised the error. C
    // functions have no current line and are passed over until a Lua frame is found. An error
    // value without text skips the loop and is returned as it is.
    for (int level = 1; message && lua_getstack(state, level, &frame); ++level)
    {
        lua_getinfo(state, "Sl", &frame);
        if (frame.currentline <= 0) continue;
        const std::string where = std::string(frame.short_src) + ":" + std::to_string(frame.currentline) + ":";
        if (std::string_view(message).starts_with(frame.short_src)) return 1;
        lua_pushstring(state, (where + " " + message).c_str());
        return 1;
    }
    return 1;
}

// The name of a script's chunk run as a function, as Lua's own messages call it.
constexpr const char* kMainChunk = "main chunk";

// Calls the function below its arguments with the message handler, bounded as the script's function; the
// handler is gone afterwards.
int ProtectedCall(lua_State* state, int arguments, int results, const std::string& script, const char* name)
{
    // With 5 values on the stack and 2 arguments, the function is at 3. The handler takes slot 3
    // and moves the function to 4. Removing the handler afterwards leaves the results, or the one
    // error value, starting at slot 3.
    const int function = lua_gettop(state) - arguments;
    lua_pushcfunction(state, &LocateError);
    lua_insert(state, function);
    const VScriptCallLimit limit(state, script, name);
    const int status = lua_pcall(state, arguments, results, function);
    lua_remove(state, function);
    return status;
}

template <class T> const T* ValueOf(std::span<const VScriptValue> values, size_t index)
{
    // Null both for an index past the end and for a value of another type, so callers treat too
    // few values and wrong types alike.
    return index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
}

// "T<module>:<class>;": an address typed as the class of that module; nil when either is unknown.
bool PushTypedAddress(lua_State* state, const char*& format, const void* address)
{
    const char* end = format;
    while (*end && *end != ';')
        ++end;
    if (!*end) return false;
    const std::string typeName(format, end);
    // Leaves the format on the semicolon, which the caller's loop then steps over. In
    // "TVision:hkvVec3;i" the module is Vision, the class is hkvVec3 and the next letter read is
    // i.
    format = end;
    const size_t colon = typeName.find(':');
    const VScript::Module* module = colon == std::string::npos ? nullptr : VScript::FindModule(typeName.substr(0, colon).c_str());
    VScript::Type* type = module ? VScript::FindClassType(*module, typeName.substr(colon + 1).c_str()) : nullptr;
    if (type)
        VScript::PushObject(state, const_cast<void*>(address), *type, false);
    else
        lua_pushnil(state);
    return true;
}

// Pushes the values of the letters before ">"; false for a value that does not match its letter.
bool PushArguments(lua_State* state, const char*& format, std::span<const VScriptValue> values, size_t& used,
                   int& pushed)
{
    for (; *format && *format != '>'; ++format)
    {
        const char letter = *format;
        if (letter == '*') continue;
        const size_t index = used++;
        if (letter == 'i')
        {
            const int32_t* value = ValueOf<int32_t>(values, index);
            const uint32_t* unsignedValue = ValueOf<uint32_t>(values, index);
            if (!value && !unsignedValue) return false;
            lua_pushnumber(state, value ? static_cast<lua_Number>(*value) : static_cast<lua_Number>(*unsignedValue));
        }
        else if (letter == 'b')
        {
            const bool* flag = ValueOf<bool>(values, index);
            const int32_t* number = ValueOf<int32_t>(values, index);
            if (!flag && !number) return false;
            lua_pushboolean(state, flag ? *flag : *number != 0);
        }
        else if (letter == 's')
        {
            const char* const* text = ValueOf<const char*>(values, index);
            if (!text) return false;
            lua_pushstring(state, *text ? *text : "");
        }
        else if (letter == 'o')
        {
            VTypedObject* const* object = ValueOf<VTypedObject*>(values, index);
            if (!object) return false;
            LUA_PushObjectProxy(state, *object);
        }
        else if (letter == 'T')
        {
            const void* const* address = ValueOf<const void*>(values, index);
            ++format;
            if (!address || !PushTypedAddress(state, format, *address)) return false;
        }
        else
            return false;
        ++pushed;
    }
    return true;
}

int CountResults(const char* format)
{
    int results = 0;
    for (; *format; ++format)
        if (*format != '*') ++results;
    return results;
}

bool StoreResults(lua_State* state, const char* format, std::span<const VScriptValue> values, size_t used,
                  int results)
{
    bool stored = true;
    // The first result lies deepest: for "bs" the boolean is at -2 and the text at -1.
    int index = -results;
    for (; *format; ++format, ++index, ++used)
    {
        if (*format == 'b')
        {
            bool* const* out = ValueOf<bool*>(values, used);
            // lua_pcall fills missing results with nil, which stores false here and an empty text
            // below. A null target drops its result without failing; a target that is absent or of
            // another type makes the answer false, yet the remaining results are still stored.
            if (out && *out) **out = lua_toboolean(state, index) != 0;
            stored = stored && out;
        }
        else if (*format == 's')
        {
            std::string* const* out = ValueOf<std::string*>(values, used);
            const char* text = lua_tostring(state, index);
            if (out && *out) **out = text ? text : "";
            stored = stored && out;
        }
    }
    lua_pop(state, results);
    return stored;
}
} // namespace

VScriptInstance::VScriptInstance(lua_State* state, uint32_t generation, const std::string& name,
                                 const std::string& text)
    : m_state(state), m_generation(generation), m_environment(LUA_NOREF), m_name(name)
{
    // luaL_loadbuffer takes compiled chunks as well as source, so this test has to come first. An
    // early return leaves m_environment at LUA_NOREF, which is what makes the instance dead.
    if (VScriptTextChunks::IsCompiled(text))
    {
        CDebugLog::GetInstance()->ShowLog(0, "Lua Error : %s%s", name.c_str(),
                                          std::string(VScriptTextChunks::RefusalText()).c_str());
        return;
    }
    // The "@" marks the name as a file name, so Lua's messages start with "name:line:", the form
    // LocateError looks for.
    const std::string chunkName = "@" + name;
    if (luaL_loadbuffer(state, text.data(), text.size(), chunkName.c_str()) != 0)
    {
        LogLuaError(state);
        return;
    }
    // The first table becomes the environment, the second its metatable. Reading a name that the
    // environment lacks falls through to the globals, while assigning one creates it in the
    // environment.
    lua_newtable(state);
    lua_newtable(state);
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    lua_setfield(state, -2, "__index");
    lua_setmetatable(state, -2);
    lua_pushvalue(state, -1);
    lua_setfenv(state, -3);
    // Puts the environment below the chunk: the call uses up the chunk and leaves the environment
    // on top for luaL_ref, or for the pop after a failure.
    lua_insert(state, -2);
    if (ProtectedCall(state, 0, 0, m_name, kMainChunk) != 0)
    {
        LogLuaError(state);
        lua_pop(state, 1);
        return;
    }
    m_environment = luaL_ref(state, LUA_REGISTRYINDEX);
}

VScriptInstance::~VScriptInstance()
{
    DisposeObject();
}

void VScriptInstance::DisposeObject()
{
    // The reference number means nothing in another state, so it is released only while its own
    // state is current. Setting LUA_NOREF afterwards lets the destructor run this again without
    // effect.
    if (!IsDead()) luaL_unref(m_state, LUA_REGISTRYINDEX, m_environment);
    m_environment = LUA_NOREF;
}

bool VScriptInstance::IsDead() const
{
    IVScriptManager* host = Vision::GetScriptManager();
    // The generation tells a replaced state from the one the constructor got. It is read only once
    // the host and its state are known to exist.
    return m_environment == LUA_NOREF || !host || !host->HasMasterState() || host->GetStateGeneration() != m_generation;
}

bool VScriptInstance::PushEnvironment() const
{
    if (IsDead()) return false;
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, m_environment);
    return true;
}

bool VScriptInstance::HasFunction(const char* name) const
{
    if (!name || !PushEnvironment()) return false;
    lua_getfield(m_state, -1, name);
    const bool isFunction = lua_isfunction(m_state, -1);
    lua_pop(m_state, 2);
    return isFunction;
}

bool VScriptInstance::ExecuteFunctionArg(const char* function, const char* format,
                                         std::initializer_list<VScriptValue> values)
{
    return ExecuteFunctionArg(function, format, std::span<const VScriptValue>(values.begin(), values.size()));
}

bool VScriptInstance::ExecuteFunctionArg(const char* function, const char* format,
                                         std::span<const VScriptValue> values)
{
    if (!function || !PushEnvironment()) return false;
    CDebugLog* log = CDebugLog::GetInstance();
    // The stack height before the environment was pushed. Every exit below returns to it, which
    // also clears arguments left by a failed PushArguments.
    const int top = lua_gettop(m_state) - 1;
    lua_getfield(m_state, -1, function);
    lua_remove(m_state, -2);
    if (!lua_isfunction(m_state, -1))
    {
        log->ShowLog(0, "Lua Error : function '%s' does not exist (%s)", function, m_name.c_str());
        lua_settop(m_state, top);
        return false;
    }
    const char* letters = format ? format : "";
    size_t used = 0;
    int pushed = 0;
    if (!PushArguments(m_state, letters, values, used, pushed))
    {
        log->ShowLog(0, "ExecuteFunctionArg>> '%s' does not match its values (%s)", format ? format : "", function);
        lua_settop(m_state, top);
        return false;
    }
    // The letters now stand at ">" or at the end. For "is>b" two values are used up, the result
    // letters are "b", and the third value is the target.
    const char* resultLetters = *letters == '>' ? letters + 1 : letters;
    const int results = CountResults(resultLetters);
    if (ProtectedCall(m_state, pushed, results, m_name, function) != 0)
    {
        LogLuaError(m_state);
        lua_settop(m_state, top);
        return false;
    }
    const bool stored = StoreResults(m_state, resultLetters, values, used, results);
    lua_settop(m_state, top);
    return stored;
}
