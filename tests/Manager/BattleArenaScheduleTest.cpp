// The battle arena's daily opening schedule against the server clock: which openings and closings the quick menu
// announces, the daily roll, whether matching is open, and the countdown texts of the lobby and the wait dialog;
// and a match's way from the accepted request through the participants leaving, the match found and its start.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/IBattleArenaView.h"

namespace
{
// A whole number of 86400-second days, so the time of day starts from zero here.
constexpr int64_t kDay = 20000 * int64_t{86400};
// Hours may pass 23 to reach the following day: At(36) is noon of the next day, 129600 seconds
// after kDay.
constexpr int64_t At(int64_t hours, int64_t minutes = 0, int64_t seconds = 0)
{
    return kDay + hours * 3600 + minutes * 60 + seconds;
}

// Start and end alternate: even indices open a window and odd ones close it, so indices 0 and 1
// are the window from 12:00 to 13:00.
const BattleArenaMatchState::ScheduleTimes kThreeWindows = {At(12), At(13), At(18), At(19), At(21), At(22)};

// The clock and the texts the arena asks for; a text reads as its id and its arguments, split by "|".
class RecordingArenaView final : public IBattleArenaView
{
public:
    // Stands still until a test moves it, which lets a test hit an exact second.
    int64_t now = 0;
    std::vector<std::u16string> alarms;
    int32_t lobbyUpdates = 0;
    bool lastMatchEnabled = false;

    int64_t GetServerTime() const override { return now; }
    // With id 60576 and the arguments 01, 02 and 03 the result is "60576|01|02|03". Copying the
    // digits one by one into 16-bit characters is enough, as they are plain ASCII.
    std::u16string FormatText(uint16_t textId, std::initializer_list<std::u16string> args) const override
    {
        const std::string id = std::to_string(textId);
        std::u16string text(id.begin(), id.end());
        for (const std::u16string& arg : args) text += u"|" + arg;
        return text;
    }
    // The texts pile up and are not cleared between ticks, so a test compares the full history and
    // notices a repeated alarm.
    void SetQuickMenuArenaAlarm(const std::u16string& text) override { alarms.push_back(text); }
    void RefreshOpenLobby() override {}
    void UpdateOpenLobby(bool matchEnabled, const std::u16string&) override
    {
        ++lobbyUpdates;
        lastMatchEnabled = matchEnabled;
    }
    void UpdateOpenWaitDialog() override {}
    void ShowMatchingWait() override { ++waitsShown; }
    void CloseOpenWaitDialog() override { ++waitsClosed; }
    int32_t GetMyPlayerId() const override { return myId; }
    void ShowMatchingLeftNotice() override { ++leftNotices; }
    void EndMatchingWait() override { ++waitsEnded; }
    void ShowMatchFound() override { ++matchesFound; }
    // Keeps the names of the latest call only. The map iterates by ascending member id, so the
    // names come out in that order however the match listed them.
    void ShowMatchOnLoadingScreen(int32_t contentKind, int32_t mazeId,
                                  const std::map<int32_t, ArenaMemberInfo>& participants) override
    {
        loadingKind = contentKind;
        loadingMaze = mazeId;
        loadingNames.clear();
        for (const auto& [id, member] : participants) loadingNames.push_back(member.name);
    }
    void PrepareBattleHud() override { ++hudsPrepared; }
    void ShowMatchFoundPopup(bool forceMatch) override { foundPopups.push_back(forceMatch); }
    void HoldForMatchStart() override { ++holds; }
    void ReleaseAtMatchStart() override { ++releases; }
    int32_t waitsShown = 0;
    int32_t waitsClosed = 0;
    // Lies outside the ids 1 to 5 that the leaving test gives its participants, so the local
    // player's exit can be told apart from a listed member's.
    int32_t myId = 7;
    int32_t leftNotices = 0;
    int32_t waitsEnded = 0;
    int32_t matchesFound = 0;
    int32_t loadingKind = 0;
    int32_t loadingMaze = 0;
    std::vector<std::u16string> loadingNames;
    int32_t hudsPrepared = 0;
    std::vector<bool> foundPopups;
    int32_t holds = 0;
    int32_t releases = 0;
};

// The name may be left out where a test only counts participants.
ArenaMemberInfo ArenaMember(int32_t id, std::u16string name = u"")
{
    ArenaMemberInfo member;
    member.memberId = id;
    member.name = std::move(name);
    return member;
}

class BattleArenaScheduleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Value-initialised to zero, so the battle operation switch is the only one turned on.
        std::array<uint8_t, CServerOptionManager::kOptionCount> switches{};
        switches[CServerOptionManager::kBattleOperationOption] = 1;
        CServerOptionManager::GetInstance().ApplyServerOptions(switches);
        // The view is attached before any schedule arrives, because the arena takes the server
        // time from it.
        arena.SetView(&view);
        arena.Reset();
        // One second past midnight rather than zero: a schedule received while the clock reads 0
        // is ignored.
        view.now = At(0, 0, 1);
        // An all-zero schedule, so that each test begins without a window whatever ran before it.
        arena.ReceiveArenaInfo({});
    }
    void TearDown() override
    {
        // The arena is a singleton that outlives the fixture. It is reset while the view is still
        // attached, then detached so that it keeps no pointer to a destroyed view.
        arena.Reset();
        arena.SetView(nullptr);
        CServerOptionManager::GetInstance().ApplyServerOptions({});
    }
    // The clock moves first, since the tick reads it through the view.
    void TickAt(int64_t now)
    {
        view.now = now;
        arena.TickSchedule();
    }

    // The same object serves every test, so phase, members and schedule carry over unless SetUp
    // clears them.
    BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    RecordingArenaView view;
};

