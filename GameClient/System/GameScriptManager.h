#pragma once
// The Lua script manager: the main, scene and object scripts.
// Start-up and shutdown already call it; its features grow with their subsystem. The scene script of the
// loaded world runs in its own Lua state, so the world's events can call its functions by name.
#include <cstdint>
#include <initializer_list>
#include <string>

struct lua_State;

class GameScriptManager
{
public:
    GameScriptManager() = default;
    virtual ~GameScriptManager();
    GameScriptManager(const GameScriptManager&) = delete;
    GameScriptManager& operator=(const GameScriptManager&) = delete;

    static GameScriptManager& GetInstance();

    void RegisterCallbacks();
    void Deinit();

    // Reads the script through the engine's file system and runs it in a fresh state (replacing the scene
    // script before); false with a log line when the file is missing or does not run.
    bool LoadSceneScript(const char* path);
    void UnloadSceneScript();
    // Loads the scene script and calls its "OnStartSceneScript" when it has one.
    void RunSceneScript(const char* path);
    bool HasSceneScript() const { return m_sceneState != nullptr; }
    // Whether the scene script defines a global function of that name.
    bool HasSceneFunction(const char* name) const;
    // Calls the scene script's function with integer arguments; false when it is missing or fails (logged).
    bool ExecuteSceneFunction(const char* name, std::initializer_list<int32_t> args);

private:
    lua_State* m_sceneState = nullptr;
    std::string m_scenePath;
};
