// The wait for a gesture asked of the server, and the place it was asked at.
#include "GameClient/GameObject/Player/LocalPlayerGestureRequest.h"

void LocalPlayerGestureRequest::Ask(const hkvVec3& position)
{
    m_waiting = 1;
    m_askedPosition = position;
}