TEST_F(BattleArenaScheduleTest, AnnouncesEachOpeningAndClosingOnceAndRollsToTheNextDay)
{
    // One second before the first opening, so all six times still lie ahead on receipt and all six
    // get announced.
    view.now = At(11, 59, 59);
    arena.ReceiveArenaInfo(kThreeWindows);
    struct Step
    {
        int64_t now;
        std::vector<std::u16string> alarmsSoFar;
    };
    // Text 60574 announces an opening and 60575 a closing. A tick one second after a boundary adds
    // nothing, nor does 35:59:59; the seventh alarm at hour 36 is the next day's noon opening,
    // which appears only if the schedule has rolled.
    const std::vector<Step> steps = {
        {At(11, 59, 59), {}},
        {At(12), {u"60574"}},
        {At(12, 0, 1), {u"60574"}},
        {At(13), {u"60574", u"60575"}},
        {At(18), {u"60574", u"60575", u"60574"}},
        {At(19), {u"60574", u"60575", u"60574", u"60575"}},
        {At(21), {u"60574", u"60575", u"60574", u"60575", u"60574"}},
        {At(22), {u"60574", u"60575", u"60574", u"60575", u"60574", u"60575"}},
        {At(22, 0, 1), {u"60574", u"60575", u"60574", u"60575", u"60574", u"60575"}},
        {At(35, 59, 59), {u"60574", u"60575", u"60574", u"60575", u"60574", u"60575"}},
        {At(36), {u"60574", u"60575", u"60574", u"60575", u"60574", u"60575", u"60574"}},
    };
    for (const Step& step : steps)
    {
        TickAt(step.now);
        EXPECT_EQ(view.alarms, step.alarmsSoFar) << "at " << (step.now - kDay) << " s";
    }
    // Each time has moved by exactly one day, for example from At(12) to At(36); a second roll
    // would show as 172800 seconds.
    const BattleArenaMatchState::ScheduleTimes& rolled = arena.GetScheduleTimes();
    for (size_t index = 0; index < rolled.size(); ++index)
        EXPECT_EQ(rolled[index], kThreeWindows[index] + 86400) << index;
}

// At 12:30 the noon opening has already passed and stays silent, but the closing at 13:00 still
// lies ahead and is announced alone.
TEST_F(BattleArenaScheduleTest, ATimeReachedOnReceiptIsNotAnnounced)
{
    view.now = At(12, 30);
    arena.ReceiveArenaInfo(kThreeWindows);
    TickAt(At(12, 30));
    TickAt(At(12, 59, 59));
    EXPECT_TRUE(view.alarms.empty());
    TickAt(At(13));
    EXPECT_EQ(view.alarms, std::vector<std::u16string>{u"60575"});
}

