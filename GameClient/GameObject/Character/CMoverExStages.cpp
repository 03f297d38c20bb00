// The stages of a skill action: the timed cast steps; the animation name of each stage is the cast's, the stage
// that follows the action's.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"

namespace
{
constexpr float kCastRetryTime = 0.05f;
float StepTime(const tb_Skill& row, size_t step)
{
    return step < row.chargeStepTimes.size() ? static_cast<float>(row.chargeStepTimes[step]) * 0.001f : 0.0f;
}

void PlayStageAnimation(CMoverEx& mover, uint8_t stage)
{
    const int32_t key = mover.GetAnimIndex(
        mover.SkillAction().Cast().GetAttackAnimName(mover, *mover.CurrentAction().GetCurAction(), stage));
    mover.ChangeMotion(mover.AnimKeyToMotion(key), 1, 1);
}

} // namespace

void CMoverEx::StartCastStage()
{
    if (!CurrentAction().GetCurAction() ||
        !CharacterAction::IsCastActionType(m_skillAction.Divergence().GetActionType(CurrentAction().GetCurAction())))
        return;
    m_skillAction.Charge().SetHeld(1);
    m_skillAction.Cast().Start(m_action.GetCurAction()->chargeStepCount, StepTime(*m_action.GetCurAction(), 0));
}

void CMoverEx::NextCastStep()
{
    if (!m_action.GetCurAction() || !m_skillAction.Charge().IsHeld()) return;
    if (m_skillAction.Cast().IsLastStep())
    {
        EndCastStage(0);
        return;
    }
    m_skillAction.Cast().NextStep(
        StepTime(*m_action.GetCurAction(), static_cast<size_t>(m_skillAction.Cast().GetComboIndex()) + 1));
    m_action.SetStage(CharacterAction::kStageRelease);
    PlayStageAnimation(*this, CharacterAction::kStageRelease);
}

void CMoverEx::EndCastStage(int32_t force)
{
    if (!m_action.GetCurAction() || !m_skillAction.Charge().IsHeld()) return;
    if (!force && m_action.GetStage() == CharacterAction::kStageStart)
    {
        // The start animation still plays: the cast is asked again a moment later.
        m_skillAction.Cast().Retry(kCastRetryTime);
        return;
    }
    m_skillAction.Charge().SetHeld(0);
    m_skillAction.Cast().EndStepTime();
    m_action.SetStage(CharacterAction::kStageEnd);
    if (!force) PlayStageAnimation(*this, CharacterAction::kStageEnd);
}
