// A skill used as an action: its start (animation, upper-body split, resume point, jump skills), its per-frame
// timers, the charge input, the reaction to each new sequence, its end, the usability test and the local playing
// of its triggers in the offline mode.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/ActionTriggerEntries.h"
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"

#include <bit>
#include <vector>

namespace
{
constexpr uint8_t kRecordCardAction = 3;

// The upper-body flag and the attack flag of an action description.
bool IsUpperBodyAction(const VAnimationInfo& description)
{
    return description.m_nActionKind == 1;
}

bool IsAttackAction(const VAnimationInfo& description)
{
    return description.m_nParamA == 1;
}

// The upper body plays the action over the legs: while moving the legs walk or run on under it, standing they
// keep still. Returns the upper-body key; `key` becomes the key the whole body plays.
int32_t SplitUpperBody(CMoverEx& mover, const tb_Skill& skill, const std::string& name,
                       const VAnimationInfo& description, int32_t& key)
{
    if (key != CMoverEx::kNoAnimation)
    {
        const float timeScale = mover.GetTimeScale() > 0.0f ? mover.GetTimeScale() : 1.0f;
        mover.CurrentAction().SetEndTime(FrameClock::GameTime() + description.m_fDuration / timeScale + 0.1f);
    }
    mover.m_bUpperBodyBlend2 = 0;
    const bool player = mover.GetCharacterKind() == CharacterIdentity::kCharacterKindPlayer;
    const bool legsRun = skill.upperBodyClass > 1;
    int32_t upper = CMoverEx::kNoAnimation;
    if (mover.GetMovePosition().IsSet())
    {
        upper = mover.GetAnimIndex(mover.GetUpperMotionName(name, mover.m_byMoveDirType, mover.m_bUpperBodyBlend2));
        mover.m_iUpperBodyAnim = player ? upper : key;
        if (legsRun)
        {
            mover.m_bUpperBodyBlend = 3;
            key = mover.GetAnimIndex(eMotion_Run, mover.m_byMoveDirType, 1);
        }
        else if (player)
        {
            mover.m_bUpperBodyBlend = 2;
            key = mover.GetAnimIndex(eMotion_WalkLower, mover.m_byMoveDirType == 3 ? 3 : 0, 1);
        }
        else
        {
            mover.m_bUpperBodyBlend = 1;
            key = mover.GetAnimIndex(eMotion_WalkLower, mover.m_byMoveDirType, 1);
        }
        return upper;
    }
    const std::string upperName = mover.GetUpperMotionName(name, mover.m_byMoveDirType, mover.m_bUpperBodyBlend2);
    upper = player ? mover.GetAnimIndex(upperName) : key;
    mover.m_iUpperBodyAnim = upper;
    mover.m_bUpperBodyBlend = legsRun ? 3 : player ? 2 : 1;
    return upper;
}

void StartAtResumePoint(CMoverEx& mover, const std::string& name, int32_t upper, float resume)
{
    if (upper == CMoverEx::kNoAnimation)
    {
        if (resume > 0.0f)
        {
            mover.SetCurrentSequenceTime(resume);
            // The motion change dropped what the sequence had queued: it goes on with its triggers queued again,
            // and those due before the resume time go unprocessed below.
            mover.ActionData().ChangeActionTrigger(name);
        }
    }
    else
    {
        const VAnimationInfo* upperDescription = mover.ActionData().GetActionDesc(mover, mover.GetAnimName(upper));
        const float length = upperDescription ? upperDescription->m_fDuration : 0.0f;
        // A length of 0 (no description) starts the upper body at its beginning rather than dividing by it.
        mover.BlendInUpperBodyAnimation(length - resume, upper, 0, mover.Stats().GetAttackSpeedRate(),
                                        length > 0.0f ? resume / length : 0.0f);
        mover.SetStatus(OBJ_STATUS_ATTACK);
        if (mover.IsUpperBodyAnimationPlaying())
        {
            mover.ClearActionBuffer();
            mover.ActionData().ChangeActionTrigger(name);
        }
        mover.SetMoveSpeed(mover.CalcMoveSpeed());
    }
    if (resume <= 0.0f) return;
    mover.CurrentAction().AdvanceEndTime(resume);
    ActionBufferQueue& queue = mover.GetActionBuffer();
    queue.ElapseTime(resume);
    while (queue.GetCount() > 0 && queue.GetEntry(queue.GetHead()).fDelay < 0.0f)
        queue.Pop();
}

// Characters that have this one as their target may see it start.
void ArmSightTriggersOfOthers(CMoverEx& character)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    std::vector<CMover*> movers;
    objects->CollectMovers(movers, &character);
    for (CMover* mover : movers)
    {
        auto* other = dynamic_cast<CMoverEx*>(mover);
        if (!other || other == &character || other->IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE)) continue;
        if (other->GetTargetID() == character.GetID()) other->ActionTriggers().CheckSightTrigger(*other, character);
    }
}

