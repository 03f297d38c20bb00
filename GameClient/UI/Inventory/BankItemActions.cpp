// The player's gestures on the bank: drops and split drops onto it, the double click and the context menu that
// take an item out, the discard question and the slot tooltip. The bank only checks, asks and sends: its slots
// change when the server's answer arrives.
#include "GameClient/UI/Inventory/BankDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

using ItemSlotFacts::DisplayNameOf;
using ItemSlotFacts::EquipKeyOf;
using ItemSlotFacts::HasRows;
using ItemSlotFacts::MaxStackOf;
using ItemSlotFacts::ShowChatText;
using ItemSlotFacts::TabValueOf;

namespace
{
constexpr uint16_t kTextNoRoomInBank = 52035;
constexpr uint16_t kTextCannotSwapWorn = 52042;
constexpr uint16_t kTextBankItemKept = 52028;
constexpr uint16_t kPopupNoRoomInInventory = 52010;
constexpr uint16_t kPopupBankDiscard = 51;
constexpr int32_t kQuickSlotGroup = 4;
constexpr uint8_t kUndiscardableCategory = 27;
constexpr uint8_t kBankDivideNoText = 0;
// Positions in a page run from 0 to 47. The movie speaks in these page positions, while the slot
// arrays and the packets use absolute slot numbers.
constexpr int32_t kLastPagePosition = BankDialog_cl::kSlotsPerPage - 1;

// The values do triple duty: they index m_menuLabels and the state array, and they are the entry
// numbers handed to the movie that RightMenuAction switches on. Renumbering one means changing the
// label order with it.
enum MenuEntry : int32_t
{
    kMenuToInventory = 0,
    kMenuEquip = 1,
    kMenuEquipCostume = 2,
    kMenuSplit = 3,
};
// Absent has to stay 0, because MenuEntryStates starts from a zero-filled array and writes just
// the entries that apply.
constexpr int32_t kEntryAbsent = 0;
constexpr int32_t kEntryDisabled = 1;
constexpr int32_t kEntryEnabled = 2;

ItemSlotPos PositionAt(int32_t kind, int32_t itemId, int32_t slot)
{
    return {static_cast<uint8_t>(kind), itemId, static_cast<int16_t>(slot)};
}

// What fits onto a stack that holds `there` of an item.
int32_t CombineCount(int32_t wanted, int32_t maxStack, int32_t there)
{
    // With 80 of a maximum of 100 already there, a wish for 30 yields min(30, 20) = 20. A full
    // stack yields 0, which SendCombineTo turns into a refusal.
    return std::min(wanted, maxStack - there);
}

// A split lands in the bank tab of the same items: an inventory kind becomes the bank kind of its tab.
int32_t SplitTargetKind(int32_t sourceKind)
{
    // Bank kinds fall through to the default unchanged, so a split inside the bank keeps its kind.
    // So do kinds that belong to neither dialog; DropDivideItem turns those away with its
    // TabOfKind check.
    switch (sourceKind)
    {
    case InventoryDialog_cl::kBagContainer: return 16;
    case InventoryDialog_cl::kCostumeContainer: return 17;
    case InventoryDialog_cl::kCashContainer: return 18;
    default: return sourceKind;
    }
}

// Shared range check of the gestures; the caller's name goes into the log so that a stray position
// from the movie can be traced to its handler.
bool IsPagePosition(const char* caller, int32_t position)
{
    if (position >= 0 && position <= kLastPagePosition) return true;
    CDebugLog::GetInstance()->ShowLog(1, "%s>> out of range position(%d)", caller, position);
    return false;
}
} // namespace

