// The bank's slots and what the reply handlers do to them, its opening and closing, and its tabs and pages.
#include "GameClient/UI/Inventory/BankDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>
#include <iterator>

namespace
{
// One tab of the bank. The same tab is known by two kinds, and the lookups accept either, so
// messages and the player's actions reach the same slots.
struct BankTabRow
{
    int32_t kind;       // the kind of the character's storage, which arrives in messages
    int32_t shownKind;  // the kind the tab callbacks and the drops use
    int32_t inventoryKind;
    int32_t tabValue;   // the classification's tab value of the tab's items
    int32_t pageCount;
    int32_t baseUnits;
};
// A row's position is its tab index and also the index into m_tabs, so the order must stay the
// same in both. Kinds 6 and 17, for example, both lead to tab 1 and inventory kind 4.
constexpr BankTabRow kBankTabs[BankDialog_cl::kTabCount] = {
    {5, 16, 2, 0, 5, 2},
    {6, 17, 4, 2, 8, 4},
    {14, 18, 13, 13, 8, 32},
};
// The seven texts of "SetInvenText", and the menu labels in entry order.
constexpr uint16_t kInvenTextIds[] = {103, 104, 101, 52, 338, 10, 11};
constexpr uint16_t kMenuLabelIds[BankDialog_cl::kMenuEntryCount] = {408, 403, 420, 405, 406, 16804};
constexpr size_t kMenuLabelChars = 80;
// The bits that Close clears in the state word.
constexpr uint32_t kStateClosedBits = 0x03;
constexpr const char* kBankWindowSound = "Window_Normal";
constexpr int32_t kBankOpenSound = 2;
constexpr int32_t kBankCloseSound = 3;

const BankTabRow* TabRowOfKind(int32_t containerKind)
{
    const int32_t tab = BankDialog_cl::TabOfKind(containerKind);
    return tab < 0 ? nullptr : &kBankTabs[tab];
}

// A missing argument reads as 0. The movie counts from 1 and the handlers subtract 1, so it
// becomes -1 and is refused as out of range.
int32_t TabArg(const VOnExternalInterfaceCall& call, int32_t index)
{
    return static_cast<int32_t>(call.m_iArgCount) > index ? call.Arg(static_cast<uint32_t>(index)).GetInt() : 0;
}
} // namespace

// BankChangePage is listed with two arguments because its handler reads the second; the handlers
// listed with kAnyArgs read none.
const MovieCallbackRows<BankDialog_cl> BankDialog_cl::kCallbacks = {
    {"BankChangeTab", 1, &BankDialog_cl::OnBankChangeTab},
    {"BankChangePage", 2, &BankDialog_cl::OnBankChangePage},
    {"onClickBankSlotExpand", MovieCallback<BankDialog_cl>::kAnyArgs, &BankDialog_cl::OnClickBankSlotExpand},
    {"BankRangeClick", MovieCallback<BankDialog_cl>::kAnyArgs, &BankDialog_cl::OnBankRangeClick},
    {"EndBankSlotExpandOpen", MovieCallback<BankDialog_cl>::kAnyArgs, &BankDialog_cl::OnEndBankSlotExpandOpen},
    {"onClickDeposit", MovieCallback<BankDialog_cl>::kAnyArgs, &BankDialog_cl::OnClickDeposit},
    {"onClickWithdrawal", MovieCallback<BankDialog_cl>::kAnyArgs, &BankDialog_cl::OnClickWithdrawal},
};

BankDialog_cl::BankDialog_cl()
    : m_tabs{ItemSlotArray(kDialogType, kSlotCount, 0), ItemSlotArray(kDialogType, kSlotCount, 0),
             ItemSlotArray(kDialogType, kSlotCount, 0)}
{
}

// Returns -1 for a kind that is not the bank's. The slot methods rely on this to ignore such a
// kind instead of indexing m_tabs with it.
int32_t BankDialog_cl::TabOfKind(int32_t containerKind)
{
    for (int32_t tab = 0; tab < kTabCount; ++tab)
        if (kBankTabs[tab].kind == containerKind || kBankTabs[tab].shownKind == containerKind) return tab;
    return -1;
}

