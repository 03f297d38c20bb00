// The equipment window itself: its movie texts, its opening and closing, and the player's gestures on its slots:
// a drop puts an item on, a double click or the menu's unequip entry takes one off into the inventory, the menu
// hands a worn item to the brooch or socket window or opens its help, and the pointer over a slot shows the
// item's tooltip.
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/CashShop/CashItemCatalogue.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>

namespace
{
constexpr uint16_t kEquipTextDoesNotFit = 52042;
constexpr uint16_t kEquipTextNoRoom = 52030;
constexpr uint16_t kEquipTextWeaponInMaze = 55018;
constexpr uint16_t kEquipArenaMatchingPopup = 29117;
// Matched against the SlotType of an item's classify row. An item with this key cannot be taken
// off by double click in the maze, and its unequip entry is greyed there.
constexpr uint8_t kEquipMainWeaponKey = 1;
constexpr uint8_t kDestroyedItem = 2;
constexpr uint8_t kCashTabValue = 2;
constexpr const char* kEquipWindowSound = "Window_Normal";
constexpr int32_t kEquipOpenSoundKind = 2;
constexpr int32_t kEquipCloseSoundKind = 3;
constexpr int32_t kEquipMenuType = 1;
// The eleven window texts, in the order the movie takes them.
constexpr uint16_t kEquipWindowTexts[] = {105, 107, 106, 53, 53208, 53209, 53210, 53212, 1109, 45123, 45041};
// The right-menu labels: brooch, socket, unequip, (never shown), help.
constexpr uint16_t kMenuLabelTexts[EquipmentDialog_cl::kMenuEntryCount] = {419, 414, 409, 406, 49501};

// Without a chat window the text is dropped silently, so callers still report the refusal through
// their own return value.
void ShowEquipChatText(uint16_t textId)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessage(textId);
}

// Null while there is no object manager or no player yet. The result goes unchecked into the
// panel's directing test.
const CMyPlayer* EquipLocalPlayer()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayer() : nullptr;
}

void PlayEquipWindowSound(int32_t kind)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound(kEquipWindowSound, kind);
}
} // namespace

// Each row gives the name the movie calls, the number of arguments and the handler. The handlers
// read their arguments by index, so a changed count must be matched in the handler.
const MovieCallbackRows<EquipmentDialog_cl> EquipmentDialog_cl::kCallbacks = {
    {"onLoadEquip", 1, &EquipmentDialog_cl::OnLoadEquip},
    {"EquipChangeTab", 1, &EquipmentDialog_cl::OnEquipChangeTab},
    {"onChangeSetEffect", 1, &EquipmentDialog_cl::OnChangeSetEffect},
    {"onClickEquipFashionItemSelect", 2, &EquipmentDialog_cl::OnFashionItemSelect},
    {"onEquipFashionIconMouseOver", 2, &EquipmentDialog_cl::OnFashionIconMouseOver},
    {"onEquipFashionIconMouseOut", MovieCallback<EquipmentDialog_cl>::kAnyArgs,
     &EquipmentDialog_cl::OnFashionIconMouseOut},
    {"onClickEquipPreviewTurn", 2, &EquipmentDialog_cl::OnClickPreviewTurn},
    {"onOverEquipPreviewArea", 1, &EquipmentDialog_cl::OnOverPreviewArea},
};

void EquipmentDialog_cl::SetEquipClass(const CPlayer& player) const
{
    // Class ids run from 1 to 6, so each promotion level gets its own block of six: class 3 is
    // sent as 3 unpromoted and as 3 + 6 * 1 = 9 at level 1.
    constexpr int32_t kClassesPerPromotion = 6;
    InvokeRoot("SetEquipClass",
               VScaleformValueArg{VScaleformValue(player.GetClassId() + kClassesPerPromotion * player.GetPromotionLevel())});
}

void EquipmentDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    SetRootClipName(kRootClip);
    // An existing catalogue is kept, so a repeated call does not throw away what it holds;
    // Deinitialize is where it goes.
    if (!m_fashionCatalogue) m_fashionCatalogue = std::make_unique<CashItemCatalogue>();
}

void EquipmentDialog_cl::Deinitialize()
{
    // Released before the catalogue and the base class go, so the model is hidden and the mouse
    // callbacks are taken off while the window is still whole.
    ReleasePreview();
    m_fashionCatalogue.reset();
    UIObjectOf::Deinitialize();
}

