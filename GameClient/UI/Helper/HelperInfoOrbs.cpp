// The companion window's three orb slots (equip by drop, double click or the inventory; take off by double click
// or the slot menu) and the friends' support orbs the selected companion may borrow.
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"

#include <string>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
using OrbHelper = CHelperDatacontroller::OwnHelper;

// Orb slot i takes the items whose classify equipment-slot byte is 240 + i.
constexpr uint8_t kFirstOrbSlotType = 240;
// An orb row with this classId fits a companion of whatever kind; with another value it must equal
// the kind in the companion's own row.
constexpr uint8_t kAnyCompanionClass = 199;
// Goes out with the slot menu in OpenSlotMenu and comes back as the chosen entry in
// OnRightMenuSelect, so both must use the same number.
constexpr int32_t kOrbTakeOffEntry = 0;
constexpr int32_t kOrbRightMenuType = 1;
constexpr int32_t kOrbBagTab = 2;
constexpr uint16_t kFriendOrbLevelText = 2122;
constexpr uint16_t kFriendOrbAttackText = 21524;
constexpr uint16_t kFriendOrbDefenceText = 21525;
constexpr uint16_t kFriendOrbSecondaryText = 21541;
constexpr uint32_t kFriendAttackOrbItem = 379910101;
constexpr uint32_t kFriendDefenceOrbItem = 379910102;
// The two kinds a friend's orb can have here. With another kind the orb is still listed, but its
// kind name and value texts stay empty.
constexpr int32_t kFriendAttackOrb = 1;
constexpr int32_t kFriendDefenceOrb = 2;

CHelperDatacontroller& OrbStore()
{
    return CHelperDatacontroller::GetInstance();
}

CQMSocket& OrbSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}

bool IsHelperOrbSlot(int32_t index)
{
    return index >= 0 && index < HelperInfoDialog_cl::kOrbSlotCount;
}

std::u16string OrbNumber(int32_t value)
{
    return OS::Utf8ToUtf16(std::to_string(value));
}

// The name of the item row that pictures a friend's orb of that kind.
std::u16string FriendOrbKindName(int32_t kind)
{
    // Must come before the lookup: the choice below knows only attack and not attack, so an
    // unknown kind such as 3 would otherwise get the defence orb's name.
    if (kind != kFriendAttackOrb && kind != kFriendDefenceOrb) return {};
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(kind == kFriendAttackOrb ? kFriendAttackOrbItem : kFriendDefenceOrbItem) : nullptr;
    // A found item implies that the tables exist, so they need no second null check here. A
    // missing row on the way ends in an empty name.
    const tb_item_script* script = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->itemName) : std::u16string();
}
} // namespace

// Hides the three slots and also marks them empty. SelectedWithOrb, the tooltip and the item
// search all ask IsEmpty, so hiding alone would leave the old orbs open to those actions.
void HelperInfoDialog_cl::ClearOrbSlots()
{
    for (VUserInterfaceItem& slot : m_equipmentSlots)
    {
        slot.UpdateSlotInfo(false, 0);
        slot.MarkEmpty();
    }
}

// Slot i shows entry i of the companion's item array, and the same index goes to the server as
// helperSlot. An entry counts as an orb only if the item table has a row for its id.
void HelperInfoDialog_cl::ShowOrbSlots(const OrbHelper& helper)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    for (int32_t i = 0; i < kOrbSlotCount; ++i)
    {
        VUserInterfaceItem& slot = m_equipmentSlots[static_cast<size_t>(i)];
        const STItemInfo& orb = helper.info.items[static_cast<size_t>(i)];
        if (!tables || !tables->GetItem(static_cast<uint32_t>(orb.itemId)))
        {
            slot.UpdateSlotInfo(false, 0);
            continue;
        }
        slot.Init(kDialogType, i, i, orb, kOrbContainer, true);
        slot.UpdateSlotInfo(true, 0);
    }
}

