// The bank's services beside its items: buying more storage room for a tab, moving money between the player and
// the bank through the panel's number box, and the buttons of its gamepad panel.
#include "GameClient/UI/Inventory/BankDialog_cl.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <string>

namespace
{
// These kinds are matched against the cost columns of an expansion row. They decide what the
// cost's value means: an amount of money, an amount of cash, or the id of an item.
constexpr uint8_t kCostMoney = 1;
constexpr uint8_t kCostCash = 2;
constexpr uint8_t kCostItem = 3;
constexpr uint16_t kPopupLevelTooLow = 328;
constexpr uint16_t kPopupCostItemMissing = 330;
constexpr uint16_t kPopupUseCostItem = 327;
constexpr uint16_t kTextUnitLevel = 339;
// A requirement of level 0 or 1 is met from the start, so RefreshSlotExpand writes no level text
// for it.
constexpr uint8_t kLowestShownLevel = 2;
constexpr uint16_t kPopupNoMoneyToDeposit = 37704;
constexpr uint16_t kPopupNoMoneyToWithdraw = 37705;
constexpr uint16_t kTextDepositA = 37700;
constexpr uint16_t kTextDepositB = 37702;
constexpr uint16_t kTextWithdrawA = 37701;
constexpr uint16_t kTextWithdrawB = 37703;
constexpr int32_t kMoneyBoxPosition = -1;
constexpr const char* kGamePadPanel = "Bank";
constexpr int32_t kSlotButtonGroup = 2;
constexpr int32_t kExpandButtonGroup = 3;

// One tab's requirement and cost of an expansion step.
struct StepCost
{
    // The zero defaults form a cost without demands: level 0 passes the level test, and kind 0
    // matches none of the cost kinds, so BuySlotExpand does nothing with it.
    uint8_t level = 0;
    uint8_t kind = 0;
    int32_t value = 0;
};

// The first two tabs read their own columns; the third has no expansion.
StepCost CostOfStep(const tb_Bank_Slot_Extend& row, int32_t tab)
{
    if (tab == 0) return {row.minLevelOption0, row.costKindOption0, row.costValueOption0};
    if (tab == 1) return {row.minLevelOption1, row.costKindOption1, row.costValueOption1};
    return {};
}

// The range is tested before the narrowing cast; without it step 256 would wrap round and fetch
// the row of step 0. Callers get null for a step outside the range and must stop there.
const tb_Bank_Slot_Extend* BankStepRow(int32_t step)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || step < 0 || step > UINT8_MAX) return nullptr;
    return tables->GetBankSlotExtend(static_cast<uint8_t>(step));
}

// The icon of the item a step costs: its script row's icon name with ".png".
std::u16string CostItemIcon(int32_t itemId)
{
    // Each lookup depends on the one before, and a missing link anywhere ends in an empty name.
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_item_script* script = row ? tables->Find<tb_item_script>(row->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->iconName) + u".png" : std::u16string();
}

// Finds the dialog again at the time of sending, so the popup callback in BuySlotExpand can use it
// without holding a pointer. The request names only the container kind, neither the step nor its
// cost.
void SendAddSlot()
{
    const BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    if (bank) CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_ADD_SLOT(static_cast<uint8_t>(bank->GetCurrentKind()));
}
} // namespace

// Open units and slot count are set separately: neither is worked out from the other here, so the
// caller must pass a matching pair.
void BankDialog_cl::SetSlotCount(int32_t containerKind, int32_t units, int32_t slotCount)
{
    ItemSlotArray* slots = GetSlotArray(containerKind);
    if (!slots) return;
    slots->SetOpenRows(units);
    slots->Resize(slotCount);
}

int32_t BankDialog_cl::GetUnits(int32_t containerKind) const
{
    const ItemSlotArray* slots = GetSlotArray(containerKind);
    return slots ? slots->GetOpenRows() : 0;
}

// Counts from the last open unit to the end of the current page, without clamping. With four units
// to a page, 3 open units give 1 on the first page and 5 on the second, while 6 open units give -2
// on the first.
int32_t BankDialog_cl::GetLockedUnitsOnPage() const
{
    return m_currentPage * kUnitsPerPage + kUnitsPerPage - m_tabs[static_cast<size_t>(m_currentTab)].GetOpenRows();
}

void BankDialog_cl::SetSlotExpandOpen() const
{
    InvokeRoot("SetSlotExpandOpen", VScaleformValueArg{GetLockedUnitsOnPage()});
}

