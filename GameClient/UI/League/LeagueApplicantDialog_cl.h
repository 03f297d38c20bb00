#pragma once
// Dialog type 58 of the in-game panel (movie "leaguesupport", root clip "LeagueApplicantDialog"): the players who
// applied to join the player's league. What is built of it yet is its opening with its captions and its list drawn
// from the league manager's applicants, the flag of a request it sent that waits for its answer, and the wait for an
// applicant's character information; the window itself grows with its feature; the panel creates it and gives it
// its movie.
#include <cstdint>
#include <string>
#include <utility>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class LeagueApplicantDialog_cl : public UIObjectOf<LeagueApplicantDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueApplicantDialog_cl";
    static constexpr const char* kRootClip = "LeagueApplicantDialog";
    static constexpr const char* kLoadCallback = "onLoadLeagueSupport";
    static constexpr int32_t kDialogType = 58;
    static constexpr DialogSlot kSlot{{u"leaguesupport"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // The captions at the first opening, then the list.
    void Open(VTypedObject* argument) override;
    void Close() override;

    // While the character information of the applicant it names is asked for, the dialog waits for it.
    void SetWaiting(bool waiting) { m_waiting = waiting; }
    // Whether it was waiting; the wait ends.
    bool TakeWaiting()
    {
        const bool waiting = m_waiting;
        m_waiting = false;
        return waiting;
    }
    void SetRequestedName(std::u16string name) { m_requestedName = std::move(name); }
    std::u16string GetRequestedName() const { return m_requestedName; }
    // Set while an answer to an applicant that it sent waits for the server's reply.
    void SetRequestPending(bool pending) { m_requestPending = pending; }
    bool IsRequestPending() const { return m_requestPending; }
    // The list rebuilt from the applicants in character id order, each with the time left to its application.
    void RefreshList() const;
    // How long an application made at that time of the server clock has left; empty while the clock is unknown.
    static std::u16string FormatTimeLeft(int64_t appliedAt);

private:
    void SetStaticTexts() const;

    bool m_captionsShown = false;
    bool m_requestPending = false;
    bool m_waiting = false;
    std::u16string m_requestedName;
};