int32_t BankDialog_cl::BaseUnitsOf(int32_t containerKind)
{
    const BankTabRow* row = TabRowOfKind(containerKind);
    return row ? row->baseUnits : 0;
}

// Gives the shown kind, not the one used in messages: tab value 2 gives 17, not 6.
int32_t BankDialog_cl::BankKindOfTabValue(int32_t tabValue)
{
    for (const BankTabRow& row : kBankTabs)
        if (row.tabValue == tabValue) return row.shownKind;
    return -1;
}

int32_t BankDialog_cl::InventoryKindOf(int32_t containerKind)
{
    const BankTabRow* row = TabRowOfKind(containerKind);
    return row ? row->inventoryKind : -1;
}

ItemSlotArray* BankDialog_cl::GetSlotArray(int32_t containerKind)
{
    const int32_t tab = TabOfKind(containerKind);
    return tab < 0 ? nullptr : &m_tabs[static_cast<size_t>(tab)];
}

const ItemSlotArray* BankDialog_cl::GetSlotArray(int32_t containerKind) const
{
    const int32_t tab = TabOfKind(containerKind);
    return tab < 0 ? nullptr : &m_tabs[static_cast<size_t>(tab)];
}

// Null stands for an empty slot as well as for a kind outside the bank, so callers need a single
// test.
VUserInterfaceItem* BankDialog_cl::GetSlot(int32_t containerKind, int32_t slot)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    return slots ? slots->Filled(slot) : nullptr;
}

const VUserInterfaceItem* BankDialog_cl::GetSlot(int32_t containerKind, int32_t slot) const
{
    const ItemSlotArray* slots = GetSlotArray(containerKind);
    return slots ? slots->Filled(slot) : nullptr;
}

// A server id does not tell its tab, so each tab is searched and the first match is returned.
VUserInterfaceItem* BankDialog_cl::FindSlotByServerId(int64_t serverId)
{
    for (ItemSlotArray& slots : m_tabs)
        if (const int32_t slot = slots.FindServerId(serverId); slot >= 0) return slots.Filled(slot);
    return nullptr;
}

int32_t BankDialog_cl::FindEmptySlot(int32_t containerKind) const
{
    const ItemSlotArray* slots = GetSlotArray(containerKind);
    if (!slots) return -1;
    for (int32_t slot = 0; slot < slots->GetSize(); ++slot)
        if (!slots->Filled(slot)) return slot;
    return -1;
}

// Finds the first stack that can take the whole count; a count is not split over several. With a
// maxStack of 100, a stack of 95 takes 5 but not 6. An item without a table row gives -1.
int32_t BankDialog_cl::FindStackSlot(int32_t containerKind, int32_t itemId, int32_t count) const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const ItemSlotArray* slots = GetSlotArray(containerKind);
    if (!row || !slots) return -1;
    for (int32_t slot = 0; slot < slots->GetSize(); ++slot)
    {
        const VUserInterfaceItem* cell = slots->Filled(slot);
        if (cell && cell->GetItem().itemId == itemId && cell->GetItem().count + count <= row->maxStack) return slot;
    }
    return -1;
}

// Slots are numbered through all pages of a tab, so the page is the slot divided by kSlotsPerPage.
// A negative slot is tested apart, since the division would round -1 to page 0.
bool BankDialog_cl::IsOnShownPage(int32_t containerKind, int32_t slot) const
{
    return TabOfKind(containerKind) == m_currentTab && slot >= 0 && slot / kSlotsPerPage == m_currentPage;
}

