// The position lock and the fall clock: a locked player is put back where it was held, an unlocked one that moved
// off the ground starts the clock.
#include "GameClient/GameObject/Player/LocalPlayerPositionWatch.h"

void LocalPlayerPositionWatch::SetPositionLock(bool locked, const hkvVec3& position, float yaw)
{
    m_positionLock = locked ? 1 : 0;
    m_lockedPosition = position;
    m_lockedYaw = yaw;
}

bool LocalPlayerPositionWatch::WatchPosition(const hkvVec3& position, bool standing, float now)
{
    if (position.x == m_lockedPosition.x && position.y == m_lockedPosition.y) return false;
    if (m_positionLock) return true;
    if (standing)
        m_fallStartTime = 0.0f;
    else if (m_fallStartTime == 0.0f)
        m_fallStartTime = now;
    return false;
}

void LocalPlayerPositionWatch::Remember(const hkvVec3& position, float yaw)
{
    if (m_positionLock) return;
    m_lockedPosition = position;
    m_lockedYaw = yaw;
}
