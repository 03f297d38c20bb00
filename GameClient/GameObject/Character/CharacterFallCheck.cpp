// The fall watch counts the drops between its checks.
#include "GameClient/GameObject/Character/CharacterFallCheck.h"

// A zero stored position means no check has run yet, so the position is only stored; later a drop
// of 100 units or less resets the count.
bool CharacterFallCheck::Step(const hkvVec3& position, float dt)
{
    bool due = false;
    if (m_position.isZero())
    {
        m_position = position;
        m_time = 0.0f;
    }
    else if (m_time > kInterval)
    {
        m_count = m_position.z - position.z > kStep ? m_count + 1 : 0;
        due = m_count > kCountLimit && position.z < 0.0f;
        m_position = position;
        m_time = 0.0f;
    }
    m_time += dt;
    return due;
}
