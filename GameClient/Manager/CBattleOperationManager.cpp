/*
 * Keeps the client's picture of one arena match, from the matched maze to the result dialog, and
 * passes changes to the HUD through m_view. PrepareOperation wipes the old match, operation states
 * then overwrite the scores and members, and kills and member scores feed the revive wait. The
 * result comes last and starts a small state machine that OnHandleCallback moves on frame by
 * frame. HUD calls stand behind a null test, so the match state is kept even while no view is set.
 */
#include "GameClient/Manager/CBattleOperationManager.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/IBattleOperationView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <string>

namespace
{
// Answers 0 without an object manager, and the callers take 0 as "no local player".
uint32_t ArenaMyPlayerId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0;
}

// The seconds a death in the arena maze waits before revival, before the earlier revivals add theirs.
int32_t BaseReviveSeconds(const tb_Maze_Info& maze)
{
    return maze.f9_11[0];
}

std::u16string CountText(int32_t count)
{
    return OS::Utf8ToUtf16(std::to_string(count));
}

CPlayer* FindArenaPlayer(uint32_t id)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetPlayer(id) : nullptr;
}
} // namespace

void CBattleOperationManager::Release()
{
    Reset();
    // Reset leaves the HUD flag alone, so the HUD is hidden separately.
    HideBattleHud();
}

// Drops the match data but leaves the view, the HUD flag and the last result kind. Clearing
// m_timerStarted lets the next match start its own timer, and the members must go too, or
// AnnounceCountRises would compare the new match with the old one.
void CBattleOperationManager::Reset()
{
    m_timerStarted = false;
    m_scoreA = 0;
    m_scoreB = 0;
    m_members.clear();
    m_killLines.clear();
    m_resultState = kNoResult;
    m_matchMazeId = 0;
    m_results.clear();
    m_reviveCounts.clear();
    m_reviveWait = 0;
    m_deathTime = 0;
}

// Without the local player the board stays empty and the maze is not taken.
void CBattleOperationManager::PrepareOperation(int32_t mazeId)
{
    // Stands before the early return below, so when that return is taken the old match is gone and
    // the maze id is 0.
    Reset();
    if (m_view && m_view->HasScoreBoard())
    {
        m_view->SetScoreBoardLayout(1, 0);
        const CObjectMng* objects = CObjectMng::GetInstance();
        const CPlayer* me = objects ? objects->GetPlayer(objects->GetMyPlayerID()) : nullptr;
        if (!me) return;
        m_view->SetScoreBoardRow(0, 0, me->GetClassId(), me->GetPromotionLevel(), std::u16string(), 0, 0);
        for (int32_t row = 1; row < kPreparedRows; ++row) m_view->SetScoreBoardRow(row, 0, 1, 0, std::u16string(), 0, 0);
    }
    // Also reached without a view or a score board: the revive wait depends on this id, not on the
    // HUD.
    m_matchMazeId = mazeId;
}

void CBattleOperationManager::ReceiveOperationInfo(const OperationInfo& info)
{
    m_scoreA = info.ScoreA();
    m_scoreB = info.ScoreB();
    const int32_t remaining = info.RemainingSeconds();
    // Passes once per match, since only Reset clears m_timerStarted. While the view lacks the
    // timer or the board, a later state tries again.
    if (m_view && !m_timerStarted && m_view->HasScoreTimer() && m_view->HasScoreBoard())
    {
        m_timerStarted = true;
        m_view->StartScoreTimer(remaining);
        m_view->SetScoreBoardLayout(1, static_cast<int32_t>(info.members.size()));
    }
    if (m_view) m_view->UpdateScoreTimer(remaining, m_scoreA, m_scoreB);
    // Must run before m_members is replaced below, because it compares the new counts with the
    // stored ones.
    AnnounceCountRises(info);
    for (size_t i = 0; i < info.members.size(); ++i)
    {
        const OperationMemberInfo& member = info.members[i];
        // Stands before the board check, so overhead values are set even when there is no score
        // board.
        if (CPlayer* player = FindArenaPlayer(static_cast<uint32_t>(member.memberId)))
            player->SetHeadUpValues(1, member.overheadValue);
        if (!m_view || !m_view->HasScoreBoard()) continue;
        // A member that the match state does not know still gets its row, with class 0.
        const ArenaMemberInfo* participant = BattleArenaMatchState::GetInstance().FindMember(member.memberId);
        m_view->SetScoreBoardRow(static_cast<int32_t>(i), member.boardValue, participant ? participant->ClassByte() : 0,
                                 0, member.name, member.count, member.boardFlag);
    }
    m_members = info.members;
}

// A member whose count rose since the last state is announced; a member beyond the last state's is not.
void CBattleOperationManager::AnnounceCountRises(const OperationInfo& info)
{
    if (!m_view) return;
    std::vector<std::u16string> notices;
    // Old and new are matched by position, not by member id. Stored counts 2, 5 and new counts 3,
    // 5 give one notice, for the first member.
    for (size_t i = 0; i < info.members.size() && i < m_members.size(); ++i)
    {
        const OperationMemberInfo& member = info.members[i];
        if (m_members[i].count < member.count)
            notices.push_back(m_view->FormatText(kCountRiseNotice, {member.name, CountText(member.count)}));
    }
    if (!notices.empty()) m_view->ShowNotices(notices);
}