// False means the kind is not the bank's or the array refused the item. An item on a page that is
// not shown is stored and still gives true.
bool BankDialog_cl::AddItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    if (!slots || !slots->Put("BankDialog_cl::AddItem", slot, item, containerKind)) return false;
    // An itemId of -1 stands for no item, so there is nothing to mark or draw after Put.
    if (item.itemId == -1) return true;
    // A bank item carries the level and class limit mark wherever its page is.
    if (VUserInterfaceItem* cell = slots->Filled(slot))
        cell->Init(cell->GetSlotGroup(), cell->GetSlotIndex(), cell->GetContainerSlot(), item, containerKind, true);
    if (!IsOnShownPage(containerKind, slot)) return true;
    if (VUserInterfaceItem* cell = slots->Filled(slot))
    {
        // The state is built before the slot is shown, so that it is drawn with the current
        // display mode.
        BuildSlotState(*cell);
        ShowSlot(containerKind, slot);
    }
    return true;
}

void BankDialog_cl::ShowSlot(int32_t containerKind, int32_t slot)
{
    // After the movie is set up, a closed bank draws nothing here.
    if (!IsOpen() && IsMovieSetUp()) return;
    if (VUserInterfaceItem* cell = GetSlot(containerKind, slot)) cell->UpdateSlotInfo(true, 0);
}

void BankDialog_cl::HideSlot(VUserInterfaceItem& cell) const
{
    cell.UpdateSlotInfo(false, 0);
}

// An item the server takes away before the bank was first opened still leaves its slot: only the hiding waits
// for the movie.
void BankDialog_cl::ClearSlot(int32_t containerKind, int32_t slot)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    VUserInterfaceItem* cell = slots ? slots->Filled(slot) : nullptr;
    if (!cell) return;
    // Hiding comes before clearing, because HideSlot works on the filled cell and Filled no longer
    // returns it afterwards.
    if (IsMovieSetUp() && IsOnShownPage(containerKind, slot)) HideSlot(*cell);
    slots->Clear(slot);
}

void BankDialog_cl::RemoveItem(int32_t containerKind, int32_t slot)
{
    const VUserInterfaceItem* cell = GetSlot(containerKind, slot);
    // This part reads the cell's item and rows, so it has to run before ClearSlot empties the
    // slot.
    if ((GetRuntimeFlags() & kRuntimeTooltipOpen) && cell && cell->GetItemRow() && cell->GetClassifyRow())
    {
        ItemSlotFacts::AnnouncePeriodItemGone(*cell);
        const ToolTip_cl* tooltip = GetToolTip();
        // The tooltip is matched by server id, so one that describes another item stays open.
        if (tooltip && tooltip->GetShownServerId() == cell->GetItem().serverId) CloseToolTip();
    }
    ClearSlot(containerKind, slot);
}

void BankDialog_cl::SetItemCount(int32_t containerKind, int32_t slot, int32_t count)
{
    VUserInterfaceItem* cell = GetSlot(containerKind, slot);
    if (!cell) return;
    // The old display is taken down while the cell still holds the old count; Init then sets the
    // new one and ShowSlot draws it.
    if (IsMovieSetUp() && IsOnShownPage(containerKind, slot)) HideSlot(*cell);
    STItemInfo item = cell->GetItem();
    // The item stores its count in 16 bits, so the value must not exceed 32767.
    item.count = static_cast<int16_t>(count);
    cell->Init(kDialogType, ItemSlotArray::PagePositionOf(slot), slot, item, containerKind, false);
    ShowSlot(containerKind, slot);
}

void BankDialog_cl::SelectTabForItem(int32_t containerKind, int32_t slot)
{
    const int32_t tab = TabOfKind(containerKind);
    if (tab < 0 || slot < 0) return;
    const int32_t page = slot / kSlotsPerPage;
    if (tab == m_currentTab && page == m_currentPage) return;
    // The movie counts tabs and pages from 1: tab 0, page 2 is sent as 1 and 3. m_currentTab and
    // m_currentPage are not changed here; SelectTabPage sets them.
    InvokeRoot("SetSelectTab", VScaleformValueArg{tab + 1, page + 1});
    m_currentKind = containerKind;
}

