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

class EquipmentDialog_cl;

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
    static constexpr int32_t kSlotsPerPage = 48;
    static constexpr int32_t kTabCount = 3;
    // The pages of each tab, as the movie shows them.
    static constexpr std::array<int32_t, kTabCount> kPagesPerTab = {5, 8, 8};
    // The one item that is a shop currency: shops redraw their currency display when its count changes.
    static constexpr int32_t kCurrencyItemId = 800000999;

    static constexpr const char* kClassName = "InventoryDialog_cl";

    static const MovieCallbackRows<InventoryDialog_cl> kCallbacks;
    // Slots the page refresh sends to the movie in one frame at most.
    static constexpr int32_t kRefreshSlotsPerFrame = 10;

    InventoryDialog_cl();
    void Open(VTypedObject* arg) override;
    // A new character: every shown cell cleared and the tabs without slots or open rows until the server sizes
    // them again, the first tab's first page, no new marks, an empty wallet and the trade-password gate as before
    // the server's first word.
    void ClearAll() override;
    // The page refresh: a few slots a frame get their compare mark and their limit state again; then one stage of
    // the slot-list rebuild.
    void Update(float timeDelta) override;
    // After a tab or page change the movie's slot list is rebuilt over three frames: the cells it shows are
    // cleared, the page's filled slots are drawn (with their running cool-downs and new marks), then the tabs'
    // pending new marks are shown.
    void RebuildSlotList();
    void ClearSlotListRebuild();
    bool IsRebuildPending() const { return m_rebuildPending; }
    int32_t GetRebuildStage() const { return m_rebuildStage; }

    // The tab (0 to 2) of an inventory kind (2, 4, 13); -1 for any other kind.
    static int32_t TabOfKind(int32_t containerKind);
    // The rows of twelve slots a kind's tab has open before the player unlocks more; 0 for any other kind.
    static int32_t BaseRowsOf(int32_t containerKind);
    // The inventory kind an item goes to by its classification: 13 for cash items, 4 for costumes, else 2 (also
    // for an item without table rows).
    static int32_t GetTabKindForItem(int32_t itemId);
    // The count of the filled slots of the common and cash tabs (not the costumes) whose item is of the category.
    int32_t CountItemsOfCategory(uint8_t category) const;
    // The first filled slot of the category: the common tab, then the cash tab (or the other way round); null
    // when none.
    VUserInterfaceItem* FindSlotOfCategory(uint8_t category, bool firstKind2);
    // Whether the slots of the item's tab hold at least the count of it.
    bool HasItemCount(int32_t itemId, int32_t count) const;
    // The tab (0 to 2, as the movie numbers them less one) and the page the window shows, and a change of either:
    // the page is sent to the movie again over the next frames. Nothing before the first opening.
    void ChangeTabPage(int32_t oldIndex, int32_t newIndex, int32_t oldPage, int32_t newPage);
    int32_t GetTabIndex() const { return m_tabIndex; }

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
    // The package box opens on the slot (the reward window reopens it on the next package).
    bool OpenBoxWindow(const VUserInterfaceItem& slot);
    // The slot of the three tabs holding the item that a request would put in: for another item than a record
    // card the first; for a card the first that is full (at its maximum EXP), else the one with the most EXP
    // above 0; null when none.
    const VUserInterfaceItem* FindBestSlotByItemId(int32_t itemId) const;
    // How many record cards of the three tabs have the rarity.
    int32_t CountCardsOfRarity(uint8_t rarity) const;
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
    // Whether slot (kind, slot) still holds the item a box was opened for (one log line when not): a confirmation
    // sends nothing otherwise.
    bool HoldsItem(int32_t containerKind, int32_t slot, int64_t serverId);
    // How many of the item the three tabs hold together.
    int32_t GetItemCount(int32_t itemId) const;
    // The first filled slot of the bag, then of the cash tab, whose classification has the item type; null for none.
    const VUserInterfaceItem* FindItemByType(uint8_t itemType) const;

    // The slots of an inventory kind; null for any other kind.
    ItemSlotArray* GetSlotArray(int32_t containerKind);
    const ItemSlotArray* GetSlotArray(int32_t containerKind) const;
    // The filled slot at (kind, slot); null when it is empty, out of range or of another kind.
    VUserInterfaceItem* GetSlot(int32_t containerKind, int32_t slot);
    // Empties slot (kind, slot) and resets its cool-down. With the quick-slot follow-up, an item quick slot that
    // showed the item is cleared when no other slot holds it, and the item quick slots are redrawn otherwise.
    void ClearSlot(int32_t containerKind, int32_t slot, bool quickSlotFollowUp);
    // An item the server took away (broken, sold, used up, split off to the last piece): a period item of its own
    // category says so in the chat, the tooltip showing it closes, then the slot is emptied as by ClearSlot.
    void RemoveItem(int32_t containerKind, int32_t slot, bool quickSlotFollowUp);
    // A filled slot's count and limit date; a count greater than the old one marks the slot new.
    void SetSlotCount(int32_t containerKind, int32_t slot, int32_t count, int64_t limitDate);
    // A filled slot takes the counters, the count and the limit date of a newer record of its item.
    void UpdateSlotRecord(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // The open rows of a kind's tab, and the kind's slot array grown to the slot count when it is smaller.
    void SetOpenRows(int32_t containerKind, int32_t openRows, int32_t slotCount);
    int32_t GetOpenRows(int32_t containerKind) const;
    // The movie's lock line of the shown tab: "SetSlotExpandOpen" with (page x 4) + 4 - (open rows).
    void SetSlotExpandOpen() const;
    // Tells the movie to show the tab and page of slot (kind, slot) ("SetSelectTab" with both counted from 1) and
    // takes the slot's kind as the shown one; nothing before the first opening or when that tab and page are the
    // stored ones, which only the movie's report changes.
    void ShowTabOfSlot(int32_t containerKind, int32_t slot);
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
    // The repair animation on a slot of the shown page ("SetRepairAni" with its position on the page, as the
    // movie takes it: an unsigned 16-bit number).
    void ShowRepairOnSlot(int32_t slot) const;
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
    // The repair tool being used; a repair by tool names it.
    void SetRepairTool(const STItemSlotRef& tool) { m_repairTool = tool; }
    const STItemSlotRef& GetRepairTool() const { return m_repairTool; }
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
    // A tab is named by its kind (2, 4 or 13); any other kind has no slots.
    // The n-th empty slot (n counted from 1), or -1 when there are fewer than n.
    int32_t FindEmptySlot(int32_t tab, int32_t n) const;
    // A slot holding the item with room for the count under the item's stack maximum, or -1.
    int32_t FindStackSlot(int32_t tab, int32_t itemId, int32_t count) const;
    // How many more of the item the kind's stacks of it take before they are full.
    int32_t GetStackRoom(int32_t tab, int32_t itemId) const;
    // Another window turns the inventory to a tab (0 to 2) at its first page; the kind follows when the movie
    // reports the tab back. Nothing without the movie.
    void SelectTab(int32_t tabIndex);
    // The locked blocks of the shown page: how many, and for each the level it needs, whether the player has it
    // and the item that pays for it. Nothing without the local player.
    void UpdatePageTexts() const;
    // Before the server sends the player's items again: the shown tab's cells and cool-downs are cleared while the
    // window is open, then every slot of the three tabs is emptied.
    void ClearAllSlots();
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

    // ---- the shop's selections, the repair cost and item cool-downs ----
    // Clears the selection mark (set in the shop's sale and disassembly modes) of every slot of the three tabs.
    void ClearSelectionMarks();
    // Appends the position of every selected slot, in slot order, tab by tab.
    void CollectSelected(STItemSlotRefList& list) const;
    // Whether a selected item's grade is at least the grade.
    bool HasSelectedOfGrade(int32_t grade) const;
    // The same for the record-card synthesis's material mark, which the in-game panel keeps apart from the shop's.
    void ClearMaterialMarks();
    void CollectMaterialPositions(STItemSlotRefList& list) const;
    bool HasMarkedMaterialOfGrade(int32_t grade) const;
    // The shop's end of selecting for a sale or a disassembly: a confirmation of the selected items whose first
    // button sends them; without a selection (or with more than ten to disassemble) the shop leaves its mode.
    // False when no box opened. The sale names the shop's special-merchant flag (1: the second currency).
    bool ConfirmSellSelected(int32_t npcId, uint8_t specialMerchant);
    bool ConfirmDisassembleSelected(int32_t npcId);
    // What repairing every worn-down item of the three tabs costs.
    int64_t GetRepairCost() const;
    // The item of slot (kind, slot) starts its cool-down group in the item cool-down list, and every usable item
    // of that group in the bag and cash tabs shows the cool-down (drawn only on the shown tab and page).
    void StartItemCoolTime(int32_t containerKind, int32_t slot);

    // ---- moves, splits and discards ----
    // The inventory kind of an item classification's tab value (0, 2, 13 for kinds 2, 4, 13); -1 for a value that
    // no inventory tab takes.
    static int32_t KindOfTabValue(int32_t tabValue);
    // An item dragged onto the window at a page position (-1 beside the slots): the move, swap or combine request
    // it calls for, or a refusal in the chat. No slot changes until the server answers.
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;
    // A split amount dropped at a page position: a divide onto an empty slot, a combine onto a stack of the item.
    bool DropDivideItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex, int32_t count) override;
    // Asks whether to discard the item of the shown tab (at a page position, or at an absolute slot).
    bool DeleteItem(int32_t index, bool absolute) override;
    VUserInterfaceItem* SearchItem(int32_t containerKind, int32_t slot) override { return GetSlot(containerKind, slot); }
    // The tooltip follows the item to the slot a move named.
    void TrackMovedItem(int32_t containerKind, int32_t slot);
    // The discard the player confirmed last, which the trade-password gate sends.
    struct PendingDiscard
    {
        int64_t serverId = 0;
        int16_t count = 0;
        uint8_t containerKind = 0;
        uint16_t slot = 0;
    };

    // ---- item use ----
    void OnDoubleClickSlot(int32_t slotIndex) override;
    // A double click on the filled slot at the position of the shown page: an open window that takes items gets
    // it, a worn item is put on, otherwise the item's category says how it is used. True when something was done.
    bool DoubleClickItem(int32_t index);
    // Set by an item that targets the worn equipment; cleared when the window closes or resets.
    bool IsEquipmentTargeting() const { return m_equipmentTargeting; }
    // What each category does with its item once its check let it (InventoryItemUse.cpp); true when something
    // was done.
    bool UseAtOnce(VUserInterfaceItem& slot);
    bool UseReadableItem(VUserInterfaceItem& slot);
    bool UseTeleportItem(VUserInterfaceItem& slot);
    bool UseSkillResetItem(VUserInterfaceItem& slot);
    bool UseTravelItem(VUserInterfaceItem& slot);
    bool AimAtItem(VUserInterfaceItem& slot);
    bool AimAtEquipment(VUserInterfaceItem& slot);
    bool AimByCategory(VUserInterfaceItem& slot);
    bool PlaceSocialItem(VUserInterfaceItem& slot);
    bool UseFpItem(VUserInterfaceItem& slot);
    bool UseBuffItem(VUserInterfaceItem& slot);
    bool OpenPackageBox(VUserInterfaceItem& slot);
    bool OpenBoxItem(VUserInterfaceItem& slot);
    bool OpenBroochComposition(VUserInterfaceItem& slot);
    bool PlaceSoulStone(VUserInterfaceItem& slot);
    bool OpenRestoreWindow(VUserInterfaceItem& slot);
    bool OpenUnsealWindow(VUserInterfaceItem& slot);
    bool OpenServerBroadcast(VUserInterfaceItem& slot);
    bool OpenNameChange(VUserInterfaceItem& slot);
    bool UseSkillPointItem(VUserInterfaceItem& slot);
    bool UseSkillSetItem(VUserInterfaceItem& slot);
    bool UseRecordCard(VUserInterfaceItem& slot);
    bool UseAfterQuestion(VUserInterfaceItem& slot);
    bool UseBooster(VUserInterfaceItem& slot);
    bool UseMazeTicket(VUserInterfaceItem& slot);
    bool UseSharePointItem(VUserInterfaceItem& slot);
    bool UsePersonalShopLicence(VUserInterfaceItem& slot);
    bool AskSkillPointItem(VUserInterfaceItem& slot);
    bool AimByCategoryFromMenu(VUserInterfaceItem& slot);
    // The right menu's use, put on and aiming entries.
    bool UseFromMenu(VUserInterfaceItem& slot);
    bool PutOnFromMenu(VUserInterfaceItem& slot);
    bool AimFromMenu(VUserInterfaceItem& slot, int32_t cursor, bool equipment);
    // The answer to the licence's question: the player's own shop is set up with the licence at (kind, slot).
    static void SetUpOwnShop(int32_t kind, int32_t slotNumber, int64_t serverId);
    // Sets or clears the in-use mark of every filled slot of the three tabs that holds the item.
    void MarkItemInUse(int32_t itemId, bool on);
    // ---- end item use ----

    // ---- right-click menu and slot tooltip (InventoryRightMenu.cpp) ----
    // The menu's entries, 0 to 28, each absent, shown disabled or shown enabled.
    static constexpr int32_t kMenuEntryCount = 29;
    static constexpr int32_t kMenuAbsent = 0;
    static constexpr int32_t kMenuDisabled = 1;
    static constexpr int32_t kMenuEnabled = 2;
    void OnRightClickSlot(int32_t index) override { OpenRightMenu(index); }
    void OnRightMenuSelect(int32_t index, int32_t entry) override { RightMenuAction(index, entry); }
    bool ShowSlotToolTip(int32_t index) override { return ItemMouseOver(index); }
    bool HideSlotToolTip(int32_t index) override { return ItemMouseOut(index); }
    // The hovered index is the slot's absolute one: it is shown again as its place on the page shown now.
    void RefreshSlotOver() override;
    // The menu of the filled slot at the page position, by what the item is and which windows are open.
    bool OpenRightMenu(int32_t index);
    // The chosen entry's action on whatever the slot holds now.
    bool RightMenuAction(int32_t index, int32_t entry);
    // The item's tooltip, compared with the worn item of its place; true when the slot has its classification.
    bool ItemMouseOver(int32_t index);
    bool ItemMouseOut(int32_t index);
    std::array<int32_t, kMenuEntryCount> MenuEntryStates(const VUserInterfaceItem& slot) const;
    // ---- end right-click menu ----

    // ---- use and equip checks (InventoryItemChecks.cpp) ----
    // Whether the local player may put the slot's item on now; the first refusal shows its message box when
    // asked. A directed scene that holds the player's looks refuses without a box.
    bool CheckEquipRequirement(const VUserInterfaceItem* slot, bool showMessage) const;
    // Whether the local player may use the slot's item now (class, level, place, cool-down and what the item's
    // kind asks); a refusal that names a message box shows it when asked.
    bool CheckUseRequirement(const VUserInterfaceItem* slot, bool showMessage) const;
    // Puts the slot's item on with the move; an item that becomes sealed by it asks first (box 891). A
    // destroyed item sends nothing.
    void EquipByMove(const VUserInterfaceItem* slot, STItemMoveInfo moveRecord);
    // Asks before a travel item (to a maze or a district) is used; the confirmation uses it and holds the
    // player's input until the next world.
    void ConfirmTravelItem(const VUserInterfaceItem* slot);
    // ---- end use and equip checks ----

    // ---- trade-password gate (InventoryTradePassword.cpp) ----
    // Actions that hand items or money to others wait behind a four-digit password the server keeps. The
    // action kinds: 0 a discard (never asks), 1 a trade request, 2 a trade acceptance, 3 a personal shop, 4 a
    // mail of value, 5 a market registration, 6 a market purchase; 7 runs the gate again for the pending kind.
    static constexpr int32_t kTradeGateResume = 7;
    // No action waits behind the gate: before the first and after each one that ran.
    static constexpr int32_t kNoTradeAction = -1;
    // The server's states: none registered, one to be entered, the gate open, the gate closed for now.
    static constexpr uint8_t kPasswordNone = 0;
    static constexpr uint8_t kPasswordAsked = 1;
    static constexpr uint8_t kPasswordPassed = 2;
    static constexpr uint8_t kPasswordLocked = 3;
    // The pop-up's modes: a new password's first entry, its confirmation, the registered password.
    static constexpr int32_t kPopupNewPassword = 0;
    static constexpr int32_t kPopupConfirmPassword = 1;
    static constexpr int32_t kPopupEnterPassword = 2;
    static constexpr size_t kPasswordDigits = 4;
    using PasswordDigits = std::array<int32_t, kPasswordDigits>;
    // The item a discard (kind 0) or a market registration (kind 5) names, stored before the gate starts.
    struct TradeGateItem
    {
        int64_t serverId = 0;
        int32_t count = 0;
        int16_t slot = 0;
        uint8_t containerKind = 0;
    };

    void Initialize() override;
    // The movie is gone: the slots and the wallet with it.
    void Deinitialize() override;
    void Close() override;
    void RefreshGamePadButtons() override { LayoutGamepadButtons(); }
    // 2 when the server does not ask for the password (option 1 off) or for a discard; else the server's state.
    uint8_t GetTradePasswordState(int32_t kind) const;
    uint8_t GetStoredTradePasswordState() const { return m_tradeGate.state; }
    void SetTradePasswordState(uint8_t state) { m_tradeGate.state = state; }
    // Runs the gate for the action kind: true only when the pending action was performed.
    bool CheckTradePassword(int32_t kind);
    void OnTradePasswordFailed(int32_t result);
    // The server's answer to the password, whichever scene hands it over: its state is kept, then the pending
    // action goes on (result 0, state not 3) or the refusal is shown.
    void ApplyTradePasswordReply(int32_t result, uint8_t state);
    void SubmitPasswordDigits(const PasswordDigits& digits);
    void SendTradePassword();
    void SetPasswordPopupVisible(bool show);
    void SetPasswordPopupText() const;
    void SetTradeGateItem(const TradeGateItem& item) { m_tradeGate.item = item; }
    int32_t GetPendingTradeKind() const { return m_tradeGate.pendingKind; }
    int32_t GetPasswordPopupMode() const { return m_tradeGate.mode; }
    bool IsPasswordPopupShown() const { return m_tradeGate.shown; }
    // Whether any digit of an entry is still held (they are wiped once sent, cancelled or closed).
    bool HoldsPasswordDigits() const;
    // ---- end trade-password gate ----

