#pragma once
// World modes: timed district events and their resources.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CWorldModeManager
{
public:
    virtual ~CWorldModeManager() = default;

    static CWorldModeManager& GetInstance();

    void Init();
    void Release();
};
