#pragma once
// A player's public transport and ride monster as state: whether it rides a line, the pause at the stop before a
// fresh ride moves on, whether a vehicle monster carries it, and the monster it rides with whether the player
// faded out for it. The player plays the path, makes the monsters and hides or shows itself.
#include "GameClient/GameObject/ObjectIdentity.h"

#include <cstdint>

class PlayerTransport
{
public:
    // A fresh ride waits this long at the stop; one joined under way moves at once.
    static constexpr float kStartPause = 0.5f;

    bool IsOnTransport() const { return m_onTransport; }
    void Board() { m_onTransport = true; }
    // Off the line: no ride and no pause left.
    void GetOff();
    // The pause at the stop, when the ride is a fresh one.
    void WaitAtStop(bool wait) { m_pause = wait ? kStartPause : 0.0f; }
    float GetPauseTime() const { return m_pause; }
    bool IsPausing() const { return m_pause > 0.0f; }
    // The pause runs down by dt; true when it has run out now and the ride moves on.
    bool RunPause(float dt);

    bool HasVehicle() const { return m_hasVehicle; }
    void SetHasVehicle(bool has) { m_hasVehicle = has; }

    // The object id of the ride monster; kNoObjectID when none.
    uint32_t GetRideMonsterId() const { return m_rideMonsterId; }
    bool IsRiding() const { return m_rideMonsterId != kNoObjectID; }
    void Mount(uint32_t objectId) { m_rideMonsterId = objectId; }
    void Dismount() { m_rideMonsterId = kNoObjectID; }
    bool IsRideFadePlayer() const { return m_rideFadePlayer; }
    void SetRideFadePlayer(bool fade) { m_rideFadePlayer = fade; }

private:
    bool m_onTransport = false;
    float m_pause = 0.0f;
    bool m_hasVehicle = false;
    uint32_t m_rideMonsterId = kNoObjectID;
    bool m_rideFadePlayer = false;
};
