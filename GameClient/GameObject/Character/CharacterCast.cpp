// The cast's steps count down, its hold grows and its gauges fill as the character's action time runs.
#include "GameClient/GameObject/Character/CharacterCast.h"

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
