#include "GameClient/UI/Mail/MailMainDialog_cl.h"

#include "GameClient/Manager/DropObjectHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailReadDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/Engine/VisTimer.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// The receive-all request names the account mail box with 1, the character's with 0.
constexpr uint8_t kCharacterMailBox = 0;
constexpr uint8_t kAccountMailBox = 1;
constexpr uint16_t kMoneyCapPopup = 52055;

bool IsFreshLoadKind(int32_t kind)
{
    return kind == MailMainDialog_cl::kReceivedTab || kind == MailMainDialog_cl::kAccountTab;
}

bool AttachmentsTaken(const MailEntry& mail)
{
    return (mail.flags & MailEntry::kAttachmentsTaken) != 0;
}

// The mail's money would take the held money to the counter's cap.
bool MoneyReachesCap(const MailEntry& mail)
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const int64_t held = inventory ? inventory->GetMoney() : 0;
    return mail.money > 0 && mail.money >= DropObjectHandler::kHeldAmountCap - held;
}
} // namespace

const MovieCallbackRows<MailMainDialog_cl> MailMainDialog_cl::kCallbacks = {
    {"onClickWriteMsgEvent", 0, &MailMainDialog_cl::_OnClickWriteMsgEvent},
};

void MailMainDialog_cl::EnableWriteButton(bool enabled) const
{
    InvokeRoot("SetWriteBtnEnable", VScaleformValueArg{VScaleformValue(enabled)});
}

void MailMainDialog_cl::_OnClickWriteMsgEvent(const VOnExternalInterfaceCall&)
{
    const MailWriteDialog_cl* writer = FindDialog<MailWriteDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    if (!writer || writer->IsOpen() || !panel) return;
    panel->Toggle(MailWriteDialog_cl::kDialogType, nullptr);
    EnableWriteButton(false);
}

MailMainDialog_cl::RefreshWait* MailMainDialog_cl::FindRefreshWait(int32_t tab)
{
    if (tab == kReceivedTab) return &m_receivedRefresh;
    if (tab == kAccountTab) return &m_accountRefresh;
    return nullptr;
}

void MailMainDialog_cl::OnRefreshError()
{
    const float now = Vision::GetTimer()->GetTime();
    for (RefreshWait* wait : {&m_receivedRefresh, &m_accountRefresh})
    {
        if (!wait->pending) continue;
        wait->stamp = now;
        wait->pending = false;
    }
}

void MailMainDialog_cl::SetUnreadCounts(int16_t received, int16_t account)
{
    m_receivedUnread = received;
    m_accountUnread = account;
    ShowUnreadBadge();
}

void MailMainDialog_cl::ReceiveMailList(int32_t kind, const std::vector<MailEntry>& page, uint8_t lastPage)
{
    MailList* list = ListOf(kind);
    if (!list) return;
    if (list->freshLoad)
    {
        list->entries.clear();
        list->freshLoad = false;
    }
    for (const MailEntry& mail : page)
        Put(kind, mail);
    list->loaded = lastPage;
}

void MailMainDialog_cl::MarkForFreshLoad(int32_t kind)
{
    if (MailList* list = ListOf(kind); list && IsFreshLoadKind(kind)) list->freshLoad = true;
}

bool MailMainDialog_cl::IsListLoaded(int32_t kind) const
{
    const MailList* list = ListOf(kind);
    return list && list->loaded != 0;
}

void MailMainDialog_cl::MarkRead(int64_t mailId, uint8_t flags, int64_t readValue, int16_t unreadCount)
{
    int32_t kind = kReceivedTab;
    if (!ApplyState(mailId, flags, readValue, kind)) return;
    if (kind == kReceivedTab)
        m_receivedUnread = unreadCount;
    else
        m_accountUnread = unreadCount;
    ShowUnreadBadge();
}

void MailMainDialog_cl::ApplyReceipt(int64_t mailId, uint8_t flags, int64_t readValue)
{
    int32_t kind = kReceivedTab;
    ApplyState(mailId, flags, readValue, kind);
}

bool MailMainDialog_cl::ApplyState(int64_t mailId, uint8_t flags, int64_t readValue, int32_t& kind)
{
    kind = kReceivedTab;
    MailEntry* mail = FindEntry(kind, mailId);
    if (!mail)
    {
        kind = kAccountTab;
        mail = FindEntry(kind, mailId);
    }
    if (!mail) return false;
    mail->flags = flags;
    mail->readValue = readValue;
    if (AttachmentsTaken(*mail)) mail->TakeAttachments();
    UpdateReadWindow(*mail);
    return true;
}

