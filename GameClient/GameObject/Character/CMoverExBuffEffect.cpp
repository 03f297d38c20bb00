// What a buff slot does to its character: status bits, defence type, stats, the values the plug-in's own
// calculations read, periodic damage and freezing. Stats change here only in the local simulation; with a
// server they come from its stat messages.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"

#include <cmath>

namespace
{
constexpr uint8_t kDamageKindFlat = 13;
constexpr uint8_t kDamageKindPercentOfHP = 14;

// Valid from 121 upwards and relies on consecutive status bits: 121 gives the first bit, 123 the
// bit two places higher.
uint32_t StatusBitOf121(uint8_t effectType)
{
    return static_cast<uint32_t>(OBJ_STATUS_BUFF_121) << (effectType - 121);
}

bool IsDamageOverTime(uint8_t effectType)
{
    return (effectType >= 111 && effectType <= 114) || effectType == 133;
}

// Below the threshold share of its hit points the character takes the buff of the step it has reached. A
// character without maximum hit points, or a row without a step, takes none.
void ApplyHPThresholdBuff(CMoverEx& mover, const tagBUFF_STATE& slot)
{
    if (mover.Stats().GetMaxHP() == 0.0f || slot.values[0] == 0.0f) return;
    const float percent = mover.Stats().GetHP() / mover.Stats().GetMaxHP() * 100.0f;
    const float threshold = slot.valueKinds[0];
    // Exactly at the threshold the character already takes the buff of step 0.
    if (threshold < percent) return;
    // With threshold 50, step size 10 and 25 percent left, 25 / 10 is cut to step 2; a base of 100
    // then gives buff 102.
    const auto step = static_cast<int32_t>((threshold - percent) / slot.values[0]);
    mover.SetBuffStatus(static_cast<uint16_t>(step + slot.valueKinds[1]), mover.GetID(), 1);
}

} // namespace

