/*
 * Keeps the client's copy of the mail lists in step with the server's messages and draws the
 * current one in the movie. Opening the box draws a complete list at once and requests an
 * incomplete one. Arriving mail passes through Add and Put, which store it under its id; drawing
 * is a separate step done by RefreshList. State changes go through ApplyState, which also updates
 * the reading window. The receive-all run is a chain: ReceiveAllStep sends one request and
 * returns, so it has to be called again once the answer has marked that mail as taken.
 */
#include "GameClient/UI/Mail/MailMainDialog_cl.h"

#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/DropObjectHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PopupRequest.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailReadDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace
{
// The receive-all request names the account mail box with 1, the character's with 0.
constexpr uint8_t kCharacterMailBox = 0;
constexpr uint8_t kAccountMailBox = 1;
// The modes of the receive-all run. They are a numbering of their own: the account list is mode 2
// here, tab 3 among the lists and mail box 1 in the request.
constexpr int32_t kReceiveReceived = 1;
constexpr int32_t kReceiveAccount = 2;
constexpr uint16_t kMoneyCapPopup = 52055;
constexpr int32_t kMailHelpAlarm = 14;
constexpr const char* kMailBoxSound = "Window_Normal";
// The movie gets these texts by position, so the order here is part of the contract with its
// "SetText".
constexpr uint16_t kMailBoxTexts[] = {2201, 2202, 2203, 2204, 2253, 2245, 2246, 2247, 772, 770, 2278, 2279};
constexpr size_t kMailBoxTextLength = 79;
constexpr uint16_t kSentLabelText = 2209;
constexpr uint16_t kReceivedLabelText = 2216;
// Indexed by a mail's senderClass; entry 0 is the system's icon, which account mail gets because
// Add sets its class to 0.
constexpr const char* kSenderIcons[] = {"Icon/Mail/SendImage_System.png", "Icon/Mail/SendImage_PC_A.png",
                                        "Icon/Mail/SendImage_PC_B.png",   "Icon/Mail/SendImage_PC_C.png",
                                        "Icon/Mail/SendImage_PC_D.png",   "Icon/Mail/SendImage_PC_E.png",
                                        "Icon/Mail/SendImage_PC_F.png"};

// The room check's kinds that lack room, each with its pop-up.
struct NoRoomRow
{
    int32_t kind;
    uint16_t popupId;
};
// A kind without a row here has no pop-up, and NoRoomPopup answers 0 for it.
constexpr NoRoomRow kNoRoomPopups[] = {{2, 52051}, {4, 52052}, {11, 52054}, {13, 52053}};
constexpr int32_t kRoomFound = 1;

void PlayMailBoxSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kMailBoxSound, variant);
}

// The clock lives inside the function, so it is constructed on first use, whichever source file
// asks first. It is returned by reference because SetServerClock assigns to it.
std::function<int64_t()>& MailServerClock()
{
    static std::function<int64_t()> clock;
    return clock;
}


// Null when there is no table manager or no row for the item id; the callers take that as no item.
const tb_Item* ItemRow(const STItemInfo& item)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->GetItem(static_cast<uint32_t>(item.itemId)) : nullptr;
}

std::u16string ItemIcon(const STItemInfo& item)
{
    const tb_Item* row = ItemRow(item);
    // A row can only have come from an existing table manager, so the second GetInstance needs no
    // check of its own. Without a script the icon is an empty string.
    const tb_item_script* script = row ? GameTableManager::GetInstance()->FindItemScript(row->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->iconName) + u".png" : std::u16string();
}

std::u16string StateIcon(const MailEntry& mail)
{
    // The list decides before the read flag does: saved and sent mail keep one icon, read or not.
    if (mail.listKind == MailMainDialog_cl::kSavedTab) return u"Icon/Mail/CheckMail_Lock.png";
    if (mail.listKind == MailMainDialog_cl::kSentTab) return u"Icon/Mail/SentMail.png";
    return (mail.flags & MailEntry::kRead) ? u"Icon/Mail/CheckMail.png" : u"Icon/Mail/Mail.png";
}

