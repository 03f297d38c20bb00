// The player's moves into and inside the inventory, split drops and discards. The window only checks, asks and
// sends: its slots change when the server's answer arrives.
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

using ItemSlotFacts::DisplayNameOf;
using ItemSlotFacts::MaxStackOf;
using ItemSlotFacts::ShowChatText;
using ItemSlotFacts::TabValueOf;

namespace
{
// Also shown when a worn item is dropped on an item that can't take its place, not just when an
// item has no tab here.
constexpr uint16_t kTextNoTabForItem = 52042;
constexpr uint16_t kTextNoRoom = 52010;
constexpr uint16_t kTextWeaponStaysInMaze = 55018;
constexpr uint16_t kTextCannotDiscard = 52028;
// DeleteItem picks one of the three discard popups and passes it as both leading arguments of
// OpenPopup.
constexpr uint16_t kPopupDiscard = 51;
constexpr uint16_t kPopupDiscardPeriodItem = 18050;
constexpr uint16_t kPopupDiscardBroochedCostume = 18300;
constexpr uint8_t kEquipKeyMainWeapon = 1;
constexpr int32_t kQuickSlotDialogType = 4;
constexpr int32_t kCompanionDialogType = HelperInfoDialog_cl::kDialogType;
constexpr int32_t kLeagueStoreDialogType = LeagueInventoryDialog_cl::kDialogType;
constexpr int32_t kDiscardKindActionBreak = 0;

bool IsWornKind(int32_t kind)
{
    return EquipmentDialog_cl::IsEquipmentKind(kind);
}

// Kind and slot are narrowed to 8 and 16 bits, so a negative kind must be turned away before it
// gets here: -1 would go out as 255.
ItemSlotPos ItemPositionAt(int32_t kind, int32_t itemId, int32_t slot)
{
    return {static_cast<uint8_t>(kind), itemId, static_cast<int16_t>(slot)};
}

// A split from a bank tab lands in the inventory tab of the same items.
int32_t InventoryKindOfSplitSource(int32_t sourceKind)
{
    // Kinds 5 and 16 give the bag, 6 and 17 the costume tab, 14 and 18 the cash tab. Any other
    // kind comes back unchanged, so a split that starts in an inventory tab stays in that tab.
    switch (sourceKind)
    {
    case 5:
    case 16:
        return InventoryDialog_cl::kBagContainer;
    case 6:
    case 17:
        return InventoryDialog_cl::kCostumeContainer;
    case 14:
    case 18:
        return InventoryDialog_cl::kCashContainer;
    default:
        return sourceKind;
    }
}

// The movie names a place on its page, or -1 beside the slots; any other number names no slot.
bool IsPagePlace(const char* caller, int32_t index)
{
    // -1 passes here because DropItem gives it a meaning; a caller that needs a real place must
    // refuse negative numbers itself, as DropDivideItem does.
    if (index >= -1 && index < InventoryDialog_cl::kSlotsPerPage) return true;
    CDebugLog::GetInstance()->ShowLog(1, "InventoryDialog_cl::%s>> no place(%d) on the page", caller, index);
    return false;
}

// A weapon or a costume stays where it is while a directed scene holds the player's looks.
bool HeldByDirecting(const VUserInterfaceItem& source)
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // With no player object nothing counts as held and the move goes on.
    return player && !InGamePanel_cl::CanEquipDuringDirecting(player, source.GetClassifyRow());
}

bool IsUndiscardable(uint8_t discardKind)
{
    return discardKind == 2 || discardKind == 3 || discardKind == 5 || discardKind == 7;
}
} // namespace

// Turns an item's tab value into the container kind of an inventory tab. The -1 for other values
// is what makes DropItem refuse the item, so it must stay outside the valid kinds.
int32_t InventoryDialog_cl::KindOfTabValue(int32_t tabValue)
{
    switch (tabValue)
    {
    case 0:
        return kBagContainer;
    case 2:
        return kCostumeContainer;
    case 13:
        return kCashContainer;
    default:
        return -1;
    }
}

