// The shield gives way to the hit points once its points are gone; a flight slows down towards its end; the
// escape flash is shown until it is taken. Whether a character is in a hit state reads its motion and flight.
#include "GameClient/GameObject/Character/CharacterHitState.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Table/GameTableManager.h"

CharacterHitState::ShieldHit CharacterHitState::AbsorbDamage(int32_t damage)
{
    ShieldHit hit;
    if (m_shieldHP < 1 || damage < 1) return hit;
    hit.taken = true;
    if (damage < m_shieldHP)
    {
        m_shieldHP -= damage;
        return hit;
    }
    hit.broken = true;
    hit.rest = damage - m_shieldHP;
    m_shieldHP = 0;
    return hit;
}

void CharacterHitState::StartFlight(float distance)
{
    m_flightDistance = distance;
    m_flightDistanceDone = 0.0f;
}

float CharacterHitState::TakeFlightStep(float step, bool& reached)
{
    reached = false;
    if (m_flightDistanceDone >= m_flightDistance || m_flightDistance <= 0.0f) return step;
    step *= 2.0f * (m_flightDistance - m_flightDistanceDone) / m_flightDistance;
    if (m_flightDistanceDone + step >= m_flightDistance)
    {
        step = m_flightDistance - m_flightDistanceDone;
        m_flightDistanceDone = m_flightDistance;
        reached = true;
        return step;
    }
    m_flightDistanceDone += step;
    return step;
}

int32_t CharacterHitState::TakeEscapeFlash()
{
    const int32_t handle = m_escapeFlash;
    m_escapeFlash = kNoFlash;
    return handle;
}

bool CharacterHitState::GetHitVFXRecord(uint16_t hitVfxId)
{
    if (m_hitVFX) return true;
    m_hitVFX = GameTableManager::GetInstance()->FindHitVFX(hitVfxId);
    return m_hitVFX != nullptr;
}

bool CharacterHitState::IsInHitState(const CMoverEx& mover, uint8_t kind, uint32_t flags, uint32_t skillId)
{
    if (mover.IsKnockDown() && (kind == 1 || (flags & 0x1) != 0)) return false;
    const bool inAir = IsAirMotionType(mover.m_sMotion) || mover.IsFlying();
    switch (kind)
    {
    case 1:
        return inAir;
    case 2:
        return IsDashMotionType(mover.m_sMotion);
    case 3:
        return mover.IsHitDown();
    case 4:
        return mover.m_bCounterAttackHit != 0;
    case 5:
        return mover.IsSkillInList(skillId);
    default:
        return ((flags & 0x1) || !inAir) && ((flags & 0x4) || !mover.IsHitDown()) &&
               ((flags & 0x8) || !mover.m_bCounterAttackHit) && (!(flags & 0x10) || mover.IsSkillInList(skillId));
    }
}
