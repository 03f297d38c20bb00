// The inventory window's display: the tab and page it shows, the page refresh that sends a few slots a frame
// with their compare marks against the worn items, the money tooltip, and the small look-ups by item category
// that other windows use.
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int32_t kTabKinds[InventoryDialog_cl::kTabCount] = {
    InventoryDialog_cl::kBagContainer, InventoryDialog_cl::kCostumeContainer, InventoryDialog_cl::kCashContainer};
// The pages of each tab, as the movie shows them.
constexpr int32_t kPagesPerTab[InventoryDialog_cl::kTabCount] = {5, 8, 8};
// The money, cash, soul point and ether icons' tooltips.
constexpr uint32_t kMoneyTooltips[] = {21005, 21006, 21007, 21008};

// The compare marks: no comparison, as good as the worn item, better, worse.
constexpr int32_t kCompareNone = 0;
constexpr int32_t kCompareEqual = 1;
constexpr int32_t kCompareBetter = 2;
constexpr int32_t kCompareWorse = 3;

bool IsWeaponKey(uint8_t key)
{
    return key == 1 || key == 2;
}

bool IsArmourKey(uint8_t key)
{
    return key == 151 || key == 161 || key == 171 || key == 181;
}

// An item against the worn item of its place: weapons by attack, armour by defence, items of another class not.
int32_t CompareMarkOf(const VUserInterfaceItem& cell)
{
    const tb_Item_Classify* classify = cell.GetClassifyRow();
    const tb_Item* row = cell.GetItemRow();
    if (!classify || !row) return kCompareNone;
    const uint8_t key = classify->SlotType;
    const bool weapon = IsWeaponKey(key);
    if (!weapon && !IsArmourKey(key)) return kCompareNone;
    if (row->classId != 0 && (!LocalPlayerView::Exists() || row->classId != LocalPlayerView::ClassId()))
        return kCompareNone;
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    const VUserInterfaceItem* worn = equipment ? equipment->GetEquipSlotItem(key, false) : nullptr;
    const auto valueOf = [weapon](const VUserInterfaceItem* slot)
    { return slot ? (weapon ? slot->GetItem().attack : slot->GetItem().defence) : 0; };
    const int32_t mine = valueOf(&cell);
    const int32_t theirs = valueOf(worn);
    if (theirs < mine) return kCompareBetter;
    return theirs > mine ? kCompareWorse : kCompareEqual;
}
} // namespace

const MovieCallbackRows<InventoryDialog_cl> InventoryDialog_cl::kCallbacks = {
    {"InvenChangeTab", 1, &InventoryDialog_cl::_OnInvenChangeTab},
    {"InvenChangePage", 2, &InventoryDialog_cl::_OnInvenChangePage},
    {"onOverMoneyIcon", MovieCallback<InventoryDialog_cl>::kAnyArgs, &InventoryDialog_cl::_OnOverMoneyIcon},
    {"onOutMoneyIcon", MovieCallback<InventoryDialog_cl>::kAnyArgs, &InventoryDialog_cl::_OnOutMoneyIcon},
    {"onClickInventoryPasswordPopupConfirmButton", static_cast<int32_t>(kPasswordDigits),
     &InventoryDialog_cl::OnPasswordPopupConfirm},
    {"onClickInventoryPasswordPopupCancleButton", MovieCallback<InventoryDialog_cl>::kAnyArgs,
     &InventoryDialog_cl::OnPasswordPopupCancel},
};

void InventoryDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    if (!m_openedOnce)
    {
        m_openedOnce = true;
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        return;
    }
    ChangeTabPage(-1, m_tabIndex, -1, m_currentPage);
}

void InventoryDialog_cl::ChangeTabPage(int32_t oldIndex, int32_t newIndex, int32_t oldPage, int32_t newPage)
{
    if (!m_openedOnce) return;
    m_tabIndex = newIndex;
    m_currentPage = newPage;
    if (oldIndex != newIndex && newIndex >= 0 && newIndex < kTabCount)
        InvokeMovie(kRootClip, "SetMaxPage", VScaleformValueArg{kPagesPerTab[newIndex]});
    m_refreshPending = true;
    m_refreshCursor = 0;
}