// Tells the movie which kind of friend's orb this companion has borrowed, as worked out by the
// store.
void HelperInfoDialog_cl::SetFriendEquipOrb(const OrbHelper& helper) const
{
    InvokeRoot("SetFriendEquipOrb", VScaleformValueArg{CHelperDatacontroller::BorrowedOrbKindOf(helper)});
}

// Checks the orb against the selected companion and sends the request; true means only that it was
// sent. Nothing is changed locally: the slots are redrawn when ReceiveEquip brings the companion's
// new record.
bool HelperInfoDialog_cl::Equip(const VUserInterfaceItem& item, int32_t slotIndex)
{
    // Has to precede everything else, because the index is used below to read the companion's item
    // array.
    if (!IsHelperOrbSlot(slotIndex))
    {
        CDebugLog::GetInstance()->ShowLog(0, "HelperInfoDialog_cl::Equip>> slot(%d) out of range", slotIndex);
        return false;
    }
    const OrbHelper* helper = OrbStore().FindHelper(m_selectedHelperId);
    const tb_Item* row = item.GetItemRow();
    const tb_Item_Classify* classify = item.GetClassifyRow();
    const GameTableManager* tables = GameTableManager::GetInstance();
    // Stays null when the companion or the tables are missing, so the single check below covers
    // those cases too.
    const tb_Helper* helperRow = helper && tables ? tables->GetHelper(static_cast<uint32_t>(helper->info.helperId)) : nullptr;
    if (!helper || !row || !classify || !helperRow) return false;
    // For example, an orb with classId 3 is refused with a pop-up for a companion of kind 2, while
    // one with classId 199 passes for both. This is the one refusal after which the player is told
    // the reason.
    if (row->classId != kAnyCompanionClass && row->classId != helperRow->kind)
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kOrbClassPopup, kOrbClassPopup, [](int32_t) { return true; });
        return false;
    }
    // Compares with the player's level, not the companion's; a level equal to the required one is
    // enough.
    if (LocalPlayerView::Level() < row->requiredLevel) return false;
    // Each orb fits exactly one slot: type 241 belongs to slot 1, so dropping it on slot 0 fails
    // because 241 is not 240.
    if (classify->SlotType != kFirstOrbSlotType + slotIndex) return false;
    const STItemInfo& current = helper->info.items[static_cast<size_t>(slotIndex)];
    // The same serverId means that this very orb already sits in the slot, so there is nothing to
    // ask for.
    if (current.serverId == item.GetItem().serverId) return false;
    STHelperEquipRequest request;
    // The request names both sides of the exchange: the orb with its place in the bag, and
    // whatever the companion's slot holds now. TakeOffInto fills the same record for the opposite
    // direction.
    request.sourceKind = classify->inventoryKind;
    request.sourceItemId = static_cast<int32_t>(row->id);
    request.sourceSlot = static_cast<int16_t>(item.GetContainerSlot());
    request.sourceServerId = item.GetItem().serverId;
    request.helperId = helper->info.helperId;
    request.slotItemId = current.itemId;
    request.helperSlot = static_cast<int16_t>(slotIndex);
    request.slotServerId = current.serverId;
    OrbSocket().send_eSUB_CMD_HELPER_EQUIP(request);
    return true;
}

bool HelperInfoDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex)
{
    return sourceSlot && Equip(*sourceSlot, targetIndex);
}

// The orb picks its own slot here: type 242 gives 242 - 240 = 2. Items of other types land outside
// 0 to 2, for example 243 gives 3, and are ignored without a message.
void HelperInfoDialog_cl::EquipFromInventory(const VUserInterfaceItem& item)
{
    const tb_Item_Classify* classify = item.GetClassifyRow();
    if (!classify) return;
    const int32_t slot = static_cast<int32_t>(classify->SlotType) - kFirstOrbSlotType;
    if (IsHelperOrbSlot(slot)) Equip(item, slot);
}

