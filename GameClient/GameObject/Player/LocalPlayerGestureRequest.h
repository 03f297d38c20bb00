#pragma once
// A gesture the local player asked the server for: from the request, sent with the place the player stood at,
// until the server shows the gesture or the gesture ends, the keys wait for it. The player checks whether the
// gesture may start, starts its cool-down and sends the request.
#include <cstdint>

#include "Platform/Engine/hkvVec3.h"

class LocalPlayerGestureRequest
{
public:
    void Ask(const hkvVec3& position);
    bool IsWaiting() const { return m_waiting != 0; }
    // The server showed the gesture, or it ended: the keys wait no longer.
    void Settle() { m_waiting = 0; }
    const hkvVec3& GetAskedPosition() const { return m_askedPosition; }

private:
    uint8_t m_waiting = 0;
    hkvVec3 m_askedPosition;
};
