/*
 * Keeps the items of the cube in a slot array and draws only those of the current page. Changes to
 * the slots go through SetSlotItem and ClearSlot, which take the old icon off while the cell is
 * still filled, change the array, and draw again only where the slot lies on the shown page. The
 * movie speaks in page indexes, which PageSlot turns into absolute slots with m_currentPage, so
 * the page has to be set before anything is redrawn. RefreshPage does nothing until the first Open
 * has set its runtime flag.
 */
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kCubeTitleText = 29020;
constexpr uint16_t kCubeLineUpText = 29065;
} // namespace

const MovieCallbackRows<CubeInventoryDialog_cl> CubeInventoryDialog_cl::kCallbacks = {
    {"MyroomInvenChangePage", 1, &CubeInventoryDialog_cl::OnMyroomInvenChangePage},
    {"MyroomInvenRangeClick", MovieCallback<CubeInventoryDialog_cl>::kAnyArgs,
     &CubeInventoryDialog_cl::OnMyroomInvenRangeClick},
    {"onClickMyroomSlotExpand", MovieCallback<CubeInventoryDialog_cl>::kAnyArgs,
     &CubeInventoryDialog_cl::OnClickMyroomSlotExpand},
    {"EndCubeSlotExpandOpen", MovieCallback<CubeInventoryDialog_cl>::kAnyArgs,
     &CubeInventoryDialog_cl::OnEndCubeSlotExpandOpen},
};

void CubeInventoryDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    if (!(GetRuntimeFlags() & kRuntimeFirstOpenDone))
    {
        // Has to be set before RefreshPage below, which returns at once without this flag. The
        // tooltip and the two texts are handed over on the first opening only.
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeFirstOpenDone);
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(kCubeTitleText)),
                                                 VScaleformValue(GetUIString(kCubeLineUpText))});
    }
    RefreshPage();
    RefreshSlotExpand();
    m_discardFromMenu = false;
}

// In the furnished room the window stays until the arrangement ends.
bool CubeInventoryDialog_cl::OnEscapeEvent()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!IsOpen() || CMyRoomMgr::GetInstance().IsArrangeMode() || !panel) return false;
    panel->Toggle(kDialogType, nullptr);
    return true;
}

void CubeInventoryDialog_cl::SetVisibleCloseBtn(bool show)
{
    InvokeMovie(kRootClip, "SetVisibleCloseBtn", VScaleformValueArg{show});
}

void CubeInventoryDialog_cl::SetVisibleCubeEquipWindow(bool show)
{
    InvokeMovie(kRootClip, "SetVisibleCubeEquipWindow", VScaleformValueArg{show});
}

// Slots 0 to 47 give page 0 and 48 to 95 page 1. The division truncates toward zero, so slot -1
// would also count as page 0; both callers therefore test for a filled cell first.
bool CubeInventoryDialog_cl::IsShownSlot(int32_t slot) const
{
    return slot / kSlotsPerPage == m_currentPage;
}

// The slot's icon is drawn only on the open window's shown page, but the states of all filled
// slots are rebuilt even when this slot lies on another page.
void CubeInventoryDialog_cl::ShowSlotIfVisible(int32_t slot)
{
    VUserInterfaceItem* cell = m_slots.Filled(slot);
    if (IsOpen() && cell && IsShownSlot(slot)) cell->UpdateSlotInfo(true, 0);
    RefreshSlotStates();
}

void CubeInventoryDialog_cl::HideSlotIfShown(int32_t slot)
{
    VUserInterfaceItem* cell = m_slots.Filled(slot);
    if (cell && IsShownSlot(slot)) cell->UpdateSlotInfo(false, 0);
}

bool CubeInventoryDialog_cl::SetSlotItem(int32_t slot, const STItemInfo& item)
{
    // The old item's icon goes first, because after Put the cell already holds the new record.
    HideSlotIfShown(slot);
    if (!m_slots.Put("CubeInven AddItem", slot, item, kCubeContainer, 1)) return false;
    ShowSlotIfVisible(slot);
    return true;
}