// Combines two sources: the companion comes from the store, while whether the slot is filled is
// read from the slot as drawn. The take-off, menu and menu-choice paths all pass through this
// check.
const OrbHelper* HelperInfoDialog_cl::SelectedWithOrb(int32_t slotIndex) const
{
    if (!IsHelperOrbSlot(slotIndex)) return nullptr;
    const OrbHelper* helper = OrbStore().FindHelper(m_selectedHelperId);
    const VUserInterfaceItem& slot = m_equipmentSlots[static_cast<size_t>(slotIndex)];
    return helper && !slot.IsEmpty() ? helper : nullptr;
}

// Finds a free place in the bag and leaves the request to TakeOffInto. It returns false, with no
// message, if there is no orb, no table row for it or no free place.
bool HelperInfoDialog_cl::TakeOff(int32_t slotIndex)
{
    if (!SelectedWithOrb(slotIndex)) return false;
    const VUserInterfaceItem& slot = m_equipmentSlots[static_cast<size_t>(slotIndex)];
    if (!slot.GetItemRow() || !slot.GetClassifyRow()) return false;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // One free place is enough for one orb. A missing inventory window gives -1 as well, so it is
    // handled like a full bag.
    const int32_t bagSlot = inventory ? inventory->FindEmptySlot(kOrbBagTab, 1) : -1;
    if (bagSlot < 0) return false;
    return TakeOffInto(slotIndex, slot.GetClassifyRow()->inventoryKind, static_cast<int16_t>(bagSlot));
}

// Uses the equip request in reverse: the source fields name the bag place that is to receive the
// orb, with item id and server id 0 because nothing is moved out of it. The place is not checked
// here, so the caller must pass a free one; TakeOff gets it from FindEmptySlot.
bool HelperInfoDialog_cl::TakeOffInto(int32_t slotIndex, uint8_t kind, int16_t bagSlot)
{
    const OrbHelper* helper = SelectedWithOrb(slotIndex);
    if (!helper) return false;
    const VUserInterfaceItem& slot = m_equipmentSlots[static_cast<size_t>(slotIndex)];
    STHelperEquipRequest request;
    request.sourceKind = kind;
    request.sourceItemId = 0;
    request.sourceSlot = bagSlot;
    request.sourceServerId = 0;
    request.helperId = helper->info.helperId;
    request.slotItemId = slot.GetItem().itemId;
    request.helperSlot = static_cast<int16_t>(slotIndex);
    request.slotServerId = slot.GetItem().serverId;
    OrbSocket().send_eSUB_CMD_HELPER_EQUIP(request);
    return true;
}

// Shows the context menu with its single take-off entry. The player's choice arrives later in
// OnRightMenuSelect, together with the slot index.
bool HelperInfoDialog_cl::OpenSlotMenu(int32_t slotIndex)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!SelectedWithOrb(slotIndex) || !panel) return false;
    panel->ContextMenu().SetShown(true);
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuType", VScaleformValueArg{kOrbRightMenuType});
    return panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuOpen",
                              VScaleformValueArg{VScaleformValue(m_menuText), VScaleformValue(kOrbTakeOffEntry),
                                                 VScaleformValue(true)});
}

void HelperInfoDialog_cl::OnRightMenuSelect(int32_t slotIndex, int32_t entry)
{
    // Checked again because the selection or the slot may have changed while the menu was open.
    if (!SelectedWithOrb(slotIndex)) return;
    if (entry == kOrbTakeOffEntry) TakeOff(slotIndex);
}

bool HelperInfoDialog_cl::ShowSlotToolTip(int32_t slotIndex)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // No tooltip appears while an icon is being dragged. Without a panel nothing can be dragged,
    // so the test then falls to the slot range alone.
    if ((panel && panel->Icons().IsDraggingIcon()) || !IsHelperOrbSlot(slotIndex)) return false;
    const VUserInterfaceItem& slot = m_equipmentSlots[static_cast<size_t>(slotIndex)];
    if (slot.IsEmpty()) return false;
    // The pointer-over flag is set even if there is no tooltip object; the tooltip-open flag
    // follows only once a tooltip has really been shown.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    CloseToolTip();
    if (ToolTip_cl* toolTip = GetToolTip())
    {
        toolTip->ShowItemTooltip(slot, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}

// The slot index is not needed, since whichever tooltip is open gets closed.
bool HelperInfoDialog_cl::HideSlotToolTip(int32_t)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    return true;
}

