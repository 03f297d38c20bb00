#pragma once
// Dialog type 0 of the in-game panel (movie "inventory"). What is built of it yet is its three tabs of item slots
// (the common items, kind 2; the costumes, kind 4; the cash items, kind 13) as the server's item messages fill
// them, which the icon gestures and item-action cursors of the panel find by slot, and its wallet; the window
// itself grows with its feature.
#include <array>
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Inventory/ItemSlotArray.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class InventoryDialog_cl : public UIObjectOf<InventoryDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "invenThis";
    static constexpr const char* kLoadCallback = "onLoadInven";
    static constexpr int32_t kDialogType = 0;
    static constexpr DialogSlot kSlot{{u"inventory"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};
    // The container kind of the bag's slots: the common inventory (kind 1 is the worn equipment's).
    static constexpr int32_t kBagContainer = 2;
    static constexpr int32_t kCostumeContainer = 4;
    static constexpr int32_t kCashContainer = 13;
    static constexpr int32_t kSlotCount = 120;
    static constexpr int32_t kSlotsPerPage = 48;
    static constexpr int32_t kTabCount = 3;
    // The one item that is a shop currency: shops redraw their currency display when its count changes.
    static constexpr int32_t kCurrencyItemId = 800000999;

    static constexpr const char* kClassName = "InventoryDialog_cl";

    InventoryDialog_cl();

    // The tab (0 to 2) of an inventory kind (2, 4, 13); -1 for any other kind.
    static int32_t TabOfKind(int32_t containerKind);
    // The rows of twelve slots a kind's tab has open before the player unlocks more; 0 for any other kind.
    static int32_t BaseRowsOf(int32_t containerKind);
    // The inventory kind an item goes to by its classification: 13 for cash items, 4 for costumes, else 2 (also
    // for an item without table rows).
    static int32_t GetKindOfItem(int32_t itemId);
    // The item of slot (kind, slot) starts its cool-down group in the item cool-down list, and every usable item
    // of that group in the bag and cash tabs shows the cool-down (drawn only on the shown tab and page).
    void StartSlotCoolTime(int32_t containerKind, int32_t slot);

    // Puts an item into a bag slot; an item id of -1 empties it. False outside the bag.
    bool SetItem(int32_t slot, const STItemInfo& item);
    // The movie counts its slots from the first of the page it shows, in the tab it shows.
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) override
    {
        return SearchItemFromSlotIndex(index + m_currentPage * kSlotsPerPage);
    }
    // A filled slot of the shown tab; null for an empty slot or outside the tab.
    VUserInterfaceItem* SearchItemFromSlotIndex(int32_t slot) override;
    // The first slot of the three tabs holding the item; null when none does.
    VUserInterfaceItem* FindItemById(int32_t itemId);
    VUserInterfaceItem* FindSlotByItemId(int32_t itemId) { return FindItemById(itemId); }
    // The slot of the shown tab holding the item with the server id, or -1.
    int32_t FindSlotByServerId(int64_t serverId) const;
    // The slot of the three tabs holding the item with the server id; null when none does.
    VUserInterfaceItem* FindByServerId(int64_t serverId);
    // Writes an item record into slot (kind, slot) of an inventory kind and redraws it; false (with a log line)
    // for another kind or outside the kind's slots.
    bool UpdateSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // The same for an item the server put there: the slot (and its tab) is marked new, and with the show flag
    // the window turns to the slot's tab and page. Nothing for an item without a table row.
    bool AddItem(int32_t containerKind, int32_t slot, const STItemInfo& item, bool show);
    // How many of the item the three tabs hold together.
    int32_t GetItemCount(int32_t itemId) const;

    // The slots of an inventory kind; null for any other kind.
    ItemSlotArray* GetSlotArray(int32_t containerKind);
    const ItemSlotArray* GetSlotArray(int32_t containerKind) const;
    // The filled slot at (kind, slot); null when it is empty, out of range or of another kind.
    VUserInterfaceItem* GetSlot(int32_t containerKind, int32_t slot);
    // Empties slot (kind, slot) and resets its cool-down. With the quick-slot follow-up, an item quick slot that
    // showed the item is cleared when no other slot holds it, and the item quick slots are redrawn otherwise.
    void ClearSlot(int32_t containerKind, int32_t slot, bool quickSlotFollowUp);
    // A filled slot's count and limit date; a count greater than the old one marks the slot new.
    void SetSlotCount(int32_t containerKind, int32_t slot, int32_t count, int64_t limitDate);
    // A filled slot takes the counters, the count and the limit date of a newer record of its item.
    void UpdateSlotRecord(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // The open rows of a kind's tab, and the kind's slot array grown to the slot count when it is smaller.
    void SetOpenRows(int32_t containerKind, int32_t openRows, int32_t slotCount);
    int32_t GetOpenRows(int32_t containerKind) const;
    // The movie's lock line of the shown tab: "SetSlotExpandOpen" with (page x 4) + 4 - (open rows).
    void ShowSlotExpand() const;
    // Turns the visible window to the tab and page of slot (kind, slot) ("SetSelectTab" with both counted from
    // 1); nothing while hidden or when that tab and page are shown.
    void ShowTabPage(int32_t containerKind, int32_t slot);
    // The kind of the tab the window shows.
    int32_t GetShownKind() const { return m_shownKind; }
    // The filled slots of a kind in slot order with their cool-downs, for a line-up.
    std::vector<ItemSlotArray::Collected> CollectKindItems(int32_t containerKind) const;
    // Empties every slot of the kind and resets every cool-down.
    void ClearKind(int32_t containerKind);
    // The server's order of one tab: each item the order names keeps its record and its running cool-down on its
    // new slot with the order's count; an item the order leaves out (count 0, or not named) is gone.
    void LineUp(int32_t containerKind, const std::vector<STItemLineUpEntry>& order);
    // Moves the item of slot (kind, slot) out into the record: the slot is emptied, or, for a swap, takes the
    // record that was at the move's destination.
    void TakeOutItem(int32_t containerKind, int32_t slot, const STItemInfo* swapped, STItemInfo& out);
    // Empties the slot when filled and writes the record.
    void PutInItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // The new-item marks of a slot's tab and of the slot ("SetTabNewIcon", "SetSlotNewIcon"); while the window
    // shows the slot's tab and page the slot is drawn again, and the window is marked for a redraw.
    void SetNewIcons(int32_t containerKind, int32_t slot);
    bool IsSlotNew(int32_t containerKind, int32_t slot) const;
    // Marks the window for a redraw on its next update (only while it is visible, unless forced).
    void SetRefreshFlag(bool force);
    bool IsRefreshPending() const { return m_refreshPending; }
    // As the equipment's durability updates, on the three tabs; true when at least one entry named an item.
    bool UpdateEndurance(const std::vector<STItemEnduranceEntry>& entries);
    // The repair animation on a slot of the shown page ("SetRepairAni" with its position on the page).
    void ShowRepairAni(int32_t slot) const;
    // The position of a slot on the shown page, by which the movie addresses it.
    int32_t MovieIndexOf(int32_t slot) const { return slot - m_currentPage * kSlotsPerPage; }
    // While on, a click repairs an item with the repair item.
    void SetRepairMode(bool on) { m_bRepairMode = on; }
    bool IsRepairMode() const { return m_bRepairMode; }
    // Whether the player may use the slot's item now: it is available and not held by another action.
    static bool CanUseItem(const VUserInterfaceItem& cell);

    // While set the repair prices are the inventory mode's; the end of a cursor action clears it.
    void SetInventoryMode(bool on) { m_bInventoryMode = on; }
    bool IsInventoryMode() const { return m_bInventoryMode; }
    // Set while a repair started from a repair tool runs: the repair then names the tool instead of a shop.
    void SetRepairByTool(bool on) { m_bRepairByTool = on; }
    bool IsRepairByTool() const { return m_bRepairByTool; }
    // The cash balance the window shows; the movie shows it as decimal text once it is there.
    void SetCash(int32_t cash);
    int32_t GetCash() const { return m_cash; }
    // The currency counters of the wallet: money, soul points and ether; the movie shows each as decimal text.
    int64_t GetMoney() const { return m_money; }
    void SetMoney(int64_t amount);
    int64_t GetSoulPoint() const { return m_soulPoint; }
    void SetSoulPoint(int64_t amount);
    int64_t GetEther() const { return m_ether; }
    void SetEther(int64_t amount);
    // The further shop currency the server counts; the NPC shop reads its price kind 6 from here.
    int64_t GetShopCurrency() const { return m_shopCurrency; }
    void SetShopCurrency(int64_t amount) { m_shopCurrency = amount; }
    // The server id of the first slot of the item's own tab that holds the item; 0 when none does.
    int64_t FindServerIdByItemId(int32_t itemId) const;
    // A tab is named by its kind (2, 4 or 13); any other kind searches the common items.
    // The n-th empty slot (n counted from 1), or -1 when there are fewer than n.
    int32_t FindEmptySlot(int32_t tab, int32_t n) const;
    // A slot holding the item with room for the count under the item's stack maximum, or -1.
    int32_t FindStackSlot(int32_t tab, int32_t itemId, int32_t count) const;
    // What answers that item records would fit: 1 when every one does, otherwise the kind that lacks room.
    static constexpr int32_t kRoomForAll = 1;
    // Whether the item records would fit. An item that joins an existing stack needs no slot (each record is
    // tried against the stacks as they stand); every other needs an empty slot in its tab (the common items, the
    // costumes, the cash items) or in the room's cube inventory. The kinds are tested in the order 2, 13, 4, 11 and
    // the last one that lacks room answers. Records without an item id or without table rows need nothing.
    int32_t CheckRoomForItems(const std::vector<STItemInfo>& records) const;
    // The page of the bag the window shows; a slot the movie names is counted from the page's first.
    int32_t GetCurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int32_t page) { m_currentPage = page; }

    // ---- item use ----
    void OnDoubleClickSlot(int32_t slotIndex) override;
    // A double click on the filled slot at the position of the shown page uses its item by the item's category:
    // a teleport item (category 112) opens the teleport list with it. True when something was done.
    bool DoubleClickItem(int32_t index);
    // Whether the local player may use the slot's item now (class, level, cool-down); a refusal that names a
    // message box shows it when asked.
    bool CheckUseRequirement(const VUserInterfaceItem* slot, bool showMessage) const;
    // Sets or clears the in-use mark of every filled slot of the three tabs that holds the item.
    void MarkItemInUse(int32_t itemId, bool on);
    // ---- end item use ----

private:
    bool OpenTeleportList(const VUserInterfaceItem& slot);
    bool OpenSkillReset(const VUserInterfaceItem& slot);
    const ItemSlotArray* ShownTab() const;
    void MarkNew(int32_t containerKind, int32_t slot);
    // Sends a filled slot to the movie again when the open window shows its tab and page.
    void RedrawShownSlot(int32_t containerKind, int32_t slot);

    std::array<ItemSlotArray, kTabCount> m_tabs;
    std::array<std::vector<bool>, kTabCount> m_newSlots{};
    int32_t m_shownKind = kBagContainer;
    bool m_refreshPending = false;
    bool m_bRepairMode = false;
    bool m_bInventoryMode = false;
    bool m_bRepairByTool = false;
    int32_t m_currentPage = 0;
    int32_t m_cash = 0;
    int64_t m_money = 0;
    int64_t m_soulPoint = 0;
    int64_t m_ether = 0;
    int64_t m_shopCurrency = 0;
};