void InventoryDialog_cl::_OnInvenChangeTab(const VOnExternalInterfaceCall& call)
{
    const int32_t oldIndex = m_tabIndex;
    const int32_t index = call.Arg(0).GetInt() - 1;
    if (index >= 0 && index < kTabCount) m_shownKind = kTabKinds[index];
    ChangeTabPage(oldIndex, index, -1, 0);
}

void InventoryDialog_cl::_OnInvenChangePage(const VOnExternalInterfaceCall& call)
{
    ChangeTabPage(m_tabIndex, m_tabIndex, m_currentPage, call.Arg(1).GetInt() - 1);
}

void InventoryDialog_cl::_OnOverMoneyIcon(const VOnExternalInterfaceCall& call)
{
    ToolTip_cl* tooltip = GetToolTip();
    if (!tooltip || call.m_iArgCount != 1) return;
    const int32_t icon = call.Arg(0).GetInt();
    if (icon < 0 || icon >= static_cast<int32_t>(std::size(kMoneyTooltips))) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Tooltip_String* text = tables ? tables->GetTooltipString(kMoneyTooltips[icon]) : nullptr;
    if (!text) return;
    tooltip->ShowStringTooltip({u"", std::u16string(text->texts[0])});
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
}

void InventoryDialog_cl::_OnOutMoneyIcon(const VOnExternalInterfaceCall&)
{
    CloseToolTip();
}

void InventoryDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    RefreshPageSlots();
}

// The walk goes on over the next frames from the last slot it sent; a closed window keeps its refresh for later.
void InventoryDialog_cl::RefreshPageSlots()
{
    if (!m_refreshPending || !GetVisible()) return;
    ItemSlotArray* slots = GetSlotArray(m_shownKind);
    const int32_t pageStart = m_currentPage * kSlotsPerPage;
    const int32_t end = slots ? std::min(slots->GetSize(), pageStart + kSlotsPerPage) : 0;
    int32_t processed = 0;
    const InGamePanel_cl* panel = ::GetInGamePanel();
    const int32_t slotMode = panel ? panel->GetSlotMode() : 0;
    const uint32_t modeArgument = panel ? static_cast<uint32_t>(panel->GetSlotModeArgument()) : 0;
    for (int32_t n = std::max(m_refreshCursor, pageStart); n < end; ++n)
    {
        if (VUserInterfaceItem* cell = slots->Filled(n); cell && cell->GetClassifyRow())
        {
            cell->SetCompareMark(CompareMarkOf(*cell));
            cell->BuildSlotData(slotMode, modeArgument);
        }
        if (++processed == kRefreshSlotsPerFrame && n + 1 < end)
        {
            m_refreshCursor = n;
            return;
        }
    }
    m_refreshPending = false;
    m_refreshCursor = 0;
}

int32_t InventoryDialog_cl::CountItemsOfCategory(uint8_t category) const
{
    int32_t count = 0;
    for (const int32_t kind : {kBagContainer, kCashContainer})
    {
        const ItemSlotArray* slots = GetSlotArray(kind);
        for (int32_t n = 0; n < slots->GetSize(); ++n)
            if (const VUserInterfaceItem* cell = slots->Filled(n);
                cell && cell->GetClassifyRow() && cell->GetClassifyRow()->useKind == category)
                count += cell->GetItem().count;
    }
    return count;
}

VUserInterfaceItem* InventoryDialog_cl::FindSlotOfCategory(uint8_t category, bool firstKind2)
{
    const int32_t order[] = {firstKind2 ? kBagContainer : kCashContainer, firstKind2 ? kCashContainer : kBagContainer};
    for (const int32_t kind : order)
    {
        ItemSlotArray* slots = GetSlotArray(kind);
        for (int32_t n = 0; n < slots->GetSize(); ++n)
            if (VUserInterfaceItem* cell = slots->Filled(n);
                cell && cell->GetClassifyRow() && cell->GetClassifyRow()->useKind == category)
                return cell;
    }
    return nullptr;
}

bool InventoryDialog_cl::HasItemCount(int32_t itemId, int32_t count) const
{
    const ItemSlotArray* slots = GetSlotArray(GetTabKindForItem(itemId));
    int32_t held = 0;
    for (int32_t n = 0; slots && n < slots->GetSize(); ++n)
        if (const VUserInterfaceItem* cell = slots->Filled(n); cell && cell->GetItem().itemId == itemId)
        {
            held += cell->GetItem().count;
            if (held >= count) return true;
        }
    return false;
}
