// The league inventory's gestures: a deposit (after its confirmation) or a move inside the league inventory, and
// every way out (a drag, the slot menu, a double click) through one gate of the withdraw authority and a free place
// in the player's tab of the item; the slot tooltip.
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "GameClient/UI/League/LeagueServiceNpc.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// These numbers are popup and text ids. The confirmations pass the same id twice to OpenPopup,
// while the plain refusals go through ItemSlotFacts::ShowPopup.
constexpr uint16_t kStoreLeagueFullPopup = 21056;
constexpr uint16_t kStoreDepositPopup = 21051;
constexpr uint16_t kStoreTakeOutPopup = 21052;
constexpr uint16_t kStoreBagFullPopup = 52036;
constexpr uint16_t kStoreTakeOutMenuText = 28252;
constexpr int32_t kStoreSlotMenuType = 6;
// The three values of move.flag. DropItem picks between moving inside and depositing by the
// source's container kind, and ConfirmTakeOut uses the third.
constexpr uint8_t kStoreMoveInside = 2;
constexpr uint8_t kStoreDeposit = 0;
constexpr uint8_t kStoreTakeOut = 1;

bool StoreHasMyAuthority(uint32_t bit)
{
    return CLeagueManager::GetInstance().HasAuthority(MyLeagueCharacterId(), bit);
}

bool StoreHasLocalPlayer()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && objects->GetMyPlayer();
}

// The player's inventory kind that takes an item, by its classification's tab.
int32_t StoreInventoryKindOf(const VUserInterfaceItem& slot)
{
    // Tab values and inventory kinds are two separate numberings: tab value 2 is kind 4, 13 is the
    // same in both, and every other tab value falls to kind 2. Passing a tab value on as a kind
    // would search the wrong tab for room.
    switch (ItemSlotFacts::TabValueOf(slot))
    {
    case 2:
        return 4;
    case 13:
        return 13;
    default:
        return 2;
    }
}
} // namespace

// No cell changes here; the method only sends a move request or asks for the confirmation that
// sends it. False means the drop was refused or had nothing to do. True means it was dealt with,
// which includes the popup for a full league inventory.
bool LeagueInventoryDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex)
{
    if (!sourceSlot || sourceSlot->IsEmpty() || !ItemSlotFacts::HasRows(*sourceSlot)) return false;
    // An index of -1 asks for the first free slot on any page. Any other index counts within the
    // current page, so index 3 on the second page (m_currentPage 1) becomes slot kSlotsPerPage +
    // 3.
    if (targetIndex < -1 || targetIndex >= kSlotsPerPage)
    {
        CDebugLog::GetInstance()->ShowLog(1, "LeagueInventoryDialog_cl::DropItem invalid index(%d)", targetIndex);
        return false;
    }
    int32_t target = targetIndex == -1 ? FindEmptySlot() : m_currentPage * kSlotsPerPage + targetIndex;
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!StoreHasLocalPlayer() || !GetInGamePanel() || !leagues.IsInLeague()) return false;
    if (!StoreHasMyAuthority(kDepositAuthority))
    {
        ItemSlotFacts::ShowPopup(kNoAuthorityPopup);
        return false;
    }
    // The source's container kind alone tells a move inside the league inventory from a deposit.
    // Dropping an item back on its own slot ends here without a request.
    const bool inside = sourceSlot->GetContainerKind() == kContainerKind;
    if (inside && sourceSlot->GetContainerSlot() == target) return false;
    // A deposit never swaps: when its target slot is taken, the first free slot replaces it. A
    // move inside keeps the taken target and becomes an exchange with the occupant.
    if (!inside && target >= 0 && GetSlot(target)) target = FindEmptySlot();
    // A place beyond the league's slots, or none at all, is never sent: the server would read it as a position.
    if (target < 0 || target >= GetSlotCount())
    {
        ItemSlotFacts::ShowPopup(kStoreLeagueFullPopup);
        return true;
    }
    uint32_t targetItemId = 0;
    int64_t targetServerId = 0;
    // Only a move inside can still find an occupant here, so a deposit leaves with both target ids
    // at 0.
    if (const VUserInterfaceItem* occupant = GetSlot(target))
    {
        // An occupant without a table row is not exchanged; the contents are asked for again and
        // the drop is given up.
        if (!occupant->GetItemRow())
        {
            RequestReload();
            return false;
        }
        targetItemId = static_cast<uint32_t>(occupant->GetItem().itemId);
        targetServerId = occupant->GetItem().serverId;
    }
    STLeagueInventoryMoveInfo move;
    move.values = {leagues.GetMyLeague().leagueId, static_cast<int32_t>(m_npcId)};
    move.moveValueA = sourceSlot->GetItem().itemId;
    move.moveValueB = static_cast<int32_t>(targetItemId);
    move.srcType = static_cast<uint8_t>(sourceSlot->GetContainerKind());
    move.desType = kContainerKind;
    move.srcSlot = static_cast<int16_t>(sourceSlot->GetContainerSlot());
    move.destSlot = static_cast<int16_t>(target);
    move.serials = {sourceSlot->GetItem().serverId, targetServerId};
    move.flag = inside ? kStoreMoveInside : kStoreDeposit;
    // A move inside changes no ownership and is sent at once, without a confirmation.
    if (inside)
    {
        CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_INVENTORY_MOVE(move);
        return true;
    }
    // The callback holds its own copy of move, so the answer does not depend on sourceSlot, whose
    // cell may have changed by then. Only button 0 sends the request.
    if (MessageBoxDialog_cl* box = GetMessageBox())
    {
        const std::u16string name = ItemSlotFacts::NameOf(*sourceSlot);
        const std::u16string count = DecimalText(static_cast<int16_t>(sourceSlot->GetItem().count));
        box->OpenPopup(
            kStoreDepositPopup, kStoreDepositPopup,
            [move](int32_t button)
            {
                if (button == 0) CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_INVENTORY_MOVE(move);
                return true;
            },
            name.c_str(), count.c_str());
    }
    if ((GetRuntimeFlags() & kRuntimeTooltipOpen) != 0)
        if (ToolTip_cl* tooltip = GetToolTip()) tooltip->TrackMovedItem(0, target);
    return true;
}

