#pragma once
// The slots of one tab of an item container window (an inventory or bank tab): the client's copy of the items the
// server keeps there, each slot with its own cool-down, and how many rows of twelve slots the player has opened.
#include <cstdint>
#include <vector>

#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class ItemSlotArray
{
public:
    static constexpr int32_t kSlotsPerRow = 12;
    // A tab is shown a page at a time; a slot's cell is its place on its page.
    static constexpr int32_t kSlotsPerPage = 48;
    static int32_t PagePositionOf(int32_t slot) { return slot % kSlotsPerPage; }

    // A filled slot's item as a line-up collects it, with the slot's cool-down (milliseconds).
    struct Collected
    {
        STItemInfo item;
        float coolTotal = 0.0f;
        float coolRemaining = 0.0f;
    };

    ItemSlotArray(int32_t dialogType, int32_t slotCount, int32_t openRows);

    int32_t GetSize() const { return static_cast<int32_t>(m_slots.size()); }
    // Grows the array to the slot count; a smaller count leaves it as it is.
    void Grow(int32_t slotCount);
    // Makes the array exactly the slot count long; slots beyond it are lost.
    void Resize(int32_t slotCount);
    int32_t GetOpenRows() const { return m_openRows; }
    void SetOpenRows(int32_t rows) { m_openRows = rows; }

    // The slot at the position, filled or not; null outside the array.
    VUserInterfaceItem* Cell(int32_t slot);
    const VUserInterfaceItem* Cell(int32_t slot) const;
    // The filled slot at the position; null for an empty one or outside the array.
    VUserInterfaceItem* Filled(int32_t slot);
    const VUserInterfaceItem* Filled(int32_t slot) const;
    // Writes the item of the container kind into the slot (its cool-down stays); an item id of -1 empties it.
    // False (with a log line naming the caller, at the level given) outside the array.
    bool Put(const char* caller, int32_t slot, const STItemInfo& item, int32_t containerKind, int32_t logLevel = 2);
    // Empties the slot and resets its cool-down; false outside the array.
    bool Clear(int32_t slot);
    // Empties every slot and resets every cool-down.
    void ClearAll();
    // Moves the slot's item out into the record (left as it is for an empty slot) and empties the slot; for a swap
    // the slot then takes the swapped record.
    void TakeOut(const char* caller, int32_t slot, const STItemInfo* swapped, STItemInfo& out, int32_t containerKind);
    // Empties the slot and writes the item into it.
    void PutIn(const char* caller, int32_t slot, const STItemInfo& item, int32_t containerKind);
    // The filled slots in slot order, each with its cool-down: as many as the array holds, however far it grew.
    std::vector<Collected> Collect() const;
    // The first collected item with the server id; null when none has it.
    static const Collected* FindCollected(const std::vector<Collected>& collected, int64_t serverId);

    // The first filled slot holding the item id or the server id; -1 when none does.
    int32_t FindItemId(int32_t itemId) const;
    int32_t FindServerId(int64_t serverId) const;

private:
    int32_t m_dialogType = 0;
    int32_t m_openRows = 0;
    std::vector<VUserInterfaceItem> m_slots;
};
