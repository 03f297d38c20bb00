#pragma once
// A gesture the local player asked the server for: from the request, sent with the place the player stood at,
// until the server shows the gesture or the gesture ends, the keys wait for it; and the gestures unlocked for
// asking. The quick actions check whether the gesture may start, start its cool-down and send the request.
#include <cstdint>
#include <vector>

#include "Platform/Engine/hkvVec3.h"

class LocalPlayerGestureRequest
{
public:
    void Ask(const hkvVec3& position);
    bool IsWaiting() const { return m_waiting != 0; }
    // The server showed the gesture, or it ended: the keys wait no longer.
    void Settle() { m_waiting = 0; }
    const hkvVec3& GetAskedPosition() const { return m_askedPosition; }
    // Whether a gesture that needs unlocking was unlocked; no part of the program unlocks one.
    bool IsUnlocked(uint32_t gestureId) const;

private:
    uint8_t m_waiting = 0;
    hkvVec3 m_askedPosition;
    std::vector<uint32_t> m_unlockedGestures;
};
