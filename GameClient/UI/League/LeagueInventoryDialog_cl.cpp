#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"

// The items of the slots that remain stay: the league information of the same league sets the count again.
void LeagueInventoryDialog_cl::SetSlotCount(int32_t count)
{
    m_slots.resize(static_cast<size_t>(count > 0 ? count : 0));
}

void LeagueInventoryDialog_cl::ClearAllSlots()
{
    for (VUserInterfaceItem& cell : m_slots)
        cell = VUserInterfaceItem();
    m_loaded = 0;
}

bool LeagueInventoryDialog_cl::AddItem(int32_t, int32_t slot, const STItemInfo& item)
{
    if (slot < 0 || slot >= GetSlotCount())
    {
        CDebugLog::GetInstance()->ShowLog(1, "LeagueInventoryDialog_cl AddItem - Invalid Slot Pos %d / %d", slot,
                                          GetSlotCount());
        return false;
    }
    VUserInterfaceItem& cell = m_slots[static_cast<size_t>(slot)];
    cell = VUserInterfaceItem();
    if (item.itemId != -1) cell.Init(kDialogType, slot, slot, item, kContainerKind, false);
    return true;
}

void LeagueInventoryDialog_cl::ClearSlot(int32_t slot)
{
    if (slot >= 0 && slot < GetSlotCount()) m_slots[static_cast<size_t>(slot)] = VUserInterfaceItem();
}

bool LeagueInventoryDialog_cl::HasEmptySlot() const
{
    for (int32_t slot = 0; slot < GetSlotCount(); ++slot)
        if (!GetSlot(slot)) return true;
    return false;
}

const VUserInterfaceItem* LeagueInventoryDialog_cl::GetSlot(int32_t slot) const
{
    if (slot < 0 || slot >= GetSlotCount()) return nullptr;
    const VUserInterfaceItem& cell = m_slots[static_cast<size_t>(slot)];
    return cell.IsEmpty() ? nullptr : &cell;
}

void LeagueInventoryDialog_cl::TakeOutItem(int32_t, int32_t sourceSlot, int32_t, int32_t destinationKind,
                                           int32_t destinationSlot, STItemInfo& scratch)
{
    const VUserInterfaceItem* source = GetSlot(sourceSlot);
    if (!source) return;
    scratch = source->GetItem();
    const VUserInterfaceItem* destination = FindItemAt(destinationKind, destinationSlot);
    const STItemInfo swapped = destination ? destination->GetItem() : STItemInfo();
    ClearSlot(sourceSlot);
    if (destination) AddItem(kContainerKind, sourceSlot, swapped);
}

const VUserInterfaceItem* LeagueInventoryDialog_cl::FindItemAt(int32_t kind, int32_t slot) const
{
    if (kind == kContainerKind) return GetSlot(slot);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    return inventory && InventoryDialog_cl::TabOfKind(kind) >= 0 ? inventory->GetSlot(kind, slot) : nullptr;
}

void LeagueInventoryDialog_cl::PutInItem(int32_t kind, int32_t slot, const STItemInfo& scratch)
{
    ClearSlot(slot);
    AddItem(kind, slot, scratch);
}

void LeagueInventoryDialog_cl::MarkLoaded()
{
    m_loaded = 1;
    m_loadedTick = OS::GetTickCount();
    CDebugLog::GetInstance()->ShowLog(2, "LeagueInventoryDialog_cl::MarkLoaded");
}
