// The wait for a gesture asked of the server, and the place it was asked at.
#include "GameClient/GameObject/Player/LocalPlayerGestureRequest.h"

#include <algorithm>

void LocalPlayerGestureRequest::Ask(const hkvVec3& position)
{
    m_waiting = 1;
    m_askedPosition = position;
}

bool LocalPlayerGestureRequest::IsUnlocked(uint32_t gestureId) const
{
    return std::find(m_unlockedGestures.begin(), m_unlockedGestures.end(), gestureId) != m_unlockedGestures.end();
}
