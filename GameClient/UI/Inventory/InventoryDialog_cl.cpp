/*
 * Holds the player's items in three slot arrays, one for each tab, and keeps the Scaleform movie,
 * the new-item marks, the quick slots and the help pop-ups in step with them. Callers name a tab
 * by its container kind, which TabOfKind turns into an index. The tabs start without slots, so
 * SetOpenRows has to run before an item can be stored. AddItem and UpdateSlotItem store the item
 * first and then let SetNewIcons update the movie, while removals erase the drawn cell first,
 * because erasing needs the item still in its slot. Counts, searches and room checks read the same
 * arrays.
 */
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Core/BoundedIndex.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <string>

namespace
{
// The order fixes the tab index everywhere: bag 0, costume 1, cash 2. The base rows below, m_tabs,
// m_newSlots and the bits of m_pendingNewBits use the same index, and the movie uses it plus 1, so
// an entry cannot move here alone.
constexpr int32_t kInventoryTabKinds[InventoryDialog_cl::kTabCount] = {
    InventoryDialog_cl::kBagContainer, InventoryDialog_cl::kCostumeContainer, InventoryDialog_cl::kCashContainer};
// The rows of twelve slots each tab has open before the player unlocks more.
constexpr int32_t kInventoryBaseRows[InventoryDialog_cl::kTabCount] = {3, 4, 32};
constexpr uint8_t kCashItemClassifyKind = 13;
constexpr uint8_t kCostumeItemClassifyKind = 2;
constexpr int32_t kInventoryRowsPerPage = InventoryDialog_cl::kSlotsPerPage / ItemSlotArray::kSlotsPerRow;

bool IsSlotOnShownInventoryPage(const InventoryDialog_cl& inventory, int32_t containerKind, int32_t slot)
{
    // The sign test must come first: integer division rounds toward zero, so slot -1 would
    // otherwise count as lying on page 0.
    return slot >= 0 && containerKind == inventory.GetShownKind() &&
           slot / InventoryDialog_cl::kSlotsPerPage == inventory.GetCurrentPage();
}
} // namespace

// The tabs have no slots and no open rows until the server sizes them: an item that comes before is refused.
InventoryDialog_cl::InventoryDialog_cl()
    : m_tabs{ItemSlotArray(kDialogType, 0, 0), ItemSlotArray(kDialogType, 0, 0), ItemSlotArray(kDialogType, 0, 0)}
{
}

// Brings the dialog back to its state before the server sized it. Cells flagged as shown are
// erased from the movie first, since the arrays that know them are replaced right after.
void InventoryDialog_cl::ClearAll()
{
    for (ItemSlotArray& slots : m_tabs)
        for (int32_t slot = 0; slot < slots.GetSize(); ++slot)
            if (VUserInterfaceItem* cell = slots.Cell(slot); cell->GetItemFlags() & VUserInterfaceItem::kItemShown)
                cell->UpdateSlotInfo(false, 0);
    for (int32_t tab = 0; tab < kTabCount; ++tab)
    {
        // A tab of size 0 refuses items again until SetOpenRows gives it slots.
        m_tabs[static_cast<size_t>(tab)] = ItemSlotArray(kDialogType, 0, 0);
        m_newSlots[static_cast<size_t>(tab)].clear();
    }
    m_pendingNewBits = 0;
    m_tabIndex = 0;
    m_shownKind = kBagContainer;
    m_currentPage = 0;
    // The page count of tab 0 is sent because the stored tab has just gone back to the bag.
    InvokeMovie(kRootClip, "SetMaxPage", VScaleformValueArg{kPagesPerTab[0]});
    m_refreshPending = false;
    m_refreshCursor = 0;
    ClearSlotListRebuild();
    ClearWallet();
    ResetTradePasswordGate();
}

// Lookups by kind go through here; -1 marks a kind that is not one of the three tabs, and callers
// must test it before using it as an index.
int32_t InventoryDialog_cl::TabOfKind(int32_t containerKind)
{
    for (int32_t tab = 0; tab < kTabCount; ++tab)
        if (kInventoryTabKinds[tab] == containerKind) return tab;
    return -1;
}

// Whatever cannot be classified belongs to the bag: missing tables, an unknown item, a missing
// classification or a tab value other than 13 and 2.
int32_t InventoryDialog_cl::GetTabKindForItem(int32_t itemId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_Item_Classify* classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
    if (!classify) return kBagContainer;
    if (classify->inventoryKind == kCashItemClassifyKind) return kCashContainer;
    return classify->inventoryKind == kCostumeItemClassifyKind ? kCostumeContainer : kBagContainer;
}

