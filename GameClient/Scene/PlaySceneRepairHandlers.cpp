// The play scene's handlers of the item results (main 19) and of the repairs and durability updates (main 24): a
// repaired item shows its durability with the repair animation, the chat tells the cost, and the last repair kit
// used up ends the repair mode.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <string>

namespace
{
constexpr uint16_t kRepairCostText = 460;
constexpr uint16_t kEquipmentRepairCostText = 461;
constexpr uint16_t kRepairAllCostText = 462;

// A cost as the chat shows it: its low 32 bits in decimal.
std::u16string CostText(int64_t cost)
{
    return OS::Utf8ToUtf16(std::to_string(static_cast<int32_t>(cost)));
}

// The repaired item's name, with its upgrade level when it has one; empty without its table rows.
std::u16string RepairedItemText(const STItemInfo& item)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(item.itemId)) : nullptr;
    const tb_item_script* script = row ? tables->Find<tb_item_script>(row->Item_Script_ID) : nullptr;
    if (!script) return {};
    if (item.upgradeLevel == 0) return script->itemName;
    return script->itemName + u" + " + OS::Utf8ToUtf16(std::to_string(item.upgradeLevel));
}

void PostRepairLine(const STItemInfo& item, int64_t cost)
{
    const std::u16string values[] = {RepairedItemText(item), CostText(cost)};
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddSystemMessageArgs(kRepairCostText, 2, values);
}

// The head-up display weighs the wear of the worn weapon and armour again.
void RefreshEnduranceGrade()
{
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->UpdateEnduranceGrade();
}

void PostCostLine(uint16_t textId, int64_t cost)
{
    const std::u16string value = CostText(cost);
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, 1, &value);
}

// The slot of a repaired or updated item wherever its kind keeps it; null without the slot or its dialog.
VUserInterfaceItem* RepairedSlot(int32_t kind, int32_t slot)
{
    if (EquipmentDialog_cl::IsEquipmentKind(kind))
    {
        EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
        VUserInterfaceItem* cell = equipment ? equipment->FindSlot(kind, slot) : nullptr;
        return cell && !cell->IsEmpty() ? cell : nullptr;
    }
    if (InventoryDialog_cl::TabOfKind(kind) >= 0)
    {
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        return inventory ? inventory->GetSlot(kind, slot) : nullptr;
    }
    BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    return bank ? bank->GetSlot(kind, slot) : nullptr;
}

// The repaired item takes its new durability, and its window plays the repair animation on it. A kit's repair
// also marks the bag for a refresh with the slot's icon effect, and redraws the bank's page.
void ShowRepaired(const STItemSlotItemInfo& repaired, bool byKit)
{
    VUserInterfaceItem* cell = RepairedSlot(repaired.containerKind, repaired.slot);
    if (!cell) return;
    cell->SetEndurance(repaired.item.durability);
    if (EquipmentDialog_cl::IsEquipmentKind(repaired.containerKind))
    {
        EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
        if (byKit) equipment->RefreshSlotStates();
        equipment->PlayRepairAnimation(repaired.slot);
    }
    else if (InventoryDialog_cl* inventory = InventoryDialog_cl::TabOfKind(repaired.containerKind) >= 0
                                                 ? FindDialog<InventoryDialog_cl>()
                                                 : nullptr)
    {
        if (byKit) inventory->SetRefreshFlag(false);
        inventory->ShowRepairOnSlot(repaired.slot);
        InGamePanel_cl* panel = byKit ? ::GetInGamePanel() : nullptr;
        if (panel) panel->SetSlotIconEffect(0, inventory->MovieIndexOf(repaired.slot), 1);
    }
    else
    {
        BankDialog_cl* bank = FindDialog<BankDialog_cl>();
        if (byKit) bank->RefreshPageSlots();
        bank->ShowRepairAni(repaired.slot);
    }
}

// A repair with a kit: once the last kit is used up the cursor and the inventory leave the repair mode.
bool EndRepairWhenKitsAreGone(int32_t materialId)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const VUserInterfaceItem* kit = inventory ? inventory->FindSlotByItemId(materialId) : nullptr;
    if (!kit) return false;
    if (kit->GetItem().count == 0)
    {
        UIManager::GetInstance().GetInputHandler().SetCursorType(0, true);
        inventory->SetRefreshFlag(true);
        if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>()) equipment->RefreshSlotStates();
        if (BankDialog_cl* bank = FindDialog<BankDialog_cl>()) bank->RefreshPageSlots();
        inventory->SetRepairMode(false);
    }
    return true;
}

