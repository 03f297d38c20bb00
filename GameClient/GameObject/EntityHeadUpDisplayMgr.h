#pragma once
// Overhead displays of characters.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class EntityHeadUpDisplayMgr
{
public:
    virtual ~EntityHeadUpDisplayMgr() = default;

    static EntityHeadUpDisplayMgr& GetInstance();

    void Init();
    void DeInit();
};
