#pragma once
// The force (raid group): members, their states and buffs.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CForceMgr
{
public:
    virtual ~CForceMgr() = default;

    static CForceMgr& GetInstance();

    void Clear();
};
