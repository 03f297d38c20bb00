// The item-action cursors: a press with the repair, sell, decompose or synthesis cursor selects or confirms an item
// of the inventory instead of dragging it; the cursor's end puts the windows back.
#include "GameClient/UI/Inventory/ItemCursorActions.h"

#include <string>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemRepair.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
void PlayCursorButtonSound(const char* name)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound(name, 0);
}
constexpr int32_t kMaxCursorSelection = 10;
constexpr uint16_t kPopupDecomposeFull = 17891;
constexpr uint16_t kPopupSellFull = 18078;
constexpr uint16_t kPopupValuableDisassembly = 18023;
constexpr uint16_t kPopupDisassembly = 883;
constexpr int32_t kValuableGrade = 3;

// Cursor types of the item actions; each odd number shows the refused variant, the next even one the allowed.
bool IsDecomposeCursor(int32_t cursor)
{
    return cursor == 1 || cursor == 2;
}
bool IsSellCursor(int32_t cursor)
{
    return cursor == 5 || cursor == 6;
}
bool IsSynthesisCursor(int32_t cursor)
{
    return cursor == 13 || cursor == 14;
}

// The item's name as the disassembly question shows it, with its enhancement level when it has one.
std::u16string DisassemblyText(const VUserInterfaceItem& item)
{
    const tb_item_script* script = item.GetScriptRow();
    std::u16string text = script ? std::u16string(script->itemName) : std::u16string();
    if (item.GetItem().upgradeLevel > 0)
    {
        const std::string level = " +" + std::to_string(item.GetItem().upgradeLevel);
        text.append(level.begin(), level.end());
    }
    return text;
}
} // namespace

int32_t ItemCursorActions::CurrentCursor()
{
    return UIManager::GetInstance().GetInputHandler().GetCursorType();
}

void ItemCursorActions::EndCursorAction()
{
    // The selection count stays: the items keep their selected mark, and pressing one again counts it down. The
    // shop sets the count back when it resets or sends its selection.
    UIManager::GetInstance().GetInputHandler().SetCursorType(0, true);
    auto* shop = m_panel.Find<ShopDialog_cl>();
    if (IsOpenDialog(shop) &&
        (shop->GetMode() == ShopDialog_cl::kModeSell || shop->GetMode() == ShopDialog_cl::kModeDecomposition))
        shop->EndRepairMode();
    else if (auto* inventory = m_panel.Find<InventoryDialog_cl>())
        inventory->SetInventoryMode(false);
    auto* cards = m_panel.Find<AkashicRecordDialog_cl>();
    if (IsOpenDialog(cards) && cards->GetPage() == AkashicRecordDialog_cl::kSynthesisPage) cards->ResetSynthesis();
}

// The item-action cursors select or confirm on a press instead of dragging.
void ItemCursorActions::RunCursorAction(int32_t type, int32_t index)
{
    const int32_t cursor = CurrentCursor();
    if (IsRepairCursor(cursor))
    {
        if (const VUserInterfaceItem* item = m_panel.FindSlotItem(type, index, true)) ItemRepair::ConfirmRepair(*item);
        return;
    }
    if (type != InventoryDialog_cl::kDialogType) return;
    VUserInterfaceItem* item = m_panel.FindSlotItem(type, index, true);
    if (!item) return;
    if (IsSynthesisCursor(cursor))
    {
        ToggleSynthesisMaterial(*item);
        return;
    }
    const auto* shop = m_panel.Find<ShopDialog_cl>();
    if (IsSellCursor(cursor))
    {
        if (!IsOpenDialog(shop)) return;
        PlayCursorButtonSound("Button_Sell");
        ToggleCursorSelection(*item, kPopupSellFull);
        return;
    }
    if (!IsDecomposeCursor(cursor)) return;
    if (IsOpenDialog(shop) && shop->GetMode() == ShopDialog_cl::kModeDecomposition)
    {
        PlayCursorButtonSound("Button_Decomposition");
        ToggleCursorSelection(*item, kPopupDecomposeFull);
    }
    else
        ConfirmDisassembly(*item);
}

