// The game container's item divide box and the shop's buy and sell box.
#include "GameClient/UI/Shop/TradeBoxes.h"

#include <utility>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// Only these two kinds have pages for DivideSlotPosition; a slot of any other kind counts as on
// page 0.
constexpr int32_t kInventoryKind = 0;
constexpr int32_t kBankKind = 2;
constexpr size_t kDivideBoxTextLength = 79;
constexpr uint16_t kDivideOkText = 1;
constexpr uint16_t kDivideCancelText = 2;
constexpr int32_t kTradeBuy = 1;
constexpr int32_t kTradeSell = 2;
constexpr const char* kDivideBoxClip = "movDivideMessageBox";

// Flash numbers as integers; a missing argument reads 0.
int32_t BoxNumberArg(const VOnExternalInterfaceCall& call, uint32_t index)
{
    return index < call.m_iArgCount ? call.Arg(index).GetInt() : 0;
}

std::string DivideText(uint16_t id)
{
    std::u16string text = GetUIString(id);
    // The limit counts UTF-16 units, so the cut comes before the conversion; the UTF-8 result can
    // be longer than 79 bytes.
    if (text.size() > kDivideBoxTextLength) text.resize(kDivideBoxTextLength);
    return OS::Utf16ToUtf8(text);
}

// The title and second text of a buy or sell box.
struct TradeTexts
{
    uint16_t title;
    uint16_t second;
};

// A sale ignores `single`, and a single buy ignores the count. Otherwise the second text depends
// on whether the count is 1: buying 1 gives 18901 and 18909, buying 5 gives 18901 and 18902.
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
    // A null script also stands for missing tables or a missing item row, since each lookup above
    // passes the null on; `tables` and `row` can be used freely below this line.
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
    // With 48 slots a page, slot 5 while the dialog's current page is 2 gives 5 + 48 * 2 = 101. A
    // dialog that is not found leaves page 0, so the slot comes back unchanged.
    return slot + InventoryDialog_cl::kSlotsPerPage * page;
}

void TradeBoxes::OpenDivideBox(int32_t kind, int32_t slot, int64_t count, uint16_t textA, uint16_t textB, bool drag)
{
    // Without the root clip nothing is stored either: the kind and the drag slot stay as they
    // were.
    if (!m_panel.GetMovieValue(InGamePanel_cl::kRootClip).IsDisplayObject()) return;
    if (drag)
    {
        // The icons get the slot counted over the pages, while the movie gets it below as passed
        // in.
        m_panel.Icons().SetDivideSlot(DivideSlotPosition(kind, slot));
    }
    else
    {
        VScaleformValueArg texts(4);
        texts.Set(0, DivideText(textA));
        texts.Set(1, DivideText(kDivideOkText));
        texts.Set(2, DivideText(kDivideCancelText));
        texts.Set(3, DivideText(textB));
        m_panel.InvokeRoot("setDivideBoxText", texts);
    }
    // Only the kind is kept here. The box counts as shown once PlaceDivideBox has run, so Escape
    // and Enter pass it by until then.
    m_divideBoxKind = kind;
    VScaleformValueArg args(4);
    args.Set(0, kind);
    args.Set(1, slot);
    // Flash numbers are doubles, which hold whole numbers exactly up to 2^53.
    args.Set(2, static_cast<double>(count));
    args.Set(3, drag);
    m_panel.InvokeRoot("DivideBoxOpen", args);
}

void TradeBoxes::GetDivideBoxOrigin(float& x, float& y) const
{
    x = m_divideBoxOrigin[0];
    y = m_divideBoxOrigin[1];
}

void TradeBoxes::PlaceDivideBox(float x, float y)
{
    m_divideBoxOrigin[0] = x;
    m_divideBoxOrigin[1] = y;
    m_divideBoxShown = true;
}

void TradeBoxes::RemoveDivideBox()
{
    // A box that was opened but not yet placed is left alone here, with its kind.
    if (!m_divideBoxShown) return;
    m_panel.InvokeRoot("RemoveDivideBox");
    ForgetDivideBox();
}

void TradeBoxes::RemoveDivideBoxOf(int32_t kind)
{
    if (m_divideBoxKind == kind) RemoveDivideBox();
}

// The origin is kept; OnDivideBoxRemove is what sets it back to zero.
void TradeBoxes::ForgetDivideBox()
{
    m_divideBoxShown = false;
    m_divideBoxKind = -1;
}

void TradeBoxes::OpenTradeBox(int32_t kind, uint32_t itemId, int64_t price, int32_t count, int32_t d, int32_t e,
                              bool single)
{
    m_tradeBoxState = kind;
    // This must come before the texts are picked: a sale passed with count 20 becomes 1 and so
    // gets 18900 and 18910, and the movie is sent 1 as well.
    if (kind == kTradeSell || single) count = 1;
    const TradeTexts texts = TradeBoxTexts(kind, count, single);
    const bool buying = kind == kTradeBuy;
    // The movie takes the texts by position, so the order matters; 18908 and 2 serve both buying
    // and selling.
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
    m_panel.InvokeRoot("SetTradeBoxText", args);
    SendTradeBoxItem(m_panel, kind, itemId, price, count, d, e);
}