private:
    // What the shop's selection and the material mark share, for the one item flag each is.
    void ClearItemMark(uint32_t mark);
    void CollectMarked(STItemSlotRefList& list, uint32_t mark) const;
    bool HasMarkedOfGrade(int32_t grade, uint32_t mark) const;
    void _OnInvenChangeTab(const VOnExternalInterfaceCall& call);
    void _OnInvenChangePage(const VOnExternalInterfaceCall& call);
    void _OnOverMoneyIcon(const VOnExternalInterfaceCall& call);
    void _OnOutMoneyIcon(const VOnExternalInterfaceCall& call);
    // The sort button: the server lines the shown tab up, unless a cursor action runs or an item of the tab is
    // held by another window.
    void _OnInvenRangeClick(const VOnExternalInterfaceCall& call);
    // The purchase of the shown tab's next block of twelve slots, and the end of its opening animation.
    void _OnClickInvenSlotExpand(const VOnExternalInterfaceCall& call);
    void _OnEndSlotExpandOpen(const VOnExternalInterfaceCall& call);
    void ClearWallet();
    void EndSpecialCursor();
    // The pad's buttons of the page's slots and of its locked rows, while the pad steers the panel.
    void RebuildGamepadFocusIfActive() const;
    void LayoutGamepadButtons() const;
    // One frame of the page refresh.
    void RefreshPageSlots();
    void SetInvenText() const;
    // The rebuild's stages: the movie's cells cleared, the page drawn, the tabs' pending marks shown.
    void ResetShownSlots();
    void ShowPageSlots();
    void ShowPendingTabMarks();
    // Clears the movie's cell of a slot that is about to be emptied, when the window's tab and page show it.
    void EraseShownCell(int32_t containerKind, int32_t slot);
    bool DropOnEmptySlot(VUserInterfaceItem& source, int32_t kind, int32_t slot);
    bool DropOnFilledSlot(VUserInterfaceItem& source, VUserInterfaceItem& target, int32_t kind, int32_t slot);
    bool SendMove(const VUserInterfaceItem& source, int32_t kind, int32_t slot);
    void ConfirmDiscard(const PendingDiscard& discard);
    struct TradePasswordGate
    {
        // Closed until the server's first word.
        uint8_t state = kPasswordNone;
        int32_t pendingKind = kNoTradeAction;
        TradeGateItem item;
        PasswordDigits digits{};
        int32_t mode = kPopupEnterPassword;
        bool shown = false;
    };
    void OnPasswordPopupConfirm(const VOnExternalInterfaceCall& call);
    void OnPasswordPopupCancel(const VOnExternalInterfaceCall& call);
    // The pending kind's action once the gate is open; false when a market registration lacks its target.
    bool PerformPendingTradeAction();
    void RefusePasswordEntry(uint16_t popupId);
    void WipePasswordDigits();
    void ResetTradePasswordGate();

    struct MenuRow;
    static const MenuRow kMenuRows[];
    bool RegisterInMarket(VUserInterfaceItem& slot);
    bool PutOnByDoubleClick(VUserInterfaceItem& slot, EquipmentDialog_cl& equipment, int32_t target);
    // The move that puts the item on at (kind, target).
    void PutOnAt(VUserInterfaceItem& slot, int32_t kind, int32_t target);
    bool UseByCategory(VUserInterfaceItem& slot);
    bool StartTargeting(VUserInterfaceItem& slot, int32_t cursor, bool equipment);
    void EnterTargetingMode(int32_t cursor, bool equipment);
    // The cursor of an aiming item's category; -1 for another category.
    static int32_t TargetingCursorOf(const VUserInterfaceItem& slot);
    void RememberAimedTool(const VUserInterfaceItem& slot);
    bool OpenWithItem(int32_t dialogType);
    bool OpenTeleportList(const VUserInterfaceItem& slot);
    bool ShowItemInformation(VUserInterfaceItem& slot);
    bool OpenSkillReset(const VUserInterfaceItem& slot);
    const ItemSlotArray* ShownTab() const;
    void MarkNew(int32_t containerKind, int32_t slot);
    void ClearNewMark(int32_t containerKind, int32_t slot);
    // Sends a filled slot to the movie again when the open window shows its tab and page.
    void RedrawShownSlot(int32_t containerKind, int32_t slot);

    TradePasswordGate m_tradeGate;
    std::array<ItemSlotArray, kTabCount> m_tabs;
    std::array<std::vector<bool>, kTabCount> m_newSlots{};
    int32_t m_shownKind = kBagContainer;
    int32_t m_tabIndex = 0;
    bool m_openedOnce = false;
    bool m_refreshPending = false;
    int32_t m_refreshCursor = 0;
    bool m_rebuildPending = false;
    int32_t m_rebuildStage = 0;
    // A tab's bit (1, 2, 4 for kinds 2, 4, 13) while it holds a new item whose mark its tab has not shown yet.
    int32_t m_pendingNewBits = 0;
    bool m_bRepairMode = false;
    bool m_bInventoryMode = false;
    bool m_bRepairByTool = false;
    STItemSlotRef m_repairTool;
    bool m_equipmentTargeting = false;
    int32_t m_currentPage = 0;
    int32_t m_cash = 0;
    int64_t m_money = 0;
    int64_t m_soulPoint = 0;
    int64_t m_ether = 0;
    int64_t m_shopCurrency = 0;
};