// The movie hands over its root clip: it gets the window's texts, and the clip is kept as the root.
ScaleformListenerResult_t EquipmentDialog_cl::OnLoadEquip(const VOnExternalInterfaceCall& call)
{
    const VScaleformValue& root = call.Arg(0);
    VScaleformMovieInstance* movie = root.GetMovie();
    VScaleformValue texts;
    if (root.IsObject() && movie && movie->CreateArray(texts))
    {
        // The movie tells the texts apart by position alone, so the order of the table is part of
        // the contract.
        for (const uint16_t id : kEquipWindowTexts)
            texts.PushBack(VScaleformValue(GetUIString(id)));
        root.Apply("SetEquipText", VScaleformValueArg{texts});
    }
    // The root is answered even if the text array could not be made; the window then merely goes
    // without its texts.
    return CreateListenerResult(kRootClip);
}

// The movie's tab buttons: the window keeps the tab they chose, as the brooch-set answer asks it whether the shape
// or costume tab is shown. The costume view marks and the preview of tabs 3 and 4 come with the costume view.
void EquipmentDialog_cl::OnEquipChangeTab(const VOnExternalInterfaceCall& call)
{
    // Stored before either view is prepared, and for every tab, since Open reads it later to
    // rebuild the view that was showing.
    m_selectTab = call.Arg(0).GetInt();
    if (m_selectTab == kCostumeViewTab) ShowCostumeViewMarks();
    if (m_selectTab != kFashionTab) return;
    BuildPreview();
    if (!m_previewRedress) return;
    CollectPreviewItems();
    DressPreview();
    m_previewRedress = false;
}

void EquipmentDialog_cl::OnFashionIconMouseOut(const VOnExternalInterfaceCall&)
{
    if (ToolTip_cl* tooltip = GetToolTip()) tooltip->RemoveTooltip(false);
}

// Sets up the one-time parts on the first opening, then refreshes everything that may have changed
// while the window was closed. The preview is built again here because Close releases it.
void EquipmentDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // Cleared on opening and again on closing, so an item picked for the brooch or socket window
    // in one visit is not taken for the target in the next.
    m_targetServerId = 0;
    m_setEffectRequested = false;
    // The flag outlives Close, so the tooltip lookup, the starting tab and the menu labels are
    // done once, and a later opening keeps the tab chosen last.
    if (!(GetRuntimeFlags() & kRuntimeOpenedOnce))
    {
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeOpenedOnce);
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        SetEquipSelectTab(1);
        // A missing label becomes an empty one: the window opens in full all the same.
        for (size_t entry = 0; entry < m_menuLabels.size(); ++entry)
            m_menuLabels[entry] = GetUIString(kMenuLabelTexts[entry]).substr(0, kMenuLabelLength);
    }
    // Comes before BuildPreview below, which draws to the bitmap of the same name. If the panel is
    // missing the registration is not marked as done, and the next opening tries again.
    RegisterPreviewBitmap();
    RefreshCoverMarks();
    RefreshBroochSlots();
    ShowGestureIcons();
    if (m_selectTab == kCostumeViewTab) ShowCostumeViewMarks();
    if (m_selectTab == kFashionTab) BuildPreview();
    PlayEquipWindowSound(kEquipOpenSoundKind);
    if (SoulStoneManagementDialog_cl* stones = FindDialog<SoulStoneManagementDialog_cl>(); IsOpenDialog(stones))
        stones->MarkEquippedItems(true);
}

void EquipmentDialog_cl::Close()
{
    m_targetServerId = 0;
    m_setEffectRequested = false;
    // Ends the scene and its mouse callbacks, which would otherwise go on after the window is gone
    // from view.
    ReleasePreview();
    if (m_fashionCatalogue) m_fashionCatalogue->ClearPreviews();
    UIObjectOf::Close();
    CloseToolTip();
    PlayEquipWindowSound(kEquipCloseSoundKind);
}

void EquipmentDialog_cl::ClearAll()
{
    for (Container& container : m_containers)
        for (VUserInterfaceItem& cell : container)
        {
            // A filled cell is updated while it still holds its item; the blank cell assigned next
            // no longer knows what was there.
            if (!cell.IsEmpty()) cell.UpdateSlotInfo(false, 0);
            cell = VUserInterfaceItem();
        }
    // Queued changes go with the items, so none is left over from the contents just cleared.
    m_pendingChanges.clear();
}

