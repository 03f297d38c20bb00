// The play scene's mail messages: the mail box's lists arrive page by page, mails are added, read, emptied of their
// attachments, saved, sent back and removed in the mail dialog's lists; a sent mail, a mail sent back and a
// deletion of many are announced in the chat window; the receive-all run goes on with the next mail or stops at a
// refusal.
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

namespace
{
// Turns the server's mail messages into changes of the lists and unread counts held by the mail
// dialog, which is looked up anew for each message. List pages go through TakeMailPage, and read
// and receipt states through two shared helpers, since received and account mails are updated
// alike. A message is decoded before it changes anything, and a redraw comes after the change it
// shows. Without the dialog the messages have no effect here, except that the outcome of sending a
// mail is still announced.
constexpr int32_t kMailChatChannel = 7;
constexpr int32_t kMailChatColour = 4;
constexpr uint16_t kSendRefusedPopup = 2267;
constexpr uint16_t kSentText = 2271;
constexpr uint16_t kSentWithAttachmentsText = 2272;
constexpr uint16_t kSentBackText = 2274;
constexpr uint16_t kDeletedManyText = 2283;

void LogMailHandler(const char* name)
{
    // The name is passed as an argument rather than as the format, so a percent sign in it would
    // print as it is.
    CDebugLog::GetInstance()->ShowLog(2, "%s", name);
}

// An empty text, such as a missing string might give, adds no blank chat line.
void PostMailNotice(const std::u16string& text)
{
    if (!text.empty()) AddChatLine(text, kMailChatChannel, kMailChatColour);
}

MailMainDialog_cl* MailBox()
{
    return FindDialog<MailMainDialog_cl>();
}

// The lists have already changed when this is called, so skipping a closed mail box loses only the
// drawing. Some handlers call RefreshList directly and redraw without this test.
void RedrawWhenOpen(MailMainDialog_cl& mailBox)
{
    if (mailBox.IsOpen()) mailBox.RefreshList();
}

// A template because the mail lists and the account pages may hold different record types;
// MailEntry::From has to accept each one. The order of the mails is kept.
template <class Record> std::vector<MailEntry> EntriesOf(const std::vector<Record>& mails)
{
    std::vector<MailEntry> entries;
    entries.reserve(mails.size());
    for (const Record& mail : mails)
        entries.push_back(MailEntry::From(mail));
    return entries;
}

// A page of a list: the mail box takes it and, after the last page, redraws while open.
template <class Record>
void TakeMailPage(int32_t kind, const std::vector<Record>& mails, uint8_t lastPage, const char* handler)
{
    LogMailHandler(handler);
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    mailBox->ReceiveMailList(kind, EntriesOf(mails), lastPage);
    // Any nonzero value marks the last page: three pages with 0, 0 and 1 cause a single redraw,
    // after the third.
    if (lastPage != 0) RedrawWhenOpen(*mailBox);
}

// Unlike TakeReceiptState, this also passes on the new unread count that came with the message.
void TakeReadState(const STMailReadState& state)
{
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    mailBox->UpdateMailStateAndCount(state.mailId, state.flags, state.readValue, state.unreadCount);
    RedrawWhenOpen(*mailBox);
}

// A receipt carries no unread count, so the plain update is used and the counts are not passed on.
void TakeReceiptState(const STMailReceiptState& state)
{
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    mailBox->UpdateMailState(state.mailId, state.flags, state.readValue);
    RedrawWhenOpen(*mailBox);
}
} // namespace

void PlayScene::receive_eSUB_CMD_POST_INFO(XPacket& packet)
{
    LogMailHandler("receive_eSUB_CMD_POST_INFO");
    STMailCounts counts;
    if (!ReadRecord(packet, counts)) return;
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    // The count of received mails comes first and the account count second; the handlers below
    // rely on the same order.
    mailBox->SetMailCounts(counts.received, counts.account);
    mailBox->RefreshList();
}

void PlayScene::receive_eSUB_CMD_POST_RECV_LIST(XPacket& packet)
{
    STMailList page;
    if (!ReadRecord(packet, page)) return;
    TakeMailPage(MailMainDialog_cl::kReceivedTab, page.mails, page.tail, "receive_eSUB_CMD_POST_RECV_LIST");
}

void PlayScene::receive_eSUB_CMD_POST_SEND_LIST(XPacket& packet)
{
    STMailList page;
    if (!ReadRecord(packet, page)) return;
    TakeMailPage(MailMainDialog_cl::kSentTab, page.mails, page.tail, "receive_eSUB_CMD_POST_SEND_LIST");
}

void PlayScene::receive_eSUB_CMD_POST_SAVE_LIST(XPacket& packet)
{
    STMailList page;
    if (!ReadRecord(packet, page)) return;
    TakeMailPage(MailMainDialog_cl::kSavedTab, page.mails, page.tail, "receive_eSUB_CMD_POST_SAVE_LIST");
}

