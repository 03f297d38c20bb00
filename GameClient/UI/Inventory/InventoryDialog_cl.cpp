#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/System/BoundedIndex.h"
#include "Platform/OS/TextConvert.h"

#include <string>

bool InventoryDialog_cl::SetItem(int32_t slot, const STItemInfo& item)
{
    if (!IsIndexInRange("InventoryDialog_cl::SetItem", slot, kSlotCount)) return false;
    VUserInterfaceItem& cell = m_items[static_cast<size_t>(slot)];
    if (item.itemId == -1)
    {
        cell = VUserInterfaceItem();
        return true;
    }
    cell.Init(kDialogType, slot, slot, item, kBagContainer, false);
    return true;
}

VUserInterfaceItem* InventoryDialog_cl::SearchItemFromSlotIndex(int32_t slot)
{
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    VUserInterfaceItem& cell = m_items[static_cast<size_t>(slot)];
    return cell.IsEmpty() ? nullptr : &cell;
}

VUserInterfaceItem* InventoryDialog_cl::FindItemById(int32_t itemId)
{
    for (VUserInterfaceItem& cell : m_items)
        if (!cell.IsEmpty() && cell.GetItem().itemId == itemId) return &cell;
    return nullptr;
}

int32_t InventoryDialog_cl::GetItemCount(int32_t itemId) const
{
    int32_t count = 0;
    for (const VUserInterfaceItem& cell : m_items)
        if (!cell.IsEmpty() && cell.GetItem().itemId == itemId) count += cell.GetItem().count;
    return count;
}

bool InventoryDialog_cl::CanUseItem(const VUserInterfaceItem& cell)
{
    return cell.GetAvailableMark() != 0 && cell.GetInUseMark() == 0;
}

void InventoryDialog_cl::SetCash(int32_t cash)
{
    m_cash = cash;
    InvokeMovie(kRootClip, "SetCash", VScaleformValueArg{VScaleformValue(OS::Utf8ToUtf16(std::to_string(cash)))});
}
