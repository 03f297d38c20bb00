// The shield gives way to the hit points once its points are gone; a flight slows down towards its end; the
// escape flash is shown until it is taken. Whether a character is in a hit state reads its motion and flight.
#include "GameClient/GameObject/Character/CharacterHitState.h"

#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/hkvMat3.h"

namespace
{
struct FlagLabel
{
    uint8_t bit;
    const char* label;
};
// The order of the rows is the order of the labels in the trace line.
constexpr FlagLabel kFlagLabels[] = {{0x1, "[공격실패]"}, {0x2, "[감쇄]"}, {0x4, "[치명타]"}, {0x8, "[카운터]"}};

// Yaw 0 faces along negative y, the same forward that IsGuardingAgainst uses.
hkvVec3 YawDirection(float degrees)
{
    hkvMat3 rotation;
    rotation.setRotationMatrixZ(degrees);
    return rotation * hkvVec3(0.0f, -1.0f, 0.0f);
}
} // namespace

CharacterHitState::ShieldHit CharacterHitState::AbsorbDamage(int32_t damage)
{
    ShieldHit hit;
    if (m_shieldHP < 1 || damage < 1) return hit;
    hit.taken = true;
    // With 100 points, a damage of 30 leaves 70 and the shield holds.
    if (damage < m_shieldHP)
    {
        m_shieldHP -= damage;
        return hit;
    }
    hit.broken = true;
    // With 100 points, a damage of 130 breaks the shield and passes 30 on; a damage of exactly 100
    // breaks it with a rest of 0.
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
    // The factor falls from 2 at the start through 1 halfway towards 0. Over a distance of 100 a
    // step of 10 becomes 20 at first, 10 after 50 and 2 after 90.
    step *= 2.0f * (m_flightDistance - m_flightDistanceDone) / m_flightDistance;
    if (m_flightDistanceDone + step >= m_flightDistance)
    {
        // Must be worked out before the covered distance is set to the full one. A first step of
        // 60 over 100 doubles to 120 and is cut to 100.
        step = m_flightDistance - m_flightDistanceDone;
        m_flightDistanceDone = m_flightDistance;
        reached = true;
        return step;
    }
    m_flightDistanceDone += step;
    return step;
}

std::string CharacterHitState::DamageFlagLabels(uint8_t flags)
{
    std::string labels;
    // Labels add up, so 0x5 gives the first and the third; bits outside the table add nothing.
    for (const FlagLabel& label : kFlagLabels)
        if (flags & label.bit) labels += label.label;
    return labels.empty() ? "[평타]" : labels;
}

uint8_t CharacterHitState::ChooseHitWord(const HitResult& hit) const
{
    uint8_t word = 0;
    // A failed hit wins over a critical one when both flags are set.
    if (hit.byDamageFlag & HitResult::kFlagFailed)
        word = 4;
    else if (hit.byDamageFlag & HitResult::kFlagCritical)
        word = 1;
    const uint8_t defence = m_owner.GetDefenseType();
    // This defence type overrides even the failed and critical words; the other types only count
    // when neither flag is set.
    if (defence == 3) return 11;
    if (word != 0) return word;
    switch (defence)
    {
    case 2:
        // Compares the gauge before the hit, still on the character, with the one the hit leaves:
        // from 20 to 0 gives 7. The word must therefore be chosen before the hit's gauge is
        // stored.
        return (hit.byHitGrade == 3 || hit.byHitGrade == 4 ||
                (m_owner.GetCurSuperArmorGage() > 0.0f && hit.fCurSuperArmorGage <= 0.0f))
                   ? 7
                   : 9;
    case 1: return (hit.byHitGrade == 2 || hit.byHitGrade == 4) ? 6 : 8;
    case 5: return 10;
    default:
        return m_owner.IsFlying() ? 12 : 0;
    }
}

bool CharacterHitState::IsGuardingAgainst(const CMoverEx& attacker) const
{
    if (m_owner.GetDefenseType() != CMoverEx::kDefenceTypeGuard) return false;
    const hkvVec3 facing = RotatedAboutUp(hkvVec3(0.0f, -1.0f, 0.0f), m_owner.GetOrientationYaw());
    const hkvVec3 towards = attacker.GetPosition() - m_owner.GetPosition();
    // Covers the half plane in front, height ignored. At yaw 0 an attacker at (0, -100) from the
    // character gives a positive product and is guarded; one exactly to the side gives 0 and is
    // not.
    return facing.x * towards.x + facing.y * towards.y > 0.0f;
}

