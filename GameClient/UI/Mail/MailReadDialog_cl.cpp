#include "GameClient/UI/Mail/MailReadDialog_cl.h"

#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/DropObjectHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "Platform/OS/Clock.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
constexpr const char* kModeFunctions[] = {"SetReceiveMsgMode", "SetSendMsgMode", "SetStoreMsgMode",
                                          "SetAccountMsgMode"};
constexpr int32_t kNoTabMode = 4;
constexpr uint16_t kDateText = 2219;
constexpr uint16_t kReplyPrefixText = 2230;
constexpr uint16_t kReadMoneyCapPopup = 52055;
constexpr const char* kReadWindowSound = "Window_Normal";

// The room check's kinds that lack room, each with its pop-up.
struct ReadNoRoomPopup
{
    int32_t kind;
    uint16_t popupId;
};
constexpr ReadNoRoomPopup kReadNoRoomPopups[] = {{2, 52051}, {4, 52052}, {11, 52054}, {13, 52053}};

void PlayReadWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kReadWindowSound, variant);
}

void OpenReadPopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, [](int32_t) { return true; });
}

int32_t ReadSecondsLeft(const MailEntry& mail)
{
    const int64_t now = MailMainDialog_cl::ServerTime();
    if (mail.readValue <= now) return 0;
    return static_cast<int32_t>(std::min<int64_t>(mail.readValue - now, INT32_MAX));
}
} // namespace

const MovieCallbackRows<MailReadDialog_cl> MailReadDialog_cl::kCallbacks = {
    {"onMailReadAcceptGift", 0, &MailReadDialog_cl::_OnAcceptGift},
    {"onMailReadClickClose", 0, &MailReadDialog_cl::_OnClickClose},
    {"onMailReflyClick", 0, &MailReadDialog_cl::_OnReplyClick},
};

std::u16string MailReadDialog_cl::DateText(int64_t timeKey)
{
    OS::SystemTime local;
    const bool converted = OS::TryToLocalTime(timeKey, local);
    const int32_t year = converted ? local.year : 0;
    const int32_t month = converted ? local.month : 0;
    const int32_t day = converted ? local.day : 0;
    const int32_t hour = converted ? local.hour : -1;
    const int32_t minute = converted ? local.minute : -1;
    return FormatUIString(kDateText, {DecimalText(year), DecimalText(month), DecimalText(day), DecimalText(hour),
                                      DecimalText(minute)});
}

void MailReadDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    PlayReadWindowSound(2);
    if (const CNpc* npc = dynamic_cast<const CNpc*>(argument)) m_npcId = npc->GetID();
}

void MailReadDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    CloseToolTip();
    PlayReadWindowSound(3);
    m_npcId = 0;
}

void MailReadDialog_cl::SetMode(int32_t mode)
{
    if (mode < 0 || mode > kNoTabMode) return;
    m_mode = mode;
    if (mode < kNoTabMode) InvokeRoot(kModeFunctions[mode]);
}

void MailReadDialog_cl::ShowHeader(const MailEntry& mail)
{
    m_mail = mail;
    InvokeRoot("SetMailReceiver", VScaleformValueArg{VScaleformValue(mail.name)});
    InvokeRoot("SetMailReceiveTime", VScaleformValueArg{VScaleformValue(DateText(mail.timeKey))});
    InvokeRoot("SetMailTitle", VScaleformValueArg{VScaleformValue(mail.label), VScaleformValue(mail.title)});
    InvokeRoot("SetMailContent", VScaleformValueArg{VScaleformValue(mail.body)});
}

