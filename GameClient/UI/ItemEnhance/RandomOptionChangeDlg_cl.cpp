#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool RandomOptionChangeDlg_cl::TakeOptions(const STItemInfo& item, const char* caller)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* cell = inventory ? inventory->FindByServerId(item.serverId) : nullptr;
    if (!cell)
    {
        CDebugLog::GetInstance()->ShowLog(2, "RandomOptionChangeDlg_cl::%s: no item %lld", caller,
                                          static_cast<long long>(item.serverId));
        return false;
    }
    cell->SetOptions(item.options);
    cell->UpdateSlotInfo(true, 0);
    return true;
}

void RandomOptionChangeDlg_cl::ResultItemOptionChange(const STItemInfo& item)
{
    if (TakeOptions(item, "ResultItemOptionChange")) InvokeRoot("ResultItemOptionChange");
}

void RandomOptionChangeDlg_cl::ResultItemRankChange(uint8_t result, int16_t value, const STItemInfo& item)
{
    if (!TakeOptions(item, "ResultItemRankChange")) return;
    InvokeRoot("ResultItemRankChange", VScaleformValueArg{static_cast<int32_t>(result), static_cast<int32_t>(value)});
}