void ApplyRepairedList(const STItemListInfo& list)
{
    for (const STItemSlotItemInfo& element : list.items)
        if (VUserInterfaceItem* cell = RepairedSlot(element.containerKind, element.slot))
            cell->SetEndurance(element.item.durability);
}

// The three item results of main 19 change no window here: they are read and dropped.
void DropItemResult(XPacket& packet, const char* name)
{
    uint8_t value = 0;
    STItemListInfo list;
    if (packet.Read(value)) ReadRecord(packet, list);
    CDebugLog::GetInstance()->ShowLog(2, "%s", name);
}
} // namespace

void PlayScene::receive_eSUB_CMD_ITEM_UPGRADE_OK(XPacket& packet)
{
    DropItemResult(packet, "receive_eSUB_CMD_ITEM_UPGRADE_OK");
}

void PlayScene::receive_eSUB_CMD_ITEM_ADD_OPTION_OK(XPacket& packet)
{
    DropItemResult(packet, "receive_eSUB_CMD_ITEM_ADD_OPTION_OK");
}

void PlayScene::receive_eSUB_CMD_ITEM_MIX_OPTION_OK(XPacket& packet)
{
    DropItemResult(packet, "receive_eSUB_CMD_ITEM_MIX_OPTION_OK");
}

void PlayScene::receive_eSUB_CMD_ITEM_REPAIR(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_REPAIR");
    STItemSlotItemInfo repaired;
    int32_t materialId = 0;
    int64_t cost = 0;
    if (!ReadRecord(packet, repaired) || !packet.Read(materialId) || !packet.Read(cost)) return;
    ShowRepaired(repaired, true);
    if (EquipmentDialog_cl::IsEquipmentKind(repaired.containerKind)) RefreshEnduranceGrade();
    if (EndRepairWhenKitsAreGone(materialId)) PostRepairLine(repaired.item, cost);
}

void PlayScene::receive_eSUB_CMD_ITEM_REPAIR_NPC(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_REPAIR_NPC");
    STItemSlotItemInfo repaired;
    int64_t cost = 0;
    if (!ReadRecord(packet, repaired) || !packet.Read(cost)) return;
    ShowRepaired(repaired, false);
    // Of the worn items only the weapons and the other ability equipment weigh in the grade.
    if (repaired.containerKind == EquipmentDialog_cl::kAbilityContainer) RefreshEnduranceGrade();
    PostRepairLine(repaired.item, cost);
}

void PlayScene::receive_eSUB_CMD_ITEM_REPAIR_EQUIP(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_REPAIR_EQUIP");
    STItemListInfo list;
    int64_t cost = 0;
    if (!ReadRecord(packet, list) || !packet.Read(cost)) return;
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    for (const STItemSlotItemInfo& element : list.items)
    {
        VUserInterfaceItem* cell = equipment ? equipment->FindSlot(element.containerKind, element.slot) : nullptr;
        if (cell && !cell->IsEmpty())
            cell->SetEndurance(element.item.durability);
        else
            CDebugLog::GetInstance()->ShowLog(1, "eSUB_CMD_ITEM_REPAIR_NPC >> not found item (%d / %d)",
                                              element.containerKind, element.slot);
    }
    RefreshEnduranceGrade();
    PostCostLine(kEquipmentRepairCostText, cost);
}

void PlayScene::receive_eSUB_CMD_ITEM_REPAIR_ALL(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_REPAIR_ALL");
    STItemListInfo list;
    int64_t cost = 0;
    if (!ReadRecord(packet, list) || !packet.Read(cost)) return;
    ApplyRepairedList(list);
    RefreshEnduranceGrade();
    PostCostLine(kRepairAllCostText, cost);
}

// The worn items answer first; the inventory's items only when none of the entries was worn.
void PlayScene::receive_eSUB_CMD_ITEM_ENDURANCE(XPacket& packet)
{
    STItemEnduranceInfo list;
    if (!ReadRecord(packet, list)) return;
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    const bool worn = equipment && equipment->UpdateEndurance(list.items);
    if (equipment) RefreshEnduranceGrade();
    if (!worn)
        if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->UpdateEndurance(list.items);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_ENDURANCE");
}