void BankDialog_cl::ResetAllSlots()
{
    // With the flag gone, the next Open runs SetUpMovie again instead of a mere refresh.
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeMovieSetUp);
    for (ItemSlotArray& slots : m_tabs)
        for (int32_t slot = 0; slot < slots.GetSize(); ++slot)
            if (VUserInterfaceItem* cell = slots.Filled(slot))
            {
                // Hidden directly instead of through ClearSlot, which would skip the hiding now
                // that the flag is cleared.
                HideSlot(*cell);
                slots.Clear(slot);
            }
}

std::vector<ItemSlotArray::Collected> BankDialog_cl::CollectKindItems(int32_t containerKind) const
{
    const ItemSlotArray* slots = GetSlotArray(containerKind);
    return slots ? slots->Collect() : std::vector<ItemSlotArray::Collected>{};
}

// Empties the tab so LineUp can fill it anew. The items are lost unless they were collected
// before.
void BankDialog_cl::ClearTabForLineUp(int32_t containerKind)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    if (!slots) return;
    if (IsOpen())
        for (int32_t slot = 0; slot < slots->GetSize(); ++slot)
            if (VUserInterfaceItem* cell = slots->Filled(slot)) HideSlot(*cell);
    slots->ClearAll();
}

void BankDialog_cl::LineUp(int32_t containerKind, const std::vector<STItemLineUpEntry>& order)
{
    // Collected before the tab is emptied, since the order below carries serials and counts but
    // not the items' data.
    const std::vector<ItemSlotArray::Collected> collected = CollectKindItems(containerKind);
    ClearTabForLineUp(containerKind);
    for (const STItemLineUpEntry& entry : order)
    {
        // Entries with a count of 0 or an unknown serial are skipped. A collected item that no
        // entry names does not come back.
        if (entry.count == 0) continue;
        const ItemSlotArray::Collected* found = ItemSlotArray::FindCollected(collected, entry.itemSerial);
        if (!found) continue;
        // Working on a copy leaves the collected item intact, so several entries may name the same
        // serial with different counts.
        STItemInfo item = found->item;
        item.count = entry.count;
        // The item goes to the kind and slot its entry names, which need not be the kind that was
        // emptied.
        AddItem(entry.invenType, entry.slotPos, item);
    }
}

void BankDialog_cl::TakeOutItem(int32_t containerKind, int32_t slot, const STItemInfo* swapped, STItemInfo& out)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    // For a kind outside the bank, out is left untouched, so the caller's value has to be valid
    // before the call.
    if (!slots) return;
    if (VUserInterfaceItem* cell = slots->Filled(slot); cell && IsMovieSetUp() && IsOnShownPage(containerKind, slot))
        HideSlot(*cell);
    slots->TakeOut("BankDialog_cl::TakeOutItem", slot, swapped, out, containerKind);
    // A swapped item now stands in the slot and is drawn; without one the slot stays hidden.
    if (swapped) ShowSlot(containerKind, slot);
}

void BankDialog_cl::PutInItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    // Clearing first hides the former item if its page is shown; AddItem by itself does not take
    // an old display down.
    ClearSlot(containerKind, slot);
    AddItem(containerKind, slot, item);
}

void BankDialog_cl::ShowRepairAni(int32_t slot) const
{
    InvokeRoot("SetRepairAni", VScaleformValueArg{slot});
}

// The slot shows what the panel's current slot-display mode allows.
void BankDialog_cl::BuildSlotState(VUserInterfaceItem& cell)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // Without a panel the mode and its argument are both 0.
    cell.BuildSlotData(panel ? panel->GetSlotMode() : 0, panel ? static_cast<uint32_t>(panel->GetSlotModeArgument()) : 0u);
}

