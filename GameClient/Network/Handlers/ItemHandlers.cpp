// The play scene's handlers of the item messages (mains 8 and 24) whose bodies are written: the cash balance.
#include "GameClient/GameObject/CMyPlayer.h"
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
