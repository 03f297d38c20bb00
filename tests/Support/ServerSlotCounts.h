#pragma once
// The slot counts the test server gives the player's bag as a world's loading ends, before it sends any item into
// it: each of the three tabs (kinds 2, 4, 13) gets its slot array with no rows bought beyond the tab's base.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include <cstdint>

namespace Testing
{
constexpr int16_t kServerBagTabSlots = 120;

inline STOpenSlotInfo ServerBagSlotCounts()
{
    return STOpenSlotInfo{{{InventoryDialog_cl::kBagContainer, kServerBagTabSlots, 0},
                           {InventoryDialog_cl::kCostumeContainer, kServerBagTabSlots, 0},
                           {InventoryDialog_cl::kCashContainer, kServerBagTabSlots, 0}}};
}

// What the client's handler of those counts does with them, for a test that holds the inventory without a server.
inline void ApplyServerBagSlotCounts(InventoryDialog_cl& inventory)
{
    for (const STOpenSlotEntry& entry : ServerBagSlotCounts().entries)
        inventory.SetOpenRows(entry.containerKind,
                              InventoryDialog_cl::BaseRowsOf(entry.containerKind) + entry.openExtra, entry.slotTotal);
}
} // namespace Testing
