// The marks change only to another value; the charge targets leave in the order they came.
#include "GameClient/GameObject/Character/CharacterTargetMarks.h"

bool CharacterTargetMarks::ChangeTargetingMark(int32_t on)
{
    if (on == m_targetingMark) return false;
    m_targetingMark = on;
    return true;
}

bool CharacterTargetMarks::ChangeAutoTargetMarker(int32_t on)
{
    if (on == m_autoTargetMarker) return false;
    m_autoTargetMarker = on;
    return true;
}

void CharacterTargetMarks::AddChargeTargets(const std::vector<uint32_t>& ids)
{
    m_chargeTargets.insert(m_chargeTargets.end(), ids.begin(), ids.end());
}

bool CharacterTargetMarks::TakeChargeTarget(uint32_t& id)
{
    if (m_chargeTargets.empty()) return false;
    id = m_chargeTargets.front();
    m_chargeTargets.pop_front();
    return true;
}
