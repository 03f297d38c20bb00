// The shop's repairs and its two marking modes (sale and decomposition of several inventory items), with the
// cursor each of them shows.
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/Inventory/ItemCursorActions.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"

#include <algorithm>
#include <limits>

#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr int32_t kCursorNormal = 0;
constexpr int32_t kCursorDismantle = 1;
constexpr int32_t kCursorRepair = 3;
constexpr int32_t kCursorSell = 5;
// The two repair popups double as the record of what was asked: the answer in OpenRepairPopup
// compares its popup id with this one to choose the request.
constexpr uint16_t kPopupRepairAll = 457;
constexpr uint16_t kPopupRepairWorn = 458;
constexpr uint16_t kPopupNothingToRepair = 464;

constexpr int32_t kRepairBenefitKind = 1;
constexpr int32_t kEquipmentDialog = 1;
constexpr int32_t kBankDialog = 2;

void SetCursor(int32_t cursor)
{
    UIManager::GetInstance().GetInputHandler().SetCursorType(cursor, true);
}

// The repair costs are whole numbers of money: a sum beyond them is shown at their largest.
int32_t DiscountedRepairCost(int64_t cost)
{
    // The clamp comes before the narrowing cast, so a sum of 3,000,000,000 goes into the discount
    // as 2,147,483,647 instead of wrapping to a negative cost, and a negative sum goes in as 0.
    const int32_t bounded = static_cast<int32_t>(std::clamp<int64_t>(cost, 0, std::numeric_limits<int32_t>::max()));
    return CCustomerGradeMgr::GetInstance().ApplyDiscount(kRepairBenefitKind, bounded);
}

EquipmentDialog_cl* Equipment()
{
    InGamePanel_cl* panel = GetInGamePanel();
    // Null when there is no panel or when the panel has no equipment dialog to give, so callers
    // test the result before using it.
    return panel ? dynamic_cast<EquipmentDialog_cl*>(panel->DialogOfType(kEquipmentDialog)) : nullptr;
}

void SetMarkedCount(uint8_t count)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->CursorActions().SetCursorSelectionCount(count);
}
} // namespace

// Sends nothing itself; the request goes out from the popup's answer. The popup id and the NPC's
// object id are captured by value, so the answer is for the NPC that was current when the popup
// opened.
void ShopDialog_cl::OpenRepairPopup(uint16_t popup, int32_t cost) const
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const std::u16string text = OS::Utf8ToUtf16(OS::Format("%d", cost));
    const int32_t npc = m_npcObjectId;
    box->OpenPopup(
        popup, popup,
        [popup, npc](int32_t button)
        {
            // Button 1 is answered without a request and a button other than 0 and 1 returns
            // false, so only button 0 reaches the two sends.
            if (button == 1) return true;
            if (button != 0) return false;
            if (popup == kPopupRepairAll)
                CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_REPAIR_ALL(npc);
            else
                CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_REPAIR_EQUIP(npc);
            return true;
        },
        text.c_str());
}

void ShopDialog_cl::OpenNothingToRepairPopup() const
{
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kPopupNothingToRepair, kPopupNothingToRepair, [](int32_t) { return true; });
}

// The bag's and the worn items' repair, at the NPC credit's repair discount.
void ShopDialog_cl::OnRepairAll(const VOnExternalInterfaceCall&)
{
    const EquipmentDialog_cl* equipment = Equipment();
    if (!m_inventory || !equipment) return;
    const int64_t cost = m_inventory->GetRepairCost() + equipment->GetRepairCost();
    // The sum is tested before the discount, so "nothing to repair" here means that neither the
    // bag nor the worn items have a cost.
    if (cost == 0)
    {
        OpenNothingToRepairPopup();
        return;
    }
    OpenRepairPopup(kPopupRepairAll, DiscountedRepairCost(cost));
}

