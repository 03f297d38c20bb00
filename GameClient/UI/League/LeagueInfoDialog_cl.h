#pragma once
// The league window, the base of the league information dialog that the in-game panel creates as dialog type
// 55 (movie "leaguewindow": its root clip "LeagueInfoDialog" and the master pop-up "LeagueMasterPopup"). Opening it
// draws the league's main page, notices, member list, board and new-applicant mark; the league messages and the
// league manager redraw its parts while it is open, or set the refresh bits its next update serves. Every redraw
// shows what the league manager holds and does nothing outside a league.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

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
    // The authority that receives the new-applicant mark.
    static constexpr uint32_t kApplicantAuthority = 0x001;

    // The authorities the window tests: managing positions and kicking members (the member rows and their menu),
    // changing the notice and the recruit notice.
    static constexpr uint32_t kKickAuthority = 0x002;
    static constexpr uint32_t kNoticeAuthority = 0x010;
    static constexpr uint32_t kPositionAuthority = 0x040;
    static constexpr uint32_t kRecruitAuthority = 0x100;
    // The position whose authorities the master pop-up shows first.
    static constexpr int32_t kFirstEditedPosition = 7;

    void Open(VTypedObject* argument) override;
    void Close() override;

    void AddRefreshBits(uint32_t bits) { m_refreshBits |= bits; }
    uint32_t GetRefreshBits() const { return m_refreshBits; }

    // The league window of the registered in-game panel when it is open, else null.
    static LeagueInfoDialog_cl* FindOpen();
    void RefreshNotice();
    // The recruit notice, or UI text 28212 while the league has none.
    void RefreshRecruitNotice();
    // The names of the custom positions 3, 2 and 1 in the master pop-up, which keeps them as its edit copies.
    void RefreshPositionNames();
    // The master pop-up's authority table: the edit copies of every position's rights and withdrawal value, the
    // positions of its drop-down, and the check buttons and withdrawal value of position 7.
    void RefreshPermissions();
    // Whether the league takes applications, in the master pop-up.
    void RefreshOpenState();
    // The master pop-up ("LeagueMasterPopup") is shown.
    bool IsMasterPopupOpen() const { return m_masterPopupOpen; }
    void SetMasterPopupOpen(bool open) { m_masterPopupOpen = open; }
    // How long ago a time of the server clock was, as the window writes it (whole days, else hours, else minutes,
    // at least one); returns the number shown, 0 with an empty text while the clock is not known.
    static int32_t FormatElapsedTime(int64_t time, std::u16string& out);
    // The board list rebuilt from the league's posts in post order, each with its age; the league manager keeps
    // the age number drawn for each post.
    void RefreshBoard() const;
    // The new-applicant mark, for a player who holds the applicant authority.
    void RefreshApplicantMark() const;
    // The main page: the buttons the player's authorities allow, the league's name with its experience percent,
    // level, funds, master, vice masters and member count.
    void RefreshLeagueHeader() const;
    // The member list: the master first, then positions 7 down to 0, each in character id order.
    void RefreshStaffList() const;
    // The experience of a level as a whole percent of what the level needs (100 at the highest level, 0 for a
    // level without a row).
    static int32_t GetExpPercent(uint8_t level, int64_t experience);
    // The name of the district, or else the maze, of a location id; empty for neither.
    static std::u16string GetLocationName(int16_t locationId);
    // The edit copies of the master pop-up.
    uint32_t GetEditRights(int32_t position) const { return m_editRights[static_cast<size_t>(position)]; }
    int32_t GetEditPosition() const { return m_editPosition; }
    const std::array<std::u16string, 3>& GetPositionNameEdits() const { return m_positionNameEdits; }

    // The applicant list button: for a holder of the applicant authority, the closed applicant list opens and the
    // applicants are no longer new.
    void OnClickApplicantList();
    // The set-up button: for a holder of the position authority, the master pop-up shows the open state, the
    // position names and the authority table.
    void OpenMasterPopup();

private:
    void _OnClickApplicantList(const VOnExternalInterfaceCall&) { OnClickApplicantList(); }
    void _OnClickMasterButton(const VOnExternalInterfaceCall&) { OpenMasterPopup(); }
    void _OnMasterPopupClose(const VOnExternalInterfaceCall&);
    void AddStaffListRows(uint8_t position) const;
    void SendPermissionDropdown() const;
    void ShowEditedPosition() const;
    void ResetEdits();

    uint32_t m_refreshBits = 0;
    bool m_masterPopupOpen = false;
    bool m_isMaster = false;
    int32_t m_editPosition = kFirstEditedPosition;
    std::array<uint32_t, 9> m_editRights{};
    std::array<int32_t, 9> m_editAllowances{};
    // Positions 3, 2 and 1, in that order.
    std::array<std::u16string, 3> m_positionNameEdits;
};
