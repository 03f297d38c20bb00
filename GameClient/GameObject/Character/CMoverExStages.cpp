// The stages of a skill action: the timed cast steps and the stage that follows; the animation name of each stage
// is the cast's.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"

namespace
{
constexpr float kCastRetryTime = 0.05f;
// How long a release stage waits for the input to come back before the action ends.
constexpr float kReleaseTime = 3.0f;
// An action of this type holds while charging and releases otherwise, without telling the server.
constexpr uint8_t kActionTypeHoldOrRelease = 6;
float StepTime(const tb_Skill& row, size_t step)
{
    return step < row.chargeStepTimes.size() ? static_cast<float>(row.chargeStepTimes[step]) * 0.001f : 0.0f;
}

void PlayStageAnimation(CMoverEx& mover, uint8_t stage)
{
    const int32_t key =
        mover.GetAnimIndex(mover.Cast().GetAttackAnimName(mover, *mover.CurrentAction().GetCurAction(), stage));
    mover.ChangeMotion(mover.AnimKeyToMotion(key), 1, 1);
}

// The motion of a stage animation; an upper-body one plays over the legs at once.
MotionType StageAnimationMotion(CMoverEx& mover, const std::string& name)
{
    const int32_t key = mover.GetAnimIndex(name);
    if (const VAnimationInfo* description = mover.ActionData().GetActionDesc(mover, name))
    {
        if (description->m_nActionKind == 1)
        {
            mover.m_iUpperBodyAnim = key;
            mover.BlendInUpperBodyAnimation(description->m_fDuration, key, 0, mover.Stats().GetAttackSpeedRate(), 0.0f);
            mover.ClearActionBuffer();
            mover.SetStatus(OBJ_STATUS_ATTACK);
            if (mover.IsUpperBodyAnimationPlaying()) mover.ActionData().ChangeActionTrigger(mover, name);
        }
        else if (mover.m_bUpperBodyBlend)
        {
            mover.BlendOutUpperBodyAnimation();
            mover.m_bUpperBodyBlend = 0;
        }
    }
    return mover.AnimKeyToMotion(key);
}
} // namespace

void CMoverEx::StartCastStage()
{
    if (!CurrentAction().GetCurAction() ||
        !CharacterAction::IsCastActionType(m_divergence.GetActionType(CurrentAction().GetCurAction())))
        return;
    m_charge.SetHeld(1);
    m_cast.Start(m_action.GetCurAction()->chargeStepCount, StepTime(*m_action.GetCurAction(), 0));
}

void CMoverEx::NextCastStep()
{
    if (!m_action.GetCurAction() || !m_charge.IsHeld()) return;
    if (m_cast.IsLastStep())
    {
        EndCastStage(0);
        return;
    }
    m_cast.NextStep(StepTime(*m_action.GetCurAction(), static_cast<size_t>(m_cast.GetComboIndex()) + 1));
    m_action.SetStage(CharacterAction::kStageRelease);
    PlayStageAnimation(*this, CharacterAction::kStageRelease);
}

void CMoverEx::EndCastStage(int32_t force)
{
    if (!m_action.GetCurAction() || !m_charge.IsHeld()) return;
    if (!force && m_action.GetStage() == CharacterAction::kStageStart)
    {
        // The start animation still plays: the cast is asked again a moment later.
        m_cast.Retry(kCastRetryTime);
        return;
    }
    m_charge.SetHeld(0);
    m_cast.EndStepTime();
    m_action.SetStage(CharacterAction::kStageEnd);
    if (!force) PlayStageAnimation(*this, CharacterAction::kStageEnd);
}

// ---- the stage that follows ----

// The stage of a staged action after the one that ended, with the side effects on its timers; `answered` tells
// that the answer is final (the motion is not the next stage's).
MotionType CMoverEx::NextStageMotion(bool& answered)
{
    const tb_Skill& action = *CurrentAction().GetCurAction();
    const uint8_t type = m_divergence.GetActionType(&action);
    const float holdTime = static_cast<float>(action.holdTime) * 0.001f;
    const bool endlessHold = action.actionKind == CharacterAction::kActionKindEndlessHold;
    const auto hold = [&](float time)
    {
        m_action.SetStage(CharacterAction::kStageHold);
        m_charge.SetTime(time);
    };
    const auto release = [&]
    {
        m_action.SetStage(CharacterAction::kStageRelease);
        m_charge.SetTime(kReleaseTime);
    };
    answered = false;
    if (m_action.GetStage() == CharacterAction::kStageStart && m_action.GetStageLayout() == 3)
    {
        if ((type == 2 || type == 5) && !m_charge.IsHeld())
            m_action.SetStage(CharacterAction::kStageEnd);
        else if (type == 10 && !m_charge.IsHeld())
        {
            answered = true;
            return eMotion_Stand;
        }
        else
            hold(holdTime);
    }
    else if (m_action.GetStage() == CharacterAction::kStageStart && m_action.GetStageLayout() == 4)
    {
        if (endlessHold)
            m_action.SetStage(m_grab.GetVictimID() == kNoObjectID ? CharacterAction::kStageRelease
                                                                  : CharacterAction::kStageEnd);
        else if (type == 2 || type == 5)
            m_action.SetStage(m_charge.IsHeld() ? CharacterAction::kStageHold : CharacterAction::kStageEnd);
        else
        {
            // The server learns whether the key is still held before the hold or the release plays.
            if (type != kActionTypeHoldOrRelease && m_identity.IsLocalControl())
                CPacketParser::GetInstance().GetSocket().SendMoverStateChange(*this, m_charge.GetHeld());
            if (m_charge.IsHeld())
                hold(holdTime);
            else
                release();
        }
    }
    else if (m_action.GetStage() == CharacterAction::kStageStart)
        m_action.SetStage(CharacterAction::kStageEnd);
    else if (m_action.GetStage() == CharacterAction::kStageRelease && m_charge.IsHeld())
        hold(holdTime);
    else if (endlessHold)
    {
        answered = true;
        return eMotion_Stand;
    }
    else
    {
        const SubordinationComboTrigger* block = m_extraInput.GetBlock();
        const bool played = m_extraInput.HasPlayedFromList();
        const bool stageEnds = block && block->m_aByte[2] != 0 && played;
        if ((!m_extraInput.IsOpen() && !m_counterStance.IsOpen()) || !m_charge.HasTime() || stageEnds)
            m_action.SetStage(CharacterAction::kStageEnd);
        if (m_extraInput.IsOpen() && m_extraInput.GetWindow() > 0.0f && m_charge.HasTime() &&
            m_action.GetStage() == CharacterAction::kStageHold)
            m_extraInput.RestartWindow(FrameClock::GameTime());
        if (block && block->m_aByte[3] != 0 && played && m_action.GetStage() == CharacterAction::kStageEnd)
        {
            answered = true;
            return eMotion_Stand;
        }
    }
    return StageAnimationMotion(*this, m_cast.GetAttackAnimName(*this, action, m_action.GetStage()));
}
