/*
 * Drives the league window as a whole: it connects the movie's events to handlers, sets the
 * captions when a clip loads, and opens, fills and closes the window. Opening resets the window's
 * own state and then pushes the league's data into the movie, provided the player is in a league.
 * Handlers that need a right ask CLeagueManager at the time of the click, and leaving the league
 * goes to the server as a packet. The pop-up's visibility is tracked in m_masterPopupOpen, which
 * decides when its sounds play.
 */
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UITextArgs.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "GameClient/UI/League/LeagueMemberCountText.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr uint16_t kExperienceTooltipText = 28222;
constexpr uint16_t kWithdrawPopup = 21030;
constexpr uint32_t kRefreshOnOpen = 0x01;
constexpr uint8_t kHighestLeagueLevel = 10;
constexpr int32_t kFundsUnitKind = 1;
constexpr const char* kLeagueWindowSound = "Window_Normal";
constexpr int32_t kLeagueWindowOpenSound = 2;
constexpr int32_t kLeagueWindowCloseSound = 3;

void PlayLeagueWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kLeagueWindowSound, variant);
}
} // namespace

// A handler's row gives the movie's event name, the number of arguments and the method. Handlers
// read their arguments by index without counting them, so the number here has to cover the highest
// index used. The row with kAnyArgs is the exception, and its handler counts for itself.
const MovieCallbackRows<LeagueInfoDialog_cl> LeagueInfoDialog_cl::kCallbacks = {
    MovieCallback<LeagueInfoDialog_cl>::Load("onLoadLeagueMasterPopup", LeagueInfoDialog_cl::kMasterPopupClip),
    {"onClickLeagueWindowLeavingBtn", 0, &LeagueInfoDialog_cl::_OnClickWithdraw},
    {"onClickLeagueWindowApplistBtn", 0, &LeagueInfoDialog_cl::_OnClickApplicantList},
    {"onClickLeagueWindowMasterBtn", 0, &LeagueInfoDialog_cl::_OnClickMasterButton},
    {"onClickLeagueWindowBoardInputBtn", 1, &LeagueInfoDialog_cl::_OnClickBoardInput},
    {"onClickLeagueWindowNoticeApplyBtn", 1, &LeagueInfoDialog_cl::_OnClickNoticeApply},
    {"onClickLeagueWindowRecruitApplyBtn", 1, &LeagueInfoDialog_cl::_OnClickRecruitApply},
    {"onLeagueWindowChangeTab", 1, &LeagueInfoDialog_cl::_OnWindowChangeTab},
    MovieCallback<LeagueInfoDialog_cl>::Ignored("LeagueStaffListPadPosition"),
    MovieCallback<LeagueInfoDialog_cl>::Ignored("onOverLeagueSkillSlot"),
    MovieCallback<LeagueInfoDialog_cl>::Ignored("onOutLeagueSkillSlot"),
    {"onClickLeagueWindowGetTitleBtn", 1, &LeagueInfoDialog_cl::_OnClickSetupPostButton},
    MovieCallback<LeagueInfoDialog_cl>::Ignored("onClickLeagueWindowSetTitleBtn"),
    {"onChangeLeagueWindowGetTitleRadioBtn", 1, &LeagueInfoDialog_cl::_OnChangeSetupPostRadio},
    {"onClickLeagueStaffList", 1, &LeagueInfoDialog_cl::_OnClickStaffList},
    {"onLeagueMasterPopupPermissionDropdownMenuChange", MovieCallback<LeagueInfoDialog_cl>::kAnyArgs,
     &LeagueInfoDialog_cl::_OnPermissionDropdownChange},
    {"onClickLeagueMasterTitleBtn", 3, &LeagueInfoDialog_cl::_OnClickPositionNames},
    {"onLeagueMasterSelectPublicToggle", 1, &LeagueInfoDialog_cl::_OnSelectPublicToggle},
    {"onClickLeagueMasterPermissionBtn", 1, &LeagueInfoDialog_cl::_OnClickPermissionApply},
    {"onLeagueMasterCheckToggle", 2, &LeagueInfoDialog_cl::_OnCheckToggle},
    {"onLeagueMasterChangeTab", 1, &LeagueInfoDialog_cl::_OnMasterChangeTab},
    {"onLeagueMasterClose", 0, &LeagueInfoDialog_cl::_OnMasterPopupClose},
    {"onLeagueSetupPostClose", 0, &LeagueInfoDialog_cl::_OnSetupPostClose},
};

// Without an object manager the result is 0xFFFFFFFF, so callers can hand it straight to the
// league lookups without a separate check.
uint32_t LeagueInfoDialog_cl::MyPlayerId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0xFFFFFFFFu;
}

bool LeagueInfoDialog_cl::HasMyAuthority(uint32_t bit)
{
    return CLeagueManager::GetInstance().HasAuthority(MyPlayerId(), bit);
}

// Gives null both when the window does not exist and when it exists but is closed, so a caller
// needs a single test before updating it.
LeagueInfoDialog_cl* LeagueInfoDialog_cl::FindOpen()
{
    LeagueInfoDialog_cl* window = FindDialog<LeagueInfoDialog_cl>();
    return IsOpenDialog(window) ? window : nullptr;
}

