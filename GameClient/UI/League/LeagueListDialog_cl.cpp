/*
 * Shows the league manager's leagues in the list clip and turns clicks into server requests. Open
 * settles the two drop-down choices, then redraws the rows and the search field from them. A
 * search or a change of list kind sends one request and raises m_requestPending, which holds back
 * further ones until the flag is lowered through SetRequestPending, Open or Close. Row clicks
 * carry only a league id and look the league up again, so they act on what the manager holds at
 * the click, not on what was drawn.
 */
#include "GameClient/UI/League/LeagueListDialog_cl.h"

#include <algorithm>
#include <array>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UITextArgs.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/League/AnotherLeagueInfoDialog_cl.h"
#include "GameClient/UI/League/LeagueMemberCountText.h"
#include "GameClient/UI/League/LeagueServiceNpc.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr const char* kSearchInput = "inputtxt";
// The search field's length for a league name and for a master's name.
constexpr int32_t kLeagueNameInputChars = 16;
constexpr int32_t kMasterNameInputChars = 12;
} // namespace

// The number in a row is the argument count of the movie's call. The wrappers behind the rows with
// 1 read Arg(0) without testing the count themselves, so a row's number and its wrapper have to
// change together.
const MovieCallbackRows<LeagueListDialog_cl> LeagueListDialog_cl::kCallbacks = {
    {"onClickLeagueRankingResetBtn", 0, &LeagueListDialog_cl::_OnClickResetBtn},
    {"onClickLeagueRankingSearchBtn", 1, &LeagueListDialog_cl::_OnClickSearchBtn},
    {"onLeagueRankingSearchDropdownMenuChange0", 1, &LeagueListDialog_cl::_OnChangeListKind},
    {"onLeagueRankingSearchDropdownMenuChange1", 1, &LeagueListDialog_cl::_OnChangeSearchCriterion},
    MovieCallback<LeagueListDialog_cl>::Load("onLoadLeagueRankingList", LeagueListDialog_cl::kListClip),
    {"onLeagueRankingListinfoClick", 1, &LeagueListDialog_cl::_OnClickLeagueInfo},
    {"onLeagueRankingListSupportClick", 1, &LeagueListDialog_cl::_OnClickApply},
    MovieCallback<LeagueListDialog_cl>::Ignored("LeagueRankingListPadPosition"),
};

void LeagueListDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    // The NPC is looked up by the stored id, so SetServiceNpcId has to come before the opening for
    // the mark to reach it.
    if (CNpc* npc = FindLeagueServiceNpc(m_serviceNpcId)) npc->SetServiceType(kDialogType);
    m_requestPending = false;
    // -1 means nothing chosen yet; any other value is kept from the last opening. Both choices
    // must be settled before the two refresh calls, which read them: RefreshList draws no rows for
    // a kind of -1.
    if (m_listKind == -1) m_listKind = 0;
    if (m_searchCriterion == -1) m_searchCriterion = 0;
    RefreshList();
    RefreshSearchInput();
}

// The NPC id stays for the next list the NPC's talk asks for.
void LeagueListDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    m_requestPending = false;
    const AnotherLeagueInfoDialog_cl* information = FindDialog<AnotherLeagueInfoDialog_cl>();
    // Toggle flips a window, so it is called only when the information window is really open;
    // otherwise closing the list would open it.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpenDialog(information))
        panel->Toggle(AnotherLeagueInfoDialog_cl::kDialogType, nullptr);
    if (CNpc* npc = FindLeagueServiceNpc(m_serviceNpcId)) npc->ClearServiceMark();
}

// The captions of each clip go in once per movie load, when the clip arrives.
void LeagueListDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    if (!name) return;
    if (OS::EqualsIgnoreCase(name, kRootClip)) SetStaticTexts();
    if (OS::EqualsIgnoreCase(name, kListClip)) SetListTexts();
}