// Only league membership is tested here; the withdraw authority is tested by StartDrag and
// MayWithdraw. The caller chooses the destination kind and slot. True is returned once the player
// is in a league, whatever the answer to the confirmation turns out to be.
bool LeagueInventoryDialog_cl::ConfirmTakeOut(const VUserInterfaceItem& source, int32_t kind, int32_t slot) const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return false;
    STLeagueInventoryMoveInfo move;
    move.values = {leagues.GetMyLeague().leagueId, static_cast<int32_t>(m_npcId)};
    move.moveValueA = source.GetItem().itemId;
    move.srcType = static_cast<uint8_t>(source.GetContainerKind());
    move.desType = static_cast<uint8_t>(kind);
    move.srcSlot = static_cast<int16_t>(source.GetContainerSlot());
    move.destSlot = static_cast<int16_t>(slot);
    // The second serial is 0 because a take-out names no item at the destination, unlike a move
    // inside onto a taken slot.
    move.serials = {source.GetItem().serverId, 0};
    move.flag = kStoreTakeOut;
    if (MessageBoxDialog_cl* box = GetMessageBox())
    {
        const std::u16string count = DecimalText(source.GetItem().count);
        const std::u16string name = ItemSlotFacts::NameOf(source);
        // This text takes the count first and the name second, the reverse of the deposit text, so
        // the two argument lists cannot be exchanged.
        box->OpenPopup(
            kStoreTakeOutPopup, kStoreTakeOutPopup,
            [move](int32_t button)
            {
                if (button == 0) CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_INVENTORY_MOVE(move);
                return true;
            },
            count.c_str(), name.c_str());
    }
    return true;
}

// The result reads the other way round from what one may expect: true means the drag was refused
// here, with the popup shown. False is returned to a holder of the withdraw authority, and also
// when there is no local player or panel.
bool LeagueInventoryDialog_cl::StartDrag(int32_t)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!StoreHasLocalPlayer() || !panel) return false;
    if (StoreHasMyAuthority(kWithdrawAuthority)) return false;
    ItemSlotFacts::ShowPopup(kNoAuthorityPopup);
    panel->Icons().SetClearIcon(false);
    return true;
}