// The third window has an end but no start. Its end is dropped too, so 22:00 brings no alarm and
// index 5 reads 0.
TEST_F(BattleArenaScheduleTest, AScheduleWithAnUnsetWindowIsNeverRolled)
{
    view.now = At(11);
    arena.ReceiveArenaInfo({At(12), At(13), At(18), At(19), 0, At(22)});
    // Hour 36 would bring a fifth alarm if the schedule had rolled; the list stays at the four
    // alarms of the two complete windows.
    for (int64_t now : {At(12), At(13), At(18), At(19), At(22), At(23), At(36)}) TickAt(now);
    EXPECT_EQ(view.alarms, (std::vector<std::u16string>{u"60574", u"60575", u"60574", u"60575"}));
    EXPECT_EQ(arena.GetScheduleTimes()[0], At(12));
    EXPECT_EQ(arena.GetScheduleTimes()[4], 0);
    EXPECT_EQ(arena.GetScheduleTimes()[5], 0);
}

// The check concerns the clock at the moment of receipt: moving it to 12:30 afterwards, inside the
// first window, does not bring the schedule back.
TEST_F(BattleArenaScheduleTest, AScheduleBeforeTheServerClockIsIgnored)
{
    view.now = 0;
    arena.ReceiveArenaInfo(kThreeWindows);
    view.now = At(12, 30);
    EXPECT_FALSE(arena.IsMatchingAvailable(BattleArenaMatchState::kArenaContent));
    EXPECT_EQ(arena.GetScheduleTimes()[0], 0);
}

// The switch goes off after the schedule was accepted, so the tick itself has to consult it.
// Neither an alarm nor a lobby update gets through.
TEST_F(BattleArenaScheduleTest, TheBattleOperationSwitchOffStopsTheAnnouncements)
{
    view.now = At(11);
    arena.ReceiveArenaInfo(kThreeWindows);
    CServerOptionManager::GetInstance().ApplyServerOptions({});
    TickAt(At(12));
    EXPECT_TRUE(view.alarms.empty());
    EXPECT_EQ(view.lobbyUpdates, 0);
}

TEST_F(BattleArenaScheduleTest, MatchingIsOpenOnlyInsideAWindowWithNoMatchingRunning)
{
    view.now = At(11);
    arena.ReceiveArenaInfo(kThreeWindows);
    struct Case
    {
        int64_t now;
        int32_t matchingPhase;
        int32_t kind;
        bool available;
    };
    // Both ends of a window count as open: 12:00:00 and 13:00:00 are available, 13:00:01 is not.
    // Inside a window, a running phase of 1 or a content kind of 1 still gives false.
    const std::vector<Case> cases = {
        {At(11, 59, 59), 0, 2, false}, {At(12), 0, 2, true},  {At(13), 0, 2, true},
        {At(13, 0, 1), 0, 2, false},   {At(18, 30), 0, 2, true}, {At(18, 30), 1, 2, false},
        {At(21, 30), 0, 1, false},     {At(22), 0, 2, true},  {At(22, 0, 1), 0, 2, false},
    };
    for (const Case& c : cases)
    {
        view.now = c.now;
        arena.SetMatchingPhase(c.matchingPhase);
        EXPECT_EQ(arena.IsMatchingAvailable(c.kind), c.available) << (c.now - kDay) << " s, phase " << c.matchingPhase;
    }
    arena.SetMatchingPhase(0);
    // The clock goes back from 22:00:01 to 12:10 here. The tick must hand the lobby the same
    // availability that the direct query gives inside a window.
    TickAt(At(12, 10));
    EXPECT_TRUE(view.lastMatchEnabled);
}