// An unknown kind has 0 rows. The bag has 3, which at twelve slots a row makes 36 slots.
int32_t InventoryDialog_cl::BaseRowsOf(int32_t containerKind)
{
    const int32_t tab = TabOfKind(containerKind);
    return tab < 0 ? 0 : kInventoryBaseRows[tab];
}

// The pointer leads into m_tabs, which the dialog owns. Null means an unknown kind.
ItemSlotArray* InventoryDialog_cl::GetSlotArray(int32_t containerKind)
{
    const int32_t tab = TabOfKind(containerKind);
    return tab < 0 ? nullptr : &m_tabs[static_cast<size_t>(tab)];
}

const ItemSlotArray* InventoryDialog_cl::GetSlotArray(int32_t containerKind) const
{
    const int32_t tab = TabOfKind(containerKind);
    return tab < 0 ? nullptr : &m_tabs[static_cast<size_t>(tab)];
}

const ItemSlotArray* InventoryDialog_cl::ShownTab() const
{
    return GetSlotArray(m_shownKind);
}

// Null covers both an unknown kind and an empty slot, so callers can treat the two alike.
VUserInterfaceItem* InventoryDialog_cl::GetSlot(int32_t containerKind, int32_t slot)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    return slots ? slots->Filled(slot) : nullptr;
}

// Writes to the bag only and just stores: the slot is neither marked as new nor redrawn.
bool InventoryDialog_cl::SetItem(int32_t slot, const STItemInfo& item)
{
    if (!IsIndexInRange("InventoryDialog_cl::SetItem", slot, static_cast<size_t>(m_tabs[0].GetSize()))) return false;
    return m_tabs[0].Put("InventoryDialog_cl::SetItem", slot, item, kBagContainer);
}

// The slot number is taken on the tab on view, so the same number can give another item after the
// player changes tabs.
VUserInterfaceItem* InventoryDialog_cl::SearchItemFromSlotIndex(int32_t slot)
{
    return GetSlot(m_shownKind, slot);
}

// Tabs are searched in the order bag, costume, cash, and the first match wins.
VUserInterfaceItem* InventoryDialog_cl::FindItemById(int32_t itemId)
{
    for (ItemSlotArray& slots : m_tabs)
        if (const int32_t slot = slots.FindItemId(itemId); slot >= 0) return slots.Filled(slot);
    return nullptr;
}

// Searches only the tab on view, since a bare slot number would not tell which tab it belongs to.
// FindByServerId covers all three.
int32_t InventoryDialog_cl::FindSlotByServerId(int64_t serverId) const
{
    const ItemSlotArray* shown = ShownTab();
    return shown ? shown->FindServerId(serverId) : -1;
}

VUserInterfaceItem* InventoryDialog_cl::FindByServerId(int64_t serverId)
{
    for (ItemSlotArray& slots : m_tabs)
        if (const int32_t slot = slots.FindServerId(serverId); slot >= 0) return slots.Filled(slot);
    return nullptr;
}

// Unlike AddItem, this does not mark the slot as new, so an item that is merely updated or lined
// up does not turn into a new one.
bool InventoryDialog_cl::UpdateSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    if (!slots)
    {
        CDebugLog::GetInstance()->ShowLog(1, "InventoryDialog_cl::UpdateSlotItem>> no tab of kind(%d)", containerKind);
        return false;
    }
    if (!slots->Put("UpdateSlotItem", slot, item, containerKind)) return false;
    if (containerKind == m_shownKind) SetNewIcons(containerKind, slot);
    return true;
}