bool InventoryDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex)
{
    // The empty check comes first because everything after it reads the item in the source slot.
    if (!sourceSlot || sourceSlot->IsEmpty() || !IsPagePlace("DropItem", targetIndex)) return false;
    // Page places become tab slots: place 3 on page 2 is slot 2 * kSlotsPerPage + 3. The -1 is
    // kept apart, since adding the page offset would turn it into a real slot of the previous
    // page.
    int32_t target = targetIndex == -1 ? -1 : m_currentPage * kSlotsPerPage + targetIndex;
    // The tab follows from the item itself, not from the tab on screen, so an item can be dropped
    // while another tab is open.
    const int32_t kind = KindOfTabValue(TabValueOf(*sourceSlot));
    if (kind < 0)
    {
        ShowChatText(kTextNoTabForItem);
        return false;
    }
    // An item dropped on another tab or beside the slots goes to the first empty slot of its own tab.
    if (kind != m_shownKind || target == -1)
    {
        // The slot worked out above belongs to the tab shown and means nothing in another one, so
        // it is replaced. The search is for an empty slot, so an item dropped this way isn't
        // merged into a stack already there.
        target = FindEmptySlot(kind, 1);
        if (target < 0)
        {
            ShowChatText(kTextNoRoom);
            return false;
        }
    }
    if (VUserInterfaceItem* destination = GetSlot(kind, target))
        return DropOnFilledSlot(*sourceSlot, *destination, kind, target);
    return DropOnEmptySlot(*sourceSlot, kind, target);
}

// Sorts the drop by where the item came from; what no special case claims becomes a plain move
// request. A true result means the drop was dealt with, which includes refusals, and doesn't prove
// that a request was sent.
bool InventoryDialog_cl::DropOnEmptySlot(VUserInterfaceItem& source, int32_t kind, int32_t slot)
{
    const tb_Item_Classify* classify = source.GetClassifyRow();
    // The maze rule needs all three: a main weapon, taken from the ability container, while in a
    // maze. The same weapon from another container passes.
    if (classify && classify->SlotType == kEquipKeyMainWeapon &&
        source.GetContainerKind() == EquipmentDialog_cl::kAbilityContainer && CPacketParser::GetInstance().IsInMaze())
    {
        ShowChatText(kTextWeaponStaysInMaze);
        return true;
    }
    // Stands before the routes by source below, so it holds back companion, league and quick slot
    // drags as well.
    if (HeldByDirecting(source)) return true;
    // An orb dragged off a companion is taken off into the slot it was dropped on.
    if (source.GetSlotGroup() == kCompanionDialogType)
    {
        if (HelperInfoDialog_cl* companion = FindDialog<HelperInfoDialog_cl>())
            companion->TakeOffInto(source.GetSlotIndex(), static_cast<uint8_t>(kind), static_cast<int16_t>(slot));
        return true;
    }
    // An item of the league inventory is taken out by the league's own request, once the player confirms it.
    if (source.GetSlotGroup() == kLeagueStoreDialogType)
    {
        // Without an open league dialog the drop fails; otherwise the result is that of the
        // confirmation.
        const LeagueInventoryDialog_cl* store = FindDialog<LeagueInventoryDialog_cl>();
        return store && store->ConfirmTakeOut(source, kind, slot);
    }
    // Dragging from the quick slots to the inventory just clears the quick slot; no item is moved,
    // and the target slot plays no part.
    if (source.GetSlotGroup() == kQuickSlotDialogType)
    {
        if (QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>())
            quickSlots->DeleteItem(source.GetSlotIndex(), false);
        return true;
    }
    return SendMove(source, kind, slot);
}

