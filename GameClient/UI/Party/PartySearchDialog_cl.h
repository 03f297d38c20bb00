#pragma once
// Dialog type 45 of the in-game panel (movie "partysearch"): the board of other parties' postings (page 0,
// "PartysearchList") and of the players waiting for a party (page 1, "PartystandList"). The window itself grows
// with its feature; the panel creates it and gives it its movie.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class PartySearchDialog_cl : public UIObjectOf<PartySearchDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "PartySearchDialog_cl";
    static constexpr const char* kRootClip = "PartySearchDialog";
    static constexpr const char* kLoadCallback = "onLoadPartysearch";
    static constexpr int32_t kDialogType = 45;
    static constexpr DialogSlot kSlot{
        {u"partysearch"}, {"PartystandList", "PartysearchList"}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr int32_t kPostingsPage = 0;
    static constexpr int32_t kWaitingPage = 1;
    static const MovieCallbackRows<PartySearchDialog_cl> kCallbacks;

    // One row of a page's list, as the board shows it.
    struct ListRow
    {
        uint32_t id = 0;
        std::u16string purpose;
        std::u16string name;
        std::u16string people;
        int32_t minutes = 0;
        uint32_t mazeId = 0;
    };

    void ClearList(int32_t page) const { InvokeRoot("setListClear", VScaleformValueArg{ListName(page)}); }
    // The page's list drawn from the rows, in their order.
    void UpdateList(int32_t page, const std::vector<ListRow>& rows) const;
    void RemoveList(int32_t page, uint32_t id) const
    {
        InvokeRoot("removeList", VScaleformValueArg{ListName(page), id});
    }
    void RefreshButtons() const { InvokeRoot("RefreshButtons"); }
    void RefreshList(bool clear) const { InvokeRoot("RefreshList", VScaleformValueArg{clear}); }
    void SetLimitTime(const std::u16string& text) const { InvokeRoot("SetLimitTime", VScaleformValueArg{text}); }
    // The level filter's first values: ten levels around the player's, at least 1 and at most the top level
    // of 55 once the player is above 44; both 1 without a local player.
    void SetDefaultInputText() const;
    static void DefaultLevelRange(int32_t& minimum, int32_t& maximum);
    void SetDropdownPortalFilter(const std::vector<uint32_t>& mazeIds) const;
    void SetPartyPopupOpen() const { InvokeRoot("SetPartyPopupOpen"); }
    void AddPopupFindList(const std::u16string& name, int32_t level, int32_t classId, int32_t mapId,
                          int32_t login) const
    {
        InvokeRoot("AddPopupFindList", VScaleformValueArg{name, level, classId, mapId, login});
    }
    // The posting the player has selected on the board; 0 for none.
    uint32_t GetSelectedRecruit() const { return m_selectedRecruit; }
    void SetSelectedRecruit(uint32_t recruitId) { m_selectedRecruit = recruitId; }
    // The player turned to tab 1 (postings) or 2 (waiting players): the matching manager keeps the page, whose
    // countdown it then shows, and the tab's list is asked for again.
    void OnChangeTab(int32_t tab);
    // The player picked a posting on the board: it becomes the selected one and its members are asked for.
    void OnSupportClick(int32_t recruitId);
    // The player asked for a waiting player's character sheet: it becomes the selected one, the sheet takes the
    // name and class the board knows and the server is asked for the rest.
    void OnReportClick(int32_t characterId);
    int32_t GetSelectedAwaiter() const { return m_selectedAwaiter; }

private:
    void _OnChangeTab(const VOnExternalInterfaceCall& call);
    void _OnSupportClick(const VOnExternalInterfaceCall& call);
    void _OnReportClick(const VOnExternalInterfaceCall& call);
    static const char16_t* ListName(int32_t page) { return page == kWaitingPage ? u"PartystandList" : u"PartysearchList"; }

    uint32_t m_selectedRecruit = 0;
    int32_t m_selectedAwaiter = 0;
};