bool ComesBefore(const MailEntry& a, const MailEntry& b)
{
    // The id breaks ties because the sort is not stable; without it, mail of the same time could
    // change places between two draws. Of (time 200, id 9), (time 100, id 5) and (time 100, id 3),
    // the order is 9, 3, 5.
    return a.timeKey > b.timeKey || (a.timeKey == b.timeKey && a.mailId < b.mailId);
}

int64_t MailBoxHeldMoney()
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    return inventory ? inventory->GetMoney() : 0;
}

// The mail's money would take the held money past the counter's cap.
bool MoneyPassesCap(const MailEntry& mail)
{
    // Subtracting the held money from the cap avoids a sum that could overflow. Were the cap 1000
    // with 900 held, a mail of 100 would still pass and one of 101 would not.
    return mail.money > 0 && mail.money > DropObjectHandler::kHeldAmountCap - MailBoxHeldMoney();
}

void OpenNoticePopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, [](int32_t) { return true; });
}
} // namespace

void MailMainDialog_cl::SetServerClock(std::function<int64_t()> clock)
{
    MailServerClock() = std::move(clock);
}

int64_t MailMainDialog_cl::ServerTime()
{
    // Calling an empty std::function throws, so the clock is tested first; 0 then stands for no
    // time.
    return MailServerClock() ? MailServerClock()() : 0;
}

int32_t MailMainDialog_cl::SecondsLeft(const MailEntry& mail)
{
    const int64_t now = ServerTime();
    // An expiry that is past, equal to now or 0 gives 0 seconds, so the subtraction below is
    // always positive.
    if (mail.readValue <= now) return 0;
    // The movie takes 32 bits, so a longer wait is cut to INT32_MAX. An expiry of 1000 at time 940
    // gives 60.
    return static_cast<int32_t>(std::min<int64_t>(mail.readValue - now, INT32_MAX));
}

uint16_t MailMainDialog_cl::NoRoomPopup(int32_t room)
{
    // For example, kind 4 finds its row and gives 52052, while 1, the result with room, has no row
    // and gives 0.
    const auto popup = std::ranges::find(kNoRoomPopups, room, &NoRoomRow::kind);
    return popup != std::end(kNoRoomPopups) ? popup->popupId : 0;
}

bool MailEntry::HasAttachments() const
{
    // Only the first item slot is looked at, and an item id without a table row does not count as
    // an attachment.
    return money != 0 || ItemRow(items[0]) != nullptr;
}

std::u16string MailMainDialog_cl::CorrespondentIcon(const MailEntry& mail)
{
    // These two kinds take their icon from the system-mail table and fall back to the system icon
    // when the row is missing; senderClass plays no part for them.
    if (mail.kind == 1 || mail.kind == 4)
    {
        GameTableManager* tables = GameTableManager::GetInstance();
        const tb_SystemMail* row = tables ? tables->FindSystemMail(mail.systemMailId) : nullptr;
        return row ? std::u16string(row->f4_7[3]) + u".png" : OS::Utf8ToUtf16(kSystemIcon);
    }
    // The bound check keeps an unknown class from reading past the array: class 3 gives
    // SendImage_PC_C, class 7 the system icon.
    return OS::Utf8ToUtf16(mail.senderClass < std::size(kSenderIcons) ? kSenderIcons[mail.senderClass] : kSystemIcon);
}

void MailMainDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("ClearList");
    SetStaticTexts();
    // Cleared first, so that a box opened without an NPC does not send its requests with the id of
    // an earlier one.
    m_npcId = 0;
    // The cast gives null both for no argument and for an object that is not an NPC.
    if (CNpc* npc = dynamic_cast<CNpc*>(argument))
    {
        m_npcId = npc->GetID();
        npc->SetServiceType(kDialogType);
    }
    // Has to follow the NPC part, because a list request carries m_npcId.
    ShowTab(m_currentTab);
    // The buttons are set anew from the stamps: a cool-down goes on while the box is closed, and
    // Update tells the movie of its end only while the box is open.
    EnableRefresh(kReceivedTab, m_receivedRefresh.stamp <= 0.0f);
    EnableRefresh(kAccountTab, m_accountRefresh.stamp <= 0.0f);
    const MailWriteDialog_cl* writer = FindDialog<MailWriteDialog_cl>();
    EnableWriteButton(!(writer && writer->IsOpen()));
    CHelpDataManager::GetInstance().CompleteHelpAlarm(kMailHelpAlarm);
    PlayMailBoxSound(IUISoundPlayer::kWindowOpenVariant);
}

void MailMainDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    // Closing ends a receive-all run, so a later ReceiveAllStep returns at its first check.
    SetReceiveAllMode(0);
    // The NPC is looked up again by id, not kept as a pointer, since it may have left the world
    // while the box was open.
    if (CNpc* npc = FindPostBoxNpc(m_npcId)) npc->ClearServiceMark();
    if (InGamePanel_cl* panel = GetInGamePanel())
    {
        // Toggle opens a closed dialog as well as closing an open one, so each window is tested
        // before it is toggled.
        if (IsOpenDialog(FindDialog<MailWriteDialog_cl>())) panel->Toggle(MailWriteDialog_cl::kDialogType, nullptr);
        if (IsOpenDialog(FindDialog<MailReadDialog_cl>())) panel->Toggle(MailReadDialog_cl::kDialogType, nullptr);
    }
    PlayMailBoxSound(IUISoundPlayer::kWindowCloseVariant);
    m_npcId = 0;
}

void MailMainDialog_cl::Update(float timeDelta)
{
    QuillmarshDialogBase_cl::Update(timeDelta);
    const float now = Vision::GetTimer()->GetTime();
    for (const int32_t tab : {kReceivedTab, kAccountTab})
    {
        // Not null here, as the loop runs over just the two tabs that have a refresh wait.
        RefreshWait* wait = FindRefreshWait(tab);
        // With a stamp of 50, the wait goes on at 59 and ends at 60. A stamp of 0 means that
        // nothing is running.
        if (wait->stamp <= 0.0f || now - wait->stamp < kRefreshCoolDown) continue;
        if (IsOpen()) EnableRefresh(tab, true);
        // Cleared even while the box is closed; Open reads the stamp to decide on the button.
        wait->stamp = 0.0f;
    }
    // The engine's per-frame callback: expired mail leaves the lists while the box is shown.
    if (IsOpen() && HasMovieValue(kRootClip)) RemoveExpiredMails();
}

void MailMainDialog_cl::SetStaticTexts() const
{
    VScaleformValueArg texts(static_cast<uint32_t>(std::size(kMailBoxTexts)));
    // The array sets the argument count. Each text is cut to 79 UTF-16 units; a shorter one passes
    // whole.
    for (uint32_t i = 0; i < texts.GetCount(); ++i)
        texts.Set(i, VScaleformValue(GetUIString(kMailBoxTexts[i]).substr(0, kMailBoxTextLength)));
    InvokeRoot("SetText", texts);
}

void MailMainDialog_cl::ShowTab(int32_t tab)
{
    // An incomplete list is not drawn here. Its answer only fills the list through
    // ReceiveMailList, so the drawing needs a RefreshList call afterwards.
    if (IsListComplete(tab))
        RefreshList();
    else
        SendListRequest(tab);
}

void MailMainDialog_cl::SendListRequest(int32_t tab) const
{
    CQMSocket& socket = CPacketParser::ClientSocket();
    const int32_t npc = static_cast<int32_t>(m_npcId);
    switch (tab)
    {
    case kReceivedTab:
        socket.send_eSUB_CMD_POST_RECV_LIST(npc);
        break;
    case kSentTab:
        socket.send_eSUB_CMD_POST_SEND_LIST(npc);
        break;
    case kSavedTab:
        socket.send_eSUB_CMD_POST_SAVE_LIST(npc);
        break;
    case kAccountTab:
        socket.send_eSUB_CMD_POST_ACCOUNT_LIST(npc);
        break;
    default:
        break;
    }
}

void MailMainDialog_cl::EnableWriteButton(bool enabled) const
{
    InvokeRoot("SetWriteBtnEnable", VScaleformValueArg{VScaleformValue(enabled)});
}