void BankDialog_cl::RefreshPageSlots()
{
    // Counts calls, including those made while the bank is closed.
    ++m_pageRefreshes;
    if (!IsOpen()) return;
    // The tab comes from m_currentKind but the page from m_currentPage, so both must be up to date
    // before the call.
    ItemSlotArray* slots = GetSlotArray(m_currentKind);
    if (!slots) return;
    // The last page ends with the array when that is shorter than a full page.
    const int32_t end = std::min(slots->GetSize(), (m_currentPage + 1) * kSlotsPerPage);
    // Cell is used here and not Filled, so the walk does not leave out a cell for being empty.
    for (int32_t slot = m_currentPage * kSlotsPerPage; slot < end; ++slot)
        if (VUserInterfaceItem* cell = slots->Cell(slot)) BuildSlotState(*cell);
}

void BankDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    for (ItemSlotArray& slots : m_tabs)
        slots.ClearAll();
}

void BankDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    // The bit flips with each update while the bank is open and keeps its last value while it is
    // closed.
    if (IsOpen()) m_stateWord ^= kStateFrameBit;
}

void BankDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    CNpc* npc = dynamic_cast<CNpc*>(arg);
    // Opened without an NPC, the bank keeps the id 0.
    m_npcId = npc ? npc->GetID() : 0;
    if (npc) npc->SetServiceType(kDialogType);
    // The first opening sends the whole set-up; later ones refresh the expansion and the page's
    // slot states, which may have changed while the bank was closed.
    if (!IsMovieSetUp())
    {
        SetUpMovie();
    }
    else
    {
        RefreshSlotExpand();
        RefreshPageSlots();
    }
    InGamePanel_cl* panel = GetInGamePanel();
    // Toggle would close an inventory that is already open, hence the test.
    if (InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
        inventory && !inventory->IsOpen())
        panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
    RebuildGamepadFocusIfActive();
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound(kBankWindowSound, kBankOpenSound);
}

// Every text is sent, a missing one as an empty text: one missing label does not keep the pages and the
// expansion display from the movie.
void BankDialog_cl::SetUpMovie()
{
    // The flag is raised before the movie is told its tab, because SelectTabPage ignores requests
    // until it is set.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeMovieSetUp);
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    InvokeRoot("SetSelectTab", VScaleformValueArg{m_currentTab + 1, m_currentPage + 1});
    // The texts need the root clip; the expansion display and the page count are sent without this
    // test.
    if (GetMovieValue(GetRootClipName()).IsDisplayObject())
    {
        VScaleformValueArg texts(static_cast<uint32_t>(std::size(kInvenTextIds)));
        for (uint32_t i = 0; i < std::size(kInvenTextIds); ++i)
            texts.Set(i, VScaleformValue(GetUIString(kInvenTextIds[i])));
        InvokeRoot("SetInvenText", texts);
        for (size_t i = 0; i < m_menuLabels.size(); ++i)
            m_menuLabels[i] = BoundedText(GetUIString(kMenuLabelIds[i]), kMenuLabelChars);
    }
    RefreshSlotExpand();
    InvokeRoot("SetMaxPage", VScaleformValueArg{kBankTabs[m_currentTab].pageCount});
}

void BankDialog_cl::Close()
{
    UIObjectOf::Close();
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel) panel->CountBoxes().RemoveDivideBoxOf(kDialogType);
    m_moneyDirection = kNoMoneyDirection;
    m_stateWord &= ~kStateClosedBits;
    CloseToolTip();
    // The NPC is looked up again by id, since it may have left the world while the bank was open.
    // Its mark is cleared if its dialog flag is still set.
    if (CNpc* npc = dynamic_cast<CNpc*>(CObjectMng::FindMover(m_npcId));
        npc && npc->HasServiceFlag(CNpc::kServiceDialogOpened))
        npc->ClearServiceMark();
    if (panel && panel->Icons().IsDraggingIcon(false))
    {
        const VUserInterfaceItem* dragged = panel->Icons().GetDraggedItem();
        // A drag is cancelled only if its item comes from the bank; one that began elsewhere goes
        // on.
        if (dragged && TabOfKind(dragged->GetContainerKind()) >= 0) panel->Icons().SetClearIcon(false);
    }
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound(kBankWindowSound, kBankCloseSound);
}

