#include "GameClient/System/GameScriptManager.h"

#include "GameClient/System/CGeneral.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <lua.hpp>

#include <type_traits>
#include <vector>

namespace
{
constexpr const char* kInitFunction = "InitScript";
constexpr const char* kSectorEventFunction = "OnTriggerSectorEvent";

// Until the binding module gives engine objects their typed proxies, an object reaches a script as a plain
// engine handle, and a missing object as nil.
void PushArgument(lua_State* state, const ScriptArgument& argument)
{
    std::visit(
        [state](const auto& value)
        {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, int32_t>)
                lua_pushinteger(state, value);
            else if constexpr (std::is_same_v<Value, bool>)
                lua_pushboolean(state, value ? 1 : 0);
            else if constexpr (std::is_same_v<Value, std::string>)
                lua_pushlstring(state, value.data(), value.size());
            else if (value)
                lua_pushlightuserdata(state, value);
            else
                lua_pushnil(state);
        },
        argument);
}

bool IsFunction(lua_State* state, const char* name)
{
    if (!state || !name) return false;
    lua_getglobal(state, name);
    const bool isFunction = lua_isfunction(state, -1);
    lua_pop(state, 1);
    return isFunction;
}
} // namespace

GameScriptManager& GameScriptManager::GetInstance()
{
    static GameScriptManager instance;
    return instance;
}

GameScriptManager::~GameScriptManager()
{
    UnloadMainScript();
    UnloadSceneScript();
}

void GameScriptManager::RegisterCallbacks() {}

void GameScriptManager::Deinit()
{
    UnloadMainScript();
    UnloadSceneScript();
}

lua_State* GameScriptManager::LoadScript(const char* path, const char* caller)
{
    std::unique_ptr<IVFileInStream> stream = path ? Vision::File.Open(path) : nullptr;
    if (!stream)
    {
        CDebugLog::GetInstance()->ShowLog(0, "%s>> Missing script(%s)", caller, path ? path : "");
        return nullptr;
    }
    std::vector<char> text(static_cast<size_t>(stream->GetSize()));
    text.resize(stream->Read(text.data(), text.size()));
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    if (luaL_loadbuffer(state, text.data(), text.size(), path) != 0 || lua_pcall(state, 0, 0, 0) != 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "%s>> Script failed(%s): %s", caller, path, lua_tostring(state, -1));
        lua_close(state);
        return nullptr;
    }
    return state;
}

bool GameScriptManager::CallFunction(lua_State* state, const std::string& path, const char* name,
                                     std::span<const ScriptArgument> args, const char* caller, bool* result)
{
    if (!IsFunction(state, name)) return false;
    lua_getglobal(state, name);
    for (const ScriptArgument& argument : args)
        PushArgument(state, argument);
    const int results = result ? 1 : 0;
    if (lua_pcall(state, static_cast<int>(args.size()), results, 0) != 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "%s>> %s failed(%s): %s", caller, name, path.c_str(),
                                          lua_tostring(state, -1));
        lua_pop(state, 1);
        return false;
    }
    if (result)
    {
        *result = lua_toboolean(state, -1) != 0;
        lua_pop(state, 1);
    }
    return true;
}

// A main script that does not load, or whose "InitScript" is missing, fails or answers false, leaves the
// scene running without it and says so once.
void GameScriptManager::RunMainScript()
{
    UnloadMainScript();
    m_mainState = LoadScript(kMainScriptPath, "RunMainScript");
    const std::string dataRoot = CGeneral::GetInstance()->m_szDataRoot;
    bool initialised = false;
    const ScriptArgument args[] = {dataRoot};
    if (!CallFunction(m_mainState, kMainScriptPath, kInitFunction, args, "RunMainScript", &initialised) || !initialised)
        Vision::Error.Warning("GameScript : InitScript function is failed.");
}

void GameScriptManager::UnloadMainScript()
{
    if (m_mainState) lua_close(m_mainState);
    m_mainState = nullptr;
}

bool GameScriptManager::ExecuteMainFunction(const char* name, std::initializer_list<ScriptArgument> args)
{
    return CallFunction(m_mainState, kMainScriptPath, name, std::span(args.begin(), args.size()),
                        "ExecuteMainFunction");
}

bool GameScriptManager::LoadSceneScript(const char* path)
{
    UnloadSceneScript();
    lua_State* state = LoadScript(path, "LoadSceneScript");
    if (!state) return false;
    m_sceneState = state;
    m_scenePath = path;
    return true;
}

void GameScriptManager::UnloadSceneScript()
{
    if (m_sceneState) lua_close(m_sceneState);
    m_sceneState = nullptr;
    m_scenePath.clear();
}

bool GameScriptManager::HasSceneFunction(const char* name) const
{
    return IsFunction(m_sceneState, name);
}

void GameScriptManager::RunSceneScript(const char* path)
{
    static constexpr const char* kStartFunction = "OnStartSceneScript";
    if (LoadSceneScript(path) && HasSceneFunction(kStartFunction)) ExecuteSceneFunction(kStartFunction, {});
}

bool GameScriptManager::ExecuteSceneFunction(const char* name, std::initializer_list<int32_t> args)
{
    const std::vector<ScriptArgument> values(args.begin(), args.end());
    return CallFunction(m_sceneState, m_scenePath, name, values, "ExecuteSceneFunction");
}

void GameScriptManager::ExecuteEventBoxTrigger(int32_t a, int32_t b, int32_t boxId, int32_t on)
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(1, "Lua Reporting : ExecuteEventBoxTrigger( %d, %d, %d, %d )", a, b, boxId, on);
    if (!HasSceneScript()) return;
    if (!HasSceneFunction(kSectorEventFunction) || !ExecuteSceneFunction(kSectorEventFunction, {a, b, boxId, on}))
        log->ShowLog(0, "Lua Error : ExecuteEventBoxTrigger( %d, %d, %d, %d )", a, b, boxId, on);
}
