// The play scene's handlers of the socket and brooch messages of the item and item-crafting commands (mains 8
// and 24): the socket records of the player's items loaded, updated, equipped, activated and detached, the soul
// stones upgraded, extracted and exchanged, a brooch's code, composition and removal, and the brooch-set effect
// chosen.
#include <algorithm>
#include <string>

#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachComposeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kEquippedText = 819;
constexpr uint16_t kDetachedText = 829;
constexpr uint16_t kActivatedText = 830;
// The item whose name the pop-up of a removal refused for it names.
constexpr int32_t kRemovalToolItem = 834000016;

void StoreSockets(const STSocketList& list)
{
    CMySocketManager& sockets = CMySocketManager::GetInstance();
    for (const STSocketInfo& record : list.sockets)
        sockets.SetSocketInfo(&record);
}

// The inventory slot holding the item is drawn again from its own record, in its own container.
void RefreshItemSlot(int64_t serverId)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const int32_t slot = inventory ? inventory->FindSlotByServerId(serverId) : -1;
    if (slot < 0) return;
    const VUserInterfaceItem& cell = *inventory->SearchItemFromSlotIndex(slot);
    const STItemInfo item = cell.GetItem();
    inventory->UpdateSlotItem(cell.GetContainerKind(), slot, item);
}

void RefreshSocketDialog(int64_t target)
{
    if (SocketDialog_cl* dialog = FindDialog<SocketDialog_cl>())
    {
        dialog->SetTargetItemId(target);
        dialog->RefreshTargetItem();
    }
}

void PostSystemLine(uint16_t textId)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, 0, nullptr);
}

// The item of the socket dialog while the player has it open; 0 when it is closed or shows no item.
int64_t ShownSocketTarget()
{
    const SocketDialog_cl* dialog = FindDialog<SocketDialog_cl>();
    return dialog && dialog->GetVisible() ? dialog->GetTargetItemId() : 0;
}

bool AllRecordsOf(const STSocketList& list, int64_t serverId)
{
    return std::all_of(list.sockets.begin(), list.sockets.end(),
                       [serverId](const STSocketInfo& record) { return record.itemServerId == serverId; });
}

// A shown soul-stone dialog, or null.
SoulStoneManagementDialog_cl* ShownSoulStones()
{
    SoulStoneManagementDialog_cl* dialog = FindDialog<SoulStoneManagementDialog_cl>();
    return dialog && dialog->GetVisible() ? dialog : nullptr;
}

// A shown soul-stone dialog on the tab, or null.
SoulStoneManagementDialog_cl* ShownSoulStonesOn(int32_t tab)
{
    SoulStoneManagementDialog_cl* dialog = ShownSoulStones();
    return dialog && dialog->GetTab() == tab ? dialog : nullptr;
}

void RefreshShownSoulStones()
{
    if (SoulStoneManagementDialog_cl* dialog = ShownSoulStones()) dialog->RefreshTab(true, 0);
}

// The server's error code opens its own pop-up; true when there was one.
bool OpenErrorPopup(int32_t code)
{
    if (code <= 0) return false;
    PlayScene::OpenServerPopup(code);
    return true;
}

// A shown brooch dialog, or null.
BroachDialog_cl* ShownBrooches()
{
    BroachDialog_cl* dialog = FindDialog<BroachDialog_cl>();
    return dialog && dialog->GetVisible() ? dialog : nullptr;
}

// A shown equipment dialog whose brooch slots show the item draws them again.
void RefreshEquipmentBrooches(int64_t serverId)
{
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    if (equipment && equipment->GetVisible() && equipment->GetTargetServerId() == serverId)
        equipment->RefreshBroochSlots();
}

// The brooch views of an item drawn again: a shown brooch dialog's target and the equipment dialog's brooch slots.
void RefreshBroochViews(int64_t serverId)
{
    if (BroachDialog_cl* brooch = ShownBrooches()) brooch->RefreshBroochItem();
    RefreshEquipmentBrooches(serverId);
}