void ShopDialog_cl::OnRepairWear(const VOnExternalInterfaceCall&)
{
    const EquipmentDialog_cl* equipment = Equipment();
    if (!equipment) return;
    // Here the discount comes first and the test below sees the discounted cost.
    const int32_t cost = DiscountedRepairCost(equipment->GetRepairCost());
    if (cost == 0)
    {
        OpenNothingToRepairPopup();
        return;
    }
    OpenRepairPopup(kPopupRepairWorn, cost);
}

// The repair of one item is the item windows' own once the cursor is on it: they show their slots anew for it.
void ShopDialog_cl::OnRepairEach(const VOnExternalInterfaceCall&)
{
    // The cursor is set before the inventory test, so it changes even when there is no inventory
    // whose slots could be refreshed.
    SetCursor(kCursorRepair);
    if (!m_inventory) return;
    m_inventory->SetRefreshFlag(false);
    InGamePanel_cl* panel = GetInGamePanel();
    if (auto* bank = panel ? dynamic_cast<BankDialog_cl*>(panel->DialogOfType(kBankDialog)) : nullptr)
        bank->RefreshPageSlots();
    if (EquipmentDialog_cl* equipment = Equipment()) equipment->RefreshSlotStates();
}

// Shared start of both marking modes. The cursor and the zero count are set in any case, but
// m_mode is written last and only with an inventory and a panel, so the confirm button acts on
// marks only after a complete start.
void ShopDialog_cl::EnterMarkMode(int32_t mode, int32_t cursor)
{
    InGamePanel_cl* panel = GetInGamePanel();
    // A drag still under way is ended before the cursor changes, so that it does not run on into
    // the marking.
    if (panel && panel->Icons().IsDraggingIcon()) panel->Icons().SetClearIcon(false);
    SetCursor(cursor);
    SetMarkedCount(0);
    if (!m_inventory || !panel) return;
    // The test keeps an inventory that is already open away from the toggle.
    if (!m_inventory->IsOpen()) panel->Toggle(0, nullptr);
    m_inventory->SetRefreshFlag(false);
    m_mode = mode;
}

void ShopDialog_cl::OnSellEach(const VOnExternalInterfaceCall&)
{
    EnterMarkMode(kModeSell, kCursorSell);
}

void ShopDialog_cl::OnClickShopDisMode(const VOnExternalInterfaceCall&)
{
    EnterMarkMode(kModeDecomposition, kCursorDismantle);
}

// One button serves three states: m_mode chooses between selling the marked items, dismantling
// them and, at 0, plain resetting. In a marking mode without an inventory nothing happens. The
// mode is not cleared here after a sale or decomposition is handed to the inventory.
void ShopDialog_cl::OnClickShopConfirm(const VOnExternalInterfaceCall&)
{
    if (m_mode == kModeSell && m_inventory)
        m_inventory->ConfirmSellSelected(m_npcObjectId, m_specialMerchant ? 1 : 0);
    else if (m_mode == kModeDecomposition && m_inventory)
        m_inventory->ConfirmDisassembleSelected(m_npcObjectId);
    else if (m_mode == 0)
        EndRepairMode();
}

void ShopDialog_cl::OnClickShopCancle(const VOnExternalInterfaceCall&)
{
    EndRepairMode();
}

// The common way back to the normal state, used by cancel, by confirm without a mode, and by Open
// and Close. Cursor, mode and count are reset before the inventory test, so they are cleared even
// if there are no slots to unmark.
void ShopDialog_cl::EndRepairMode()
{
    SetCursor(kCursorNormal);
    m_mode = 0;
    SetMarkedCount(0);
    if (!m_inventory) return;
    // Selects the tab that is already current, so the player's place in the inventory does not
    // change.
    m_inventory->SelectTab(m_inventory->GetTabIndex());
    m_inventory->ClearSelectionMarks();
    m_inventory->SetRefreshFlag(false);
    if (EquipmentDialog_cl* equipment = Equipment())
    {
        equipment->RefreshSlotStates();
        InvokeRoot("SetButtonToggle", VScaleformValueArg{VScaleformValue(false)});
    }
}
