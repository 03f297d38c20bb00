#pragma once
// Keeps a character's skill hits from flooding the screen with hit effects: a burst of hit effects at most
// every 0.1 s of engine time, on a number of targets chosen by the particle option.
#include <cstdint>

class CHitFXMinimizer
{
public:
    static constexpr float kInterval = 0.1f;

    virtual ~CHitFXMinimizer() = default;

    // Whether 0.1 s of engine time have passed since hit effects were last allowed.
    bool IsElapsed() const;
    // Marks hit effects allowed now, once the interval has passed; otherwise nothing changes, so the interval
    // is measured from the last allowed frame.
    void Restart();
    // How many targets of a damage frame show hit effects: 1-2 at particle level 0, 4-7 at level 2, else 3-4.
    static int32_t RandomEffectCountByParticleOption();

    float GetHitFXTime() const { return m_fHitFXTime; }

private:
    float m_fHitFXTime = 0.0f;
};
