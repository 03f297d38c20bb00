/*
 * Turns rows of the slot extension table into what a window shows for its locked blocks, and into
 * the request that buys the next one. TextsOfSteps gathers a page through StepRow, ShowPage hands
 * that page to the window's movie, and BuyNextBlock tests level and price before SendStepAddSlot
 * sends the container kind. No state is kept between calls, so the caller brings the step, the
 * group and the container each time.
 */
#include "GameClient/UI/Inventory/SlotExpansion.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kStepLevelText = 339;
constexpr uint8_t kStepCostGold = 1;
constexpr uint8_t kStepCostCash = 2;
constexpr uint8_t kStepCostItem = 3;

std::u16string StepCostItemIcon(uint32_t itemId)
{
    // An item without a row falls back to script id 0, and where no script is found the name stays
    // empty.
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(itemId) : nullptr;
    const tb_item_script* script = tables ? tables->FindItemScript(item ? item->Item_Script_ID : 0) : nullptr;
    return script ? std::u16string(script->iconName) + u".png" : std::u16string();
}

void SendStepAddSlot(uint8_t containerKind, const char* log)
{
    if (log) CDebugLog::GetInstance()->ShowLog(2, "%s", log);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ITEM_ADD_SLOT(containerKind);
}
} // namespace

const tb_Inven_Slot_Extend* SlotExpansion::StepRow(int32_t step)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // The mask keeps the low byte: step 5 stays 5, but 256 would read row 0 and -1 row 255, so a
    // caller has to stay within 0 to 255.
    return tables ? tables->GetInvenSlotExtend(static_cast<uint8_t>(step & 0xFF)) : nullptr;
}

SlotExpansion::PageTexts SlotExpansion::TextsOfSteps(int32_t highestStep, int32_t group)
{
    PageTexts page;
    // With highestStep 2 the positions 0, 1 and 2 take the steps 2, 1 and 0, and position 3 keeps
    // its defaults: no text, no icon, not enabled.
    for (int32_t k = 0; k < kBlocksPerPage && highestStep - k >= 0; ++k)
    {
        const tb_Inven_Slot_Extend* row = StepRow(highestStep - k);
        // A step without a row leaves a gap at its own position; the steps after it do not move
        // up.
        if (!row) continue;
        const tb_Inven_Slot_Extend::Step step = row->StepOf(group);
        const auto position = static_cast<size_t>(k);
        if (step.level > 1) page.texts[position] = FormatUIStringNumber(kStepLevelText, step.level);
        page.enabled[position] = LocalPlayerView::Level() >= step.level;
        // Gold and cash prices leave the icon empty.
        if (step.costKind == kStepCostItem) page.icons[position] = StepCostItemIcon(step.cost);
    }
    return page;
}

void SlotExpansion::ShowPage(const QuillmarshUIBase_cl& window, int32_t lockedBlocks, const PageTexts& page)
{
    const auto& texts = page.texts;
    const auto& icons = page.icons;
    const auto& enabled = page.enabled;
    window.InvokeRoot("SetSlotExpand", VScaleformValueArg{lockedBlocks, true});
    window.InvokeRoot("SetSlotExpandText", VScaleformValueArg{VScaleformValue(texts[0]), VScaleformValue(texts[1]),
                                                               VScaleformValue(texts[2]), VScaleformValue(texts[3])});
    window.InvokeRoot("SetSlotExpandIcon", VScaleformValueArg{VScaleformValue(icons[0]), VScaleformValue(icons[1]),
                                                               VScaleformValue(icons[2]), VScaleformValue(icons[3])});
    window.InvokeRoot("SetSlotExpandColorEnabled",
                      VScaleformValueArg{enabled[0], enabled[1], enabled[2], enabled[3]});
}

void SlotExpansion::BuyNextBlock(const tb_Inven_Slot_Extend::Step& step, uint8_t containerKind, const char* goldLog,
                                 const char* cashLog)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!LocalPlayerView::Exists() || !inventory) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    // The level comes before the price, so a player below it sees the level box whatever the step
    // costs.
    if (LocalPlayerView::Level() < step.level)
    {
        if (box) box->OpenPopup(kLevelTooLowPopup, kLevelTooLowPopup, nullptr);
        return;
    }
    switch (step.costKind)
    {
    case kStepCostGold:
        // The exact amount is enough: a cost of 500 goes through with 500 gold.
        if (inventory->GetMoney() >= static_cast<int64_t>(step.cost)) SendStepAddSlot(containerKind, goldLog);
        return;
    case kStepCostCash:
        if (static_cast<uint32_t>(inventory->GetCash()) >= step.cost) SendStepAddSlot(containerKind, cashLog);
        return;
    case kStepCostItem:
    {
        // An item is spent only after the player agrees, so without a box to ask in nothing is
        // sent.
        if (!box) return;
        const VUserInterfaceItem* payment = inventory->FindSlotByItemId(static_cast<int32_t>(step.cost));
        if (!payment)
        {
            box->OpenPopup(kNoPayingItemPopup, kNoPayingItemPopup, nullptr);
            return;
        }
        const std::u16string name = payment->GetScriptRow() ? std::u16string(payment->GetScriptRow()->itemName) : u"";
        box->OpenPopup(kPayWithItemPopup, kPayWithItemPopup,
                       [containerKind](int32_t button)
                       {
                           // The answer comes later, so the callback carries a copy of the
                           // container kind and no pointer to the paying slot or the step. Button
                           // 0 agrees; another button sends nothing.
                           if (button == 0) SendStepAddSlot(containerKind, nullptr);
                           return true;
                       },
                       name.c_str());
        return;
    }
    default:
        return;
    }
}
