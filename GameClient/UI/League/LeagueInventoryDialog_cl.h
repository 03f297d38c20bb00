#pragma once
// Dialog type 76 of the in-game panel (movie "leagueinven", root clip "LeagueInventory"): the league's shared
// storage, up to three pages of 48 slots (container kind 15) as many as the league's level opens. Members with the
// deposit authority drop items from their bag into it (after a confirmation) and move items inside it; members with
// the withdraw authority take items out, each way through the same gate. The server keeps the contents: the
// window holds the copy it last sent and applies every change the server's replies and broadcasts name. It sits
// beside the inventory window while open; the league NPC's service reaches it.
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class CNpc;

class LeagueInventoryDialog_cl : public UIObjectOf<LeagueInventoryDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueInventoryDialog_cl";
    static constexpr const char* kRootClip = "LeagueInventory";
    static constexpr const char* kLoadCallback = "onLoadLeagueInven";
    static constexpr int32_t kDialogType = 76;
    static constexpr DialogSlot kSlot{{u"leagueinven"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};
    static const MovieCallbackRows<LeagueInventoryDialog_cl> kCallbacks;
    static constexpr int32_t kContainerKind = 15;
    static constexpr int32_t kSlotsPerPage = 48;
    static constexpr int32_t kMaxPages = 3;
    // The authorities of the league inventory: putting items in and moving them inside, taking them out.
    static constexpr uint32_t kDepositAuthority = 0x004;
    static constexpr uint32_t kWithdrawAuthority = 0x008;
    // The refusal of a member without the authority a gesture needs.
    static constexpr uint16_t kNoAuthorityPopup = 21058;
    // The refresh button asks the server at most this often after the last contents arrived.
    static constexpr uint32_t kRefreshIntervalMs = 60'000;
    // The panel's item-context mode while the window is open.
    static constexpr int32_t kItemContextMode = 7;

    void Open(VTypedObject* argument) override;
    void Close() override;
    void Deinitialize() override;
    // A character enters the game server: every slot hidden and dropped, the first page selected. The slot count
    // returns with the next league information.
    void ClearAll() override;

    // ---- pages ----
    // The league's level gives the number of slots; whole pages of 48 are selectable.
    void SetSlotCount(int32_t count);
    int32_t GetSlotCount() const { return static_cast<int32_t>(m_slots.size()); }
    int32_t GetPageCount() const { return m_pageCount; }
    int32_t GetCurrentPage() const { return m_currentPage; }
    // A page chosen in the movie (1-based); a page the league has not opened keeps the current one.
    void OnChangePage(int32_t page);
    bool IsOnCurrentPage(int32_t slot) const;
    // Hides what is shown and shows the current page's filled slots, their cool-downs resumed.
    void RefreshPage();

    // ---- contents (absolute positions) ----
    // Every slot emptied (hidden first while shown) and the contents no longer loaded.
    void ClearAllSlots();
    // ClearAllSlots, then the page redrawn while open: the whole contents are about to arrive.
    void ReloadItems();
    // Puts an item into a slot as a league item whatever kind it came with; false (with a log line) outside the
    // slots. An item whose table rows are missing asks for the contents again.
    bool AddItem(int32_t kind, int32_t slot, const STItemInfo& item);
    void ClearSlot(int32_t slot);
    // ClearSlot, closing the tooltip first when it shows that slot's item.
    void RemoveItemAndTooltip(int32_t slot);
    // The item of a slot; null for an empty slot or outside the slots.
    const VUserInterfaceItem* GetSlot(int32_t slot) const;
    bool HasEmptySlot() const;
    // The first empty slot, or -1.
    int32_t FindEmptySlot() const;
    // The source slot's item goes into the scratch record and the slot empties; an item at the destination (a
    // league slot, or a slot of the inventory window's kinds) comes into the source slot. An empty source slot
    // means the copy is out of step: the contents are asked for again.
    void TakeOutItem(int32_t sourceKind, int32_t sourceSlot, int32_t destinationItemId, int32_t destinationKind,
                     int32_t destinationSlot, STItemInfo& scratch);
    void PutInItem(int32_t kind, int32_t slot, const STItemInfo& scratch);
    // The item at a slot of the league inventory or of one of the inventory window's kinds; null for none.
    const VUserInterfaceItem* FindItemAt(int32_t kind, int32_t slot) const;
    VUserInterfaceItem* SearchItem(int32_t kind, int32_t slot) override;
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) override;
    VUserInterfaceItem* FindSlotByServerId(int64_t serverId) override;

    // The league inventory was received (with the tick count it came at).
    void MarkLoaded();
    bool IsLoaded() const { return m_loaded != 0; }
    uint32_t GetLoadedTick() const { return m_loadedTick; }

    // ---- requests ----
    // The NPC's league-inventory service: refused without both authorities; otherwise the window opens on the
    // held contents, or asks for them first.
    void OpenFromNpc(CNpc* npc);
    void SetNpcId(uint32_t npcId) { m_npcId = npcId; }
    uint32_t GetNpcId() const { return m_npcId; }
    void RequestInventoryInfo() const;
    // The copy is out of step: the contents are asked for at once.
    void RequestReload();
    // The refresh button: the contents again, once a minute after the last ones arrived.
    void OnClickRefresh();

    // ---- the player's gestures (page positions from the movie, -1 beside the slots) ----
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;
    void OnDragStart(int32_t index) override { StartDrag(index); }
    // True when the drag is cancelled.
    bool StartDrag(int32_t index);
    void OnRightClickSlot(int32_t index) override { OpenSlotMenu(index); }
    bool OpenSlotMenu(int32_t index);
    void OnRightMenuSelect(int32_t index, int32_t choice) override { OnSlotMenuChoice(index, choice); }
    bool OnSlotMenuChoice(int32_t index, int32_t choice);
    void OnDoubleClickSlot(int32_t index) override { WithdrawOnDoubleClick(index); }
    bool WithdrawOnDoubleClick(int32_t index);
    // The inventory window's end of a way out: an item of the league inventory dropped on an empty place of the
    // player's inventory (kind, absolute slot) is taken out after the player confirms it. False without the
    // player's league.
    bool ConfirmTakeOut(const VUserInterfaceItem& source, int32_t kind, int32_t slot) const;
    bool ShowSlotToolTip(int32_t index) override;
    bool HideSlotToolTip(int32_t index) override;

private:
    void _OnChangePage(const VOnExternalInterfaceCall& call);
    void _OnClickRefresh(const VOnExternalInterfaceCall&) { OnClickRefresh(); }
    VUserInterfaceItem* Cell(int32_t slot);
    // The filled slot at a page position of the current page, with the log line of an invalid position.
    VUserInterfaceItem* GetItem(int32_t slot);
    void SetStaticTexts() const;
    void RefreshPageButtons() const;
    void PlaceBesideInventory();
    void ShowSlot(VUserInterfaceItem& cell) const;
    static void HideSlot(VUserInterfaceItem& cell);
    // The gate of every way out: the withdraw authority and a free place in the player's tab of the item.
    bool MayWithdraw(const VUserInterfaceItem& slot) const;

    // No slots until the league's level gives their number.
    std::vector<VUserInterfaceItem> m_slots;
    int32_t m_currentPage = 0;
    int32_t m_pageCount = 0;
    uint32_t m_npcId = 0;
    uint8_t m_loaded = 0;
    uint32_t m_loadedTick = 0;
    bool m_openedOnce = false;
};
