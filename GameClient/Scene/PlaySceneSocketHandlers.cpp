// The play scene's handlers of the socket messages of the item and item-crafting commands (mains 8 and 24):
// the socket records of the player's items loaded, updated, equipped and detached.
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kEquippedText = 819;
constexpr uint16_t kDetachedText = 829;

void StoreSockets(const STSocketList& list)
{
    CMySocketManager& sockets = CMySocketManager::GetInstance();
    for (const STSocketInfo& record : list.sockets)
        sockets.SetSocketInfo(&record);
}

// The inventory slot holding the item is drawn again from its own record.
void RefreshItemSlot(int64_t serverId)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const int32_t slot = inventory ? inventory->FindSlotByServerId(serverId) : -1;
    if (slot < 0) return;
    const STItemInfo item = inventory->SearchItemFromSlotIndex(slot)->GetItem();
    inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, slot, item);
}

void RefreshSocketDialog(int64_t target)
{
    if (SocketDialog_cl* dialog = FindDialog<SocketDialog_cl>())
    {
        dialog->SetTargetItem(target);
        dialog->RefreshTargetItem();
    }
}

void PostSystemLine(uint16_t textId)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, 0, nullptr);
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
}

// The gems taken out of the socket dialog's item: its records replace the item's. Without the dialog's item
// the records name nothing the player looks at and are not kept.
void PlayScene::receive_eSUB_CMD_ITEM_SOCKET_DETACH(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_SOCKET_DETACH");
    STSocketList list;
    if (!ReadRecord(packet, list)) return;
    const SocketDialog_cl* dialog = FindDialog<SocketDialog_cl>();
    const int64_t target = dialog ? dialog->GetTargetItem() : 0;
    if (target != 0)
    {
        CMySocketManager::GetInstance().RemoveItemSockets(target);
        StoreSockets(list);
        RefreshItemSlot(target);
        RefreshSocketDialog(target);
    }
    else
        CDebugLog::GetInstance()->ShowLog(1,
                                          "receive_eSUB_CMD_ITEM_SOCKET_DETACH>> no socket dialog item: %d records "
                                          "not kept",
                                          static_cast<int32_t>(list.sockets.size()));
    PostSystemLine(kDetachedText);
}
