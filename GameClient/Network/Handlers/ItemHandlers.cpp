// The play scene's handlers of the item messages (main 8) whose bodies are written: the cash balance.
#include "GameClient/GameObject/CMyPlayer.h"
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
    InGamePanel_cl* panel = GetInGamePanel();
    if (auto* inventory = panel ? panel->GetDialogAs<InventoryDialog_cl>(InventoryDialog_cl::kDialogType) : nullptr)
        inventory->SetCash(static_cast<int32_t>(cash));
}
