// The start of a skill and of its aim, kept for the skill's end.
#include "GameClient/GameObject/Player/LocalPlayerSkillStart.h"

void LocalPlayerSkillStart::Start(const hkvVec3& position, float cameraDistance)
{
    m_cameraDistance = cameraDistance;
    m_position = position;
    m_chargeGaugeShown = 0;
}

void LocalPlayerSkillStart::StartAim(int32_t mouseSpeed)
{
    m_aimMode = 1;
    m_savedMouseSpeed = mouseSpeed;
}
