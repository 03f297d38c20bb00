// The wander's and the approach's switches and times.
#include "GameClient/GameObject/Character/CharacterForcedMove.h"

bool CharacterForcedMove::ChangeWander(bool on, float time)
{
    if (IsWandering() == on) return false;
    m_wander = on ? 1 : 0;
    m_wanderTime = time;
    return true;
}

bool CharacterForcedMove::RunDownWander(float dt)
{
    m_wanderTime -= dt;
    return m_wanderTime <= 0.0f;
}

bool CharacterForcedMove::IsWanderMoveDue(float dt)
{
    m_wanderTimer += dt;
    if (m_wanderTimer <= m_wanderInterval) return false;
    m_wanderTimer = 0.0f;
    return true;
}

bool CharacterForcedMove::ChangeApproach(bool on, float holdTime, uint32_t targetId)
{
    if (IsApproaching() == on) return false;
    m_approach = on ? 1 : 0;
    m_approachHoldTime = holdTime;
    m_approachMoving = 0;
    m_approachTargetId = targetId;
    return true;
}

bool CharacterForcedMove::RunDownHold(float dt)
{
    m_approachHoldTime -= dt;
    return m_approachHoldTime <= 0.0f;
}
