// The shop's repairs and its two marking modes (sale and decomposition of several inventory items), with the
// cursor each of them shows.
#include "GameClient/UI/Shop/ShopDialog_cl.h"

#include <algorithm>
#include <limits>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr int32_t kCursorNormal = 0;
constexpr int32_t kCursorDismantle = 1;
constexpr int32_t kCursorRepair = 3;
constexpr int32_t kCursorSell = 5;
constexpr uint16_t kPopupRepairAll = 457;
constexpr uint16_t kPopupRepairWorn = 458;
constexpr uint16_t kPopupNothingToRepair = 464;

void SetCursor(int32_t cursor)
{
    UIManager::GetInstance().GetInputHandler().SetCursorType(cursor, true);
}

int32_t BoundedCost(int64_t cost)
{
    return static_cast<int32_t>(std::clamp<int64_t>(cost, 0, std::numeric_limits<int32_t>::max()));
}
} // namespace

void ShopDialog_cl::OpenRepairPopup(uint16_t popup, int64_t cost) const
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const std::u16string text = OS::Utf8ToUtf16(OS::Format("%d", static_cast<int32_t>(cost)));
    const int32_t npc = m_npcObjectId;
    box->OpenPopup(
        popup, popup,
        [popup, npc](int32_t button)
        {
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

// The worn items' repair cost is not kept by the client yet: the inventory's items are what a repair counts. Their
// cost already carries the NPC credit's repair discount, item by item, so it is not lowered a second time.
void ShopDialog_cl::OnRepairAll(const VOnExternalInterfaceCall&)
{
    if (!m_inventory) return;
    const int64_t cost = m_inventory->GetRepairCost();
    if (cost == 0)
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kPopupNothingToRepair, kPopupNothingToRepair, [](int32_t) { return true; });
        return;
    }
    OpenRepairPopup(kPopupRepairAll, BoundedCost(cost));
}

void ShopDialog_cl::OnRepairWear(const VOnExternalInterfaceCall&)
{
    CDebugLog::GetInstance()->ShowLog(1, "ShopDialog_cl::OnRepairWear: no worn-item repair cost (npc %d)",
                                      m_npcObjectId);
}

void ShopDialog_cl::OnRepairEach(const VOnExternalInterfaceCall&)
{
    SetCursor(kCursorRepair);
    if (m_inventory) m_inventory->SetRefreshFlag(false);
}

void ShopDialog_cl::EnterMarkMode(int32_t mode, int32_t cursor)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->IsDraggingIcon()) panel->SetClearIcon(false);
    SetCursor(cursor);
    if (!m_inventory || !panel) return;
    if (!m_inventory->IsOpen()) panel->Toggle(0, nullptr);
    m_inventory->SetRefreshFlag(false);
    m_mode = mode;
}

void ShopDialog_cl::OnSellEach(const VOnExternalInterfaceCall&)
{
    EnterMarkMode(kModeRepair, kCursorSell);
}

void ShopDialog_cl::OnClickShopDisMode(const VOnExternalInterfaceCall&)
{
    EnterMarkMode(kModeDecomposition, kCursorDismantle);
}

void ShopDialog_cl::OnClickShopConfirm(const VOnExternalInterfaceCall&)
{
    if (m_mode == kModeRepair && m_inventory)
        m_inventory->ConfirmSellSelected(m_npcObjectId, m_specialMerchant ? 6 : 1);
    else if (m_mode == kModeDecomposition && m_inventory)
        m_inventory->ConfirmDisassembleSelected(m_npcObjectId);
    else if (m_mode == 0)
        EndRepairMode();
}

void ShopDialog_cl::OnClickShopCancle(const VOnExternalInterfaceCall&)
{
    EndRepairMode();
}

void ShopDialog_cl::EndRepairMode()
{
    SetCursor(kCursorNormal);
    m_mode = 0;
    if (!m_inventory) return;
    m_inventory->ClearSelectionMarks();
    m_inventory->SetRefreshFlag(false);
    InvokeRoot("SetButtonToggle", VScaleformValueArg{VScaleformValue(false)});
}
