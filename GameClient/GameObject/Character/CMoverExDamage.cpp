// Hit points and damage: the client's side of a hit's damage (shield points, breakable parts, the hit count
// of phase changes, the trace line), the start of a death, and the damage calculation of the characters this
// client simulates.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/AttackRecord.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>

namespace
{
constexpr int32_t kChatSystemKind = 6;

int32_t Truncate(float value)
{
    return static_cast<int32_t>(value);
}

} // namespace

int32_t CMoverEx::DamageProcessHP(uint32_t, int32_t damage, uint8_t flags, uint8_t hitPart)
{
    if (GetType() == TYPE_OBJ_PLAYER) return IsStatus(OBJ_STATUS_DEATH) ? 1 : 0;
    if (m_stats.GetHPValue() == 0) return 1;
    const bool local = IsLocalSimulation();
    const int32_t maxHp = Truncate(m_stats.GetMaxHP());
    int32_t hp = m_stats.GetHPValue();
    if (const CharacterHitState::ShieldHit shieldHit = m_hitState.AbsorbDamage(damage); shieldHit.taken)
    {
        if (shieldHit.broken)
        {
            // The overflow reaches the hit points; the local simulation keeps them (it would otherwise lose it).
            hp = std::clamp(m_stats.GetHPValue() - shieldHit.rest, 0, std::max(maxHp, 0));
            if (local) SetHP(static_cast<float>(hp));
        }
        CItem* shield = GetEquip() ? GetEquip()->GetEquipItem(0) : nullptr;
        if (shield && shield->GetEntity())
        {
            shield->UpdateHealth(m_hitState.GetShieldHP());
            if (m_hitState.GetShieldHP() <= 0) shield->ShowEntity(false, true);
        }
    }
    else if (local && damage > 0)
    {
        if (!m_breakableParts.TakeDamage(hitPart, damage))
        {
            hp = std::clamp(m_stats.GetHPValue() - damage, 0, std::max(maxHp, 0));
            SetHP(static_cast<float>(hp));
        }
    }
    if (IsTraceUser())
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        {
            const std::string line =
                OS::Format("%s 공격 [%d] 데미지 받음", CharacterHitState::DamageFlagLabels(flags).c_str(), damage);
            char16_t text[512];
            Utf8ToWide(text, line.c_str());
            chat->AddMessage(text, 0, nullptr, 1, kChatSystemKind, nullptr);
        }
    // A negative damage answers "dead": callers use it as that sign.
    if (damage < 0) return 1;
    if (m_phase.CountsHits()) m_phase.CountHit();
    return hp < 1 ? 1 : 0;
}

void CMoverEx::Die(MotionType motion, int32_t)
{
    if (IsStatus(OBJ_STATUS_DIE) || IsStatus(OBJ_STATUS_DEATH)) return;
    SetHP(0.0f);
    MoveingValueClear();
    AllBuffClear(1);
    SetStatus(OBJ_STATUS_DIE);
    m_stance.SetBattlePose(1);
    if (IsHitDown())
        RealDie(eMotion_DeathDown);
    else if (!IsKnockDown() || m_sKnockDownPhase == eKnockDown_Raise)
        RealDie(motion);
}

int32_t CMoverEx::GetDamageCalc(int32_t attack, uint8_t kind, float factor)
{
    if (GetDefenseType() == kDefenceTypeInvincible) return 0;
    const float defence = m_stats.Get(kind == AttackRecord::kMagical ? 25 : 24);
    const int32_t base = std::max(attack - Truncate(defence), 1);
    int32_t damage = Truncate(static_cast<float>(base) * factor);
    if (GetDefenseType() == kDefenceTypeGuard) damage = Truncate(static_cast<float>(damage) * 0.2f);
    return damage <= 0 ? 1 : damage;
}

int32_t CMoverEx::RollAttackPower(uint8_t kind)
{
    const bool magical = kind == AttackRecord::kMagical;
    const float low = m_stats.Get(magical ? 22 : 20);
    const float high = m_stats.Get(magical ? 23 : 21);
    int32_t power = Truncate(low);
    const int32_t span = Truncate(high - low);
    if (span > 0) power += OS::Rand() % (span + 1);
    // Maximum damage still draws its number, so that the rolls after it draw what they would have drawn.
    return m_stats.PickAttackPower(power, Truncate(high));
}

