// The stages of a skill action: the animation name of each stage and the timed cast steps.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>

namespace
{
constexpr float kCastRetryTime = 0.05f;
constexpr size_t kMaxComposedName = 255;
constexpr const char* kDirectionSuffixes[] = {"_F", "_L", "_R", "_B"};

std::string Composed(std::string name)
{
    if (name.size() > kMaxComposedName) name.resize(kMaxComposedName);
    return name;
}

float StepTime(const tb_Skill& row, size_t step)
{
    return step < row.chargeStepTimes.size() ? static_cast<float>(row.chargeStepTimes[step]) * 0.001f : 0.0f;
}

void PlayStageAnimation(CMoverEx& mover, uint8_t stage)
{
    const int32_t key = mover.GetAnimIndex(mover.GetAttackAnimName(*mover.CurrentAction().GetCurAction(), stage));
    mover.ChangeMotion(mover.AnimKeyToMotion(key), 1, 1);
}

} // namespace

std::string CMoverEx::GetAttackAnimName(const tb_Skill& row, uint8_t stage)
{
    const std::string base = CharacterAction::StageName(row, stage);
    const uint8_t type = m_divergence.GetActionType(&row);
    const auto existingOrBase = [&](const std::string& name)
    { return GetAnimIndex(name) != kNoAnimation ? name : base; };
    if ((type == 2 || type == 5) && stage == CharacterAction::kStageEnd)
        return existingOrBase(Composed(OS::Format("%s_%02d", base.c_str(), m_cast.GetComboIndex() + 1)));
    if (type == 8 && stage == CharacterAction::kStageEnd)
    {
        const auto threshold = static_cast<float>(row.gaugeThreshold);
        const CharacterCast::FullGauge full = m_cast.GetFullGauge(threshold);
        const char* format = full == CharacterCast::FullGauge::First    ? "%s_Attack01"
                             : full == CharacterCast::FullGauge::Second ? "%s_Attack02"
                                                                        : "%s";
        return existingOrBase(Composed(OS::Format(format, base.c_str())));
    }
    if (row.directionFlag == 1) return Composed(base + kDirectionSuffixes[std::min<size_t>(m_byMoveDirType, 3)]);
    return base;
}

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