void BankDialog_cl::RefreshSlotExpand() const
{
    InvokeRoot("SetSlotExpand", VScaleformValueArg{GetLockedUnitsOnPage(), true});
    // All three arrays start blank and disabled, so a position the loop skips is still sent to the
    // movie with no text, no icon and no enabled colour.
    std::array<std::u16string, kUnitsPerPage> texts{};
    std::array<std::u16string, kUnitsPerPage> icons{};
    std::array<bool, kUnitsPerPage> enabled{};
    const int32_t base = BaseUnitsOf(m_currentKind);
    const uint8_t level = LocalPlayerView::Level();
    for (int32_t position = kUnitsPerPage - 1; position >= 0; --position)
    {
        // Step 1 is the first unit beyond the base. With four units to a page and a base of 2,
        // position 3 of the first page is step 2, the same step BuySlotExpand computes when 3
        // units are open.
        const int32_t step = m_currentPage * kUnitsPerPage + position - base + 1;
        // Positions run downwards, so once a step is negative the remaining ones are too, and the
        // loop can end.
        if (step < 0) break;
        const tb_Bank_Slot_Extend* row = BankStepRow(step);
        if (!row || m_currentTab > 1) continue;
        const StepCost cost = CostOfStep(*row, m_currentTab);
        const auto index = static_cast<size_t>(position);
        if (cost.level >= kLowestShownLevel) texts[index] = FormatUIString(kTextUnitLevel, {DecimalText(cost.level)});
        // The colour depends on the level alone; whether the player can pay is tested in
        // BuySlotExpand.
        enabled[index] = level >= cost.level;
        if (cost.kind == kCostItem) icons[index] = CostItemIcon(cost.value);
    }
    // The movie takes the page's fourth unit first.
    InvokeRoot("SetSlotExpandText", VScaleformValueArg{VScaleformValue(texts[3]), VScaleformValue(texts[2]),
                                                        VScaleformValue(texts[1]), VScaleformValue(texts[0])});
    InvokeRoot("SetSlotExpandIcon", VScaleformValueArg{VScaleformValue(icons[3]), VScaleformValue(icons[2]),
                                                        VScaleformValue(icons[1]), VScaleformValue(icons[0])});
    InvokeRoot("SetSlotExpandColorEnabled", VScaleformValueArg{enabled[3], enabled[2], enabled[1], enabled[0]});
}

void BankDialog_cl::BuySlotExpand()
{
    // The next unit in order is bought, whichever position was shown. With a base of 2 and 3 units
    // open this is 3 - 2 + 1 = 2, the second step.
    const int32_t step = GetUnits(m_currentKind) - BaseUnitsOf(m_currentKind) + 1;
    const tb_Bank_Slot_Extend* row = BankStepRow(step);
    if (!row) return;
    const StepCost cost = CostOfStep(*row, m_currentTab);
    InGamePanel_cl* panel = GetInGamePanel();
    InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
    if (!inventory) return;
    // The level is tested before the cost, so a player who lacks both sees only the level popup.
    if (LocalPlayerView::Level() < cost.level)
    {
        ItemSlotFacts::ShowPopup(kPopupLevelTooLow);
        return;
    }
    switch (cost.kind)
    {
    case kCostMoney:
        // With too little money no request goes out and no popup appears; the cash case behaves
        // the same way.
        if (inventory->GetMoney() >= static_cast<int64_t>(cost.value)) SendAddSlot();
        return;
    case kCostCash:
        // Going through uint32_t keeps a large balance positive: a signed -1,294,967,296 counts as
        // 3,000,000,000. Both sides are then compared in 64 bits, so the cost keeps its sign.
        if (static_cast<int64_t>(static_cast<uint32_t>(inventory->GetCash())) >= static_cast<int64_t>(cost.value))
            SendAddSlot();
        return;
    case kCostItem:
    {
        // Here the cost's value is an item id, and finding one such item in the inventory is
        // enough to offer the purchase.
        const VUserInterfaceItem* item = inventory->FindSlotByItemId(cost.value);
        MessageBoxDialog_cl* box = GetMessageBox();
        if (!item)
        {
            ItemSlotFacts::ShowPopup(kPopupCostItemMissing);
            return;
        }
        const std::u16string name = item->GetScriptRow() ? std::u16string(item->GetScriptRow()->itemName) : u"";
        if (box)
            box->OpenPopup(
                kPopupUseCostItem, kPopupUseCostItem,
                [](int32_t button)
                {
                    // Only button 0 sends the request; another answer sends nothing.
                    if (button == 0) SendAddSlot();
                    return true;
                },
                name.c_str());
        return;
    }
    // An expansion without a known cost kind ends here, including the empty cost CostOfStep
    // returns for the third tab.
    default:
        return;
    }
}

// The box is not told which way the money goes. Callers record that in m_moneyDirection first, and
// DivideBoxConfirm reads it back with the entered amount.
void BankDialog_cl::OpenMoneyBox(int64_t maximum, uint16_t textA, uint16_t textB)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    panel->CountBoxes().OpenDivideBox(kDialogType, kMoneyBoxPosition, maximum, textA, textB, false);
}

