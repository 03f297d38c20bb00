#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <iterator>
#include <vector>

namespace
{
constexpr uint16_t kNoRecruitNoticeText = 28212;
constexpr uint16_t kMemberCountText = 49970;
constexpr uint32_t kApplicantsAuthority = 0x001;
constexpr uint32_t kRefreshOnOpen = 0x01;
constexpr uint8_t kHighestLeagueLevel = 10;
constexpr int32_t kFundsUnitKind = 1;
constexpr const char* kLeagueWindowSound = "Window_Normal";
constexpr int32_t kLeagueWindowOpenSound = 2;
constexpr int32_t kLeagueWindowCloseSound = 3;

// The master pop-up's check buttons, in the movie's order, and the rights each shows.
constexpr uint32_t kCheckButtonRights[] = {0x010, 0x001, 0x002, 0x020, 0x004, 0x008};
// The positions of the authority drop-down before the custom ones (3, 2 and 1, while they have a name).
constexpr int32_t kFixedDropdownPositions[] = {7, 5, 4, 0};

uint32_t LeagueWindowPlayerId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0xFFFFFFFFu;
}

bool PlayerHasLeagueAuthority(uint32_t rights)
{
    return CLeagueManager::GetInstance().HasAuthority(LeagueWindowPlayerId(), rights);
}

void PlayLeagueWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kLeagueWindowSound, variant);
}
} // namespace

const MovieCallbackRows<LeagueInfoDialog_cl> LeagueInfoDialog_cl::kCallbacks = {
    MovieCallback<LeagueInfoDialog_cl>::Load("onLoadLeagueMasterPopup", LeagueInfoDialog_cl::kMasterPopupClip),
    {"onClickLeagueWindowApplistBtn", 0, &LeagueInfoDialog_cl::_OnClickApplicantList},
    {"onClickLeagueWindowMasterBtn", 0, &LeagueInfoDialog_cl::_OnClickMasterButton},
    {"onLeagueMasterClose", 0, &LeagueInfoDialog_cl::_OnMasterPopupClose},
};

void LeagueInfoDialog_cl::OpenMasterPopup()
{
    if (!PlayerHasLeagueAuthority(kPositionAuthority)) return;
    RefreshOpenState();
    RefreshPositionNames();
    RefreshPermissions();
    m_masterPopupOpen = true;
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupVisible", VScaleformValueArg{true});
}

// The movie hides the pop-up itself.
void LeagueInfoDialog_cl::_OnMasterPopupClose(const VOnExternalInterfaceCall&)
{
    m_masterPopupOpen = false;
    PlayLeagueWindowSound(kLeagueWindowCloseSound);
}

void LeagueInfoDialog_cl::OnClickApplicantList()
{
    if (!PlayerHasLeagueAuthority(kApplicantsAuthority)) return;
    const LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !applicants || applicants->IsOpen()) return;
    panel->Toggle(LeagueApplicantDialog_cl::kDialogType, nullptr);
    CLeagueManager::GetInstance().SetNewApplicant(false);
    RefreshApplicantMark();
}

void LeagueInfoDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    m_masterPopupOpen = false;
    m_isMaster = CLeagueManager::GetInstance().IsLeagueMaster(LeagueWindowPlayerId());
    m_editRights.fill(0);
    m_editAllowances.fill(0);
    if (CLeagueManager::GetInstance().IsInLeague())
    {
        RefreshLeagueHeader();
        RefreshNotice();
        RefreshRecruitNotice();
        InvokeRoot("SetSkillClear");
        RefreshStaffList();
        RefreshBoard();
        RefreshApplicantMark();
        AddRefreshBits(kRefreshOnOpen);
    }
    InvokeRoot("ResetLeagueBoardInputTextAndButton");
    PlayLeagueWindowSound(kLeagueWindowOpenSound);
}

// Closing the window hides its pop-ups and closes the applicant list it opened.
void LeagueInfoDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    m_isMaster = false;
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupVisible", VScaleformValueArg{false});
    InvokeRoot("SetGetTitleVisible", VScaleformValueArg{false});
    const LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>();
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpenDialog(applicants))
        panel->Toggle(LeagueApplicantDialog_cl::kDialogType, nullptr);
    PlayLeagueWindowSound(kLeagueWindowCloseSound);
}

