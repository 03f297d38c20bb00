// The action triggers' state changes as the trigger kinds and the character's frame ask.
#include "GameClient/GameObject/Character/CharacterActionTriggers.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "Platform/GamePlugin/CMover.h"

#include <cmath>

void CharacterActionTriggers::Hold(float endTime)
{
    m_holding = true;
    m_holdEnd = endTime;
}

void CharacterActionTriggers::UpdateTriggerHold(float animationTime)
{
    if (m_holdEnd >= 0.0f && animationTime > m_holdEnd) ReleaseHold();
}

void CharacterActionTriggers::ReleaseHold()
{
    m_holding = false;
    m_holdEnd = 0.0f;
}

void CharacterActionTriggers::OpenLinkSkillWindow(const LinkSkillTrigger& trigger)
{
    m_linkSkillWindow = trigger.m_fValue;
    m_linkSkillTrigger = &trigger;
    m_linkSkillHit = trigger.m_aValue[0] == 0;
}

void CharacterActionTriggers::LandLinkSkillHit()
{
    if (m_linkSkillWindow > 0.0f) m_linkSkillHit = true;
}

void CharacterActionTriggers::ArmSightTrigger(const CheckAttackSkillTrigger& trigger)
{
    m_sightTriggerTime = trigger.m_fValue;
    m_sightTrigger = &trigger;
    m_sightTriggered = false;
}

void CharacterActionTriggers::SeeTarget(int32_t distance, float yawDifference)
{
    if (!IsWatching()) return;
    const int32_t angle = m_sightTrigger->m_aValue[0];
    if (distance < m_sightTrigger->m_aValue[1] || distance > m_sightTrigger->m_aValue[2]) return;
    if (angle == 0 || angle == 180)
    {
        m_sightTriggered = true;
        return;
    }
    if (yawDifference > 180.0f)
        yawDifference -= 360.0f;
    else if (yawDifference < -180.0f)
        yawDifference += 360.0f;
    if (static_cast<int32_t>(std::fabs(yawDifference)) > angle) m_sightTriggered = true;
}

// Arms the sight trigger once the target stands in its distance band outside the front cone.
void CharacterActionTriggers::CheckSightTrigger(const CMover& self, const CMover& target)
{
    if (!IsWatching()) return;
    const hkvVec3 offset = target.GetPosition() - self.GetPosition();
    const auto distance = static_cast<int32_t>(std::sqrt(offset.x * offset.x + offset.y * offset.y));
    SeeTarget(distance, CMover::GetYawFromVector(offset) - self.GetOrientationYaw());
}
