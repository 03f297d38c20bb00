// The play scene's handlers of the inventory contents (main 8): the full lists as the character enters, items the
// server creates, updates, reduces and breaks, rows the player unlocks, and the server's sorted order of a tab. The
// client keeps its copy of each container in the slots of the dialog that shows it.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "GameClient/UI/Inventory/TabPageChoice.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

namespace
{
// Container kind of the league inventory. The create handler tests it after the inventory, bank
// and cube kinds, and the break handler after the equipment kinds too, so a value shared with one
// of those would never reach the league dialog.
constexpr int32_t kLeagueInventoryKind = 15;
// The two reason codes that bring up the item gain notice. ITEM_CREATE finds its reason in the
// tail byte of the list, ITEM_REDUCE in a field of its own record.
constexpr uint8_t kItemGainReasonA = 4;
constexpr uint8_t kItemGainReasonB = 17;
// Notice kind handed to the HUD. It shares the value 4 with kItemGainReasonA and
// kItemNoticeColour, but the three are unrelated and can change separately.
constexpr int32_t kItemGainNotice = 4;
constexpr uint16_t kCubeItemsText = 18083;
constexpr int32_t kItemNoticeChannel = 7;
constexpr int32_t kItemNoticeColour = 4;

// A kind belongs to the inventory when the dialog has a tab for it; a negative tab index means it
// has none. The handlers choose their target dialog by this test, so a new inventory tab is picked
// up here without further changes.
bool IsInventoryContainer(int32_t kind)
{
    return InventoryDialog_cl::TabOfKind(kind) >= 0;
}

bool IsBankContainer(int32_t kind)
{
    return BankDialog_cl::TabOfKind(kind) >= 0;
}

// One reason covers a whole ITEM_CREATE list, while in ITEM_REDUCE it covers the single slot named
// there.
bool IsItemGainReason(uint8_t reason)
{
    return reason == kItemGainReasonA || reason == kItemGainReasonB;
}

// Called once per message by the create, update and reduce handlers, after their slot writes, so
// that the quick slots are refreshed from the final counts. Without the dialog it does nothing.
void RefreshQuickItemSlots()
{
    if (QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>()) quickSlots->RefreshItemSlots();
}

// Needs the object manager, the player's own object and the HUD. If one of them is absent the
// notice is dropped, and the caller still changes the slot as usual.
void ShowItemGainNotice(int32_t itemId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (me && hud) hud->ShowGainNotice(me, kItemGainNotice, itemId);
}

// A null cell answers false, so the result of GetSlot can be passed in unchecked, as ITEM_BREAK
// does.
bool IsShopCoinItem(const VUserInterfaceItem* cell)
{
    return cell && cell->GetItem().itemId == ShopDialog_cl::kCoinItemId;
}

void PostItemNotice(const std::u16string& text)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddMessage(text, 0, nullptr, kItemNoticeChannel, kItemNoticeColour, nullptr);
}

// Opens rows of an inventory, bank or cube kind: its base rows plus the extra ones, with the slot array's size.
void OpenContainerRows(int32_t kind, int32_t extraRows, int32_t slotCount, InventoryDialog_cl* inventory,
                       BankDialog_cl* bank, CubeInventoryDialog_cl* cube)
{
    // extraRows counts from the kind's base and not from what is open now. With a base of 5 and 2
    // extra rows the dialog is given 7, and the same message again gives 7, not 9. The dialog
    // pointers may be null, which ITEM_ADD_SLOT relies on.
    if (IsInventoryContainer(kind) && inventory)
        inventory->SetOpenRows(kind, InventoryDialog_cl::BaseRowsOf(kind) + extraRows, slotCount);
    else if (IsBankContainer(kind) && bank)
        bank->SetSlotCount(kind, BankDialog_cl::BaseUnitsOf(kind) + extraRows, slotCount);
    else if (kind == CubeInventoryDialog_cl::kCubeContainer && cube)
        cube->SetSlotCount(CubeInventoryDialog_cl::kBaseRows + extraRows, slotCount);
}

// The cube keeps the counts it had: the server's order only moves its items.
// An open cash shop dresses its fitting model again once a worn item has changed.
void RedressCashShopModel(bool equipmentChanged)
{
    // The flag is tested here so that handlers can call this unconditionally after their slot
    // changes, once per message however many worn items were affected.
    if (!equipmentChanged) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>(); shop && shop->GetVisible()) shop->ApplyPreviewLook();
}