// Hides the old tab's items, shows the new page and records the choice. An invalid tab or page is
// logged and leaves everything as it was.
void BankDialog_cl::SelectTabPage(int32_t oldTab, int32_t newTab, int32_t oldPage, int32_t newPage)
{
    if (!IsMovieSetUp()) return;
    if (newTab < 0 || newTab >= kTabCount || newPage < 0 || newPage >= kBankTabs[newTab].pageCount)
    {
        CDebugLog::GetInstance()->ShowLog(1, "BankDialog_cl::SelectTabPage>> out of range tab(%d) page(%d)", newTab,
                                          newPage);
        return;
    }
    if (oldTab != newTab) InvokeRoot("SetMaxPage", VScaleformValueArg{kBankTabs[newTab].pageCount});
    // Hiding must come before showing: on a mere page change the old and new tab are the same
    // array, and hiding it later would take the new page away too.
    if ((oldTab != newTab || oldPage != newPage) && oldTab >= 0 && oldTab < kTabCount)
    {
        ItemSlotArray& old = m_tabs[static_cast<size_t>(oldTab)];
        for (int32_t slot = 0; slot < old.GetSize(); ++slot)
            if (VUserInterfaceItem* cell = old.Filled(slot)) HideSlot(*cell);
    }
    ItemSlotArray& shown = m_tabs[static_cast<size_t>(newTab)];
    const int32_t end = std::min(shown.GetSize(), (newPage + 1) * kSlotsPerPage);
    for (int32_t slot = newPage * kSlotsPerPage; slot < end; ++slot)
        if (VUserInterfaceItem* cell = shown.Filled(slot)) cell->UpdateSlotInfo(true, 0);
    // Recorded before the two refreshes, since RefreshPageSlots picks its slots by m_currentPage.
    m_currentTab = newTab;
    m_currentPage = newPage;
    RefreshPageSlots();
    RefreshSlotExpand();
}

void BankDialog_cl::OnBankChangeTab(const VOnExternalInterfaceCall& call)
{
    const int32_t tab = TabArg(call, 0) - 1;
    if (tab < 0 || tab >= kTabCount)
    {
        CDebugLog::GetInstance()->ShowLog(1, "BankDialog_cl::OnBankChangeTab>> out of range tab(%d)", tab + 1);
        return;
    }
    // Set before SelectTabPage, whose RefreshPageSlots finds the tab's array by this kind.
    m_currentKind = kBankTabs[tab].shownKind;
    // The old page -1 never equals the new page 0, so the items are hidden and shown again even
    // when the movie names the current tab.
    SelectTabPage(m_currentTab, tab, -1, 0);
    RebuildGamepadFocusIfActive();
}

// The first value names no page: the movie sends the page it shows second.
void BankDialog_cl::OnBankChangePage(const VOnExternalInterfaceCall& call)
{
    // The tab is passed as both old and new, so SetMaxPage is not sent again.
    SelectTabPage(m_currentTab, m_currentTab, m_currentPage, TabArg(call, 1) - 1);
    RebuildGamepadFocusIfActive();
}

void BankDialog_cl::OnClickBankSlotExpand(const VOnExternalInterfaceCall&)
{
    BuySlotExpand();
}

void BankDialog_cl::OnBankRangeClick(const VOnExternalInterfaceCall&)
{
    InGamePanel_cl* panel = GetInGamePanel();
    // No sorting is requested during a drag, as it could move the item away from the slot the drag
    // began in.
    if (panel && panel->Icons().IsDraggingIcon(false)) return;
    // The request carries just the current kind; LineUp is what applies an order to the slots.
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_LINE_UP(static_cast<uint8_t>(m_currentKind));
}

void BankDialog_cl::OnEndBankSlotExpandOpen(const VOnExternalInterfaceCall&)
{
    RefreshSlotExpand();
}

void BankDialog_cl::OnClickDeposit(const VOnExternalInterfaceCall&)
{
    OpenDeposit();
}

void BankDialog_cl::OnClickWithdrawal(const VOnExternalInterfaceCall&)
{
    OpenWithdrawal();
}
