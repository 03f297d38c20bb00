#pragma once
// Video playback into textures.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class GameVideoSystem
{
public:
    virtual ~GameVideoSystem() = default;

    static GameVideoSystem& GetInstance();

    void Release();
};