TEST_F(BattleArenaScheduleTest, TheScheduleTextCountsDownToTheNextStartOrEnd)
{
    view.now = At(11);
    arena.ReceiveArenaInfo(kThreeWindows);
    struct Case
    {
        int64_t now;
        std::u16string text;
    };
    // Before a window the text counts to its start: from 16:57:57 to 18:00 is 1 h 2 min 3 s.
    // Inside one it counts to the end, 30 minutes at 12:30. At 22:00 exactly the closing text
    // appears without numbers, although matching still counts as available in that second.
    const std::vector<Case> cases = {
        {At(16, 57, 57), u"60576|01|02|03"},
        {At(12, 30), u"60577|00|30|00"},
        {At(21, 59, 59), u"60577|00|00|01"},
        {At(22), u"60578"},
    };
    for (const Case& c : cases)
    {
        view.now = c.now;
        // Filled beforehand to show that the call replaces the text rather than appending to it.
        std::u16string text = u"stale";
        arena.GetScheduleText(BattleArenaMatchState::kArenaContent, text);
        EXPECT_EQ(text, c.text) << (c.now - kDay) << " s";
    }
    std::u16string text = u"stale";
    // Another content kind has no schedule text, and the old contents are cleared instead of left
    // standing.
    arena.GetScheduleText(1, text);
    EXPECT_TRUE(text.empty());
}

TEST_F(BattleArenaScheduleTest, TheRemainingTimeTextGivesMinutesAndSecondsOfTheWindow)
{
    view.now = At(11);
    // The first window lasts two hours here, so that more than 59 minutes can remain.
    arena.ReceiveArenaInfo({At(12), At(14), At(18), At(19), At(21), At(22)});
    struct Case
    {
        int64_t now;
        std::u16string text;
    };
    // Minutes are not split into hours: from 12:44:55 to 14:00 is 1 h 15 min 5 s, shown as 75 and
    // 05. At the end of a window and between windows both numbers are 00.
    const std::vector<Case> cases = {
        {At(12, 44, 55), u"60571|75|05"},
        {At(14), u"60571|00|00"},
        {At(15), u"60571|00|00"},
        {At(18, 59, 1), u"60571|00|59"},
    };
    for (const Case& c : cases)
    {
        view.now = c.now;
        std::u16string text;
        arena.GetRemainingTimeText(BattleArenaMatchState::kArenaContent, text);
        EXPECT_EQ(text, c.text) << (c.now - kDay) << " s";
    }
}
TEST_F(BattleArenaScheduleTest, AnAcceptedMatchingRequestWaitsAndResettingItKeepsTheSchedule)
{
    view.now = At(12, 10);
    arena.ReceiveArenaInfo(kThreeWindows);
    arena.ReceiveMatchingEnter();
    EXPECT_EQ(arena.GetMatchingPhase(), BattleArenaMatchState::kPhaseAccepted);
    EXPECT_EQ(view.waitsShown, 1);
    // The clock is inside the first window, so only the accepted phase can make this false.
    EXPECT_FALSE(arena.IsMatchingAvailable(BattleArenaMatchState::kArenaContent));
    struct Case
    {
        bool closeDialog;
        int32_t waitsClosed;
    };
    // Both cases return the phase to 0 and reopen matching; the flag decides only whether the wait
    // dialog is closed as well.
    for (const Case c : {Case{false, 0}, Case{true, 1}})
    {
        view.waitsClosed = 0;
        arena.ReceiveMatchingEnter();
        arena.ResetMatching(c.closeDialog);
        EXPECT_EQ(arena.GetMatchingPhase(), 0);
        EXPECT_EQ(view.waitsClosed, c.waitsClosed);
        EXPECT_TRUE(arena.IsMatchingAvailable(BattleArenaMatchState::kArenaContent)) << "the schedule stays";
    }
}

