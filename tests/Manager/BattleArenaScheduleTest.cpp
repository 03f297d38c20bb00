// The battle arena's daily opening schedule against the server clock: which openings and closings the quick menu
// announces, the daily roll, whether matching is open, and the countdown texts of the lobby and the wait dialog.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/IBattleArenaView.h"

namespace
{
constexpr int64_t kDay = 20000 * int64_t{86400};
constexpr int64_t At(int64_t hours, int64_t minutes = 0, int64_t seconds = 0)
{
    return kDay + hours * 3600 + minutes * 60 + seconds;
}

const BattleArenaMatchState::ScheduleTimes kThreeWindows = {At(12), At(13), At(18), At(19), At(21), At(22)};

// The clock and the texts the arena asks for; a text reads as its id and its arguments, split by "|".
class RecordingArenaView final : public IBattleArenaView
{
public:
    int64_t now = 0;
    std::vector<std::u16string> alarms;
    int32_t lobbyUpdates = 0;
    bool lastMatchEnabled = false;

    int64_t GetServerTime() const override { return now; }
    std::u16string FormatText(uint16_t textId, std::initializer_list<std::u16string> args) const override
    {
        const std::string id = std::to_string(textId);
        std::u16string text(id.begin(), id.end());
        for (const std::u16string& arg : args) text += u"|" + arg;
        return text;
    }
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
    int32_t waitsShown = 0;
    int32_t waitsClosed = 0;
};

class BattleArenaScheduleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::array<uint8_t, CServerOptionManager::kOptionCount> switches{};
        switches[CServerOptionManager::kBattleOperationOption] = 1;
        CServerOptionManager::GetInstance().ApplyServerOptions(switches);
        arena.SetView(&view);
        arena.Reset();
        view.now = At(0, 0, 1);
        arena.ReceiveArenaInfo({});
    }
    void TearDown() override
    {
        arena.Reset();
        arena.SetView(nullptr);
        CServerOptionManager::GetInstance().ApplyServerOptions({});
    }
    void TickAt(int64_t now)
    {
        view.now = now;
        arena.TickSchedule();
    }

    BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    RecordingArenaView view;
};

TEST_F(BattleArenaScheduleTest, AnnouncesEachOpeningAndClosingOnceAndRollsToTheNextDay)
{
    view.now = At(11, 59, 59);
    arena.ReceiveArenaInfo(kThreeWindows);
    struct Step
    {
        int64_t now;
        std::vector<std::u16string> alarmsSoFar;
    };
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
    const BattleArenaMatchState::ScheduleTimes& rolled = arena.GetScheduleTimes();
    for (size_t index = 0; index < rolled.size(); ++index)
        EXPECT_EQ(rolled[index], kThreeWindows[index] + 86400) << index;
}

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

TEST_F(BattleArenaScheduleTest, AScheduleWithAnUnsetWindowIsNeverRolled)
{
    view.now = At(11);
    arena.ReceiveArenaInfo({At(12), At(13), At(18), At(19), 0, At(22)});
    for (int64_t now : {At(12), At(13), At(18), At(19), At(22), At(23), At(36)}) TickAt(now);
    EXPECT_EQ(view.alarms, (std::vector<std::u16string>{u"60574", u"60575", u"60574", u"60575"}));
    EXPECT_EQ(arena.GetScheduleTimes()[0], At(12));
    EXPECT_EQ(arena.GetScheduleTimes()[4], 0);
    EXPECT_EQ(arena.GetScheduleTimes()[5], 0);
}

TEST_F(BattleArenaScheduleTest, AScheduleBeforeTheServerClockIsIgnored)
{
    view.now = 0;
    arena.ReceiveArenaInfo(kThreeWindows);
    view.now = At(12, 30);
    EXPECT_FALSE(arena.IsMatchingAvailable(BattleArenaMatchState::kArenaContent));
    EXPECT_EQ(arena.GetScheduleTimes()[0], 0);
}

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
        int32_t matchingState;
        int32_t kind;
        bool available;
    };
    const std::vector<Case> cases = {
        {At(11, 59, 59), 0, 2, false}, {At(12), 0, 2, true},  {At(13), 0, 2, true},
        {At(13, 0, 1), 0, 2, false},   {At(18, 30), 0, 2, true}, {At(18, 30), 1, 2, false},
        {At(21, 30), 0, 1, false},     {At(22), 0, 2, true},  {At(22, 0, 1), 0, 2, false},
    };
    for (const Case& c : cases)
    {
        view.now = c.now;
        arena.SetMatchingState(c.matchingState);
        EXPECT_EQ(arena.IsMatchingAvailable(c.kind), c.available) << (c.now - kDay) << " s, state " << c.matchingState;
    }
    arena.SetMatchingState(0);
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
    const std::vector<Case> cases = {
        {At(16, 57, 57), u"60576|01|02|03"},
        {At(12, 30), u"60577|00|30|00"},
        {At(21, 59, 59), u"60577|00|00|01"},
        {At(22), u"60578"},
    };
    for (const Case& c : cases)
    {
        view.now = c.now;
        std::u16string text = u"stale";
        arena.GetScheduleText(BattleArenaMatchState::kArenaContent, text);
        EXPECT_EQ(text, c.text) << (c.now - kDay) << " s";
    }
    std::u16string text = u"stale";
    arena.GetScheduleText(1, text);
    EXPECT_TRUE(text.empty());
}

TEST_F(BattleArenaScheduleTest, TheRemainingTimeTextGivesMinutesAndSecondsOfTheWindow)
{
    view.now = At(11);
    arena.ReceiveArenaInfo({At(12), At(14), At(18), At(19), At(21), At(22)});
    struct Case
    {
        int64_t now;
        std::u16string text;
    };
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
    EXPECT_NE(arena.GetMatchingState(), 0);
    EXPECT_EQ(view.waitsShown, 1);
    EXPECT_FALSE(arena.IsMatchingAvailable(BattleArenaMatchState::kArenaContent));
    struct Case
    {
        bool closeDialog;
        int32_t waitsClosed;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}})
    {
        view.waitsClosed = 0;
        arena.ReceiveMatchingEnter();
        arena.ResetMatching(c.closeDialog);
        EXPECT_EQ(arena.GetMatchingState(), 0);
        EXPECT_EQ(view.waitsClosed, c.waitsClosed);
        EXPECT_TRUE(arena.IsMatchingAvailable(BattleArenaMatchState::kArenaContent)) << "the schedule stays";
    }
}
} // namespace
