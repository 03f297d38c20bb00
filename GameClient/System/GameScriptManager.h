#pragma once
// The Lua script manager: the main, scene and object scripts.
// Start-up and shutdown already call it; its features grow with their subsystem. The main script (loaded anew
// at every game scene activation) and the scene script of the loaded world each run in their own Lua state, so
// events can call their functions by name.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "GameClient/System/ScriptArgument.h"

struct lua_State;

class GameScriptManager
{
public:
    GameScriptManager() = default;
    virtual ~GameScriptManager();
    GameScriptManager(const GameScriptManager&) = delete;
    GameScriptManager& operator=(const GameScriptManager&) = delete;

    static GameScriptManager& GetInstance();

    static constexpr const char* kMainScriptPath = "Scripts/QuillmarshMain.lua";

    void RegisterCallbacks();
    void Deinit();

    // Loads the main script anew (replacing the one before) and calls its "InitScript" with the data root;
    // a missing script or a false answer is reported as an engine warning.
    void RunMainScript();
    void UnloadMainScript();
    bool HasMainScript() const { return m_mainState != nullptr; }
    // Calls the main script's function; false when there is no main script or the call fails (logged).
    bool ExecuteMainFunction(const char* name, std::initializer_list<ScriptArgument> args);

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
    // The scene script's "OnTriggerSectorEvent" with the four values (an event box switched on or off).
    void ExecuteEventBoxTrigger(int32_t a, int32_t b, int32_t boxId, int32_t on);
    // The path of the scene script that runs; empty without one.
    const std::string& GetSceneScriptPath() const { return m_scenePath; }

private:
    // A fresh state that has run the script file; null (logged under the caller's name) when it does not run.
    static lua_State* LoadScript(const char* path, const char* caller);
    // Calls a global function with the arguments; a boolean result, when asked for, goes to `result`.
    static bool CallFunction(lua_State* state, const std::string& path, const char* name,
                             std::span<const ScriptArgument> args, const char* caller, bool* result = nullptr);

    lua_State* m_mainState = nullptr;
    lua_State* m_sceneState = nullptr;
    std::string m_scenePath;
};