void LeagueInfoDialog_cl::RefreshLeagueHeader() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    const STLeagueInfo& league = leagues.GetMyLeague();
    const bool master = leagues.IsLeagueMaster(LeagueWindowPlayerId());
    InvokeRoot("SetVisibleLeagueLeavingBtn", VScaleformValueArg{!master});
    InvokeRoot("SetVisibleApplicantAndSetupAuthBtn",
               VScaleformValueArg{PlayerHasLeagueAuthority(kApplicantsAuthority), master});
    InvokeRoot("SetNoticeEditButtonEnable", VScaleformValueArg{PlayerHasLeagueAuthority(kNoticeAuthority)});
    InvokeRoot("SetRecruitEditButtonEnable", VScaleformValueArg{PlayerHasLeagueAuthority(kRecruitAuthority)});
    InvokeRoot("SetName", VScaleformValueArg{league.name, GetExpPercent(league.Level(), league.value4)});
    std::u16string viceMasters;
    leagues.GetGradeSevenNames(viceMasters);
    const std::u16string members =
        FormatUIString(kMemberCountText, {DecimalText(league.MemberCount()),
                                          DecimalText(CLeagueManager::FindGlobalEntryValue(league.Level()))});
    InvokeRoot("SetProperties",
               VScaleformValueArg{DecimalText(league.Level()),
                                  FormatUnitText(kFundsUnitKind, static_cast<int32_t>(league.amount)),
                                  league.masterName, viceMasters, members});
}

int32_t LeagueInfoDialog_cl::GetExpPercent(uint8_t level, int64_t experience)
{
    if (level == kHighestLeagueLevel) return 100;
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return 0;
    for (const tb_League_Info& row : tables->GetTable<tb_League_Info>())
    {
        if (row.level != level) continue;
        if (row.experienceNeeded == 0) return 0;
        return static_cast<int32_t>(static_cast<double>(experience) / row.experienceNeeded * 100.0);
    }
    return 0;
}

LeagueInfoDialog_cl* LeagueInfoDialog_cl::FindOpen()
{
    LeagueInfoDialog_cl* window = FindDialog<LeagueInfoDialog_cl>();
    return IsOpenDialog(window) ? window : nullptr;
}

void LeagueInfoDialog_cl::RefreshNotice()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    InvokeRoot("SetLeagueNotic", VScaleformValueArg{VScaleformValue(leagues.GetMyLeague().notice.c_str())});
}

void LeagueInfoDialog_cl::RefreshRecruitNotice()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    const std::u16string& recruit = leagues.GetMyLeague().introduction;
    const std::u16string shown = recruit.empty() ? GetUIString(kNoRecruitNoticeText) : recruit;
    InvokeRoot("SetRecruitNotic", VScaleformValueArg{VScaleformValue(shown.c_str())});
}

// The pop-up takes the name of position 1 twice more after the three names.
void LeagueInfoDialog_cl::RefreshPositionNames()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    const auto& names = leagues.GetMyLeague().positionNames;
    m_positionNameEdits = {names[2], names[1], names[0]};
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupTitleName",
                VScaleformValueArg{names[2], names[1], names[0], names[0], names[0]});
}

void LeagueInfoDialog_cl::RefreshPermissions()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    ResetEdits();
    SendPermissionDropdown();
    ShowEditedPosition();
}

void LeagueInfoDialog_cl::ResetEdits()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    for (int32_t position = 0; position < CLeagueManager::kGradeCount; ++position)
    {
        m_editRights[static_cast<size_t>(position)] = leagues.GetGradeRights(position);
        m_editAllowances[static_cast<size_t>(position)] = leagues.GetGradeWithdrawal(position);
    }
    m_editPosition = kFirstEditedPosition;
}

void LeagueInfoDialog_cl::SendPermissionDropdown() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    std::vector<int32_t> positions(std::begin(kFixedDropdownPositions), std::end(kFixedDropdownPositions));
    for (int32_t custom = 3; custom >= 1; --custom)
        if (!leagues.GetMyLeague().positionNames[static_cast<size_t>(custom - 1)].empty()) positions.push_back(custom);
    VScaleformMovieInstance* movie = GetMovieValue(kMasterPopupClip).GetMovie();
    VScaleformValue entries;
    if (!movie || !movie->CreateArray(entries)) return;
    for (const int32_t position : positions)
        entries.PushBack(VScaleformValue(leagues.GetLeagueText(position)));
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupPermissionDropdownMenu", VScaleformValueArg{entries});
}

void LeagueInfoDialog_cl::ShowEditedPosition() const
{
    const uint32_t rights = m_editRights[static_cast<size_t>(m_editPosition)];
    VScaleformValueArg checks(static_cast<uint32_t>(std::size(kCheckButtonRights)));
    for (uint32_t button = 0; button < std::size(kCheckButtonRights); ++button)
        checks.Set(button, VScaleformValue((rights & kCheckButtonRights[button]) != 0));
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterCheckBtn", checks);
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterWithdrawal",
                VScaleformValueArg{m_editAllowances[static_cast<size_t>(m_editPosition)]});
}

void LeagueInfoDialog_cl::RefreshOpenState()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    InvokeMovie(kMasterPopupClip, "SetPublicToggleSetting", VScaleformValueArg{leagues.GetMyLeague().openFlag != 0});
}
