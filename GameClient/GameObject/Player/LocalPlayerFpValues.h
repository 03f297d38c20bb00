#pragma once
// The FP values the server last told (base, bonus, booster and the bonus marker) and whether the FP gauge still
// has to show them. The player shows them on the in-game panel.
#include <cstdint>

class LocalPlayerFpValues
{
public:
    // Unchanged values change nothing; changed ones wait for the gauge (UpdateFPGauge). True when they changed.
    bool SetFPInfo(int32_t base, int32_t bonus, int32_t booster, uint8_t marker);
    // Something else the gauge shows changed (a booster came or went).
    void MarkEmpty() { m_changed = 1; }
    bool IsChanged() const { return m_changed != 0; }
    // The gauge shows the values.
    void Shown() { m_changed = 0; }
    // The player leaves the world: no values known (-1), nothing to show.
    void Forget();
    int32_t GetBase() const { return m_base; }
    int32_t GetBonus() const { return m_bonus; }
    int32_t GetBooster() const { return m_booster; }
    uint8_t GetMarker() const { return m_marker; }
    int32_t GetTotal() const { return m_base + m_bonus; }

private:
    int32_t m_base = 0;
    int32_t m_bonus = 0;
    int32_t m_booster = 0;
    uint8_t m_marker = 0;
    uint8_t m_changed = 0;
};
