#pragma once
// The aura a character carries: its table row, the handle of the start effect that shows it, the period after
// which it applies its buff again and the engine time it ends at (0: it lasts until replaced). The character owns
// one; the operations that take the character play the effects and apply the buffs.
#include <cstdint>

class CMoverEx;
struct tb_Aura;

class CharacterAura
{
public:
    explicit CharacterAura(CMoverEx& owner) : m_owner(owner) {}

    static constexpr int32_t kNoEffect = -1;

    // The aura begins at the engine time now with the effect that shows it (kNoEffect for none): its first period
    // is the row's time, its end the row's duration after now.
    void Start(const tb_Aura& row, int32_t effectHandle, float now);
    // The aura is gone: no row, no effect, no times.
    void Clear();

    bool IsActive() const { return m_row != nullptr; }
    const tb_Aura* GetRow() const { return m_row; }
    int32_t GetEffectHandle() const { return m_effectHandle; }
    float GetPeriodTime() const { return m_periodTime; }
    float GetEndTime() const { return m_endTime; }
    // Whether an aura with an end has passed it at the engine time now.
    bool HasRunOut(float now) const { return m_endTime > 0.0f && now > m_endTime; }
    // Counts the period down by dt; true when it has run out, and the next period then starts at the row's time.
    bool RunPeriod(float dt);

    // ---- on the character ----
    // The aura of the row takes the place of the one carried, its buffs applied at once; false, the old aura ended,
    // when the row is missing.
    bool SetAura(uint16_t auraId);
    void EndStateEffect();
    void UpdateStateEffect(float dt);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    const tb_Aura* m_row = nullptr;
    int32_t m_effectHandle = kNoEffect;
    float m_periodTime = 0.0f;
    float m_endTime = 0.0f;
};