// Handles a drop on an occupied slot: the item there may be put on in exchange, merged with, or
// named as the target of a move. Companion and quick slot sources leave first, before items are
// compared.
bool InventoryDialog_cl::DropOnFilledSlot(VUserInterfaceItem& source, VUserInterfaceItem& target, int32_t kind,
                                          int32_t slot)
{
    // An orb dragged off a companion onto a bag item puts that item on the orb's slot instead.
    if (source.GetSlotGroup() == kCompanionDialogType)
    {
        // The roles turn round here: the bag item becomes the source and the orb's slot the
        // target.
        if (HelperInfoDialog_cl* companion = FindDialog<HelperInfoDialog_cl>())
            companion->DropItem(&target, source.GetSlotIndex());
        return true;
    }
    if (source.GetSlotGroup() == kQuickSlotDialogType)
    {
        if (QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>())
            quickSlots->DeleteItem(source.GetSlotIndex(), false);
        return true;
    }
    const STItemInfo& moved = source.GetItem();
    const STItemInfo& there = target.GetItem();
    const bool wornSource = IsWornKind(source.GetContainerKind());
    if (moved.itemId == there.itemId)
    {
        // An item let go on its own slot ends here; otherwise a stack would be asked to combine
        // with itself.
        if (source.GetContainerKind() == kind && source.GetContainerSlot() == slot) return false;
        const int32_t maxStack = MaxStackOf(source);
        // A limit below 2 means the item doesn't stack. If it is worn, the equipment window puts
        // the target on at the source's position; if it isn't worn, or that window can't be found,
        // a move is sent.
        if (maxStack < 2)
        {
            EquipmentDialog_cl* equipment = wornSource ? FindDialog<EquipmentDialog_cl>() : nullptr;
            if (!equipment) return SendMove(source, kind, slot);
            equipment->DropItem(&target, source.GetExtraPosition());
            return true;
        }
        // A full stack can take nothing, so this goes out as a move. It also keeps the count below
        // above zero.
        if (there.count >= maxStack) return SendMove(source, kind, slot);
        // Moves what fits. With a limit of 100 and 90 there, dropping 30 gives 120, so 10 are
        // asked for and the other 20 aren't part of the request; dropping 5 gives 95, so all 5 go.
        const int32_t count = there.count + moved.count < maxStack ? moved.count : maxStack - there.count;
        CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_COMBINE({source.GetSlotPos(),
                                                                  ItemPositionAt(kind, moved.itemId, slot),
                                                                  static_cast<int16_t>(count)});
        return true;
    }
    if (wornSource)
    {
        // A worn item dropped on another item of its place puts that item on instead.
        EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
        const tb_Item_Classify* targetClassify = target.GetClassifyRow();
        const tb_Item_Classify* sourceClassify = source.GetClassifyRow();
        // The index stays -1 without an equipment window or a classify row for the target, so the
        // test for index >= 0 below also guards the use of both pointers.
        const int32_t index =
            equipment && targetClassify ? equipment->GetScaleformIndexForKey(targetClassify->SlotType) : -1;
        if (index >= 0 && sourceClassify && targetClassify->SlotType == sourceClassify->SlotType)
        {
            equipment->DropItem(&target, index);
            return true;
        }
        ShowChatText(kTextNoTabForItem);
        return false;
    }
    // Different items, with the source not worn, use the same request as a move to an empty slot.
    return SendMove(source, kind, slot);
}

bool InventoryDialog_cl::SendMove(const VUserInterfaceItem& source, int32_t kind, int32_t slot)
{
    // The target position carries the id of the item being moved, not of an item that may already
    // lie there.
    const int32_t itemId = source.GetItem().itemId;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_MOVE(
        {source.GetSlotPos(), ItemPositionAt(kind, itemId, slot)});
    // The tooltip is told the new position as soon as the request is out, without waiting for the
    // answer.
    TrackMovedItem(kind, slot);
    return true;
}

void InventoryDialog_cl::TrackMovedItem(int32_t containerKind, int32_t slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (ToolTip_cl* tooltip = panel ? panel->Find<ToolTip_cl>() : nullptr) tooltip->TrackMovedItem(containerKind, slot);
}