// Decides between three outcomes for the dropped item: a move, a combine, or a swap with a worn
// item. True means that a request was passed on, not that the slots have changed. A position of -1
// asks for a place to be found.
bool BankDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t position)
{
    if (!sourceSlot || sourceSlot->IsEmpty() || sourceSlot->GetSlotGroup() == kQuickSlotGroup) return false;
    if (position != -1 && !IsPagePosition("BankDialog_cl::DropItem", position)) return false;
    VUserInterfaceItem& source = *sourceSlot;
    // The tab follows from the item's own classification, not from the tab on view. An item whose
    // tab value is not 0, 2 or 13 gets -1 and is refused with the same text as a full tab.
    const int32_t kind = BankKindOfTabValue(TabValueOf(source));
    if (kind < 0)
    {
        ShowChatText(kTextNoRoomInBank);
        return false;
    }
    const int32_t sourceKind = source.GetContainerKind();
    // Tabs are compared instead of kinds because two kinds share one tab: a source of kind 5 and a
    // target of kind 16 both give tab 0. An inventory or worn source gives -1 and so counts as
    // another tab.
    const bool sameTab = TabOfKind(sourceKind) == TabOfKind(kind);
    // The page position is compared with the source's slot, as the server numbers it.
    if (sameTab && position == source.GetContainerSlot()) return false;
    int32_t target = -1;
    // A page position means something only for the tab on view. A costume (kind 17) dropped while
    // the common tab (kind 16) is shown therefore ignores the position and is placed by search:
    // first a stack with room for the whole count, then an empty slot.
    if (position == -1 || kind != m_currentKind)
    {
        target = FindStackSlot(kind, source.GetItem().itemId, source.GetItem().count);
        if (target < 0) target = FindEmptySlot(kind);
        if (target < 0)
        {
            ShowChatText(kTextNoRoomInBank);
            return false;
        }
    }
    else
    {
        // On page 1, position 5 becomes slot 1 x 48 + 5 = 53. The Cell check that follows matters
        // because GetSlot returns null both for an empty slot and for one that does not exist, and
        // the code below takes null to mean empty.
        target = m_currentPage * kSlotsPerPage + position;
        if (!GetSlotArray(kind)->Cell(target))
        {
            CDebugLog::GetInstance()->ShowLog(1, "BankDialog_cl::DropItem>> no slot(%d) in kind(%d)", target, kind);
            return false;
        }
    }
    VUserInterfaceItem* there = GetSlot(kind, target);
    if (!there) return SendMoveTo(source, kind, target);
    const bool sameItem = there->GetItem().itemId == source.GetItem().itemId;
    if (!sameItem)
    {
        // Within one tab two different items may trade places. Coming from outside, the source
        // must share the tab value of the item it meets, since that item would have to go back
        // where the source came from.
        if (TabOfKind(sourceKind) != TabOfKind(kind) && TabValueOf(*there) != TabValueOf(source)) return false;
        if (EquipmentDialog_cl::IsEquipmentKind(sourceKind)) return SwapWithWorn(*there, source);
        return SendMoveTo(source, kind, target);
    }
    const int32_t maxStack = MaxStackOf(source);
    // Same item on both sides. A stackable one tops up the target as far as it has room; if the
    // target is already full, a plain move request goes out, as it does for two different items.
    if (maxStack > 1)
    {
        if (there->GetItem().count < maxStack)
            return SendCombineTo(source, *there, CombineCount(source.GetItem().count, maxStack, there->GetItem().count));
        return SendMoveTo(source, kind, target);
    }
    // Two unstackable items with the same id can still be separate pieces, so a worn one goes
    // through the equipment swap here too.
    if (EquipmentDialog_cl::IsEquipmentKind(sourceKind)) return SwapWithWorn(*there, source);
    return SendMoveTo(source, kind, target);
}