void DropCurrentAction(CMoverEx& mover)
{
    mover.CurrentAction().SetCurAction(nullptr);
    mover.Divergence().Clear();
    mover.ActionTriggers().ReleaseHold();
}
} // namespace

// Starts the skill's attack animation as the character's action; the row, or null without one.
const tb_Skill* CMoverEx::StartSkillAction(int32_t skillId, int32_t)
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Skill* skill = tables.FindSkill(static_cast<uint32_t>(skillId));
    if (!skill) return nullptr;
    m_action.SetNoTracking(m_divergence.GetActionFlags(skill) & 0x1);
    uint32_t replacementId = 0;
    if (m_divergence.GetReplacementSkill(replacementId) && replacementId != m_action.GetSkillID())
        if (const tb_Skill* replacement = tables.FindSkill(replacementId))
        {
            const tb_Skill* alternative =
                UseAlternativeSkill() ? tables.FindSkill(replacement->alternativeSkillId) : replacement;
            skill = alternative ? alternative : replacement;
            skillId = static_cast<int32_t>(skill->id);
        }
    m_action.BeginStages(*skill);
    std::string name = m_cast.GetAttackAnimName(*skill, m_action.GetStage());
    AppendAnimSuffix(name);
    OnAttackAnimName(name);
    int32_t key = GetAnimIndex(name);
    int32_t upper = kNoAnimation;
    m_charge.ForgetRelease();
    m_action.ClearEndTime();
    m_extraInput.ForgetBlock();
    m_summons.FadeOutSummons(false);
    m_bUpperBodyBlend = 0;
    if (const VAnimationInfo* description = m_actionData.GetActionDesc(*this, name);
        description && IsUpperBodyAction(*description))
        upper = SplitUpperBody(*this, *skill, name, *description, key);
    if (key == kNoAnimation) return skill;

    float resume = 0.0f;
    if (const ExtraInputTrigger* resumeTrigger = m_actionData.FindResumeTrigger(*this, name);
        resumeTrigger && GetCurrentAnimKey() == key)
        resume = resumeTrigger->m_fInputFrom;
    if (m_bUpperBodyBlend == 0) BlendOutUpperBodyAnimation();
    m_action.Start(*skill);
    SetStatus(OBJ_STATUS_SKILL);
    // A restart at the resume point goes on with the playing sequence, which begins no new sequence to set the
    // attack state again: it keeps the state of the sequence it continues.
    if (resume == 0.0f) ClearStatus(OBJ_STATUS_ATTACK);
    m_jump.SetSkipLandMotion(skill->noLanding);
    SetCurSkillTableIdx(skillId);
    if (skill->actionKind == kRecordCardAction && m_summons.GetRecordCard())
        m_actionData.ChangeToAkashicData(name.c_str(), m_summons.GetRecordCard()->id);
    if (skill->collisionOff == 1)
    {
        SetCollisionEnable(0);
        m_bCollisionOff = 0;
    }
    ChangeMotion(AnimKeyToMotion(key), resume == 0.0f ? 1 : 0, 1);
    if (CharacterAction::IsCastActionType(m_divergence.GetActionType(CurrentAction().GetCurAction()))) StartCastStage();
    StartAtResumePoint(*this, name, upper, resume);
    if (skill->jumpFlag == 1) m_jump.StartJumpSkill();
    ArmSightTriggersOfOthers(*this);
    return skill;
}

