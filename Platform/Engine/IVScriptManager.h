#pragma once
// The engine's script host: one Lua 5.1 state for every script of the program, set up at its first use with
// Lua's libraries and the engine's own binding, after which OnRegisterScriptFunctions lets the program open
// its module; script resources and instances; the main and scene script instances; typed proxies of engine
// objects, which OnScriptProxyCreation lets the program give its own classes.
#include <initializer_list>
#include <memory>
#include <string>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VScriptValue.h"
#include "Platform/Engine/VisCallback.h"

struct lua_State;
class VScriptInstance;
class VScriptResourceManager;

// The data of OnScriptProxyCreation: the object that needs a proxy on the state; a handler that pushes the
// proxy sets the processed flag.
class VScriptCreateStackProxyObject : public IVisCallbackDataObject_cl
{
public:
    VScriptCreateStackProxyObject(VisCallback_cl* sender, VTypedObject* object, lua_State* state)
        : IVisCallbackDataObject_cl(sender), m_pInstance(object), m_pLuaState(state)
    {
    }
    VTypedObject* m_pInstance;
    lua_State* m_pLuaState;
    bool m_bProcessed = false;
};

class IVScriptManager
{
public:
    IVScriptManager();
    ~IVScriptManager();
    IVScriptManager(const IVScriptManager&) = delete;
    IVScriptManager& operator=(const IVScriptManager&) = delete;

    static VisCallback_cl OnRegisterScriptFunctions;
    static VisCallback_cl OnScriptProxyCreation;

    // The state, set up at the first request.
    lua_State* GetMasterState();
    bool HasMasterState() const { return m_state != nullptr; }
    // Counts the states set up; an instance of an earlier state is dead.
    uint32_t GetStateGeneration() const { return m_generation; }

    VScriptResourceManager& GetScriptResourceManager() { return *m_resources; }
    // A new instance of the file's script, with a unique id; null when the file is missing, is a compiled chunk
    // (scripts are read as text only) or its chunk does not load or run (logged with the file and line).
    VScriptInstance* CreateScriptInstanceFromFile(const char* path);
    VScriptInstance* CreateScriptInstanceFromText(const std::string& name, const std::string& text);
    uint64_t NextUniqueID() { return ++m_lastUniqueId; }

    VScriptInstance* GetMainScript() const { return m_mainScript.GetPtr(); }
    void SetMainScript(VScriptInstance* instance);
    VScriptInstance* GetSceneScript() const { return m_sceneScript.GetPtr(); }
    void SetSceneScript(VScriptInstance* instance);

    // Closes the state: every instance is dead and the main and scene scripts are gone.
    void DeInit();

private:
    lua_State* m_state = nullptr;
    uint32_t m_generation = 0;
    uint64_t m_lastUniqueId = 0;
    std::unique_ptr<VScriptResourceManager> m_resources;
    VSmartPtr<VScriptInstance> m_mainScript;
    VSmartPtr<VScriptInstance> m_sceneScript;
};

namespace Vision
{
IVScriptManager* GetScriptManager();
}

// Pushes the object's proxy: the one a handler of OnScriptProxyCreation makes, else the engine's typing.
void LUA_PushObjectProxy(lua_State* state, VTypedObject* object);
// Calls the module's command "<class>_<function>" with the values ("v" an address, "E" an engine object in
// the engine's typing), bounded as a script call is (VScriptCallLimit); leaves the results that the format names
// after ">" on the stack and returns their count, 0 when there is no such command or it fails (logged).
int LUA_CallStaticFunction(lua_State* state, const char* module, const char* className, const char* function,
                           const char* format, std::initializer_list<VScriptValue> values);