// The captions of each clip go in once per movie load, when the clip arrives.
void LeagueInfoDialog_cl::OnValueRegistered(const char* name)
{
    // The base class is told first, even about a null name; the comparisons below need a real one.
    UIObjectOf::OnValueRegistered(name);
    if (!name) return;
    if (OS::EqualsIgnoreCase(name, kRootClip)) SetStaticTexts();
    if (OS::EqualsIgnoreCase(name, kMasterPopupClip)) SetMasterPopupTexts();
}

void LeagueInfoDialog_cl::SetStaticTexts() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Outside a league, or at a level without a table row, the pointer is null and the tooltip
    // shows 0. The number belongs to the level at the time this runs.
    const tb_League_Info* row =
        leagues.IsInLeague() ? CLeagueManager::FindLevelRow(leagues.GetMyLeague().Level()) : nullptr;
    const std::u16string tooltip =
        FormatUIStringNumber(kExperienceTooltipText, row ? static_cast<int64_t>(row->experienceTooltipValue) : 0);
    VScaleformValueArg texts =
        UITextArgs({28133, 28223, 28226, 28136, 28138, 28137, 28142, 28146, 28210, 28220, kEmptyCaption, 28226, 28225});
    // Slot 10 is the empty caption in the list above, counted from 0. Adding or removing a caption
    // before it means changing this index, or the tooltip would overwrite another text.
    texts.Set(10, VScaleformValue(tooltip));
    InvokeRoot("SetText", texts);
    InvokeRoot("SetLeagueNoticeInfoMsg", UITextArgs({28209}));
    InvokeRoot("SetRecruitNoticeInfoMsg", UITextArgs({28209}));
    InvokeRoot("SetButtonText", UITextArgs({28143, 28144, 2, 28147, 28148, 28141, 28170, 28211, 28144, 2, 28227}));
    InvokeRoot("SetBoardText",
               UITextArgs({28128, 28129, 28130, 28131, 31097, 28197, 31089, 28169, 28128, 31089, 28228}));
    InvokeRoot("SetGetTitleText", UITextArgs({28151, 28158, 28155, 28156, 28157, 28151, 28159, 28007}));
}

void LeagueInfoDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    // Both flags start as closed, so the first time the pop-up is shown counts as a change and
    // plays its sound.
    m_masterPopupOpen = false;
    m_setupPostOpen = false;
    // This is the answer at opening time. RefreshLeagueHeader asks again for its buttons and does
    // not rely on this member.
    m_isMaster = CLeagueManager::GetInstance().IsLeagueMaster(MyPlayerId());
    // Zeros are just a clean start here; the pop-up loads the real rights and allowances through
    // RefreshPermissions when it opens.
    m_editRights.fill(0);
    m_editAllowances.fill(0);
    if (CLeagueManager::GetInstance().IsInLeague())
    {
        RefreshLeagueHeader();
        RefreshNotice();
        RefreshRecruitNotice();
        ClearSkillList();
        RefreshStaffList();
        RefreshBoard();
        RefreshNewApplicantMark();
        AddRefreshBits(kRefreshOnOpen);
    }
    // The input is reset and the sound played even when the player has no league and the block
    // above was skipped.
    InvokeRoot("ResetLeagueBoardInputTextAndButton");
    PlayLeagueWindowSound(kLeagueWindowOpenSound);
}

// Closing the window hides its pop-up and sub-window and closes the applicant list it opened.
void LeagueInfoDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    m_isMaster = false;
    // If the pop-up is still open its closing sound plays here, ahead of the window's own below.
    // If it is already hidden this call is silent.
    ShowMasterPopup(false);
    HideSetupPost();
    const LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>();
    // Toggle switches the dialog to its other state, so the list must be known to be open;
    // otherwise closing this window would open it.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpenDialog(applicants))
        panel->Toggle(LeagueApplicantDialog_cl::kDialogType, nullptr);
    PlayLeagueWindowSound(kLeagueWindowCloseSound);
}

void LeagueInfoDialog_cl::RefreshLeagueHeader() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    const STLeagueInfo& league = leagues.GetMyLeague();
    const bool master = leagues.IsLeagueMaster(MyPlayerId());
    // The leave button is the opposite of being master, which matches OnClickWithdraw turning the
    // master away.
    InvokeRoot("SetVisibleLeagueLeavingBtn", VScaleformValueArg{!master});
    // The set-up button shows for the master only, though its click asks the position authority.
    InvokeRoot("SetVisibleApplicantAndSetupAuthBtn", VScaleformValueArg{HasMyAuthority(kApplicantAuthority), master});
    InvokeRoot("SetNoticeEditButtonEnable", VScaleformValueArg{HasMyAuthority(kNoticeAuthority)});
    InvokeRoot("SetRecruitEditButtonEnable", VScaleformValueArg{HasMyAuthority(kRecruitAuthority)});
    SetLeagueName(league.name, GetExpPercent(league.Level(), league.value4));
    std::u16string viceMasters;
    leagues.GetGradeSevenNames(viceMasters);
    const std::u16string members = LeagueMemberCountText(league.MemberCount(), league.Level());
    InvokeRoot("SetProperties", VScaleformValueArg{DecimalText(league.Level()),
                                                   FormatUnitText(kFundsUnitKind, static_cast<int32_t>(league.amount)),
                                                   league.masterName, viceMasters, members});
}

