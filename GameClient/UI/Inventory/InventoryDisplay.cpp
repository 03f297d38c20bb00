// The inventory window's display: the tab and page it shows, the page refresh that sends a few slots a frame
// with their compare marks against the worn items, the money tooltip, and the small look-ups by item category
// that other windows use.
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/Inventory/SlotExpansion.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int32_t kTabKinds[InventoryDialog_cl::kTabCount] = {
    InventoryDialog_cl::kBagContainer, InventoryDialog_cl::kCostumeContainer, InventoryDialog_cl::kCashContainer};
constexpr const char* kInventoryWindowSound = "Window_Normal";
constexpr const char* kInventoryPadPanel = "Inventory";
constexpr int32_t kInventorySlotButtons = 2;
constexpr int32_t kInventoryExpandButtons = 3;
constexpr int32_t kInventoryPadRowsPerPage = InventoryDialog_cl::kSlotsPerPage / ItemSlotArray::kSlotsPerRow;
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

// The title-value kinds that raise an item's attack (by a percentage, by an amount) and its defence.
constexpr uint32_t kAttackPercentKind = 77;
constexpr uint32_t kAttackAmountKind = 76;
constexpr uint32_t kDefencePercentKind = 79;
constexpr uint32_t kDefenceAmountKind = 78;

int32_t RaisedByPercent(int32_t value, double percent)
{
    return value + static_cast<int32_t>(static_cast<double>(value) * percent / 100.0);
}

// An item's attack (or defence) as the comparison counts it: the rolled value, raised by the first of its title's
// stat entries of that stat, then by the upgrade level's percentage of its reinforce row.
int32_t ComparedValueOf(const VUserInterfaceItem* slot, bool weapon)
{
    const tb_Item* row = slot ? slot->GetItemRow() : nullptr;
    if (!row) return 0;
    const STItemInfo& item = slot->GetItem();
    int32_t value = weapon ? item.attack : item.defence;
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (value != 0 && item.titleValueId != 0)
        if (const tb_item_Title_Value* title = tables->FindItemTitleValue(static_cast<uint32_t>(item.titleValueId)))
            for (size_t n = 0; n < title->statKinds.size(); ++n)
            {
                const uint32_t kind = title->statKinds[n];
                const bool percent = kind == (weapon ? kAttackPercentKind : kDefencePercentKind);
                if (!percent && kind != (weapon ? kAttackAmountKind : kDefenceAmountKind)) continue;
                value = percent ? RaisedByPercent(value, title->statValues[n]) : value + title->statValues[n];
                break;
            }
    if (item.upgradeLevel != 0)
        if (const tb_Reinforce* reinforce = tables->FindReinforce(row->reinforceId))
        {
            // The row holds the percentages of levels 1 to 10; a higher level keeps level 10's.
            const size_t level = std::min<size_t>(item.upgradeLevel, reinforce->f75_84.size());
            value = RaisedByPercent(value, reinforce->f75_84[level - 1]);
        }
    return value;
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
    const int32_t mine = ComparedValueOf(&cell, weapon);
    const int32_t theirs = ComparedValueOf(worn, weapon);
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
    {"InvenRangeClick", MovieCallback<InventoryDialog_cl>::kAnyArgs, &InventoryDialog_cl::_OnInvenRangeClick},
    {"onClickInvenSlotExpand", MovieCallback<InventoryDialog_cl>::kAnyArgs, &InventoryDialog_cl::_OnClickInvenSlotExpand},
    {"EndSlotExpandOpen", MovieCallback<InventoryDialog_cl>::kAnyArgs, &InventoryDialog_cl::_OnEndSlotExpandOpen},
};

void InventoryDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    ClearWallet();
    m_tradeGate.mode = kPopupEnterPassword;
    m_tradeGate.shown = false;
    WipePasswordDigits();
    m_refreshPending = false;
    m_refreshCursor = 0;
    ClearSlotListRebuild();
}

void InventoryDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    // The tabs keep the size the server gave them: it does not send it again for a movie loaded anew.
    for (ItemSlotArray& slots : m_tabs)
        slots.ClearAll();
    for (std::vector<bool>& marks : m_newSlots)
        marks.clear();
    ClearWallet();
}

void InventoryDialog_cl::ClearWallet()
{
    m_money = 0;
    m_cash = 0;
    m_soulPoint = 0;
    m_ether = 0;
    m_shopCurrency = 0;
}