void BankDialog_cl::OpenDeposit()
{
    m_moneyDirection = kMoneyDeposit;
    InGamePanel_cl* panel = GetInGamePanel();
    const InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
    // A missing inventory counts as no money, which leads to the popup instead of a box with a
    // maximum of 0.
    const int64_t money = inventory ? inventory->GetMoney() : 0;
    if (money > 0)
        OpenMoneyBox(money, kTextDepositA, kTextDepositB);
    else
        ItemSlotFacts::ShowPopup(kPopupNoMoneyToDeposit);
}

void BankDialog_cl::OpenWithdrawal()
{
    m_moneyDirection = kMoneyWithdraw;
    // The limit is the balance last stored by SetBankMoney; nothing is requested from the server
    // here.
    if (m_bankMoney > 0)
        OpenMoneyBox(m_bankMoney, kTextWithdrawA, kTextWithdrawB);
    else
        ItemSlotFacts::ShowPopup(kPopupNoMoneyToWithdraw);
}

// Only a box the deposit or withdrawal button opened moves money, once; a split's box or any later confirmation
// sends nothing.
bool BankDialog_cl::DivideBoxConfirm(int64_t amount)
{
    // The direction is taken and cleared before any test, so even a confirmation with amount 0
    // uses it up.
    const int32_t direction = m_moneyDirection;
    m_moneyDirection = kNoMoneyDirection;
    // The direction constant itself goes out as the message's byte, so changing the constants'
    // values would change what the server receives.
    if ((direction == kMoneyDeposit || direction == kMoneyWithdraw) && amount > 0)
        CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_MOVE_MONEY(static_cast<uint8_t>(direction), amount);
    return true;
}

void BankDialog_cl::SetBankMoney(int64_t amount)
{
    // The number is kept as the limit for withdrawals, while the movie gets it as decimal text
    // with every digit.
    m_bankMoney = amount;
    InvokeRoot("SetBankMoney", VScaleformValueArg{VScaleformValue(OS::Utf8ToUtf16(std::to_string(amount)))});
}

void BankDialog_cl::SetMoneyBankMode(bool on) const
{
    InvokeRoot("SetMoneyBankMode", VScaleformValueArg{on});
}

void BankDialog_cl::RebuildGamepadFocusIfActive() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->IsGamePadNavigationActive()) SetupGamepadFocus();
}

// The expansion buttons cover the page's locked units: one large button for a wholly locked later page, one per
// locked unit on the first page of the first tab.
void BankDialog_cl::SetupGamepadFocus() const
{
    VScaleformGamePadManager& manager = VScaleformGamePadManager::GlobalManager();
    // The old group is removed first; otherwise each rebuild would add its buttons on top of the
    // earlier ones.
    manager.RemoveButtonGroup(kGamePadPanel, kSlotButtonGroup);
    const int32_t slots = m_tabs[static_cast<size_t>(m_currentTab)].GetSize() - m_currentPage * kSlotsPerPage;
    // Buttons lie in rows of six. Button 7 is column 1, row 1, at x 253 + 55 = 308 and y 300 + 56
    // = 356. When the tab has no slots on this page the count is zero or negative and none is
    // added.
    for (int32_t i = 0; i < std::min(slots, kSlotsPerPage); ++i)
        manager.AddButtonGroup(kGamePadPanel, kSlotButtonGroup, 0, 253.0f + 55.0f * static_cast<float>(i % 6),
                               300.0f + 56.0f * static_cast<float>(i / 6), 44.0f, 44.0f);
    manager.RemoveButtonGroup(kGamePadPanel, kExpandButtonGroup);
    const int32_t units = m_tabs[static_cast<size_t>(m_currentTab)].GetOpenRows();
    const bool firstPage = m_currentPage == 0;
    if (m_currentTab == 0 && firstPage)
    {
        for (int32_t j = units; j < units + 3 - units % kUnitsPerPage; ++j)
            manager.AddButtonGroup(kGamePadPanel, kExpandButtonGroup, 0, 253.0f,
                                   462.0f + 110.0f * static_cast<float>(j), 327.0f, 106.0f);
        // The first page of the first tab is finished here and can't also get the large button
        // below.
        return;
    }
    // The most open units at which the large button still appears. On the first tab's second page
    // 3 units show it and 4 do not; on the second tab's second page it needs 0. The second tab's
    // first page and the whole third tab get no expansion button.
    const int32_t largest = m_currentTab == 0 ? (m_currentPage == 1 ? 3 : 4) : (m_currentPage == 1 ? 0 : 1);
    if (m_currentTab < 2 && !firstPage && units <= largest)
        manager.AddButtonGroup(kGamePadPanel, kExpandButtonGroup, 0, 253.0f, 297.0f, 327.0f, 491.0f);
}
