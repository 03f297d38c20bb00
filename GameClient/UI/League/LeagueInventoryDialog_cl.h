#pragma once
// Dialog type 76 of the in-game panel (movie "leagueinven"). The window itself grows with its feature; the panel
// creates it and gives it its movie. What is built of it yet is its slots of the league's shared inventory
// (container kind 15), which the league inventory messages fill, empty and move, and the flag that says they
// were received.
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class LeagueInventoryDialog_cl : public UIObjectOf<LeagueInventoryDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueInventoryDialog_cl";
    static constexpr int32_t kDialogType = 76;
    static constexpr DialogSlot kSlot{{u"leagueinven"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};
    static constexpr int32_t kContainerKind = 15;
    static constexpr int32_t kSlotsPerPage = 48;

    // The league's level gives the number of slots; until it does the window holds its first page.
    void SetSlotCount(int32_t count);
    int32_t GetSlotCount() const { return static_cast<int32_t>(m_slots.size()); }

    // Every slot emptied and the received flag cleared.
    void ClearAllSlots();
    // Puts an item into a slot as a league item whatever kind it came with; false (with a log line) outside
    // the slots.
    bool AddItem(int32_t kind, int32_t slot, const STItemInfo& item);
    void ClearSlot(int32_t slot);
    // The item of a slot; null for an empty slot or outside the slots.
    const VUserInterfaceItem* GetSlot(int32_t slot) const;
    bool HasEmptySlot() const;

    // The source slot's item goes into the scratch record and the slot empties; an item at the destination (a
    // league slot, or a slot of the inventory window's kinds) comes into the source slot.
    void TakeOutItem(int32_t sourceKind, int32_t sourceSlot, int32_t destinationItemId, int32_t destinationKind,
                     int32_t destinationSlot, STItemInfo& scratch);
    void PutInItem(int32_t kind, int32_t slot, const STItemInfo& scratch);

    // The item at a slot of the league inventory or of one of the inventory window's kinds; null for none.
    const VUserInterfaceItem* FindItemAt(int32_t kind, int32_t slot) const;

    // The league inventory was received (with the tick count it came at).
    void MarkLoaded();
    bool IsLoaded() const { return m_loaded != 0; }

private:
    std::vector<VUserInterfaceItem> m_slots = std::vector<VUserInterfaceItem>(kSlotsPerPage);
    uint8_t m_loaded = 0;
    uint32_t m_loadedTick = 0;
};