// Rebuilds the cube by matching serials. If serial 10 lies in slot 0 and serial 20 in slot 1, the
// entries 20 to slot 0 and 10 to slot 1 swap the two, each with the record it had before.
void LineUpCube(CubeInventoryDialog_cl& cube, const std::vector<STItemLineUpEntry>& entries)
{
    // The copy has to be taken before ClearAllSlots, because the entries carry only serials and
    // places; the item records themselves come from here.
    const std::vector<STItemInfo> collected = cube.CollectItems();
    cube.ClearAllSlots();
    for (const STItemLineUpEntry& entry : entries)
    {
        const auto found = std::find_if(collected.begin(), collected.end(),
                                        [&](const STItemInfo& item) { return item.serverId == entry.itemSerial; });
        // A serial the cube does not hold is skipped and its slot stays empty. An item that no
        // entry names is not put back, so the order is expected to list the whole cube.
        if (found != collected.end()) cube.SetSlotItem(entry.slotPos, *found);
    }
}
} // namespace

// The whole inventory and the worn items as the character enters; the slots are written over, not emptied first.
void PlayScene::receive_eSUB_CMD_ITEM_INVEN_INFO(XPacket& packet)
{
    STItemListInfo list;
    if (!ReadRecord(packet, list)) return;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>();
    // All three dialogs are required: if one is missing the whole list is dropped, including the
    // items meant for the other two.
    if (!inventory || !equipment || !quickSlots) return;
    for (const STItemSlotItemInfo& element : list.items)
    {
        // Kinds that are neither worn nor inventory kinds are passed over without a message.
        if (EquipmentDialog_cl::IsEquipmentKind(element.containerKind))
            equipment->SetSlotItem(element.containerKind, element.slot, element.item);
        else if (IsInventoryContainer(element.containerKind))
            inventory->UpdateSlotItem(element.containerKind, element.slot, element.item);
    }
    // The marks, the set information and the quick slots follow the loop because they depend on
    // the complete contents, not on single items.
    equipment->ShowCostumeViewMarks();
    equipment->RefreshSetInfo();
    quickSlots->RefreshItemSlots();
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->UpdateEnduranceGrade();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_INVEN_INFO");
}

void PlayScene::receive_eSUB_CMD_ITEM_BANK_INFO(XPacket& packet)
{
    // The dialog is looked up before the packet is read, so without a bank nothing is parsed. The
    // items are added with the kind each element names, and the bank is not emptied here first.
    BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    if (!bank) return;
    STItemListInfo list;
    if (!ReadRecord(packet, list)) return;
    for (const STItemSlotItemInfo& element : list.items)
        bank->AddItem(element.containerKind, element.slot, element.item);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BANK_INFO");
}

// The cube's whole contents: what it showed before is gone.
void PlayScene::receive_eSUB_CMD_ITEM_CUBE_INFO(XPacket& packet)
{
    STItemListInfo list;
    if (!ReadRecord(packet, list)) return;
    CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>();
    if (!cube) return;
    // Cleared only after the record has been read in full, so an unreadable packet leaves the
    // shown contents as they were. An empty list is valid and leaves the cube empty.
    cube->ClearAllSlots();
    for (const STItemSlotItemInfo& element : list.items)
        if (element.containerKind == CubeInventoryDialog_cl::kCubeContainer)
            cube->SetSlotItem(element.slot, element.item);
}

void PlayScene::receive_eSUB_CMD_ITEM_OPEN_SLOT_INFO(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_OPEN_SLOT_INFO");
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>();
    // Stricter than ITEM_ADD_SLOT: one missing dialog discards the entries of all containers, not
    // just its own.
    if (!inventory || !bank || !cube) return;
    STOpenSlotInfo list;
    if (!ReadRecord(packet, list)) return;
    for (const STOpenSlotEntry& entry : list.entries)
        OpenContainerRows(entry.containerKind, entry.openExtra, entry.slotTotal, inventory, bank, cube);
}

// The reply to the player's unlock: the kind's rows grow and the window shows where the lock line now is.
void PlayScene::receive_eSUB_CMD_ITEM_ADD_SLOT(XPacket& packet)
{
    STItemAddSlotInfo added;
    if (!ReadRecord(packet, added)) return;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>();
    // The rows must be opened before SetSlotExpandOpen below, which otherwise would show the lock
    // line for the old row count. openExtra is the kind's total above its base, as in
    // ITEM_OPEN_SLOT_INFO, and not the number just bought.
    OpenContainerRows(added.containerKind, added.openExtra, added.slotTotal, inventory, bank, cube);
    if (IsInventoryContainer(added.containerKind) && inventory)
        inventory->SetSlotExpandOpen();
    else if (IsBankContainer(added.containerKind) && bank)
        bank->SetSlotExpandOpen();
    else if (added.containerKind == CubeInventoryDialog_cl::kCubeContainer && cube)
        cube->SetSlotExpandOpen();
    // Sounds for each reply that could be read, even when the dialog of that kind does not exist.
    CUISoundManager::GetInstance().PlayInSound("Inven_Add", 0);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_ADD_SLOT");
}