void MailMainDialog_cl::EnableRefresh(int32_t tab, bool enabled) const
{
    InvokeRoot("SetMailRefreshEnabled", VScaleformValueArg{VScaleformValue(tab), VScaleformValue(enabled)});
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
        // Only a refresh still waiting for its answer is touched, so a cool-down already running
        // on the other list keeps its own start time.
        if (!wait->pending) continue;
        wait->stamp = now;
        wait->pending = false;
    }
}

void MailMainDialog_cl::SetMailCounts(int16_t received, int16_t account)
{
    m_receivedUnread = received;
    m_accountUnread = account;
    ShowUnreadBadge();
}

void MailMainDialog_cl::ReceiveMailList(int32_t kind, const std::vector<MailEntry>& page, uint8_t complete)
{
    MailList* list = ListOf(kind);
    if (!list) return;
    // A refreshed list arrives whole: the old one goes, and the cool-down starts.
    if (RefreshWait* wait = FindRefreshWait(kind); wait && wait->pending)
    {
        list->entries.clear();
        wait->stamp = Vision::GetTimer()->GetTime();
        wait->pending = false;
    }
    for (const MailEntry& mail : page)
        Add(kind, mail);
    // Overwritten by each message, so the list stays incomplete until one arrives with a final
    // byte other than 0.
    list->complete = complete;
}

bool MailMainDialog_cl::IsListComplete(int32_t kind) const
{
    const MailList* list = ListOf(kind);
    return list && list->complete != 0;
}

void MailMainDialog_cl::Add(int32_t kind, MailEntry mail)
{
    mail.listKind = kind;
    mail.label.clear();
    // A sent copy keeps its attachments even when they are marked as taken; the other lists drop
    // them.
    if (kind != kSentTab) mail.DropTakenAttachments();
    if (kind == kAccountTab) mail.senderClass = 0;
    // The texts are composed before Put, because Put stores a copy and later changes to mail would
    // not reach the list.
    if (kind == kAccountTab || mail.kind != MailEntry::kPlayerMail) ComposeSystemMailTexts(mail);
    Put(kind, mail);
    if (kind != kReceivedTab || mail.kind != MailEntry::kReturnedMail) return;
    // The mail came back to its sender: its sent copy says so as well.
    if (MailEntry* sent = FindEntry(kSentTab, mail.mailId))
    {
        sent->kind = mail.kind;
        sent->systemMailId = mail.systemMailId;
        ComposeSystemMailTexts(*sent);
    }
    UpdateReadWindow(mail);
}

void MailMainDialog_cl::UpdateMailStateAndCount(int64_t mailId, uint8_t flags, int64_t expireTime, int16_t count)
{
    int32_t kind = kReceivedTab;
    // A mail found in neither list leaves both counters as they were.
    if (!ApplyState(mailId, flags, expireTime, kind)) return;
    if (kind == kReceivedTab)
        m_receivedUnread = count;
    else
        m_accountUnread = count;
    ShowUnreadBadge();
}

void MailMainDialog_cl::UpdateMailState(int64_t mailId, uint8_t flags, int64_t expireTime)
{
    int32_t kind = kReceivedTab;
    ApplyState(mailId, flags, expireTime, kind);
}

MailEntry* MailMainDialog_cl::ApplyState(int64_t mailId, uint8_t flags, int64_t expireTime, int32_t& kind)
{
    kind = kReceivedTab;
    // The received list is searched first, so an id present in both lists changes only there. The
    // kind handed back tells the caller which counter belongs to the mail.
    MailEntry* mail = FindEntry(kind, mailId);
    if (!mail)
    {
        kind = kAccountTab;
        mail = FindEntry(kind, mailId);
    }
    if (!mail) return nullptr;
    mail->flags = flags;
    // readValue holds the expiry time that SecondsLeft and RemoveExpiredMails compare with the
    // server's clock.
    mail->readValue = expireTime;
    mail->DropTakenAttachments();
    UpdateReadWindow(*mail);
    return mail;
}