// A worn item dropped on a bank item of its place puts the bank item on instead.
bool BankDialog_cl::SwapWithWorn(VUserInterfaceItem& bankSlot, const VUserInterfaceItem& worn)
{
    InGamePanel_cl* panel = GetInGamePanel();
    EquipmentDialog_cl* equipment = panel ? panel->Find<EquipmentDialog_cl>() : nullptr;
    // The index is -1 when the equipment dialog is missing or has no place for the bank item's
    // key; both cases end in the chat text below.
    const int32_t index = equipment ? equipment->GetScaleformIndexForKey(EquipKeyOf(bankSlot)) : -1;
    if (index >= 0 && EquipKeyOf(bankSlot) == EquipKeyOf(worn))
    {
        // The roles are reversed here: the bank item becomes the source of a drop on the equipment
        // dialog, which does its own handling. True only says that the drop was handed over.
        equipment->DropItem(&bankSlot, index);
        return true;
    }
    ShowChatText(kTextCannotSwapWorn);
    return false;
}

bool BankDialog_cl::SendMoveTo(const VUserInterfaceItem& source, int32_t kind, int32_t slot)
{
    // The target position carries the source's item id, not the id of whatever lies in the target
    // slot, so the same request serves an empty and an occupied target.
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_MOVE(
        {source.GetSlotPos(), PositionAt(kind, source.GetItem().itemId, slot)});
    // The tooltip is told the destination, where the item will be once the server has answered.
    TrackItem(kind, slot);
    return true;
}

bool BankDialog_cl::SendCombineTo(const VUserInterfaceItem& source, const VUserInterfaceItem& target, int32_t count)
{
    // CombineCount gives 0 or less when the target has no room left; nothing is sent then and the
    // gesture counts as failed.
    if (count <= 0) return false;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_COMBINE(
        {source.GetSlotPos(), target.GetSlotPos(), static_cast<int16_t>(count)});
    return true;
}

void BankDialog_cl::TrackItem(int32_t containerKind, int32_t slot) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (ToolTip_cl* tooltip = panel ? panel->Find<ToolTip_cl>() : nullptr) tooltip->TrackMovedItem(containerKind, slot);
}

bool BankDialog_cl::DropDivideItem(VUserInterfaceItem* sourceSlot, int32_t position, int32_t count)
{
    if (!sourceSlot || sourceSlot->IsEmpty()) return false;
    // Splitting off the whole stack is allowed: with 10 held, counts from 1 to 10 pass.
    if (count <= 0 || count > sourceSlot->GetItem().count)
    {
        CDebugLog::GetInstance()->ShowLog(1, "BankDialog_cl::DropDivideItem>> out of range count(%d)", count);
        return false;
    }
    const int32_t kind = SplitTargetKind(sourceSlot->GetContainerKind());
    if (TabOfKind(kind) < 0) return false;
    const int32_t itemId = sourceSlot->GetItem().itemId;
    int32_t target = -1;
    // The position is read and range-checked only if the split lands in the kind on view.
    // Otherwise the place is searched for as in DropItem, with the split count instead of the full
    // stack as the room needed.
    if (kind == m_currentKind)
    {
        if (!IsPagePosition("BankDialog_cl::DropDivideItem", position)) return false;
        target = m_currentPage * kSlotsPerPage + position;
    }
    else
    {
        target = FindStackSlot(kind, itemId, count);
        if (target < 0) target = FindEmptySlot(kind);
        if (target < 0)
        {
            ShowChatText(kTextNoRoomInBank);
            return false;
        }
    }
    if (!GetSlotArray(kind)->Cell(target)) return false;
    const VUserInterfaceItem* there = GetSlot(kind, target);
    // An empty target takes a divide request, which names the new slot and the count. An occupied
    // one cannot be divided into, so it needs the same item and becomes a combine, cut down to the
    // room left.
    if (!there)
    {
        CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_DIVIDE({sourceSlot->GetSlotPos(), static_cast<uint8_t>(kind),
                                                                 static_cast<int16_t>(target),
                                                                 static_cast<int16_t>(count)});
        return true;
    }
    if (there->GetItem().itemId != itemId) return false;
    return SendCombineTo(*sourceSlot, *there, CombineCount(count, MaxStackOf(*sourceSlot), there->GetItem().count));
}