namespace
{
// The help topics an arriving item completes, and those each tab's first item completes.
constexpr int32_t kArrivalHelpAlarms[] = {15, 16, 17};
constexpr int32_t kBagHelpAlarm = 18;
constexpr int32_t kCostumeHelpAlarm = 19;

constexpr int32_t kCardMakingHelpPopup = 500;

// Whether a record-card recipe names the item: as the item put in or as the item the player must hold.
bool IsCardMakingItem(const GameTableManager& tables, uint32_t itemId)
{
    // The whole recipe table may be walked for an item. FirstTimeHelpOf therefore asks WasShown
    // first and skips this search once the card-making help has been seen.
    for (const tb_Akashic_Make& recipe : tables.GetTable<tb_Akashic_Make>())
        if (recipe.BaseItemId() == itemId || recipe.RequiredItemId() == itemId) return true;
    return false;
}

// The first-time help pop-up an arriving item of the classification shows; 0 for none.
int32_t FirstTimeHelpOf(const GameTableManager& tables, const tb_Item& row, const tb_Item_Classify& classify)
{
    constexpr uint8_t kRecordCardCategory = 5;
    constexpr uint8_t kSoulStoneCategory = 51;
    constexpr uint8_t kHelpedMainKind = 24;
    // The first matching test decides, so the order matters: an item with useKind 51 and SlotType
    // 2 gives 403, not 401.
    if (classify.SlotType == 200) return 100;
    if (classify.useKind == kSoulStoneCategory) return 403;
    if (classify.SlotType == 2) return 401;
    if (classify.SlotType >= 101 && classify.SlotType <= 110) return 402;
    // The card-making help waits for an item of a recipe while the character has not seen it yet.
    if (!CHelpPopupManager::GetInstance().WasShown(kCardMakingHelpPopup) && IsCardMakingItem(tables, row.id))
        return kCardMakingHelpPopup;
    if (classify.useKind == kRecordCardCategory) return 501;
    // From here on only itemType 24 has a help: kind 12 gives 306, kind 11 gives none, and the
    // other kinds give 305.
    if (classify.itemType != kHelpedMainKind) return 0;
    if (classify.kind == 12) return 306;
    return classify.kind == 11 ? 0 : 305;
}

// The three arrival alarms are completed for each item that has a table row, even when its
// classification is missing; only the pop-up depends on the classification.
void ShowFirstTimeHelp(const tb_Item& row)
{
    for (const int32_t alarm : kArrivalHelpAlarms)
        CHelpDataManager::GetInstance().CompleteHelpAlarm(alarm);
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item_Classify* classify = tables ? tables->FindItemClassify(row.Item_Classify) : nullptr;
    // A classification can only have been found through the tables, so testing it also covers the
    // dereference of tables.
    if (const int32_t popup = classify ? FirstTimeHelpOf(*tables, row, *classify) : 0; popup != 0)
        CHelpPopupManager::GetInstance().ShowHelpPopupOnce(popup);
}
} // namespace

// Refuses an unknown kind, a slot beyond the tab and an item without a table row. A stored item is
// marked as new, and the window turns to its page only when show is set.
bool InventoryDialog_cl::AddItem(int32_t containerKind, int32_t slot, const STItemInfo& item, bool show)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    const GameTableManager* tables = GameTableManager::GetInstance();
    // A slot beyond the tab is logged whatever the item.
    if (!slots || !slots->Cell(slot))
    {
        // Put is called for its log entry alone; its result is ignored and the item counts as
        // refused.
        if (slots) slots->Put("AddItem", slot, item, containerKind);
        return false;
    }
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(item.itemId)) : nullptr;
    if (!row) return false;
    ShowFirstTimeHelp(*row);
    if (!slots->Put("AddItem", slot, item, containerKind)) return false;
    if (containerKind == kBagContainer) CHelpDataManager::GetInstance().CompleteHelpAlarm(kBagHelpAlarm);
    if (containerKind == kCostumeContainer) CHelpDataManager::GetInstance().CompleteHelpAlarm(kCostumeHelpAlarm);
    // The mark must be set before SetNewIcons, which reads it to light the icons and clears it
    // again when the slot is on view.
    MarkNew(containerKind, slot);
    SetNewIcons(containerKind, slot);
    if (show) ShowTabOfSlot(containerKind, slot);
    return true;
}

// Lets delayed actions, such as the answer to a sale box, make sure that a slot still holds the
// very item they were started for. A mismatch is logged, and so is an empty slot.
bool InventoryDialog_cl::HoldsItem(int32_t containerKind, int32_t slot, int64_t serverId)
{
    const VUserInterfaceItem* held = GetSlot(containerKind, slot);
    if (held && held->GetItem().serverId == serverId) return true;
    CDebugLog::GetInstance()->ShowLog(1, "InventoryDialog_cl>> slot(%d, %d) no longer holds the item", containerKind,
                                      slot);
    return false;
}

// Only the tab the item belongs to counts: a copy elsewhere (a costume left in the bag by a move) is not the
// player's to spend.
int32_t InventoryDialog_cl::GetItemCount(int32_t itemId) const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // The id is tested before the cast, because a negative one would turn into a large unsigned
    // id.
    const tb_Item* row = tables && itemId > 0 ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_Item_Classify* classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
    const ItemSlotArray* slots = classify ? GetSlotArray(KindOfTabValue(classify->inventoryKind)) : nullptr;
    int32_t count = 0;
    // Pieces are added up, not slots: stacks of 30 and 12 give 42. A null array ends the loop
    // before its first step, which leaves 0.
    for (int32_t slot = 0; slots && slot < slots->GetSize(); ++slot)
        if (const VUserInterfaceItem* cell = slots->Filled(slot); cell && cell->GetItem().itemId == itemId)
            count += cell->GetItem().count;
    return count;
}