// The first opening draws the page too: the items the server gave before it are on view at once, whether or not
// the movie reports its first tab back. The wallet the server sent before it is shown with it.
void InventoryDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    if (!m_openedOnce)
    {
        m_openedOnce = true;
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        SetInvenText();
        SetMoney(m_money);
        SetCash(m_cash);
        SetSoulPoint(m_soulPoint);
        SetEther(m_ether);
        m_rebuildPending = true;
        m_rebuildStage = 0;
    }
    else
        ChangeTabPage(-1, m_tabIndex, -1, m_currentPage);
    InvokeMovie(kRootClip, "SetSelectTab", VScaleformValueArg{m_tabIndex + 1, m_currentPage + 1});
    ShowPendingTabMarks();
    // The items that came while the bag was shut are in view now: the quick menu's bag button stops counting them.
    if (QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>()) menu->ClearNotifyCount(kDialogType);
    RebuildGamepadFocusIfActive();
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get())
        sounds->PlayButtonSound(kInventoryWindowSound, IUISoundPlayer::kWindowOpenVariant);
}

void InventoryDialog_cl::Close()
{
    UIObjectOf::Close();
    m_equipmentTargeting = false;
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel) panel->CountBoxes().RemoveDivideBoxOf(kDialogType);
    // The marks of the slots stay for the next opening's rebuild.
    InvokeMovie(kRootClip, "RemoveNewAllIcon", VScaleformValueArg{});
    CloseToolTip();
    EndSpecialCursor();
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get())
        sounds->PlayButtonSound(kInventoryWindowSound, IUISoundPlayer::kWindowCloseVariant);
    ClearSlotListRebuild();
    SetPasswordPopupVisible(false);
    WipePasswordDigits();
}

void InventoryDialog_cl::RebuildGamepadFocusIfActive() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->IsGamePadNavigationActive()) LayoutGamepadButtons();
}

// One button for every slot from the page's first to the tab's last; the locked rows of the page take one button
// each on the first tab's first page, and one large button cover a wholly locked later page.
void InventoryDialog_cl::LayoutGamepadButtons() const
{
    VScaleformGamePadManager& manager = VScaleformGamePadManager::GlobalManager();
    const ItemSlotArray* shown = ShownTab();
    const int32_t tab = TabOfKind(m_shownKind);
    manager.RemoveButtonGroup(kInventoryPadPanel, kInventorySlotButtons);
    const int32_t buttons = shown ? shown->GetSize() - m_currentPage * kSlotsPerPage : 0;
    for (int32_t n = 0; n < buttons; ++n)
        manager.AddButtonGroup(kInventoryPadPanel, kInventorySlotButtons, 0, 1553.0f + 55.0f * static_cast<float>(n % 6),
                               300.0f + 53.0f * static_cast<float>(n / 6), 50.0f, 50.0f);
    manager.RemoveButtonGroup(kInventoryPadPanel, kInventoryExpandButtons);
    const int32_t openRows = shown ? shown->GetOpenRows() : 0;
    if (tab == 0 && m_currentPage == 0)
        for (int32_t j = openRows; j < openRows + 3 - openRows % kInventoryPadRowsPerPage; ++j)
            manager.AddButtonGroup(kInventoryPadPanel, kInventoryExpandButtons, 0, 1552.0f, 462.0f + 107.0f * static_cast<float>(j),
                                   320.0f, 105.0f);
    else if ((tab == 0 || tab == 1) && m_currentPage > 0)
    {
        const int32_t threshold = tab == 0 ? (m_currentPage == 1 ? 3 : 4) : (m_currentPage == 1 ? 0 : 1);
        if (openRows <= threshold)
            manager.AddButtonGroup(kInventoryPadPanel, kInventoryExpandButtons, 0, 1552.0f, 300.0f, 320.0f, 478.0f);
    }
    manager.ActivatePanel(kInventoryPadPanel);
}

// A cursor action that was running ends with the window: the item windows show their slots as usual again.
void InventoryDialog_cl::EndSpecialCursor()
{
    VUserInterfaceHandler& input = UIManager::GetInstance().GetInputHandler();
    if (input.GetCursorType() == 0) return;
    input.SetCursorType(0, true);
    SetRefreshFlag(false);
    InGamePanel_cl* panel = GetInGamePanel();
    if (auto* bank = panel ? panel->Find<BankDialog_cl>() : nullptr) bank->RefreshPageSlots();
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>()) equipment->RefreshSlotStates();
}

// The window's own labels, in the order the movie takes them.
void InventoryDialog_cl::SetInvenText() const
{
    constexpr uint16_t kLabelTexts[] = {100, 102, 101, 338, 51};
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue texts;
    if (!movie || !movie->CreateArray(texts)) return;
    for (const uint16_t id : kLabelTexts)
        texts.PushBack(VScaleformValue(GetUIString(id)));
    InvokeMovie(kRootClip, "SetInvenText", VScaleformValueArg{texts});
}

