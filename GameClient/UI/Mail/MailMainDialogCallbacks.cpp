// The mail box's movie callbacks: tabs, the write button, opening and deleting a mail, deleting and receiving a
// whole tab, and the refresh buttons.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Mail/MailReadDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <charconv>
#include <string>

namespace
{
constexpr uint16_t kDeleteAllPopup = 2282;
constexpr uint16_t kReceiveAllPopup = 2280;
constexpr uint16_t kReceiveAllAccountPopup = 2281;
constexpr uint16_t kMailDeletePopup = 2261;
// Opened without an action, so this popup only informs, while the four above each guard a request.
constexpr uint16_t kStillAttachedPopup = 2262;
constexpr int32_t kMailConfirmButton = 0;

// The movie's mail id text; false (and one log line) when it is no whole number.
bool ParseMailId(const std::string& text, int64_t& mailId)
{
    // The parse must consume the whole text: "12a" reads 12 but stops at the "a", so it is
    // refused. In that case mailId already holds 12, so callers must not use it after a false
    // return. A number too large for 64 bits is refused as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mailId);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return true;
    CDebugLog::GetInstance()->ShowLog(2, "MailMainDialog_cl: no mail id '%s'", text.c_str());
    return false;
}

// Runs onConfirm only when the box reports button 0; any other button drops the action. An empty
// onConfirm turns the popup into a plain notice. Without a message box nothing opens and the
// action never runs, so a request can't go out unconfirmed. The value onConfirm returns is
// ignored.
void OpenConfirmation(uint16_t popupId, MessageBoxCallback onConfirm)
{
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(popupId, popupId,
                       [onConfirm = std::move(onConfirm)](int32_t button)
                       {
                           if (button == kMailConfirmButton && onConfirm) onConfirm(button);
                           return true;
                       });
}
} // namespace

// The number in each row matches the arguments its handler reads: the handlers with 1 read Arg(0),
// those with 0 read none. Keep both in step when a handler changes.
const MovieCallbackRows<MailMainDialog_cl> MailMainDialog_cl::kCallbacks = {
    {"onChangeMailTab", 1, &MailMainDialog_cl::_OnChangeMailTab},
    {"onClickWriteMsgEvent", 0, &MailMainDialog_cl::_OnClickWriteMsgEvent},
    {"onClickOpenMsgEvent", 1, &MailMainDialog_cl::_OnClickOpenMsgEvent},
    {"onClickDeleteMsgEvent", 1, &MailMainDialog_cl::_OnClickDeleteMsgEvent},
    {"onClickAllDelMsgEvent", 0, &MailMainDialog_cl::_OnClickAllDelMsgEvent},
    {"onClickAllRecMsgEvent", 0, &MailMainDialog_cl::_OnClickAllRecMsgEvent},
    {"onClickMailRefresh", 1, &MailMainDialog_cl::_OnClickMailRefresh},
};

// The tab number comes from the movie, so it must name a list before it is stored; the other
// handlers choose their list and their request by m_currentTab.
void MailMainDialog_cl::_OnChangeMailTab(const VOnExternalInterfaceCall& call)
{
    const int32_t tab = call.Arg(0).GetInt();
    if (!ListOf(tab))
    {
        CDebugLog::GetInstance()->ShowLog(2, "MailMainDialog_cl::_OnChangeMailTab: no tab %d", tab);
        return;
    }
    m_currentTab = tab;
    ShowTab(tab);
}

void MailMainDialog_cl::_OnClickWriteMsgEvent(const VOnExternalInterfaceCall&)
{
    const MailWriteDialog_cl* writer = FindDialog<MailWriteDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    // Toggle is reached only while the writer is closed, so a repeated click leaves an open letter
    // alone.
    if (!writer || writer->IsOpen() || !panel) return;
    panel->Toggle(MailWriteDialog_cl::kDialogType, FindPostBoxNpc(m_npcId));
    EnableWriteButton(false);
}

void MailMainDialog_cl::_OnClickOpenMsgEvent(const VOnExternalInterfaceCall& call)
{
    MailReadDialog_cl* reader = FindDialog<MailReadDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    if (!reader || !panel) return;
    // An open reader is reused for the next mail; toggling is only for a closed one.
    if (!reader->IsOpen()) panel->Toggle(MailReadDialog_cl::kDialogType, FindPostBoxNpc(m_npcId));
    int64_t mailId = 0;
    if (!ParseMailId(call.Arg(0).GetString(), mailId)) return;
    const MailEntry* mail = FindMail(mailId, m_currentTab);
    if (!mail) return;
    reader->SetMode(m_currentTab);
    if (m_currentTab == kSavedTab)
        reader->ShowSavedMail(*mail);
    else
        reader->ShowMail(*mail);
    if (mail->flags & MailEntry::kRead) return;
    // The server's answer marks the mail read.
    const int32_t npc = static_cast<int32_t>(m_npcId);
    // Only received and account mail report being read, each with its own request; an unread mail
    // in the sent or saved tab sends nothing.
    if (m_currentTab == kReceivedTab) CPacketParser::ClientSocket().send_eSUB_CMD_POST_READ(npc, mailId);
    if (m_currentTab == kAccountTab) CPacketParser::ClientSocket().send_eSUB_CMD_POST_ACCOUNT_READ(npc, mailId);
}

