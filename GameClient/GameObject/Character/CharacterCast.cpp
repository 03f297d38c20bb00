// The cast's steps count down, its hold grows and its gauges fill as the character's action time runs.
#include "GameClient/GameObject/Character/CharacterCast.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Table/TableRecords.h"

#include <algorithm>

void CharacterCast::Start(uint8_t comboCount, float firstStepTime)
{
    m_comboIndex = 0;
    m_comboCount = comboCount;
    m_stepTime = firstStepTime;
    m_heldTime = 0.0f;
    m_gauge1 = 0.0f;
    m_gauge2 = 0.0f;
}

void CharacterCast::NextStep(float stepTime)
{
    ++m_comboIndex;
    m_stepTime = stepTime;
}

void CharacterCast::Retry(float time)
{
    m_comboCount = 1;
    m_stepTime = time;
}

bool CharacterCast::RunStep(float dt)
{
    if (!IsStepTimed()) return false;
    m_stepTime -= dt;
    m_heldTime += dt;
    return !IsStepTimed();
}

float CharacterCast::LimitHeldTime(float longest)
{
    m_heldTime = std::min(m_heldTime, longest);
    return m_heldTime;
}

void CharacterCast::AddToGauge(bool first, float amount)
{
    (first ? m_gauge1 : m_gauge2) += amount;
}

CharacterCast::FullGauge CharacterCast::GetFullGauge(float threshold) const
{
    if (m_gauge1 >= threshold) return FullGauge::First;
    if (m_gauge2 >= threshold) return FullGauge::Second;
    return FullGauge::None;
}

// The distance of a charged move, by how long the charge was held.
float CharacterCast::GetChargeDistance(const CMoverEx& mover)
{
    if (!mover.IsStatus(OBJ_STATUS_ATTACK) || !mover.CurrentAction().GetCurAction()) return 0.0f;
    const auto minimum = static_cast<float>(mover.CurrentAction().GetCurAction()->chargeDistanceMin);
    const auto maximum = static_cast<float>(mover.CurrentAction().GetCurAction()->chargeDistanceMax);
    const float longest = static_cast<float>(mover.CurrentAction().GetCurAction()->chargeStepTimes[0]) * 0.001f;
    if (maximum == 0.0f) return 0.0f;
    const float held = LimitHeldTime(longest);
    return longest > 0.0f ? minimum + (maximum - minimum) * held / longest : minimum;
}

void CharacterCast::AddAttackGauge(const tb_Skill* action, bool first)
{
    if (!action) return;
    const size_t step = std::min<size_t>(GetComboIndex(), action->chargeStepTimes.size() - 1);
    const float stepTime = static_cast<float>(action->chargeStepTimes[step]) * 0.001f;
    if (stepTime <= 0.0f) return;
    const float increment = static_cast<float>(action->gaugeThreshold) / stepTime * 0.5f;
    AddToGauge(first, increment);
}
