// The reading window's buttons: taking the attachments, saving, sending back and deleting the mail, replying,
// writing anew and closing.
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/DropObjectHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Mail/MailReadDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace
{
// Put in front of a reply's title.
constexpr uint16_t kReplyPrefixText = 2230;
constexpr uint16_t kReadMoneyCapPopup = 52055;
constexpr uint16_t kReadSavePopup = 2268;
constexpr uint16_t kReadDeletePopup = 2261;
constexpr uint16_t kReadStillAttachedPopup = 2262;
constexpr uint16_t kReadReturnedMailText = 2276;
constexpr uint16_t kReadServerMailText = 2277;
// The number the message box hands back for its first button.
constexpr int32_t kReadConfirmButton = 0;
// Send back is told in the chat window's system channel.
constexpr int32_t kSendBackChatChannel = 7;
constexpr int32_t kSendBackChatCategory = 4;

void OpenReadPopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, [](int32_t) { return true; });
}

// A confirmation box whose first button runs the action.
void ConfirmRead(uint16_t popupId, std::function<void()> onConfirm)
{
    // Without a message box the action does not run at all; nothing is saved or deleted
    // unconfirmed.
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(popupId, popupId,
                       [onConfirm = std::move(onConfirm)](int32_t button)
                       {
                           if (button == kReadConfirmButton) onConfirm();
                           return true;
                       });
}

// A player's mail whose item was taken has nothing left to save or send back.
bool ReadItemAlreadyTaken(const MailEntry& mail)
{
    // A mail with money alone does not count here, taken or not, because its first item slot is
    // empty.
    return mail.items[0].itemId != 0 && mail.AttachmentsTaken();
}
} // namespace

// The names must match the movie's calls letter for letter, odd spellings included. The number is
// the argument count expected; the kAnyArgs row leaves that check to its handler.
const MovieCallbackRows<MailReadDialog_cl> MailReadDialog_cl::kCallbacks = {
    {"onMailReadAcceptGift", 0, &MailReadDialog_cl::_OnAcceptGift},
    {"onMailReadClickRewrite", MovieCallback<MailReadDialog_cl>::kAnyArgs, &MailReadDialog_cl::_OnClickRewrite},
    {"onMailReadClickSendBack", 0, &MailReadDialog_cl::_OnClickSendBack},
    {"onMailReadClickSaveMail", 0, &MailReadDialog_cl::_OnClickSaveMail},
    {"onMailReadClickDelete", 0, &MailReadDialog_cl::_OnClickDelete},
    {"onMailReadClickClose", 0, &MailReadDialog_cl::_OnClickClose},
    {"onMailReflyClick", 0, &MailReadDialog_cl::_OnReplyClick},
};

// Tests money first, then room, and stops at the first pop-up. The window changes nothing itself:
// the mail loses its attachments when the server's answer comes back through the mail box.
void MailReadDialog_cl::_OnAcceptGift(const VOnExternalInterfaceCall&)
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (m_mail.AttachmentsTaken() || !inventory) return;
    // Compared by subtraction, as in the mail box's own check, so that held money plus the mail's
    // money cannot overflow.
    if (m_mail.money > 0 && m_mail.money > DropObjectHandler::kHeldAmountCap - inventory->GetMoney())
    {
        OpenReadPopup(kReadMoneyCapPopup);
        return;
    }
    std::vector<STItemInfo> items;
    std::ranges::copy_if(m_mail.items, std::back_inserter(items), [](const STItemInfo& item) { return item.itemId != 0; });
    const int32_t room = inventory->CheckRoomForItems(items);
    if (const uint16_t popupId = MailMainDialog_cl::NoRoomPopup(room); popupId != 0)
    {
        OpenReadPopup(popupId);
        return;
    }
    const int32_t npc = static_cast<int32_t>(m_npcId);
    // The mail's own list picks the request, not the tab the mail box shows at the moment.
    if (m_mail.listKind == MailMainDialog_cl::kAccountTab)
        CPacketParser::ClientSocket().send_eSUB_CMD_POST_ACCOUNT_RECEIPT(npc, m_mail.mailId);
    else
        CPacketParser::ClientSocket().send_eSUB_CMD_POST_RECEIPT(npc, m_mail.mailId);
}

