#pragma once
// Dialog type 28 of the in-game panel (movie "mail"): the mail box, opened at a post-box NPC. It holds the client's
// copy of the four lists (0 received, 1 sent, 2 saved, 3 account), each with its complete flag, the two new-mail
// counters (received and account) that the quick menu shows, and the receive-all run, which takes the attachments
// of one mail after the other. It shows the current tab newest first, opens a mail in the reading window, deletes
// one mail or a whole tab, refreshes the received and account lists under a cool-down, removes expired mail while
// open, and composes the texts of system mail from the system-mail table. The server's answers come in through
// the play scene's mail handlers; the writing and reading windows are dialogs of their own.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Mail/MailEntry.h"

class CNpc;
class MailWriteDialog_cl;

class MailMainDialog_cl : public UIObjectOf<MailMainDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "MailMainDialog_cl";
    static constexpr const char* kRootClip = "MailMainDialog";
    static constexpr const char* kLoadCallback = "onLoadMail";
    static constexpr int32_t kDialogType = 28;
    static constexpr DialogSlot kSlot{{u"mail"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};
    // The lists, which are also the tabs.
    static constexpr int32_t kReceivedTab = 0;
    static constexpr int32_t kSentTab = 1;
    static constexpr int32_t kSavedTab = 2;
    static constexpr int32_t kAccountTab = 3;
    static constexpr size_t kListCount = 4;
    static constexpr float kRefreshCoolDown = 10.0f;
    static constexpr const char* kSystemIcon = "Icon/Mail/SendImage_System.png";
    static const MovieCallbackRows<MailMainDialog_cl> kCallbacks;

    // A refresh of a tab's list waits for the list; while its cool-down runs, the stamp is the engine time at
    // which it began (0: no cool-down).
    struct RefreshWait
    {
        bool pending = false;
        float stamp = 0.0f;
    };

    // The server's time in seconds since 1970, 0 while it has none; the program sets the clock at its start.
    static void SetServerClock(std::function<int64_t()> clock);
    static int64_t ServerTime();
    // Seconds to the mail's expiry, 0 when past, as the movies take them.
    static int32_t SecondsLeft(const MailEntry& mail);
    // The pop-up of an inventory room check's kind that lacks room; 0 for a result with room.
    static uint16_t NoRoomPopup(int32_t room);
    // The icon of a mail's other party: a system mail's table icon, a player's by sender class, else the
    // system's.
    static std::u16string CorrespondentIcon(const MailEntry& mail);
    // The system-mail table's texts for a system mail, and the label of a returned one.
    static void ComposeSystemMailTexts(MailEntry& mail);
    // The post box's NPC of the mail windows by its object id; null for 0 or an NPC gone.
    static CNpc* FindPostBoxNpc(uint32_t npcId);
    // The delete request of a mail of the tab (0 received, 1 sent, 2 saved, 3 account) at the post box.
    static void SendDelete(int32_t tab, int64_t mailId, uint32_t npcId);

    void Open(VTypedObject* argument) override;
    void Close() override;
    void Update(float timeDelta) override;

    // The refresh wait of the received (kReceivedTab) or account (kAccountTab) list; null for another tab.
    RefreshWait* FindRefreshWait(int32_t tab);
    // A refresh failed: each refresh still pending ends and starts its cool-down now, as an answered one would.
    void OnRefreshError();
    void EnableRefresh(int32_t tab, bool enabled) const;

    // The write button opens the writing window, which gives the button back when it closes.
    void EnableWriteButton(bool enabled) const;

    // Both counters; the quick menu's mail entry shows their sum.
    void SetMailCounts(int16_t received, int16_t account);
    int16_t GetReceivedUnread() const { return m_receivedUnread; }
    int16_t GetAccountUnread() const { return m_accountUnread; }

    // A message of a list: a received or account list that was refreshed is emptied first; every mail goes
    // through its tab's add; the list counts as complete with the message whose final byte is not 0.
    void ReceiveMailList(int32_t kind, const std::vector<MailEntry>& page, uint8_t complete);
    bool IsListComplete(int32_t kind) const;
    void AddSentMail(const MailEntry& mail) { Add(kSentTab, mail); }
    void AddReceivedMail(const MailEntry& mail) { Add(kReceivedTab, mail); }
    void AddSavedMail(const MailEntry& mail) { Add(kSavedTab, mail); }
    void AddAccountMail(const MailEntry& mail) { Add(kAccountTab, mail); }
    // A received (else account) mail was read or taken: its list's counter, its flags and expiry time; taken
    // attachments leave it without money and items; the open read window and the quick menu follow.
    void UpdateMailStateAndCount(int64_t mailId, uint8_t flags, int64_t expireTime, int16_t count);
    // As UpdateMailStateAndCount, without the counter.
    void UpdateMailState(int64_t mailId, uint8_t flags, int64_t expireTime);
    void RemoveReceivedMail(int64_t mailId) { Remove(kReceivedTab, mailId); }
    void RemoveSentMail(int64_t mailId) { Remove(kSentTab, mailId); }
    void RemoveSavedMail(int64_t mailId) { Remove(kSavedTab, mailId); }
    void RemoveAccountMail(int64_t mailId) { Remove(kAccountTab, mailId); }
    // Null when the list of the kind does not hold the mail.
    const MailEntry* FindMail(int64_t mailId, int32_t kind) const;
    const std::vector<MailEntry>* GetList(int32_t kind) const;
    // The received mail moves to the saved list.
    void MoveToSaved(int64_t mailId);
    // The movie's list shows the current tab's mail newest first ("ClearList", "AddMailInfoData" per mail,
    // "ValidateList").
    void RefreshList();
    // Newest first; equal times by ascending id.
    void SortList(int32_t tab);
    int32_t GetCurrentTab() const { return m_currentTab; }
    // Mail whose expiry time has passed leaves its list, and the movie ("DeleteMail" with their ids).
    void RemoveExpiredMails();

    // The receive-all run: 1 over the received list, 2 over the account list, 0 idle; 0 gives the receive-all
    // and delete-all buttons back.
    void SetReceiveAllMode(int32_t mode);
    int32_t GetReceiveAllMode() const { return m_receiveAllMode; }
    bool AreReceiveAllButtonsEnabled() const { return m_receiveAllMode == 0; }
    // While the run is on, asks for the attachments of the run's next mail that still has some; ends the run
    // when none is left, when that mail's money would pass the money cap (52055) or when the inventory lacks
    // room (inside the confirmation's answer the pop-up waits for the box to close).
    void ReceiveAllStep(bool first);
    // The counters, the lists and the complete flags empty.
    void Reset();

private:
    void _OnChangeMailTab(const VOnExternalInterfaceCall& call);
    void _OnClickWriteMsgEvent(const VOnExternalInterfaceCall& call);
    void _OnClickOpenMsgEvent(const VOnExternalInterfaceCall& call);
    void _OnClickDeleteMsgEvent(const VOnExternalInterfaceCall& call);
    void _OnClickAllDelMsgEvent(const VOnExternalInterfaceCall& call);
    void _OnClickAllRecMsgEvent(const VOnExternalInterfaceCall& call);
    void _OnClickMailRefresh(const VOnExternalInterfaceCall& call);

    struct MailList
    {
        std::vector<MailEntry> entries;
        uint8_t complete = 0;
    };

    MailList* ListOf(int32_t kind);
    const MailList* ListOf(int32_t kind) const;
    MailEntry* FindEntry(int32_t kind, int64_t mailId);
    void Add(int32_t kind, MailEntry mail);
    void Put(int32_t kind, const MailEntry& mail);
    void Remove(int32_t kind, int64_t mailId);
    // The tab's list, or its request when it is not complete yet.
    void ShowTab(int32_t tab);
    void SendListRequest(int32_t tab) const;
    void SetStaticTexts() const;
    // The mail's flags and expiry time; the tab that held it (the received list first, then the account one).
    MailEntry* ApplyState(int64_t mailId, uint8_t flags, int64_t expireTime, int32_t& kind);
    void ShowUnreadBadge() const;
    void UpdateReadWindow(const MailEntry& mail) const;

    int32_t m_currentTab = kReceivedTab;
    int32_t m_receiveAllMode = 0;
    int16_t m_receivedUnread = 0;
    int16_t m_accountUnread = 0;
    std::array<MailList, kListCount> m_lists;
    uint32_t m_npcId = 0;
    RefreshWait m_receivedRefresh;
    RefreshWait m_accountRefresh;
};
