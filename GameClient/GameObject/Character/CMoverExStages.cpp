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
    const int32_t key =
        mover.GetAnimIndex(mover.Cast().GetAttackAnimName(*mover.CurrentAction().GetCurAction(), stage));
    mover.ChangeMotion(mover.AnimKeyToMotion(key), 1, 1);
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
