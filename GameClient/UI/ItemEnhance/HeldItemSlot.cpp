/*
 * Hold marks an inventory or equipment cell as in use, and Release takes that mark off again.
 * Release goes through Find, so it clears a mark only on a cell that still carries the remembered
 * server id.
 */
#include "GameClient/UI/ItemEnhance/HeldItemSlot.h"

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

void HeldItemSlot::Hold(VUserInterfaceItem& source)
{
    // Must come before Refer, which overwrites the only record of where the previous mark was set.
    Release();
    Refer(source);
    source.SetInUseMark(1);
}

void HeldItemSlot::Refer(const VUserInterfaceItem& source)
{
    m_containerKind = source.GetContainerKind();
    m_slot = source.GetContainerSlot();
    m_serverId = source.GetItem().serverId;
}

bool HeldItemSlot::Release()
{
    if (!IsSet()) return false;
    // Find needs the kept place and id, so the mark is cleared before Forget resets them.
    if (VUserInterfaceItem* held = Find()) held->SetInUseMark(0);
    Forget();
    return true;
}

VUserInterfaceItem* HeldItemSlot::Find() const
{
    if (!IsSet()) return nullptr;
    VUserInterfaceItem* cell = nullptr;
    if (EquipmentDialog_cl::IsEquipmentKind(m_containerKind))
    {
        EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
        cell = equipment ? equipment->GetItemSlot(m_containerKind, m_slot) : nullptr;
    }
    else if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
        cell = inventory->GetSlot(m_containerKind, m_slot);
    // The place alone is not enough: if id 7 was remembered and the cell now holds id 9, the
    // result is null.
    return cell && !cell->IsEmpty() && cell->GetItem().serverId == m_serverId ? cell : nullptr;
}
