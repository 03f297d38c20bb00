#include "GameClient/System/GameScriptManager.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <lua.hpp>

#include <vector>

GameScriptManager& GameScriptManager::GetInstance()
{
    static GameScriptManager instance;
    return instance;
}

GameScriptManager::~GameScriptManager()
{
    UnloadSceneScript();
}

void GameScriptManager::RegisterCallbacks() {}

void GameScriptManager::Deinit()
{
    UnloadSceneScript();
}

bool GameScriptManager::LoadSceneScript(const char* path)
{
    UnloadSceneScript();
    std::unique_ptr<IVFileInStream> stream = path ? Vision::File.Open(path) : nullptr;
    if (!stream)
    {
        CDebugLog::GetInstance()->ShowLog(0, "LoadSceneScript>> Missing script(%s)", path ? path : "");
        return false;
    }
    std::vector<char> text(static_cast<size_t>(stream->GetSize()));
    text.resize(stream->Read(text.data(), text.size()));
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    if (luaL_loadbuffer(state, text.data(), text.size(), path) != 0 || lua_pcall(state, 0, 0, 0) != 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "LoadSceneScript>> Script failed(%s): %s", path, lua_tostring(state, -1));
        lua_close(state);
        return false;
    }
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
    if (!m_sceneState || !name) return false;
    lua_getglobal(m_sceneState, name);
    const bool isFunction = lua_isfunction(m_sceneState, -1);
    lua_pop(m_sceneState, 1);
    return isFunction;
}

void GameScriptManager::RunSceneScript(const char* path)
{
    static constexpr const char* kStartFunction = "OnStartSceneScript";
    if (LoadSceneScript(path) && HasSceneFunction(kStartFunction)) ExecuteSceneFunction(kStartFunction, {});
}

bool GameScriptManager::ExecuteSceneFunction(const char* name, std::initializer_list<int32_t> args)
{
    if (!HasSceneFunction(name)) return false;
    lua_getglobal(m_sceneState, name);
    for (const int32_t value : args)
        lua_pushinteger(m_sceneState, value);
    if (lua_pcall(m_sceneState, static_cast<int>(args.size()), 0, 0) != 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ExecuteSceneFunction>> %s failed(%s): %s", name, m_scenePath.c_str(),
                                          lua_tostring(m_sceneState, -1));
        lua_pop(m_sceneState, 1);
        return false;
    }
    return true;
}