void LeagueListDialog_cl::SetStaticTexts() const
{
    // The captions go by position. kEmptyCaption holds the place of a field without text; leaving
    // it out would move 28176 one field forward.
    InvokeRoot("SetText", UITextArgs({28001, kEmptyCaption, 28176}));
    SendDropdown("SetLeagueRankingSearchDropdownMenu0", 28171, 28172);
    SendDropdown("SetLeagueRankingSearchDropdownMenu1", 28174, 28175);
}

void LeagueListDialog_cl::SendDropdown(const char* function, uint16_t first, uint16_t second) const
{
    // The movie itself creates the array, so without a movie nothing is sent. The order of the
    // entries matters: the first stands for 0 and the second for 1 in m_listKind or
    // m_searchCriterion.
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue entries;
    if (!movie || !movie->CreateArray(entries)) return;
    entries.PushBack(VScaleformValue(GetUIString(first)));
    entries.PushBack(VScaleformValue(GetUIString(second)));
    InvokeRoot(function, VScaleformValueArg{entries});
}

void LeagueListDialog_cl::SetListTexts() const
{
    // The blank captions stand in the second and fourth places, the same ones that RefreshList
    // fills with empty strings in each row.
    InvokeMovie(kListClip, "SetText", UITextArgs({28174, kEmptyCaption, 28175, kEmptyCaption, 28147, 31085, 31080}));
}

void LeagueListDialog_cl::RefreshSearchInput() const
{
    VScaleformValue input;
    // The field can be reached only once the root clip is there; before that there is nothing to
    // limit or empty.
    if (!GetMovieValue(kRootClip).GetMember(kSearchInput, input) || input.IsUndefined()) return;
    if (m_searchCriterion == 0) input.SetMember("maxChars", VScaleformValue(kLeagueNameInputChars));
    if (m_searchCriterion == 1) input.SetMember("maxChars", VScaleformValue(kMasterNameInputChars));
    // Emptied on each change of criterion, so a league name of 16 characters cannot remain in a
    // field that now takes 12.
    input.SetMember("text", VScaleformValue(""));
}

void LeagueListDialog_cl::RefreshList() const
{
    // Cleared before the kind is tested, so an unknown kind leaves an empty list and not the old
    // rows.
    InvokeMovie(kListClip, "setListClear", VScaleformValueArg{});
    if (m_listKind != 0 && m_listKind != 1) return;
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Pointers to the manager's entries, not copies; they are used only within this call and must
    // not be kept beyond it.
    std::vector<const STLeagueInfo*> rows;
    for (const auto& [leagueId, league] : leagues.GetLeagueList())
        rows.push_back(&league);
    // The stable sort keeps leagues of equal level in the manager's order: levels 3, 5, 3 become
    // 5, 3, 3, with the first 3 still ahead of the other.
    if (m_listKind == 1)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const STLeagueInfo* a, const STLeagueInfo* b) { return a->Level() > b->Level(); });
    for (const STLeagueInfo* league : rows)
    {
        const std::u16string members = LeagueMemberCountText(league->MemberCount(), league->Level());
        // The league id goes along with the row because the information and apply clicks name
        // their league by it.
        InvokeMovie(kListClip, "SetList",
                    VScaleformValueArg{league->name, u"", league->masterName, u"", members, league->leagueId,
                                       !leagues.IsAppliedLeague(league->leagueId)});
    }
}

void LeagueListDialog_cl::OnClickResetBtn()
{
    m_listKind = 0;
    InvokeRoot("SetSelectLeagueRankingDropdownMenu0", VScaleformValueArg{0});
    m_searchCriterion = 0;
    InvokeRoot("SetSelectLeagueRankingDropdownMenu1", VScaleformValueArg{0});
    CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_LIST(0);
}

void LeagueListDialog_cl::OnClickSearchBtn(const std::string& typed)
{
    // One place more than kSearchTextChars leaves room for the terminator, so the text is cut at
    // 127 characters before it is tested or sent.
    std::array<char16_t, kSearchTextChars + 1> buffer{};
    Utf8ToWide(buffer.data(), buffer.size(), typed.c_str());
    const std::u16string text(buffer.data());
    if (m_requestPending) return;
    bool sent = false;
    if (text.empty())
        sent = CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_LIST(static_cast<uint8_t>(m_listKind));
    else if (m_searchCriterion != -1)
        sent = CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_SEARCH(static_cast<uint8_t>(m_searchCriterion), text);
    // Raised only after a successful send: a failed one brings no answer, and the flag would then
    // block every later search.
    if (sent) m_requestPending = true;
}