void InventoryDialog_cl::ClearSlot(int32_t containerKind, int32_t slot, bool quickSlotFollowUp)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    const VUserInterfaceItem* cell = slots ? slots->Filled(slot) : nullptr;
    // The id has to be read now, since the cell no longer tells it after the slot is cleared.
    const int32_t removedItemId = cell ? cell->GetItem().itemId : 0;
    // EraseShownCell finds the cell only while it is filled, so it must run before Clear.
    EraseShownCell(containerKind, slot);
    if (!slots || !slots->Clear(slot)) return;
    ClearNewMark(containerKind, slot);
    // Without the follow-up the quick slots keep their state, even if the last piece has just
    // gone.
    if (!quickSlotFollowUp) return;
    QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>();
    if (!quickSlots) return;
    // A quick slot keeps an item only while some slot still holds it.
    if (removedItemId != 0 && GetItemCount(removedItemId) <= 0) quickSlots->RemoveItemSlotsOf(removedItemId);
    // The refresh also runs when other stacks remain, because the quantity left has changed.
    quickSlots->RefreshItemSlots();
}

// The period item notice and the tooltip test need the item's data, so both come before ClearSlot.
// The tooltip is closed only if it shows this very item, by server id.
void InventoryDialog_cl::RemoveItem(int32_t containerKind, int32_t slot, bool quickSlotFollowUp)
{
    if (const VUserInterfaceItem* cell = GetSlot(containerKind, slot))
    {
        ItemSlotFacts::AnnouncePeriodItemGone(*cell);
        const ToolTip_cl* tooltip = GetToolTip();
        if (tooltip && tooltip->GetShownServerId() == cell->GetItem().serverId) CloseToolTip();
    }
    ClearSlot(containerKind, slot, quickSlotFollowUp);
}

// Changes the count and the end date of a held item through a copy that is written back with Init.
// An empty slot is left alone.
void InventoryDialog_cl::SetSlotCount(int32_t containerKind, int32_t slot, int32_t count, int64_t limitDate)
{
    VUserInterfaceItem* cell = GetSlot(containerKind, slot);
    if (!cell) return;
    STItemInfo item = cell->GetItem();
    // This must be worked out before the count is overwritten. Only growth marks the slot as new:
    // going from 5 to 8 does, going from 8 to 5 does not.
    const bool grew = count > item.count;
    item.count = static_cast<int16_t>(count);
    item.expireTime = limitDate;
    cell->Init(kDialogType, ItemSlotArray::PagePositionOf(slot), slot, item, containerKind, false);
    if (grew) MarkNew(containerKind, slot);
    SetNewIcons(containerKind, slot);
}

namespace
{
// The chat line of the counters an update took from an item: the upgrade, restore and unseal counts, the last of
// them that went down naming the line; 0 when none did.
struct LostCounter
{
    uint16_t textId = 0;
    int32_t lost = 0;
};

LostCounter LostCounterOf(const STItemInfo& before, const STItemInfo& after)
{
    const struct
    {
        uint16_t textId;
        uint8_t before;
        uint8_t after;
    } counters[] = {{18061, before.upgradeCount, after.upgradeCount},
                    {18062, before.restoreCount, after.restoreCount},
                    {18063, before.unsealCount, after.unsealCount}};
    // Each counter that went down replaces the one found before it. If the upgrade count falls
    // from 3 to 2 and the unseal count from 2 to 0, the result is text 18063 with 2 lost.
    LostCounter found;
    for (const auto& counter : counters)
        if (counter.after < counter.before) found = {counter.textId, counter.before - counter.after};
    return found;
}
} // namespace

// Takes over only the counters, the condition, the unseal state, the count and the end date; the
// other fields stay as the cell had them. A cell without a script row, which supplies the name for
// the chat line, is not updated.
void InventoryDialog_cl::UpdateSlotRecord(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    VUserInterfaceItem* cell = GetSlot(containerKind, slot);
    if (!cell || !cell->GetScriptRow()) return;
    STItemInfo kept = cell->GetItem();
    // The comparison needs the old counters, so it has to come before the assignments below.
    if (const LostCounter lost = LostCounterOf(kept, item); lost.textId != 0)
    {
        const std::u16string args[] = {std::u16string(cell->GetScriptRow()->itemName),
                                       OS::Utf8ToUtf16(std::to_string(lost.lost))};
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(lost.textId, 2, args);
        if (InGamePanel_cl* panel = GetInGamePanel())
            panel->SetSlotIconEffect(kDialogType, ItemSlotArray::PagePositionOf(slot), 1);
    }
    kept.upgradeCount = item.upgradeCount;
    kept.upgradeCountMax = item.upgradeCountMax;
    kept.condition = item.condition;
    kept.restoreCount = item.restoreCount;
    kept.unsealCount = item.unsealCount;
    kept.unsealState = item.unsealState;
    // This Init must precede SetSlotCount, which starts from the record in the cell. The other way
    // round, the old count and end date in kept would overwrite the new ones.
    cell->Init(kDialogType, ItemSlotArray::PagePositionOf(slot), slot, kept, containerKind, false);
    SetSlotCount(containerKind, slot, item.count, item.expireTime);
}