void MailMainDialog_cl::_OnClickDeleteMsgEvent(const VOnExternalInterfaceCall& call)
{
    int64_t mailId = 0;
    if (!ParseMailId(call.Arg(0).GetString(), mailId)) return;
    const MailEntry* mail = FindMail(mailId, m_currentTab);
    if (!mail) return;
    const bool keepsAttachments = m_currentTab == kReceivedTab || m_currentTab == kAccountTab;
    // With 500 money attached and flags 1 (read), the taken bit 2 is missing and the mail is
    // refused; with flags 3 it may go. Sent and saved mail skip this test.
    if (keepsAttachments && !mail->MayBeRemoved())
    {
        OpenConfirmation(kStillAttachedPopup, nullptr);
        return;
    }
    // Captures the id and not the entry pointer, since the list may change while the popup is
    // open. The mail is looked up again on confirmation, and nothing is sent if the current tab no
    // longer has it.
    OpenConfirmation(kMailDeletePopup,
                     [this, mailId](int32_t)
                     {
                         if (FindMail(mailId, m_currentTab)) SendDelete(m_currentTab, mailId, m_npcId);
                         return true;
                     });
}

// Looks the NPC up by id at each use, so no pointer is kept between clicks. Callers must expect
// null, which id 0 also gives.
CNpc* MailMainDialog_cl::FindPostBoxNpc(uint32_t npcId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && npcId ? objects->GetNpc(npcId) : nullptr;
}

// Received and saved mail share one request, told apart by its last argument (0 received, 1
// saved). An unknown tab sends nothing.
void MailMainDialog_cl::SendDelete(int32_t tab, int64_t mailId, uint32_t npcId)
{
    CQMSocket& socket = CPacketParser::ClientSocket();
    const int32_t npc = static_cast<int32_t>(npcId);
    switch (tab)
    {
    case kReceivedTab:
        socket.send_eSUB_CMD_POST_RECV_DEL(npc, mailId, 0);
        break;
    case kSavedTab:
        socket.send_eSUB_CMD_POST_RECV_DEL(npc, mailId, 1);
        break;
    case kSentTab:
        socket.send_eSUB_CMD_POST_SEND_DEL(npc, mailId);
        break;
    case kAccountTab:
        socket.send_eSUB_CMD_POST_ACCOUNT_DEL(npc, mailId);
        break;
    default:
        break;
    }
}

void MailMainDialog_cl::_OnClickAllDelMsgEvent(const VOnExternalInterfaceCall&)
{
    const MailList* list = ListOf(m_currentTab);
    if (!list || list->entries.empty()) return;
    OpenConfirmation(kDeleteAllPopup,
                     [this](int32_t)
                     {
                         // The request carries only the tab number, neither mail ids nor the NPC.
                         CPacketParser::ClientSocket().send_eSUB_CMD_POST_DELETE_ALL(static_cast<uint8_t>(m_currentTab));
                         return true;
                     });
}

void MailMainDialog_cl::_OnClickAllRecMsgEvent(const VOnExternalInterfaceCall&)
{
    if (m_currentTab != kReceivedTab && m_currentTab != kAccountTab) return;
    if (ListOf(m_currentTab)->entries.empty()) return;
    // Fixed before the popup opens, so a tab change while it is shown can't switch which mails are
    // received.
    const bool account = m_currentTab == kAccountTab;
    OpenConfirmation(account ? kReceiveAllAccountPopup : kReceiveAllPopup,
                     [this, account](int32_t)
                     {
                         // Mode 2 stands for account mail, 1 for received mail. It is set ahead of
                         // ReceiveAllStep, which is not told the tab.
                         SetReceiveAllMode(account ? 2 : 1);
                         ReceiveAllStep(true);
                         return true;
                     });
}

void MailMainDialog_cl::_OnClickMailRefresh(const VOnExternalInterfaceCall& call)
{
    const int32_t tab = call.Arg(0).GetInt();
    if (!ListOf(tab))
    {
        CDebugLog::GetInstance()->ShowLog(2, "MailMainDialog_cl::_OnClickMailRefresh: no tab %d", tab);
        return;
    }
    // A tab may have no refresh wait; the click then marks nothing as pending.
    if (RefreshWait* wait = FindRefreshWait(tab)) wait->pending = true;
    if (!m_receivedRefresh.pending && !m_accountRefresh.pending) return;
    // The button is disabled before the request leaves, and this handler does not enable it again.
    EnableRefresh(tab, false);
    CPacketParser::ClientSocket().send_eSUB_CMD_POST_LIST_REFRESH(static_cast<uint8_t>(tab));
}
