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
    STCashInfo balance;
    if (!ReadRecord(packet, balance)) return;
    const uint32_t cash = balance.cash;
    if (CMyPlayer* me = MyPlayer()) me->SetCash(cash);
    if (auto* inventory = FindDialog<InventoryDialog_cl>())
        inventory->SetCash(static_cast<int32_t>(cash));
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

// New brooch records; the item named after them (when its id is above 0) loses the one kept first.
void PlayScene::receive_eSUB_CMD_ITEM_BROACH_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BROACH_UPDATE");
    STBroochUpdateInfo update;
    if (!ReadRecord(packet, update)) return;
    CMyBroachManager& brooches = CMyBroachManager::GetInstance();
    if (update.serverId > 0) brooches.RemoveBroachInfo(update.serverId);
    for (const STBroochInfo& record : update.list.brooches)
        brooches.SetBroachInfo(&record);
}

// A brooch put into an item: the item's whole brooch record.
void PlayScene::receive_eSUB_CMD_ITEM_BROACH_EQUIP(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_BROACH_EQUIP");
    STBroochInfo record;
    if (!ReadRecord(packet, record)) return;
    CMyBroachManager::GetInstance().SetBroachInfo(&record);
}
