// The play scene's handlers of the league list and the applications (main 34): the league list and the search
// result, the answer to the player's application, and the applicants who arrive, are refused or withdraw. The
// lists are the league manager's; these handlers redraw the list dialog, the applicant dialog and the league
// window's new-applicant mark.
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"
#include "GameClient/UI/League/LeagueListDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

namespace
{
// The application refused because the player left a league too recently: the seconds until it may apply again.
constexpr int32_t kApplyCoolDownResult = 57025;

// The league list and the applied leagues take the message's entries in place of the ones they held.
void StoreLeagueList(const STLeagueListInfo& list)
{
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    leagues.ClearLeagueList();
    for (const STLeagueListEntry& entry : list.leagues)
        leagues.ReceiveLeagueList(&entry);
    leagues.ClearAppliedLeagues();
    for (const int32_t leagueId : list.values.values)
        leagues.AddAppliedLeague(leagueId);
}

void RefreshOpenLeagueList()
{
    const LeagueListDialog_cl* dialog = FindDialog<LeagueListDialog_cl>();
    if (IsOpenDialog(dialog)) dialog->RefreshList();
}
} // namespace

// The list the player asked for: the list dialog opens with it, or redraws when it is open.
void PlayScene::receive_eSUB_CMD_LEAGUE_LIST(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_LIST");
    STLeagueListInfo list;
    if (!ReadRecord(packet, list)) return;
    StoreLeagueList(list);
    LeagueListDialog_cl* dialog = FindDialog<LeagueListDialog_cl>();
    if (!dialog) return;
    dialog->SetRequestPending(false);
    if (dialog->IsOpen())
        dialog->RefreshList();
    else if (InGamePanel_cl* panel = ::GetInGamePanel())
        panel->Toggle(LeagueListDialog_cl::kDialogType, nullptr);
}

// A search result replaces the list too, but only an open list dialog shows it.
void PlayScene::receive_eSUB_CMD_LEAGUE_SEARCH(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_SEARCH");
    STLeagueListInfo list;
    if (!ReadRecord(packet, list)) return;
    if (LeagueListDialog_cl* dialog = FindDialog<LeagueListDialog_cl>()) dialog->SetRequestPending(false);
    StoreLeagueList(list);
    RefreshOpenLeagueList();
}

// The answer to the player's application: a listed league becomes one the player applied to; a refusal for
// leaving a league too recently names the hours left.
void PlayScene::receive_eSUB_CMD_LEAGUE_APPLICANT_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_APPLICANT_RES");
    STLeagueApplicantInfo record;
    packet >> record;
    const int64_t secondsLeft = record.value5 == kApplyCoolDownResult ? packet.ReadInt64() : 0;
    if (packet.HasError()) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (record.value5 == 0)
    {
        if (!leagues.GetApplication(record.leagueId)) return;
        leagues.AddAppliedLeague(record.leagueId);
        RefreshOpenLeagueList();
        return;
    }
    if (!GetMessageBox()) return;
    if (record.value5 != kApplyCoolDownResult)
    {
        OpenServerPopup(record.value5);
        return;
    }
    if (secondsLeft <= 0) return;
    const std::u16string hours = DecimalText(std::max<int64_t>(1, secondsLeft / 3'600));
    OpenServerPopup(kApplyCoolDownResult, hours.c_str());
}

// A player applied to the player's league: the applicant dialog shows it at once, otherwise the league window
// marks that applicants are new.
void PlayScene::receive_eSUB_CMD_LEAGUE_APPLICANT_ADD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_APPLICANT_ADD");
    STLeagueApplicantInfo record;
    if (!ReadRecord(packet, record)) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    leagues.AddApplicant(&record);
    const LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>();
    const bool shown = IsOpenDialog(applicants);
    if (shown) applicants->RefreshList();
    leagues.SetNewApplicant(!shown);
    const LeagueInfoDialogEx_cl* window = FindDialog<LeagueInfoDialogEx_cl>();
    if (!shown && IsOpenDialog(window)) window->RefreshNewApplicantMark();
}

// The answer to the player's refusal of an applicant.
void PlayScene::receive_eSUB_CMD_LEAGUE_APPLICANT_REJECT_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_APPLICANT_REJECT_RES");
    STFourIntInfo record;
    if (!ReadRecord(packet, record)) return;
    if (record.values[3] != 0) OpenServerPopup(record.values[3]);
    if (LeagueApplicantDialog_cl* dialog = FindDialog<LeagueApplicantDialog_cl>()) dialog->SetRequestPending(false);
}

// An applicant is gone (accepted, refused or withdrawn), whether or not the player is in a league.
void PlayScene::receive_eSUB_CMD_LEAGUE_APPLICANT_DELETE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_APPLICANT_DELETE");
    const auto charId = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError()) return;
    CLeagueManager::GetInstance().DeleteApplicant(charId);
    LeagueApplicantDialog_cl* dialog = FindDialog<LeagueApplicantDialog_cl>();
    if (!dialog) return;
    if (dialog->IsOpen()) dialog->RefreshList();
    dialog->SetRequestPending(false);
}
