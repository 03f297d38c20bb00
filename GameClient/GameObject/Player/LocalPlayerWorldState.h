#pragma once
// The bytes the world manager, the server and the world requests keep on the local player: the three world-state
// bytes a world change clears and sets, the server's control of the player, the restricted state, the
// interaction state, the item-process lock, the time of the last world request and the move-blocking marker.
#include <array>
#include <cstddef>
#include <cstdint>

class LocalPlayerWorldState
{
public:
    static constexpr size_t kWorldStateByteCount = 3;

    // Cleared and set by a world change.
    void SetWorldStateByte(size_t index, uint8_t value) { m_worldStateBytes[index] = value; }
    uint8_t GetWorldStateByte(size_t index) const { return m_worldStateBytes[index]; }
    // The server moves the player (stop sync applies).
    void SetServerControl(uint8_t control) { m_serverControl = control; }
    uint8_t GetServerControl() const { return m_serverControl; }
    // While set the minimap's channel menu stays disabled and its district alarm leads nowhere.
    void SetRestricted(uint8_t restricted) { m_restrictedState = restricted; }
    bool IsRestricted() const { return m_restrictedState != 0; }
    // Not 0 while an interaction runs.
    void SetInteractionState(int16_t state) { m_interactionState = state; }
    bool IsInteracting() const { return m_interactionState != 0; }
    // At 1 the movement keys and the player's keys wait for the item process.
    void SetItemProcessLock(uint8_t lock) { m_itemProcessLock = lock; }
    bool IsItemProcessLocked() const { return m_itemProcessLock == 1; }
    // Of the last (4, 51) request.
    void SetLastWorldRequestTime(float time) { m_lastWorldRequestTime = time; }
    float GetLastWorldRequestTime() const { return m_lastWorldRequestTime; }
    // No part of the program sets the marker: movement is never blocked by it.
    bool IsMoveBlockedMarker() const { return m_moveBlockedMarker != 0; }

private:
    std::array<uint8_t, kWorldStateByteCount> m_worldStateBytes{};
    uint8_t m_serverControl = 0;
    uint8_t m_restrictedState = 0;
    int16_t m_interactionState = 0;
    uint8_t m_itemProcessLock = 0;
    float m_lastWorldRequestTime = 0.0f;
    int32_t m_moveBlockedMarker = 0;
};
