#pragma once
// Dialog type 23 of the in-game panel (movie "community", movie value "CommunityDialog"): the player's friends,
// friend requests and blocked users, the friend recruiting board with the server's recommended users, and the
// context menus on them. The window keeps no social data: it reads the community manager's lists when it
// refreshes and turns the player's clicks into the social requests. The friend tree is filled a few entries at
// a time while the window is open; the queues of that fill hold character ids, looked up again at each step, so
// a list that changes meanwhile never leaves the fill with a removed friend.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "GameClient/Manager/CommunityFriendInfo.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class CommunityDialog_cl : public UIObjectOf<CommunityDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "CommunityDialog_cl";
    static constexpr UpdatesOnlyWhileOpen<CommunityDialog_cl> kUpdatesOnlyWhileOpen{};
    static constexpr const char* kRootClip = "CommunityDialog";
    static constexpr const char* kLoadCallback = "onLoadCommunity";
    static constexpr int32_t kDialogType = 23;
    static constexpr DialogSlot kSlot{{u"community"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};
    static const MovieCallbackRows<CommunityDialog_cl> kCallbacks;

    static constexpr int32_t kTabRecruit = 0;
    static constexpr int32_t kTabFriends = 1;
    static constexpr int32_t kTabBlocked = 3;
    static constexpr int32_t kMenuType = 3;
    static constexpr size_t kDropdownPositions = 7;
    static constexpr float kTreeStepSeconds = 0.2f;
    static constexpr size_t kTreeEntriesPerStep = 3;
    static constexpr uint16_t kDeleteFriendPopup = 2126;
    static constexpr uint16_t kLeagueFullPopup = 21022;
    static constexpr uint16_t kFriendRequestPopup = 2124;
    // "Lv {0}" of an online user.
    static constexpr uint16_t kOnlineLevelText = 2122;

    // Where the open context menu was opened; its user is looked up in that source's list.
    enum CommunityMenuSource : int32_t
    {
        kSourceNone = -1,
        kSourceRecruitBoard = 0,
        kSourceRecommended = 1,
        kSourceFriendTree = 2,
    };
    enum CommunityMenuChoice : int32_t
    {
        kChoiceInformation = 0,
        kChoiceWhisper = 1,
        kChoiceAddFriend = 2,
        kChoiceAccept = 3,
        kChoiceRefuse = 4,
        kChoicePartyInvite = 5,
        kChoiceLeagueInvite = 6,
        kChoiceDeleteFriend = 7,
        kChoiceRoomVisit = 8,
        kChoiceForceInvite = 9,
        kChoiceCount = 10,
    };
    struct MenuEntry
    {
        int32_t choice = 0;
        bool enabled = false;
    };

    void Initialize() override;
    void Update(float timeDelta) override;
    // A character entering the game server: once the window has been open, the community manager's lists of the
    // last character empty and the window redraws.
    void ClearAll() override;
    void Open(VTypedObject* argument) override;
    void Close() override;
    void OnRightMenuSelect(int32_t slotIndex, int32_t entry) override { OnRightMenuSelect(entry); }
    void ToggleDialog(VTypedObject* argument) { DialogToggle(argument); }

    // Open: the current tab redraws; closed: the quick menu's community button counts the waiting requests.
    void Refresh();
    // Shows a tab, or keeps it for the next opening while the movie is not there.
    void SelectTab(int32_t tab);
    void SetRecruitCondition(uint8_t registered);
    void BeginAddFriendRecruit() const;
    void AddFriendRecruit(const std::vector<CommunityFriendInfo>& entries) const;
    void EndAddFriendRecruit() const;
    void RefreshRecommendFriends() const;
    // Pop-up 2126 names the friend; its confirm button asks the server to remove them (the list changes with the
    // server's answer). False for a character that is not a friend, or without the message box.
    bool ConfirmDeleteFriend(uint32_t characterId) const;
    // The menu of a friend-tree entry, and of a recruiting-board or recommended user.
    void OpenFriendRightMenu();
    void OpenRecruitRightMenu();
    void OnRightMenuSelect(int32_t choice);
    void CarryOutMenuChoice(int32_t choice, const CommunityFriendInfo& entry) const;
    // The entries of the friend-tree menu for an entry, and of the recruiting menu for a user.
    static std::vector<MenuEntry> BuildFriendMenu(const CommunityFriendInfo& entry);
    static std::vector<MenuEntry> BuildRecruitMenu(const CommunityFriendInfo& entry);
    // The status text of a tree entry at a server time.
    static std::u16string StatusText(const CommunityFriendInfo& entry, int64_t serverTime);

    int32_t GetCurrentTab() const { return m_currentTab; }
    int32_t GetPendingTab() const { return m_pendingTab; }
    int32_t GetMenuTargetId() const { return m_menuTargetId; }
    int32_t GetMenuSource() const { return m_menuSource; }
    int32_t GetRefreshCount() const { return m_refreshCount; }
    uint8_t GetRecruitCondition() const { return m_recruitCondition; }
    int32_t GetClassAtDropdown(size_t position) const
    {
        return position < kDropdownPositions ? m_classByDropdown[position] : -1;
    }
    size_t GetQueuedTreeEntries() const { return m_requestQueue.size() + m_onlineQueue.size() + m_offlineQueue.size(); }

private:
    void _OnChangeTab(const VOnExternalInterfaceCall& call);
    void _OnClickEvent(const VOnExternalInterfaceCall& call);
    void _OnTreeRightClick(const VOnExternalInterfaceCall& call);
    void _OnClickBlockList(const VOnExternalInterfaceCall& call);
    void _OnRecommendRightClick(const VOnExternalInterfaceCall& call);
    void _OnRecommendResetClick(const VOnExternalInterfaceCall& call);
    void _OnSearchClick(const VOnExternalInterfaceCall& call);
    void _OnRecommendListClick(const VOnExternalInterfaceCall& call);

    void InitTexts();
    void RefreshFriendTree();
    void RefreshBlock() const;
    void FillTreeStep();
    void AddTreeEntry(const std::u16string& label, const CommunityFriendInfo& entry) const;
    void ClearTreeQueues();
    void OpenAddFriend() const;
    void OpenAddBlock() const;
    void Unblock(uint32_t characterId) const;
    void SearchRecruits(int32_t position, double first, double second) const;
    void OpenRightMenu(const std::vector<MenuEntry>& entries) const;
    const CommunityFriendInfo* FindMenuTarget() const;

    int32_t m_currentTab = kTabFriends;
    int32_t m_pendingTab = -1;
    int32_t m_menuTargetId = -1;
    int32_t m_menuSource = kSourceNone;
    int32_t m_requestCount = 0;
    int32_t m_onlineCount = 0;
    int32_t m_offlineCount = 0;
    float m_treeTimer = 0.0f;
    std::deque<uint32_t> m_onlineQueue;
    std::deque<uint32_t> m_offlineQueue;
    std::deque<uint32_t> m_requestQueue;
    std::array<int32_t, kDropdownPositions> m_classByDropdown{-1, -1, -1, -1, -1, -1, -1};
    bool m_openedOnce = false;
    int32_t m_refreshCount = 0;
    uint8_t m_recruitCondition = 0;
};