bool TradeBoxes::CloseTradeBox()
{
    if (m_tradeBoxState == 0) return false;
    // Cleared before the movie is called, so a callback raised during that call already finds no
    // open box.
    m_tradeBoxState = 0;
    m_panel.InvokeRoot("CloseTradeMessageBox");
    return true;
}

bool TradeBoxes::EscapeDivideBox()
{
    if (!m_divideBoxShown) return false;
    RemoveDivideBox();
    return true;
}

// Enter presses the divide box's OK as a click would, so that the box answers as it does to the mouse.
bool TradeBoxes::EnterDivideBox() const
{
    if (!m_divideBoxShown) return false;
    VScaleformValue box;
    // When the clip is not there, the key is reported as not taken.
    if (!m_panel.GetMovieValue(InGamePanel_cl::kRootClip).GetMember(kDivideBoxClip, box) || !box.IsDisplayObject())
        return false;
    // Nothing is forgotten here; that is left to the callbacks that follow the OK.
    box.Apply("DispatchOkEvent");
    return true;
}

bool TradeBoxes::EnterTradeBox() const
{
    if (m_tradeBoxState == 0) return false;
    // The state must stay set, because OnConfirmTradeMessage reads it to tell a purchase from a
    // sale.
    m_panel.InvokeRoot("EnterTradeMessageBox");
    return true;
}

void TradeBoxes::OnClickDivideBoxOK(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call)
{
    // Read as 64 bits, since the box can also ask for an amount beyond the 32-bit range.
    const int64_t count = call.m_iArgCount > 0 ? call.Arg(0).GetInt64() : 0;
    QuillmarshDialogBase_cl* dialog = panel.DialogOfType(BoxNumberArg(call, 1));
    // The dialog answers before the box is removed, so the box's kind and origin can still be read
    // during OnDivideBoxOK. The box goes even when no open dialog takes the count.
    if (dialog && dialog->IsOpen()) dialog->OnDivideBoxOK(count);
    panel.CountBoxes().RemoveDivideBox();
}

void TradeBoxes::OnClickDivideBoxDragIconOK(InGamePanel_cl& panel, const VOnExternalInterfaceCall&)
{
    // Only the state is dropped; unlike RemoveDivideBox, this sends the movie no call to remove
    // the box.
    panel.CountBoxes().ForgetDivideBox();
    VScaleformGamePadManager::GlobalManager().ActivatePanel("Inventory");
}

void TradeBoxes::OnDivideBoxRemove(InGamePanel_cl& panel, const VOnExternalInterfaceCall&)
{
    TradeBoxes& boxes = panel.CountBoxes();
    boxes.m_divideBoxOrigin[0] = 0.0f;
    boxes.m_divideBoxOrigin[1] = 0.0f;
    boxes.ForgetDivideBox();
}

void TradeBoxes::OnDivideBoxPoint(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call)
{
    panel.CountBoxes().PlaceDivideBox(static_cast<float>(BoxNumberArg(call, 0)),
                                      static_cast<float>(BoxNumberArg(call, 1)));
}

void TradeBoxes::OnDivideDlgCall(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call)
{
    const int32_t kind = BoxNumberArg(call, 0);
    // Just the slot is stored for a later divide, and no box is opened; other kinds leave the
    // stored slot as it was.
    if (kind == kInventoryKind || kind == kBankKind)
        panel.Icons().SetDivideSlot(DivideSlotPosition(kind, BoxNumberArg(call, 1)));
}

// The open shop buys or sells the count chosen in the box; the box closes either way.
void TradeBoxes::OnConfirmTradeMessage(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call)
{
    // Taken and cleared before the shop is called: a second confirmation finds 0 and does nothing,
    // and a box opened while the shop answers keeps its own state.
    const int32_t state = std::exchange(panel.CountBoxes().m_tradeBoxState, 0);
    ShopDialog_cl* shop = panel.Find<ShopDialog_cl>();
    if (!IsOpenDialog(shop)) return;
    // A missing or non-numeric argument reaches the shop as a count of 0.
    const int32_t count = call.m_iArgCount > 0 && call.Arg(0).IsNumber() ? call.Arg(0).GetInt() : 0;
    if (state == kTradeBuy) shop->ConfirmBuy(count);
    if (state == kTradeSell) shop->ConfirmSell(count);
}

void TradeBoxes::OnCancelTradeMessage(InGamePanel_cl& panel, const VOnExternalInterfaceCall&)
{
    // The shop is not told of the cancel, and the movie gets no call to close the box.
    panel.CountBoxes().m_tradeBoxState = 0;
}