void PlayScene::receive_eSUB_CMD_ITEM_CREATE(XPacket& packet)
{
    STItemListInfo list;
    if (!ReadRecord(packet, list)) return;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    // Inventory and bank are dereferenced after the loop whatever the list holds, so both must
    // exist. The cube, league and quick menu dialogs are optional, and elements for a missing one
    // are skipped.
    if (!inventory || !bank) return;
    CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>();
    LeagueInventoryDialog_cl* league = FindDialog<LeagueInventoryDialog_cl>();
    QuickMenuDialog_cl* quickMenu = FindDialog<QuickMenuDialog_cl>();
    // These gather the slots offered during the loop; the dialogs are turned to a tab only
    // afterwards, when every item is in place.
    TabPageChoice inventoryChoice;
    TabPageChoice bankChoice;
    int32_t cubeItems = 0;
    for (const STItemSlotItemInfo& element : list.items)
    {
        const int32_t kind = element.containerKind;
        if (IsInventoryContainer(kind))
        {
            // The reason belongs to the list, so it holds for each inventory item in it: three
            // items with tail 17 call for three notices, and with tail 5 for none.
            if (IsItemGainReason(list.listTail)) ShowItemGainNotice(element.item.itemId);
            inventory->AddItem(kind, element.slot, element.item, false);
            // While the inventory is hidden, the quick menu's count for it is raised once per
            // element, not by the size of the stack.
            if (!inventory->GetVisible() && quickMenu) quickMenu->AddNotifyCount(InventoryDialog_cl::kDialogType);
            inventoryChoice.Offer(kind, element.slot);
        }
        else if (IsBankContainer(kind))
        {
            bank->AddItem(kind, element.slot, element.item);
            bankChoice.Offer(kind, element.slot);
        }
        else if (kind == CubeInventoryDialog_cl::kCubeContainer && cube)
        {
            cube->SetSlotItem(element.slot, element.item);
            // Counts elements, not pieces: one stack of 50 adds 1 to the number in the chat line.
            ++cubeItems;
        }
        else if (kind == kLeagueInventoryKind && league)
            league->AddItem(kind, element.slot, element.item);
    }
    inventoryChoice.ShowOn(*inventory, &InventoryDialog_cl::ShowTabOfSlot);
    bankChoice.ShowOn(*bank, &BankDialog_cl::SelectTabForItem);
    // One chat line sums up the message, and a list without cube items posts none.
    if (cubeItems > 0) PostItemNotice(FormatUIStringNumber(kCubeItemsText, cubeItems));
    RefreshQuickItemSlots();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_CREATE");
}

// New counters, counts and limit dates of items the player holds; a worn item named here comes off.
void PlayScene::receive_eSUB_CMD_ITEM_UPDATE(XPacket& packet)
{
    STItemListInfo list;
    if (!ReadRecord(packet, list)) return;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    if (!inventory || !bank) return;
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>();
    // Collects over the loop so that the fitting model is dressed once at the end.
    bool equipmentChanged = false;
    for (const STItemSlotItemInfo& element : list.items)
    {
        const int32_t kind = element.containerKind;
        if (EquipmentDialog_cl::IsEquipmentKind(kind))
        {
            // Without the equipment dialog nothing was taken off, so the flag stays unset and the
            // model is left alone.
            if (!equipment) continue;
            equipment->RemoveSlotItem(kind, element.slot);
            equipmentChanged = true;
        }
        else if (IsInventoryContainer(kind))
        {
            // A positive count writes the new record into the slot; zero or less means the item is
            // used up and the slot is emptied.
            if (element.item.count > 0)
                inventory->UpdateSlotRecord(kind, element.slot, element.item);
            else
                inventory->RemoveItem(kind, element.slot, false);
        }
        else if (kind == 5 || kind == 6 || kind == 16 || kind == 17)
        {
            // The same rule on the count as for the inventory, but here only the count is taken
            // over and the rest of the record is ignored.
            if (element.item.count > 0)
                bank->SetItemCount(kind, element.slot, element.item.count);
            else
                bank->RemoveItem(kind, element.slot);
        }
        else if (kind == CubeInventoryDialog_cl::kCubeContainer && cube)
            cube->ClearSlot(element.slot);
    }
    RefreshQuickItemSlots();
    RedressCashShopModel(equipmentChanged);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_UPDATE");
}

