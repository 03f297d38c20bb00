#pragma once
// Dialog type 45 of the in-game panel (movie "partysearch"): the recruit tab lists other parties' postings
// ("PartysearchList") and lets the player post, withdraw or apply; the stand-by tab lists the players waiting for
// a party ("PartystandList") and lets the player register, withdraw, invite or look one up. The postings, the
// waiting players, the tab and the countdowns belong to the party matching manager, which fills the two list clips;
// the window sends the requests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameClient/Manager/IPartyMatchingView.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class PartySearchDialog_cl : public UIObjectOf<PartySearchDialog_cl, QuillmarshDialogBase_cl>
{
public:
    // The window answers the dialog base's name: other code reaches it by its slot.
    static constexpr const char* kClassName = "QuillmarshDialogBase_cl";
    static constexpr const char* kRootClip = "PartySearchDialog";
    static constexpr const char* kLoadCallback = "onLoadPartysearch";
    static constexpr const char* kSearchListClip = "PartysearchList";
    static constexpr const char* kStandListClip = "PartystandList";
    static constexpr int32_t kDialogType = 45;
    static constexpr DialogSlot kSlot{
        {u"partysearch"}, {kStandListClip, kSearchListClip}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr int32_t kPostingsPage = 0;
    static constexpr int32_t kWaitingPage = 1;
    // The runtime bit that records the first touch since the movie was loaded.
    static constexpr uint32_t kRuntimeTabSet = 0x02;
    static constexpr int32_t kTopPartyLevel = 55;
    static constexpr int32_t kPartySize = 4;
    static const MovieCallbackRows<PartySearchDialog_cl> kCallbacks;

    void OnValueRegistered(const char* name) override;
    void UnregisterCallbacks() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    bool OnEnterEvent() override;
    // The game server took the player in again: the pop-up closes and nothing stays selected.
    void ClearAll() override;

    void SetTexts() const;
    void RefreshButtons() const;
    // The level filter's first values: ten levels around the player's, at least 1 and at most the top level
    // of 55 once the player is above 44; both 1 without a local player.
    void SetDefaultInputText() const;
    static void DefaultLevelRange(int32_t& minimum, int32_t& maximum);
    // The members of the local player's party with the player; 1 outside a party.
    static size_t PartyMemberCount();
    void SetLimitTime(const std::u16string& text) const { InvokeRoot("SetLimitTime", VScaleformValueArg{text}); }

    // The lists, as the matching manager hands them over in its order.
    void FillSearchList(const std::vector<PartyBoardRow>& rows) const;
    void FillStandList(const std::vector<PartyBoardRow>& rows) const;
    void ClearSearchList() const { InvokeMovie(kSearchListClip, "setListClear", VScaleformValueArg{}); }
    void ClearStandList() const { InvokeMovie(kStandListClip, "setListClear", VScaleformValueArg{}); }
    void RemoveSearchListEntry(uint32_t recruitId) const
    {
        InvokeMovie(kSearchListClip, "removeList", VScaleformValueArg{recruitId});
    }
    void RemoveStandListEntry(uint32_t characterId) const
    {
        InvokeMovie(kStandListClip, "removeList", VScaleformValueArg{characterId});
    }
    void SetSupportBtnEnable(bool on) const { InvokeMovie(kSearchListClip, "SupportBtnEnable", VScaleformValueArg{on}); }

    // The apply pop-up: the posting party's members, its leader first.
    void SetPartyPopupOpen() const;
    void AddPopupFindList(const std::u16string& name, int32_t level, int32_t classId, int32_t locationId,
                          bool online) const;

    // The portal lists: entry 0 is "any". The registration list is built only while the play scene is current,
    // as the query start-up hands over says; without a query it stays "any" alone.
    static void SetPlaySceneQuery(std::function<bool()> query);
    void BuildPortalList();
    void SetPortalDropdown(int32_t mode) const;
    void SetDropdownPortalFilter(const std::vector<uint32_t>& portalIds);
    const std::vector<uint32_t>& GetRegistrationPortals() const { return m_registrationPortals; }
    const std::vector<uint32_t>& GetFilterPortals() const { return m_filterPortals; }

    // The posting the player has selected on the board; 0 for none.
    uint32_t GetSelectedRecruit() const { return m_selectedRecruit; }
    void SetSelectedRecruit(uint32_t recruitId) { m_selectedRecruit = recruitId; }
    int32_t GetSelectedAwaiter() const { return m_selectedAwaiter; }

    void OnSearchBtnClick(int32_t purposeIndex, int32_t minimum, int32_t maximum, int32_t portalIndex) const;
    void OnPopupFindBtnClick() const;
    void OnPopupConfirmBtnClick(const std::string& comment, int32_t purposeIndex, int32_t minimum, int32_t maximum,
                                int32_t portalIndex) const;
    void OnRecruitBtnClick();
    // The player turned to tab 1 (postings) or 2 (waiting players): the matching manager keeps the page, whose
    // countdown it then shows, and the tab's list is asked for again.
    void OnChangeTab(int32_t tab);
    void OnInviteClick(int32_t characterId) const;
    // The player asked for a waiting player's character sheet: it becomes the selected one, the sheet takes the
    // name and class the board knows and the server is asked for the rest.
    void OnReportClick(int32_t characterId);
    // The player picked a posting on the board: it becomes the selected one and its members are asked for.
    void OnSupportClick(int32_t recruitId);
    void OnClickRegisterConfirm(int32_t portalIndex) const;

private:
    void _OnSearchBtnClick(const VOnExternalInterfaceCall& call);
    void _OnPopupFindBtnClick(const VOnExternalInterfaceCall& call);
    void _OnPopupConfirmBtnClick(const VOnExternalInterfaceCall& call);
    void _OnRecruitBtnClick(const VOnExternalInterfaceCall& call);
    void _OnResetBtnClick(const VOnExternalInterfaceCall& call);
    void _OnChangeTab(const VOnExternalInterfaceCall& call);
    void _OnInviteClick(const VOnExternalInterfaceCall& call);
    void _OnReportClick(const VOnExternalInterfaceCall& call);
    void _OnSupportClick(const VOnExternalInterfaceCall& call);
    void _OnClickRegisterConfirm(const VOnExternalInterfaceCall& call);
    void SendTabList() const;
    // Empties the list clip's "dataArray", appends the rows made by `make` and draws it; nothing when the clip or
    // its array is missing.
    template <class MakeRow>
    void FillList(const char* clip, const std::vector<PartyBoardRow>& rows, MakeRow make) const;
    std::vector<VScaleformValue> PortalLabels(const std::vector<uint32_t>& portalIds) const;

    uint32_t m_selectedRecruit = 0;
    int32_t m_selectedAwaiter = 0;
    std::vector<uint32_t> m_registrationPortals{0};
    std::vector<uint32_t> m_filterPortals{0};
};
