// The reports of the game plug-in's hit scopes: a scope of an attack judgment, a trap's explosion or a
// projectile touched something. The report becomes hit targets in the attack-target arrays; for the player's own
// attacks in the local simulation their damage and the damage frame follow; the hit's buff is rolled and the
// judgment's follow-up traps are queued.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VScopeVisualizer.h"
#include "Platform/GamePlugin/tagATTACK_AREA.h"

namespace
{
constexpr int32_t kJudgmentChain = 5;
// Trap target mode in which a hit reported by a trap queues no further follow-ups.
constexpr int16_t kTrapTargetNoFollowUp = 3;

bool CanBeHit(CMoverEx* target, const AttackJudgmentTrigger& trigger, uint8_t skillKind)
{
    return target && target->IsCanHit(trigger.m_nHitFilter, skillKind);
}

// Reads just the entries filled so far; count must not exceed the size of the target array.
bool IsAmongFirst(uint32_t id, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (g_dwAttackTarget[static_cast<size_t>(i)] == id) return true;
    return false;
}

// The target id stays in place, so the entry still counts and the indices of the others do not
// move; it merely carries no damage, reaction or hit part.
void ClearEntry(size_t at)
{
    g_bAttackTargetReactionType[at] = 0;
    g_nAttackTargetDamage[at] = 0;
    g_nAttackTargetAttrDamage[at] = 0;
    g_byAttackTargetHitPart[at] = 0;
}
} // namespace

