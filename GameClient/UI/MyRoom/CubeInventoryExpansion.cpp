// The cube's lines beyond the first page: the shown page's locked lines and the purchase of the next one.
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"

#include <array>
#include <string>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kCubeLineLevelText = 339;
constexpr uint8_t kCubeCostGold = 1;
constexpr uint8_t kCubeCostCash = 2;
constexpr uint8_t kCubeCostItem = 3;
// The line L is bought with the row L - 3, taken as a byte.
constexpr int32_t kCubeRowOffset = 3;

const tb_Inven_Slot_Extend* CubeLineRow(int32_t rowId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->GetInvenSlotExtend(static_cast<uint8_t>(rowId & 0xFF)) : nullptr;
}

std::u16string CubeCostItemIcon(uint32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(itemId) : nullptr;
    const tb_item_script* script = tables ? tables->FindItemScript(item ? item->Item_Script_ID : 0) : nullptr;
    return script ? std::u16string(script->iconName) + u".png" : std::u16string();
}

void SendCubeAddSlot()
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ITEM_ADD_SLOT(CubeInventoryDialog_cl::kCubeContainer);
}
} // namespace

int32_t CubeInventoryDialog_cl::GetLockedLineCount() const
{
    return (m_currentPage + 1) * kLinesPerPage - m_slots.GetOpenRows();
}

void CubeInventoryDialog_cl::SetSlotExpandOpen() const
{
    InvokeMovie(kRootClip, "SetSlotExpandOpen", VScaleformValueArg{GetLockedLineCount()});
}

void CubeInventoryDialog_cl::RefreshSlotExpand() const
{
    if (!LocalPlayerView::Exists()) return;
    std::array<std::u16string, kLinesPerPage> texts{};
    std::array<std::u16string, kLinesPerPage> icons{};
    std::array<bool, kLinesPerPage> enabled{};
    const int32_t last = kLinesPerPage * m_currentPage;
    for (int32_t k = 0; k < kLinesPerPage && last - k >= 0; ++k)
    {
        const tb_Inven_Slot_Extend* row = CubeLineRow(last - k);
        if (!row) continue;
        const auto position = static_cast<size_t>(k);
        if (row->cubeLevel > 1) texts[position] = FormatUIStringNumber(kCubeLineLevelText, row->cubeLevel);
        enabled[position] = LocalPlayerView::Level() >= row->cubeLevel;
        if (row->cubeCostType == kCubeCostItem) icons[position] = CubeCostItemIcon(row->cubeCost);
    }
    InvokeRoot("SetSlotExpand", VScaleformValueArg{GetLockedLineCount(), true});
    InvokeRoot("SetSlotExpandText", VScaleformValueArg{VScaleformValue(texts[0]), VScaleformValue(texts[1]),
                                                        VScaleformValue(texts[2]), VScaleformValue(texts[3])});
    InvokeRoot("SetSlotExpandIcon", VScaleformValueArg{VScaleformValue(icons[0]), VScaleformValue(icons[1]),
                                                        VScaleformValue(icons[2]), VScaleformValue(icons[3])});
    InvokeRoot("SetSlotExpandColorEnabled", VScaleformValueArg{enabled[0], enabled[1], enabled[2], enabled[3]});
}

void CubeInventoryDialog_cl::OnClickSlotExpand()
{
    const tb_Inven_Slot_Extend* row = CubeLineRow(m_slots.GetOpenRows() - kCubeRowOffset);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!row || !LocalPlayerView::Exists() || !inventory) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (LocalPlayerView::Level() < row->cubeLevel)
    {
        if (box) box->OpenPopup(kLevelTooLowPopup, kLevelTooLowPopup, nullptr);
        return;
    }
    switch (row->cubeCostType)
    {
    case kCubeCostGold:
        if (inventory->GetMoney() < static_cast<int64_t>(row->cubeCost)) return;
        CDebugLog::GetInstance()->ShowLog(2, "Send CubeInvent Expand goldType");
        SendCubeAddSlot();
        return;
    case kCubeCostCash:
        if (static_cast<uint32_t>(inventory->GetCash()) < row->cubeCost) return;
        CDebugLog::GetInstance()->ShowLog(2, "Send CubeInvent Expand cashType");
        SendCubeAddSlot();
        return;
    case kCubeCostItem:
    {
        if (!box) return;
        const VUserInterfaceItem* payment = inventory->FindSlotByItemId(static_cast<int32_t>(row->cubeCost));
        if (!payment)
        {
            box->OpenPopup(kNoPayingItemPopup, kNoPayingItemPopup, nullptr);
            return;
        }
        const std::u16string name = payment->GetScriptRow() ? std::u16string(payment->GetScriptRow()->itemName) : u"";
        box->OpenPopup(kPayWithItemPopup, kPayWithItemPopup,
                       [](int32_t button)
                       {
                           if (button == 0) SendCubeAddSlot();
                           return true;
                       },
                       name.c_str());
        return;
    }
    default:
        return;
    }
}

void CubeInventoryDialog_cl::OnClickMyroomSlotExpand(const VOnExternalInterfaceCall&)
{
    OnClickSlotExpand();
}