// The answer to an equip request the brooch dialog noted: a pop-up with the note's names (a replaced brooch
// names the second and third, a new one the first and third), whose buttons all forget the note.
void ConfirmNotedEquip(BroachDialog_cl& dialog)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const BroachDialog_cl::PendingEquip& note = dialog.GetPendingEquip();
    const uint16_t popup = note.replace ? 60008 : 60002;
    const std::u16string& first = note.names[note.replace ? BroachDialog_cl::PendingEquip::kOldBroochName
                                                                   : BroachDialog_cl::PendingEquip::kTargetName];
    auto forget = [](int32_t)
    {
        if (BroachDialog_cl* brooch = FindDialog<BroachDialog_cl>()) brooch->ResetPendingEquip();
        return true;
    };
    box->OpenPopup(popup, popup, forget, first.c_str(),
                   note.names[BroachDialog_cl::PendingEquip::kNewBroochName].c_str());
}

// The code text of the item with the server id, looked for in every tab of the inventory (not only the one shown:
// brooch-bearing parts live in the costume tab), then among the worn items.
void SetItemCode(int64_t serverId, const std::string& code)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    if (const VUserInterfaceItem* cell = inventory->FindByServerId(serverId))
    {
        STItemInfo item = cell->GetItem();
        item.broochSockets = code;
        inventory->UpdateSlotItem(cell->GetContainerKind(), cell->GetContainerSlot(), item);
        return;
    }
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    int32_t container = 0;
    int32_t slot = 0;
    if (!equipment || !equipment->FindSlotByServerId(serverId, container, slot)) return;
    STItemInfo item = equipment->GetContainer(container)->at(static_cast<size_t>(slot)).GetItem();
    item.broochSockets = code;
    equipment->SetItem(container, slot, item);
}

// The display name of an item's script row; empty when either row is missing.
std::u16string ItemName(int32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->GetItemName(static_cast<uint32_t>(itemId)) : std::u16string();
}

// The pop-up of a brooch removal's result kind, with its argument; 0 for a kind that opens none.
uint16_t RemovalPopup(int32_t kind, int32_t value, std::u16string& argument)
{
    switch (kind)
    {
    case 0:
        return 18204;
    case 1:
    {
        const std::string digits = std::to_string(value);
        argument.assign(digits.begin(), digits.end());
        return 18205;
    }
    case 2:
        return 18207;
    case 3:
        return 18206;
    case 4:
        argument = ItemName(kRemovalToolItem);
        return argument.empty() ? 0 : 18212;
    default:
        return 0;
    }
}
} // namespace

// Every item's sockets as the character enters: the ones kept before are forgotten.
void PlayScene::receive_eSUB_CMD_ITEM_SOCKET_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_SOCKET_LOAD");
    STSocketList list;
    if (!ReadRecord(packet, list)) return;
    CMySocketManager::GetInstance().ClearAll();
    StoreSockets(list);
}

void PlayScene::receive_eSUB_CMD_ITEM_SOCKET_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_SOCKET_UPDATE");
    STSocketList list;
    if (!ReadRecord(packet, list)) return;
    StoreSockets(list);
}

// A gem set into an item: the item is the first record's that names one.
void PlayScene::receive_eSUB_CMD_ITEM_SOCKET_EQUIP(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_SOCKET_EQUIP");
    STSocketList list;
    if (!ReadRecord(packet, list)) return;
    StoreSockets(list);
    int64_t target = 0;
    for (const STSocketInfo& record : list.sockets)
        if (record.itemServerId != 0)
        {
            target = record.itemServerId;
            break;
        }
    if (target > 0)
    {
        RefreshItemSlot(target);
        RefreshSocketDialog(target);
    }
    PostSystemLine(kEquippedText);
    RefreshShownSoulStones();
}