void MailReadDialog_cl::ShowMail(const MailEntry& mail)
{
    if (!HasMovieValue(kRootClip))
    {
        m_mail = mail;
        return;
    }
    ShowHeader(mail);
    InvokeRoot("SetSendMoney", VScaleformValueArg{VScaleformValue(DecimalText(mail.money))});
    InvokeRoot("SetCharacterIcon", VScaleformValueArg{VScaleformValue(MailMainDialog_cl::CorrespondentIcon(mail))});
    const bool nothingLeft = mail.MayBeRemoved();
    if (m_mode != MailMainDialog_cl::kSentTab)
        InvokeRoot("SetAcceptAttatchItem", VScaleformValueArg{VScaleformValue(nothingLeft)});
    InvokeRoot("SetStoreTime", VScaleformValueArg{VScaleformValue(ReadSecondsLeft(mail))});
    InvokeRoot("ShowMailReflyBtn",
               VScaleformValueArg{VScaleformValue(mail.kind == MailEntry::kPlayerMail && nothingLeft)});
}

void MailReadDialog_cl::ShowSavedMail(const MailEntry& mail)
{
    if (!HasMovieValue(kRootClip))
    {
        m_mail = mail;
        return;
    }
    ShowHeader(mail);
    // A saved mail's money travels as a 32-bit number: a larger sum is shown as its text instead of a wrapped one.
    if (mail.money >= INT32_MIN && mail.money <= INT32_MAX)
        InvokeRoot("SetSendMoney", VScaleformValueArg{VScaleformValue(static_cast<int32_t>(mail.money))});
    else
        InvokeRoot("SetSendMoney", VScaleformValueArg{VScaleformValue(DecimalText(mail.money))});
    InvokeRoot("SetCharacterIcon", VScaleformValueArg{VScaleformValue(MailMainDialog_cl::CorrespondentIcon(mail))});
    InvokeRoot("SetStoreTime", VScaleformValueArg{VScaleformValue(0)});
    InvokeRoot("ShowMailReflyBtn", VScaleformValueArg{VScaleformValue(mail.kind == MailEntry::kPlayerMail)});
}

void MailReadDialog_cl::_OnAcceptGift(const VOnExternalInterfaceCall&)
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (m_mail.AttachmentsTaken() || !inventory) return;
    if (m_mail.money > 0 && m_mail.money > DropObjectHandler::kHeldAmountCap - inventory->GetMoney())
    {
        OpenReadPopup(kReadMoneyCapPopup);
        return;
    }
    std::vector<STItemInfo> items;
    std::ranges::copy_if(m_mail.items, std::back_inserter(items), [](const STItemInfo& item) { return item.itemId != 0; });
    const int32_t room = inventory->CheckRoomForItems(items);
    if (const auto popup = std::ranges::find(kReadNoRoomPopups, room, &ReadNoRoomPopup::kind);
        popup != std::end(kReadNoRoomPopups))
    {
        OpenReadPopup(popup->popupId);
        return;
    }
    const int32_t npc = static_cast<int32_t>(m_npcId);
    if (m_mail.listKind == MailMainDialog_cl::kAccountTab)
        CPacketParser::ClientSocket().send_eSUB_CMD_POST_ACCOUNT_RECEIPT(npc, m_mail.mailId);
    else
        CPacketParser::ClientSocket().send_eSUB_CMD_POST_RECEIPT(npc, m_mail.mailId);
}

void MailReadDialog_cl::_OnClickClose(const VOnExternalInterfaceCall&)
{
    ToggleClosed();
}

void MailReadDialog_cl::_OnReplyClick(const VOnExternalInterfaceCall&)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    MailWriteDialog_cl* writer = FindDialog<MailWriteDialog_cl>();
    if (writer && !writer->IsOpen()) panel->Toggle(MailWriteDialog_cl::kDialogType, nullptr);
    ToggleClosed();
    if (!writer) return;
    writer->ResetForm();
    writer->SetReceiver(m_mail.name);
    const std::u16string prefix = GetUIString(kReplyPrefixText);
    std::u16string title = m_mail.title;
    if (!prefix.empty() && !title.starts_with(prefix)) title.insert(0, prefix);
    writer->SetTitle(title);
}

void MailReadDialog_cl::ToggleClosed()
{
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
}
