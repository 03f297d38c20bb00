// The stat values by stat number, with the numbers outside the 77 stats kept out of the arrays; the damage factor
// drops the fraction of what it gives, as every step of the damage calculation does.
#include "GameClient/GameObject/Character/CharacterStats.h"

#include "GameClient/GameObject/Character/CMoverEx.h"

float CharacterStats::Get(int32_t stat) const
{
    return IsStat(stat) ? m_current[static_cast<size_t>(stat)] : 0.0f;
}

void CharacterStats::Set(int32_t stat, float value)
{
    if (IsStat(stat)) m_current[static_cast<size_t>(stat)] = value;
}

float CharacterStats::GetBase(int32_t stat) const
{
    return IsStat(stat) ? m_base[static_cast<size_t>(stat)] : 0.0f;
}

void CharacterStats::SetBase(int32_t stat, float value)
{
    if (IsStat(stat)) m_base[static_cast<size_t>(stat)] = value;
}

void CharacterStats::AddBuff(int32_t stat, bool percent, float value)
{
    if (!IsStat(stat)) return;
    float& target = m_current[static_cast<size_t>(stat)];
    target = percent ? target * (100.0f + value) * 0.01f : target + value;
}

void CharacterStats::RemoveBuff(int32_t stat, bool percent, float value)
{
    if (!IsStat(stat)) return;
    float& target = m_current[static_cast<size_t>(stat)];
    if (!percent)
        target -= value;
    else if (value != -100.0f)
        target /= (100.0f + value) * 0.01f;
}

void CharacterStats::Add(int32_t stat, float value)
{
    if (IsStat(stat)) m_current[static_cast<size_t>(stat)] += value;
}

void CharacterStats::Subtract(int32_t stat, float value)
{
    if (IsStat(stat)) m_current[static_cast<size_t>(stat)] -= value;
}

int32_t CharacterStats::ApplyDamageRate(int32_t damage) const
{
    if (m_damageRate <= 0.0f) return damage;
    return static_cast<int32_t>(static_cast<float>(damage) * m_damageRate);
}

void CharacterStats::RefreshMoveSpeed() const
{
    m_owner.SetMoveSpeed(m_owner.CalcMoveSpeed());
    if (m_owner.GetSlowTime() > 0.0f) return;
    const float rate = GetMoveSpeedRate();
    const bool moving = m_owner.m_vMoveDir.x != 0.0f || m_owner.m_vMoveDir.y != 0.0f;
    // A moving character keeps the rate when its animation already runs at it.
    if (moving)
    {
        if (m_owner.GetAnimSpeed() != rate) m_owner.SetAnimSpeed(rate);
    }
    else if (m_owner.GetAnimSpeed() != 1.0f)
        m_owner.SetAnimSpeed(1.0f);
}