bool BankDialog_cl::DoubleClickItem(int32_t position)
{
    if (!IsPagePosition("BankDialog_cl::DoubleClickItem", position)) return false;
    const VUserInterfaceItem* slot = SearchItemFromScaleformIndex(position);
    InGamePanel_cl* panel = GetInGamePanel();
    InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
    // The inventory window must be open, not merely present, for a double click to take an item
    // out.
    if (!slot || !IsOpenDialog(inventory)) return false;
    const int32_t kind = InventoryKindOf(m_currentKind);
    const STItemInfo& item = slot->GetItem();
    // FindStackSlot accepts only a stack with room for the whole count, so a combine from here is
    // not split over several stacks. An empty slot is the second choice, and the popup appears
    // when neither exists.
    int32_t target = inventory->FindStackSlot(kind, item.itemId, item.count);
    if (target < 0) target = inventory->FindEmptySlot(kind, 1);
    if (target < 0)
    {
        ItemSlotFacts::ShowPopup(kPopupNoRoomInInventory);
        return false;
    }
    // A filled target can only have come from the stack search, so the combine applies; a null one
    // is the empty slot and gets a move.
    if (const VUserInterfaceItem* there = inventory->GetSlot(kind, target))
        return SendCombineTo(*slot, *there, CombineCount(item.count, MaxStackOf(*slot), there->GetItem().count));
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_MOVE({slot->GetSlotPos(), PositionAt(kind, item.itemId, target)});
    if (GetRuntimeFlags() & kRuntimeTooltipOpen) TrackItem(slot->GetContainerKind(), slot->GetContainerSlot());
    return true;
}

// Entries 4 and 5 of the menu's text list are never offered.
std::array<int32_t, BankDialog_cl::kMenuEntryCount> BankDialog_cl::MenuEntryStates(const VUserInterfaceItem& slot) const
{
    std::array<int32_t, kMenuEntryCount> states{};
    InGamePanel_cl* panel = GetInGamePanel();
    const InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
    const EquipmentDialog_cl* equipment = panel ? panel->Find<EquipmentDialog_cl>() : nullptr;
    const STItemInfo& item = slot.GetItem();
    if (inventory)
    {
        const int32_t kind = InventoryKindOf(m_currentKind);
        const bool room =
            inventory->FindEmptySlot(kind, 1) >= 0 || inventory->FindStackSlot(kind, item.itemId, item.count) >= 0;
        states[kMenuToInventory] = room ? kEntryEnabled : kEntryDisabled;
    }
    // The item's available mark never hides an equip entry; it only chooses between greyed and
    // enabled. Whether the entry appears at all depends on an open equipment dialog and on the
    // item's key fitting.
    const int32_t usable = slot.GetAvailableMark() != 0 ? kEntryEnabled : kEntryDisabled;
    if (IsOpenDialog(equipment) && EquipmentDialog_cl::IsEquipKey(EquipKeyOf(slot))) states[kMenuEquip] = usable;
    if (IsOpenDialog(equipment) && EquipmentDialog_cl::IsCostumeKey(EquipKeyOf(slot))) states[kMenuEquipCostume] = usable;
    // A stackable item with a count of 1 still lists the split entry, but disabled; an unstackable
    // item does not list it.
    if (MaxStackOf(slot) > 1) states[kMenuSplit] = item.count > 1 ? kEntryEnabled : kEntryDisabled;
    return states;
}