// The gems taken out of the socket dialog's item: its records replace the item's. Only while the dialog is open
// and the records are all of its item: a closed dialog still holds the item it last showed, and records of
// another item would take that item's sockets away.
void PlayScene::receive_eSUB_CMD_ITEM_SOCKET_DETACH(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_SOCKET_DETACH");
    STSocketList list;
    if (!ReadRecord(packet, list)) return;
    const int64_t target = ShownSocketTarget();
    if (target != 0 && AllRecordsOf(list, target))
    {
        CMySocketManager::GetInstance().RemoveItemSockets(target);
        StoreSockets(list);
        RefreshItemSlot(target);
        RefreshSocketDialog(target);
    }
    else if (target == 0)
        CDebugLog::GetInstance()->ShowLog(1,
                                          "receive_eSUB_CMD_ITEM_SOCKET_DETACH>> no socket dialog item: %d records "
                                          "not kept",
                                          static_cast<int32_t>(list.sockets.size()));
    else
        CDebugLog::GetInstance()->ShowLog(1,
                                          "receive_eSUB_CMD_ITEM_SOCKET_DETACH>> records not all of the socket "
                                          "dialog's item(%lld): %d records not kept",
                                          static_cast<long long>(target), static_cast<int32_t>(list.sockets.size()));
    PostSystemLine(kDetachedText);
    RefreshShownSoulStones();
}

// Every item's brooches, as the character enters: the ones kept before are forgotten.
void PlayScene::receive_eSUB_CMD_ITEM_BROACH_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BROACH_LOAD");
    STBroochList list;
    if (!ReadRecord(packet, list)) return;
    CMyBroachManager& brooches = CMyBroachManager::GetInstance();
    brooches.ClearAll();
    for (const STBroochInfo& record : list.brooches)
        brooches.SetBroachInfo(&record);
}

// New brooch records; the item named after them (when its id is above 0) loses the one kept first, and its
// brooch views are drawn again.
void PlayScene::receive_eSUB_CMD_ITEM_BROACH_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BROACH_UPDATE");
    STBroochUpdateInfo update;
    if (!ReadRecord(packet, update)) return;
    CMyBroachManager& brooches = CMyBroachManager::GetInstance();
    if (update.serverId > 0) brooches.RemoveBroachInfo(update.serverId);
    for (const STBroochInfo& record : update.list.brooches)
        brooches.SetBroachInfo(&record);
    if (BroachDialog_cl* brooch = ShownBrooches(); brooch && brooch->GetShownSerial() == update.serverId)
        brooch->RefreshBroochItem();
    RefreshEquipmentBrooches(update.serverId);
}

// A brooch put into an item: the item's whole brooch record, and the answer to the request the brooch dialog
// noted.
void PlayScene::receive_eSUB_CMD_ITEM_BROACH_EQUIP(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BROACH_EQUIP");
    STBroochInfo record;
    if (!ReadRecord(packet, record)) return;
    CMyBroachManager::GetInstance().SetBroachInfo(&record);
    if (BroachDialog_cl* dialog = FindDialog<BroachDialog_cl>()) ConfirmNotedEquip(*dialog);
    RefreshBroochViews(record.itemServerId);
}

// A socket of an item opened: the item's slot is drawn again, and the socket dialog shows it with the socket's
// effect.
void PlayScene::receive_eSUB_CMD_ITEM_SOCKET_ACTIVE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_SOCKET_ACTIVE");
    STItemSocketActiveInfo record;
    if (!ReadRecord(packet, record)) return;
    if (record.containerKind == InventoryDialog_cl::kBagContainer)
    {
        if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
            inventory->UpdateSlotItem(record.containerKind, record.slot, record.item);
    }
    else if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>())
        equipment->UpdateSlotItem(record.containerKind, record.slot, record.item);
    if (SocketDialog_cl* dialog = FindDialog<SocketDialog_cl>())
    {
        dialog->SetTargetItemId(record.item.serverId);
        dialog->RefreshTargetItem();
        dialog->SetSlotEffect(record.result + 1, 1);
    }
    PostSystemLine(kActivatedText);
}