// Until this has run for a tab, AddItem finds no cell there and refuses every item. An unknown
// kind is ignored.
void InventoryDialog_cl::SetOpenRows(int32_t containerKind, int32_t openRows, int32_t slotCount)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    if (!slots) return;
    slots->SetOpenRows(openRows);
    slots->Grow(slotCount);
}

int32_t InventoryDialog_cl::GetOpenRows(int32_t containerKind) const
{
    const ItemSlotArray* slots = GetSlotArray(containerKind);
    return slots ? slots->GetOpenRows() : 0;
}

void InventoryDialog_cl::SetSlotExpandOpen() const
{
    const ItemSlotArray* shown = ShownTab();
    const int32_t openRows = shown ? shown->GetOpenRows() : 0;
    // The value is the number of rows up to the end of the page on view, less the open ones. If a
    // page had 4 rows, page index 1 with 6 open rows would give 4 + 4 - 6 = 2 rows still closed.
    // It is negative when more rows are open than the page reaches.
    InvokeMovie(kRootClip, "SetSlotExpandOpen",
                VScaleformValueArg{m_currentPage * kInventoryRowsPerPage + kInventoryRowsPerPage - openRows});
}

// The movie turns itself and reports the tab and page back ("InvenChangeTab", "InvenChangePage"), which is when
// the stored tab and page follow.
void InventoryDialog_cl::ShowTabOfSlot(int32_t containerKind, int32_t slot)
{
    const int32_t tab = TabOfKind(containerKind);
    // Before the first opening nothing is turned, and a slot already on view needs no call to the
    // movie.
    if (!m_openedOnce || tab < 0 || slot < 0) return;
    const int32_t page = slot / kSlotsPerPage;
    if (tab == m_tabIndex && page == m_currentPage) return;
    InvokeMovie(kRootClip, "SetSelectTab", VScaleformValueArg{tab + 1, page + 1});
    // Only the kind changes at once; m_tabIndex and m_currentPage are left as they are here.
    m_shownKind = containerKind;
}

// The result is a list of its own, so LineUp can still read from it after ClearKind has emptied
// the tab.
std::vector<ItemSlotArray::Collected> InventoryDialog_cl::CollectKindItems(int32_t containerKind) const
{
    const ItemSlotArray* slots = GetSlotArray(containerKind);
    return slots ? slots->Collect() : std::vector<ItemSlotArray::Collected>{};
}

void InventoryDialog_cl::ClearKind(int32_t containerKind)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    if (!slots) return;
    for (int32_t slot = 0; slot < slots->GetSize(); ++slot)
    {
        // Each cell is erased while it still holds its item; after ClearAll below there would be
        // nothing left to find.
        EraseShownCell(containerKind, slot);
        ClearNewMark(containerKind, slot);
    }
    slots->ClearAll();
}

// Rebuilds a tab from a list of serials and positions. The items are collected first, then the tab
// is emptied, then each entry is placed. An item that no entry names, or whose entry has count 0,
// is not put back.
void InventoryDialog_cl::LineUp(int32_t containerKind, const std::vector<STItemLineUpEntry>& order)
{
    const std::vector<ItemSlotArray::Collected> collected = CollectKindItems(containerKind);
    ClearKind(containerKind);
    for (const STItemLineUpEntry& entry : order)
    {
        if (entry.count == 0) continue;
        const ItemSlotArray::Collected* found = ItemSlotArray::FindCollected(collected, entry.itemSerial);
        if (!found) continue;
        // The item keeps its collected data, while the entry sets the count, so a stack may come
        // back larger or smaller.
        STItemInfo item = found->item;
        item.count = entry.count;
        // The target comes from the entry's own container kind, not from the containerKind that
        // was cleared.
        UpdateSlotItem(entry.invenType, entry.slotPos, item);
        VUserInterfaceItem* cell = GetSlot(entry.invenType, entry.slotPos);
        // A running cool-down continues where it was: with a total of 10000 and 4000 remaining, it
        // starts again with 6000 elapsed.
        if (cell && found->coolTotal != 0.0f && found->coolRemaining != 0.0f)
            cell->SlotCoolStart(found->coolTotal, found->coolTotal - found->coolRemaining, false);
    }
}

