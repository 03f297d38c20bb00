/*
 * Keeps the arena's daily schedule and the state of the player's own matching, and passes both on
 * to the view. ReceiveArenaInfo fills the schedule; TickSchedule then rolls it over, raises alarms
 * and refreshes the lobby. The matching messages move a phase from none to accepted to found, and
 * Reset takes it back without touching the schedule. Nothing here needs a view to keep its state,
 * but without one there is no server time, so the schedule stands still.
 */
#include "GameClient/Manager/BattleArenaMatchState.h"

#include <cstdio>

#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/IBattleArenaView.h"

namespace
{
// Times come in pairs: window n starts at index 2n and ends at 2n + 1.
constexpr size_t kWindowCount = BattleArenaMatchState::kScheduleTimes / 2;

// A count of the schedule texts, at least two digits.
std::u16string TwoDigits(int64_t value)
{
    char digits[24];
    std::snprintf(digits, sizeof(digits), "%02lld", static_cast<long long>(value));
    return std::u16string(digits, digits + std::char_traits<char>::length(digits));
}
} // namespace

// A result of 0 means that the time is not known, and the schedule functions give up on it.
int64_t BattleArenaMatchState::PositiveServerTime() const
{
    const int64_t now = m_view ? m_view->GetServerTime() : 0;
    return now > 0 ? now : 0;
}

std::u16string BattleArenaMatchState::FormatText(uint16_t textId, std::initializer_list<std::u16string> args) const
{
    return m_view ? m_view->FormatText(textId, args) : std::u16string();
}

void BattleArenaMatchState::ReceiveArenaInfo(const ScheduleTimes& times)
{
    const int64_t now = PositiveServerTime();
    // Without a time the passed marks cannot be set, so the message is dropped and the schedule
    // held before stays.
    if (now == 0) return;
    m_times.fill(0);
    m_startMarks.fill(false);
    m_passedMarks.fill(false);
    for (size_t window = 0; window < kWindowCount; ++window)
    {
        const size_t start = 2 * window;
        // A window with only one of its times given stays at 0 in both.
        if (times[start] <= 0 || times[start + 1] <= 0) continue;
        for (size_t index : {start, start + 1})
        {
            m_times[index] = times[index];
            m_startMarks[index] = IsStartIndex(index);
            // Times already behind us count as announced, so a player who arrives late gets no
            // alarm for them.
            m_passedMarks[index] = times[index] <= now;
        }
    }
    if (m_view) m_view->RefreshOpenLobby();
    m_scheduleKnown = true;
}

bool BattleArenaMatchState::AllWindowsEnded(int64_t now) const
{
    // An end equal to now has not passed yet, so the schedule does not roll in a window's last
    // second.
    for (size_t window = 0; window < kWindowCount; ++window)
        if (!IsWindowSet(window) || m_times[2 * window + 1] >= now) return false;
    return true;
}

void BattleArenaMatchState::RollScheduleOneDay(int64_t now)
{
    for (size_t index = 0; index < kScheduleTimes; ++index)
    {
        if (m_times[index] > 0) m_times[index] += kSecondsPerDay;
        m_startMarks[index] = IsStartIndex(index);
        // The marks are worked out anew, so the moved times can raise their alarms again. One that
        // is still not ahead of now after the move counts as passed and stays silent.
        m_passedMarks[index] = m_times[index] > 0 && m_times[index] <= now;
    }
}

// At most one time per tick; the later ones follow on the next ticks.
void BattleArenaMatchState::AnnounceFirstReached(int64_t now)
{
    for (size_t index = 0; index < kScheduleTimes; ++index)
    {
        if (m_times[index] <= 0 || m_times[index] > now || m_passedMarks[index]) continue;
        const std::u16string text = FormatText(m_startMarks[index] ? kOpenedAlarmText : kClosedAlarmText, {});
        if (m_view) m_view->SetQuickMenuArenaAlarm(text);
        m_passedMarks[index] = true;
        return;
    }
}

void BattleArenaMatchState::TickSchedule()
{
    const int64_t now = PositiveServerTime();
    const CServerOptionManager& switches = CServerOptionManager::GetInstance();
    const bool operationOn = switches.GetServerOption(CServerOptionManager::kBattleOperationOption) != 0;
    if (now == 0 || !operationOn || !switches.IsLoaded() || !m_scheduleKnown) return;
    // Rolled before announcing, so the alarms and the lobby text below work with the new day's
    // times.
    if (AllWindowsEnded(now)) RollScheduleOneDay(now);
    AnnounceFirstReached(now);
    if (!m_view) return;
    std::u16string info;
    GetScheduleText(kArenaContent, info);
    m_view->UpdateOpenLobby(IsMatchingAvailable(kArenaContent), info);
    m_view->UpdateOpenWaitDialog();
}

