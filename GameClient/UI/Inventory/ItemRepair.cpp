// The repair cursor: pressing an item asks whether to repair it at its price, and the answer sends the repair to
// the shop's NPC or, while a repair tool is in use, with the tool.
#include "GameClient/UI/Inventory/ItemRepair.h"

#include <string>

#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kPopupRepair = 459;
// Each kind group holds three factors at the shop, then three in the inventory mode.
constexpr size_t kFactorsPerGroup = 6;
// The credit benefit that discounts the NPC shops.
constexpr int32_t kRepairDiscountKind = 1;
constexpr size_t kInventoryModeOffset = 3;

// The factor group of an item kind; -1 for a kind that is never repaired.
int32_t RepairGroup(uint8_t slotType)
{
    switch (slotType)
    {
    case 1:
        return 0;
    case 2:
        return 1;
    case 151:
    case 161:
    case 171:
    case 181:
        return 2;
    default:
        return -1;
    }
}

float RepairFactor(uint32_t key, size_t index)
{
    const tb_Item_Repair* row = GameTableManager::GetInstance()->FindItemRepair(key);
    return row ? row->factors[index] : 0.0f;
}

void SendRepair(const STItemSlotRef& position)
{
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    const auto* inventory = FindDialog<InventoryDialog_cl>();
    if (inventory && inventory->IsRepairByTool())
    {
        socket.send_eSUB_CMD_ITEM_REPAIR(inventory->GetRepairTool(), position);
        return;
    }
    const auto* shop = FindDialog<ShopDialog_cl>();
    socket.send_eSUB_CMD_ITEM_REPAIR_NPC(shop ? shop->GetNpcObjectId() : 0, position);
}
} // namespace

int32_t ItemRepair::CalcRepairCost(const tb_Item& row, uint8_t durability, bool inventoryMode)
{
    const int32_t cost = CalcPlainRepairCost(row, durability, inventoryMode);
    // The NPC's credit lowers the shop's price; the inventory mode's price stays.
    return inventoryMode ? cost : CCustomerGradeMgr::GetInstance().ApplyDiscount(kRepairDiscountKind, cost);
}

int32_t ItemRepair::CalcPlainRepairCost(const tb_Item& row, uint8_t durability, bool inventoryMode)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item_Classify* kind = tables ? tables->FindItemClassify(row.Item_Classify) : nullptr;
    if (durability == row.maxDurability || !kind) return 0;
    const int32_t group = RepairGroup(kind->SlotType);
    if (group < 0) return 0;
    const size_t first = static_cast<size_t>(group) * kFactorsPerGroup + (inventoryMode ? kInventoryModeOffset : 0);
    return static_cast<int32_t>(RepairFactor(row.repairId, first) * RepairFactor(durability, first + 1) *
                                RepairFactor(row.grade, first + 2));
}

// The answer acts on the item that was asked about: when its slot holds another item by then, nothing is sent.
void ItemRepair::ConfirmRepair(const VUserInterfaceItem& item)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    const tb_Item* row = item.GetItemRow();
    const tb_item_script* script = item.GetScriptRow();
    std::u16string title, text, ok, cancel, third;
    if (!box || !row || !script || !box->GetPopupTexts(kPopupRepair, title, text, ok, cancel, third)) return;
    const auto* inventory = FindDialog<InventoryDialog_cl>();
    const bool inventoryMode = inventory && inventory->IsInventoryMode();
    const int32_t cost = CalcRepairCost(*row, item.GetItem().durability, inventoryMode);
    const std::string costText = std::to_string(cost);
    const std::u16string shown =
        FormatText(text, {std::u16string(script->itemName), std::u16string(costText.begin(), costText.end())});
    const STItemSlotRef position{static_cast<uint8_t>(item.GetContainerKind()), static_cast<int16_t>(item.GetContainerSlot())};
    const int32_t type = item.GetSlotGroup();
    const int64_t serverId = item.GetItem().serverId;
    MessageBoxCallback repair = [type, position, serverId](int32_t button)
    {
        if (button != 0) return button == 1;
        InGamePanel_cl* panel = GetInGamePanel();
        const VUserInterfaceItem* now = panel ? panel->FindSlotItem(type, position.slot, false) : nullptr;
        if (!now || now->GetItem().serverId != serverId)
        {
            CDebugLog::GetInstance()->ShowLog(0, "ItemRepair::ConfirmRepair>> The item has left its slot.(%d)",
                                              position.slot);
            return true;
        }
        SendRepair(position);
        return true;
    };
    box->OpenMessageBox({u"", shown, kPopupRepair, repair, u"OK", u"CANCEL"});
}
