#pragma once
// Dialog type 56 of the in-game panel (movie "leagueranking"): the list of leagues that a player outside a league
// browses at the league NPC. The server's list answer opens it; from then on it asks for the list in either order
// and searches by league name or master's name itself, keeping one list or search request waiting at a time. A
// row shows another league's information or applies to the league. The leagues and the applied ones are the
// league manager's; the dialog keeps its two drop-down choices between openings.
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
    // The search text the movie hands over is taken up to this many characters.
    static constexpr size_t kSearchTextChars = 127;
    static const MovieCallbackRows<LeagueListDialog_cl> kCallbacks;

    void Open(VTypedObject* argument) override;
    void Close() override;
    void OnValueRegistered(const char* name) override;

    // The league NPC whose talk asked for the first list; it serves the dialog while the dialog is open.
    void SetServiceNpcId(uint32_t npcId) { m_serviceNpcId = npcId; }
    uint32_t GetServiceNpcId() const { return m_serviceNpcId; }
    // Set while a list or search request it sent waits for its answer.
    void SetRequestPending(bool pending) { m_requestPending = pending; }
    bool IsRequestPending() const { return m_requestPending; }
    // The order of the list: 0 by league id, 1 by level (highest first); -1 until chosen.
    void SetListKind(int32_t kind) { m_listKind = kind; }
    int32_t GetListKind() const { return m_listKind; }
    // What the search looks at: 0 the league name, 1 the master's name; -1 until chosen.
    int32_t GetSearchCriterion() const { return m_searchCriterion; }

    // The list rebuilt in the chosen order; a league the player applied to is shown as not open to apply.
    void RefreshList() const;
    // The search field takes the length of the chosen criterion and is emptied.
    void RefreshSearchInput() const;
    // Both drop-downs back to their first entry, and the list of kind 0 asked for whatever waits.
    void OnClickResetBtn();
    // An empty text asks for the list of the chosen kind, another searches; nothing while a request waits.
    void OnClickSearchBtn(const std::string& typed);
    void OnChangeListKind(int32_t kind);
    void OnChangeSearchCriterion(int32_t criterion);
    // Another league's information window shows the listed league, opened anew.
    void OnClickLeagueInfo(int32_t leagueId) const;
    // The player applies to a listed league: refused in a league, for a league no longer listed or a full one;
    // otherwise the confirmation, whose first button sends the application.
    void OnClickApply(int32_t leagueId);

private:
    void _OnClickResetBtn(const VOnExternalInterfaceCall&) { OnClickResetBtn(); }
    void _OnClickSearchBtn(const VOnExternalInterfaceCall& call);
    void _OnChangeListKind(const VOnExternalInterfaceCall& call);
    void _OnChangeSearchCriterion(const VOnExternalInterfaceCall& call);
    void _OnClickLeagueInfo(const VOnExternalInterfaceCall& call);
    void _OnClickApply(const VOnExternalInterfaceCall& call);
    void SetStaticTexts() const;
    void SetListTexts() const;
    void SendDropdown(const char* function, uint16_t first, uint16_t second) const;

    uint32_t m_serviceNpcId = 0;
    int32_t m_listKind = -1;
    int32_t m_searchCriterion = -1;
    bool m_requestPending = false;
};
