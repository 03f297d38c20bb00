#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"

#include "GameClient/System/BoundedIndex.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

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

bool EquipmentDialog_cl::UpdateSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    for (int32_t container = 0; container < kContainerCount; ++container)
        if (kContainerKinds[container] == containerKind) return SetItem(container, slot, item);
    CDebugLog::GetInstance()->ShowLog(1, "EquipmentDialog_cl::UpdateSlotItem>> no container of kind(%d)", containerKind);
    return false;
}

bool EquipmentDialog_cl::FindSlotByServerId(int64_t serverId, int32_t& container, int32_t& slot) const
{
    for (container = 0; container < kContainerCount; ++container)
        for (slot = 0; slot < kSlotCount; ++slot)
        {
            const VUserInterfaceItem& cell = m_containers[static_cast<size_t>(container)][static_cast<size_t>(slot)];
            if (!cell.IsEmpty() && cell.GetItem().serverId == serverId) return true;
        }
    return false;
}

void EquipmentDialog_cl::RefreshBroachSlots()
{
    CDebugLog::GetInstance()->ShowLog(2, "EquipmentDialog_cl::RefreshBroachSlots(%lld)",
                                      static_cast<long long>(m_broachTarget));
}