void InventoryDialog_cl::ChangeTabPage(int32_t oldIndex, int32_t newIndex, int32_t oldPage, int32_t newPage)
{
    if (!m_openedOnce) return;
    m_tabIndex = newIndex;
    m_currentPage = newPage;
    if (oldIndex == newIndex)
        m_rebuildStage = oldPage == newPage ? 1 : 0;
    else
    {
        m_rebuildStage = 0;
        if (newIndex >= 0 && newIndex < kTabCount)
            InvokeMovie(kRootClip, "SetMaxPage", VScaleformValueArg{kPagesPerTab[static_cast<size_t>(newIndex)]});
    }
    m_rebuildPending = true;
    m_refreshPending = true;
    m_refreshCursor = 0;
}

// The movie's tab and page numbers count from 1; a number beyond the window's tabs or the tab's pages is ignored.
void InventoryDialog_cl::_OnInvenChangeTab(const VOnExternalInterfaceCall& call)
{
    const int32_t number = call.Arg(0).GetInt();
    if (number < 1 || number > kTabCount)
    {
        CDebugLog::GetInstance()->ShowLog(1, "InventoryDialog_cl::InvenChangeTab>> no tab(%d)", number);
        return;
    }
    const int32_t oldIndex = m_tabIndex;
    m_shownKind = kTabKinds[number - 1];
    ChangeTabPage(oldIndex, number - 1, -1, 0);
}

void InventoryDialog_cl::_OnInvenChangePage(const VOnExternalInterfaceCall& call)
{
    const int32_t number = call.Arg(1).GetInt();
    const int32_t tab = TabOfKind(m_shownKind);
    if (tab < 0 || number < 1 || number > kPagesPerTab[static_cast<size_t>(tab)])
    {
        CDebugLog::GetInstance()->ShowLog(1, "InventoryDialog_cl::InvenChangePage>> no page(%d)", number);
        return;
    }
    ChangeTabPage(m_tabIndex, m_tabIndex, m_currentPage, number - 1);
    RebuildGamepadFocusIfActive();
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

void InventoryDialog_cl::_OnInvenRangeClick(const VOnExternalInterfaceCall&)
{
    constexpr uint16_t kNoLineUpPopup = 18036;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (UIManager::GetInstance().GetInputHandler().GetCursorType() != 0)
    {
        if (box) box->OpenPopup(kNoLineUpPopup, kNoLineUpPopup, nullptr);
        return;
    }
    const InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->IsItemProcessLocked()) return;
    const ItemSlotArray* slots = ShownTab();
    for (int32_t n = 0; slots && n < slots->GetSize(); ++n)
        if (const VUserInterfaceItem* cell = slots->Filled(n); cell && cell->GetInUseMark() != 0)
        {
            if (box) box->OpenPopup(kNoLineUpPopup, kNoLineUpPopup, nullptr);
            return;
        }
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_LINE_UP(static_cast<uint8_t>(m_shownKind));
}

void InventoryDialog_cl::SelectTab(int32_t tabIndex)
{
    if (!HasFlashRoot() || tabIndex < 0 || tabIndex >= kTabCount) return;
    m_currentPage = 0;
    ChangeTabPage(m_tabIndex, tabIndex, -1, 0);
    m_tabIndex = tabIndex;
    InvokeMovie(kRootClip, "SetSelectTab", VScaleformValueArg{tabIndex + 1, 1});
}

void InventoryDialog_cl::ClearAllSlots()
{
    if (GetVisible())
        if (ItemSlotArray* shown = GetSlotArray(m_shownKind))
            for (int32_t n = 0; n < shown->GetSize(); ++n)
                if (VUserInterfaceItem* cell = shown->Filled(n))
                {
                    cell->UpdateSlotInfo(false, 0);
                    if (cell->GetCoolLength() > 0.0f) cell->SlotCoolReset();
                }
    for (int32_t tab = 0; tab < kTabCount; ++tab)
    {
        m_tabs[static_cast<size_t>(tab)].ClearAll();
        m_newSlots[static_cast<size_t>(tab)].clear();
    }
}

void InventoryDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    RefreshPageSlots();
    RebuildSlotList();
}

// One stage a frame, and only while the window is open: a closed window starts again at its next opening.
void InventoryDialog_cl::RebuildSlotList()
{
    if (!m_rebuildPending || !GetVisible()) return;
    switch (m_rebuildStage)
    {
    case 0:
        ResetShownSlots();
        m_rebuildStage = 1;
        return;
    case 1:
        ShowPageSlots();
        m_rebuildStage = 2;
        return;
    default:
        ShowPendingTabMarks();
        UpdatePageTexts();
        ClearSlotListRebuild();
        return;
    }
}

void InventoryDialog_cl::ClearSlotListRebuild()
{
    m_rebuildPending = false;
    m_rebuildStage = 0;
}