void LeagueInfoDialog_cl::SetLeagueName(const std::u16string& name, int32_t percent) const
{
    InvokeRoot("SetName", VScaleformValueArg{name, percent});
}

// Gives the share of the experience needed at this level as a whole percentage, rounded towards
// zero. With 1000 needed, 250 gives 25 and 999 gives 99. It is not held at 100: 1500 gives 150.
int32_t LeagueInfoDialog_cl::GetExpPercent(uint8_t level, int64_t experience)
{
    // The highest level counts as full whatever the experience is, and needs no table row.
    if (level == kHighestLeagueLevel) return 100;
    const tb_League_Info* row = CLeagueManager::FindLevelRow(level);
    // A level without a row, or one that needs no experience, gives 0, which also keeps the
    // division below from dividing by zero.
    if (!row || row->experienceNeeded == 0) return 0;
    // The experience is the server's 64-bit figure: a share beyond what 32 bits hold is held at their limit.
    const double percent = static_cast<double>(experience) / row->experienceNeeded * 100.0;
    // The limits are applied while the value is still a double, because converting one that is too
    // large for 32 bits is undefined behaviour in C++.
    return static_cast<int32_t>(std::clamp(percent, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

void LeagueInfoDialog_cl::ClearSkillList() const
{
    if (CLeagueManager::GetInstance().IsInLeague()) InvokeRoot("SetSkillClear");
}

// The master cannot leave (the button is hidden for the master); the league changes when the server answers.
void LeagueInfoDialog_cl::OnClickWithdraw() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || !objects->GetMyPlayer()) return;
    if (CLeagueManager::GetInstance().IsLeagueMaster(objects->GetMyPlayerID())) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    box->OpenPopup(kWithdrawPopup, kWithdrawPopup,
                   [](int32_t button)
                   {
                       // The player may have left the world before answering, so the object
                       // manager and the player are checked again and the id is read afresh.
                       // Button 0 is the confirmation.
                       const CObjectMng* now = CObjectMng::GetInstance();
                       if (button == 0 && now && now->GetMyPlayer())
                           CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_WITHDRAW(
                               static_cast<int32_t>(now->GetMyPlayerID()));
                       return true;
                   });
}

void LeagueInfoDialog_cl::OnClickApplicantList()
{
    if (!HasMyAuthority(kApplicantAuthority)) return;
    const LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    // A click while the list is open does nothing. Without this test Toggle would close it again.
    if (!panel || !applicants || applicants->IsOpen()) return;
    panel->Toggle(LeagueApplicantDialog_cl::kDialogType, nullptr);
    // Opening the list counts as having seen the new applicants. The flag has to be cleared before
    // the refresh, which reads it to show or hide the mark.
    CLeagueManager::GetInstance().SetNewApplicant(false);
    RefreshNewApplicantMark();
}

void LeagueInfoDialog_cl::RefreshNewApplicantMark() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!leagues.IsInLeague() || !objects || !objects->GetMyPlayer()) return;
    // A player without the applicant right gets no update at all, so the mark keeps the state the
    // movie last had.
    if (!leagues.HasAuthority(objects->GetMyPlayerID(), kApplicantAuthority)) return;
    InvokeRoot("SetNewImageVisible", VScaleformValueArg{leagues.HasNewApplicant()});
}

void LeagueInfoDialog_cl::_OnWindowChangeTab(const VOnExternalInterfaceCall& call)
{
    m_windowTab = call.Arg(0).GetInt();
}

void LeagueInfoDialog_cl::_OnMasterChangeTab(const VOnExternalInterfaceCall& call)
{
    m_masterPopupTab = call.Arg(0).GetInt();
}

// The movie hides the pop-up itself.
void LeagueInfoDialog_cl::_OnMasterPopupClose(const VOnExternalInterfaceCall&)
{
    // With the movie already hidden, the flag and the sound are all that is left to do. If the
    // flag stayed set, closing the window later would play the pop-up's closing sound a second
    // time.
    m_masterPopupOpen = false;
    PlayLeagueWindowSound(kLeagueWindowCloseSound);
}

void LeagueInfoDialog_cl::ShowMasterPopup(bool show)
{
    // Before the clip has loaded nothing is changed, so m_masterPopupOpen does not claim an open
    // pop-up that the movie cannot show.
    if (!GetMovieValue(kMasterPopupClip).IsDisplayObject()) return;
    // The comparison needs the old state, so it stands before the assignment. Showing a pop-up
    // that is already open, or hiding a hidden one, makes no sound but still sends the visibility
    // to the movie.
    if (show != m_masterPopupOpen) PlayLeagueWindowSound(show ? kLeagueWindowOpenSound : kLeagueWindowCloseSound);
    m_masterPopupOpen = show;
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupVisible", VScaleformValueArg{show});
}
