#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"

#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

void CubeInventoryDialog_cl::SetVisibleCloseBtn(bool show)
{
    InvokeMovie(kRootClip, "SetVisibleCloseBtn", VScaleformValueArg{show});
}

void CubeInventoryDialog_cl::SetVisibleCubeEquipWindow(bool show)
{
    InvokeMovie(kRootClip, "SetVisibleCubeEquipWindow", VScaleformValueArg{show});
}

bool CubeInventoryDialog_cl::SetSlotItem(int32_t slot, const STItemInfo& item)
{
    return m_slots.Put("CubeInven AddItem", slot, item, kCubeContainer, 1);
}

int32_t CubeInventoryDialog_cl::FindEmptySlot(int32_t n) const
{
    if (n <= 0) return -1;
    for (int32_t slot = 0; slot < m_slots.GetSize(); ++slot)
        if (!m_slots.Filled(slot) && --n == 0) return slot;
    return -1;
}

std::vector<STItemInfo> CubeInventoryDialog_cl::CollectItems() const
{
    std::vector<STItemInfo> items;
    for (const ItemSlotArray::Collected& entry : m_slots.Collect())
        items.push_back(entry.item);
    return items;
}

void CubeInventoryDialog_cl::SetSlotCount(int32_t openRows, int32_t slotCount)
{
    m_slots.SetOpenRows(openRows);
    m_slots.Resize(slotCount);
}

void CubeInventoryDialog_cl::SetSlotExpandOpen() const
{
    InvokeMovie(kRootClip, "SetSlotExpandOpen", VScaleformValueArg{m_slots.GetOpenRows()});
}

void CubeInventoryDialog_cl::TakeOutItem(int32_t slot, const STItemInfo* swapped, STItemInfo& out)
{
    if (const VUserInterfaceItem* cell = m_slots.Filled(slot)) out = cell->GetItem();
    m_slots.Clear(slot);
    if (swapped) SetSlotItem(slot, *swapped);
}

void CubeInventoryDialog_cl::PutInItem(int32_t slot, const STItemInfo& item)
{
    m_slots.Clear(slot);
    SetSlotItem(slot, item);
}

void CubeInventoryDialog_cl::OnRightMenuSelect(int32_t slotIndex, int32_t entry)
{
    const VUserInterfaceItem* cell = m_slots.Filled(slotIndex);
    if (!cell || entry != kPlaceInRoomEntry) return;
    const STItemInfo& item = cell->GetItem();
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    rooms.SetPlacing(true);
    if (CBatchLayer* layer = rooms.GetPlacementLayer())
        layer->BeginPlaceItem(item.serverId, static_cast<uint32_t>(item.itemId), 0);
}

void CubeInventoryDialog_cl::RefreshSlotStates()
{
    if (!IsOpen()) return;
    for (int32_t slot = 0; slot < m_slots.GetSize(); ++slot)
        if (VUserInterfaceItem* cell = m_slots.Filled(slot)) cell->BuildSlotData(0, 0);
}