void PlayScene::receive_eSUB_CMD_ITEM_SOCKET_UPGRADE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_SOCKET_UPGRADE");
    STSocketUpgradeInfo record;
    if (!ReadRecord(packet, record)) return;
    if (SoulStoneManagementDialog_cl* dialog = FindDialog<SoulStoneManagementDialog_cl>())
        dialog->ShowUpgradeResult(record.value == 0, record.index, record.itemServerId);
    if (OpenErrorPopup(record.value)) return;
    if (SoulStoneManagementDialog_cl* dialog = ShownSoulStonesOn(SoulStoneManagementDialog_cl::kUpgradeTab))
        dialog->RefreshTab(true, record.itemServerId);
}

void PlayScene::receive_eSUB_CMD_ITEM_SOCKET_EXTRACT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_SOCKET_EXTRACT");
    STSocketExtractInfo result;
    if (!ReadRecord(packet, result) || OpenErrorPopup(result.value2)) return;
    if (SoulStoneManagementDialog_cl* dialog = ShownSoulStonesOn(SoulStoneManagementDialog_cl::kExtractionTab))
    {
        dialog->RefreshTab(false, 0);
        dialog->SetExtractionResultShown(true, &result);
    }
}

void PlayScene::receive_eSUB_CMD_ITEM_SOCKET_EXCHANGE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_SOCKET_EXCHANGE");
    STIntResult record;
    if (!ReadRecord(packet, record) || OpenErrorPopup(record.value)) return;
    if (SoulStoneManagementDialog_cl* dialog = ShownSoulStonesOn(SoulStoneManagementDialog_cl::kExchangeTab))
        dialog->RefreshTab(false, 0);
}

// A brooch's code text for its item. A text of a bad length leaves the item's code as it was; the views are
// drawn again either way.
void PlayScene::receive_eSUB_CMD_ITEM_BROACH_ACTIVE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BROACH_ACTIVE");
    STBroochActiveInfo record;
    if (!ReadRecord(packet, record))
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_ITEM_BROACH_ACTIVE>> item(%lld) code not read",
                                          static_cast<long long>(record.itemServerId));
    else
        SetItemCode(record.itemServerId, record.broochSockets);
    RefreshBroochViews(record.itemServerId);
}

// The answer to the player's choice of a brooch-set effect: the equipment window may choose again, and shows the
// list anew while it shows a shape or costume tab. The window may choose again on every answer, also one cut
// short, which applies nothing else.
void PlayScene::receive_eSUB_CMD_BATTLE_SUB25(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_SUB25");
    STIntResult record;
    const bool read = ReadRecord(packet, record);
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    if (!equipment) return;
    equipment->SetSetEffectRequested(false);
    if (read && equipment->IsOpen() && (equipment->GetEquipSelectTab() == 2 || equipment->GetEquipSelectTab() == 3))
        equipment->RefreshSetEffectList();
}

void PlayScene::receive_eSUB_CMD_ITEM_BROACH_COMPOSE(XPacket& packet)
{
    int64_t serverId = 0;
    if (!packet.Read(serverId)) return;
    if (BroachComposeDialog_cl* dialog = FindDialog<BroachComposeDialog_cl>())
    {
        dialog->SetComposeResult(serverId);
        dialog->SetWaitingReply(false);
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BROACH_COMPOSE");
}

// A brooch removal's result: a pop-up by its kind, and the extraction pop-up goes.
void PlayScene::receive_eSUB_CMD_ITEM_BROACH_REMOVE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BROACH_REMOVE");
    STTwoIntInfo record;
    if (!ReadRecord(packet, record)) return;
    std::u16string argument;
    const uint16_t popup = RemovalPopup(record.valueA, record.valueB, argument);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (popup != 0 && box) box->OpenPopup(popup, popup, nullptr, argument.empty() ? nullptr : argument.c_str());
    if (BroachDialog_cl* dialog = FindDialog<BroachDialog_cl>()) dialog->SetExtractionPopupVisible(false);
}