// The pointer leads into this dialog's own slot array, so its content changes when another
// companion is selected or the slots are redrawn. Empty slots give null, just like indices out of
// range.
VUserInterfaceItem* HelperInfoDialog_cl::SearchItemFromScaleformIndex(int32_t index)
{
    if (!IsHelperOrbSlot(index)) return nullptr;
    VUserInterfaceItem& slot = m_equipmentSlots[static_cast<size_t>(index)];
    return slot.IsEmpty() ? nullptr : &slot;
}

// Messages about other companions need no drawing: their new data is already in the store and is
// read when they are selected.
void HelperInfoDialog_cl::RedrawSelectedAfter(int32_t helperId)
{
    if (helperId != m_selectedHelperId) return;
    const OrbHelper* helper = OrbStore().FindHelper(helperId);
    if (!helper) return;
    SetHelperDetail(helper);
    SetFriendEquipOrb(*helper);
}

void HelperInfoDialog_cl::ReceiveEquip(const STHelperInfo& info)
{
    // The store must be updated first, because the redraw reads the companion back from it and
    // would otherwise show the old orbs.
    OrbStore().UpdateHelper(info);
    RedrawSelectedAfter(info.helperId);
}

void HelperInfoDialog_cl::ReceiveUpdateInfo(const STHelperInfo& info)
{
    ReceiveEquip(info);
}

void HelperInfoDialog_cl::AddFriendOrb(const CHelperDatacontroller::SupportOrbEntry& orb) const
{
    const bool known = orb.kind == kFriendAttackOrb || orb.kind == kFriendDefenceOrb;
    const std::u16string primary =
        known ? FormatUIString(orb.kind == kFriendAttackOrb ? kFriendOrbAttackText : kFriendOrbDefenceText,
                               {OrbNumber(static_cast<int32_t>(orb.primaryValue))})
              : std::u16string();
    const std::u16string secondary =
        known ? FormatUIString(kFriendOrbSecondaryText, {OrbNumber(static_cast<int32_t>(orb.secondaryValue))})
              : std::u16string();
    // The second value is a running position with six places to a group: group 2, slot 3 gives 2 *
    // 6 + 3 = 15. Positions stay distinct only while displaySlot is between 0 and 5.
    InvokeRoot("AddFriendOrb",
               VScaleformValueArg{VScaleformValue(orb.friendId),
                                  VScaleformValue(static_cast<int32_t>(orb.displayGroup) * 6 + orb.displaySlot),
                                  VScaleformValue(orb.kind),
                                  VScaleformValue(FormatUIString(kFriendOrbLevelText, {OrbNumber(orb.level)})),
                                  VScaleformValue(FriendOrbKindName(orb.kind)), VScaleformValue(orb.name),
                                  VScaleformValue(primary), VScaleformValue(secondary), VScaleformValue(orb.usable)});
}

void HelperInfoDialog_cl::ReceiveSupportList(const STHelperSupportList& list)
{
    OrbStore().SetSupportList(list.entries);
    // AddFriendOrb only appends, so the movie's list is emptied first. The new entries are then
    // read from the store rather than from the message.
    InvokeRoot("ClearFriendOrbList");
    for (const CHelperDatacontroller::SupportOrbEntry& orb : OrbStore().GetSupportList()) AddFriendOrb(orb);
}

void HelperInfoDialog_cl::ReceiveSupportEquip(const STHelperSupportEquipInfo& reply)
{
    OrbStore().UpdateSupportEquip(reply);
    // Here value2 holds the id of the companion that borrowed the orb. For one that is not
    // selected, the store's update is all that happens.
    if (reply.value2 != m_selectedHelperId) return;
    RedrawSelectedAfter(reply.value2);
    InvokeRoot("DelFriendOrb", VScaleformValueArg{reply.helper.value1});
}
