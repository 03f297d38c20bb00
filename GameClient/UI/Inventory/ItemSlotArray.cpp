/*
 * Keeps the item slots of one dialog and guards access by slot number. Cell turns a number outside
 * the array into null, and Filled also turns an empty slot into null, so the other methods build
 * on these two. Put and Clear change a single slot, while TakeOut and PutIn combine them for moves
 * and swaps. Collect copies the items with their cooldowns, so FindCollected can still look them
 * up after the slots have changed.
 */
#include "GameClient/UI/Inventory/ItemSlotArray.h"

#include "Platform/GamePlugin/CDebugLog.h"

ItemSlotArray::ItemSlotArray(int32_t dialogType, int32_t slotCount, int32_t openRows)
    : m_dialogType(dialogType), m_openRows(openRows), m_slots(static_cast<size_t>(slotCount > 0 ? slotCount : 0))
{
}

void ItemSlotArray::Grow(int32_t slotCount)
{
    // A smaller count changes nothing here, unlike in Resize. Pointers from Cell must not be kept
    // across either call.
    if (slotCount > GetSize()) m_slots.resize(static_cast<size_t>(slotCount));
}

void ItemSlotArray::Resize(int32_t slotCount)
{
    m_slots.resize(static_cast<size_t>(slotCount > 0 ? slotCount : 0));
}

VUserInterfaceItem* ItemSlotArray::Cell(int32_t slot)
{
    return slot >= 0 && slot < GetSize() ? &m_slots[static_cast<size_t>(slot)] : nullptr;
}

const VUserInterfaceItem* ItemSlotArray::Cell(int32_t slot) const
{
    return slot >= 0 && slot < GetSize() ? &m_slots[static_cast<size_t>(slot)] : nullptr;
}

VUserInterfaceItem* ItemSlotArray::Filled(int32_t slot)
{
    VUserInterfaceItem* cell = Cell(slot);
    return cell && !cell->IsEmpty() ? cell : nullptr;
}

const VUserInterfaceItem* ItemSlotArray::Filled(int32_t slot) const
{
    const VUserInterfaceItem* cell = Cell(slot);
    return cell && !cell->IsEmpty() ? cell : nullptr;
}

bool ItemSlotArray::Put(const char* caller, int32_t slot, const STItemInfo& item, int32_t containerKind,
                        int32_t logLevel)
{
    VUserInterfaceItem* cell = Cell(slot);
    if (!cell)
    {
        CDebugLog::GetInstance()->ShowLog(logLevel, "%s - Invalid Slot Pos %d / %d", caller, slot, GetSize());
        return false;
    }
    // Item id -1 means no item, so putting it empties the slot; the slot is known to be valid
    // here, so the result is true.
    if (item.itemId == -1) return Clear(slot);
    cell->Init(m_dialogType, PagePositionOf(slot), slot, item, containerKind, false);
    return true;
}

bool ItemSlotArray::Clear(int32_t slot)
{
    VUserInterfaceItem* cell = Cell(slot);
    if (!cell) return false;
    // The running cooldown has to be stopped first, since the assignment below wipes the cell's
    // cooldown data.
    if (cell->GetCoolLength() > 0.0f) cell->SlotCoolReset();
    *cell = VUserInterfaceItem();
    return true;
}

void ItemSlotArray::TakeOut(const char* caller, int32_t slot, const STItemInfo* swapped, STItemInfo& out,
                            int32_t containerKind)
{
    // For an empty or invalid slot, out stays unchanged. The swapped item must not be the same
    // object as out, which is overwritten before swapped is read.
    if (const VUserInterfaceItem* cell = Filled(slot)) out = cell->GetItem();
    Clear(slot);
    if (swapped) Put(caller, slot, *swapped, containerKind);
}

void ItemSlotArray::PutIn(const char* caller, int32_t slot, const STItemInfo& item, int32_t containerKind)
{
    // Resets a cooldown still running in the slot, which Put alone does not do for a real item.
    // The item must not refer to this cell's own data, as it is wiped here.
    Clear(slot);
    Put(caller, slot, item, containerKind);
}

void ItemSlotArray::ClearAll()
{
    for (int32_t slot = 0; slot < GetSize(); ++slot)
        Clear(slot);
}

std::vector<ItemSlotArray::Collected> ItemSlotArray::Collect() const
{
    std::vector<Collected> collected;
    collected.reserve(m_slots.size());
    for (const VUserInterfaceItem& cell : m_slots)
    {
        // Empty slots are left out, so a position in the result is not a slot number.
        if (cell.IsEmpty()) continue;
        collected.push_back({cell.GetItem(), cell.GetCoolLength(), cell.GetRemainingCoolTime()});
    }
    return collected;
}

const ItemSlotArray::Collected* ItemSlotArray::FindCollected(const std::vector<Collected>& collected,
                                                             int64_t serverId)
{
    // The returned pointer points into the caller's vector and is valid only while that stays
    // unchanged.
    for (const Collected& entry : collected)
        if (entry.item.serverId == serverId) return &entry;
    return nullptr;
}

int32_t ItemSlotArray::FindItemId(int32_t itemId) const
{
    // The lowest slot wins: with the same item id in slots 3 and 7, the result is 3.
    for (int32_t slot = 0; slot < GetSize(); ++slot)
        if (Filled(slot) && m_slots[static_cast<size_t>(slot)].GetItem().itemId == itemId) return slot;
    return -1;
}

int32_t ItemSlotArray::FindServerId(int64_t serverId) const
{
    for (int32_t slot = 0; slot < GetSize(); ++slot)
        if (Filled(slot) && m_slots[static_cast<size_t>(slot)].GetItem().serverId == serverId) return slot;
    return -1;
}