void CBattleOperationManager::HideBattleHud()
{
    m_battleHudShown = false;
    if (m_view) m_view->HideBattleHud();
}

int32_t CBattleOperationManager::GetReviveCount(int32_t memberId) const
{
    // A lookup with find adds no entry for an unknown member, as operator[] would; it reads as 0.
    const auto found = m_reviveCounts.find(memberId);
    return found != m_reviveCounts.end() ? found->second : 0;
}

int32_t CBattleOperationManager::GetReviveWaitLeft() const
{
    // With a wait of 16 and a death at 1000, a clock of 1006 gives 10 and one of 1020 gives 0.
    const int64_t now = m_view ? m_view->GetServerTime() : 0;
    const int64_t elapsed = now > m_deathTime ? now - m_deathTime : 0;
    const int64_t left = static_cast<int64_t>(m_reviveWait) - elapsed;
    return left > 0 ? static_cast<int32_t>(left) : 0;
}

void CBattleOperationManager::OnCharacterKilled(uint32_t victimId, uint32_t killerId)
{
    if (victimId != 0 && victimId == ArenaMyPlayerId())
    {
        m_deathTime = m_view ? m_view->GetServerTime() : 0;
        // Cleared first, so a death in a maze without a table row has no wait.
        m_reviveWait = 0;
        const GameTableManager* tables = GameTableManager::GetInstance();
        if (const tb_Maze_Info* maze = tables ? tables->GetMazeInfo(static_cast<uint16_t>(m_matchMazeId)) : nullptr)
        {
            // With a base of 5 and two earlier revivals the sum is 2 * 5 + 5 = 15, stored as 16;
            // six earlier ones make 35, stored as 30.
            const int32_t wait = GetReviveCount(static_cast<int32_t>(victimId)) * kSecondsPerRevival +
                                 BaseReviveSeconds(*maze);
            m_reviveWait = wait > kMaxReviveWait ? kMaxReviveWait : wait + 1;
        }
    }
    // Comes after the wait is set, so the local player's wait starts even when the killer is not
    // in the world.
    if (!FindArenaPlayer(victimId) || !FindArenaPlayer(killerId)) return;
    m_killLines.push_back({killerId, victimId});
    if (m_view) m_view->AddKillLine(killerId, victimId);
}

void CBattleOperationManager::ReceiveMemberScore(int32_t memberId, int32_t value, int32_t reviveCount)
{
    CPlayer* player = FindArenaPlayer(static_cast<uint32_t>(memberId));
    if (!player) return;
    const auto member = std::find_if(m_members.begin(), m_members.end(),
                                     [memberId](const OperationMemberInfo& m) { return m.memberId == memberId; });
    // Keeps the stored member in step with the overhead display until the next operation state
    // replaces the list.
    if (member != m_members.end()) member->overheadValue = value;
    player->SetHeadUpValues(1, value);
    // OnCharacterKilled reads this count back for the next death's wait.
    SetReviveCount(memberId, reviveCount);
}

void CBattleOperationManager::ReceiveOperationResult(std::vector<OperationResultInfo> results, uint8_t resultKind)
{
    m_resultKind = resultKind;
    // Must be filled before PostReward runs, which searches it through FindMyResult.
    m_results = std::move(results);
    if (m_view) m_view->RemoveScoreTimer();
    m_resultState = kResultWaitingForPopup;
    if (m_view) m_view->OpenResultPopup();
    PostReward();
}

// The item's name, with " x count" from two on; nothing without a reward or an item with a name.
void CBattleOperationManager::PostReward()
{
    const OperationResultInfo* mine = FindMyResult();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!m_view || !mine || mine->rewardCount < 1 || !tables) return;
    const std::u16string name = tables->GetItemName(static_cast<uint32_t>(mine->rewardItemId));
    if (name.empty()) return;
    m_view->PostRewardLine(mine->rewardCount >= 2 ? name + u" x " + CountText(mine->rewardCount) : name);
}

// The pointer leads into m_results, so it goes stale with the next result or Reset.
const OperationResultInfo* CBattleOperationManager::FindMyResult() const
{
    const uint32_t me = ArenaMyPlayerId();
    if (me == 0) return nullptr;
    for (const OperationResultInfo& result : m_results)
        if (static_cast<uint32_t>(result.memberId) == me) return &result;
    return nullptr;
}

const OperationResultInfo* CBattleOperationManager::GetResult(size_t index) const
{
    return index < m_results.size() ? &m_results[index] : nullptr;
}

void CBattleOperationManager::OnHandleCallback(IVisCallbackDataObject_cl*)
{
    if (m_resultState != kResultWaitingForPopup || !m_view || !m_view->IsPlaySceneActive()) return;
    // While the pop-up is still open, or when the dialog could not be shown, the state stays at
    // waiting and the next frame tries again.
    if (m_view->IsResultPopupCurrent() || !m_view->ShowResultDialog()) return;
    HideBattleHud();
    m_resultState = kResultShown;
}
