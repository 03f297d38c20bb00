/*
 * Drives the party board window: it turns movie clicks into party requests to the server and
 * pushes texts, button states and level defaults back to the movie. Clicks arrive through the
 * callback table, whose private handlers unpack the arguments and pass them to the public methods.
 * The tab is not kept here but as the search page of the matching manager, so button refreshes,
 * list requests and searches all read it from there. The window itself remembers the selected
 * posting and waiting player, and the portal ids behind the two dropdowns. A click on a posting
 * stores its id, and the later confirmation in the pop-up applies to that stored id.
 */
#include "GameClient/UI/Party/PartySearchDialog_cl.h"

#include <utility>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

using BoardRow = MovieCallback<PartySearchDialog_cl>;

// The number in a row goes with the arguments its handler reads: onSearchBtnClick has 4 and its
// handler reads Arg(0) to Arg(3), while rows with 1 read only Arg(0). A handler that starts
// reading another argument needs its row changed too. The two Load rows tie each list clip to its
// own load callback, apart from the root clip's.
const MovieCallbackRows<PartySearchDialog_cl> PartySearchDialog_cl::kCallbacks = {
    BoardRow::Load("onLoadPartystandList", PartySearchDialog_cl::kStandListClip),
    BoardRow::Load("onLoadPartysearchList", PartySearchDialog_cl::kSearchListClip),
    {"onSearchBtnClick", 4, &PartySearchDialog_cl::_OnSearchBtnClick},
    {"onPopupFindBtnClick", 0, &PartySearchDialog_cl::_OnPopupFindBtnClick},
    {"onPopupConfirmBtnClick", 5, &PartySearchDialog_cl::_OnPopupConfirmBtnClick},
    {"onRecruitBtnClick", 0, &PartySearchDialog_cl::_OnRecruitBtnClick},
    {"onResetBtnClick", 0, &PartySearchDialog_cl::_OnResetBtnClick},
    {"onChangeTab", 1, &PartySearchDialog_cl::_OnChangeTab},
    {"onInviteClick", 1, &PartySearchDialog_cl::_OnInviteClick},
    {"onReportClick", 1, &PartySearchDialog_cl::_OnReportClick},
    {"onSupportClick", 1, &PartySearchDialog_cl::_OnSupportClick},
    {"onClickRegisterConfirm", 1, &PartySearchDialog_cl::_OnClickRegisterConfirm},
};

namespace
{
// The second value of the awaiter sheet request: asked from the party board.
constexpr uint8_t kAwaiterSheetFromBoard = 2;
// The kind of invitation sent from the board.
constexpr uint8_t kInviteFromBoard = 1;
constexpr int32_t kBoardLevelSpread = 10;
// Above this level the upper bound is the top level itself. Level 44 still gives 44 + 10 = 54, and
// 45 would give exactly 55, so the sum never passes the top level and needs no clamp.
constexpr int32_t kBoardTopSpreadFrom = 44;
constexpr uint16_t kTextLevelRangeSeparator = 31100;
// Position matters in these id arrays: the texts are handed over in this order, and an id may
// stand at two positions, as 31095 does here. Inserting or removing an id shifts every text after
// it.
constexpr uint16_t kBoardTexts[] = {31071, 31076, 31077, 31089, 31090, 31091, 31092, 31093, 31080, 31094, 31095,
                                     31096, 31097, 31098, 31170, 31084, 31085, 31151, 31095, 31081, 31078};
constexpr uint16_t kBoardPopupTexts[] = {31089, 31151, 31095, 31080, 1, 2, 31170};
constexpr uint16_t kBoardPurposeChoices[] = {31101, 31102, 31103, 31104, 31105};
constexpr uint16_t kBoardRegisterTexts[] = {31171, 31170, 1, 2};
constexpr uint16_t kTextPostButton = 31083;
constexpr uint16_t kTextWithdrawPostButton = 31082;
constexpr uint16_t kTextRegisterButton = 31086;
constexpr uint16_t kTextWithdrawRegisterButton = 31087;
constexpr uint16_t kTextPostLimit = 31078;
constexpr uint16_t kTextRegisterLimit = 31159;
constexpr uint16_t kTextApplyPopup = 31073;
constexpr uint16_t kTextNewPostingPopup = 31074;
constexpr uint16_t kWithdrawPostingPopup = 20011;
constexpr uint16_t kRegisterPopup = 20021;
constexpr uint16_t kWithdrawRegistrationPopup = 20022;
constexpr int32_t kNewPostingMode = 0;
constexpr int32_t kApplyMode = 1;
// Same value as kApplyMode but for another call: this one goes to SetPortalDropdown, kApplyMode to
// the movie's SetPartyPopupOpen. kNewPostingMode is used for both.
constexpr int32_t kRegistrationMode = 1;

// The array is taken by reference so that its length N is deduced; the result holds one text per
// id, in the order of the ids.
template <size_t N> VScaleformValueArg BoardTexts(const uint16_t (&ids)[N])
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : ids) texts.emplace_back(GetUIString(id));
    return VScaleformValueArg(std::move(texts));
}

