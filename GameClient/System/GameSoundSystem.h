#pragma once
// The sound system over sound events: projects, music and volumes.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class GameSoundSystem
{
public:
    virtual ~GameSoundSystem() = default;

    static GameSoundSystem& GetInstance();

    void RegisterCallbacks();
    void Release();

    // The sound plug-in hears from the local player's listener object; nothing without a local player.
    void SetListenerToPlayer();
    // Back to hearing from the main camera.
    void ClearListener();
};