const MailEntry* MailMainDialog_cl::FindMail(int64_t mailId, int32_t kind) const
{
    const MailList* list = ListOf(kind);
    if (!list) return nullptr;
    const auto found = std::ranges::find(list->entries, mailId, &MailEntry::mailId);
    // Points into the list's vector: adding, removing or sorting entries can leave it dangling or
    // on another mail, so it should not be kept.
    return found == list->entries.end() ? nullptr : &*found;
}

const std::vector<MailEntry>* MailMainDialog_cl::GetList(int32_t kind) const
{
    const MailList* list = ListOf(kind);
    return list ? &list->entries : nullptr;
}

void MailMainDialog_cl::MoveToSaved(int64_t mailId)
{
    const MailEntry* received = FindMail(mailId, kReceivedTab);
    if (!received) return;
    // The mail is copied before RemoveReceivedMail, since received points into the list being
    // changed and must not be read after that.
    MailEntry saved;
    saved.mailId = received->mailId;
    saved.tag = received->tag;
    saved.senderClass = received->senderClass;
    saved.name = received->name;
    saved.title = received->title;
    saved.body = received->body;
    saved.flags = received->flags;
    saved.timeKey = received->timeKey;
    saved.kind = received->kind;
    saved.systemMailId = received->systemMailId;
    saved.listKind = kSavedTab;
    // Attachments already taken are left out, so the saved copy keeps the money and items a new
    // MailEntry starts with.
    if (!received->AttachmentsTaken())
    {
        saved.money = received->money;
        saved.items = received->items;
    }
    RemoveReceivedMail(mailId);
    Put(kSavedTab, saved);
    RefreshList();
    // The open window switches to the saved mode with the mail, which has just left the received
    // list.
    if (MailReadDialog_cl* reader = FindDialog<MailReadDialog_cl>(); reader && reader->ShowsMail(mailId))
    {
        reader->SetMode(kSavedTab);
        reader->ShowSavedMail(saved);
    }
}

void MailMainDialog_cl::SortList(int32_t tab)
{
    if (MailList* list = ListOf(tab)) std::ranges::sort(list->entries, ComesBefore);
}

void MailMainDialog_cl::RefreshList()
{
    // Without the movie nothing is drawn or sorted, but the stored list stays and can be drawn
    // later.
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("ClearList");
    InvokeRoot("SetAllRecBtnVisible",
               VScaleformValueArg{VScaleformValue(m_currentTab == kReceivedTab || m_currentTab == kAccountTab)});
    // Sorts the stored entries themselves, so pointers from FindMail or FindEntry into this list
    // may show another mail afterwards.
    SortList(m_currentTab);
    if (const MailList* list = ListOf(m_currentTab))
        for (const MailEntry& mail : list->entries)
        {
            const bool itemExists = ItemRow(mail.items[0]) != nullptr;
            const uint16_t labelText = mail.listKind == kSentTab ? kSentLabelText : kReceivedLabelText;
            // The id goes as decimal text, the same form RemoveExpiredMails uses for "DeleteMail",
            // so the movie can match the two.
            InvokeRoot("AddMailInfoData",
                       VScaleformValueArg{VScaleformValue(DecimalText(mail.mailId)),
                                          VScaleformValue(CorrespondentIcon(mail)), VScaleformValue(ItemIcon(mail.items[0])),
                                          VScaleformValue(StateIcon(mail)), VScaleformValue(GetUIString(labelText)),
                                          VScaleformValue(mail.name), VScaleformValue(mail.label),
                                          VScaleformValue(mail.title), VScaleformValue(SecondsLeft(mail)),
                                          VScaleformValue(mail.money != 0), VScaleformValue(itemExists)});
        }
    InvokeRoot("ValidateList");
    ShowUnreadBadge();
}

void MailMainDialog_cl::RemoveExpiredMails()
{
    const int64_t now = ServerTime();
    std::vector<std::u16string> ids;
    for (const int32_t tab : {kSentTab, kReceivedTab, kSavedTab, kAccountTab})
        std::erase_if(m_lists[static_cast<size_t>(tab)].entries,
                      [&](const MailEntry& mail)
                      {
                          // An expiry of 0 means the mail does not expire. One equal to now stays
                          // until the clock moves on, and while the clock gives 0 no positive
                          // expiry counts as past.
                          if (mail.readValue == 0 || mail.readValue >= now) return false;
                          ids.push_back(DecimalText(mail.mailId));
                          return true;
                      });
    // Runs every frame while the box is open, so the movie is called only when something has left
    // a list.
    if (ids.empty()) return;
    VScaleformValueArg args(static_cast<uint32_t>(ids.size()));
    for (uint32_t i = 0; i < args.GetCount(); ++i)
        args.Set(i, VScaleformValue(ids[i]));
    InvokeRoot("DeleteMail", args);
}