// The record-card window's materials: a marked card is given back, another one is offered while fewer than the
// most are marked and marked when the window takes it.
void ItemCursorActions::ToggleSynthesisMaterial(VUserInterfaceItem& item)
{
    auto* cards = m_panel.Find<AkashicRecordDialog_cl>();
    if (!IsOpenDialog(cards)) return;
    const uint32_t flags = item.GetItemFlags();
    if (flags & VUserInterfaceItem::kItemMaterial)
    {
        item.SetItemFlags(flags & ~VUserInterfaceItem::kItemMaterial);
        item.UpdateSlotInfo(true, 0);
        if (m_selectionCount > 0) --m_selectionCount;
        cards->RemoveSynthesisMaterialCard(item);
        return;
    }
    if (m_selectionCount >= AkashicRecordDialog_cl::kMaxSynthesisMaterials || !cards->AddSynthesisMaterialCard(item))
        return;
    item.SetItemFlags(flags | VUserInterfaceItem::kItemMaterial);
    item.UpdateSlotInfo(true, 0);
    ++m_selectionCount;
}

void ItemCursorActions::ToggleCursorSelection(VUserInterfaceItem& item, uint16_t fullPopup)
{
    const uint32_t flags = item.GetItemFlags();
    if (flags & VUserInterfaceItem::kItemSelected)
    {
        item.SetItemFlags(flags & ~VUserInterfaceItem::kItemSelected);
        item.UpdateSlotInfo(true, 0);
        --m_selectionCount;
        return;
    }
    if (m_selectionCount >= kMaxCursorSelection)
    {
        if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(fullPopup, fullPopup, nullptr);
        return;
    }
    item.SetItemFlags(flags | VUserInterfaceItem::kItemSelected);
    item.UpdateSlotInfo(true, 0);
    ++m_selectionCount;
}

// A valuable item (high grade or enhanced) is warned about first; only the second answer disassembles it. The
// answer acts on the item that was asked about: when the slot holds another item by then, nothing is sent.
void ItemCursorActions::ConfirmDisassembly(const VUserInterfaceItem& item)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const std::u16string text = DisassemblyText(item);
    const int64_t serverId = item.GetItem().serverId;
    const STItemSlotRef position{static_cast<uint8_t>(item.GetContainerKind()),
                                 static_cast<int16_t>(item.GetContainerSlot())};
    const int32_t type = item.GetSlotGroup();
    const STItemSlotRef tool = m_decomposeTool;
    MessageBoxCallback disassemble = [type, position, serverId, tool](int32_t button)
    {
        if (button != 0) return button == 1;
        const InGamePanel_cl* panel = GetInGamePanel();
        const VUserInterfaceItem* now = panel ? panel->FindSlotItem(type, position.slot, false) : nullptr;
        if (!now || now->GetItem().serverId != serverId)
        {
            CDebugLog::GetInstance()->ShowLog(
                0, "ItemCursorActions::ConfirmDisassembly>> The item has left its slot.(%d)", position.slot);
            return true;
        }
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ITEM_DISASSEMBLE(tool, position);
        return true;
    };
    const tb_Item* row = item.GetItemRow();
    if ((row && row->grade >= kValuableGrade) || item.GetItem().upgradeLevel > 0)
    {
        box->OpenPopup(kPopupValuableDisassembly, kPopupValuableDisassembly,
                       [text, disassemble](int32_t button)
                       {
                           if (button != 0) return true;
                           if (MessageBoxDialog_cl* next = GetMessageBox())
                               next->ReservePopupEx(PopupRequest{kPopupDisassembly, {text, {}, {}}, disassemble});
                           return true;
                       });
        return;
    }
    box->OpenPopup(kPopupDisassembly, kPopupDisassembly, disassemble, text.c_str());
}
