#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"

#include "GameClient/System/BoundedIndex.h"
#include "GameClient/Table/GameTableManager.h"

namespace
{
constexpr int32_t kContainerKinds[EquipmentDialog_cl::kContainerCount] = {EquipmentDialog_cl::kGearContainer,
                                                                          EquipmentDialog_cl::kCostumeContainer};
}

bool EquipmentDialog_cl::SetItem(int32_t container, int32_t slot, const STItemInfo& item)
{
    if (!IsIndexInRange("EquipmentDialog_cl::SetItem", container, kContainerCount) ||
        !IsIndexInRange("EquipmentDialog_cl::SetItem", slot, kSlotCount))
        return false;
    VUserInterfaceItem& cell = m_containers[static_cast<size_t>(container)][static_cast<size_t>(slot)];
    if (item.itemId == -1)
    {
        cell = VUserInterfaceItem();
        return true;
    }
    cell.Init(kDialogType, slot, slot, item, kContainerKinds[container], false);
    return true;
}

const EquipmentDialog_cl::Container* EquipmentDialog_cl::GetContainer(int32_t container) const
{
    if (container < 0 || container >= kContainerCount) return nullptr;
    return &m_containers[static_cast<size_t>(container)];
}

bool EquipmentDialog_cl::HoldsItem(const VUserInterfaceItem& cell)
{
    return !cell.IsEmpty() && cell.GetItem().itemId != -1 && cell.GetItemRow() != nullptr;
}

bool EquipmentDialog_cl::IsItemEquipped(int32_t itemId) const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->GetItem(static_cast<uint32_t>(itemId))) return false;
    for (const Container& container : m_containers)
        for (const VUserInterfaceItem& cell : container)
            if (HoldsItem(cell) && cell.GetItem().itemId == itemId) return true;
    return false;
}