void CubeInventoryDialog_cl::ClearSlot(int32_t slot)
{
    // The tooltip goes with the item it shows, and stays over any other.
    const VUserInterfaceItem* cell = m_slots.Filled(slot);
    const ToolTip_cl* toolTip = GetToolTip();
    if (cell && (GetRuntimeFlags() & kRuntimeTooltipOpen) && toolTip &&
        toolTip->GetShownServerId() == cell->GetItem().serverId)
        CloseToolTip();
    // Must come before Clear: HideSlotIfShown acts on a filled cell only and would leave the icon
    // standing on an emptied one.
    HideSlotIfShown(slot);
    m_slots.Clear(slot);
}

void CubeInventoryDialog_cl::ClearAllSlots()
{
    if (IsOpen())
        for (int32_t slot = 0; slot < m_slots.GetSize(); ++slot) HideSlotIfShown(slot);
    m_slots.ClearAll();
}

// Counts n down on each empty slot. With slots 0 and 2 filled and n = 2, slot 1 brings n to 1 and
// slot 3 brings it to 0, so 3 is returned.
int32_t CubeInventoryDialog_cl::FindEmptySlot(int32_t n) const
{
    if (n <= 0) return -1;
    for (int32_t slot = 0; slot < m_slots.GetSize(); ++slot)
        if (!m_slots.Filled(slot) && --n == 0) return slot;
    return -1;
}

// Every item, however many the cube holds: the line-up puts all of them back.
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

// The item is copied out before the slot is cleared. For an empty slot, out keeps what the caller
// had in it, and a swapped item is still put in.
void CubeInventoryDialog_cl::TakeOutItem(int32_t slot, const STItemInfo* swapped, STItemInfo& out)
{
    if (const VUserInterfaceItem* cell = m_slots.Filled(slot)) out = cell->GetItem();
    ClearSlot(slot);
    if (swapped) SetSlotItem(slot, *swapped);
}

void CubeInventoryDialog_cl::PutInItem(int32_t slot, const STItemInfo& item)
{
    // ClearSlot also closes a tooltip that shows the old item, which SetSlotItem alone would not
    // do.
    ClearSlot(slot);
    SetSlotItem(slot, item);
}

void CubeInventoryDialog_cl::RefreshPage()
{
    if (!(GetRuntimeFlags() & kRuntimeFirstOpenDone)) return;
    // Takes the icons off on all pages, not just the current one: OnMyroomInvenChangePage has
    // already overwritten m_currentPage, so the page drawn before is no longer known here.
    for (int32_t slot = 0; slot < m_slots.GetSize(); ++slot)
    {
        VUserInterfaceItem* cell = m_slots.Cell(slot);
        if (m_slots.Filled(slot)) cell->SlotCoolReset();
        cell->UpdateSlotInfo(false, 0);
    }
    // A running cool-down is drawn again from where it stands: its whole length is the group's, or the item's own.
    const int32_t first = m_currentPage * kSlotsPerPage;
    // With 60 slots, page 1 runs from 48 to 59. A page of -1 gives first = -48 and an upper bound
    // of 0, so the loop draws nothing instead of reading negative slots.
    for (int32_t slot = std::max(0, first); slot < std::min(first + kSlotsPerPage, m_slots.GetSize()); ++slot)
    {
        VUserInterfaceItem* cell = m_slots.Filled(slot);
        if (!cell) continue;
        cell->UpdateSlotInfo(true, 0);
        const float remaining = cell->GetRemainingCoolTime();
        if (remaining <= 0.0f || !cell->GetItemRow()) continue;
        float total = CMySkillList::GetInstance().GetItemCoolTimeTotal(cell->GetItemRow()->coolTimeGroup);
        // A group total of 0 falls back to the item's own length. With 30000 in the row and 12000
        // remaining, the cool-down starts at 18000 of 30000.
        if (total == 0.0f) total = static_cast<float>(cell->GetItemRow()->coolTimeMs);
        cell->SlotCoolStart(total, total - remaining, false);
    }
    RefreshSlotStates();
}