// Asks for part of a stack to be split off. A free target slot leads to a divide request, a slot
// with the same item to a combine request, and a slot with a different item to a refusal.
bool InventoryDialog_cl::DropDivideItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex, int32_t count)
{
    if (!sourceSlot || sourceSlot->IsEmpty() || count <= 0) return false;
    const int32_t kind = InventoryKindOfSplitSource(sourceSlot->GetContainerKind());
    const int32_t itemId = sourceSlot->GetItem().itemId;
    int32_t target = -1;
    VUserInterfaceItem* destination = nullptr;
    if (kind == m_shownKind)
    {
        // A split lands on a place of the page shown; beside the slots it names none.
        if (targetIndex < 0 || !IsPagePlace("DropDivideItem", targetIndex)) return false;
        target = m_currentPage * kSlotsPerPage + targetIndex;
        destination = GetSlot(kind, target);
    }
    else
    {
        // When the split goes to a tab that isn't shown, the place under the cursor is ignored: a
        // stack of the same item is looked for first, then an empty slot.
        target = FindStackSlot(kind, itemId, count);
        if (target < 0) target = FindEmptySlot(kind, 1);
        if (target < 0)
        {
            ShowChatText(kTextNoRoom);
            return false;
        }
        destination = GetSlot(kind, target);
    }
    if (!destination)
    {
        // Without a slot there (beyond the tab's slots) nothing is asked for.
        if (!GetSlotArray(kind) || !GetSlotArray(kind)->Cell(target)) return false;
        CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_DIVIDE(
            {sourceSlot->GetSlotPos(), static_cast<uint8_t>(kind), static_cast<int16_t>(target),
             static_cast<int16_t>(count)});
        return true;
    }
    // Part of a stack can't trade places with another item, so unlike a whole item it is refused
    // here.
    if (destination->GetItem().itemId != itemId) return false;
    const int32_t maxStack = MaxStackOf(*sourceSlot);
    const int32_t there = destination->GetItem().count;
    // Cuts the count to the room left: with a limit of 100 and 95 there, splitting off 10 would
    // give 105, so 5 are asked for; splitting off 3 gives 98 and stays 3.
    const int32_t combined = count + there > maxStack ? maxStack - there : count;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_COMBINE(
        {sourceSlot->GetSlotPos(), ItemPositionAt(kind, itemId, target), static_cast<int16_t>(combined)});
    return true;
}

// Opens the question and discards nothing yet, so true means that the box was opened. With
// absolute set, index is a slot of the tab; otherwise it is a place on the current page.
bool InventoryDialog_cl::DeleteItem(int32_t index, bool absolute)
{
    const int32_t slot = absolute ? index : m_currentPage * kSlotsPerPage + index;
    const VUserInterfaceItem* cell = GetSlot(m_shownKind, slot);
    if (!cell || !cell->GetItemRow()) return false;
    const tb_Item& row = *cell->GetItemRow();
    if (IsUndiscardable(row.discardKind))
    {
        ShowChatText(kTextCannotDiscard);
        return false;
    }
    const STItemInfo& item = cell->GetItem();
    // 2 is the tab value that KindOfTabValue maps to the costume tab.
    const bool costume = TabValueOf(*cell) == 2;
    uint16_t popup = kPopupDiscard;
    // The time limit is tested first, so a costume that has both an expiry time and a brooch entry
    // gets the period popup.
    if (row.periodKind != 0 && item.expireTime > 0)
        popup = kPopupDiscardPeriodItem;
    else if (costume && CMyBroachManager::GetInstance().GetBroachInfo(item.serverId))
        popup = kPopupDiscardBroochedCostume;
    // The box keeps what it asked about: its confirmation sends that, and only while the slot still holds it.
    const PendingDiscard discard{item.serverId, item.count, static_cast<uint8_t>(m_shownKind),
                                 static_cast<uint16_t>(slot)};
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return false;
    const std::u16string name = DisplayNameOf(*cell);
    box->OpenPopup(
        popup, popup,
        [discard](int32_t button)
        {
            // The windows are looked up again when a button is pressed, as either may be gone by
            // then; capturing this window's pointer instead could leave it dangling. Button 0
            // confirms, button 1 closes the box.
            InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
            MessageBoxDialog_cl* shown = GetMessageBox();
            if (button == 0 && inventory) inventory->ConfirmDiscard(discard);
            if (button == 1 && shown) shown->RemoveCurrentMessageBox();
            return true;
        },
        name.c_str());
    return true;
}

void InventoryDialog_cl::ConfirmDiscard(const PendingDiscard& discard)
{
    // The slot may have changed while the box was open, so it must still hold the item with the
    // same server id; if it doesn't, the discard is dropped without a message.
    if (!HoldsItem(discard.containerKind, discard.slot, discard.serverId)) return;
    // The item has to be set before the password check starts, because that call is given the kind
    // of action but not the item.
    SetTradeGateItem({discard.serverId, discard.count, static_cast<int16_t>(discard.slot), discard.containerKind});
    CheckTradePassword(kDiscardKindActionBreak);
}
