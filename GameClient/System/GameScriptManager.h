#pragma once
// The Lua script manager: the main, scene and object scripts.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class GameScriptManager
{
public:
    virtual ~GameScriptManager() = default;

    static GameScriptManager& GetInstance();

    void RegisterCallbacks();
    void Deinit();
};