// Ability items go back to the bag, and every other kind, gear included, to the costume container.
// The search for a free slot and the move packet both use this answer, so the slot number always
// belongs to the container named in the packet.
int32_t EquipmentDialog_cl::ReturnKindOf(int32_t containerKind)
{
    return containerKind == kAbilityContainer ? InventoryDialog_cl::kBagContainer
                                              : InventoryDialog_cl::kCostumeContainer;
}

// Checks the drop from cheap to costly and hands the move to the inventory. False means nothing
// was asked for; true means the move was handed over, not that the item is already worn.
bool EquipmentDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t movieIndex)
{
    if (!sourceSlot || sourceSlot->IsEmpty() || !sourceSlot->GetClassifyRow()) return false;
    int32_t group = 0;
    int32_t slot = 0;
    if (!ScaleformIndexToSlot(movieIndex, group, slot)) return false;
    const uint8_t key = sourceSlot->GetClassifyRow()->SlotType;
    const int32_t sourceKind = sourceSlot->GetContainerKind();
    if (group == kAbilityGroup)
    {
        const uint8_t slotKey = AbilitySlotKey(slot);
        // Key 0 marks a slot that takes nothing. It is tested on its own, since an item whose own
        // key is 0 would otherwise match it.
        if (slotKey == 0 || slotKey != key)
        {
            ShowEquipChatText(kEquipTextDoesNotFit);
            return false;
        }
    }
    else
    {
        // A worn gear or costume part does not move between the worn slots.
        if (sourceKind == kGearContainer || sourceKind == kCostumeContainer) return false;
        // Part slots follow the keys in one unbroken run: slot 0 takes kFirstPartKey and slot 3
        // takes kFirstPartKey + 3. A new part has to keep that order.
        if (key != kFirstPartKey + slot)
        {
            ShowEquipChatText(kEquipTextDoesNotFit);
            return false;
        }
    }
    const int32_t destinationKind = KindOfGroup(group);
    // An item dropped back on its own slot is refused without a message. A move to another ability
    // slot with the same key still goes through.
    if (sourceKind == destinationKind && sourceSlot->GetContainerSlot() == slot) return false;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory || !inventory->CheckEquipRequirement(sourceSlot, true)) return false;
    const int32_t itemId = sourceSlot->GetItem().itemId;
    inventory->EquipByMove(sourceSlot,
                           {sourceSlot->GetSlotPos(),
                            {static_cast<uint8_t>(destinationKind), itemId, static_cast<int16_t>(slot)}});
    return true;
}

// The caller must have found freeSlot in the container ReturnKindOf names for this cell; it is not
// checked again here. The worn cell is left as it is, as this only sends the request.
void EquipmentDialog_cl::SendUnequip(const VUserInterfaceItem& cell, int32_t freeSlot)
{
    const int32_t kind = cell.GetContainerKind();
    const int32_t itemId = cell.GetItem().itemId;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_MOVE(
        {{static_cast<uint8_t>(kind), itemId, static_cast<int16_t>(cell.GetContainerSlot())},
         {static_cast<uint8_t>(ReturnKindOf(kind)), itemId, static_cast<int16_t>(freeSlot)}});
    // The flag is set when ItemMouseOver shows a tooltip. An open one is told which worn slot the
    // item is leaving.
    if (!(GetRuntimeFlags() & kRuntimeTooltipOpen)) return;
    if (ToolTip_cl* tooltip = GetToolTip()) tooltip->TrackMovedItem(kind, cell.GetContainerSlot());
}

bool EquipmentDialog_cl::DoubleClickItem(int32_t movieIndex)
{
    const VUserInterfaceItem* cell = SearchItemFromScaleformIndex(movieIndex);
    // An item can cover several slots, and only its main one answers the double click.
    if (!cell || !cell->IsMainSlot()) return false;
    if (BattleArenaMatchState::GetInstance().GetMatchingPhase() != 0)
    {
        if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kEquipArenaMatchingPopup, kEquipArenaMatchingPopup, {});
        // Counts as handled although nothing is taken off: the popup is the answer to the gesture.
        return true;
    }
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // A missing inventory window gives -1 and so ends in the same "no room" text as a full
    // container.
    const int32_t freeSlot = inventory ? inventory->FindEmptySlot(ReturnKindOf(cell->GetContainerKind()), 1) : -1;
    if (freeSlot < 0)
    {
        ShowEquipChatText(kEquipTextNoRoom);
        return false;
    }
    const tb_Item_Classify* classify = cell->GetClassifyRow();
    if (classify && classify->SlotType == kEquipMainWeaponKey && CPacketParser::GetInstance().IsInMaze())
    {
        ShowEquipChatText(kEquipTextWeaponInMaze);
        return false;
    }
    if (!InGamePanel_cl::CanEquipDuringDirecting(EquipLocalPlayer(), classify)) return false;
    SendUnequip(*cell, freeSlot);
    return true;
}