// Covers the filled slots of all pages, so a page turned to later already has its state. Without a
// panel the mode is 0.
void CubeInventoryDialog_cl::RefreshSlotStates()
{
    if (!IsOpen()) return;
    const InGamePanel_cl* panel = GetInGamePanel();
    const int32_t mode = panel ? panel->GetSlotMode() : 0;
    for (int32_t slot = 0; slot < m_slots.GetSize(); ++slot)
        if (VUserInterfaceItem* cell = m_slots.Filled(slot); cell && cell->GetItemRow()) cell->BuildSlotData(mode, 0);
}

void CubeInventoryDialog_cl::OnMyroomInvenChangePage(const VOnExternalInterfaceCall& call)
{
    // The movie counts pages from 1, this class from 0. Both refreshes below read m_currentPage,
    // so it is set first.
    m_currentPage = call.Arg(0).GetInt() - 1;
    RefreshSlotExpand();
    RefreshPage();
}

void CubeInventoryDialog_cl::OnEndCubeSlotExpandOpen(const VOnExternalInterfaceCall&)
{
    RefreshSlotExpand();
}

VUserInterfaceItem* CubeInventoryDialog_cl::GetItem(int32_t slot)
{
    if (slot < 0 || slot >= m_slots.GetSize())
    {
        CDebugLog::GetInstance()->ShowLog(1, "CubeInven GetItem - Invalid Slot Pos %d / %d", slot, m_slots.GetSize());
        return nullptr;
    }
    return m_slots.Filled(slot);
}

// On page 2, index 5 becomes 2 * 48 + 5 = 101. The result can still lie past the array's end on a
// partly filled last page, which GetItem checks.
int32_t CubeInventoryDialog_cl::PageSlot(const char* caller, int32_t pageIndex) const
{
    if (pageIndex >= 0 && pageIndex < kSlotsPerPage) return m_currentPage * kSlotsPerPage + pageIndex;
    CDebugLog::GetInstance()->ShowLog(0, "CubeInventoryDialog_cl::%s>> index(%d) is no slot of the page", caller,
                                      pageIndex);
    return -1;
}

// The equipment window's places hold no cube item.
VUserInterfaceItem* CubeInventoryDialog_cl::SearchItemFromScaleformIndex(int32_t index)
{
    if (IsCubeEquipIndex(index)) return nullptr;
    const int32_t slot = PageSlot("SearchItemFromScaleformIndex", index);
    return slot < 0 ? nullptr : GetItem(slot);
}

VUserInterfaceItem* CubeInventoryDialog_cl::FindSlotByServerId(int64_t serverId)
{
    const int32_t slot = m_slots.FindServerId(serverId);
    return slot >= 0 ? m_slots.Filled(slot) : nullptr;
}

bool CubeInventoryDialog_cl::ShowSlotToolTip(int32_t slotIndex)
{
    // The pointer flag and the hovered slot are recorded before any check, so they also hold for
    // an empty slot, where the method then returns false.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    SetLastHoveredSlot(slotIndex);
    CloseToolTip();
    if (IsCubeEquipIndex(slotIndex)) return ShowCubeEquipToolTip(slotIndex);
    const int32_t slot = PageSlot("OnOverSlot", slotIndex);
    const VUserInterfaceItem* cell = slot < 0 ? nullptr : GetItem(slot);
    if (!cell) return false;
    if (ToolTip_cl* toolTip = GetToolTip())
    {
        toolTip->ShowItemTooltip(*cell, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}

bool CubeInventoryDialog_cl::HideSlotToolTip(int32_t)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    return true;
}
