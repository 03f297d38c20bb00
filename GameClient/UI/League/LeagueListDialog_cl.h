#pragma once
// Dialog type 56 of the in-game panel (movie "leagueranking"): the list of leagues a player outside a league
// browses, which the server's list answer opens. What is built of it yet is its list (clip "LeagueList") drawn from
// the league manager's list and applied leagues, the application from a row, and the flag of a list or search
// request that waits for its answer; the window itself grows with its feature.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class LeagueListDialog_cl : public UIObjectOf<LeagueListDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueListDialog_cl";
    static constexpr const char* kRootClip = "LeagueListDialog";
    static constexpr const char* kLoadCallback = "onLoadLeagueRanking";
    static constexpr int32_t kDialogType = 56;
    static constexpr DialogSlot kSlot{
        {u"leagueranking"}, {"LeagueList"}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kListClip = "LeagueList";
    static constexpr uint16_t kNotApplicablePopup = 21024;
    static constexpr uint16_t kLeagueFullPopup = 21022;
    static constexpr uint16_t kApplyConfirmPopup = 21023;
    static const MovieCallbackRows<LeagueListDialog_cl> kCallbacks;

    void Open(VTypedObject* argument) override;

    // Set while a list or search request it sent waits for its answer.
    void SetRequestPending(bool pending) { m_requestPending = pending; }
    bool IsRequestPending() const { return m_requestPending; }
    // The order of the list: 0 by league id, 1 by level (highest first); -1 until chosen.
    void SetListKind(int32_t kind) { m_listKind = kind; }
    int32_t GetListKind() const { return m_listKind; }

    // The list rebuilt in the chosen order; a league the player applied to is shown as not open to apply.
    void RefreshList() const;
    // The player applies to a listed league: refused in a league, for a league no longer listed or a full one;
    // otherwise the confirmation, whose first button sends the application.
    void OnClickApply(int32_t leagueId);

private:
    void _OnClickApply(const VOnExternalInterfaceCall& call);

    int32_t m_listKind = -1;
    int32_t m_searchCriterion = -1;
    bool m_requestPending = false;
};
