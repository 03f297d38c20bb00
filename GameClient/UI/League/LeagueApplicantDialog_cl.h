#pragma once
// Dialog type 58 of the in-game panel (movie "leaguesupport", root clip "LeagueApplicantDialog"): the players who
// applied to join the player's league, each with the time its application has left. A member with the applicant
// authority accepts or refuses a row after a confirmation, or asks for the applicant's character information; one
// such request waits for its answer at a time, and while it waits the row buttons do nothing.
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
    static const MovieCallbackRows<LeagueApplicantDialog_cl> kCallbacks;

    // The captions at the first opening, then the list. A request left waiting by an answer that never came (an
    // error reply) does not keep the rows dead past a reopening.
    void Open(VTypedObject* argument) override;
    void Close() override;

    // Whether a request was waiting; the wait ends.
    bool TakeWaiting()
    {
        const bool waiting = m_requestPending;
        m_requestPending = false;
        return waiting;
    }
    // The applicant whose character information was asked for last.
    std::u16string GetRequestedName() const { return m_requestedName; }
    void SetRequestedName(std::u16string name) { m_requestedName = std::move(name); }
    // Set while an acceptance, a refusal or a character-information request waits for the server's answer.
    void SetRequestPending(bool pending) { m_requestPending = pending; }
    bool IsRequestPending() const { return m_requestPending; }

    // The row buttons, by the applicant's character id: each after its confirmation where the Part asks one.
    void OnClickAccept(uint32_t charId);
    void OnClickRefuse(uint32_t charId);
    void OnClickInfo(uint32_t charId);
    // The list rebuilt from the applicants in character id order, each with the time left to its application.
    void RefreshList() const;
    // How long an application made at that time of the server clock has left; empty while the clock is unknown.
    static std::u16string FormatTimeLeft(int64_t appliedAt);

private:
    void _OnClickAccept(const VOnExternalInterfaceCall& call);
    void _OnClickRefuse(const VOnExternalInterfaceCall& call);
    void _OnClickInfo(const VOnExternalInterfaceCall& call);
    void SetStaticTexts() const;

    bool m_captionsShown = false;
    bool m_requestPending = false;
    std::u16string m_requestedName;
};