void LeagueListDialog_cl::_OnClickSearchBtn(const VOnExternalInterfaceCall& call)
{
    OnClickSearchBtn(call.Arg(0).GetString());
}

// The kind chosen while a request waits is kept for the next one.
void LeagueListDialog_cl::OnChangeListKind(int32_t kind)
{
    m_listKind = kind;
    if (m_requestPending) return;
    if (CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_LIST(static_cast<uint8_t>(m_listKind)))
        m_requestPending = true;
}

void LeagueListDialog_cl::_OnChangeListKind(const VOnExternalInterfaceCall& call)
{
    OnChangeListKind(call.Arg(0).GetInt());
}

void LeagueListDialog_cl::OnChangeSearchCriterion(int32_t criterion)
{
    // A new criterion sends nothing by itself; it takes effect with the next search.
    m_searchCriterion = criterion;
    RefreshSearchInput();
}

void LeagueListDialog_cl::_OnChangeSearchCriterion(const VOnExternalInterfaceCall& call)
{
    OnChangeSearchCriterion(call.Arg(0).GetInt());
}

void LeagueListDialog_cl::OnClickLeagueInfo(int32_t leagueId) const
{
    const STLeagueInfo* league = CLeagueManager::GetInstance().GetApplication(leagueId);
    AnotherLeagueInfoDialog_cl* information = FindDialog<AnotherLeagueInfoDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    // Tested before any Toggle, so a league that is gone does not close an information window
    // already showing another.
    if (!league || !information || !panel) return;
    // An open window is closed first so that the Toggle below opens it with the new league; a
    // single Toggle would only close it.
    if (information->IsOpen()) panel->Toggle(AnotherLeagueInfoDialog_cl::kDialogType, nullptr);
    information->SetLeagueInfo(league);
    panel->Toggle(AnotherLeagueInfoDialog_cl::kDialogType, nullptr);
}

void LeagueListDialog_cl::_OnClickLeagueInfo(const VOnExternalInterfaceCall& call)
{
    OnClickLeagueInfo(call.Arg(0).GetInt());
}

void LeagueListDialog_cl::OnClickApply(int32_t leagueId)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Being in a league gives null just as an unknown id does, so one refusal covers both cases.
    const STLeagueInfo* league = leagues.IsInLeague() ? nullptr : leagues.GetApplication(leagueId);
    if (!league)
    {
        box->OpenPopup(kNotApplicablePopup, kNotApplicablePopup, nullptr);
        return;
    }
    // The value found for the league's level serves as its member limit, and reaching it counts as
    // full: with a limit of 30, 29 members pass and 30 are refused.
    if (league->MemberCount() >= CLeagueManager::FindGlobalEntryValue(league->Level()))
    {
        box->OpenPopup(kLeagueFullPopup, kLeagueFullPopup, nullptr);
        return;
    }
    // The answer comes later, when the list may have been replaced. The callback therefore holds
    // the id and not the league pointer, and fetches the player anew.
    box->OpenPopup(
        kApplyConfirmPopup, kApplyConfirmPopup,
        [leagueId](int32_t button)
        {
            const CObjectMng* objects = CObjectMng::GetInstance();
            const CMyPlayer* player = objects ? objects->GetMyPlayer() : nullptr;
            if (button != 0 || !player) return true;
            CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_APPLICANT(
                leagueId, static_cast<int32_t>(player->GetID()), player->GetNameW(),
                static_cast<int16_t>(player->GetLevel()));
            return true;
        },
        league->name.c_str());
}

void LeagueListDialog_cl::_OnClickApply(const VOnExternalInterfaceCall& call)
{
    OnClickApply(call.Arg(0).GetInt());
}