void PlayBoardSound(int32_t variant)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Normal", variant);
}
} // namespace

// The local player's party with the player: the party keeps the other members only.
size_t PartySearchDialog_cl::PartyMemberCount()
{
    const CParty& party = CParty::GetInstance();
    return party.IsParty() ? party.GetMemberCount() + 1 : 1;
}

namespace
{
// False outside a party as well as for the leader, so a player without a party counts as free to
// post and invite.
bool IsBoardPartyFollower()
{
    const CParty& party = CParty::GetInstance();
    return party.IsParty() && party.IsPartyLeader() == 0;
}

// The own flag of the tab: a posting of the own party on tab 0, the own registration on tab 1.
bool HasOwnBoardEntry(int32_t tab)
{
    const CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    // Any page other than the waiting page is answered with the posting's flag.
    return tab == PartySearchDialog_cl::kWaitingPage ? matching.GetOwnWaiting().running
                                                     : matching.GetOwnPosting().running;
}
} // namespace

void PartySearchDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    if (!name) return;
    // Runs at the first name registered after a load, whichever clip it belongs to. The movie
    // counts tabs from 1 and the manager counts pages from 0, so tab 1 and kPostingsPage are the
    // same tab; both are set together to keep movie and manager in step.
    if (!(GetRuntimeFlags() & kRuntimeTabSet))
    {
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTabSet);
        InvokeRoot("SetSelectedTab", VScaleformValueArg{1});
        CPartyMatchingManager::GetInstance().SetSearchPage(kPostingsPage);
    }
    // A list clip's registration ends here; the texts and level defaults go out only for the root
    // clip or its load callback. The null check above has to come first, because a string_view
    // cannot be built from a null pointer.
    if (std::string_view(name) != kLoadCallback && GetRootClipName() != name) return;
    SetTexts();
    SetDefaultInputText();
}

// A reloaded movie selects its first tab again at its first touch.
void PartySearchDialog_cl::UnregisterCallbacks()
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeTabSet);
    UIObjectOf::UnregisterCallbacks();
}

void PartySearchDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // SetTexts leaves the recruit button disabled with the posting caption, so each opening works
    // out the real caption and state from the current page, the party and the own entry.
    RefreshButtons();
    SetDefaultInputText();
    SendTabList();
    PlayBoardSound(2);
}

void PartySearchDialog_cl::Close()
{
    UIObjectOf::Close();
    PlayBoardSound(3);
}

// Returns true when a pop-up took the key. The apply or posting pop-up is asked first, so a single
// key press confirms at most one of the two.
bool PartySearchDialog_cl::OnEnterEvent()
{
    if (!IsOpen()) return false;
    const VScaleformValue root = GetMovieValue(kRootClip);
    const auto visible = [&root](const char* path)
    {
        VScaleformValue shown;
        // A path that is missing or does not hold a boolean counts as hidden.
        return root.GetMember(path, shown) && shown.IsBool() && shown.GetBool();
    };
    if (visible("popup.visible")) return InvokeRoot("DispatchPopupOkEvent"), true;
    if (visible("registerPopup.visible")) return InvokeRoot("DispatchRegisterOkEvent"), true;
    return false;
}

