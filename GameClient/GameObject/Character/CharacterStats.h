#pragma once
// A character's stat values by stat number: the current ones that the server's stat messages (or, in the local
// simulation, the buffs) set and that damage and movement read, and the base ones the server keeps apart for the
// character dialogs. The character owns them.
#include <array>
#include <cstddef>
#include <cstdint>

class CharacterStats
{
public:
    static constexpr size_t kCount = 77;
    static constexpr int32_t kHP = 1;
    static constexpr int32_t kMaxHP = 10;
    static constexpr int32_t kMoveSpeed = 18;
    static constexpr int32_t kAttackSpeed = 19;
    using Values = std::array<float, kCount>;

    // A stat number outside 0..76 reads 0 and is ignored when set.
    float Get(int32_t stat) const;
    void Set(int32_t stat, float value);
    float GetBase(int32_t stat) const;
    void SetBase(int32_t stat, float value);
    const Values& GetValues() const { return m_current; }

    float GetHP() const { return m_current[kHP]; }
    // The hit points as a whole number, dropping the fraction.
    int32_t GetHPValue() const { return static_cast<int32_t>(m_current[kHP]); }
    void SetHP(float hp) { m_current[kHP] = hp; }
    float GetMaxHP() const { return m_current[kMaxHP]; }
    void SetMaxHP(float hp) { m_current[kMaxHP] = hp; }
    // The speed stats are percentages (100 is normal); the rates are their share.
    float GetMoveSpeedRate() const { return m_current[kMoveSpeed] * 0.01f; }
    float GetAttackSpeedRate() const { return m_current[kAttackSpeed] * 0.01f; }

    // What a buff adds to a stat and takes away again: flat, or a percentage of the stat (a removal of -100 %
    // leaves the stat as it is rather than dividing by 0). A stat number outside 0..76 changes nothing.
    void AddBuff(int32_t stat, bool percent, float value);
    void RemoveBuff(int32_t stat, bool percent, float value);
    void Add(int32_t stat, float value);
    void Subtract(int32_t stat, float value);

private:
    static bool IsStat(int32_t stat) { return stat >= 0 && static_cast<size_t>(stat) < kCount; }

    Values m_current{};
    Values m_base{};
};
