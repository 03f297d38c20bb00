#include "GameClient/UI/Mail/MailWriteDialog_cl.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <iterator>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr size_t kMinReceiverLength = 2;
// The trade-password gate's action kind of a mail of value.
constexpr int32_t kTradePasswordKind = 4;
constexpr size_t kMaxReceiverLength = 20;
constexpr size_t kMaxTitleLength = 40;
constexpr size_t kMaxContentLength = 400;
constexpr size_t kStaticTextLength = 79;
constexpr uint16_t kStaticTexts[] = {2245, 2209, 2211, 2212, 2213, 2214, 2250, 2242, 2251};
constexpr uint16_t kSendMoneyText = 2211;
constexpr uint16_t kDefaultTitleText = 2214;
constexpr uint16_t kDefaultContentText = 2215;
constexpr int32_t kMoneyInputPending = 1;

std::u16string LowerCased(std::u16string text)
{
    for (char16_t& c : text)
        c = static_cast<char16_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

std::u16string LocalPlayerName()
{
    return LocalPlayerView::Exists() ? OS::Utf8ToUtf16(LocalPlayerView::Name()) : std::u16string();
}

int64_t HeldMoney()
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    return inventory ? inventory->GetMoney() : 0;
}

void OpenMailPopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}
} // namespace

const MovieCallbackRows<MailWriteDialog_cl> MailWriteDialog_cl::kCallbacks = {
    {"onMailWriteClickInputSendMoney", 0, &MailWriteDialog_cl::_OnClickInputSendMoney},
    {"onMailWriteClickInit", 0, &MailWriteDialog_cl::_OnClickInit},
    {"onMailWriteClickSend", MovieCallback<MailWriteDialog_cl>::kAnyArgs, &MailWriteDialog_cl::_OnClickSend},
    {"onMailWriteClickClose", 0, &MailWriteDialog_cl::_OnClickClose},
};

int64_t MailWriteDialog_cl::CalcPostage(int64_t money, int32_t attachments)
{
    const int64_t n = attachments;
    return money / 20 + kBasePostage + 100 * n * (n + 4);
}

void MailWriteDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    if (!m_textsShown && HasMovieValue(kRootClip))
    {
        VScaleformValueArg texts(static_cast<uint32_t>(std::size(kStaticTexts)));
        for (uint32_t i = 0; i < texts.GetCount(); ++i)
            texts.Set(i, VScaleformValue(GetUIString(kStaticTexts[i]).substr(0, kStaticTextLength)));
        InvokeRoot("SetText", texts);
        m_textsShown = true;
    }
    ResetForm();
    const CNpc* npc = dynamic_cast<const CNpc*>(argument);
    m_npcId = npc ? npc->GetID() : 0;
}

void MailWriteDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    if (MailMainDialog_cl* mailBox = FindDialog<MailMainDialog_cl>()) mailBox->EnableWriteButton(true);
    m_pendingInput = 0;
    m_money = 0;
    ClearPendingSend();
    m_title.clear();
    m_receiver.clear();
    m_content.clear();
}

bool MailWriteDialog_cl::OnDivideBoxOK(int64_t amount)
{
    const bool asked = m_pendingInput == kMoneyInputPending;
    m_pendingInput = 0;
    if (!asked || !HasMovieValue(kRootClip)) return false;
    SetSendMoney(amount);
    return true;
}

void MailWriteDialog_cl::ResetForm()
{
    if (!GetInGamePanel()) return;
    SetSendMoney(m_money);
    SetPostage(kBasePostage);
    SetContent(m_content);
    SetTitle(m_title);
    SetReceiver(m_receiver);
    if (FindDialog<InventoryDialog_cl>()) InvokeRoot("SetInvenMoney", VScaleformValueArg{DecimalText(HeldMoney())});
    m_pendingInput = 0;
}

void MailWriteDialog_cl::SetSendMoney(int64_t amount)
{
    m_money = amount;
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("SetSendMoney", VScaleformValueArg{DecimalText(m_money)});
    SetPostage(CalcPostage(m_money, 0));
}

void MailWriteDialog_cl::SetPostage(int64_t postage)
{
    m_postage = postage;
    InvokeRoot("SetCommissionMoney", VScaleformValueArg{DecimalText(m_postage)});
}

void MailWriteDialog_cl::SetReceiver(const std::u16string& receiver)
{
    m_receiver = receiver;
    InvokeRoot("SetMailReceiver", VScaleformValueArg{m_receiver});
}

