#pragma once
// Dialog type 2 of the in-game panel (movie "bank"): the storage window an NPC opens. Three tabs (the common items,
// kinds 5 and 16; the costumes, kinds 6 and 17; the cash items, kinds 14 and 18; both kinds of a pair address the
// same slots), in pages of 48 slots, hold the client's copy of what the player keeps in storage. The player moves
// items between the bank, the inventory and the worn slots, splits stacks, lets the server line a tab up, buys
// more room and moves money in and out; every change is a request, and the slots change only when the reply
// handlers call the operations below.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Inventory/ItemSlotArray.h"

class BankDialog_cl : public UIObjectOf<BankDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BankDialog_cl";
    static constexpr UpdatesOnlyWhileOpen<BankDialog_cl> kUpdatesOnlyWhileOpen{};
    static constexpr int32_t kDialogType = 2;
    static constexpr DialogSlot kSlot{{u"bank"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};
    static constexpr const char* kRootClip = "bankThis";
    static constexpr const char* kLoadCallback = "onLoadBank";
    static const MovieCallbackRows<BankDialog_cl> kCallbacks;

    static constexpr int32_t kTabCount = 3;
    static constexpr int32_t kSlotCount = 96;
    static constexpr int32_t kSlotsPerPage = 48;
    // Storage room is counted in units of twelve slots, four to a page.
    static constexpr int32_t kUnitsPerPage = 4;
    static constexpr int32_t kMenuEntryCount = 6;
    // The number box's money directions; no direction while the box is not a money box.
    static constexpr int32_t kMoneyWithdraw = 0;
    static constexpr int32_t kMoneyDeposit = 1;
    static constexpr int32_t kNoMoneyDirection = -1;
    // The runtime flag beside those of the base: the movie was set up by a first opening.
    static constexpr uint32_t kRuntimeMovieSetUp = 0x02;
    // The state word's bits: 0 and 1 are cleared by Close, 2 flips every frame while open.
    static constexpr uint32_t kStateFrameBit = 0x04;

    BankDialog_cl();

    void Deinitialize() override;
    void Update(float timeDelta) override;
    void Open(VTypedObject* arg) override;
    void Close() override;

    // The tab (0 to 2) of a bank kind; -1 for any other kind.
    static int32_t TabOfKind(int32_t containerKind);
    // The units a kind's tab has open before the player buys more; 0 for any other kind.
    static int32_t BaseUnitsOf(int32_t containerKind);
    // The bank kind (16, 17, 18) of an item by its classification's tab value (0, 2, 13); -1 for any other.
    static int32_t BankKindOfTabValue(int32_t tabValue);
    // The inventory kind (2, 4, 13) that holds the items of a bank kind's tab; -1 for any other kind.
    static int32_t InventoryKindOf(int32_t containerKind);

    int32_t GetCurrentTab() const { return m_currentTab; }
    int32_t GetCurrentKind() const { return m_currentKind; }
    int32_t GetCurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int32_t page) { m_currentPage = page; }
    bool IsMovieSetUp() const { return (GetRuntimeFlags() & kRuntimeMovieSetUp) != 0; }
    uint32_t GetStateWord() const { return m_stateWord; }
    // The NPC that opened the bank (its object id); 0 for none.
    uint32_t GetNpcId() const { return m_npcId; }

    // ---- slots and the reply operations (absolute slot numbers) ----
    // The slots of a bank kind; null for any other kind.
    ItemSlotArray* GetSlotArray(int32_t containerKind);
    const ItemSlotArray* GetSlotArray(int32_t containerKind) const;
    // The filled slot at (kind, slot); null when it is empty, out of range or of another kind.
    VUserInterfaceItem* GetSlot(int32_t containerKind, int32_t slot);
    const VUserInterfaceItem* GetSlot(int32_t containerKind, int32_t slot) const;
    VUserInterfaceItem* SearchItem(int32_t containerKind, int32_t slot) override { return GetSlot(containerKind, slot); }
    VUserInterfaceItem* SearchItemFromSlotIndex(int32_t slot) override { return GetSlot(m_currentKind, slot); }
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t position) override
    {
        return GetSlot(m_currentKind, m_currentPage * kSlotsPerPage + position);
    }
    // The first filled slot of tabs 0, 1, 2 (in this order) holding the item with the server id; null for none.
    VUserInterfaceItem* FindSlotByServerId(int64_t serverId) override;
    // The first empty slot of the kind's tab, or -1.
    int32_t FindEmptySlot(int32_t containerKind) const;
    // The first filled slot of the item with room for the count under its stack maximum, or -1.
    int32_t FindStackSlot(int32_t containerKind, int32_t itemId, int32_t count) const;
    // Fills the slot with a copy of the record (an item id of -1 empties it); shown when it lies on the page on view.
    bool AddItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // Asks the filled slot to show itself; nothing while the bank is closed after its movie was set up.
    void ShowSlot(int32_t containerKind, int32_t slot);
    // Marks the slot empty, hiding it first when the movie shows it.
    void ClearSlot(int32_t containerKind, int32_t slot);
    // An item the server took away (a break or an update to nothing): the period-item line and the tooltip, then
    // the slot is emptied.
    void RemoveItem(int32_t containerKind, int32_t slot);
    // A filled slot's count.
    void SetItemCount(int32_t containerKind, int32_t slot, int32_t count);
    // The window turns to the tab and page of a slot a reply named; the current kind becomes the kind.
    void SelectTabForItem(int32_t containerKind, int32_t slot);
    // Hides and empties every slot of the three tabs as a play scene starts; the next opening sets the movie up
    // again.
    void ResetAllSlots();
    // The filled slots of a kind in slot order for a line-up; bank slots carry no cool-down.
    std::vector<ItemSlotArray::Collected> CollectKindItems(int32_t containerKind) const;
    // Hides the shown slots of the kind's tab while open, then marks every slot of it empty.
    void ClearTabForLineUp(int32_t containerKind);
    // The server's order of one tab, without cool-downs.
    void LineUp(int32_t containerKind, const std::vector<STItemLineUpEntry>& order);
    // As the inventory's: the slot's item moves out, and a swap refills the slot.
    void TakeOutItem(int32_t containerKind, int32_t slot, const STItemInfo* swapped, STItemInfo& out);
    void PutInItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // The repair animation on a slot ("SetRepairAni").
    void ShowRepairAni(int32_t slot) const;
    // While open: the display data of every slot of the page on view, filled or not; counted.
    void RefreshPageSlots();
    // The slot's display data for the panel's current slot-display mode.
    static void BuildSlotState(VUserInterfaceItem& cell);
    int32_t GetPageRefreshCount() const { return m_pageRefreshes; }

    // ---- the player's gestures (BankItemActions.cpp) ----
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t position) override;
    bool DropDivideItem(VUserInterfaceItem* sourceSlot, int32_t position, int32_t count) override;
    void OnDoubleClickSlot(int32_t position) override { DoubleClickItem(position); }
    void OnRightClickSlot(int32_t position) override { OpenRightMenu(position); }
    void OnRightMenuSelect(int32_t position, int32_t entry) override { RightMenuAction(position, entry); }
    bool ShowSlotToolTip(int32_t position) override { return ItemMouseOver(position); }
    bool HideSlotToolTip(int32_t position) override { return ItemMouseOut(position); }
    bool OnDivideBoxOK(int64_t amount) override { return DivideBoxConfirm(amount); }
    bool DeleteItem(int32_t position, bool absolute) override;
    // A double click takes the item to the inventory: onto a stack of it, else into the first empty slot.
    bool DoubleClickItem(int32_t position);
    // The context menu: move to the inventory, equip, equip as costume, split.
    bool OpenRightMenu(int32_t position);
    bool RightMenuAction(int32_t position, int32_t entry);
    bool ItemMouseOver(int32_t position);
    bool ItemMouseOut(int32_t position);
    // The states (0 absent, 1 disabled, 2 enabled) of the six menu entries for a filled slot.
    std::array<int32_t, kMenuEntryCount> MenuEntryStates(const VUserInterfaceItem& slot) const;

    // ---- storage room, money and the gamepad layout (BankStorage.cpp) ----
    // The units of the kind's tab (the base plus the steps bought) and the tab's slot count.
    void SetSlotCount(int32_t containerKind, int32_t units, int32_t slotCount);
    int32_t GetUnits(int32_t containerKind) const;
    // page x 4 + 4 - units of the current tab; may lie outside 0 to 4.
    int32_t GetLockedUnitsOnPage() const;
    // "SetSlotExpandOpen" with the locked units of the page.
    void SetSlotExpandOpen() const;
    // The expansion display of the page on view: the lock line, and each unit's level text, icon and state.
    void RefreshSlotExpand() const;
    // Buys the next step of the current tab when the player meets its level and cost.
    void BuySlotExpand();
    // The number box for a deposit or a withdrawal, or the message box that there is nothing to move.
    void OpenDeposit();
    void OpenWithdrawal();
    // The number box was confirmed: money moves in the direction the box was opened for; a box opened for
    // anything else (an item split) moves no money.
    bool DivideBoxConfirm(int64_t amount);
    int32_t GetMoneyDirection() const { return m_moneyDirection; }
    // The bank money the server reports; the movie shows it as signed decimal text ("SetBankMoney").
    void SetBankMoney(int64_t amount);
    int64_t GetBankMoney() const { return m_bankMoney; }
    void SetMoneyBankMode(bool on) const;
    // The buttons of the gamepad panel "Bank": the page's slots (group 2) and the expansion buttons (group 3).
    void SetupGamepadFocus() const;
    void RefreshGamePadButtons() override { SetupGamepadFocus(); }