void CMoverEx::EndSkillAction()
{
    if (m_action.GetCurAction())
        CDebugLog::GetInstance()->ShowLog(2, "SkillAction>> mover(%u) skill(%u) end", GetID(),
                                          m_action.GetCurAction()->id);
    ClearStatus(OBJ_STATUS_SKILL_HOLD | OBJ_STATUS_SKILL);
    SetMoveSpeed(CalcMoveSpeed());
    if (m_action.GetCurAction() && m_cast.IsStepTimed()) EndCastStage(1);
    if (m_action.GetCurAction() && m_action.GetCurAction()->collisionOff == 1)
    {
        SetCollisionEnable(1);
        m_bCollisionOff = 0;
    }
    SetCurSkillTableIdx(0);
    m_cast.SetComboIndex(0);
    m_charge.SetHeld(0);
    m_action.ResetDamageSum();
    m_bUpperBodyBlend = 0;
    BlendOutUpperBodyAnimation();
    m_action.ReleaseEffect();
    MeshAttachmentManager::GetInstance().DetachAllMeshes(this, true);
    SetAnimMotionDelta(true);
    m_actionArea.SetActionArea(false, 0.0f, 0.0f, 0.0f, hkvVec3(), 0);
    ActionArea().EndActionArea();
    m_charge.ForgetRelease();
    m_charge.EndTime();
    m_action.ClearEndTime();
    m_links.ClearCarrier();
    m_extraInput.Cancel();
    if (m_slowTime.GetSlowMotionCharge() > 0.0f) SetSlowTime(0.0f, GetAnimSpeed());
    m_action.SetNoTracking(1);
    // The bonus of a slow-motion window belongs to the action that opened it.
    m_slowTime.InitSlowMotion();
}

// How a reaction skill starts: as the character's skill action; monsters attack with it.
void CMoverEx::StartReactionSkill(uint32_t skillId)
{
    SetCurSkillTableIdx(skillId);
    StartSkillAction(static_cast<int32_t>(skillId), 0);
}

void CMoverEx::UpdateActionTime(float dt)
{
    if (!m_action.GetCurAction() || IsStatus(OBJ_STATUS_FREEZE)) return;
    if (!m_charge.HasTime() && m_action.IsEndDue(FrameClock::GameTime()))
    {
        m_action.ClearEndTime();
        if (IsStatus(OBJ_STATUS_ATTACK) || !m_identity.IsLocalControl())
        {
            ClearMotion();
            return;
        }
    }
    const uint8_t type = m_divergence.GetActionType(CurrentAction().GetCurAction());
    if (CharacterAction::IsCastActionType(type))
    {
        if (m_cast.RunStep(dt))
        {
            if (type == 2)
                NextCastStep();
            else
                EndCastStage(0);
        }
        return;
    }
    if (m_action.IsHoldOrRelease() && m_action.GetCurAction()->actionKind != CharacterAction::kActionKindEndlessHold &&
        m_charge.HasTime())
    {
        if (!m_charge.RunDown(dt)) return;
        if (m_charge.IsHeld())
            m_charge.SetCharging(0);
        else
            ClearMotion();
        m_charge.EndTime();
    }
}

// Offline, the local player's attack plays the skill's own triggers on the character.
void CMoverEx::PlaySkillTriggers(int32_t skillId, float yaw)
{
    if (m_action.IsTriggerPlayLocked()) return;
    const tb_Skill* skill = GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId));
    if (!skill) return;
    const std::string name = m_cast.GetAttackAnimName(*skill, CharacterAction::kStageEnd);
    const std::string* sequence = GetAnimSeq(GetAnimIndex(name));
    if (!sequence) return;
    m_action.LockTriggerPlay(GetAnimLength(GetAnimIndex(name)));
    const VAnimationInfo* description = m_actionData.GetActionDesc(*this, name);
    if (!description) return;
    uint32_t maskA = 0;
    if (const uint8_t step = skill->stepNumber; step > 0 && step <= 16) maskA |= 1u << (step - 1);
    if (const int32_t set = GetWeaponSetIndex(); set >= 0 && set < 16) maskA |= 1u << (set + 16);
    for (const VSmartPtr<ActionTrigger>& trigger : description->m_aTriggers)
    {
        if (!trigger || !CharacterActionData::IsPlayableTriggerType(trigger->m_eKind) ||
            CharacterActionData::IsTriggerFiltered(maskA, 0, trigger->m_nFilterLow,
                                                   static_cast<int32_t>(trigger->m_nFilterHigh)))
            continue;
        tagACTION_BUFFER entry;
        if (MakeTriggerEntry(*trigger, skillId, std::bit_cast<int32_t>(yaw), entry)) AddActionBuffer(entry);
    }
    if (auto* particles = GetComponentOfType<VCharacterParticleComponent>())
        particles->UpdateParticleEventList(sequence->c_str(), 0.0f, false);
    if (auto* detector = GetComponentOfType<AnimationTriggerDetectorComponent>())
        detector->RefreshEvents(sequence->c_str());
}

