#pragma once
// The league window, the base of the league information dialog that the in-game panel creates as dialog type
// 55. The window itself grows with its feature. What is built of it yet: the refresh bits the league messages and
// the league manager set (the window redraws those parts on its next update and clears them), the redraws of the
// notice, the recruit notice, the custom position names and the open state, its board and its new-applicant mark,
// which show what the league manager holds and do nothing outside a league.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class LeagueInfoDialog_cl : public UIObjectOf<LeagueInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueInfoDialog_cl";
    static constexpr int32_t kDialogType = 55;
    // The parts of the window its next update redraws: the main page (level, experience, name, money, master,
    // member count), the funds, the card.
    static constexpr uint32_t kRefreshMainPage = 0x01;
    static constexpr uint32_t kRefreshFunds = 0x02;
    static constexpr uint32_t kRefreshCard = 0x08;
    // The authority that receives the new-applicant mark.
    static constexpr uint32_t kApplicantAuthority = 0x001;

    void AddRefreshBits(uint32_t bits) { m_refreshBits |= bits; }
    uint32_t GetRefreshBits() const { return m_refreshBits; }

    // The league window of the registered in-game panel when it is open, else null.
    static LeagueInfoDialog_cl* FindOpen();
    void RefreshNotice();
    // The recruit notice, or UI text 28212 while the league has none.
    void RefreshRecruitNotice();
    // The names of the custom positions 3, 2 and 1 in the master pop-up.
    void RefreshPositionNames();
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
    // The main page: the league's figures.
    void RefreshLeagueInfo() const;

private:
    uint32_t m_refreshBits = 0;
    bool m_masterPopupOpen = false;
};
