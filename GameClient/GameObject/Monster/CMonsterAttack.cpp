// A monster's attacks: the skill it starts and the follow-up it may chain into, the reaction skills that wait for
// their delay, the break of an action by the damage taken during it, the attack judgment of its damage frame and
// the change into another monster that an action asks for.
#include "GameClient/GameObject/Monster/CMonster.h"

#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AttackJudgmentFields.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/DamageFrameSupport.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"
#include "Platform/OS/Random.h"

#include <string>

namespace
{
// Actions of these kinds break once the damage reaches their threshold, counted up or down.
constexpr uint8_t kBreakWhenReached = 6;
constexpr uint8_t kBreakWhenUsedUp = 7;
// What a broken action's hit becomes: a knock-back of knock class 3 and down class 8.
constexpr uint8_t kBrokenReaction = HitResult::kReactKnockBack;
constexpr uint8_t kBrokenKnockClass = 3;
constexpr uint8_t kBrokenDownClass = 8;

// Skill id 0 names no skill.
const tb_Skill* FindSkillRowIfAny(uint32_t skillId)
{
    return skillId > 0 ? GameTableManager::GetInstance()->FindSkill(skillId) : nullptr;
}

// A roll of 0..99 lands when it lies below the chance.
bool RollsWithin(int32_t chance)
{
    return OS::Rand() % 100 <= chance - 1;
}
} // namespace

// ---- starting a skill and its follow-up ----

// The skill plays as the monster's skill action; its action data's attack flag holds the monster attacking
// (status 1) until the attack animation ends, which is what the AI's skill state waits for.
bool CMonster::ActionAttack()
{
    if (!Identity().IsLocalControl()) return false;
    const uint32_t skillId = GetCurSkillTableIdx();
    if (!FindSkillRowIfAny(skillId))
    {
        CDebugLog::GetInstance()->ShowLog(0, "ActionAttack>> Wrong skill ID(%u) of %u", skillId, GetID());
        return false;
    }
    StartSkillAction(static_cast<int32_t>(skillId), 0);
    if (const tb_Skill* action = CurrentAction().GetCurAction())
        if (const uint32_t followUp = action->linkSkillValue; followUp != 0 && RollsWithin(action->linkChance))
            SetNextSkill(action->id, followUp);
    CPacketParser::GetInstance().GetSocket().SendSkillAction(*this, static_cast<int32_t>(skillId),
                                                             static_cast<int32_t>(m_uNextActionID), 0,
                                                             static_cast<int16_t>(GetMotionClass()), 0, 0);
    CDebugLog::GetInstance()->ShowLog(1, "ActionAttack>> %u skill(%u) target(%d)", GetID(), skillId,
                                      static_cast<int32_t>(GetTargetID()));
    return true;
}

// In its end stage an action chains into the follow-up skill.
void CMonster::UpdateActionTime(float dt)
{
    CMoverEx::UpdateActionTime(dt);
    if (m_uNextSkillID == 0 || !CurrentAction().GetCurAction() ||
        CurrentAction().GetStage() != CharacterAction::kStageEnd)
        return;
    const std::string name = Cast().GetAttackAnimName(*CurrentAction().GetCurAction(), CharacterAction::kStageEnd);
    if (!ActionData().FindResumeTrigger(*this, name))
    {
        SetNextSkill(0, 0);
        return;
    }
    if (!ActionData().IsInExtraInputResumeWindow(*this, name, m_fAnimTime)) return;
    const uint32_t next = m_uNextSkillID;
    EndSkillAction();
    SetCurSkillTableIdx(next);
    SetNextSkill(0, 0);
    ActionAttack();
}

void CMonster::StartReactionSkill(uint32_t skillId)
{
    SetCurSkillTableIdx(skillId);
    ActionAttack();
}

// ---- being hit during an action ----

// Damage breaks an action in its hold stage.
bool CMonster::CountActionBreak(HitResult& hit)
{
    if (!CurrentAction().GetCurAction() || CurrentAction().GetStage() != CharacterAction::kStageHold) return false;
    const auto threshold = static_cast<int32_t>(CurrentAction().GetCurAction()->breakThreshold);
    if (threshold <= 0) return false;
    const uint8_t kind = CurrentAction().GetCurAction()->actionKind;
    if (kind != kBreakWhenReached && kind != kBreakWhenUsedUp) return false;
    const int32_t sum = CurrentAction().AddDamage(hit.nDamage);
    if (sum <= 0) return false;
    const bool broken =
        kind == kBreakWhenReached ? sum * 100 / threshold >= 100 : (threshold - sum) * 100 / threshold <= 0;
    if (!broken) return false;
    SetDefenseType(kDefenceTypeSuperArmour);
    hit.byReactionType = kBrokenReaction;
    hit.byHitGrade = kBrokenKnockClass;
    hit.byReactionPower = kBrokenDownClass;
    CurrentAction().ResetDamageSum();
    return true;
}

void CMonster::DamageReaction(HitResult& hit)
{
    CountActionBreak(hit);
    CMoverEx::DamageReaction(hit);
    if (hit.nDamage > 0 && Stats().GetHP() > 0.0f && m_pAi) m_pAi->OnDamage();
}

// ---- the attack judgment ----