// Starts the skill as a layered action: the legs go on with their own motion and only the upper body takes the
// skill's stage animation, which keeps the attack running until it ends; the animation's triggers become delayed
// actions aimed along the yaw. Nothing while a layered action runs.
void CMoverEx::StartMovingSkillAction(int32_t skillId, float yaw)
{
    if (IsUpperBodyAnimationPlaying()) return;
    const tb_Skill* skill = GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId));
    if (!skill) return;
    m_action.BeginStages(*skill);
    std::string name = m_cast.GetAttackAnimName(*skill, m_action.GetStage());
    AppendAnimSuffix(name);
    const int32_t key = GetAnimIndex(name);
    if (key == kNoAnimation) return;
    const VAnimationInfo* description = m_actionData.GetActionDesc(*this, name);
    m_action.StartLayered(*skill);
    SetCurSkillTableIdx(skillId);
    SetStatus(OBJ_STATUS_ATTACK);
    m_bUpperBodyBlend = skill->upperBodyClass > 1 ? 3 : 1;
    BlendInUpperBodyAnimation(description ? description->m_fDuration : 0.0f, key, 0, m_stats.GetAttackSpeedRate(),
                              0.0f);
    m_actionData.QueueSequenceTriggers(*this, name, skillId, yaw);
    CDebugLog::GetInstance()->ShowLog(2, "SkillAction>> mover(%u) skill(%d) layered", GetID(), skillId);
}

bool CMoverEx::CanStartSkill(int32_t skillId)
{
    const tb_Skill* skill = GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId));
    if (!skill) return false;
    switch (skill->usableState)
    {
    case 1:
        return IsStatus(OBJ_STATUS_ATTACK) != 0;
    case 2:
        return m_sMotion == eMotion_Stand || (m_sMotion >= eMotion_Walk && m_sMotion <= eMotion_RunEnd);
    case 3:
        return true;
    default:
        return false;
    }
}

// A sequence begins: the action follows whether it is an attack.
void CMoverEx::RefreshActionState(const VAnimationInfo* description)
{
    if ((description && IsAttackAction(*description)) || IsUpperBodyAnimationPlaying())
    {
        SetStatus(OBJ_STATUS_ATTACK);
        SetAnimSpeed(m_stats.GetAttackSpeedRate());
        SetMoveSpeed(CalcMoveSpeed());
        SetFixedMotionDelta(1);
    }
    else if (IsStatus(OBJ_STATUS_ATTACK))
    {
        SetAnimSpeed(1.0f);
        ClearStatus(OBJ_STATUS_ATTACK);
        if (!IsStatus(OBJ_STATUS_EVADE)) SetFixedMotionDelta(0);
        SetMoveSpeed(CalcMoveSpeed());
        if (m_action.GetCurAction())
        {
            EndSkillAction();
            DropCurrentAction(*this);
        }
    }
    else if (IsStatus(OBJ_STATUS_EVADE))
        SetFixedMotionDelta(1);
    else
    {
        SetFixedMotionDelta(0);
        if (!IsDashing() && !IsStatus(OBJ_STATUS_SKILL) && m_action.GetEndTime() <= 0.0f) DropCurrentAction(*this);
    }
    if (!IsStatus(OBJ_STATUS_ATTACK | OBJ_STATUS_EVADE) && GetSlowTime() <= 0.0f)
    {
        const float speed = GetMovePosition().IsSet() ? m_stats.GetMoveSpeedRate() : 1.0f;
        if (GetAnimSpeed() != speed) SetAnimSpeed(speed);
    }
    if (description) SetUpperBodyAction(*description);
    UpdateDefenseType();
}

void CMoverEx::UpdateReactionSkillTimer(float dt)
{
    m_reactionSkills.RunReactionSkillWindow(0, dt);
}

void CMoverEx::UpdateSecondReactionSkillTimer(float dt)
{
    m_reactionSkills.RunReactionSkillWindow(1, dt);
}
