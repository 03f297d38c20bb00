#pragma once
// What the frame watches of the local player's place: the lock that holds it at a place and yaw (the win pose),
// the place and yaw the frame last saw it at, and since when it has been off the ground (0 standing, -1 once the
// fall was handled). The player puts itself back, and starts and reports the fall.
#include <cstdint>

#include "Platform/Engine/hkvVec3.h"

class LocalPlayerPositionWatch
{
public:
    // Held at the place and yaw while the lock is set.
    void SetPositionLock(bool locked, const hkvVec3& position, float yaw);
    bool IsPositionLocked() const { return m_positionLock != 0; }
    const hkvVec3& GetLockedPosition() const { return m_lockedPosition; }
    float GetLockedYaw() const { return m_lockedYaw; }
    // The frame's look at the player's place: true when the lock holds a player that moved off its place (it goes
    // back there). An unlocked player that moved starts its fall clock at `now` once off the ground, and stops it
    // while standing.
    bool WatchPosition(const hkvVec3& position, bool standing, float now);
    // After the frame's think an unlocked player's place and yaw are the ones the next look compares with.
    void Remember(const hkvVec3& position, float yaw);
    float GetFallStartTime() const { return m_fallStartTime; }
    // The fall was started or found needless: the clock waits until the player stands again.
    void EndFallClock() { m_fallStartTime = -1.0f; }

private:
    int32_t m_positionLock = 0;
    hkvVec3 m_lockedPosition;
    float m_lockedYaw = 0.0f;
    float m_fallStartTime = 0.0f;
};