private:
    void OnBankChangeTab(const VOnExternalInterfaceCall& call);
    void OnBankChangePage(const VOnExternalInterfaceCall& call);
    void OnClickBankSlotExpand(const VOnExternalInterfaceCall& call);
    void OnBankRangeClick(const VOnExternalInterfaceCall& call);
    void OnEndBankSlotExpandOpen(const VOnExternalInterfaceCall& call);
    void OnClickDeposit(const VOnExternalInterfaceCall& call);
    void OnClickWithdrawal(const VOnExternalInterfaceCall& call);

    // The first opening's movie set-up: the tab and page, the texts, the menu labels, the expansion and pages.
    void SetUpMovie();
    void SelectTabPage(int32_t oldTab, int32_t newTab, int32_t oldPage, int32_t newPage);
    bool IsOnShownPage(int32_t containerKind, int32_t slot) const;
    // Hides a filled slot's cell in the movie.
    void HideSlot(VUserInterfaceItem& cell) const;
    void RebuildGamepadFocusIfActive() const;
    bool SendMoveTo(const VUserInterfaceItem& source, int32_t kind, int32_t slot);
    bool SendCombineTo(const VUserInterfaceItem& source, const VUserInterfaceItem& target, int32_t count);
    bool SwapWithWorn(VUserInterfaceItem& bankSlot, const VUserInterfaceItem& worn);
    bool MoveToInventory(const VUserInterfaceItem& slot);
    bool MoveToEquipment(const VUserInterfaceItem& slot, bool costume);
    void TrackItem(int32_t containerKind, int32_t slot) const;
    void OpenMoneyBox(int64_t maximum, uint16_t textA, uint16_t textB);

    std::array<ItemSlotArray, kTabCount> m_tabs;
    std::array<std::u16string, kMenuEntryCount> m_menuLabels{};
    uint32_t m_npcId = 0;
    int32_t m_currentTab = 0;
    int32_t m_currentKind = 16;
    int32_t m_currentPage = 0;
    int64_t m_bankMoney = 0;
    int32_t m_moneyDirection = kNoMoneyDirection;
    uint32_t m_stateWord = 0;
    int32_t m_pageRefreshes = 0;
};
