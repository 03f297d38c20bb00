/*
 * Sends the coupon code typed in the movie to the server and turns the reply into a message box. A
 * click passes through CouponCode, which fits the text to the request, and on to the socket. The
 * reply enters at ReceiveCouponResult, which picks title and text by result code and keeps nothing
 * between calls.
 */
#include "GameClient/UI/System/CouponInputDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <array>
#include <string>
#include <utility>

namespace
{
constexpr uint16_t kInputTitleText = 18800;
constexpr uint16_t kRegisteredTitle = 18650;
constexpr uint16_t kRefusedTitle = 18651;
constexpr uint16_t kRegisteredText = 18652;
constexpr int32_t kCouponBoxId = -1;
constexpr size_t kCouponCodeBytes = 21;
// The refusal texts by result code; another code is told with the refusal title's text.
constexpr std::array<std::pair<int32_t, uint16_t>, 4> kRefusalTexts = {{{1, 18653}, {2, 18656}, {3, 18654}, {4, 18655}}};

// A code outside the table, such as 9, gives the title's own id, so the box then shows the same
// string twice.
uint16_t RefusalText(int32_t result)
{
    for (const auto& [code, text] : kRefusalTexts)
        if (code == result) return text;
    return kRefusedTitle;
}

// What the coupon gave: its text, or the number when the table has no text for it.
std::u16string RegisteredText(int32_t value)
{
    // Only the low 16 bits are the text id: a value of 65546 (0x1000A) looks up text 10.
    const auto textId = static_cast<uint16_t>(value & 0xFFFF);
    if (const tb_UI_String* gift = GameTableManager::GetInstance()->FindUIString(textId))
        return FormatUIString(kRegisteredText, {gift->text.c_str()});
    // The fallback prints the whole value, including the bits above the text id.
    return u"String : " + DecimalText(value);
}

// The code as the request carries it: at most 21 bytes, cut before a character that would not fit whole.
std::string CouponCode(std::string code)
{
    if (code.size() <= kCouponCodeBytes) return code;
    // code[end] is the first byte to be dropped. While it is a UTF-8 continuation byte, the cut
    // would split a character, so it moves back. With a three-byte character at bytes 19 to 21,
    // end goes from 21 to 19 and 19 bytes remain.
    size_t end = kCouponCodeBytes;
    while (end > 0 && (static_cast<unsigned char>(code[end]) & 0xC0) == 0x80) --end;
    code.resize(end);
    return code;
}
} // namespace

const MovieCallbackRows<CouponInputDialog_cl> CouponInputDialog_cl::kCallbacks = {
    {"onClickRegisterCoupon", 1, &CouponInputDialog_cl::OnClickRegisterCoupon},
};

void CouponInputDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    // The texts can be set only when the root clip itself is registered; other names go to the
    // base class alone.
    if (!name || GetRootClipName() != name) return;
    InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(kInputTitleText)),
                                             VScaleformValue(GetUIString(kOkUIText)), VScaleformValue(u"")});
}

void CouponInputDialog_cl::ProcessToggleReservation()
{
    CDebugLog::GetInstance()->ShowLog(0, "CouponInputDialog_cl::ProcessToggleReservation()");
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
}

bool CouponInputDialog_cl::OnEnterEvent()
{
    // The typed code is held by the movie and reaches this class only as the argument of
    // onClickRegisterCoupon, so Enter is passed on to the movie.
    InvokeRoot("EnterCouponInput");
    return true;
}

// Every click is sent: the server answers each registration.
void CouponInputDialog_cl::OnClickRegisterCoupon(const VOnExternalInterfaceCall& call)
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_EVENT_USE_COUPON_CODE(CouponCode(call.m_pArgs[0].GetString()));
}

void CouponInputDialog_cl::ReceiveCouponResult(int32_t result, int32_t value)
{
    std::u16string title;
    std::u16string text;
    if (result == kResultRegistered)
    {
        InGamePanel_cl* panel = GetInGamePanel();
        // The reply may come after the player has closed the dialog, and a toggle would then open
        // it again.
        if (panel && GetVisible()) panel->Toggle(kDialogType, nullptr);
        title = GetUIString(kRegisteredTitle);
        text = RegisteredText(value);
    }
    else
    {
        title = GetUIString(kRefusedTitle);
        text = GetUIString(RefusalText(result));
    }
    MessageBoxDialog_cl* box = GetMessageBox();
    // Without a message box the result goes untold, but a successful reply has already closed the
    // dialog.
    if (!box) return;
    box->OpenMessageBox({std::move(title), std::move(text), kCouponBoxId, nullptr, u"OK", u"", u""});
}