void PlayScene::receive_eSUB_CMD_POST_ACCOUNT_LIST(XPacket& packet)
{
    STAccountMailPage page;
    if (!ReadRecord(packet, page)) return;
    // The account record wraps its mails in an inner page and marks the last one with lastPage,
    // where the other lists use tail.
    TakeMailPage(MailMainDialog_cl::kAccountTab, page.page.mails, page.lastPage, "receive_eSUB_CMD_POST_ACCOUNT_LIST");
}

void PlayScene::receive_eSUB_CMD_POST_SEND(XPacket& packet)
{
    STMailSendResult sent;
    if (!ReadRecord(packet, sent)) return;
    LogMailHandler("receive_eSUB_CMD_POST_SEND");
    // A refused mail is neither added to the sent list nor announced in the chat.
    if (sent.result != 0)
    {
        OpenClosingPopup(kSendRefusedPopup);
        return;
    }
    const MailEntry mail = MailEntry::From(sent.mail);
    // The new mail is added only once the whole sent list has arrived.
    if (MailMainDialog_cl* mailBox = MailBox(); mailBox && mailBox->IsListComplete(MailMainDialog_cl::kSentTab))
    {
        mailBox->AddSentMail(mail);
        mailBox->RefreshList();
    }
    // Outside the test above, so the player is told even when the mail box is missing or its list
    // is incomplete.
    PostMailNotice(FormatUIString(mail.HasAttachments() ? kSentWithAttachmentsText : kSentText, {mail.name}));
}

void PlayScene::receive_eSUB_CMD_POST_RECV(XPacket& packet)
{
    STMailArrival arrival;
    if (!ReadRecord(packet, arrival)) return;
    LogMailHandler("receive_eSUB_CMD_POST_RECV");
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    // SetMailCounts takes both counts, so the account count is read and handed back unchanged.
    // This comes before the test below, so the count is right even when the list is not complete.
    mailBox->SetMailCounts(arrival.unreadCount, mailBox->GetAccountUnread());
    // An incomplete list ends the work here, without a redraw.
    if (!mailBox->IsListComplete(MailMainDialog_cl::kReceivedTab)) return;
    mailBox->AddReceivedMail(MailEntry::From(arrival.mail));
    RedrawWhenOpen(*mailBox);
}

void PlayScene::receive_eSUB_CMD_POST_ACCOUNT_RECV(XPacket& packet)
{
    STAccountMailArrival arrival;
    if (!ReadRecord(packet, arrival)) return;
    LogMailHandler("eSUB_CMD_POST_ACCOUNT_RECV");
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    // The mirror of the handler above: here the received count is handed back and the account
    // count is new.
    mailBox->SetMailCounts(mailBox->GetReceivedUnread(), arrival.unreadCount);
    if (mailBox->IsListComplete(MailMainDialog_cl::kAccountTab)) mailBox->AddAccountMail(MailEntry::From(arrival.mail));
    // Runs even when the mail was not added, since the count has changed in any case.
    RedrawWhenOpen(*mailBox);
}

// Shares its work with the account handler below; the mail id alone tells the mail box which mail
// is meant.
void PlayScene::receive_eSUB_CMD_POST_READ(XPacket& packet)
{
    STMailReadState state;
    if (!ReadRecord(packet, state)) return;
    LogMailHandler("receive_eSUB_CMD_POST_READ");
    TakeReadState(state);
}

void PlayScene::receive_eSUB_CMD_POST_ACCOUNT_READ(XPacket& packet)
{
    STMailReadState state;
    if (!ReadRecord(packet, state)) return;
    LogMailHandler("receive_eSUB_CMD_POST_ACCOUNT_READ");
    TakeReadState(state);
}

void PlayScene::receive_eSUB_CMD_POST_RECEIPT(XPacket& packet)
{
    STMailReceiptState state;
    if (!ReadRecord(packet, state)) return;
    LogMailHandler("receive_eSUB_CMD_POST_RECEIPT");
    TakeReceiptState(state);
}

void PlayScene::receive_eSUB_CMD_POST_ACCOUNT_RECEIPT(XPacket& packet)
{
    STMailReceiptState state;
    if (!ReadRecord(packet, state)) return;
    LogMailHandler("receive_eSUB_CMD_POST_ACCOUNT_RECEIPT");
    TakeReceiptState(state);
}

void PlayScene::receive_eSUB_CMD_POST_SEND_DEL(XPacket& packet)
{
    STMailIdInfo removed;
    if (!ReadRecord(packet, removed)) return;
    LogMailHandler("receive_eSUB_CMD_POST_SEND_DEL");
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    mailBox->RemoveSentMail(removed.mailId);
    mailBox->RefreshList();
}

