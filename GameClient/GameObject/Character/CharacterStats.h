#pragma once
// A character's stat values by stat number: the current ones that the server's stat messages (or, in the local
// simulation, the buffs) set and that damage and movement read, and the base ones the server keeps apart for the
// character dialogs. Beside them, what buffs change of the character's own hits beyond its stats: the attack-power
// rolls at their maximum, a factor on the damage dealt and a share added to the pushes. The character owns them.
#include <array>
#include <cstddef>
#include <cstdint>

class CMoverEx;

class CharacterStats
{
public:
    explicit CharacterStats(CMoverEx& owner) : m_owner(owner) {}

    static constexpr size_t kCount = 77;
    static constexpr int32_t kHP = 1;
    static constexpr int32_t kMaxHP = 10;
    // The class gauge (SP) beside the hit points, and the third gauge, each with the stat of its maximum.
    static constexpr int32_t kSecondGauge = 2;
    static constexpr int32_t kSecondGaugeMax = 14;
    static constexpr int32_t kThirdGauge = 3;
    static constexpr int32_t kThirdGaugeMax = 15;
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
    static constexpr float kNormalRate = 100.0f;
    float GetMoveSpeedRate() const { return m_current[kMoveSpeed] * 0.01f; }
    float GetAttackSpeedRate() const { return m_current[kAttackSpeed] * 0.01f; }

    // What a buff adds to a stat and takes away again: flat, or a percentage of the stat (a removal of -100 %
    // leaves the stat as it is rather than dividing by 0). A stat number outside 0..76 changes nothing.
    void AddBuff(int32_t stat, bool percent, float value);
    void RemoveBuff(int32_t stat, bool percent, float value);
    void Add(int32_t stat, float value);
    void Subtract(int32_t stat, float value);

    // The attack-power rolls give their maximum while it is on.
    void SetMaxDamage(bool on) { m_maxDamage = on; }
    bool IsMaxDamage() const { return m_maxDamage; }
    // The rolled power, or the highest power while the rolls give their maximum.
    int32_t PickAttackPower(int32_t rolled, int32_t highest) const { return m_maxDamage ? highest : rolled; }
    // A factor on the damage the character deals; in force only above 0.
    void SetDamageRate(float rate) { m_damageRate = rate; }
    float GetDamageRate() const { return m_damageRate; }
    // The damage times the factor (the fraction dropped), or the damage as it is without a factor.
    int32_t ApplyDamageRate(int32_t damage) const;
    // A share added to the pushes of the character's hits (0.2: a fifth further); in force only above 0.
    void SetPushBonus(float bonus) { m_pushBonus = bonus; }
    float GetPushBonus() const { return m_pushBonus; }
    // What a push is multiplied by: 1 plus the share, or 1 without one.
    float GetPushScale() const { return m_pushBonus > 0.0f ? 1.0f + m_pushBonus : 1.0f; }

    // ---- on the character ----
    // The move speed from the stats, and the animation speed that goes with it while no slow time runs.
    void RefreshMoveSpeed() const;

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    static bool IsStat(int32_t stat) { return stat >= 0 && static_cast<size_t>(stat) < kCount; }

    Values m_current{};
    Values m_base{};
    bool m_maxDamage = false;
    float m_damageRate = 0.0f;
    float m_pushBonus = 0.0f;
};