bool BankDialog_cl::OpenRightMenu(int32_t position)
{
    if (!IsPagePosition("BankDialog_cl::OpenRightMenu", position)) return false;
    const VUserInterfaceItem* slot = SearchItemFromScaleformIndex(position);
    if (!slot || !HasRows(*slot)) return false;
    const std::array<int32_t, kMenuEntryCount> states = MenuEntryStates(*slot);
    std::vector<int32_t> shown;
    for (int32_t entry = 0; entry < kMenuEntryCount; ++entry)
        if (states[static_cast<size_t>(entry)] != kEntryAbsent) shown.push_back(entry);
    const VScaleformValue iconManager = GetIconManagerValue();
    InGamePanel_cl* panel = GetInGamePanel();
    if (shown.empty() || iconManager.IsUndefined() || !panel) return false;
    const auto n = static_cast<uint32_t>(shown.size());
    // The movie gets one flat list in three runs of n: labels, entry numbers, enabled flags. With
    // entries 0 and 3 shown, n is 2: indexes 0 and 1 hold the labels, 2 and 3 hold the numbers 0
    // and 3, and 4 and 5 hold the flags.
    VScaleformValueArg values(3 * n);
    for (uint32_t i = 0; i < n; ++i)
    {
        const auto entry = static_cast<size_t>(shown[i]);
        values.Set(i, VScaleformValue(m_menuLabels[entry]));
        values.Set(n + i, shown[i]);
        values.Set(2 * n + i, states[entry] == kEntryEnabled);
    }
    panel->ContextMenu().SetShown(true);
    iconManager.Apply("RightMenuType", VScaleformValueArg{1});
    return iconManager.Apply("RightMenuOpen", values);
}