// First half of a move, with PutInItem as its counterpart. The drawn cell and the new mark go
// before the array changes, so the mark does not pass to whatever the slot holds next. With an
// unknown kind, out is left untouched.
void InventoryDialog_cl::TakeOutItem(int32_t containerKind, int32_t slot, const STItemInfo* swapped, STItemInfo& out)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    if (!slots) return;
    EraseShownCell(containerKind, slot);
    ClearNewMark(containerKind, slot);
    slots->TakeOut("InventoryDialog_cl::TakeOutItem", slot, swapped, out, containerKind);
}

// Only stores the item; drawing it and marking it as new are left to the caller.
void InventoryDialog_cl::PutInItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    if (ItemSlotArray* slots = GetSlotArray(containerKind))
        slots->PutIn("InventoryDialog_cl::PutInItem", slot, item, containerKind);
}

void InventoryDialog_cl::MarkNew(int32_t containerKind, int32_t slot)
{
    const int32_t tab = TabOfKind(containerKind);
    if (tab < 0 || slot < 0) return;
    std::vector<bool>& marks = m_newSlots[static_cast<size_t>(tab)];
    // The list grows only as far as needed: marking slot 40 in an empty list makes it 41 long,
    // with the other slots not new.
    if (slot >= static_cast<int32_t>(marks.size())) marks.resize(static_cast<size_t>(slot) + 1);
    marks[static_cast<size_t>(slot)] = true;
    // One bit stands for each tab index, so the costume tab, index 1, sets the value 2. The bit
    // remains until SetNewIcons has lit the tab's icon or ClearAll resets it.
    m_pendingNewBits |= 1 << tab;
}

// Clears the mark of the slot only; the pending bit of its tab is left, since other slots there
// may still be new.
void InventoryDialog_cl::ClearNewMark(int32_t containerKind, int32_t slot)
{
    const int32_t tab = TabOfKind(containerKind);
    if (tab < 0 || slot < 0) return;
    std::vector<bool>& marks = m_newSlots[static_cast<size_t>(tab)];
    if (slot < static_cast<int32_t>(marks.size())) marks[static_cast<size_t>(slot)] = false;
}

// A slot beyond the end of the list was never marked and therefore is not new.
bool InventoryDialog_cl::IsSlotNew(int32_t containerKind, int32_t slot) const
{
    const int32_t tab = TabOfKind(containerKind);
    if (tab < 0 || slot < 0) return false;
    const std::vector<bool>& marks = m_newSlots[static_cast<size_t>(tab)];
    return slot < static_cast<int32_t>(marks.size()) && marks[static_cast<size_t>(slot)];
}

// A closed window keeps its marks for the rebuild of its next opening. The movie numbers its tabs from 1 and its
// cells by their place on the page on view; a cell on view is told whether it is new, and its mark is then shown.
void InventoryDialog_cl::SetNewIcons(int32_t containerKind, int32_t slot)
{
    const int32_t tab = TabOfKind(containerKind);
    if (tab < 0 || !GetVisible()) return;
    // The slot must also be filled, so a mark left on an empty slot lights no icon.
    const bool marked = GetSlot(containerKind, slot) && IsSlotNew(containerKind, slot);
    if (marked)
    {
        InvokeMovie(kRootClip, "SetTabNewIcon", VScaleformValueArg{tab + 1, true});
        m_pendingNewBits &= ~(1 << tab);
    }
    if (IsSlotOnShownInventoryPage(*this, containerKind, slot))
    {
        RedrawShownSlot(containerKind, slot);
        // The value is sent even when false, which turns off an icon that the cell showed for an
        // earlier item.
        InvokeMovie(kRootClip, "SetSlotNewIcon", VScaleformValueArg{MovieIndexOf(slot), marked});
        ClearNewMark(containerKind, slot);
    }
    // The refresh is requested for a slot on another tab or page too, as long as the window is
    // visible.
    SetRefreshFlag(false);
}

// A slot of another tab or page is drawn when the player turns to it.
void InventoryDialog_cl::RedrawShownSlot(int32_t containerKind, int32_t slot)
{
    if (!GetVisible() || !IsSlotOnShownInventoryPage(*this, containerKind, slot)) return;
    if (VUserInterfaceItem* cell = GetSlot(containerKind, slot)) cell->UpdateSlotInfo(true, 0);
}

// Unlike RedrawShownSlot, this does not ask whether the window is visible. It has to be called
// while the slot is still filled, because an empty one gives no cell to erase.
void InventoryDialog_cl::EraseShownCell(int32_t containerKind, int32_t slot)
{
    if (!IsSlotOnShownInventoryPage(*this, containerKind, slot)) return;
    if (VUserInterfaceItem* cell = GetSlot(containerKind, slot)) cell->UpdateSlotInfo(false, 0);
}

