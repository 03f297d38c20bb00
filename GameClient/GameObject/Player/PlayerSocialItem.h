#pragma once
// The placed social item a player uses: its kind, the object placed in the world, and whether the use has
// started (once per item, after the player's appearance is applied). The player takes a kind the object manager
// queued for it when it has none of its own.
#include <cstdint>

class PlayerSocialItem
{
public:
    // A new item to use; its use has not started yet.
    void Set(uint16_t kind, uint32_t objectId);
    // The kind alone, as the object manager queued it for the player.
    void SetKind(uint16_t kind) { m_kind = kind; }
    // The use starts once per item; nothing without a kind.
    void Start();
    // The use ends: no item, nothing started.
    void Forget();

    uint16_t GetKind() const { return m_kind; }
    bool HasKind() const { return m_kind != 0; }
    uint32_t GetObjectId() const { return m_objectId; }
    bool IsStarted() const { return m_started; }

private:
    uint16_t m_kind = 0;
    uint32_t m_objectId = 0;
    bool m_started = false;
};