void MailWriteDialog_cl::SetTitle(const std::u16string& title)
{
    m_title = title;
    InvokeRoot("SetMailTitle", VScaleformValueArg{m_title});
}

void MailWriteDialog_cl::SetContent(const std::u16string& content)
{
    m_content = content;
    InvokeRoot("SetMailContent", VScaleformValueArg{m_content});
}

void MailWriteDialog_cl::OnSend(const std::u16string& receiver, const std::u16string& title,
                                const std::u16string& content)
{
    ClearPendingSend();
    m_pendingSend.recipient = receiver.substr(0, kMaxReceiverLength);
    if (LowerCased(receiver) == LowerCased(LocalPlayerName()))
    {
        OpenMailPopup(kOwnNamePopup);
        return;
    }
    if (receiver.size() < kMinReceiverLength)
    {
        OpenMailPopup(kBadReceiverPopup);
        ToggleClosed();
        return;
    }
    const std::u16string shownTitle = title.empty() ? GetUIString(kDefaultTitleText) : title;
    const std::u16string shownContent = content.empty() ? GetUIString(kDefaultContentText) : content;
    if (RefusesForbiddenWords(shownTitle, shownContent)) return;
    m_pendingSend.title = shownTitle.substr(0, kMaxTitleLength);
    m_pendingSend.body = shownContent.substr(0, kMaxContentLength);
    m_pendingSend.money = m_money;
    // No attachment slots yet: the mail carries value only by its money.
    const bool carriesValue = m_money != 0;
    if (CalcPostage(m_money, 0) + m_money > HeldMoney())
    {
        OpenMailPopup(kNotEnoughMoneyPopup);
        return;
    }
    // Money goes only past the trade-password gate: the window stays open with the mail prepared, and the gate
    // sends it once the password has passed.
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (carriesValue && inventory &&
        inventory->GetTradePasswordState(kTradePasswordKind) != InventoryDialog_cl::kPasswordPassed)
    {
        inventory->CheckTradePassword(kTradePasswordKind);
        return;
    }
    SendPendingMail();
}

void MailWriteDialog_cl::SendPendingMail()
{
    if (m_pendingSend.recipient.size() < kMinReceiverLength) return;
    CPacketParser::ClientSocket().send_eSUB_CMD_POST_SEND(static_cast<int32_t>(m_npcId), m_pendingSend);
    // A mail goes once: a later word of the gate finds nothing to send.
    ClearPendingSend();
    ToggleClosed();
}

void MailWriteDialog_cl::ClearPendingSend()
{
    m_pendingSend = STMailSendRequest{};
    for (STMailAttachmentRef& attachment : m_pendingSend.attachments)
        attachment = {kEmptyAttachmentKind, 0, 0};
}

bool MailWriteDialog_cl::RefusesForbiddenWords(std::u16string title, std::u16string content) const
{
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (!chat) return false;
    const bool titleMasked = chat->FilterSlang(title);
    const bool contentMasked = chat->FilterSlang(content);
    if (!titleMasked && !contentMasked) return false;
    ChattingDialog_cl::TellForbiddenWord();
    return true;
}

void MailWriteDialog_cl::ToggleClosed()
{
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
}

void MailWriteDialog_cl::_OnClickInputSendMoney(const VOnExternalInterfaceCall&)
{
    InGamePanel_cl* panel = GetInGamePanel();
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!panel || !inventory) return;
    m_pendingInput = kMoneyInputPending;
    const int64_t held = inventory->GetMoney();
    panel->OpenDivideBox(kDialogType, -1, static_cast<int32_t>(std::min<int64_t>(held, INT32_MAX)), kSendMoneyText,
                         kSendMoneyText, false);
}

void MailWriteDialog_cl::_OnClickInit(const VOnExternalInterfaceCall&)
{
    m_money = 0;
    m_content.clear();
    m_title.clear();
    m_receiver.clear();
    ResetForm();
}

// The movie passes the receiver, the title and the body; another count is not a send.
void MailWriteDialog_cl::_OnClickSend(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 3) return;
    OnSend(call.Arg(0).GetStringW(), call.Arg(1).GetStringW(), call.Arg(2).GetStringW());
}

void MailWriteDialog_cl::_OnClickClose(const VOnExternalInterfaceCall&)
{
    ToggleClosed();
}
