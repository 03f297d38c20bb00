#pragma once
// In-game web views.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class GameWebViewManager
{
public:
    virtual ~GameWebViewManager() = default;

    static GameWebViewManager& GetInstance();

    void Release();
};