// Shared by the slot menu and the double click. The authority is tested before the free place, so
// a member who lacks both sees only the authority popup. A missing inventory window refuses
// without a popup.
bool LeagueInventoryDialog_cl::MayWithdraw(const VUserInterfaceItem& slot) const
{
    if (!StoreHasMyAuthority(kWithdrawAuthority))
    {
        ItemSlotFacts::ShowPopup(kNoAuthorityPopup);
        return false;
    }
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return false;
    if (inventory->FindEmptySlot(StoreInventoryKindOf(slot), 1) == -1)
    {
        ItemSlotFacts::ShowPopup(kStoreBagFullPopup);
        return false;
    }
    return true;
}

// The index counts within the current page. The authority is not tested until an entry is chosen,
// and a full tab keeps the menu closed without a popup.
bool LeagueInventoryDialog_cl::OpenSlotMenu(int32_t index)
{
    if (index < 0 || index >= kSlotsPerPage) return false;
    const VUserInterfaceItem* slot = GetItem(m_currentPage * kSlotsPerPage + index);
    InGamePanel_cl* panel = GetInGamePanel();
    const InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
    // Without a panel, inventory is null too, so this test also protects the uses of panel further
    // down.
    if (!slot || !slot->GetClassifyRow() || !inventory) return false;
    if (inventory->FindEmptySlot(StoreInventoryKindOf(*slot), 1) == -1) return false;
    const VScaleformValue iconManager = GetIconManagerValue();
    if (iconManager.IsUndefined()) return false;
    panel->ContextMenu().SetShown(true);
    iconManager.Apply("RightMenuType", VScaleformValueArg{kStoreSlotMenuType});
    // OnSlotMenuChoice acts on choice 0 only, so the take-out entry must remain the one reported
    // as 0.
    return iconManager.Apply("RightMenuOpen", VScaleformValueArg{GetUIString(kStoreTakeOutMenuText), 0, true});
}

bool LeagueInventoryDialog_cl::OnSlotMenuChoice(int32_t index, int32_t choice)
{
    if (index < 0 || index >= kSlotsPerPage) return false;
    VUserInterfaceItem* slot = GetItem(m_currentPage * kSlotsPerPage + index);
    // The slot is looked up again because it may have been emptied while the menu was open;
    // GetItem then gives null.
    if (!slot || !GetInGamePanel()) return false;
    if (choice != 0 || !StoreHasLocalPlayer()) return true;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // MayWithdraw must come first, as it is what shows the reason for a refusal. The inventory
    // window then receives the league cell as the source of the drop.
    if (inventory && MayWithdraw(*slot)) inventory->DropItem(slot, -1);
    return true;
}

// The double click goes through the same gate as the drag and the slot menu: without it a member without the
// withdraw authority, or with a full tab, would have the request sent.
bool LeagueInventoryDialog_cl::WithdrawOnDoubleClick(int32_t index)
{
    if (index < 0 || index >= kSlotsPerPage) return false;
    VUserInterfaceItem* slot = GetItem(m_currentPage * kSlotsPerPage + index);
    if (!slot || !ItemSlotFacts::HasRows(*slot) || !GetInGamePanel()) return false;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (inventory && MayWithdraw(*slot)) inventory->DropItem(slot, -1);
    return true;
}

// The slot is noted as last hovered and the previous tooltip closed before the cell is tested, so
// moving onto an empty slot also removes the old tooltip.
bool LeagueInventoryDialog_cl::ShowSlotToolTip(int32_t index)
{
    const int32_t slot = m_currentPage * kSlotsPerPage + index;
    SetLastHoveredSlot(slot);
    CloseToolTip();
    const VUserInterfaceItem* cell = GetSlot(slot);
    InGamePanel_cl* panel = GetInGamePanel();
    if (!cell || !cell->GetClassifyRow() || !panel) return false;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    EquipmentDialog_cl* equipment = panel->Find<EquipmentDialog_cl>();
    // The worn item of the same equipment key is handed over beside the hovered one; it stays null
    // without an equipment window.
    const VUserInterfaceItem* worn =
        equipment ? equipment->GetEquipSlotItem(ItemSlotFacts::EquipKeyOf(*cell), false) : nullptr;
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        const VUserInterfaceItem copy = *cell;
        tooltip->ShowItemTooltip(copy, nullptr, nullptr, worn, nullptr, 0, false);
        // DropItem and RemoveItemAndTooltip test this flag before they touch the tooltip, so it is
        // set only once one has been shown.
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}

bool LeagueInventoryDialog_cl::HideSlotToolTip(int32_t)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    return true;
}