void MailMainDialog_cl::SetReceiveAllMode(int32_t mode)
{
    m_receiveAllMode = mode;
    InvokeRoot("SetAllRecBtnEnable", VScaleformValueArg{VScaleformValue(mode == 0)});
    InvokeRoot("SetAlldelBtnEnable", VScaleformValueArg{VScaleformValue(mode == 0)});
}

void MailMainDialog_cl::ReceiveAllStep(bool first)
{
    if (m_receiveAllMode != kReceiveReceived && m_receiveAllMode != kReceiveAccount) return;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    const bool account = m_receiveAllMode == kReceiveAccount;
    const std::vector<MailEntry>& mails = m_lists[account ? kAccountTab : kReceivedTab].entries;
    // The search starts from the front each time. It moves on only because the previous mail was
    // marked as taken in the meantime; stepping before that would ask for the same mail again.
    const auto next = std::ranges::find_if(mails, [](const MailEntry& mail)
                                           { return mail.HasAttachments() && !mail.AttachmentsTaken(); });
    if (next == mails.end())
    {
        SetReceiveAllMode(0);
        return;
    }
    if (MoneyPassesCap(*next))
    {
        OpenNoticePopup(kMoneyCapPopup);
        SetReceiveAllMode(0);
        return;
    }
    std::vector<STItemInfo> items;
    // Empty slots have item id 0 and are left out of the room check, so a mail with money alone
    // checks an empty list.
    std::ranges::copy_if(next->items, std::back_inserter(items), [](const STItemInfo& item) { return item.itemId != 0; });
    const int32_t room = inventory->CheckRoomForItems(items);
    if (room == kRoomFound)
    {
        const STMailReceiptAllRequest request{next->mailId, account ? kAccountMailBox : kCharacterMailBox};
        CPacketParser::ClientSocket().send_eSUB_CMD_POST_RECEIPT_ALL(request);
        // The mode stays set here, which is what lets the next step carry on with the run.
        return;
    }
    if (const uint16_t popupId = NoRoomPopup(room); popupId != 0)
    {
        // The first step runs inside the confirmation's answer, while that box is still in use, so
        // its pop-up is reserved instead of opened.
        if (!first)
            OpenNoticePopup(popupId);
        else if (MessageBoxDialog_cl* box = GetMessageBox())
            box->ReservePopupEx(PopupRequest{popupId, {}, [](int32_t) { return true; }});
    }
    SetReceiveAllMode(0);
}

void MailMainDialog_cl::Reset()
{
    m_receivedUnread = 0;
    // A fresh list has its complete flag at 0, so the next ShowTab requests it again.
    for (MailList& list : m_lists)
        list = MailList{};
    m_receivedRefresh = RefreshWait{};
    m_accountRefresh = RefreshWait{};
}

MailMainDialog_cl::MailList* MailMainDialog_cl::ListOf(int32_t kind)
{
    // The sign is tested before the cast, which would turn -1 into a huge index. Other kinds give
    // null, which the callers test for.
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
    // A mail sent again replaces its entry instead of appearing twice. A new one may make the
    // vector move its entries, which ends earlier pointers into it.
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
    // The sum is computed as int, so two large 16-bit counters do not overflow it.
    if (QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>())
        menu->SetNotifyCount(kDialogType, m_receivedUnread + m_accountUnread);
}

void MailMainDialog_cl::UpdateReadWindow(const MailEntry& mail) const
{
    if (MailReadDialog_cl* reader = FindDialog<MailReadDialog_cl>(); reader && reader->ShowsMail(mail.mailId))
        reader->ShowMail(mail);
}
