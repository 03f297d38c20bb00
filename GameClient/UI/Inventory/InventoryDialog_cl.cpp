#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/System/BoundedIndex.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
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

int32_t InventoryDialog_cl::FindSlotByServerId(int64_t serverId) const
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        const VUserInterfaceItem& cell = m_items[static_cast<size_t>(slot)];
        if (!cell.IsEmpty() && cell.GetItem().serverId == serverId) return slot;
    }
    return -1;
}

bool InventoryDialog_cl::UpdateSlotItem(int32_t, int32_t slot, const STItemInfo& item)
{
    return SetItem(slot, item);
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

namespace
{
VScaleformValueArg DecimalArg(int64_t amount)
{
    return VScaleformValueArg{VScaleformValue(OS::Utf8ToUtf16(std::to_string(amount)))};
}
} // namespace

void InventoryDialog_cl::SetMoney(int64_t amount)
{
    m_money = amount;
    InvokeMovie(kRootClip, "SetMoney", DecimalArg(amount));
}

void InventoryDialog_cl::SetSoulPoint(int64_t amount)
{
    m_soulPoint = amount;
    InvokeMovie(kRootClip, "SetSoulPoint", DecimalArg(amount));
}

void InventoryDialog_cl::SetEther(int64_t amount)
{
    m_ether = amount;
    InvokeMovie(kRootClip, "SetEther", DecimalArg(amount));
}

int32_t InventoryDialog_cl::FindEmptySlot(int32_t, int32_t n) const
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        if (m_items[static_cast<size_t>(slot)].IsEmpty() && --n <= 0) return slot;
    return -1;
}

int32_t InventoryDialog_cl::FindStackSlot(int32_t, int32_t itemId, int32_t count) const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    if (!row) return -1;
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        const VUserInterfaceItem& cell = m_items[static_cast<size_t>(slot)];
        if (!cell.IsEmpty() && cell.GetItem().itemId == itemId && cell.GetItem().count + count <= row->maxStack)
            return slot;
    }
    return -1;
}
