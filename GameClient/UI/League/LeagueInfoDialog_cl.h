#pragma once
// The league window, the base of the league information dialog that the in-game panel creates as dialog type
// 55 (movie "leaguewindow": its root clip "LeagueInfoDialog" and the master pop-up "LeagueMasterPopup"). Opening it
// draws the league's main page, notices, member list, board and new-applicant mark; the league messages and the
// league manager redraw its parts while it is open, or set the refresh bits its next update serves. Every redraw
// shows what the league manager holds and does nothing outside a league. The window keeps no league data of its
// own but the master pop-up's edit copies; its clicks become league requests, each after the player's authority
// allows it and, where the server's state changes for everybody, after a confirmation.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

struct STLeagueMemberInfo;

class LeagueInfoDialog_cl : public UIObjectOf<LeagueInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueInfoDialog_cl";
    static constexpr const char* kRootClip = "LeagueInfoDialog";
    static constexpr const char* kLoadCallback = "onLoadLeagueWindow";
    static constexpr const char* kMasterPopupClip = "LeagueMasterPopup";
    static constexpr int32_t kDialogType = 55;
    static const MovieCallbackRows<LeagueInfoDialog_cl> kCallbacks;
    // The parts of the window its next update redraws: the main page (level, experience, name, money, master,
    // member count), the funds, the card.
    static constexpr uint32_t kRefreshMainPage = 0x01;
    static constexpr uint32_t kRefreshFunds = 0x02;
    static constexpr uint32_t kRefreshCard = 0x08;

    // The authorities of a position's rights word that the window tests: the applicant list and its mark,
    // kicking members, changing the notice, managing positions (the master pop-up, rights, position names, the
    // member menu's position entry), changing withdrawal allowances, changing the recruit notice.
    static constexpr uint32_t kApplicantAuthority = 0x001;
    static constexpr uint32_t kKickAuthority = 0x002;
    static constexpr uint32_t kNoticeAuthority = 0x010;
    static constexpr uint32_t kPositionAuthority = 0x040;
    static constexpr uint32_t kAllowanceAuthority = 0x080;
    static constexpr uint32_t kRecruitAuthority = 0x100;
    // The position whose authorities the master pop-up shows first.
    static constexpr int32_t kFirstEditedPosition = 7;
    // The member menu's entries, as the context menu reports them back (menu type 4).
    static constexpr int32_t kLeagueMenuType = 4;
    static constexpr int32_t kMenuSetPosition = 0;
    static constexpr int32_t kMenuKick = 1;
    // What a member types is kept to the field the server reads it into.
    static constexpr size_t kBoardPostChars = 61;
    static constexpr size_t kNoticeChars = 801;
    static constexpr size_t kRecruitNoticeChars = 50;
    static constexpr size_t kPositionNameChars = 11;
    // A notice or recruit notice may change again this long after its last change.
    static constexpr int64_t kNoticeCoolDown = 1'800;

    void Open(VTypedObject* argument) override;
    void Close() override;
    void OnValueRegistered(const char* name) override;
    // The in-game panel hands the member menu's choice over (menu type 4).
    void OnRightMenuSelect(int32_t slotIndex, int32_t entry) override { OnStaffMenuChoice(entry); }

    void AddRefreshBits(uint32_t bits) { m_refreshBits |= bits; }
    uint32_t GetRefreshBits() const { return m_refreshBits; }
    // The derived window serves the bits and clears each as it redraws its part.
    void ClearRefreshBits(uint32_t bits) { m_refreshBits &= ~bits; }

    // The league window of the registered in-game panel when it is open, else null.
    static LeagueInfoDialog_cl* FindOpen();

    // ---- the main page ----
    // The buttons the player's authorities allow, the league's name with its experience percent, level, funds,
    // master, vice masters and member count.
    void RefreshLeagueHeader() const;
    void SetLeagueName(const std::u16string& name, int32_t percent) const;
    // The experience of a level as a whole percent of what the level needs (100 at the highest level, 0 for a
    // level without a row).
    static int32_t GetExpPercent(uint8_t level, int64_t experience);
    // How long ago a time of the server clock was, as the window writes it (whole days, else hours, else minutes,
    // at least one); returns the number shown, 0 with an empty text while the clock is not known.
    static int32_t FormatElapsedTime(int64_t time, std::u16string& out);
    // The new-applicant mark, for a player who holds the applicant authority.
    void RefreshNewApplicantMark() const;
    void ClearSkillList() const;
    // The withdrawal button: a member who is not the master confirms, and the confirmation asks to leave.
    void OnClickWithdraw() const;
    // The applicant list button: for a holder of the applicant authority, the closed applicant list opens and the
    // applicants are no longer new.
    void OnClickApplicantList();

    // ---- the member list and its menu ----
    // The master first, then positions 7 down to 0, each in character id order.
    void RefreshStaffList() const;
    // A click on a member's row: the context menu of the entries the player's authorities allow (never for the
    // master's row).
    void OnClickStaffList(uint32_t charId);
    // The menu's choice for the member last clicked: the position setup sub-window, or the kick confirmation.
    void OnStaffMenuChoice(int32_t choice);
    // The setup sub-window's buttons: 0 gives the chosen position, 1 sets the member back to an ordinary member
    // after a confirmation; either hides the sub-window.
    void OnClickSetupPostButton(int32_t button);
    void SetSetupPostRadio(int32_t radio) { m_setupPostRadio = radio; }
    int32_t GetSetupPostRadio() const { return m_setupPostRadio; }
    bool IsSetupPostOpen() const { return m_setupPostOpen; }
    uint32_t GetMenuMemberId() const { return m_menuMemberId; }

    // ---- the board and the notices ----
    // The board list rebuilt from the league's posts in post order, each with its age; the league manager keeps
    // the age number drawn for each post.
    void RefreshBoard() const;
    void RefreshNotice() const;
    // The recruit notice, or UI text 28212 while the league has none.
    void RefreshRecruitNotice() const;
    // What the player typed, as the movie hands it over (UTF-8).
    void OnClickBoardInput(const std::string& typed) const;
    void OnClickNoticeApply(const std::string& typed) const;
    void OnClickRecruitApply(const std::string& typed) const;

    // ---- the master pop-up ----
    // The set-up button: for a holder of the position authority, the master pop-up shows the open state, the
    // position names and the authority table.
    void OpenMasterPopup();
    // Shows or hides the pop-up, with the window sound when that changes what is shown.
    void ShowMasterPopup(bool show);
    bool IsMasterPopupOpen() const { return m_masterPopupOpen; }
    // Whether the league takes applications.
    void RefreshPublicSetting() const;
    // The names of the custom positions 3, 2 and 1, which the pop-up keeps as its edit copies.
    void RefreshPositionNames();
    // The edit copies of every position's rights and withdrawal value, the positions of the drop-down, and the
    // check buttons and withdrawal value of position 7.
    void RefreshPermissions();
    // The derived window fills its own pages of the pop-up when it opens.
    virtual void RefreshMasterPopup() {}
    bool HasEditedRight(int32_t position, uint32_t bit) const;
    static void SetRightBit(uint32_t& word, uint32_t bit, bool on);
    // The drop-down's entry of that index becomes the edited position; the withdrawal value typed for the position
    // being left is kept.
    void OnPermissionDropdownChange(int32_t index, int32_t allowance);
    // A check button sets or clears its bits of the edited position.
    void OnCheckToggle(int32_t button, bool on);
    // The edits that differ from the league's, after the player's authority allows them and a confirmation.
    void OnClickPermissionApply(int32_t allowance);
    // The names of positions 3, 2 and 1 as typed; each changed name free of forbidden words is sent.
    void OnClickPositionNames(const std::string& name3, const std::string& name2, const std::string& name1);
    // Whether the league takes applications: only the master changes it.
    void OnSelectPublicToggle(bool open) const;

    uint32_t GetEditRights(int32_t position) const { return m_editRights[static_cast<size_t>(position)]; }
    int32_t GetEditAllowance(int32_t position) const { return m_editAllowances[static_cast<size_t>(position)]; }
    int32_t GetEditPosition() const { return m_editPosition; }
    const std::array<std::u16string, 3>& GetPositionNameEdits() const { return m_positionNameEdits; }
    int32_t GetWindowTab() const { return m_windowTab; }
    int32_t GetMasterPopupTab() const { return m_masterPopupTab; }