void PlayScene::receive_eSUB_CMD_POST_RECV_DEL(XPacket& packet)
{
    STMailRemoval removed;
    if (!ReadRecord(packet, removed)) return;
    LogMailHandler("receive_eSUB_CMD_POST_RECV_DEL");
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    mailBox->SetMailCounts(removed.unreadCount, mailBox->GetAccountUnread());
    // The message does not say which list holds the mail, so the id is removed from the received
    // and the saved list.
    mailBox->RemoveReceivedMail(removed.mailId);
    mailBox->RemoveSavedMail(removed.mailId);
    RedrawWhenOpen(*mailBox);
}

void PlayScene::receive_eSUB_CMD_POST_ACCOUNT_DEL(XPacket& packet)
{
    STMailRemoval removed;
    if (!ReadRecord(packet, removed)) return;
    LogMailHandler("receive_eSUB_CMD_POST_ACCOUNT_DEL");
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    mailBox->SetMailCounts(mailBox->GetReceivedUnread(), removed.unreadCount);
    mailBox->RemoveAccountMail(removed.mailId);
    RedrawWhenOpen(*mailBox);
}

void PlayScene::receive_eSUB_CMD_POST_SENDBACK(XPacket& packet)
{
    STMailSendBack sentBack;
    if (!ReadRecord(packet, sentBack)) return;
    LogMailHandler("receive_eSUB_CMD_POST_SENDBACK");
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    // The lookup must come before the removal below, because the chat line takes the name from the
    // list's own entry. If the mail is not found, no line is posted and the removal is still asked
    // for.
    if (const MailEntry* mail = mailBox->FindMail(sentBack.mailId, MailMainDialog_cl::kReceivedTab))
        PostMailNotice(FormatUIString(kSentBackText, {mail->name}));
    mailBox->RemoveReceivedMail(sentBack.mailId);
    RedrawWhenOpen(*mailBox);
}

void PlayScene::receive_eSUB_CMD_POST_SAVE(XPacket& packet)
{
    STMailIdInfo saved;
    if (!ReadRecord(packet, saved)) return;
    LogMailHandler("receive_eSUB_CMD_POST_SAVE");
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    mailBox->MoveToSaved(saved.mailId);
    RedrawWhenOpen(*mailBox);
}

void PlayScene::receive_eSUB_CMD_POST_DELETE_ALL(XPacket& packet)
{
    LogMailHandler("receive_eSUB_CMD_POST_DELETE_ALL");
    STMailDeleteAllInfo deleted;
    if (!ReadRecord(packet, deleted)) return;
    MailMainDialog_cl* mailBox = MailBox();
    // An empty list ends here, so no line about zero deleted mails is posted.
    if (!mailBox || deleted.mailIds.empty()) return;
    for (const int64_t mailId : deleted.mailIds)
    {
        // deleteFlag uses the same numbers as the mail box tabs, and one flag holds for all ids of
        // the message.
        switch (deleted.deleteFlag)
        {
        case MailMainDialog_cl::kReceivedTab:
            mailBox->RemoveReceivedMail(mailId);
            break;
        case MailMainDialog_cl::kSentTab:
            mailBox->RemoveSentMail(mailId);
            break;
        case MailMainDialog_cl::kSavedTab:
            mailBox->RemoveSavedMail(mailId);
            break;
        default:
            break;
        }
        // Stands after the switch and so runs for each id whatever the flag; for a flag that
        // matches none of the three cases it is the only removal.
        mailBox->RemoveAccountMail(mailId);
    }
    RedrawWhenOpen(*mailBox);
    // The number is the count of ids in the message: twelve ids give 12, even if some were in no
    // list.
    PostMailNotice(FormatUIStringNumber(kDeletedManyText, static_cast<int32_t>(deleted.mailIds.size())));
}

void PlayScene::receive_eSUB_CMD_POST_RECEIPT_ALL(XPacket& packet)
{
    LogMailHandler("receive_eSUB_CMD_POST_RECEIPT_ALL");
    MailMainDialog_cl* mailBox = MailBox();
    if (!mailBox) return;
    STMailReceiptAllInfo step;
    if (!ReadRecord(packet, step)) return;
    if (step.result != 0)
    {
        OpenServerPopup(step.result);
        // A refusal ends the run. The mode has to be cleared before ReceiveAllStep is called
        // below, as that call is made on this path too.
        mailBox->SetReceiveAllMode(0);
    }
    else
        mailBox->UpdateMailStateAndCount(step.mailId, step.flags, step.readValue, step.unreadCount);
    RedrawWhenOpen(*mailBox);
    // Comes last, after the state of the mail just handled is stored and drawn, so the run goes on
    // from up-to-date lists.
    mailBox->ReceiveAllStep(false);
}
