#pragma once
// Summoned monsters and their groups.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class SummonMonsterManager
{
public:
    virtual ~SummonMonsterManager() = default;

    static SummonMonsterManager& GetInstance();

    void Release();
};