protected:
    static uint32_t MyPlayerId();
    static bool HasMyAuthority(uint32_t bit);

private:
    void _OnClickWithdraw(const VOnExternalInterfaceCall&) { OnClickWithdraw(); }
    void _OnClickApplicantList(const VOnExternalInterfaceCall&) { OnClickApplicantList(); }
    void _OnClickMasterButton(const VOnExternalInterfaceCall&) { OpenMasterPopup(); }
    void _OnClickBoardInput(const VOnExternalInterfaceCall& call);
    void _OnClickNoticeApply(const VOnExternalInterfaceCall& call);
    void _OnClickRecruitApply(const VOnExternalInterfaceCall& call);
    void _OnWindowChangeTab(const VOnExternalInterfaceCall& call);
    void _OnClickSetupPostButton(const VOnExternalInterfaceCall& call);
    void _OnChangeSetupPostRadio(const VOnExternalInterfaceCall& call);
    void _OnClickStaffList(const VOnExternalInterfaceCall& call);
    void _OnPermissionDropdownChange(const VOnExternalInterfaceCall& call);
    void _OnClickPositionNames(const VOnExternalInterfaceCall& call);
    void _OnSelectPublicToggle(const VOnExternalInterfaceCall& call);
    void _OnClickPermissionApply(const VOnExternalInterfaceCall& call);
    void _OnCheckToggle(const VOnExternalInterfaceCall& call);
    void _OnMasterChangeTab(const VOnExternalInterfaceCall& call);
    void _OnMasterPopupClose(const VOnExternalInterfaceCall&);
    void _OnSetupPostClose(const VOnExternalInterfaceCall&) { m_setupPostOpen = false; }

    void SetStaticTexts() const;
    void SetMasterPopupTexts() const;
    void AddStaffListRows(uint8_t position) const;
    void OpenSetupPost(const STLeagueMemberInfo& target);
    void HideSetupPost();
    void SendPermissionDropdown();
    void ShowEditedPosition() const;
    void ResetEdits();

    uint32_t m_refreshBits = 0;
    bool m_isMaster = false;
    bool m_masterPopupOpen = false;
    bool m_setupPostOpen = false;
    int32_t m_editPosition = kFirstEditedPosition;
    int32_t m_windowTab = 0;
    int32_t m_masterPopupTab = 3;
    std::array<uint32_t, 9> m_editRights{};
    std::array<int32_t, 9> m_editAllowances{};
    // Positions 3, 2 and 1, in that order.
    std::array<std::u16string, 3> m_positionNameEdits;
    uint32_t m_menuMemberId = 0;
    int32_t m_setupPostRadio = -1;
    // The positions of the drop-down's entries as last sent; the movie reports an entry by its index.
    std::vector<int32_t> m_dropdownPositions;
};