void CharacterHitState::UpdateFlyMove()
{
    // During a grab the bone or the throw moves the body, and a second motion would add to it.
    if (!m_owner.Grab().IsAttachFree()) return;
    if (m_owner.IsMoving() && !m_owner.Stance().GetBattlePose()) SetHitYaw(m_owner.Turn().GetDestYaw());
    const hkvVec3 direction = YawDirection(GetHitYaw());
    bool reached = false;
    const float step = TakeFlightStep(FrameClock::FrameTime() * m_owner.m_fFlySpeed * m_owner.GetTimeScale(), reached);
    // Once the distance is covered TakeFlightStep hands steps back unchanged, so only a zero speed
    // keeps the body from flying on.
    if (reached) m_owner.m_fFlySpeed = 0.0f;
    m_owner.IncMotionDeltaUser(direction * step);
}

void CharacterHitState::GetBodyHeightRange(float& bottom, float& top) const
{
    const VDynamicMesh* mesh = m_owner.GetMesh();
    if (mesh && mesh->GetBoundingBox().isValid())
    {
        bottom = m_owner.GetPosition().z + mesh->GetBoundingBox().m_vMin.z;
        top = m_owner.GetPosition().z + mesh->GetBoundingBox().m_vMax.z;
        return;
    }
    // Without a valid box the position is taken as the bottom of the body.
    bottom = m_owner.GetPosition().z;
    top = m_owner.GetPosition().z + m_owner.GetHavokCapsuleHeight();
}

hkvVec3 CharacterHitState::GetHitSurfacePoint(float angle, float height) const
{
    hkvMat3 rotation;
    rotation.setRotationMatrixZ(angle);
    // Angle 0 lies along positive x here, not along the negative y of YawDirection.
    const hkvVec3 side = rotation * hkvVec3(m_owner.GetHavokCapsuleRadius(), 0.0f, 0.0f);
    float bottom = 0.0f;
    float top = 0.0f;
    GetBodyHeightRange(bottom, top);
    float z = height;
    // In a body from 0 to 180 a height of 250 becomes 160 and one of 5 becomes 20. In a body lower
    // than 40 the upper limit is tested first and wins.
    if (z > top - kBodyMargin)
        z = top - kBodyMargin;
    else if (z < bottom + kBodyMargin)
        z = bottom + kBodyMargin;
    return hkvVec3(m_owner.GetPosition().x + side.x, m_owner.GetPosition().y + side.y, z);
}

int32_t CharacterHitState::TakeEscapeFlash()
{
    const int32_t handle = m_escapeFlash;
    // A second call gets kNoFlash, so the same handle is not handed out twice.
    m_escapeFlash = kNoFlash;
    return handle;
}

bool CharacterHitState::GetHitVFXRecord(uint16_t hitVfxId)
{
    // A kept row wins whatever id is passed. A failed lookup keeps nothing, so the next call
    // searches again.
    if (m_hitVFX) return true;
    m_hitVFX = GameTableManager::GetInstance()->FindHitVFX(hitVfxId);
    return m_hitVFX != nullptr;
}

bool CharacterHitState::IsInHitState(uint8_t kind, uint32_t flags, uint32_t skillId) const
{
    // Comes before the switch, so bit 0 turns down a knocked-down character for the other kinds as
    // well.
    if (m_owner.IsKnockDown() && (kind == 1 || (flags & 0x1) != 0)) return false;
    const bool inAir = IsAirMotionType(m_owner.m_sMotion) || m_owner.IsFlying();
    switch (kind)
    {
    case 1:
        return inAir;
    case 2:
        return IsDashMotionType(m_owner.m_sMotion);
    case 3:
        return m_owner.IsHitDown();
    case 4:
        return m_owner.m_bCounterAttackHit != 0;
    case 5:
        return m_owner.IsSkillInList(skillId);
    default:
        // Bits 0, 2 and 3 permit a state, while bit 4 demands the skill. Flags of 0 accept only a
        // character that is neither in the air, down nor counter-hit; 0x4 also accepts one that is
        // down.
        return ((flags & 0x1) || !inAir) && ((flags & 0x4) || !m_owner.IsHitDown()) &&
               ((flags & 0x8) || !m_owner.m_bCounterAttackHit) && (!(flags & 0x10) || m_owner.IsSkillInList(skillId));
    }
}
