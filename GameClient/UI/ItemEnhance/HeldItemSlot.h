#pragma once
// An item slot of the inventory or the equipment window that an enhancement window works with (a target, a
// stone, a brooch, a material): the window keeps its place and server id, never a pointer into the other window,
// and holds the slot's in-use mark while it refers to it. The slot is looked up again at each use and only counts
// while it still holds the same item.
#include <cstdint>

#include "GameClient/Network/Records/ItemRecords.h"

class VUserInterfaceItem;

class HeldItemSlot
{
public:
    bool IsSet() const { return m_serverId != 0; }
    int64_t GetServerId() const { return m_serverId; }
    STItemSlotRef Position() const
    {
        return {static_cast<uint8_t>(m_containerKind), static_cast<int16_t>(m_slot)};
    }

    // Remembers the slot and marks it in use; a slot held before is given back first.
    void Hold(VUserInterfaceItem& source);
    // Remembers the slot without touching its mark.
    void Refer(const VUserInterfaceItem& source);
    // The mark given back (when the slot still holds the item) and the place forgotten; false when nothing was held.
    bool Release();
    // Forgets the place without touching any mark (the windows are being torn down).
    void Forget() { *this = HeldItemSlot(); }
    // The slot that still holds the item: the kept place of the inventory or the equipment window; null when the
    // item is no longer there.
    VUserInterfaceItem* Find() const;

private:
    int32_t m_containerKind = 0;
    int32_t m_slot = 0;
    int64_t m_serverId = 0;
};
