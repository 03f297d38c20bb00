#pragma once
// World events, their registration and rewards.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CWorldEventManager
{
public:
    virtual ~CWorldEventManager() = default;

    static CWorldEventManager& GetInstance();

    void Release();
};
