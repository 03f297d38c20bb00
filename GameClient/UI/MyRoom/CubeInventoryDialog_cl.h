#pragma once
// Dialog type 52 of the in-game panel (movie "myroominven"), the my-room's cube inventory: paged item slots of
// container kind 11 that the server's item messages fill, the lines bought one at a time, and what the player does
// to a slot (drop, place in the room, throw away, tidy). The panel creates it and gives it its movie, which hands
// over its root clip when it loads.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Inventory/ItemSlotArray.h"
#include "GameClient/UI/Widgets/VUserInterfaceCubeEquip.h"
#include "GameClient/UI/Inventory/SlotExpansion.h"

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
    static const MovieCallbackRows<CubeInventoryDialog_cl> kCallbacks;
    static constexpr int32_t kCubeContainer = 11;
    // The rows of twelve slots the cube has open before the player unlocks more.
    static constexpr int32_t kBaseRows = 4;
    static constexpr int32_t kSlotsPerPage = 48;
    static constexpr int32_t kLinesPerPage = 4;
    static constexpr uint32_t kRuntimeFirstOpenDone = 0x02;
    // Pop-ups of the line purchase and the discard, each opened with its own number as box id.
    static constexpr uint16_t kPayWithItemPopup = SlotExpansion::kPayWithItemPopup;
    static constexpr uint16_t kLevelTooLowPopup = SlotExpansion::kLevelTooLowPopup;
    static constexpr uint16_t kNoPayingItemPopup = SlotExpansion::kNoPayingItemPopup;
    static constexpr uint16_t kDiscardPopup = 51;
    // The movie's indexes of the equipment window's six places, beside the page's slots 0 to 47.
    static constexpr int32_t kFirstCubeEquipIndex = 150;
    static constexpr int32_t kCubeEquipCount = 6;
    static bool IsCubeEquipIndex(int32_t index)
    {
        return index >= kFirstCubeEquipIndex && index < kFirstCubeEquipIndex + kCubeEquipCount;
    }
    // The furniture category each place of the equipment window shows; -1 outside the window.
    static int32_t GetCubeEquipCategory(int32_t index);

    void Open(VTypedObject* arg) override;
    bool OnEscapeEvent() override;
    int32_t GetCurrentPage() const { return m_currentPage; }
    // The shown page's icons and cool-downs, once the window has opened.
    void RefreshPage();

    void SetVisibleCloseBtn(bool show);
    // The cube's equipment window beside the slots, shown while the room is furnished.
    void SetVisibleCubeEquipWindow(bool show);
    // The window's places show the first placed piece of their category in the room, or nothing.
    void RefreshFromMyRoom();
    void SetCubeEquipIcon(int32_t entry, uint32_t itemId);
    // The one cell the place's piece is dragged and shown by, refilled for each place; null for an empty place,
    // an index outside the window or a room without its placement layer.
    VUserInterfaceCubeEquip* GetCubeEquipSlot(int32_t index);
    // An item dropped on a place goes into the room at the cursor (the room decides what it replaces).
    void EquipCubeItem(int32_t index, int64_t serial, uint32_t itemId);
    // The place's piece leaves the room for the cube.
    void UnequipCubeItem(int32_t index) const;
    // A piece dragged from a place and dropped anywhere on the cube leaves the room.
    void OnDropCubeItem(VUserInterfaceSlot* cubeItem, int32_t targetSlot) override;
    int64_t GetCubeEquipSerial(int32_t entry) const;

    ItemSlotArray& GetSlots() { return m_slots; }
    const ItemSlotArray& GetSlots() const { return m_slots; }
    // Writes the record into a cube slot; false (with a log line) outside the slots.
    bool SetSlotItem(int32_t slot, const STItemInfo& item);
    void ClearSlot(int32_t slot);
    void ClearAllSlots();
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
    // The closed lines from the first one to the end of the shown page (0 or less when it is all open).
    int32_t GetLockedLineCount() const;
    // The shown page's locked lines: their level texts, price icons and whether the level suffices.
    void RefreshSlotExpand() const;
    // Buys the next line: gold and cash at once, an item after the player agrees.
    void OnClickSlotExpand();
    // As the inventory's: the slot's item moves out, and a swap refills the slot.
    void TakeOutItem(int32_t slot, const STItemInfo* swapped, STItemInfo& out);
    void PutInItem(int32_t slot, const STItemInfo& item);
    // The right-click menu's entry 0 of a filled slot places its item in the room: the cube inventory makes way
    // and the room's placement layer takes the item in hand (the menu offers the entry only while the room is
    // furnished); entry 1 throws it away.
    static constexpr int32_t kPlaceInRoomEntry = 0;
    static constexpr int32_t kDiscardEntry = 1;
    // The only entry of an equipment place's menu: the piece leaves the room.
    static constexpr int32_t kTakeOutOfRoomEntry = 0;
    void OnRightMenuSelect(int32_t slotIndex, int32_t entry) override;
    void OnRightClickSlot(int32_t slotIndex) override;
    bool OpenRightMenu(int32_t pageIndex);
    // A slot dropped on the shown page's slot: a move, or a combine onto a stack that has room.
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;
    // Throwing away (asks first), or in the furnished room the start of placing the dragged item.
    bool DeleteItem(int32_t index, bool absolute) override;
    bool ShowSlotToolTip(int32_t slotIndex) override;
    bool HideSlotToolTip(int32_t slotIndex) override;
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) override;
    VUserInterfaceItem* SearchItem(int32_t containerKind, int32_t slot) override { return GetItem(slot); }
    // The filled slot; null for an empty one, and with a log line for one outside the slots.
    VUserInterfaceItem* GetItem(int32_t slot);
    VUserInterfaceItem* FindSlotByServerId(int64_t serverId) override;

private:
    // The absolute slot of a page index 0 to 47; -1 (with a log line naming the caller) for any other index.
    int32_t PageSlot(const char* caller, int32_t pageIndex) const;
    bool OpenCubeEquipMenu(int32_t index);
    bool ShowCubeEquipToolTip(int32_t index);
    void TrackMovedItem(int32_t slot) const;
    void OnMyroomInvenChangePage(const VOnExternalInterfaceCall& call);
    void OnMyroomInvenRangeClick(const VOnExternalInterfaceCall& call);
    void OnClickMyroomSlotExpand(const VOnExternalInterfaceCall& call);
    void OnEndCubeSlotExpandOpen(const VOnExternalInterfaceCall& call);
    bool IsShownSlot(int32_t slot) const;
    void ShowSlotIfVisible(int32_t slot);
    void HideSlotIfShown(int32_t slot);
    // The confirmed discard: only while the slot still holds the item the box named.
    void SendDiscard(int32_t slot, int64_t serverId) const;

    int32_t m_currentPage = 0;
    bool m_discardFromMenu = false;
    ItemSlotArray m_slots{kDialogType, 48, kBaseRows};
    std::unique_ptr<VUserInterfaceCubeEquip> m_cubeEquipSlot;
    std::array<int64_t, kCubeEquipCount> m_cubeEquipSerials{};
};
