#pragma once
// The local player's social item: the one in use (its object id, 0 for none), whether a use was ended by the
// server's mark, and whether the player may ask the server again (one request until it answers). The player
// shows the item on the HUD and sends the requests.
#include <cstdint>

class LocalPlayerSocialItem
{
public:
    uint32_t GetId() const { return m_id; }
    void SetId(uint32_t id) { m_id = id; }
    // Whether an end of the item (0: any) ends the one in use.
    bool IsEndedBy(uint32_t itemId) const;
    // The item in use ends; mark 1 notes that it was ended.
    void End(int32_t mark);
    int32_t GetEnded() const { return m_ended; }
    void SetEnded(int32_t ended) { m_ended = ended; }

    uint8_t GetReady() const { return m_ready; }
    void SetReady(uint8_t ready) { m_ready = ready; }
    // True when a request may go out; the next waits for the server's answer.
    bool TakeReady();

private:
    uint32_t m_id = 0;
    int32_t m_ended = 0;
    uint8_t m_ready = 1;
};