void PartySearchDialog_cl::ClearAll()
{
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("SetPartyPopupClose");
    m_selectedRecruit = 0;
    m_selectedAwaiter = 0;
}

void PartySearchDialog_cl::SetTexts() const
{
    InvokeRoot("SetText", BoardTexts(kBoardTexts));
    InvokeRoot("SetRecruitBtnText", VScaleformValueArg{GetUIString(kTextPostButton)});
    // Disabled until RefreshButtons decides whether the player may use it.
    InvokeRoot("SetRecruitBtnEnabled", VScaleformValueArg{false});
    InvokeRoot("SetPopupText", BoardTexts(kBoardPopupTexts));
    InvokeRoot("SetPopupDropdownMenu", BoardTexts(kBoardPurposeChoices));
    InvokeRoot("SetDropdownMenu", BoardTexts(kBoardPurposeChoices));
    InvokeRoot("SetRegisterText", BoardTexts(kBoardRegisterTexts));
}

// Depends on the manager's page, so a caller that changes the page must do so before calling this.
void PartySearchDialog_cl::RefreshButtons() const
{
    const int32_t tab = CPartyMatchingManager::GetInstance().GetSearchPage();
    const bool own = HasOwnBoardEntry(tab);
    const bool inParty = CParty::GetInstance().IsParty();
    const bool follower = IsBoardPartyFollower();
    const bool waiting = tab == kWaitingPage;
    const uint16_t button = waiting ? (own ? kTextWithdrawRegisterButton : kTextRegisterButton)
                                    : (own ? kTextWithdrawPostButton : kTextPostButton);
    // Registering as waiting is open only to a player without a party. Posting is closed to
    // followers and to a full party: three members give 3 > 3, which is false, so the button stays
    // on, while four members turn it off.
    const bool enabled = waiting ? !inParty : !(follower || PartyMemberCount() > static_cast<size_t>(kPartySize - 1));
    InvokeRoot("SetRecruitBtnText", VScaleformValueArg{GetUIString(button)});
    InvokeRoot("SetRecruitBtnEnabled", VScaleformValueArg{enabled});
    InvokeRoot("SetLimitString", VScaleformValueArg{GetUIString(waiting ? kTextRegisterLimit : kTextPostLimit)});
    InvokeRoot("SetLimitVisible", VScaleformValueArg{own});
    if (!HasMovieValue(kStandListClip)) return;
    InvokeMovie(kStandListClip, "InviteBtnEnable", VScaleformValueArg{0, !follower});
    // The local player's own id is sent with false whatever the party role, after the general call
    // with id 0, so that players are not offered an invitation to themselves.
    InvokeMovie(kStandListClip, "InviteBtnEnable", VScaleformValueArg{LocalPlayerView::ObjectId(), false});
}

void PartySearchDialog_cl::DefaultLevelRange(int32_t& minimum, int32_t& maximum)
{
    minimum = 1;
    maximum = 1;
    if (!LocalPlayerView::Exists()) return;
    const int32_t level = LocalPlayerView::Level();
    // Level 30 gives 20 to 40. Level 10 is not above the spread, so its minimum is 1 and its
    // maximum 20. Level 50 gives 40 to 55.
    minimum = level > kBoardLevelSpread ? level - kBoardLevelSpread : 1;
    maximum = level > kBoardTopSpreadFrom ? kTopPartyLevel : level + kBoardLevelSpread;
}

void PartySearchDialog_cl::SetDefaultInputText() const
{
    int32_t minimum = 1;
    int32_t maximum = 1;
    DefaultLevelRange(minimum, maximum);
    // The same pair is passed twice with the separator text between: for level 30 that is 20, 40,
    // separator, 20, 40.
    InvokeRoot("SetDefaultInputText",
               VScaleformValueArg{minimum, maximum, GetUIString(kTextLevelRangeSeparator), minimum, maximum});
}

// Asks only for the list of the page the manager holds; the reset button uses this too, so it
// reloads the visible tab's list.
void PartySearchDialog_cl::SendTabList() const
{
    CQMSocket& socket = CPacketParser::ClientSocket();
    if (CPartyMatchingManager::GetInstance().GetSearchPage() == kWaitingPage)
        socket.send_eSUB_CMD_PARTY_AWAITER_LIST();
    else
        socket.send_eSUB_CMD_PARTY_RECRUIT_LIST();
}

