#pragma once
// Dialog type 23 of the in-game panel (movie "community"): the friend, block, recommendation and recruit pages
// of the community manager's lists. The panel creates it and gives it its movie; its pages' drawing grows with
// the dialog's feature. What is kept yet: how often it was asked to redraw, the recruit page's rows, the
// recruitment registration state and the friend-removal confirmation.
#include <cstdint>
#include <vector>

#include "GameClient/Manager/CommunityFriendInfo.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class CommunityDialog_cl : public UIObjectOf<CommunityDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "CommunityDialog_cl";
    static constexpr int32_t kDialogType = 23;
    static constexpr DialogSlot kSlot{{u"community"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};

    void Open(VTypedObject* argument) override;
    // A character entering the game server: once the window has been open, the community manager's lists of the
    // last character empty and the pages redraw.
    void ClearAll() override;
    // Redraws the pages from the community manager.
    void Refresh() { ++m_refreshCount; }
    // Open, the current page redraws; closed, the quick menu's community entry counts the waiting requests.
    void RefreshFriendPage();
    // The movie shows whether the player is registered for recruitment.
    void SetRecruitCondition(uint8_t registered);
    void BeginAddFriendRecruit() { m_recruitRows.clear(); }
    void AddFriendRecruit(const std::vector<CommunityFriendInfo>& entries);
    void EndAddFriendRecruit() {}
    // Pop-up 2126 names the friend; its confirm button asks the server to remove them (the list changes with the
    // server's answer). False for a character that is not a friend, or without the message box.
    bool ConfirmDeleteFriend(uint32_t characterId) const;
    // A right-menu entry chosen for a user of the lists. Entry 0 (information): the character sheet takes the
    // user's name and class and the server is asked for the rest. The other entries come with the right menu.
    void CarryOutMenuChoice(int32_t choice, const CommunityFriendInfo& entry) const;

    // The page shown (3: the blocked users); the pages' drawing comes with the window's feature.
    void SelectTab(int32_t tab) { m_selectedTab = tab; }
    int32_t GetSelectedTab() const { return m_selectedTab; }
    int32_t GetRefreshCount() const { return m_refreshCount; }
    uint8_t GetRecruitCondition() const { return m_recruitCondition; }
    const std::vector<CommunityFriendInfo>& GetRecruitRows() const { return m_recruitRows; }

private:
    bool m_openedOnce = false;
    int32_t m_refreshCount = 0;
    int32_t m_selectedTab = 0;
    uint8_t m_recruitCondition = 0;
    std::vector<CommunityFriendInfo> m_recruitRows;
};