namespace
{
// Steps 2 to 6 of a damage calculation: the rolled power with the flat part, the fail and critical rolls and
// the reduction; the flags get the fail and critical bits.
float RollHitPower(CMoverEx& mover, const CMoverEx& target, float flat, const AttackRecord& attack, uint8_t& flags)
{
    const int32_t m = attack.attackKind == AttackRecord::kMagical ? 1 : 0;
    const float b = static_cast<float>(mover.RollAttackPower(attack.attackKind));
    float h = b + flat + b * attack.powerPercent * 0.01f;
    const int32_t failChance = std::max(Truncate(mover.Stats().Get(26 + m) * 100.0f), 0);
    const bool failed = OS::Rand() % 10000 < failChance;
    if (failed)
    {
        h = (static_cast<float>(mover.GetLevel()) - static_cast<float>(target.GetLevel()) + 50.0f +
             mover.Stats().Get(28)) *
            0.01f * h;
        flags |= HitResult::kFlagFailed;
    }
    h -= (target.Stats().Get(38 + m) + mover.Stats().Get(24 + m) / 400.0f) * b * 0.01f;
    const float critical = mover.Stats().Get(29 + m) - target.Stats().Get(31 + m) + mover.Stats().Get(33 + m);
    if (!failed && OS::Rand() % 10000 < Truncate(critical * 100.0f))
    {
        h += mover.Stats().Get(35 + m);
        flags |= HitResult::kFlagCritical;
    }
    return h;
}
} // namespace

void CMoverEx::CalcTargetDamage(CMoverEx& target, int32_t position, const AttackRecord& attack, float factor,
                                float scale)
{
    if (position < 0 || static_cast<size_t>(position) >= kAttackTargetCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CalcTargetDamage>> wrong target position (%d)", position);
        return;
    }
    const auto at = static_cast<size_t>(position);
    target.ApplyCasterAuraBuffs(GetID());
    uint8_t flags = 0;
    const float h = RollHitPower(*this, target, attack.flatPower1 + attack.flatPower2, attack, flags);
    int32_t damage = target.GetDamageCalc(Truncate(h), attack.attackKind, factor);
    damage = Truncate(static_cast<float>(damage) * scale);
    const bool local = IsLocalSimulation();
    if (local && m_slowTime.GetSlowMotionBonus() > 0.0f)
        damage += Truncate(static_cast<float>(damage) * m_slowTime.GetSlowMotionBonus());
    damage = m_divergence.ApplyToDamage(damage);
    if (local) flags = static_cast<uint8_t>(OS::Rand() % 8);
    damage = m_stats.ApplyDamageRate(damage);
    g_nAttackTargetDamage[at] = damage;
    g_bAttackTargetDamageFlag[at] |= flags;
    target.RemoveCasterAuraBuffs(GetID());
}

float CMoverEx::CalcSkillDamageValue(CMoverEx& target, float flat, const AttackRecord& attack, float factor, float scale)
{
    if (target.HitState().GetShieldHP() > 0) return 0.0f;
    target.ApplyCasterAuraBuffs(GetID());
    uint8_t flags = 0;
    const float h = RollHitPower(*this, target, flat, attack, flags);
    const float value = static_cast<float>(target.GetDamageCalc(Truncate(h), attack.attackKind, factor)) * scale;
    const bool local = IsLocalSimulation();
    int32_t result = Truncate(value);
    if (local && m_slowTime.GetSlowMotionBonus() > 0.0f)
        result += Truncate(static_cast<float>(result) * m_slowTime.GetSlowMotionBonus());
    result = m_divergence.ApplyToDamage(result);
    if (local) OS::Rand();
    target.RemoveCasterAuraBuffs(GetID());
    return static_cast<float>(result);
}

// The damage of one skill hit on a target into the attack-target arrays at the position.
void CMoverEx::CalcHitDamage(CMoverEx& target, int32_t position, const tb_Skill&, float damageRate, float multiplier)
{
    // The skill's power is the attacker's own: its attack power rolled as a physical hit.
    CalcTargetDamage(target, position, AttackRecord{}, damageRate, multiplier);
}

// What a hit of this attacker takes off the target's super-armour gauge.
float CMoverEx::CalcSuperArmorDamage(const CMoverEx&, float value, const tb_Skill&, float damageRate, float scale) const
{
    return value * damageRate * scale;
}
