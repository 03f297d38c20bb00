#pragma once
// Dialog type 28 of the in-game panel (movie "mail"): the mail box. It holds the client's copy of the four lists
// (0 received, 1 sent, 2 saved, 3 account), each with its loaded flag, the two unread counters (received and
// account) and the receive-all run, which takes the attachments of one mail after the other. The panel creates
// it and gives it its movie; its writing and reading windows are dialogs of their own.
#include <array>
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Mail/MailEntry.h"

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
    static const MovieCallbackRows<MailMainDialog_cl> kCallbacks;

    // A refresh of a tab's list waits for the list; while its cool-down runs, the stamp is the engine time at
    // which it began (0: no cool-down).
    struct RefreshWait
    {
        bool pending = false;
        float stamp = 0.0f;
    };

    // The refresh wait of the received (kReceivedTab) or account (kAccountTab) list; null for another tab.
    RefreshWait* FindRefreshWait(int32_t tab);
    // A refresh failed: each refresh still pending ends and starts its cool-down now, as an answered one would.
    void OnRefreshError();

    // The write button opens the writing window, which gives the button back when it closes.
    void EnableWriteButton(bool enabled) const;

    // Both counters; the quick menu's mail entry shows their sum.
    void SetUnreadCounts(int16_t received, int16_t account);
    int16_t GetReceivedUnread() const { return m_receivedUnread; }
    int16_t GetAccountUnread() const { return m_accountUnread; }

    // A page of a list: a received or account list marked for a fresh load is emptied first; a mail already
    // listed is replaced; the list counts as loaded after its last page.
    void ReceiveMailList(int32_t kind, const std::vector<MailEntry>& page, uint8_t lastPage);
    // The received or account list empties with its next page (when the player asks for it anew).
    void MarkForFreshLoad(int32_t kind);
    bool IsListLoaded(int32_t kind) const;
    void AddSentMail(const MailEntry& mail) { Put(kSentTab, mail); }
    void AddReceivedMail(const MailEntry& mail) { Put(kReceivedTab, mail); }
    void AddAccountMail(const MailEntry& mail) { Put(kAccountTab, mail); }
    // A received (else account) mail was read: its list's counter, its flags and read value; taken attachments
    // leave it without money and items; the open read window and the quick menu follow.
    void MarkRead(int64_t mailId, uint8_t flags, int64_t readValue, int16_t unreadCount);
    // As MarkRead, without the counter.
    void ApplyReceipt(int64_t mailId, uint8_t flags, int64_t readValue);
    void RemoveReceivedMail(int64_t mailId) { Remove(kReceivedTab, mailId); }
    void RemoveSentMail(int64_t mailId) { Remove(kSentTab, mailId); }
    void RemoveSavedMail(int64_t mailId) { Remove(kSavedTab, mailId); }
    void RemoveAccountMail(int64_t mailId) { Remove(kAccountTab, mailId); }
    // Null when the list of the kind does not hold the mail.
    const MailEntry* FindMail(int64_t mailId, int32_t kind) const;
    const std::vector<MailEntry>* GetList(int32_t kind) const;
    // The received mail moves to the saved list.
    void SaveMail(int64_t mailId);
    // The movie's list shows the current tab's mail ("ClearList", "AddMailInfoData" per mail, "ValidateList").
    void RefreshList() const;
    int32_t GetCurrentTab() const { return m_currentTab; }
    void SetCurrentTab(int32_t tab) { m_currentTab = tab; }

    // The receive-all run: 1 while it runs; 0 ends it and gives the receive-all and delete-all buttons back.
    void SetReceiveAllState(uint8_t state);
    uint8_t GetReceiveAllState() const { return m_receiveAllState; }
    // The receive-all and delete-all buttons take clicks while no run is on.
    bool AreReceiveAllButtonsEnabled() const { return m_receiveAllState == 0; }
    // While the run is on, asks for the attachments of the current tab's next mail that still has some; ends the
    // run when none is left, and with pop-up 52055 when that mail's money would take the held money to its cap.
    void ContinueReceiveAll();
    // The counters, the lists and the loaded flags empty.
    void Reset();

private:
    void _OnClickWriteMsgEvent(const VOnExternalInterfaceCall& call);

    struct MailList
    {
        std::vector<MailEntry> entries;
        uint8_t loaded = 0;
        bool freshLoad = false;
    };

    MailList* ListOf(int32_t kind);
    const MailList* ListOf(int32_t kind) const;
    MailEntry* FindEntry(int32_t kind, int64_t mailId);
    void Put(int32_t kind, const MailEntry& mail);
    void Remove(int32_t kind, int64_t mailId);
    // The mail's flags and read value; true when a list held it (the received list first, then the account one).
    bool ApplyState(int64_t mailId, uint8_t flags, int64_t readValue, int32_t& kind);
    void ShowUnreadBadge() const;
    void UpdateReadWindow(const MailEntry& mail) const;

    RefreshWait m_receivedRefresh;
    RefreshWait m_accountRefresh;
    std::array<MailList, kListCount> m_lists;
    int16_t m_receivedUnread = 0;
    int16_t m_accountUnread = 0;
    int32_t m_currentTab = kReceivedTab;
    uint8_t m_receiveAllState = 0;
};
