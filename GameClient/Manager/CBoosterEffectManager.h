#pragma once
// Booster effects and their time-outs.
// Start-up and shutdown already call it; its features grow with their subsystem. What is kept yet is the value
// of each active effect type, which the booster messages set and the HUD reads.
#include <cstdint>
#include <map>

class CBoosterEffectManager
{
public:
    virtual ~CBoosterEffectManager() = default;

    static CBoosterEffectManager& GetInstance();

    void Clear();
    void Update();
    // The value of the active effect of the type; 0 when none is active. A value of 0 ends the effect.
    int32_t GetEffectValue(int32_t type) const;
    void SetEffectValue(int32_t type, int32_t value);

private:
    std::map<int32_t, int32_t> m_effects;
};