// Decides between leaving an entry out, showing it greyed and letting it be chosen. Entries that
// make no sense for the slot are hidden, while those blocked for the moment, such as unequip with
// a full container, are greyed.
int32_t EquipmentDialog_cl::MenuEntryState(const VUserInterfaceItem& cell, int32_t group, int32_t entry) const
{
    const bool inMaze = CPacketParser::GetInstance().IsInMaze();
    const tb_Item* row = cell.GetItemRow();
    const tb_Item_Classify* classify = cell.GetClassifyRow();
    switch (entry)
    {
    case kMenuBrooch:
        if (group == kAbilityGroup || inMaze || !cell.IsMainSlot()) return kEntryHidden;
        return FindDialog<BroachDialog_cl>() && BroachDialog_cl::HasBroochSockets(cell.GetItem()) ? kEntryEnabled
                                                                                                    : kEntryDisabled;
    case kMenuSocket:
    {
        if (group != kAbilityGroup || inMaze || !row || !classify || row->socketId == 0 ||
            classify->inventoryKind == kCashTabValue || cell.GetItem().condition == kDestroyedItem)
            return kEntryHidden;
        const tb_Socket* socket = GameTableManager::GetInstance()->FindSocket(row->socketId);
        // A socket id alone is not enough: a row that is missing or has no slots hides the entry
        // too.
        return socket && socket->slotCount > 0 ? kEntryEnabled : kEntryHidden;
    }
    case kMenuUnequip:
    {
        if (!cell.IsMainSlot()) return kEntryHidden;
        if ((classify && classify->SlotType == kEquipMainWeaponKey && inMaze) ||
            !InGamePanel_cl::CanEquipDuringDirecting(EquipLocalPlayer(), classify))
            return kEntryDisabled;
        const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        if (!inventory) return kEntryHidden;
        return inventory->FindEmptySlot(ReturnKindOf(cell.GetContainerKind()), 1) >= 0 ? kEntryEnabled
                                                                                        : kEntryDisabled;
    }
    case kMenuHelp:
        return classify && classify->HelpId() > 0 ? kEntryEnabled : kEntryHidden;
    default:
        return kEntryHidden;
    }
}

bool EquipmentDialog_cl::OpenRightMenu(int32_t movieIndex)
{
    int32_t group = 0;
    int32_t slot = 0;
    const VUserInterfaceItem* cell = SearchItemFromScaleformIndex(movieIndex);
    if (!cell || !ScaleformIndexToSlot(movieIndex, group, slot)) return false;
    std::vector<int32_t> shown;
    std::vector<bool> enabled;
    for (int32_t entry = 0; entry < kMenuEntryCount; ++entry)
        if (const int32_t state = MenuEntryState(*cell, group, entry); state != kEntryHidden)
        {
            shown.push_back(entry);
            enabled.push_back(state == kEntryEnabled);
        }
    // Nothing to offer is no failure, so the click counts as handled and no empty menu opens.
    if (shown.empty()) return true;
    const VScaleformValue iconManager = GetIconManagerValue();
    // Tested before the panel is told a menu is open, so it is not left in that state when the
    // movie cannot show one.
    if (iconManager.IsUndefined()) return false;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetMenuOpen(true);
    iconManager.Apply("RightMenuType", VScaleformValueArg{kEquipMenuType});
    const auto count = static_cast<uint32_t>(shown.size());
    // Three blocks of equal length: labels, entry numbers, enabled flags. With brooch, unequip and
    // help shown, count is 3, the labels take 0 to 2, the numbers 0, 2 and 4 take places 3 to 5,
    // and the flags 6 to 8.
    VScaleformValueArg args(count * 3);
    for (uint32_t n = 0; n < count; ++n)
    {
        args.Set(n, VScaleformValue(m_menuLabels[static_cast<size_t>(shown[n])]));
        // The entry number is sent along because hidden entries shift the rows: unequip may stand
        // second in the menu and is still entry 2.
        args.Set(count + n, VScaleformValue(shown[n]));
        // std::vector<bool> yields a proxy object, so the cast makes it a real bool before it is
        // wrapped.
        args.Set(2 * count + n, VScaleformValue(static_cast<bool>(enabled[n])));
    }
    return iconManager.Apply("RightMenuOpen", args);
}