void PartySearchDialog_cl::SetPartyPopupOpen() const
{
    InvokeRoot("SetPartyPopupOpen", VScaleformValueArg{GetUIString(kTextApplyPopup), kApplyMode});
}

void PartySearchDialog_cl::_OnSearchBtnClick(const VOnExternalInterfaceCall& call)
{
    OnSearchBtnClick(call.Arg(0).GetInt(), call.Arg(1).GetInt(), call.Arg(2).GetInt(), call.Arg(3).GetInt());
}

void PartySearchDialog_cl::OnSearchBtnClick(int32_t purposeIndex, int32_t minimum, int32_t maximum,
                                            int32_t portalIndex) const
{
    // The movie sends a dropdown index, not a portal id. An index that is negative or past the end
    // falls back to 0, the same value as the "any" entry.
    const uint32_t portal = portalIndex >= 0 && static_cast<size_t>(portalIndex) < m_filterPortals.size()
                                ? m_filterPortals[static_cast<size_t>(portalIndex)]
                                : 0;
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    const auto low = static_cast<uint32_t>(minimum);
    const auto high = static_cast<uint32_t>(maximum);
    if (matching.GetSearchPage() == kWaitingPage)
        matching.ShowFilteredAwaiterList(low, high, portal);
    else
        matching.ShowRecruitList(purposeIndex - 1, true, low, high, portal);
}

void PartySearchDialog_cl::_OnPopupFindBtnClick(const VOnExternalInterfaceCall&)
{
    OnPopupFindBtnClick();
}

void PartySearchDialog_cl::OnPopupFindBtnClick() const
{
    // Without a selected posting nothing is sent, but the pop-up closes either way.
    if (m_selectedRecruit != 0)
        CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_RECRUIT_APPLY(static_cast<int32_t>(m_selectedRecruit));
    InvokeRoot("SetPartyPopupClose");
}

void PartySearchDialog_cl::_OnRecruitBtnClick(const VOnExternalInterfaceCall&)
{
    OnRecruitBtnClick();
}

// One button with two meanings: with an own entry on the current tab it offers to withdraw it,
// otherwise it opens the form to create one.
void PartySearchDialog_cl::OnRecruitBtnClick()
{
    const int32_t tab = CPartyMatchingManager::GetInstance().GetSearchPage();
    const bool own = HasOwnBoardEntry(tab);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (own)
    {
        if (!box) return;
        const bool waiting = tab == kWaitingPage;
        const uint16_t popup = waiting ? kWithdrawRegistrationPopup : kWithdrawPostingPopup;
        // The answer comes through a callback, so the tab is captured by value: turning to the
        // other tab in the meantime does not change which entry is withdrawn. Only button 0 sends
        // the request.
        box->OpenPopup(popup, popup,
                       [waiting](int32_t button)
                       {
                           if (button != 0) return true;
                           CQMSocket& socket = CPacketParser::ClientSocket();
                           if (waiting)
                               socket.send_eSUB_CMD_PARTY_AWAITER_DEL();
                           else
                               socket.send_eSUB_CMD_PARTY_RECRUIT_DEL();
                           return true;
                       });
        return;
    }
    // The portal list is rebuilt before the dropdown is set, so that the index the movie later
    // returns refers to the list just shown.
    BuildPortalList();
    if (tab == kWaitingPage)
    {
        SetPortalDropdown(kRegistrationMode);
        InvokeRoot("SetRegisterPopupVisible", VScaleformValueArg{true});
        return;
    }
    SetPortalDropdown(kNewPostingMode);
    InvokeRoot("SetPartyPopupOpen", VScaleformValueArg{GetUIString(kTextNewPostingPopup), kNewPostingMode});
}

void PartySearchDialog_cl::_OnResetBtnClick(const VOnExternalInterfaceCall&)
{
    SendTabList();
}

void PartySearchDialog_cl::_OnChangeTab(const VOnExternalInterfaceCall& call)
{
    OnChangeTab(call.Arg(0).GetInt());
}

