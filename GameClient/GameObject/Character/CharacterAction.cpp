// The action's row, stages, end time and counters change as the character starts, plays and ends its actions; the
// stage after the one that ended is chosen with the character's charge, grab and extra input.
#include "GameClient/GameObject/Character/CharacterAction.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

namespace
{
// How long a release stage waits for the input to come back before the action ends.
constexpr float kReleaseTime = 3.0f;
// An action of this type holds while charging and releases otherwise, without telling the server.
constexpr uint8_t kActionTypeHoldOrRelease = 6;

// The motion of a stage animation; an upper-body one plays over the legs at once.
MotionType StageAnimationMotion(CMoverEx& mover, const std::string& name)
{
    // The motion of the key is returned even when the animation was laid over the upper body.
    // Without a description the current upper-body split is left untouched.
    const int32_t key = mover.GetAnimIndex(name);
    if (const VAnimationInfo* description = mover.ActionData().GetActionDesc(mover, name))
    {
        if (description->m_nActionKind == 1)
        {
            mover.m_iUpperBodyAnim = key;
            mover.BlendInUpperBodyAnimation(description->m_fDuration, key, 0, mover.Stats().GetAttackSpeedRate(), 0.0f);
            mover.ClearActionBuffer();
            mover.SetStatus(OBJ_STATUS_ATTACK);
            // The triggers switch to this animation only if the blend really started.
            if (mover.IsUpperBodyAnimationPlaying()) mover.ActionData().ChangeActionTrigger(name);
        }
        else if (mover.m_bUpperBodyBlend)
        {
            // A stage animation for the whole body ends a split left by an earlier one.
            mover.BlendOutUpperBodyAnimation();
            mover.m_bUpperBodyBlend = 0;
        }
    }
    return mover.AnimKeyToMotion(key);
}
constexpr uint8_t kJudgmentPickedOnly = 2;
} // namespace

// Starts a fresh damage total; StartLayered keeps the running one, so damage of the new row adds
// to it. Both give back the full allowance of upper-body actions.
void CharacterAction::Start(const tb_Skill& row)
{
    m_damageSum = 0;
    StartLayered(row);
}

void CharacterAction::StartLayered(const tb_Skill& row)
{
    // Only the address is kept, so the row must outlive its use as the current action.
    m_row = &row;
    m_upperBodyActions = 0;
}

void CharacterAction::BeginStages(uint8_t layout, uint8_t firstStage)
{
    m_stageLayout = layout;
    m_stage = firstStage;
}

void CharacterAction::BeginStages(const tb_Skill& row)
{
    uint8_t layout = 0;
    uint8_t firstStage = 0;
    InitChargeStage(row, layout, firstStage);
    BeginStages(layout, firstStage);
}

// The name "0" marks a stage the row does not have. The release is tested first, so a row that has
// one gets layout 4 whatever else is absent. With only start and end present, the hold test gives
// layout 2; with only the end present, the action begins there with layout 1.
void CharacterAction::InitChargeStage(const tb_Skill& row, uint8_t& layout, uint8_t& firstStage)
{
    const auto absent = [&](uint8_t stage) { return StageName(row, stage) == "0"; };
    if (!absent(kStageRelease))
        layout = 4, firstStage = kStageStart;
    else if (absent(kStageStart))
        layout = 1, firstStage = kStageEnd;
    else if (absent(kStageHold))
        layout = 2, firstStage = kStageStart;
    else
        layout = 3, firstStage = kStageStart;
}

std::string CharacterAction::StageName(const tb_Skill& row, uint8_t stage)
{
    // A stage above kStageEnd reads the end stage's name instead of indexing past it.
    return OS::Utf16ToUtf8(std::u16string(row.animationNames[std::min<size_t>(stage, kStageEnd)]));
}

int32_t CharacterAction::AddDamage(int32_t damage)
{
    m_damageSum += damage;
    return m_damageSum;
}

// Asking also uses up one of the allowed actions, so call it only when the animation will really
// be played.
bool CharacterAction::LayUpperBodyAction()
{
    if (m_upperBodyActions >= kUpperBodyActionsPerSkill) return false;
    ++m_upperBodyActions;
    return true;
}

// Blends an upper-body animation in over the running skill while the skill takes another one; -1 does nothing.
void CharacterAction::PlayUpperBodyMotion(int32_t key)
{
    // LayUpperBodyAction stands last because it counts: a missing animation or an absent action
    // returns before it and costs nothing.
    if (key == CMoverEx::kNoAnimation || !m_owner.CurrentAction().GetCurAction() || !LayUpperBodyAction()) return;
    m_owner.BlendInUpperBodyAnimation(m_owner.GetAnimLength(key), key, 0, m_owner.Stats().GetAttackSpeedRate(), 0.0f);
}

void CharacterAction::LockTriggerPlay(float time)
{
    // A new lock replaces the time left of an earlier one, even by a shorter time.
    m_triggerPlayLock = time;
    m_owner.MarkRunning(CharacterRunningParts::kTriggerPlayLock);
}

void CharacterAction::RunTriggerPlayLock(float dt)
{
    if (m_triggerPlayLock <= 0.0f) return;
    m_triggerPlayLock -= dt;
    // An overshoot is cut to exactly zero: 0.1 left and a dt of 0.25 give -0.15, stored as 0.
    if (m_triggerPlayLock <= 0.0f) m_triggerPlayLock = 0.0f;
}

