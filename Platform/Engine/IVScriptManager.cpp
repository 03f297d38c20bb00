/*
 * Owns the Lua state and the path from script text to a running instance, and calls from C++ into
 * script modules. GetMasterState builds the state on demand, so creating an instance from text is
 * enough to start Lua; files go through the resource manager first. DeInit tears everything down,
 * and a later request builds a fresh state under a new generation number. The two free functions
 * work on whatever state they are given and report through its stack.
 */
#include "Platform/Engine/IVScriptManager.h"

#include "Platform/Engine/VScriptCallLimit.h"
#include "Platform/Engine/VScriptEngineModule.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VScriptResource.h"
#include "Platform/Engine/VScriptResourceManager.h"
#include "Platform/Engine/VScriptTextChunks.h"
#include "Platform/Engine/VTypedObject.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <lua.hpp>

#include <string>

VisCallback_cl IVScriptManager::OnRegisterScriptFunctions;
VisCallback_cl IVScriptManager::OnScriptProxyCreation;

IVScriptManager::IVScriptManager() : m_resources(std::make_unique<VScriptResourceManager>()) {}

IVScriptManager::~IVScriptManager()
{
    DeInit();
}

lua_State* IVScriptManager::GetMasterState()
{
    if (m_state) return m_state;
    m_state = luaL_newstate();
    ++m_generation;
    luaL_openlibs(m_state);
    VScriptTextChunks::Install(m_state);
    VScript::OpenModule(m_state, VScript::EngineModule());
    // Raised last, when the libraries and engine module are open. m_state is already set, so a
    // handler that asks for the master state gets this one instead of starting a second set-up.
    OnRegisterScriptFunctions.TriggerCallbacks();
    return m_state;
}

VScriptInstance* IVScriptManager::CreateScriptInstanceFromText(const std::string& name, const std::string& text)
{
    lua_State* state = GetMasterState();
    // The caller takes the first reference.
    auto* instance = new VScriptInstance(state, m_generation, name, text);
    // No reference has been taken yet, so a failed instance is deleted directly; it uses up no id.
    if (instance->IsDead())
    {
        delete instance;
        return nullptr;
    }
    instance->SetUniqueID(NextUniqueID());
    return instance;
}

VScriptInstance* IVScriptManager::CreateScriptInstanceFromFile(const char* path)
{
    VScriptResource* resource = m_resources->LoadScriptFile(path);
    return resource ? resource->CreateScriptInstance() : nullptr;
}

void IVScriptManager::SetMainScript(VScriptInstance* instance)
{
    m_mainScript = instance;
}

void IVScriptManager::SetSceneScript(VScriptInstance* instance)
{
    m_sceneScript = instance;
}

void IVScriptManager::DeInit()
{
    // The scripts and resources are let go before the state closes, so whatever they release still
    // finds it open. A second call finds nothing left to do, which lets the destructor follow an
    // explicit shutdown.
    m_mainScript = nullptr;
    m_sceneScript = nullptr;
    m_resources->PurgeAll();
    if (m_state) lua_close(m_state);
    m_state = nullptr;
}

namespace Vision
{
// The host outlives every static object that may still hold a script instance at exit; the engine's
// shutdown closes its state.
IVScriptManager* GetScriptManager()
{
    static IVScriptManager* host = new IVScriptManager;
    return host;
}
} // namespace Vision

void LUA_PushObjectProxy(lua_State* state, VTypedObject* object)
{
    if (!object)
    {
        lua_pushnil(state);
        return;
    }
    VScriptCreateStackProxyObject data(&IVScriptManager::OnScriptProxyCreation, object, state);
    IVScriptManager::OnScriptProxyCreation.TriggerCallbacks(&data);
    if (!data.m_bProcessed) VScript::PushEngineObject(state, object);
}

int LUA_CallStaticFunction(lua_State* state, const char* module, const char* className, const char* function,
                           const char* format, std::initializer_list<VScriptValue> values)
{
    // Each failure path returns the stack to this height, so the caller finds nothing extra on it.
    const int top = lua_gettop(state);
    const std::string command = std::string(className) + "_" + function;
    lua_getglobal(state, module);
    if (lua_istable(state, -1)) lua_getfield(state, -1, command.c_str());
    if (!lua_isfunction(state, -1))
    {
        lua_settop(state, top);
        return 0;
    }
    // Takes the module table out from under the function, leaving the function directly below its
    // arguments as lua_pcall needs.
    lua_remove(state, -2);
    int pushed = 0;
    int results = 0;
    bool afterArrow = false;
    auto value = values.begin();
    // Letters before '>' each use up one value and those after it only count results: "vE>b" with
    // two values pushes two arguments and asks for one result.
    for (const char* letter = format ? format : ""; *letter; ++letter)
    {
        if (*letter == '>')
        {
            afterArrow = true;
            continue;
        }
        if (afterArrow)
        {
            ++results;
            continue;
        }
        // Tested after the '>' handling, so results are still counted when all values are used up.
        if (value == values.end()) break;
        if (*letter == 'v')
        {
            const void* const* address = std::get_if<const void*>(&*value);
            VScript::PushObject(state, address ? const_cast<void*>(*address) : nullptr,
                                VScript::TypeOf<unsigned long>(), false);
        }
        else if (*letter == 'E')
        {
            VTypedObject* const* object = std::get_if<VTypedObject*>(&*value);
            if (object && *object)
                VScript::PushEngineObject(state, *object);
            else
                lua_pushnil(state);
        }
        else
            lua_pushnil(state);
        // An unknown letter or a value of another type still fills its argument position, so later
        // arguments do not shift.
        ++value;
        ++pushed;
    }
    const VScriptCallLimit limit(state, module, command);
    // Lua pads or cuts the results to the requested number, so the returned count matches what is
    // on the stack.
    if (lua_pcall(state, pushed, results, 0) != 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Lua Error : %s", lua_tostring(state, -1));
        lua_settop(state, top);
        return 0;
    }
    return results;
}
