#pragma once
// The local player's own furniture of the personal room: the nearest piece the pick-up key acts on (its serial;
// kNoFurniture for none), the use request the player sent (it stays pending, so no second one goes out) and the
// request the use and release answer. The player finds the piece, puts up its plate and sends the request.
#include <cstdint>

class LocalPlayerFurniture
{
public:
    static constexpr int64_t kNoFurniture = -1;

    int64_t GetNearbyKey() const { return m_nearbyKey; }
    bool HasNearby() const { return m_nearbyKey != kNoFurniture; }
    void SetNearby(int64_t key) { m_nearbyKey = key; }
    void ClearNearby() { m_nearbyKey = kNoFurniture; }

    // The pick-up key's use request went out.
    void MarkUseSent();
    bool IsUsePending() const { return m_usePending != 0; }
    bool WasUsed() const { return m_used != 0; }

    void SetRequest(uint8_t request) { m_request = request; }
    uint8_t GetRequest() const { return m_request; }
    // An error reply to a use lets the room's interaction go.
    void SetInteractionBusy(bool busy) { m_interactionBusy = busy; }
    bool IsInteractionBusy() const { return m_interactionBusy; }

private:
    int64_t m_nearbyKey = kNoFurniture;
    uint8_t m_usePending = 0;
    uint8_t m_used = 0;
    uint8_t m_request = 0;
    bool m_interactionBusy = false;
};