// Items are looked up in all tabs by server id, and entries for items not held here are passed
// over. The result is true as soon as one entry matched.
bool InventoryDialog_cl::UpdateEndurance(const std::vector<STItemEnduranceEntry>& entries)
{
    bool found = false;
    for (const STItemEnduranceEntry& entry : entries)
    {
        VUserInterfaceItem* cell = FindByServerId(entry.serverId);
        if (!cell) continue;
        found = true;
        cell->SetEndurance(entry.durability);
        // The limit is inclusive, so an item exactly at the worn durability already brings up the
        // help.
        if (entry.durability <= EquipmentDialog_cl::kWornHelpDurability)
            CHelpPopupManager::GetInstance().ShowHelpPopupOnce(EquipmentDialog_cl::kWornHelpPopup);
    }
    return found;
}

void InventoryDialog_cl::ShowRepairOnSlot(int32_t slot) const
{
    const auto position = static_cast<uint16_t>(MovieIndexOf(slot));
    InvokeMovie(kRootClip, "SetRepairAni", VScaleformValueArg{static_cast<int32_t>(position)});
}

// Setting the cursor back to 0 makes a pass already under way start over, so slots it had passed
// are covered again. With force, the request is also stored for a window that is not visible.
void InventoryDialog_cl::SetRefreshFlag(bool force)
{
    if (!force && !GetVisible()) return;
    m_refreshPending = true;
    m_refreshCursor = 0;
}

bool InventoryDialog_cl::CanUseItem(const VUserInterfaceItem& cell)
{
    return cell.GetAvailableMark() != 0 && cell.GetInUseMark() == 0;
}

void InventoryDialog_cl::SetCash(int32_t cash)
{
    m_cash = cash;
    InvokeMovie(kRootClip, "SetCash", VScaleformValueArg{VScaleformValue(OS::Utf8ToUtf16(std::to_string(cash)))});
}

namespace
{
// The amount travels as decimal text, which keeps all digits of a 64-bit value; a double-precision
// number is exact only up to 2 to the power of 53.
VScaleformValueArg DecimalArg(int64_t amount)
{
    return VScaleformValueArg{VScaleformValue(OS::Utf8ToUtf16(std::to_string(amount)))};
}
} // namespace

void InventoryDialog_cl::SetMoney(int64_t amount)
{
    m_money = amount;
    InvokeMovie(kRootClip, "SetMoney", DecimalArg(amount));
}

void InventoryDialog_cl::SetSoulPoint(int64_t amount)
{
    m_soulPoint = amount;
    InvokeMovie(kRootClip, "SetSoulPoint", DecimalArg(amount));
}

void InventoryDialog_cl::SetEther(int64_t amount)
{
    m_ether = amount;
    InvokeMovie(kRootClip, "SetEther", DecimalArg(amount));
}

// Searches only the tab GetTabKindForItem names and returns the first match. 0 means that the item
// was not found there.
int64_t InventoryDialog_cl::FindServerIdByItemId(int32_t itemId) const
{
    const ItemSlotArray* slots = GetSlotArray(GetTabKindForItem(itemId));
    if (!slots) return 0;
    for (int32_t slot = 0; slot < slots->GetSize(); ++slot)
        if (const VUserInterfaceItem* cell = slots->Filled(slot); cell && cell->GetItem().itemId == itemId)
            return cell->GetItem().serverId;
    return 0;
}

// Returns the n-th empty slot, counted from 1, which also answers whether n slots are free. If
// only slots 2 and 4 are empty, n = 2 gives 4 and n = 3 gives -1. The tab parameter is a container
// kind, not a tab index.
int32_t InventoryDialog_cl::FindEmptySlot(int32_t tab, int32_t n) const
{
    const ItemSlotArray* slots = GetSlotArray(tab);
    if (!slots || n < 1) return -1;
    // The countdown sits behind the test for an empty slot, so filled slots do not use it up.
    for (int32_t slot = 0; slot < slots->GetSize(); ++slot)
        if (!slots->Filled(slot) && --n <= 0) return slot;
    return -1;
}

// The whole count must fit on one stack; it is not spread over several. With a maximum of 100 and
// 95 held, 5 more fit and 6 do not, and the search goes on to the next stack.
int32_t InventoryDialog_cl::FindStackSlot(int32_t tab, int32_t itemId, int32_t count) const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    if (!row) return -1;
    const ItemSlotArray* slots = GetSlotArray(tab);
    if (!slots) return -1;
    for (int32_t slot = 0; slot < slots->GetSize(); ++slot)
    {
        const VUserInterfaceItem* cell = slots->Filled(slot);
        if (cell && cell->GetItem().itemId == itemId && cell->GetItem().count + count <= row->maxStack) return slot;
    }
    return -1;
}

