// The play scene's handlers of the item messages (mains 8 and 24) whose bodies are written: the cash balance and
// the brooches of the player's items.
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

// The character's cash balance: kept on the local player and shown by the inventory.
void PlayScene::receive_eSUB_CMD_ITEM_UPDATE_CASH(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_UPDATE_CASH");
    const auto cash = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError()) return;
    if (CMyPlayer* me = MyPlayer()) me->SetCash(cash);
    if (auto* inventory = FindDialog<InventoryDialog_cl>())
        inventory->SetCash(static_cast<int32_t>(cash));
}

// Every item's brooches, as the character enters: the ones kept before are forgotten.
void PlayScene::receive_eSUB_CMD_ITEM_BROACH_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BROACH_LOAD");
    STBroochList list;
    ReadRecord(packet, list);
    if (packet.HasError()) return;
    CMyBroachManager& brooches = CMyBroachManager::GetInstance();
    brooches.ClearAll();
    for (const STBroochInfo& record : list.brooches)
        brooches.SetBroachInfo(&record);
}

// New brooch records; the item named after them (when its id is above 0) loses the one kept first.
void PlayScene::receive_eSUB_CMD_ITEM_BROACH_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BROACH_UPDATE");
    STBroochList list;
    ReadRecord(packet, list);
    const int64_t serverId = packet.ReadInt64();
    if (packet.HasError()) return;
    CMyBroachManager& brooches = CMyBroachManager::GetInstance();
    if (serverId > 0) brooches.RemoveBroachInfo(serverId);
    for (const STBroochInfo& record : list.brooches)
        brooches.SetBroachInfo(&record);
}

// A brooch put into an item: the item's whole brooch record.
void PlayScene::receive_eSUB_CMD_ITEM_BROACH_EQUIP(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BROACH_EQUIP");
    STBroochInfo record;
    ReadRecord(packet, record);
    if (packet.HasError()) return;
    CMyBroachManager::GetInstance().SetBroachInfo(&record);
}