bool BankDialog_cl::RightMenuAction(int32_t position, int32_t entry)
{
    if (!IsPagePosition("BankDialog_cl::RightMenuAction", position)) return false;
    // The slot is looked up afresh, because a server reply may have emptied or refilled it while
    // the menu stood open.
    const VUserInterfaceItem* slot = SearchItemFromScaleformIndex(position);
    if (!slot || !HasRows(*slot)) return false;
    switch (entry)
    {
    case kMenuToInventory:
        return MoveToInventory(*slot);
    case kMenuEquip:
    case kMenuEquipCostume:
        return MoveToEquipment(*slot, entry == kMenuEquipCostume);
    case kMenuSplit:
        if (InGamePanel_cl* panel = GetInGamePanel())
        {
            // The number box of a split moves no money, whatever box the bank opened before.
            m_moneyDirection = kNoMoneyDirection;
            panel->CountBoxes().OpenDivideBox(kDialogType, position, slot->GetItem().count, kBankDivideNoText, kBankDivideNoText, true);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Stacks are not tried: the item goes to the first empty slot of its inventory tab.
bool BankDialog_cl::MoveToInventory(const VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    const InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
    const int32_t kind = InventoryKindOf(m_currentKind);
    // A missing inventory dialog and a full tab both give -1 and end quietly, without the popup
    // that the double click shows.
    const int32_t target = inventory ? inventory->FindEmptySlot(kind, 1) : -1;
    if (target < 0) return false;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_MOVE(
        {slot.GetSlotPos(), PositionAt(kind, slot.GetItem().itemId, target)});
    if (GetRuntimeFlags() & kRuntimeTooltipOpen) TrackItem(slot.GetContainerKind(), slot.GetContainerSlot());
    return true;
}

bool BankDialog_cl::MoveToEquipment(const VUserInterfaceItem& slot, bool costume)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !panel->Find<EquipmentDialog_cl>()) return false;
    // A weapon, armour or accessory goes to its ability slot; an appearance part to its gear or costume slot.
    int32_t kind = EquipmentDialog_cl::kAbilityContainer;
    // The ability slots are tried first, and there the costume choice plays no part. It counts
    // only in the fallback, where it selects both the container and the slot within it.
    int32_t target = EquipmentDialog_cl::GetEquipSlotIndex(EquipKeyOf(slot));
    if (target < 0)
    {
        kind = costume ? EquipmentDialog_cl::kCostumeContainer : EquipmentDialog_cl::kGearContainer;
        target = EquipmentDialog_cl::GetEquipSlotIndexByTab(EquipKeyOf(slot), costume);
    }
    if (target < 0) return false;
    const InventoryDialog_cl* inventory = panel->Find<InventoryDialog_cl>();
    if (inventory && !inventory->CheckEquipRequirement(&slot, true)) return false;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_MOVE(
        {slot.GetSlotPos(), PositionAt(kind, slot.GetItem().itemId, target)});
    if (GetRuntimeFlags() & kRuntimeTooltipOpen) TrackItem(slot.GetContainerKind(), slot.GetContainerSlot());
    return true;
}

// The confirmation finds the item again by its place and server id and sends the count it holds then.
bool BankDialog_cl::DeleteItem(int32_t position, bool)
{
    if (!IsPagePosition("BankDialog_cl::DeleteItem", position)) return false;
    // Kind and absolute slot are fixed now and captured by value, since the player may turn the
    // page or change the tab before answering the popup.
    const int32_t slot = m_currentPage * kSlotsPerPage + position;
    const VUserInterfaceItem* cell = GetSlot(m_currentKind, slot);
    // HasRows has to pass before the classification row is dereferenced below.
    if (!cell || !HasRows(*cell)) return false;
    if (cell->GetClassifyRow()->useKind == kUndiscardableCategory)
    {
        ShowChatText(kTextBankItemKept);
        return false;
    }
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return false;
    const int32_t kind = m_currentKind;
    const int64_t serverId = cell->GetItem().serverId;
    const std::u16string name = DisplayNameOf(*cell);
    box->OpenPopup(
        kPopupBankDiscard, kPopupBankDiscard,
        [kind, slot, serverId](int32_t button)
        {
            // Button 0 confirms the discard. Button 1 returns true without sending anything, and
            // other values return false.
            if (button != 0) return button == 1;
            // The dialog is looked up again instead of capturing this, so the answer does not
            // depend on the bank still existing when it comes.
            const BankDialog_cl* bank = FindDialog<BankDialog_cl>();
            const VUserInterfaceItem* held = bank ? bank->GetSlot(kind, slot) : nullptr;
            // The slot may have been refilled while the question was open; comparing server ids
            // keeps the answer from breaking a different item that now lies there.
            if (held && held->GetItem().serverId == serverId)
                CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_BREAK(static_cast<uint8_t>(kind),
                                                                       static_cast<int16_t>(slot), serverId,
                                                                       held->GetItem().count);
            return true;
        },
        name.c_str());
    return true;
}

bool BankDialog_cl::ItemMouseOver(int32_t position)
{
    // The pointer flag and the hovered position are recorded before the slot is examined, so they
    // are set for an empty slot too. The previous tooltip is closed at this point for the same
    // reason: moving onto an empty slot must not leave it standing.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    SetLastHoveredSlot(position);
    CloseToolTip();
    const VUserInterfaceItem* slot = position >= 0 && position <= kLastPagePosition
                                         ? SearchItemFromScaleformIndex(position)
                                         : nullptr;
    ToolTip_cl* tooltip = GetToolTip();
    if (!slot || !tooltip) return false;
    InGamePanel_cl* panel = GetInGamePanel();
    EquipmentDialog_cl* equipment = panel ? panel->Find<EquipmentDialog_cl>() : nullptr;
    // The item worn in the matching equipment place goes along with the hovered one; it is null
    // when there is no equipment dialog.
    const VUserInterfaceItem* worn = equipment ? equipment->GetEquipSlotItem(EquipKeyOf(*slot), false) : nullptr;
    const VUserInterfaceItem copy = *slot;
    tooltip->ShowItemTooltip(copy, nullptr, nullptr, worn, nullptr, 0, false);
    // Set only once a tooltip was really requested. The double click and the menu moves read this
    // flag to decide whether to call TrackItem.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    return true;
}

bool BankDialog_cl::ItemMouseOut(int32_t position)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    // The tooltip is closed whatever the position; the result only reports whether the pointer
    // left a filled slot. The range test comes first so that an outside position is not mapped
    // into a neighbouring page.
    return position >= 0 && position <= kLastPagePosition && SearchItemFromScaleformIndex(position);
}
