// The game container's item divide box and the shop's buy and sell box.
#include "GameClient/UI/Shop/TradeBoxes.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr int32_t kInventoryKind = 0;
constexpr int32_t kBankKind = 2;
constexpr size_t kDivideBoxTextLength = 79;
constexpr uint16_t kDivideOkText = 1;
constexpr uint16_t kDivideCancelText = 2;
constexpr int32_t kTradeBuy = 1;
constexpr int32_t kTradeSell = 2;

std::string DivideText(uint16_t id)
{
    std::u16string text = GetUIString(id);
    if (text.size() > kDivideBoxTextLength) text.resize(kDivideBoxTextLength);
    return OS::Utf16ToUtf8(text);
}

// The title and second text of a buy or sell box.
struct TradeTexts
{
    uint16_t title;
    uint16_t second;
};

TradeTexts TradeBoxTexts(int32_t kind, int32_t count, bool single)
{
    if (kind == kTradeSell) return {18900, static_cast<uint16_t>(count == 1 ? 18910 : 18903)};
    if (single) return {18912, 18911};
    return {18901, static_cast<uint16_t>(count == 1 ? 18909 : 18902)};
}

// The item's picture, name and grade line beside the price; nothing without its rows or the tooltip widget.
void SendTradeBoxItem(const InGamePanel_cl& panel, int32_t kind, uint32_t itemId, int64_t price, int32_t count,
                      int32_t d, int32_t e)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(itemId) : nullptr;
    const tb_item_script* script = row ? tables->FindItemScript(row->Item_Script_ID) : nullptr;
    if (!script || !panel.Find<ToolTip_cl>()) return;
    const std::u16string description = ToolTip_cl::GetGradeText(*row, tables->FindItemClassify(row->Item_Classify));
    VScaleformValueArg args(10);
    args.Set(0, OS::Utf16ToUtf8(std::u16string(script->iconName.c_str())) + ".png");
    args.Set(1, OS::Utf16ToUtf8(GetSlotMaskIconPath(row->grade)));
    args.Set(2, OS::Utf16ToUtf8(std::u16string(script->itemName.c_str())));
    args.Set(3, OS::Utf16ToUtf8(description));
    args.Set(4, static_cast<int32_t>(row->grade));
    args.Set(5, price);
    args.Set(6, count);
    args.Set(7, d);
    args.Set(8, kind);
    args.Set(9, e);
    panel.InvokeRoot("OpenTradeMessageBox", args);
}
} // namespace

int32_t TradeBoxes::DivideSlotPosition(int32_t kind, int32_t slot)
{
    int32_t page = 0;
    if (kind == kInventoryKind)
    {
        if (const auto* bag = FindDialog<InventoryDialog_cl>()) page = bag->GetCurrentPage();
    }
    else if (kind == kBankKind)
    {
        if (const auto* bank = FindDialog<BankDialog_cl>()) page = bank->GetCurrentPage();
    }
    return slot + InventoryDialog_cl::kSlotsPerPage * page;
}

void TradeBoxes::OpenDivideBox(InGamePanel_cl& panel, int32_t kind, int32_t slot, int64_t count, uint16_t textA,
                               uint16_t textB, bool drag)
{
    if (!panel.GetMovieValue(InGamePanel_cl::kRootClip).IsDisplayObject()) return;
    if (drag)
    {
        panel.Icons().SetDivideSlot(DivideSlotPosition(kind, slot));
    }
    else
    {
        VScaleformValueArg texts(4);
        texts.Set(0, DivideText(textA));
        texts.Set(1, DivideText(kDivideOkText));
        texts.Set(2, DivideText(kDivideCancelText));
        texts.Set(3, DivideText(textB));
        panel.InvokeRoot("setDivideBoxText", texts);
    }
    panel.SetDivideBoxKind(kind);
    VScaleformValueArg args(4);
    args.Set(0, kind);
    args.Set(1, slot);
    args.Set(2, static_cast<double>(count));
    args.Set(3, drag);
    panel.InvokeRoot("DivideBoxOpen", args);
}

void TradeBoxes::OpenTradeBox(InGamePanel_cl& panel, int32_t kind, uint32_t itemId, int64_t price, int32_t count,
                              int32_t d, int32_t e, bool single)
{
    panel.SetTradeBoxState(kind);
    if (kind == kTradeSell || single) count = 1;
    const TradeTexts texts = TradeBoxTexts(kind, count, single);
    const bool buying = kind == kTradeBuy;
    const uint16_t ids[7] = {texts.title,
                             texts.second,
                             static_cast<uint16_t>(buying ? 18904 : 18905),
                             static_cast<uint16_t>(buying ? 18906 : 18907),
                             18908,
                             static_cast<uint16_t>(buying ? 16826 : 402),
                             2};
    VScaleformValueArg args(7);
    for (uint32_t i = 0; i < 7; ++i)
        args.Set(i, OS::Utf16ToUtf8(GetUIString(ids[i])));
    panel.InvokeRoot("SetTradeBoxText", args);
    SendTradeBoxItem(panel, kind, itemId, price, count, d, e);
}

void TradeBoxes::CloseTradeMessageBox(const InGamePanel_cl& panel)
{
    panel.InvokeRoot("CloseTradeMessageBox");
}