TEST_F(BattleArenaScheduleTest, AFoundMatchKeepsItsParticipantsAndItsMazeAndAnnouncesItself)
{
    arena.ReceiveMatchingEnter();
    ArenaMatchCompleteInfo match;
    match.mazeId = 20011;
    // Ids arrive unsorted and 10 comes twice, which exercises both the ordering and the handling
    // of duplicates.
    match.members = {ArenaMember(30, u"c"), ArenaMember(10, u"a"), ArenaMember(20, u"b"), ArenaMember(10, u"again")};
    arena.ReceiveMatchComplete(match);
    EXPECT_EQ(arena.GetMatchingPhase(), BattleArenaMatchState::kPhaseFound);
    EXPECT_EQ(arena.GetMatchState(), BattleArenaMatchState::kMatchLoading);
    EXPECT_EQ(arena.GetMatchMazeId(), 20011);
    ASSERT_NE(arena.FindMember(10), nullptr);
    EXPECT_EQ(arena.FindMember(10)->name, u"a") << "a repeated id keeps the first record";
    // An id that is not in the match gives null, so callers must test the result.
    EXPECT_EQ(arena.FindMember(40), nullptr);
    EXPECT_EQ(view.matchesFound, 1);
    EXPECT_EQ(view.loadingKind, BattleArenaMatchState::kArenaContent);
    EXPECT_EQ(view.loadingMaze, 20011);
    EXPECT_EQ(view.loadingNames, (std::vector<std::u16string>{u"a", u"b", u"c"})) << "in ascending member id";
    EXPECT_EQ(view.hudsPrepared, 1);
    EXPECT_EQ(view.foundPopups, std::vector<bool>{false}) << "not a force's match: the player's own pop-up";
}

// Participants get the ids 1 to N. The matching goes on with four left and ends with three, so one
// exit from five is harmless and one from four is not.
TEST_F(BattleArenaScheduleTest, TheMatchingEndsWhenThePlayerOrTooManyParticipantsLeave)
{
    struct Case
    {
        int32_t participants;
        int32_t leaving;
        uint8_t reason;
        bool ends;
        int32_t notices;
    };
    // Id 7 is the local player and ends the matching although it is not on the list. Reason 0
    // shows no notice and reason 2 shows one, independently of the outcome.
    const Case cases[] = {
        {5, 1, 0, false, 0}, // four remain
        {4, 1, 0, true, 0},  // three remain
        {5, 7, 0, true, 0},  // the local player itself
        {5, 1, 2, false, 1}, // the reason shows its pop-up whether or not the matching ends
        {4, 1, 2, true, 1},
        {5, 99, 0, false, 0}, // not a participant: nothing is removed
    };
    for (const Case& c : cases)
    {
        // The arena and the counters keep their values between cases, so each case starts by
        // clearing them.
        arena.Reset();
        view.leftNotices = 0;
        view.waitsEnded = 0;
        ArenaMatchCompleteInfo match;
        for (int32_t id = 1; id <= c.participants; ++id) match.members.push_back(ArenaMember(id));
        // Puts the arena into the found phase without a request before it; a phase of 0 afterwards
        // can therefore only come from the exit.
        arena.ReceiveMatchComplete(match);
        arena.ReceiveMatchingExit(c.leaving, c.reason);
        const std::string label = std::to_string(c.participants) + " leaving " + std::to_string(c.leaving);
        EXPECT_EQ(arena.GetMatchingPhase() == 0, c.ends) << label;
        EXPECT_EQ(view.waitsEnded, c.ends ? 1 : 0) << label;
        EXPECT_EQ(view.leftNotices, c.notices) << label;
        // The member list is checked only while the matching continues, when the one who left must
        // be gone but the rest still count.
        if (!c.ends)
        {
            EXPECT_EQ(arena.FindMember(c.leaving), nullptr) << label;
        }
    }
}

TEST_F(BattleArenaScheduleTest, WaitingForTheStartHoldsThePlayerAndTheStartLetsGo)
{
    // Holding and releasing belong to one state each; state 0 and the loading state trigger
    // neither.
    const struct
    {
        int32_t state;
        int32_t holds;
        int32_t releases;
    } cases[] = {{BattleArenaMatchState::kMatchWaitingStart, 1, 0},
                 {BattleArenaMatchState::kMatchStarted, 0, 1},
                 {0, 0, 0},
                 {BattleArenaMatchState::kMatchLoading, 0, 0}};
    for (const auto& c : cases)
    {
        // Zeroed for each state, so a count of 1 belongs to this change alone.
        view.holds = 0;
        view.releases = 0;
        arena.SetMatchingState(c.state);
        EXPECT_EQ(arena.GetMatchState(), c.state);
        EXPECT_EQ(view.holds, c.holds) << c.state;
        EXPECT_EQ(view.releases, c.releases) << c.state;
    }
}
} // namespace