// Switches one slot's effect on or off, using the type and values that the slot holds now. Callers
// must therefore switch it off before they change or reset the slot. Some types assign a value, so
// the last buff counts and its end clears it; others add, so each call with 1 needs one with 0.
void CMoverEx::ApplyBuffEffect(int32_t index, int32_t apply)
{
    tagBUFF_STATE* slot = EditBuffSlot(index);
    if (!slot) return;
    const bool on = apply != 0;
    // A buff that a help alarm waits for completes it when it takes effect.
    constexpr int32_t kBuffHelpAlarm = 9;
    if (on && slot->helpFlag == 1) CHelpDataManager::GetInstance().CompleteHelpAlarm(kBuffHelpAlarm);
    // Percent to fraction: 25 becomes 0.25.
    const float rate = slot->values[0] * 0.01f;
    const auto setStatus = [&](uint32_t bit) { on ? SetStatus(bit) : ClearStatus(bit); };
    const auto statBuffs = [&]
    {
        // A kind of 0 marks an unused entry.
        for (size_t i = 0; i < 3; ++i)
            if (slot->valueKinds[i] != 0)
                on ? AddStatBuff(slot->valueKinds[i], slot->values[i]) : RemoveStatBuff(slot->valueKinds[i], slot->values[i]);
    };
    const auto restoreActionDefence = [&]
    {
        // Gives back the defence type of the current action; without an action description the
        // type stays as it is.
        if (m_bHasActionDesc) SetDefenseType(static_cast<uint8_t>(m_iActionDescDefenseType));
    };
    switch (slot->effectType)
    {
    case 0: statBuffs(); break;
    case 2: setStatus(OBJ_STATUS_BUFF_2); break;
    case 3: setStatus(OBJ_STATUS_BUFF_3); break;
    case 4:
        // Invincibility outranks this buff, so neither its start nor its end may overwrite it.
        if (GetDefenseType() == kDefenceTypeInvincible) break;
        if (on && m_byDefenseTypeState == 4) SetDefenseType(kDefenceTypeSuperArmour);
        if (!on) restoreActionDefence();
        break;
    case 5:
        if (on)
        {
            SetDefenseType(kDefenceTypeInvincible);
            if (slot->valueKinds[0] == 1) SetImmunityStatus(1);
            SetHitEffectStatus(0, static_cast<int32_t>(slot->values[0]));
        }
        else
        {
            restoreActionDefence();
            // Tests the same kind as the start did, so only a buff that set the immunity clears
            // it.
            if (slot->valueKinds[0] == 1) ClearImmunityStatus(1);
            SetHitEffectStatus(0, 0);
        }
        break;
    case 7:
        // Value 1 is shared with type 17: whichever buff is applied last sets it, and the end of
        // either one clears it.
        if (!on)
            m_BuffEffectValues[1] = 0.0f, m_BuffEffectInts[10] = 0;
        else if (slot->valueKinds[0] == 66)
            m_BuffEffectValues[1] = slot->values[0], m_BuffEffectInts[10] = 1;
        break;
    case 8: m_BuffEffectValues[2] = on ? rate : 0.0f; break;
    case 9:
        m_BuffEffectValues[3] = on ? rate : 0.0f;
        m_BuffEffectInts[4] = on ? slot->valueKinds[0] : 0;
        break;
    case 11:
        if (on)
        {
            const auto type = static_cast<uint8_t>(slot->values[0]);
            // Ends the held buffs whose effect type equals the first value, without their end
            // skills.
            for (int32_t i = 0; i < kBuffSlotCount; ++i)
                if (const tagBUFF_STATE* other = GetBuffSlot(i); other->IsUsed() && other->effectType == type)
                    ClearBuffStatus(other->buffId, 0);
        }
        break;
    case 12:
        m_BuffEffectValues[5] = on ? rate : 0.0f;
        // No caster is written as -1 here, but as 0 for type 21.
        m_BuffEffectInts[6] = on ? static_cast<int32_t>(slot->casterId) : -1;
        break;
    case 13: m_stats.SetMaxDamage(on); break;
    case 14: m_stats.SetDamageRate(on ? rate : 0.0f); break;
    case 16: m_BuffEffectValues[9] = on ? rate : 0.0f; break;
    case 17:
        m_BuffEffectValues[1] = on ? rate : 0.0f;
        // The running cool-downs are shortened by the buff's value read as a percentage, as the server's
        // cool-down message does.
        if (on && IsMyPlayer()) CMySkillList::GetInstance().RescaleSkillCoolTimes(slot->values[0]);
        break;
    case 18: m_BuffEffectValues[11] = on ? rate : 0.0f; break;
    case 19: m_BuffEffectValues[12] = on ? rate : 0.0f; break;
    case 21:
        m_BuffEffectInts[13] = on ? static_cast<int32_t>(slot->casterId) : 0;
        // A taunt makes a monster take the caster as its target.
        if (auto* monster = dynamic_cast<CMonster*>(this); monster && on) monster->ForceTarget(slot->casterId);
        break;
    case 23:
        for (size_t i = 0; i < 3; ++i)
        {
            const uint8_t kind = slot->valueKinds[i];
            if (kind == 0) continue;
            if (on)
            {
                // The percentage is replaced in the slot by the amount it yields: 20 percent of a
                // stat of 500 is stored as 100. The end can then subtract exactly 100, even if the
                // stat has changed since.
                if (slot->values[i] != 0.0f) slot->values[i] = slot->values[i] / 100.0f * m_stats.Get(kind);
                AddStatValue(kind, slot->values[i]);
            }
            else if (slot->tickInterval == 0.0f)
                RemoveStatValue(kind, slot->values[i]);
        }
        break;
    case 25:
        // The value counts in ten-thousandths: 250 gives 0.025.
        if (on) m_BuffEffectValues[7] = slot->values[0] * 0.0001f, m_BuffEffectInts[8] = slot->valueKinds[0];
        break;
    case 26:
        // A single blow on application: 10 percent of 3000 maximum hit points is 300 damage. A
        // non-zero result from DamageProcessHP sets the hit points to 0.
        if (on &&
            DamageProcessHP(slot->casterId, static_cast<int32_t>(m_stats.GetMaxHP() * slot->values[0] * 0.01f), 0, 0))
            SetHP(0.0f);
        break;
    case 27:
        if (on) ApplyHPThresholdBuff(*this, *slot);
        break;
    case 28:
    case 29:
    // Types 28 to 30 use values 14 to 16. They are summed, so several buffs work together and each
    // takes off only its own share.
    case 30: m_BuffEffectValues[slot->effectType - 14] += on ? rate : -rate; break;
    case 121:
    case 122:
    case 123: setStatus(StatusBitOf121(slot->effectType)); break;
    case 124:
        SetFrozen(on ? 1 : 0);
        if (on) m_summons.FadeOutSummons(true);
        break;
    case 131: setStatus(OBJ_STATUS_BUFF_131); break;
    case 132:
        setStatus(OBJ_STATUS_BUFF_132);
        statBuffs();
        break;
    default: break;
    }
    // Runs after every type, including those the switch does not know, so that the speed follows
    // whatever changed above.
    m_stats.RefreshMoveSpeed();
}

// Translates the table's value kind into a stat index and a percent flag. RemoveStatBuff does the
// same, so a buff must come off with the kind and value it went on with.
void CMoverEx::AddStatBuff(int32_t kind, float value)
{
    if (!IsLocalSimulation()) return;
    const CMySkillList::StatOfKind stat = CMySkillList::GetStatOfValueKind(kind);
    m_stats.AddBuff(stat.index, stat.percent, value);
}

void CMoverEx::RemoveStatBuff(int32_t kind, float value)
{
    if (!IsLocalSimulation()) return;
    const CMySkillList::StatOfKind stat = CMySkillList::GetStatOfValueKind(kind);
    m_stats.RemoveBuff(stat.index, stat.percent, value);
}