bool CMonster::ProcessAttackEvent(int16_t eventIndex)
{
    const tb_Skill* row = FindSkillRowIfAny(GetCurSkillTableIdx());
    if (!row || IsStatus(OBJ_STATUS_DIE) || CurrentAction().IsAttackLocked()) return false;
    // The damage frame names the judgment by its number in the monster's action data, as the damage frame does.
    const AttackJudgmentTrigger* found = DamageFrame::FindOwnAttackJudgment(*this, eventIndex);
    if (!found) return false;
    const AttackJudgmentTrigger& event = *found;
    CMySkillList& skills = CMySkillList::GetInstance();
    uint8_t count = 0;
    // Online the server judges the hits; a projectile the judgment does not apply to still flies here.
    if (!IsLocalSimulation() && !CurrentAction().IsAttackJudgmentEnabled(event))
    {
        if (AttackJudgmentFields::IsProjectile(event)) skills.ProcessSkillTargets(*this, &event, row, count);
        return true;
    }
    if (!Identity().IsLocalControl()) return false;
    CMySkillList::ClearAttackTargetArrays();
    if (skills.ProcessSkillTargets(*this, &event, row, count) != 0) return false;
    CDebugLog::GetInstance()->ShowLog(1, "ActionProcess>> %u skill(%u) event(%d) targets(%d)", GetID(), row->id,
                                      static_cast<int32_t>(eventIndex), static_cast<int32_t>(count));
    if (count > 0) ApplyJudgedHits(*row, event, eventIndex, count, GetPosition());
    return true;
}

void CMonster::ClearBuffProcess(uint32_t skillId, const ActionTrigger* trigger, const hkvVec3& position)
{
    const tb_Skill* row = FindSkillRowIfAny(skillId);
    if (!Identity().IsLocalControl() || !row || !IsLocalSimulation()) return;
    if (!trigger || trigger->m_eKind != eTRIGGER_ATTACK_JUDGMENT) return;
    const auto& event = static_cast<const AttackJudgmentTrigger&>(*trigger);
    CMySkillList::ClearAttackTargetArrays();
    uint8_t count = 0;
    if (CMySkillList::GetInstance().ProcessAttackJudgment(*this, position, event, row, count) != 0) return;
    if (count > 0) ApplyJudgedHits(*row, event, event.m_nIndex, count, position);
}

// The judged targets take their damage (the first becomes the monster's target), offline the hits show at once,
// and the hit buff rolls against each target's resistance.
void CMonster::ApplyJudgedHits(const tb_Skill& row, const AttackJudgmentTrigger& event, int32_t eventIndex,
                               uint8_t count, const hkvVec3& origin)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    if (event.m_fDamageRate > 0.0f)
    {
        for (uint8_t i = 0; i < count; ++i)
            if (auto* target = dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[i])))
                CalcHitDamage(*target, i, row, event.m_fDamageRate, 1.0f);
        SetTargetID(g_dwAttackTarget[0]);
    }
    if (IsLocalSimulation())
        ApplySkillDamageFrame(static_cast<int32_t>(row.id), eventIndex, count, origin, GetYaw(), 0, kNoFinalHit);
    if (event.m_nHitBuffId <= 0) return;
    for (uint8_t i = 0; i < count; ++i)
    {
        auto* target = dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[i]));
        if (!target || (!IsLocalSimulation() && g_nAttackTargetDamage[i] <= 0)) continue;
        CMySkillList::CalcBuffResist(*target, static_cast<uint16_t>(event.m_nHitBuffId), GetID());
    }
}

// ---- queued actions ----

int32_t CMonster::ActionBufferProcess(tagACTION_BUFFER& entry)
{
    // The queue does not read the answer; an entry the character carried out keeps the character's.
    if (const int32_t handled = CMoverEx::ActionBufferProcess(entry); handled != 0) return handled;
    if (entry.nKind == ACT_MOVING_INPUT)
    {
        ApplyMovingInput(entry.pTrigger);
        return 0;
    }
    if (entry.nKind != ACT_MONSTER_CHANGE) return 0;
    int32_t objectId = -1;
    int32_t tableId = 0;
    if (!entry.ReadInt32(objectId) || !entry.ReadInt32(tableId)) return 0;
    CObjectMng* objects = CObjectMng::GetInstance();
    CMonster* changed = objects ? objects->CreateMonster(GetPosition(), static_cast<uint32_t>(objectId),
                                                         static_cast<uint32_t>(tableId), nullptr, nullptr)
                                : nullptr;
    if (!changed)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ActionBufferProcess>> No monster(%d / %d) from %u", objectId, tableId,
                                          GetID());
        return 0;
    }
    changed->SetTargetID(GetTargetID());
    changed->SetOrientationYaw(GetOrientationYaw());
    return 1;
}

// The local simulation moves the monster by its skill: towards its target (kind 3 within the skill's range), or
// the enemies in the area are pushed, pulled or gathered.
void CMonster::ApplyMovingInput(const ActionTrigger* trigger)
{
    constexpr int32_t kMoveToTarget = 0;
    constexpr int32_t kMoveToTargetInRange = 3;
    if (!trigger || trigger->m_eKind != eTRIGGER_MOVING_INPUT || !IsLocalSimulation()) return;
    const auto& move = static_cast<const MovingInputTrigger&>(*trigger);
    const int32_t kind = move.m_aValueA[0];
    if (kind == kMoveToTarget || kind == kMoveToTargetInRange)
        Movement().ComputeSkillMovePosition(move.m_fValueA[0], move.m_fValueA[1], move.m_fValueA[2],
                                            kind == kMoveToTargetInRange);
    else
        Movement().ApplySkillMove(&move);
}
