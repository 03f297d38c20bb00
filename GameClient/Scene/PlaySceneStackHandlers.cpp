// The play scene's handlers of the stack changes (main 8): two stacks of one item merged, and part of a stack split
// off into another slot, in the inventory or the bank. Each side takes the count the server gives it; the dialog
// turns to the target's tab and page and the item's bag sound plays.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
struct StackDialogs
{
    InventoryDialog_cl& inventory;
    BankDialog_cl& bank;

    bool IsInventoryKind(int32_t kind) const { return InventoryDialog_cl::TabOfKind(kind) >= 0; }
    bool IsBankKind(int32_t kind) const { return BankDialog_cl::TabOfKind(kind) >= 0; }

    // The slot keeps the count; a count of 0 empties it (a split's source as an item the server took away).
    // Kinds that neither dialog holds are skipped.
    void SetCount(int32_t kind, int32_t slot, int32_t count, bool splitSource = false)
    {
        if (IsInventoryKind(kind))
        {
            if (count <= 0 && splitSource)
                inventory.RemoveItem(kind, slot, true);
            else if (count <= 0)
                inventory.ClearSlot(kind, slot, false);
            else if (const VUserInterfaceItem* cell = inventory.GetSlot(kind, slot))
                inventory.SetSlotCount(kind, slot, count, cell->GetItem().expireTime);
        }
        else if (IsBankKind(kind))
        {
            if (count <= 0)
                bank.ClearSlot(kind, slot);
            else
                bank.SetItemCount(kind, slot, count);
        }
    }

    // An empty target takes the record; a filled one (the same item) its count. The dialog shows the target.
    void FillTarget(int32_t kind, int32_t slot, const STItemInfo& item)
    {
        if (IsInventoryKind(kind))
        {
            if (inventory.GetSlot(kind, slot))
                SetCount(kind, slot, item.count);
            else
                inventory.UpdateSlotItem(kind, slot, item);
            inventory.SetNewIcons(kind, slot);
            inventory.ShowTabOfSlot(kind, slot);
        }
        else if (IsBankKind(kind))
        {
            if (bank.GetSlot(kind, slot))
                bank.SetItemCount(kind, slot, item.count);
            else
                bank.AddItem(kind, slot, item);
            bank.SelectTabForItem(kind, slot);
        }
    }

    void ShowTarget(int32_t kind, int32_t slot)
    {
        if (IsInventoryKind(kind))
            inventory.ShowTabOfSlot(kind, slot);
        else if (IsBankKind(kind))
            bank.SelectTabForItem(kind, slot);
    }
};

// The first sound name of the item's classification, as an item sound; nothing without the rows.
void PlayBagSound(int32_t itemId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_Item_Classify* classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
    if (classify) CUISoundManager::GetInstance().PlayItemSound(OS::Utf16ToUtf8(classify->soundNames[0]), 0);
}

void RedrawQuickItemSlots()
{
    if (QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>()) quickSlots->RefreshItemSlots();
}
} // namespace

void PlayScene::receive_eSUB_CMD_ITEM_COMBINE(XPacket& packet)
{
    STItemCombineResult combined;
    if (!ReadRecord(packet, combined)) return;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    if (!inventory || !bank) return;
    StackDialogs dialogs{*inventory, *bank};
    dialogs.SetCount(combined.source.containerKind, combined.source.slot, combined.sourceItem.count);
    dialogs.SetCount(combined.target.containerKind, combined.target.slot, combined.targetItem.count);
    dialogs.ShowTarget(combined.target.containerKind, combined.target.slot);
    PlayBagSound(combined.targetItem.itemId);
    RedrawQuickItemSlots();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_COMBINE");
}

void PlayScene::receive_eSUB_CMD_ITEM_DIVIDE(XPacket& packet)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    if (!inventory || !bank) return;
    STItemDivideResult divided;
    if (!ReadRecord(packet, divided)) return;
    StackDialogs dialogs{*inventory, *bank};
    dialogs.SetCount(divided.sourceKind, divided.sourceSlot, divided.sourceCount, true);
    dialogs.FillTarget(divided.targetKind, divided.targetSlot, divided.targetItem);
    PlayBagSound(divided.itemId);
    if (divided.sourceKind != divided.targetKind) RedrawQuickItemSlots();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_DIVIDE");
}