// A stat index that a table gives outside the 77 stats is ignored.
void CMoverEx::AddStatValue(int32_t index, float value)
{
    // Here the index is used directly, without the translation from a value kind that AddStatBuff
    // makes.
    if (IsLocalSimulation()) m_stats.Add(index, value);
}

void CMoverEx::RemoveStatValue(int32_t index, float value)
{
    if (IsLocalSimulation()) m_stats.Subtract(index, value);
}

// ApplyBuffEffect has no branch for type 10, so the stats of these buffs come on here and go off
// in RemoveCasterAuraBuffs. Nothing records that they are on: calling this twice adds them twice.
void CMoverEx::ApplyCasterAuraBuffs(uint32_t casterId)
{
    for (const tagBUFF_STATE& slot : GetBuffSlots())
        if (slot.IsUsed() && slot.effectType == 10 && slot.casterId == casterId)
            for (size_t i = 0; i < 3; ++i)
                if (slot.valueKinds[i] != 0) AddStatBuff(slot.valueKinds[i], slot.values[i]);
}

void CMoverEx::RemoveCasterAuraBuffs(uint32_t casterId)
{
    for (const tagBUFF_STATE& slot : GetBuffSlots())
        if (slot.IsUsed() && slot.effectType == 10 && slot.casterId == casterId)
            for (size_t i = 0; i < 3; ++i)
                if (slot.valueKinds[i] != 0) RemoveStatBuff(slot.valueKinds[i], slot.values[i]);
}

// Advances one slot by the elapsed time. Type 0 with an interval adds its stats again on each
// tick, the periodic damage types hurt the character, and other types do nothing.
void CMoverEx::ProcessBuffTick(int16_t index, float dt)
{
    tagBUFF_STATE* slot = EditBuffSlot(index);
    if (!slot || !IsLocalSimulation()) return;
    if (slot->effectType == 0 && slot->tickInterval > 0.0f)
    {
        slot->tickTimer += dt;
        // A long step is caught up tick by tick: interval 1 and timer 2.5 give two ticks and leave
        // 0.5. A timer exactly equal to the interval still waits.
        while (slot->tickTimer > slot->tickInterval)
        {
            slot->tickTimer -= slot->tickInterval;
            for (size_t i = 0; i < 3; ++i)
                if (slot->values[i] > 0.0f) AddStatBuff(slot->valueKinds[i], slot->values[i]);
        }
        return;
    }
    // While the character is invincible the timer stands still, so no missed ticks are made up
    // afterwards.
    if (!IsDamageOverTime(slot->effectType) || GetDefenseType() == kDefenceTypeInvincible) return;
    slot->tickTimer += dt;
    int32_t damage = 0;
    // The damage is fixed once before the loop: several ticks in one call deal the same amount,
    // although the hit points fall in between. Fractions are cut off.
    if (slot->valueKinds[0] == kDamageKindFlat)
        damage = static_cast<int32_t>(slot->values[0]);
    else if (slot->valueKinds[0] == kDamageKindPercentOfHP)
        damage = static_cast<int32_t>(m_stats.GetHP() *
                                      (static_cast<float>(static_cast<int32_t>(slot->values[0])) / 100.0f));
    else
        return;
    // Without this test an interval of 0 would never bring the timer down and the loop would not
    // end.
    if (slot->tickInterval <= 0.0f) return;
    const uint32_t casterId = slot->casterId;
    // The slot is tested before each tick, so the loop ends if the damage just dealt has freed it;
    // the caster was copied for the same reason.
    while (slot->IsUsed() && slot->tickTimer > slot->tickInterval)
    {
        slot->tickTimer -= slot->tickInterval;
        SetDamageEffect(TYPE_OBJ_NONE);
        if (IsDamageShownFor(casterId)) ShowDamageNumber(damage, 2, 0);
        DamageProcessHP(casterId, damage, 0, 0);
    }
}

void CMoverEx::SetFrozen(int32_t frozen)
{
    // A repeated call with the same state does nothing, so a renewed freeze does not pause the
    // animation again.
    if ((IsStatus(OBJ_STATUS_FREEZE) != 0) == (frozen != 0)) return;
    StopMoving();
    if (frozen)
    {
        AnimPause();
        SetStatus(OBJ_STATUS_FREEZE);
        m_jump.StartVerticalMove(0.0f, 1, IsFlying());
        return;
    }
    FlushMeshAttachmentEvents();
    FlushAlphaBlendingEvents();
    // Cleared before the animation resumes and the motion changes, so both act on a character that
    // no longer counts as frozen. It returns to standing and does not finish the paused motion.
    ClearStatus(OBJ_STATUS_FREEZE);
    AnimPlay(0);
    EndUpperBodyAction();
    ChangeMotion(eMotion_Stand, 1, 1);
}