// Looks the cell up afresh, as the slot may have emptied since the menu opened. True means the
// choice was taken in, even where it led to no action.
bool EquipmentDialog_cl::RightMenuAction(int32_t movieIndex, int32_t entry)
{
    const VUserInterfaceItem* cell = SearchItemFromScaleformIndex(movieIndex);
    InGamePanel_cl* panel = GetInGamePanel();
    if (!cell || !panel || entry < 0 || entry >= kMenuEntryCount) return false;
    const int64_t serverId = cell->GetItem().serverId;
    if (entry == kMenuBrooch)
    {
        BroachDialog_cl* brooch = panel->Find<BroachDialog_cl>();
        if (!brooch) return false;
        m_targetServerId = serverId;
        brooch->SetBroochItem(serverId);
        // The item is set first so the window opens on it. Toggle would close a window already
        // open, hence the test.
        if (!brooch->IsOpen()) panel->Toggle(BroachDialog_cl::kDialogType, nullptr);
    }
    else if (entry == kMenuSocket)
    {
        SocketDialog_cl* socket = panel->Find<SocketDialog_cl>();
        if (!socket) return false;
        m_targetServerId = serverId;
        socket->SetTargetItemId(serverId);
        if (socket->IsOpen())
            socket->RefreshTargetItem();
        else
            panel->Toggle(SocketDialog_cl::kDialogType, nullptr);
    }
    else if (entry == kMenuUnequip)
    {
        // Repeated here because matching can begin while the menu is open, and MenuEntryState does
        // not look at it.
        if (BattleArenaMatchState::GetInstance().GetMatchingPhase() != 0)
        {
            if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kEquipArenaMatchingPopup, kEquipArenaMatchingPopup, {});
            return true;
        }
        const InventoryDialog_cl* inventory = panel->Find<InventoryDialog_cl>();
        const int32_t freeSlot = inventory ? inventory->FindEmptySlot(ReturnKindOf(cell->GetContainerKind()), 1) : -1;
        // With no free slot the choice does nothing and gives no message; the menu already greys
        // the entry in that case.
        if (freeSlot >= 0) SendUnequip(*cell, freeSlot);
    }
    else if (entry == kMenuHelp && cell->GetItemRow() && cell->GetClassifyRow())
    {
        CHelpDataManager::GetInstance().OpenHelpDialog(cell->GetClassifyRow()->HelpId());
    }
    return true;
}

bool EquipmentDialog_cl::ItemMouseOver(int32_t movieIndex)
{
    // The flag and the hovered slot are recorded before any check, so they also hold for a slot
    // that shows no tooltip.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    SetLastHoveredSlot(movieIndex);
    int32_t group = 0;
    int32_t slot = 0;
    if (!ScaleformIndexToSlot(movieIndex, group, slot)) return false;
    const VUserInterfaceItem* cell = GetItemSlot(KindOfGroup(group), slot);
    if (!cell)
    {
        CloseToolTip();
        return false;
    }
    ToolTip_cl* tooltip = GetToolTip();
    if (!tooltip) return true;
    CloseToolTip();
    // A covered slot that is not the main one shows the item's main cell, found through the shared
    // server id. Ability slots show their own cell directly.
    const VUserInterfaceItem* shown = group == kAbilityGroup || cell->IsMainSlot()
                                          ? cell
                                          : FindItemSlotBySerial(cell->GetItem().serverId);
    if (!shown) return true;
    const VUserInterfaceItem copy = *shown;
    tooltip->ShowItemTooltip(copy, nullptr, nullptr, nullptr, nullptr, 0, false);
    // Set after CloseToolTip and once the tooltip is up, so SendUnequip can tell that there is one
    // to inform.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    return true;
}

bool EquipmentDialog_cl::ItemMouseOut(int32_t movieIndex)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    // The tooltip is closed whatever the index; the result only tells the caller whether a cell
    // was found there.
    return SearchItemFromScaleformIndex(movieIndex) != nullptr;
}
