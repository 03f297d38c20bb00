#pragma once
// Share points and maze-entry counts.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CSharePointManager
{
public:
    virtual ~CSharePointManager() = default;

    static CSharePointManager& GetInstance();

    void Init();
    void Release();
};