void PartySearchDialog_cl::OnChangeTab(int32_t tab)
{
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    // The movie's tab 2 becomes page 1. This must come before RefreshButtons, which reads the page
    // back from the manager.
    matching.SetSearchPage(tab - 1);
    RefreshButtons();
    CQMSocket& socket = CPacketParser::ClientSocket();
    if (tab == kWaitingPage + 1)
    {
        if (HasMovieValue(GetRootClipName())) socket.send_eSUB_CMD_PARTY_AWAITER_LIST();
        return;
    }
    if (tab != kPostingsPage + 1) return;
    // The own posting's time shows on its tab; without the clip to show it the list is not asked for either.
    if (matching.GetOwnPosting().running && !InvokeRoot("SetLimitVisible", VScaleformValueArg{true})) return;
    socket.send_eSUB_CMD_PARTY_RECRUIT_LIST();
}

void PartySearchDialog_cl::_OnInviteClick(const VOnExternalInterfaceCall& call)
{
    OnInviteClick(call.Arg(0).GetInt());
}

// A name too long for the invitation's field is refused by the sender.
void PartySearchDialog_cl::OnInviteClick(int32_t characterId) const
{
    const CPartyMatchingManager::AwaiterEntry* awaiter =
        CPartyMatchingManager::GetInstance().FindAwaiter(static_cast<uint32_t>(characterId));
    // The movie supplies only the id and the invitation needs the name as well, so a player no
    // longer on the board is not invited.
    if (!awaiter) return;
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_INVITE(characterId, awaiter->record.name, kInviteFromBoard);
}

void PartySearchDialog_cl::_OnReportClick(const VOnExternalInterfaceCall& call)
{
    OnReportClick(call.Arg(0).GetInt());
}

// A player the board no longer lists primes no target: the sheet then opens without new content.
void PartySearchDialog_cl::OnReportClick(int32_t characterId)
{
    m_selectedAwaiter = characterId;
    AnotherInfoDialog_cl* sheet = FindDialog<AnotherInfoDialog_cl>();
    // Without the sheet dialog no request is sent, though the player has already become the
    // selected one.
    if (!sheet) return;
    const CPartyMatchingManager::AwaiterEntry* awaiter =
        CPartyMatchingManager::GetInstance().FindAwaiter(static_cast<uint32_t>(characterId));
    if (awaiter)
        sheet->SetTarget(awaiter->record.name, awaiter->record.value2, awaiter->record.value3);
    else
        sheet->SetTarget(std::u16string(), -1, 0);
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_AWAITER_INFO(characterId, kAwaiterSheetFromBoard);
}

void PartySearchDialog_cl::_OnSupportClick(const VOnExternalInterfaceCall& call)
{
    OnSupportClick(call.Arg(0).GetInt());
}

void PartySearchDialog_cl::OnSupportClick(int32_t recruitId)
{
    // OnPopupFindBtnClick later applies to this id, so it has to be stored when the posting is
    // picked.
    SetSelectedRecruit(static_cast<uint32_t>(recruitId));
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_RECRUIT_APPLY_INFO(recruitId);
}

void PartySearchDialog_cl::_OnClickRegisterConfirm(const VOnExternalInterfaceCall& call)
{
    OnClickRegisterConfirm(call.Arg(0).GetInt());
}

void PartySearchDialog_cl::OnClickRegisterConfirm(int32_t portalIndex) const
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!HasMovieValue(kRootClip) || !box) return;
    // The index is turned into a portal id now and the lambda keeps that id, so a later rebuild of
    // the list cannot change what is registered. With three entries, index 2 gives the third id
    // and index 3 gives 0.
    const uint32_t portal = portalIndex >= 0 && static_cast<size_t>(portalIndex) < m_registrationPortals.size()
                                ? m_registrationPortals[static_cast<size_t>(portalIndex)]
                                : 0;
    box->OpenPopup(kRegisterPopup, kRegisterPopup,
                   [portal](int32_t button)
                   {
                       if (button == 0)
                           CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_AWAITER_ADD(static_cast<int32_t>(portal));
                       return true;
                   });
}
