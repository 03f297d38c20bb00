// The play scene's handlers of the league's progress, board and history (main 34): the league's figures and
// experience, the posts of the league board (the player's own with the board-post cool-down) and the entries the
// server appends to the league history. The league is the league manager's; these handlers redraw the league
// window's parts.
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"

#include <algorithm>

namespace
{
// The player posted again before the board-post cool-down ran out: the seconds left.
constexpr int32_t kBoardCoolDownResult = 57022;

void StoreBoardPost(const STLeagueBoardInfo& post)
{
    CLeagueManager::GetInstance().SetBoard(&post);
    if (const LeagueInfoDialog_cl* window = LeagueInfoDialog_cl::FindOpen()) window->RefreshBoard();
}
} // namespace

// The league's figures changed: the main page redraws what changed, the card and the experience on the window's
// next update.
void PlayScene::receive_eSUB_CMD_LEAGUE_INFO_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INFO_UPDATE");
    STLeagueInfoUpdate figures;
    if (!ReadRecord(packet, figures)) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    const STLeagueInfo& league = leagues.GetMyLeague();
    const bool mainChanged = league.leagueId != figures.leagueId || league.value1 != figures.value1 ||
                             league.amount != figures.value2 || league.value3 != figures.value3;
    const bool cardChanged = league.value7 != figures.value4;
    const bool expChanged = league.value4 != figures.value5;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INFO_UPDATE card(%d,%d), gold(%d), exp(%d)",
                                      figures.value4 & 0xFFFF, (figures.value4 >> 16) & 0xFFFF,
                                      static_cast<int32_t>(figures.value2), static_cast<int32_t>(figures.value5));
    leagues.UpdateFigures(figures);
    LeagueInfoDialogEx_cl* window = FindDialog<LeagueInfoDialogEx_cl>();
    if (!window) return;
    if (mainChanged && window->IsOpen()) window->RefreshLeagueHeader();
    if (cardChanged) window->AddRefreshBits(LeagueInfoDialog_cl::kRefreshCard);
    if (expChanged) window->AddRefreshBits(LeagueInfoDialog_cl::kRefreshMainPage);
}

void PlayScene::receive_eSUB_CMD_LEAGUE_EXP(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_EXP");
    const uint8_t gained = packet.ReadByte();
    if (packet.HasError()) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    leagues.AddExperience(gained);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_EXP getExp(%d) curExp(%d)", gained,
                                      static_cast<int32_t>(leagues.GetMyLeague().value4));
    if (LeagueInfoDialog_cl* window = LeagueInfoDialog_cl::FindOpen()) window->AddRefreshBits(LeagueInfoDialog_cl::kRefreshMainPage);
}

// The league reached a new level, with its skill points and the skill values of its eight slots.
void PlayScene::receive_eSUB_CMD_LEAGUE_LEVLEUP(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_LEVLEUP");
    packet.ReadInt();
    const uint8_t level = packet.ReadByte();
    const uint8_t skillPoints = packet.ReadByte();
    STLeagueLevelUpInfo slots;
    if (!ReadRecord(packet, slots)) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    leagues.SetLevelAndSkills(level, skillPoints, slots.values);
    if (LeagueInfoDialogEx_cl* window = FindDialog<LeagueInfoDialogEx_cl>()) window->OnLeagueLevelUp();
}

// A league skill learned, with the league's money and skill points after it.
void PlayScene::receive_eSUB_CMD_LEAGUE_SKILL_LEARN(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_SKILL_LEARN");
    STLeagueSkillLearnInfo learned;
    if (!ReadRecord(packet, learned)) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    leagues.ReceiveSkillLearn(learned.slot);
    leagues.SetFundsAndSkillPoints(learned.value5, learned.values[2]);
    if (LeagueInfoDialogEx_cl* window = FindDialog<LeagueInfoDialogEx_cl>())
        window->AddRefreshBits(LeagueInfoDialog_cl::kRefreshFunds);
}

// Another member's post (or a changed one) on the league board.
void PlayScene::receive_eSUB_CMD_LEAGUE_BOARD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_BOARD");
    STLeagueBoardInfo post;
    if (!ReadRecord(packet, post)) return;
    if (post.value4 != 0 || !CLeagueManager::GetInstance().IsInLeague()) return;
    StoreBoardPost(post);
}

// The answer to the player's own post: stored with the cool-down restarted from its time, or refused with the
// minutes the cool-down has left.
void PlayScene::receive_eSUB_CMD_LEAGUE_BOARD_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_BOARD_RES");
    STLeagueBoardInfo post;
    packet >> post;
    const int64_t secondsLeft = packet.ReadInt64();
    if (packet.HasError()) return;
    if (post.value4 == 0)
    {
        CLeagueManager& leagues = CLeagueManager::GetInstance();
        if (!leagues.IsInLeague()) return;
        StoreBoardPost(post);
        leagues.SetBoardCoolDown(leagues.BoardCoolDownAfter(post.value3));
        return;
    }
    if (post.value4 != kBoardCoolDownResult)
    {
        OpenServerPopup(post.value4);
        return;
    }
    const std::u16string minutes = DecimalText(secondsLeft > 0 ? std::max<int64_t>(1, secondsLeft / 60) : secondsLeft);
    OpenServerPopup(kBoardCoolDownResult, minutes.c_str());
}

// An entry of the league history, kept whether or not the player is in a league; the history stays newest first.
void PlayScene::receive_eSUB_CMD_LEAGUE_RECORD_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_RECORD_UPDATE");
    STLeagueRecordInfo record;
    if (!ReadRecord(packet, record)) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    leagues.UpdateRecords(&record);
    const uint64_t start = OS::GetMonotonicMicroseconds();
    leagues.SortHistory();
    const double seconds = static_cast<double>(OS::GetMonotonicMicroseconds() - start) / 1'000'000.0;
    CDebugLog::GetInstance()->ShowLog(0, "Add LeagueHistory current_count(%d) sort_time(%.3f)",
                                      static_cast<int32_t>(leagues.GetHistory().size()), seconds);
}
