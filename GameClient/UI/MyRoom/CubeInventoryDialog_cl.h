#pragma once
// Dialog type 52 of the in-game panel (movie "myroominven"), the my-room's cube inventory. The window itself grows
// with its feature; the panel creates it and gives it its movie, which hands over its root clip when it loads. What
// is built of it yet is its item slots (container kind 11) as the server's item messages fill them, and placing a
// slot's item in the room from the slot's right-click menu.
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Inventory/ItemSlotArray.h"

class CubeInventoryDialog_cl : public UIObjectOf<CubeInventoryDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 52;
    static constexpr DialogSlot kSlot{{u"myroominven"},
                                      {},
                                      (DialogSlot::kDialogModalFlags & ~DialogSlot::kEscape) | DialogSlot::kKeepOpen,
                                      DialogSlot::kWithContainer};

    static constexpr const char* kRootClip = "CubeInventory";
    static constexpr const char* kLoadCallback = "onLoadMyroomInven";

    static constexpr const char* kClassName = "CubeInventoryDialog_cl";
    static constexpr int32_t kCubeContainer = 11;
    // The rows of twelve slots the cube has open before the player unlocks more.
    static constexpr int32_t kBaseRows = 4;

    void SetVisibleCloseBtn(bool show);
    // The cube's equipment window beside the slots, shown while the room is furnished.
    void SetVisibleCubeEquipWindow(bool show);

    ItemSlotArray& GetSlots() { return m_slots; }
    const ItemSlotArray& GetSlots() const { return m_slots; }
    // Writes the record into a cube slot; false (with a log line) outside the slots.
    bool SetSlotItem(int32_t slot, const STItemInfo& item);
    void ClearSlot(int32_t slot) { m_slots.Clear(slot); }
    void ClearAllSlots() { m_slots.ClearAll(); }
    // While open, each filled slot is drawn again for the panel's current inventory item mode.
    void RefreshSlotStates();
    // The n-th empty cube slot (n counted from 1), or -1 when there are fewer (also for n of 0 or less).
    int32_t FindEmptySlot(int32_t n) const;
    // The filled cube slots' items in slot order.
    std::vector<STItemInfo> CollectItems() const;
    // The open rows and the slot array resized to the slot count.
    void SetSlotCount(int32_t openRows, int32_t slotCount);
    // The movie's lock line after the player unlocked rows.
    void SetSlotExpandOpen() const;
    // As the inventory's: the slot's item moves out, and a swap refills the slot.
    void TakeOutItem(int32_t slot, const STItemInfo* swapped, STItemInfo& out);
    void PutInItem(int32_t slot, const STItemInfo& item);
    // The right-click menu's entry 0 of a filled slot places its item in the room: the cube inventory makes way
    // and the room's placement layer takes the item in hand (the menu offers the entry only while the room is
    // furnished). Other entries do nothing yet.
    static constexpr int32_t kPlaceInRoomEntry = 0;
    void OnRightMenuSelect(int32_t slotIndex, int32_t entry) override;

private:
    ItemSlotArray m_slots{kDialogType, 48, kBaseRows};
};