void MailReadDialog_cl::_OnClickSaveMail(const VOnExternalInterfaceCall&)
{
    const MailMainDialog_cl* mailBox = FindDialog<MailMainDialog_cl>();
    // Only mail still in the received list can be saved. The test is left out when the mail box
    // dialog does not exist.
    if (mailBox && !mailBox->FindMail(m_mail.mailId, MailMainDialog_cl::kReceivedTab)) return;
    if (m_mail.kind == MailEntry::kUnsavableSystemMail) return;
    // An item has to be taken first. Money alone does not stop the save, and MoveToSaved carries
    // it over.
    if (m_mail.items[0].itemId != 0 && !m_mail.AttachmentsTaken()) return;
    // The id is copied so that the answer acts on the mail that was clicked, even if the window
    // shows another one by then. The box also keeps this window's pointer, so the window has to
    // outlive the question.
    const int64_t mailId = m_mail.mailId;
    ConfirmRead(kReadSavePopup,
                [this, mailId]
                {
                    CPacketParser::ClientSocket().send_eSUB_CMD_POST_SAVE(static_cast<int32_t>(m_npcId), mailId);
                    ToggleClosed();
                });
}

void MailReadDialog_cl::_OnClickSendBack(const VOnExternalInterfaceCall&)
{
    // Returned and system mail have no player to go back to; the player gets a chat line and the
    // window stays open.
    if (m_mail.kind != MailEntry::kPlayerMail)
    {
        const uint16_t textId = m_mail.kind == MailEntry::kReturnedMail ? kReadReturnedMailText : kReadServerMailText;
        const std::u16string text = GetUIString(textId);
        if (!text.empty()) AddChatLine(text, kSendBackChatChannel, kSendBackChatCategory);
        return;
    }
    if (ReadItemAlreadyTaken(m_mail)) return;
    CPacketParser::ClientSocket().send_eSUB_CMD_POST_SENDBACK(static_cast<int32_t>(m_npcId), m_mail.mailId);
    ToggleClosed();
}

void MailReadDialog_cl::_OnClickDelete(const VOnExternalInterfaceCall&)
{
    // Copied like the id below, so a change of mode while the question is open cannot send the
    // delete to another list.
    const int32_t mode = m_mode;
    const bool keepsAttachments = mode == MailMainDialog_cl::kReceivedTab || mode == MailMainDialog_cl::kAccountTab;
    if (!keepsAttachments && mode != MailMainDialog_cl::kSentTab && mode != MailMainDialog_cl::kSavedTab) return;
    // Sent and saved mail skip this test; received and account mail must pass it before the
    // question is asked.
    if (keepsAttachments && !m_mail.MayBeRemoved())
    {
        OpenReadPopup(kReadStillAttachedPopup);
        return;
    }
    const int64_t mailId = m_mail.mailId;
    ConfirmRead(kReadDeletePopup,
                [this, mode, mailId]
                {
                    MailMainDialog_cl::SendDelete(mode, mailId, m_npcId);
                    ToggleClosed();
                });
}

void MailReadDialog_cl::_OnClickClose(const VOnExternalInterfaceCall&)
{
    ToggleClosed();
}

// The movie passes one text, which the window does not use.
void MailReadDialog_cl::_OnClickRewrite(const VOnExternalInterfaceCall& call)
{
    // The callback row accepts any number of arguments, so the count is tested here.
    if (!GetInGamePanel() || call.m_iArgCount != 1) return;
    MailWriteDialog_cl* writer = OpenWriter();
    if (writer) writer->ResetForm();
    ToggleClosed();
}

void MailReadDialog_cl::_OnReplyClick(const VOnExternalInterfaceCall&)
{
    if (!GetInGamePanel()) return;
    MailWriteDialog_cl* writer = OpenWriter();
    // m_mail is still read below for the name and title, so closing the window must leave it in
    // place.
    ToggleClosed();
    if (!writer) return;
    // Reset before filling, so that nothing of an earlier draft mixes with the reply.
    writer->ResetForm();
    writer->SetReceiver(m_mail.name);
    const std::u16string prefix = GetUIString(kReplyPrefixText);
    std::u16string title = m_mail.title;
    // Keeps prefixes from piling up: with "RE: " as the prefix, "Hello" becomes "RE: Hello", and a
    // reply to "RE: Hello" keeps that title.
    if (!prefix.empty() && !title.starts_with(prefix)) title.insert(0, prefix);
    writer->SetTitle(title);
}

MailWriteDialog_cl* MailReadDialog_cl::OpenWriter() const
{
    InGamePanel_cl* panel = GetInGamePanel();
    MailWriteDialog_cl* writer = FindDialog<MailWriteDialog_cl>();
    // A writer that is already open is handed back as it is, because Toggle would close it.
    if (panel && writer && !writer->IsOpen())
        panel->Toggle(MailWriteDialog_cl::kDialogType, MailMainDialog_cl::FindPostBoxNpc(m_npcId));
    return writer;
}

void MailReadDialog_cl::ToggleClosed()
{
    InGamePanel_cl* panel = GetInGamePanel();
    // The IsOpen test makes a second call harmless: without it, Toggle would open the closed
    // window again.
    if (panel && IsOpen()) panel->Toggle(kDialogType, MailMainDialog_cl::FindPostBoxNpc(m_npcId));
}