void CharacterAction::NoteSkillUse(uint8_t action, float time)
{
    m_skillUseAction = action;
    m_lastSkillTime = time;
}

// Called when a stage has ended. It moves the stage on and returns the motion of the new one; with
// answered set to true the motion is eMotion_Stand instead and no stage animation is looked up or
// blended in.
MotionType CharacterAction::NextStageMotion(bool& answered)
{
    const tb_Skill& action = *GetCurAction();
    const uint8_t type = m_owner.Divergence().GetActionType(&action);
    // The table value is in thousandths: 1500 becomes 1.5.
    const float holdTime = static_cast<float>(action.holdTime) * 0.001f;
    const bool endlessHold = action.actionKind == CharacterAction::kActionKindEndlessHold;
    // Stage and charge time are set together, since the last branch below ends a hold whose charge
    // has no time left.
    const auto hold = [&](float time)
    {
        SetStage(CharacterAction::kStageHold);
        m_owner.Charge().SetTime(time);
    };
    const auto release = [&]
    {
        SetStage(CharacterAction::kStageRelease);
        m_owner.Charge().SetTime(kReleaseTime);
    };
    answered = false;
    if (GetStage() == CharacterAction::kStageStart && GetStageLayout() == 3)
    {
        // Types 2 and 5 skip the hold once the input is let go, and type 10 stops without an end
        // stage. Other types enter the hold whether or not the input is held.
        if ((type == 2 || type == 5) && !m_owner.Charge().IsHeld())
            SetStage(CharacterAction::kStageEnd);
        else if (type == 10 && !m_owner.Charge().IsHeld())
        {
            answered = true;
            return eMotion_Stand;
        }
        else
            hold(holdTime);
    }
    else if (GetStage() == CharacterAction::kStageStart && GetStageLayout() == 4)
    {
        // An endless hold is decided by the grab, not by the input: without a victim it goes to
        // the release, with one to the end.
        if (endlessHold)
            SetStage(m_owner.Grab().GetVictimID() == kNoObjectID ? CharacterAction::kStageRelease
                                                                 : CharacterAction::kStageEnd);
        else if (type == 2 || type == 5)
            SetStage(m_owner.Charge().IsHeld() ? CharacterAction::kStageHold : CharacterAction::kStageEnd);
        else
        {
            // The server learns whether the key is still held before the hold or the release plays.
            if (type != kActionTypeHoldOrRelease && m_owner.Identity().IsLocalControl())
                CPacketParser::GetInstance().GetSocket().SendMoverStateChange(m_owner, m_owner.Charge().GetHeld());
            if (m_owner.Charge().IsHeld())
                hold(holdTime);
            else
                release();
        }
    }
    else if (GetStage() == CharacterAction::kStageStart)
        SetStage(CharacterAction::kStageEnd);
    else if (GetStage() == CharacterAction::kStageRelease && m_owner.Charge().IsHeld())
        hold(holdTime);
    else if (endlessHold)
    {
        // Reached once an endless hold is past its start stage and not returning from a release to
        // the hold: it stops standing, with no further stage.
        answered = true;
        return eMotion_Stand;
    }
    else
    {
        // What is left is a hold that ran out, a release whose input did not come back, or the end
        // stage itself.
        const SubordinationComboTrigger* block = m_owner.ExtraInput().GetBlock();
        const bool played = m_owner.ExtraInput().HasPlayedFromList();
        const bool stageEnds = block && block->m_aByte[2] != 0 && played;
        // The stage stays as it is, and its animation is asked for again, only while an extra
        // input or counter window is open, the charge has time left and the block does not end it.
        // Byte 2 of the block ends the stage once an input from the list has played.
        if ((!m_owner.ExtraInput().IsOpen() && !m_owner.CounterStance().IsOpen()) || !m_owner.Charge().HasTime() ||
            stageEnds)
            SetStage(CharacterAction::kStageEnd);
        // The window starts again only if the hold goes on, so this test must follow the change to
        // the end stage above.
        if (m_owner.ExtraInput().IsOpen() && m_owner.ExtraInput().GetWindow() > 0.0f && m_owner.Charge().HasTime() &&
            GetStage() == CharacterAction::kStageHold)
            m_owner.ExtraInput().RestartWindow(FrameClock::GameTime());
        // Byte 3 drops the end animation: the stage is already kStageEnd, but the character goes
        // straight to standing.
        if (block && block->m_aByte[3] != 0 && played && GetStage() == CharacterAction::kStageEnd)
        {
            answered = true;
            return eMotion_Stand;
        }
    }
    // The stage is read again here because the branches above have changed it.
    return StageAnimationMotion(m_owner, m_owner.Cast().GetAttackAnimName(action, GetStage()));
}

// A player's attack judgment is off while its action judges only the targets it picked; another character's
// follows the trigger's own switch.
bool CharacterAction::IsAttackJudgmentEnabled(const AttackJudgmentTrigger& trigger) const
{
    // For a player the trigger's own switch is not consulted, and without a current action the
    // judgment is on.
    if (m_owner.GetType() == TYPE_OBJ_PLAYER)
        return !(GetCurAction() && GetCurAction()->judgmentTargetMode == kJudgmentPickedOnly);
    return trigger.m_aByte[3] != 0;
}
