#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

void ItemSealingDialog_cl::OnUnsealResult(int64_t serverId, uint8_t sealValue)
{
    m_targetServerId = 0;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* item = inventory ? inventory->FindByServerId(serverId) : nullptr;
    if (!item)
    {
        CDebugLog::GetInstance()->ShowLog(2, "ItemSealingDialog_cl::OnUnsealResult: no item %lld",
                                          static_cast<long long>(serverId));
        return;
    }
    item->Unseal(sealValue);
}