void PlayScene::receive_eSUB_CMD_ITEM_REDUCE(XPacket& packet)
{
    STItemReduceInfo reduced;
    if (!ReadRecord(packet, reduced)) return;
    const int32_t kind = reduced.containerKind;
    bool coinsChanged = false;
    if (IsInventoryContainer(kind))
    {
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        // The coin test and the gain notice need the item id, so both read the cell before its
        // count changes. With no dialog or no cell the reduction is skipped.
        if (const VUserInterfaceItem* cell = inventory ? inventory->GetSlot(kind, reduced.slot) : nullptr)
        {
            coinsChanged = IsShopCoinItem(cell);
            if (IsItemGainReason(reduced.reason)) ShowItemGainNotice(cell->GetItem().itemId);
            // The message carries the count that remains, not the amount taken: a stack of 10 that
            // loses 3 arrives as 7 and is set as it is.
            inventory->SetSlotCount(kind, reduced.slot, reduced.count, 0);
        }
    }
    else if (IsBankContainer(kind))
    {
        if (BankDialog_cl* bank = FindDialog<BankDialog_cl>()) bank->SetItemCount(kind, reduced.slot, reduced.count);
    }
    RefreshQuickItemSlots();
    // The NPC shop shows how many coin items the player holds.
    if (coinsChanged) ShopDialog_cl::RefreshOpenShopCurrency(ShopDialog_cl::kCurrencyCoinItem);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_REDUCE");
}

void PlayScene::receive_eSUB_CMD_ITEM_BREAK(XPacket& packet)
{
    STItemSlotRef broken;
    if (!ReadRecord(packet, broken)) return;
    const int32_t kind = broken.containerKind;
    bool coinsChanged = false;
    bool equipmentChanged = false;
    if (EquipmentDialog_cl::IsEquipmentKind(kind))
    {
        if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>())
        {
            // The item comes off before the status window is updated, so that its figures are set
            // without it. The flag is raised only here, where a worn item could really be removed.
            equipment->RemoveSlotItem(kind, broken.slot);
            equipmentChanged = true;
            if (StatusDialog_cl* status = FindDialog<StatusDialog_cl>(); IsOpenDialog(status)) status->SetSubStatus();
        }
    }
    else if (IsInventoryContainer(kind))
    {
        if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
        {
            // The coin test has to come before RemoveItem, since afterwards the slot no longer
            // tells which item it held.
            coinsChanged = IsShopCoinItem(inventory->GetSlot(kind, broken.slot));
            inventory->RemoveItem(kind, broken.slot, true);
        }
    }
    else if (IsBankContainer(kind))
    {
        if (BankDialog_cl* bank = FindDialog<BankDialog_cl>()) bank->RemoveItem(kind, broken.slot);
    }
    else if (kind == CubeInventoryDialog_cl::kCubeContainer)
    {
        if (CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>()) cube->ClearSlot(broken.slot);
    }
    else if (kind == kLeagueInventoryKind)
    {
        if (LeagueInventoryDialog_cl* league = FindDialog<LeagueInventoryDialog_cl>())
            league->RemoveItemAndTooltip(broken.slot);
    }
    // The NPC shop shows how many coin items the player holds.
    if (coinsChanged) ShopDialog_cl::RefreshOpenShopCurrency(ShopDialog_cl::kCurrencyCoinItem);
    // The rank tab counts the materials the player carries.
    if (RandomOptionChangeDlg_cl* options = FindDialog<RandomOptionChangeDlg_cl>();
        IsOpenDialog(options) && options->GetTab() == RandomOptionChangeDlg_cl::kRankTab)
        options->SetItemRankChangeMaterialInfo();
    // Does nothing unless a worn item broke; the other containers do not affect the fitting model.
    RedressCashShopModel(equipmentChanged);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BREAK");
}

// The server's sorted order of one container, named by the kind of its first element.
void PlayScene::receive_eSUB_CMD_ITEM_LINE_UP(XPacket& packet)
{
    STItemLineUpInfo list;
    if (!ReadRecord(packet, list)) return;
    // front() on an empty vector is undefined, so an empty order goes straight to the log line and
    // changes nothing.
    if (!list.entries.empty())
    {
        // The first element decides for the whole list; the kinds of later entries are not
        // compared with it, so one message must describe one container.
        const int32_t kind = list.entries.front().invenType;
        if (IsInventoryContainer(kind))
        {
            if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
                inventory->LineUp(kind, list.entries);
        }
        else if (IsBankContainer(kind))
        {
            if (BankDialog_cl* bank = FindDialog<BankDialog_cl>()) bank->LineUp(kind, list.entries);
        }
        else if (kind == CubeInventoryDialog_cl::kCubeContainer)
        {
            // The inventory and bank dialogs reorder themselves, while the cube is rebuilt from
            // outside by the helper above.
            if (CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>()) LineUpCube(*cube, list.entries);
        }
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_LINE_UP");
}