// Here the room of all stacks is added up: with a maximum of 100, stacks of 95 and 40 leave 5 + 60
// = 65. A stack above its maximum counts as 0 and does not reduce the sum. Empty slots are not
// counted.
int32_t InventoryDialog_cl::GetStackRoom(int32_t tab, int32_t itemId) const
{
    const ItemSlotArray* slots = GetSlotArray(tab);
    int32_t room = 0;
    for (int32_t slot = 0; slots && slot < slots->GetSize(); ++slot)
        if (const VUserInterfaceItem* cell = slots->Filled(slot);
            cell && cell->GetItem().itemId == itemId && cell->GetItemRow())
            room += std::max(0, static_cast<int32_t>(cell->GetItemRow()->maxStack) - cell->GetItem().count);
    return room;
}

namespace
{
// The classification's tab value of cube items, which go to the room's cube inventory.
constexpr uint8_t kCubeItemClassifyKind = 9;

// The container an item of the classification's tab value takes a slot in; 0 for a tab value that needs none.
int32_t RoomKindOfTab(uint8_t tabValue)
{
    // Unlike GetTabKindForItem, an unlisted value does not fall back to the bag: it gives 0, and
    // CheckRoomForItems then asks for no slot.
    switch (tabValue)
    {
    case 0: return InventoryDialog_cl::kBagContainer;
    case kCostumeItemClassifyKind: return InventoryDialog_cl::kCostumeContainer;
    case kCashItemClassifyKind: return InventoryDialog_cl::kCashContainer;
    case kCubeItemClassifyKind: return CubeInventoryDialog_cl::kCubeContainer;
    default: return 0;
    }
}

// Without the cube inventory no cube item finds a slot.
bool CubeHasRoom(int32_t need)
{
    const CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>();
    return cube && cube->FindEmptySlot(need) >= 0;
}
} // namespace

// Works out how many new slots the records need in each container and then tests each need as a
// whole. The result is kRoomForAll or the kind of a container that is too full. Records with item
// id 0, or without table rows, need no room.
int32_t InventoryDialog_cl::CheckRoomForItems(const std::vector<STItemInfo>& records) const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // Without the tables nothing can be classified, so the check passes.
    if (!tables) return kRoomForAll;
    int32_t bagNeed = 0;
    int32_t costumeNeed = 0;
    int32_t cashNeed = 0;
    int32_t cubeNeed = 0;
    for (const STItemInfo& record : records)
    {
        if (record.itemId == 0) continue;
        const tb_Item* row = tables->GetItem(static_cast<uint32_t>(record.itemId));
        const tb_Item_Classify* classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
        if (!classify) continue;
        const int32_t kind = RoomKindOfTab(classify->inventoryKind);
        // A record that is already a full stack needs a slot of its own, as does an item whose
        // maximum is 1.
        const bool stacks = row->maxStack > 1 && record.count < row->maxStack;
        // A record that fits on an existing stack takes no slot. Cube items skip the stack search,
        // because their container is not one of the tabs here, and always count as one slot.
        if (kind == 0 ||
            (stacks && kind != CubeInventoryDialog_cl::kCubeContainer &&
             FindStackSlot(kind, record.itemId, record.count) >= 0))
            continue;
        if (kind == kBagContainer) ++bagNeed;
        if (kind == kCostumeContainer) ++costumeNeed;
        if (kind == kCashContainer) ++cashNeed;
        if (kind == CubeInventoryDialog_cl::kCubeContainer) ++cubeNeed;
    }
    int32_t result = kRoomForAll;
    // Each later test overwrites the result, so when several containers are full the cube
    // inventory is reported before the costume tab, that before the cash tab, and the bag last.
    if (bagNeed > 0 && FindEmptySlot(kBagContainer, bagNeed) < 0) result = kBagContainer;
    if (cashNeed > 0 && FindEmptySlot(kCashContainer, cashNeed) < 0) result = kCashContainer;
    if (costumeNeed > 0 && FindEmptySlot(kCostumeContainer, costumeNeed) < 0) result = kCostumeContainer;
    if (cubeNeed > 0 && !CubeHasRoom(cubeNeed)) result = CubeInventoryDialog_cl::kCubeContainer;
    return result;
}

// The bag is searched before the cash tab, and the first match is returned. The costume tab is not
// searched, so an item lying there gives null.
const VUserInterfaceItem* InventoryDialog_cl::FindItemByType(uint8_t itemType) const
{
    for (const int32_t kind : {kBagContainer, kCashContainer})
    {
        const ItemSlotArray* slots = GetSlotArray(kind);
        for (int32_t slot = 0; slots && slot < slots->GetSize(); ++slot)
        {
            const VUserInterfaceItem* cell = slots->Filled(slot);
            if (cell && cell->GetClassifyRow() && cell->GetClassifyRow()->itemType == itemType) return cell;
        }
    }
    return nullptr;
}
