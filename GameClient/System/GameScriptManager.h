#pragma once
// The bridge between the program and the engine's script host. When the host sets up its Lua state, the
// program opens its module there and sets the handler globals; when the host makes a proxy of a character, the
// program gives it its module class. It installs the main script (anew at every game scene activation) and the
// scene script of the loaded world as the host's two instances, makes the monsters' AI script instances and
// calls the scene script's event-box trigger. Hooks elsewhere call script functions through these instances.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "GameClient/System/ScriptArgument.h"
#include "Platform/Engine/VisCallback.h"

class VScriptInstance;

class GameScriptManager : public IVisCallbackHandler_cl
{
public:
    GameScriptManager() = default;
    ~GameScriptManager() override;
    GameScriptManager(const GameScriptManager&) = delete;
    GameScriptManager& operator=(const GameScriptManager&) = delete;

    static GameScriptManager& GetInstance();

    static constexpr const char* kMainScriptPath = "Scripts/QuillmarshMain.lua";

    // Registers on the host's callbacks for script functions and proxies and bounds every script call by the
    // configured instruction limit ("ScriptInstructionLimit"); start-up calls it once.
    void RegisterCallbacks();
    // Shutdown: both instances go and both callbacks are removed.
    void Deinit();
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // Installs the main script anew (replacing the one before) and calls its "InitScript" with the data root;
    // a false answer, or no script, is reported as an engine warning.
    void RunMainScript();
    void UnloadMainScript();
    bool HasMainScript() const;
    // Whether the main script defines a function of that name.
    bool HasMainFunction(const char* name) const;
    // Calls the main script's function; false when there is no main script or the call fails (logged).
    bool ExecuteMainFunction(const char* name, std::initializer_list<ScriptArgument> args);

    // Installs the scene script of the path and calls its "OnStartSceneScript" with the local player and the
    // party; a script that does not load or run is logged and the one before stays.
    void RunSceneScript(const char* path);
    // Installs the scene script without starting it; false (logged, the one before kept) when it does not run.
    bool LoadSceneScript(const char* path);
    void UnloadSceneScript();
    bool HasSceneScript() const;
    // Whether the scene script defines a function of that name.
    bool HasSceneFunction(const char* name) const;
    // Calls the scene script's function with integer arguments; false when it is missing or fails (logged).
    bool ExecuteSceneFunction(const char* name, std::initializer_list<int32_t> args);
    // A hook of the scene script, called only when the script defines it: a missing hook (or a missing script)
    // is skipped without a word. False when it was not called or the call failed.
    bool CallSceneHook(const char* name, std::initializer_list<ScriptArgument> args);
    // The scene script's "OnTriggerSectorEvent" with the four values (an event box switched on or off).
    void ExecuteEventBoxTrigger(int32_t a, int32_t b, int32_t boxId, int32_t on);
    // The path of the installed scene script; empty without one.
    const std::string& GetSceneScriptPath() const { return m_scenePath; }

    // A new instance of the script file, not installed (a monster's AI script); null when it does not run. The
    // caller holds it by a reference.
    VScriptInstance* CreateScriptInstance(const char* path);

private:
    void OpenModule();
    void TypeProxy(IVisCallbackDataObject_cl* data);
    VScriptInstance* LoadSceneInstance(const char* path);

    std::string m_scenePath;
};