const MailEntry* MailMainDialog_cl::FindMail(int64_t mailId, int32_t kind) const
{
    const MailList* list = ListOf(kind);
    if (!list) return nullptr;
    const auto found = std::ranges::find(list->entries, mailId, &MailEntry::mailId);
    return found == list->entries.end() ? nullptr : &*found;
}

const std::vector<MailEntry>* MailMainDialog_cl::GetList(int32_t kind) const
{
    const MailList* list = ListOf(kind);
    return list ? &list->entries : nullptr;
}

void MailMainDialog_cl::SaveMail(int64_t mailId)
{
    const MailEntry* received = FindMail(mailId, kReceivedTab);
    if (!received) return;
    MailEntry saved = *received;
    if (AttachmentsTaken(saved)) saved.TakeAttachments();
    RemoveReceivedMail(mailId);
    Put(kSavedTab, saved);
    RefreshList();
    UpdateReadWindow(saved);
}

void MailMainDialog_cl::RefreshList() const
{
    InvokeRoot("ClearList");
    if (const MailList* list = ListOf(m_currentTab))
        for (const MailEntry& mail : list->entries)
            InvokeRoot("AddMailInfoData", VScaleformValueArg{VScaleformValue(mail.mailId), VScaleformValue(mail.name),
                                                             VScaleformValue(mail.title), VScaleformValue(mail.money),
                                                             VScaleformValue(static_cast<int32_t>(mail.flags)),
                                                             VScaleformValue(mail.HasAttachments())});
    InvokeRoot("ValidateList");
}

void MailMainDialog_cl::SetReceiveAllState(uint8_t state)
{
    m_receiveAllState = state;
}

void MailMainDialog_cl::ContinueReceiveAll()
{
    if (m_receiveAllState == 0) return;
    const int32_t kind = m_currentTab == kAccountTab ? kAccountTab : kReceivedTab;
    const std::vector<MailEntry>& mails = m_lists[static_cast<size_t>(kind)].entries;
    const auto next = std::ranges::find_if(mails, [](const MailEntry& mail)
                                           { return mail.HasAttachments() && !AttachmentsTaken(mail); });
    if (next == mails.end())
    {
        SetReceiveAllState(0);
        return;
    }
    if (MoneyReachesCap(*next))
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kMoneyCapPopup, kMoneyCapPopup, [](int32_t) { return true; });
        SetReceiveAllState(0);
        return;
    }
    const STMailReceiptAllRequest request{next->mailId, kind == kAccountTab ? kAccountMailBox : kCharacterMailBox};
    CPacketParser::ClientSocket().send_eSUB_CMD_POST_RECEIPT_ALL(request);
}

void MailMainDialog_cl::Reset()
{
    m_receivedUnread = m_accountUnread = 0;
    for (MailList& list : m_lists)
        list = MailList{};
    m_receiveAllState = 0;
}

MailMainDialog_cl::MailList* MailMainDialog_cl::ListOf(int32_t kind)
{
    return kind >= 0 && static_cast<size_t>(kind) < kListCount ? &m_lists[static_cast<size_t>(kind)] : nullptr;
}

const MailMainDialog_cl::MailList* MailMainDialog_cl::ListOf(int32_t kind) const
{
    return kind >= 0 && static_cast<size_t>(kind) < kListCount ? &m_lists[static_cast<size_t>(kind)] : nullptr;
}

MailEntry* MailMainDialog_cl::FindEntry(int32_t kind, int64_t mailId)
{
    MailList* list = ListOf(kind);
    if (!list) return nullptr;
    const auto found = std::ranges::find(list->entries, mailId, &MailEntry::mailId);
    return found == list->entries.end() ? nullptr : &*found;
}

void MailMainDialog_cl::Put(int32_t kind, const MailEntry& mail)
{
    MailList* list = ListOf(kind);
    if (!list) return;
    if (MailEntry* kept = FindEntry(kind, mail.mailId))
        *kept = mail;
    else
        list->entries.push_back(mail);
}

void MailMainDialog_cl::Remove(int32_t kind, int64_t mailId)
{
    if (MailList* list = ListOf(kind))
        std::erase_if(list->entries, [mailId](const MailEntry& mail) { return mail.mailId == mailId; });
}

void MailMainDialog_cl::ShowUnreadBadge() const
{
    if (QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>())
        menu->SetNotifyCount(kDialogType, m_receivedUnread + m_accountUnread);
}

void MailMainDialog_cl::UpdateReadWindow(const MailEntry& mail) const
{
    if (MailReadDialog_cl* reader = FindDialog<MailReadDialog_cl>(); reader && reader->ShowsMail(mail.mailId))
        reader->ShowMail(mail);
}
