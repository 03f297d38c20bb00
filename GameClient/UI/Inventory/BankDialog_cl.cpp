#include "GameClient/UI/Inventory/BankDialog_cl.h"

#include "Platform/OS/TextConvert.h"

#include <string>

namespace
{
struct BankTabKindPair
{
    int32_t kind;
    int32_t shared;
};
// Each bank tab holds the items of two kinds: the character's own and those of the account.
constexpr BankTabKindPair kBankTabKinds[BankDialog_cl::kTabCount] = {{5, 16}, {6, 17}, {14, 18}};
// The rows of twelve slots each tab has open before the player unlocks more.
constexpr int32_t kBankBaseRows[BankDialog_cl::kTabCount] = {2, 4, 32};
constexpr int32_t kBankRowsPerPage = BankDialog_cl::kSlotsPerPage / ItemSlotArray::kSlotsPerRow;
} // namespace

BankDialog_cl::BankDialog_cl()
    : m_tabs{ItemSlotArray(kDialogType, kSlotCount, kBankBaseRows[0]),
             ItemSlotArray(kDialogType, kSlotCount, kBankBaseRows[1]),
             ItemSlotArray(kDialogType, kSlotCount, kBankBaseRows[2])}
{
}

int32_t BankDialog_cl::TabOfKind(int32_t containerKind)
{
    for (int32_t tab = 0; tab < kTabCount; ++tab)
        if (kBankTabKinds[tab].kind == containerKind || kBankTabKinds[tab].shared == containerKind) return tab;
    return -1;
}

int32_t BankDialog_cl::BaseRowsOf(int32_t containerKind)
{
    const int32_t tab = TabOfKind(containerKind);
    return tab < 0 ? 0 : kBankBaseRows[tab];
}

ItemSlotArray* BankDialog_cl::GetSlotArray(int32_t containerKind)
{
    const int32_t tab = TabOfKind(containerKind);
    return tab < 0 ? nullptr : &m_tabs[static_cast<size_t>(tab)];
}

const ItemSlotArray* BankDialog_cl::GetSlotArray(int32_t containerKind) const
{
    const int32_t tab = TabOfKind(containerKind);
    return tab < 0 ? nullptr : &m_tabs[static_cast<size_t>(tab)];
}

VUserInterfaceItem* BankDialog_cl::GetSlot(int32_t containerKind, int32_t slot)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    return slots ? slots->Filled(slot) : nullptr;
}

bool BankDialog_cl::SetSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    return slots && slots->Put("BankDialog_cl::SetSlotItem", slot, item, containerKind);
}

void BankDialog_cl::ClearSlot(int32_t containerKind, int32_t slot)
{
    if (ItemSlotArray* slots = GetSlotArray(containerKind)) slots->Clear(slot);
}

void BankDialog_cl::SetSlotCount(int32_t containerKind, int32_t slot, int32_t count)
{
    VUserInterfaceItem* cell = GetSlot(containerKind, slot);
    if (!cell) return;
    STItemInfo item = cell->GetItem();
    item.count = static_cast<int16_t>(count);
    cell->Init(kDialogType, ItemSlotArray::PagePositionOf(slot), slot, item, containerKind, false);
}

void BankDialog_cl::SetOpenRows(int32_t containerKind, int32_t openRows, int32_t slotCount)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    if (!slots) return;
    slots->SetOpenRows(openRows);
    slots->Resize(slotCount);
}

int32_t BankDialog_cl::GetOpenRows(int32_t containerKind) const
{
    const ItemSlotArray* slots = GetSlotArray(containerKind);
    return slots ? slots->GetOpenRows() : 0;
}

void BankDialog_cl::ShowSlotExpand() const
{
    const int32_t openRows = m_tabs[static_cast<size_t>(m_shownTab)].GetOpenRows();
    InvokeRoot("SetSlotExpandOpen", VScaleformValueArg{m_currentPage * kBankRowsPerPage + kBankRowsPerPage - openRows});
}

void BankDialog_cl::ShowTabPage(int32_t containerKind, int32_t slot)
{
    const int32_t tab = TabOfKind(containerKind);
    if (!GetVisible() || tab < 0 || slot < 0) return;
    const int32_t page = slot / kSlotsPerPage;
    if (tab == m_shownTab && page == m_currentPage) return;
    m_shownTab = tab;
    m_currentPage = page;
    InvokeRoot("SetSelectTab", VScaleformValueArg{tab + 1, page + 1});
}

std::vector<ItemSlotArray::Collected> BankDialog_cl::CollectKindItems(int32_t containerKind) const
{
    const ItemSlotArray* slots = GetSlotArray(containerKind);
    return slots ? slots->Collect() : std::vector<ItemSlotArray::Collected>{};
}

void BankDialog_cl::ClearKind(int32_t containerKind)
{
    if (ItemSlotArray* slots = GetSlotArray(containerKind)) slots->ClearAll();
}

void BankDialog_cl::LineUp(int32_t containerKind, const std::vector<STItemLineUpEntry>& order)
{
    const std::vector<ItemSlotArray::Collected> collected = CollectKindItems(containerKind);
    ClearKind(containerKind);
    for (const STItemLineUpEntry& entry : order)
    {
        if (entry.count == 0) continue;
        const ItemSlotArray::Collected* found = ItemSlotArray::FindCollected(collected, entry.itemSerial);
        if (!found) continue;
        STItemInfo item = found->item;
        item.count = entry.count;
        SetSlotItem(entry.invenType, entry.slotPos, item);
    }
}

void BankDialog_cl::TakeOutItem(int32_t containerKind, int32_t slot, const STItemInfo* swapped, STItemInfo& out)
{
    if (ItemSlotArray* slots = GetSlotArray(containerKind))
        slots->TakeOut("BankDialog_cl::TakeOutItem", slot, swapped, out, containerKind);
}

void BankDialog_cl::PutInItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    if (ItemSlotArray* slots = GetSlotArray(containerKind))
        slots->PutIn("BankDialog_cl::PutInItem", slot, item, containerKind);
}

void BankDialog_cl::ShowRepairAni(int32_t slot) const
{
    InvokeRoot("SetRepairAni", VScaleformValueArg{slot});
}

void BankDialog_cl::SetBankMoney(int64_t amount)
{
    m_bankMoney = amount;
    InvokeRoot("SetBankMoney", VScaleformValueArg{VScaleformValue(OS::Utf8ToUtf16(std::to_string(amount)))});
}

void BankDialog_cl::RefreshPageSlots()
{
    ++m_pageRefreshes;
}