// Collects targets in one of three ways: heightOnly takes the given target if the height fits, a
// picked-target judgment takes that target alone, and otherwise the area is searched and the given
// target added. Damage, damage frame, buffs and follow-ups then work on the collected arrays.
void CMySkillList::ProcessMoverAttackJudgment(CMoverEx& attacker, const hkvVec3& origin, const hkvVec3& direction,
                                              int32_t skillId, const AttackJudgmentTrigger* trigger, CMoverEx* target,
                                              int32_t hitFlag, uint8_t hitPart, bool heightOnly,
                                              bool fromTrap)
{
    if (!trigger) return;
    const tb_Skill* row = FindSkillRow(skillId);
    const uint8_t skillKind = row ? row->skillKind : 0;
    const auto casterId = attacker.GetID();
    const auto hitBuff = static_cast<uint16_t>(trigger->m_nHitBuffId);
    // Reports from ProcessTargetHit are heightOnly and queue nothing. A trap's own hit queues
    // follow-ups unless its target mode rules that out.
    const bool queuesFollowUps = !heightOnly && !(fromTrap && trigger->m_nTrapTargetMode == kTrapTargetNoFollowUp);
    // A judgment with neither damage nor reaction leaves the shared target arrays alone: it just
    // queues its follow-ups and rolls its buff on the touched target.
    if (trigger->m_fDamageRate <= 0.0f && trigger->m_nReactionType == 0)
    {
        if (queuesFollowUps) QueueTrapHit(attacker, origin, skillId, *trigger, target);
        if (trigger->m_nHitBuffId > 0 && target) CalcBuffResist(*target, hitBuff, casterId);
        return;
    }
    const tagATTACK_AREA area = CalcAttackOffset(attacker, origin, attacker.GetOrientationYaw(), *trigger);
    if (VScopeVisualizer::IsEnableScopeVisualizer())
        if (auto* detector = attacker.GetComponentOfType<AnimationTriggerDetectorComponent>())
            detector->BuildExtraScopeObject(origin, attacker.GetDestYaw(), trigger, &attacker);
    // The arrays are global and hold one judgment's targets at a time, so they are emptied before
    // count starts at 0.
    ClearAttackTargetArrays();
    uint8_t count = 0;
    const auto reaction = static_cast<uint8_t>(trigger->m_nReactionType);
    if (heightOnly)
    {
        // The target is taken when the height check returns 0.
        if (CanBeHit(target, *trigger, skillKind) && target->IsAttackHeight(area, target->GetPosition()) == 0 &&
            SetAttackTarget(count, target->GetID(), reaction, hitPart))
            ++count;
    }
    else if (trigger->m_bHitPickedTarget && CanBeHit(target, *trigger, skillKind))
    {
        if (SetAttackTarget(count, target->GetID(), reaction, hitPart)) ++count;
    }
    else
    {
        // Without a table row there is no search, and the maximum of 0 also keeps the touched
        // target out.
        if (row && trigger->m_nJudgmentType != kJudgmentChain) CollectAreaTargets(attacker, area, *trigger, count, *row);
        const int32_t maxTarget = row ? row->maxTarget : 0;
        // Adds the touched target if the search missed it. The maximum still holds: with maxTarget
        // 3 and three targets found, it is left out. The duplicate check keeps it from being hit
        // twice.
        if (count < maxTarget && CanBeHit(target, *trigger, skillKind) && !IsAmongFirst(target->GetID(), count) &&
            SetAttackTarget(count, target->GetID(), reaction, area.hitPart))
            ++count;
    }
    const uint32_t first = count > 0 ? g_dwAttackTarget[0] : kNoObjectID;
    CDebugLog::GetInstance()->ShowLog(
        1, "ProcessMoverAttackJudgment>> skill(%d) judgment(%d) targets(%d) trap(%d) first(%u)", skillId,
        trigger->m_nIndex, static_cast<int32_t>(count), fromTrap ? 1 : 0, first);
    CObjectMng* objects = CObjectMng::GetInstance();
    // Damage is worked out for the player's own or locally controlled attackers. For the others
    // just the buff on the touched target is rolled, in the last branch.
    if (count > 0 && (attacker.IsMyPlayer() || attacker.Identity().IsLocalControl()))
    {
        if (trigger->m_fDamageRate > 0.0f && row)
        {
            const tb_Skill* damageRow = row;
            // A follow-up trap may take its damage from another skill; if that skill has no row,
            // the original row stays.
            if (trigger->m_nJudgmentType == AttackJudgmentTrigger::kJudgmentFollowUpTrap)
                if (const tb_Skill* alternative = FindSkillRow(trigger->m_nAltSkillId)) damageRow = alternative;
            const float multiplier = hitFlag > 0 ? static_cast<float>(trigger->m_aValue[11]) : 1.0f;
            for (uint8_t i = 0; i < count; ++i)
            {
                auto* hit = objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[i])) : nullptr;
                if (!hit)
                    ClearEntry(i);
                else
                    attacker.CalcHitDamage(*hit, i, *damageRow, trigger->m_fDamageRate, multiplier);
            }
        }
        // The combo count is raised before the damage frame, which is handed the new count.
        if (IsLocalSimulation())
        {
            if (attacker.IsMyPlayer()) attacker.Cast().AddToComboCount(count);
            attacker.ApplySkillDamageFrame(skillId, trigger->m_nIndex, count, origin,
                                           CMover::GetYawFromVector(direction), attacker.Cast().GetComboCount(),
                                           CMover::kNoFinalHit);
        }
        // Here the buff is rolled for each collected target, not just for the touched one.
        if (trigger->m_nHitBuffId > 0)
            for (uint8_t i = 0; i < count; ++i)
                if (auto* hit = objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[i])) : nullptr)
                    CalcBuffResist(*hit, hitBuff, casterId);
    }
    else if (trigger->m_nHitBuffId > 0 && target)
        CalcBuffResist(*target, hitBuff, casterId);
    if (queuesFollowUps) QueueTrapHit(attacker, origin, skillId, *trigger, target);
}

// Height-only path for a target that was already touched. The direction points from the target to
// the contact position, and no follow-up traps are queued.
void CMySkillList::ProcessTargetHit(CMoverEx& target, CMoverEx* attacker, int32_t skillId,
                                    const AttackJudgmentTrigger* trigger, const hkvVec3& position, uint8_t hitPart)
{
    if (!attacker || !trigger || !attacker->CheckReactionTarget(trigger->m_nTargetKind, &target, false)) return;
    ProcessMoverAttackJudgment(*attacker, position, position - target.GetPosition(), skillId, trigger, &target, 0, hitPart,
                               true, false);
}