// Without the icon clip's slot list nothing is reset; a cell the list lacks is cleared through the icon clip.
void InventoryDialog_cl::ResetShownSlots()
{
    const VScaleformValue iconManager = GetIconManagerValue();
    VScaleformValue list, table;
    if (iconManager.IsUndefined() || !iconManager.GetMember("s_aSlotList", list)) return;
    const bool hasTable = list.GetElement(static_cast<uint32_t>(kDialogType), table) && !table.IsUndefined();
    for (ItemSlotArray& slots : m_tabs)
        for (int32_t n = 0; n < slots.GetSize(); ++n)
        {
            VUserInterfaceItem* cell = slots.Cell(n);
            if (!(cell->GetItemFlags() & VUserInterfaceItem::kItemShown) || cell->GetSlotIndex() < 0) continue;
            VScaleformValue entry;
            if (hasTable && table.GetElement(static_cast<uint32_t>(cell->GetSlotIndex()), entry) &&
                !entry.IsUndefined())
            {
                cell->MarkHidden();
                entry.Apply("ResetSlot");
            }
            else
                cell->UpdateSlotInfo(false, 0);
        }
}

// A running cool-down is drawn again from where it stands: its whole length is the group's, or the item's own.
void InventoryDialog_cl::ShowPageSlots()
{
    ItemSlotArray* slots = GetSlotArray(m_shownKind);
    const int32_t tab = TabOfKind(m_shownKind);
    if (!slots || tab < 0) return;
    const int32_t pageStart = m_currentPage * kSlotsPerPage;
    const int32_t end = std::min(slots->GetSize(), pageStart + kSlotsPerPage);
    for (int32_t n = std::max(0, pageStart); n < end; ++n)
    {
        VUserInterfaceItem* cell = slots->Filled(n);
        if (!cell) continue;
        cell->UpdateSlotInfo(true, 0);
        if (const float remaining = cell->GetRemainingCoolTime(); remaining > 0.0f && cell->GetItemRow())
        {
            float total = CMySkillList::GetInstance().GetItemCoolTimeTotal(cell->GetItemRow()->coolTimeGroup);
            if (total <= 0.0f) total = static_cast<float>(cell->GetItemRow()->coolTimeMs);
            cell->SlotCoolStart(total, total - remaining, false);
        }
        if (!IsSlotNew(m_shownKind, n)) continue;
        InvokeMovie(kRootClip, "SetSlotNewIcon", VScaleformValueArg{n - pageStart, true});
        ClearNewMark(m_shownKind, n);
    }
}

// The page's four blocks are the steps b - 3 to b with b = page x 4 - base + 4: the next block to buy is the step
// after the open ones.
void InventoryDialog_cl::UpdatePageTexts() const
{
    const int32_t tab = TabOfKind(m_shownKind);
    const ItemSlotArray* shown = ShownTab();
    if (tab < 0 || !shown || !LocalPlayerView::Exists()) return;
    const int32_t base = BaseRowsOf(m_shownKind);
    const int32_t highest = m_currentPage * SlotExpansion::kBlocksPerPage - base + SlotExpansion::kBlocksPerPage;
    const int32_t locked = std::clamp(SlotExpansion::kBlocksPerPage * (m_currentPage + 1) - shown->GetOpenRows(), 0,
                                      SlotExpansion::kBlocksPerPage);
    SlotExpansion::ShowPage(*this, locked, SlotExpansion::TextsOfSteps(highest, tab));
}

// The next block of the shown tab is bought with the step after the open ones.
void InventoryDialog_cl::_OnClickInvenSlotExpand(const VOnExternalInterfaceCall&)
{
    const int32_t tab = TabOfKind(m_shownKind);
    const ItemSlotArray* shown = ShownTab();
    if (tab < 0 || !shown) return;
    const tb_Inven_Slot_Extend* row = SlotExpansion::StepRow(shown->GetOpenRows() - BaseRowsOf(m_shownKind) + 1);
    if (row) SlotExpansion::BuyNextBlock(row->StepOf(tab), static_cast<uint8_t>(m_shownKind));
}

void InventoryDialog_cl::_OnEndSlotExpandOpen(const VOnExternalInterfaceCall&)
{
    UpdatePageTexts();
}

void InventoryDialog_cl::ShowPendingTabMarks()
{
    for (int32_t tab = 0; tab < kTabCount; ++tab)
    {
        const int32_t bit = 1 << tab;
        if (!(m_pendingNewBits & bit)) continue;
        InvokeMovie(kRootClip, "SetTabNewIcon", VScaleformValueArg{tab + 1, true});
        m_pendingNewBits &= ~bit;
    }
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
