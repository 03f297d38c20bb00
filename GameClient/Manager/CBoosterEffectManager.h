#pragma once
// Booster effects and their time-outs.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CBoosterEffectManager
{
public:
    virtual ~CBoosterEffectManager() = default;

    static CBoosterEffectManager& GetInstance();

    void Clear();
    void Update();
};
