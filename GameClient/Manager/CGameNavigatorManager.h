#pragma once
// The compass: the navigation target and its pointer.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CGameNavigatorManager
{
public:
    virtual ~CGameNavigatorManager() = default;

    static CGameNavigatorManager& GetInstance();

    void Reset();
    void Release();
};