bool BattleArenaMatchState::IsMatchingAvailable(int32_t kind) const
{
    const int64_t now = PositiveServerTime();
    if (kind != kArenaContent || now == 0 || m_matchingPhase != kPhaseNone || !m_scheduleKnown) return false;
    // Both ends belong to the window: one from 1000 to 4600 accepts 1000 and 4600. A matching
    // already under way has ruled it out above.
    for (size_t window = 0; window < kWindowCount; ++window)
        if (IsWindowSet(window) && m_times[2 * window] <= now && now <= m_times[2 * window + 1]) return true;
    return false;
}

void BattleArenaMatchState::GetScheduleText(int32_t kind, std::u16string& text) const
{
    text.clear();
    const int64_t now = PositiveServerTime();
    if (kind != kArenaContent || now == 0 || !m_scheduleKnown) return;
    for (size_t index = 0; index < kScheduleTimes; ++index)
    {
        if (m_times[index] <= 0 || m_times[index] <= now) continue;
        // With 3725 seconds left the text gets 01, 02 and 05.
        const int64_t left = m_times[index] - now;
        text = FormatText(IsStartIndex(index) ? kUntilStartText : kUntilEndText,
                          {TwoDigits(left / 3600), TwoDigits(left % 3600 / 60), TwoDigits(left % 60)});
        return;
    }
    text = FormatText(kNoMoreWindowText, {});
}

void BattleArenaMatchState::GetRemainingTimeText(int32_t kind, std::u16string& text) const
{
    text.clear();
    const int64_t now = PositiveServerTime();
    if (kind != kArenaContent || now == 0 || !m_scheduleKnown) return;
    // Stays 0 when no window is open, which gives 00 and 00. Hours are not split off, so 5400
    // seconds give 90 and 00.
    int64_t left = 0;
    for (size_t window = 0; window < kWindowCount; ++window)
    {
        if (!IsWindowSet(window) || m_times[2 * window] > now || now > m_times[2 * window + 1]) continue;
        left = m_times[2 * window + 1] - now;
        break;
    }
    text = FormatText(kRemainingTimeText, {TwoDigits(left / 60), TwoDigits(left % 60)});
}

void BattleArenaMatchState::Release()
{
    Reset();
}

void BattleArenaMatchState::Reset()
{
    m_matchingPhase = kPhaseNone;
    m_matchState = 0;
    m_matchMazeId = 0;
    m_participants.clear();
}

void BattleArenaMatchState::ResetMatching(bool closeDialog)
{
    Reset();
    if (closeDialog && m_view) m_view->CloseOpenWaitDialog();
}

void BattleArenaMatchState::ReceiveMatchingEnter()
{
    m_matchingPhase = kPhaseAccepted;
    if (m_view) m_view->ShowMatchingWait();
}

void BattleArenaMatchState::ReceiveMatchingExit(int32_t memberId, uint8_t reason)
{
    if (reason == kExitReasonNotified && m_view) m_view->ShowMatchingLeftNotice();
    // The player's own exit ends the wait, as does an exit without a view to tell whose it is.
    // Another member's exit ends it only when fewer than kMinimumParticipants remain.
    bool over = true;
    if (!m_view || memberId != m_view->GetMyPlayerId())
    {
        m_participants.erase(memberId);
        over = m_participants.size() < kMinimumParticipants;
    }
    if (!over) return;
    if (m_view) m_view->EndMatchingWait();
    ResetMatching(false);
}

void BattleArenaMatchState::ReceiveMatchComplete(const ArenaMatchCompleteInfo& match)
{
    m_matchingPhase = kPhaseFound;
    m_matchState = kMatchLoading;
    m_participants.clear();
    m_matchMazeId = match.mazeId;
    // Filled before the view calls below, which read the participants. A member id listed twice
    // keeps its first entry.
    for (const ArenaMemberInfo& member : match.members) m_participants.emplace(member.memberId, member);
    if (m_view) m_view->ShowMatchFound();
    CBattleOperationManager::GetInstance().PrepareOperation(m_matchMazeId);
    if (!m_view) return;
    m_view->ShowMatchOnLoadingScreen(kArenaContent, m_matchMazeId, m_participants);
    m_view->PrepareBattleHud();
    m_view->ShowMatchFoundPopup(CForceMgr::GetInstance().IsMatchedMaze());
}

void BattleArenaMatchState::SetMatchingState(int32_t state)
{
    // Kept for every state, even without a view; only two of the states also make the view act.
    m_matchState = state;
    if (!m_view) return;
    if (state == kMatchWaitingStart)
        m_view->HoldForMatchStart();
    else if (state == kMatchStarted)
        m_view->ReleaseAtMatchStart();
}

// The pointer leads into m_participants, so it must not be kept past a member's exit, a new match
// or a Reset.
const ArenaMemberInfo* BattleArenaMatchState::FindMember(int32_t memberId) const
{
    const auto found = m_participants.find(memberId);
    return found == m_participants.end() ? nullptr : &found->second;
}
