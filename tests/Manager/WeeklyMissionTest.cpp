// The weekly missions: the current day from the server clock and its caps, the group selection, mission and
// week rewards, the end of the week and the minimap alarm as the maze kind changes.
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/IWeeklyMissionView.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using WeeklyCalls = std::vector<std::string>;

// Feeds server messages to the weekly mission singleton and watches the result in its state and in
// a recording view. The view also supplies the inputs the manager asks for: server time, maze kind
// and whether the dialog is shown. Tests change these fields, then send a list or reward, or run
// one frame. The view must be set before messages arrive, and its call log is emptied with Take
// before the step under test.
constexpr int64_t kWeekStart = 1'000'000;
constexpr int64_t kWeekDay = CWeeklyMissionManager::kSecondsPerDay;
constexpr uint8_t kShortWeekGroup = 1; // five days
constexpr uint8_t kLongWeekGroup = 2;  // nine days in its row

// Records only the calls the tests compare; the other setters do nothing. Its public fields are
// the manager's inputs, and a test may change them between steps.
class WeeklyMissionRecordingView final : public IWeeklyMissionView
{
public:
    bool IsServerTimeKnown() const override { return timeKnown; }
    // Gives 0 while the time is unknown, so a caller has to ask IsServerTimeKnown to tell the two
    // apart.
    int64_t GetServerTime() const override { return timeKnown ? now : 0; }
    bool IsPlaySceneReady() const override { return true; }
    bool HasInGamePanel() const override { return true; }
    int32_t GetMazeKind() const override { return mazeKind; }
    bool HasDialog() const override { return true; }
    bool IsDialogShown() const override { return dialogShown; }
    // Flips the flag the way a real dialog would, so the manager sees the new state when it next
    // asks. One recorded call means opening or closing, depending on the flag before it.
    void ToggleDialog() override
    {
        dialogShown = !dialogShown;
        calls.push_back("ToggleDialog");
    }
    void ResetDialogLists() override {}
    void SetGroupHeader(int32_t, int32_t, int32_t, int32_t, int64_t) override {}
    void SetMissionList(int32_t, const tb_Week_Day&) override {}
    void SetDayProgress(int32_t, int32_t) override {}
    void SetDayMark(int32_t, bool) override {}
    void SetMissionRewarded(int32_t id) override { calls.push_back("Rewarded " + std::to_string(id)); }
    void SetWeekRewardState(int32_t state) override { calls.push_back("WeekReward " + std::to_string(state)); }
    bool HasMiniMap() const override { return true; }
    void SetVisibleWeeklyMissionAlarm(bool visible, int32_t groupId, const std::u16string& name) override
    {
        // The name is narrowed character by character, which holds for the plain ASCII names used
        // here. A hidden alarm of the short group reads "Alarm 1 Short 0".
        calls.push_back("Alarm " + std::to_string(groupId) + " " + std::string(name.begin(), name.end()) + " " +
                        std::to_string(visible));
    }
    void SetVisibleWeeklyMissionAlarmText(int32_t groupId, bool visible) override
    {
        calls.push_back("AlarmText " + std::to_string(groupId) + " " + std::to_string(visible));
    }
    void SetWeeklyMissionAlarmText(int32_t, const std::u16string&) override {}
    void SetWeeklyMissionAlarmBtnText(int32_t, const std::u16string&) override {}
    void SetWeeklyMissionAlarmCount(int32_t, int32_t) override {}

    // Hands over the calls so far and leaves the log empty, so a second Take returns only what
    // came after the first.
    WeeklyCalls Take() { return std::exchange(calls, {}); }

    bool timeKnown = true;
    int64_t now = kWeekStart;
    int32_t mazeKind = CWeeklyMissionManager::kOutsideMazes;
    bool dialogShown = false;
    WeeklyCalls calls;
};

tb_Week_Group WeekGroupRow(uint8_t id, uint8_t days, const char16_t* name)
{
    tb_Week_Group row{};
    row.id = id;
    row.dayCount = days;
    row.name = name;
    return row;
}

// Builds the server's message for one group, with consecutive day ids and one mission per day.
// WeekState(1, 101, 5) gives days 101 to 105 with missions 1000 to 1004. The period runs seven
// days from kWeekStart whatever number of days is passed.
CWeeklyMissionManager::WeekGroupState WeekState(uint8_t groupId, int16_t firstDay, int days, uint8_t missionState = 0)
{
    CWeeklyMissionManager::WeekGroupState state;
    // The third value is the state of the week reward, which starts at 0 here and is what the
    // reward tests read back.
    state.values = {groupId, 0, 0};
    state.value4 = kWeekStart;
    state.value5 = kWeekStart + 7 * kWeekDay;
    for (int day = 0; day < days; ++day)
        state.groups[static_cast<int16_t>(firstDay + day)].entries = {
            STWeeklyMissionEntry{groupId * 1000 + day, 0, missionState, 0}};
    return state;
}

class WeeklyMissionTest : public ::testing::Test
{
protected:
    WeeklyMissionTest()
    {
        std::vector<tb_Week_Day> days;
        // Both groups get nine day rows, 101 to 109 and 201 to 209. The short group has more rows
        // than its day count of 5, so the cap must come from the group row.
        for (uint16_t day = 0; day < 9; ++day)
        {
            days.push_back(tb_Week_Day{.id = static_cast<uint16_t>(101 + day), .groupId = kShortWeekGroup});
            days.push_back(tb_Week_Day{.id = static_cast<uint16_t>(201 + day), .groupId = kLongWeekGroup});
        }
        Testing::WriteTable(tables.Root(), "tb_Week_Day", days);
        Testing::WriteTable(tables.Root(), "tb_Week_Group",
                            std::vector<tb_Week_Group>{WeekGroupRow(kShortWeekGroup, 5, u"Short"), WeekGroupRow(kLongWeekGroup, 9, u"Long")});
        Testing::WriteTable(tables.Root(), "tb_Week_Mission",
                            std::vector<tb_Week_Mission>{{.id = 1000, .groupId = kShortWeekGroup}});
        // The reload has to follow the three writes, or the manager would work on tables without
        // these rows.
        tables.Reload();
        weekly.SetView(&view);
    }
    ~WeeklyMissionTest() override
    {
        // The singleton outlives the fixture. Its state goes first, and then it lets go of the
        // view, which is a member about to be destroyed.
        weekly.Reset();
        weekly.SetView(nullptr);
    }
    // Passes the scene's begin-of-update callback straight to the manager, so a test controls
    // exactly how many frames it sees.
    void Frame()
    {
        IVisCallbackDataObject_cl frame(&Vision::Callbacks.OnUpdateSceneBegin);
        weekly.OnHandleCallback(&frame);
    }

    Testing::CharacterTables tables{{}};
    WeeklyMissionRecordingView view;
    CWeeklyMissionManager& weekly = CWeeklyMissionManager::GetInstance();
};

TEST_F(WeeklyMissionTest, TheCurrentDayCountsWholeDaysFromTheStartCappedByTheDayCountAndBySix)
{
    weekly.ReceiveWeeklyMissionList(WeekState(kShortWeekGroup, 101, 5));
    // The long group's row says nine days but the message brings seven, enough to reach day 207.
    weekly.ReceiveWeeklyMissionList(WeekState(kLongWeekGroup, 201, 7));
    // The day is the first day id plus the smallest of the whole days passed, the day count minus
    // 1, and 6. Six days into the short week gives min(6, 4, 6) = 4, so 105. Seven days into the
    // long week gives min(7, 8, 6) = 6, so 207. The last case but one also shows that the exact
    // end still belongs to the week. A result of -1 means there is no current day.
    const struct
    {
        const char* name;
        bool timeKnown;
        int64_t now;
        uint8_t group;
        int32_t day;
    } cases[] = {
        {"no server time", false, kWeekStart + kWeekDay, kShortWeekGroup, -1},
        {"before the start", true, kWeekStart - 1, kShortWeekGroup, -1},
        {"after the end", true, kWeekStart + 7 * kWeekDay + 1, kShortWeekGroup, -1},
        {"the first day", true, kWeekStart, kShortWeekGroup, 101},
        {"a second short of the second day", true, kWeekStart + kWeekDay - 1, kShortWeekGroup, 101},
        {"the third day", true, kWeekStart + 2 * kWeekDay, kShortWeekGroup, 103},
        {"capped at the day count - 1", true, kWeekStart + 6 * kWeekDay, kShortWeekGroup, 105},
        {"capped at 6", true, kWeekStart + 7 * kWeekDay, kLongWeekGroup, 207},
        {"a group without a state", true, kWeekStart, 3, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        view.timeKnown = c.timeKnown;
        view.now = c.now;
        EXPECT_EQ(weekly.GetDayIndex(c.group), c.day);
    }
    // The last case left the clock on the first day, so it is set anew. Two whole days passed
    // means days 101, 102 and 103 are open.
    view.timeKnown = true;
    view.now = kWeekStart + 2 * kWeekDay;
    EXPECT_EQ(weekly.CountOpenDays(kShortWeekGroup), 3);
}

TEST_F(WeeklyMissionTest, AListOfALowerGroupSelectsIt)
{
    // No list has arrived yet, so the selection comes from the request alone.
    weekly.OpenWeeklyMissionDialog(kLongWeekGroup);
    EXPECT_EQ(view.Take(), (WeeklyCalls{"ToggleDialog"})) << "the dialog opens on the group asked for";
    weekly.ReceiveWeeklyMissionList(WeekState(kLongWeekGroup, 201, 3));
    EXPECT_EQ(weekly.GetSelectedGroup(), kLongWeekGroup);
    // Zero is lower than the selected group and would win the selection if it were not ignored.
    weekly.ReceiveWeeklyMissionList(WeekState(0, 201, 3));
    EXPECT_EQ(weekly.FindWeekGroupState(0), nullptr) << "group 0 is ignored";
    weekly.ReceiveWeeklyMissionList(WeekState(kShortWeekGroup, 101, 3));
    EXPECT_EQ(weekly.GetSelectedGroup(), kShortWeekGroup);
    // The day ids follow the selection, so they now start at the short group's first day and no
    // longer at 201.
    EXPECT_EQ(weekly.GetDayIds()[0], 101);
    EXPECT_TRUE(weekly.HasOpenDays());
}

TEST_F(WeeklyMissionTest, AMissionRewardMarksTheMissionOnlyOnSuccessAndAllRewardedOpensTheWeekReward)
{
    // One day with one mission, so a single reward is enough to have all of them rewarded.
    weekly.ReceiveWeeklyMissionList(WeekState(kShortWeekGroup, 101, 1, CWeeklyMissionManager::kClaimable));
    // The last argument is the result: 0 is success, and another value such as 5 refuses the
    // reward.
    weekly.ReceiveMissionReward(kShortWeekGroup, 101, 1000, 5);
    EXPECT_EQ(weekly.FindMission(101, 1000)->state, CWeeklyMissionManager::kClaimable) << "a refused reward";
    view.Take();
    weekly.ReceiveMissionReward(kShortWeekGroup, 101, 1000, 0);
    EXPECT_EQ(weekly.FindMission(101, 1000)->state, CWeeklyMissionManager::kRewarded);
    // Only the first call is compared, because marking the mission may be followed by calls for
    // the week reward.
    EXPECT_EQ(view.Take().front(), "Rewarded 1000");
    EXPECT_EQ(weekly.FindWeekGroupState(kShortWeekGroup)->values[2], CWeeklyMissionManager::kClaimable)
        << "every mission rewarded: the week reward can be claimed";
}

TEST_F(WeeklyMissionTest, TheWeekRewardMarksTheSelectedGroupWhateverGroupTheReplyNames)
{
    weekly.ReceiveWeeklyMissionList(WeekState(kShortWeekGroup, 101, 2));
    weekly.ReceiveWeeklyMissionList(WeekState(kLongWeekGroup, 201, 2));
    // The later list of the higher group did not take the selection, which the rest of the test
    // depends on.
    ASSERT_EQ(weekly.GetSelectedGroup(), kShortWeekGroup);
    view.Take();
    // The call carries a result and no group, so the manager can only apply it to the selected
    // one.
    weekly.ReceiveWeekReward(1);
    EXPECT_EQ(weekly.FindWeekGroupState(kShortWeekGroup)->values[2], 0) << "a refused reply changes nothing";
    EXPECT_TRUE(view.Take().empty());
    weekly.ReceiveWeekReward(0);
    EXPECT_EQ(weekly.FindWeekGroupState(kShortWeekGroup)->values[2], CWeeklyMissionManager::kRewarded);
    EXPECT_EQ(weekly.FindWeekGroupState(kLongWeekGroup)->values[2], 0) << "the other group keeps its state";
    EXPECT_EQ(view.Take(), (WeeklyCalls{"WeekReward 2"}));
}

// The short week group's alarm calls as the view records them: each names its group first.
std::string ShortAlarm(int32_t visible)
{
    return "Alarm " + std::to_string(kShortWeekGroup) + " Short " + std::to_string(visible);
}

// The text call carries no name, unlike the alarm call above.
std::string ShortAlarmText(int32_t visible)
{
    return "AlarmText " + std::to_string(kShortWeekGroup) + " " + std::to_string(visible);
}

TEST_F(WeeklyMissionTest, TheWeekEndsOnTheNextFrameWithoutAServerTimeAndOnceThePeriodIsOver)
{
    struct Case
    {
        const char* what;
        bool timeKnown;
        int64_t now;
    };
    // Both cases leave the manager without a current day, by different routes: one has no clock,
    // while in the other the eighth day lies past an end set at seven.
    for (const Case& c : {Case{"no server time: the current day is -1", false, kWeekStart + kWeekDay},
                          Case{"the period is over", true, kWeekStart + 8 * kWeekDay}})
    {
        // The list has to arrive in a running week, and the first case leaves the time unknown, so
        // both inputs are put back at the top of the loop.
        view.timeKnown = true;
        view.now = kWeekStart;
        weekly.ReceiveWeeklyMissionList(WeekState(kShortWeekGroup, 101, 5));
        view.timeKnown = c.timeKnown;
        view.now = c.now;
        // With the dialog marked as shown, the one toggle recorded below closes it.
        view.dialogShown = true;
        // Drops the calls made by receiving the list, leaving only those of the frame.
        view.Take();
        Frame();
        EXPECT_EQ(weekly.FindWeekGroupState(kShortWeekGroup), nullptr) << c.what << ": the week is over";
        // The same alarm is hidden twice, first when the week ends and again when the group is
        // forgotten, so the order and the repeat are both part of the check.
        EXPECT_EQ(view.Take(), (WeeklyCalls{ShortAlarm(0), ShortAlarmText(0), "ToggleDialog", ShortAlarm(0)}))
            << c.what << ": the alarm hidden, the dialog closed, then every group forgotten with its alarm";
        EXPECT_EQ(weekly.GetSelectedGroup(), kShortWeekGroup) << c.what << ": the selection stays";
    }
}

TEST_F(WeeklyMissionTest, AMazeOfKindOneHidesTheAlarmsAndADistrictShowsThemAgain)
{
    weekly.ReceiveWeeklyMissionList(WeekState(kShortWeekGroup, 101, 5));
    view.Take();
    // The maze kind has been outside from the start, so the frame finds no change to act on.
    Frame();
    EXPECT_TRUE(view.Take().empty()) << "districts from the start: nothing to change";
    view.mazeKind = 1;
    Frame();
    EXPECT_EQ(view.Take(), (WeeklyCalls{ShortAlarm(0), ShortAlarmText(0)}));
    // A second frame in the same maze records nothing: the alarms are touched when the kind
    // changes, not on each frame.
    Frame();
    EXPECT_TRUE(view.Take().empty());
    view.mazeKind = CWeeklyMissionManager::kOutsideMazes;
    Frame();
    EXPECT_EQ(view.Take(), (WeeklyCalls{ShortAlarm(1), ShortAlarmText(1)}));
}
TEST_F(WeeklyMissionTest, OnlyAFirstListWithAnOpenDayMakesTheDialogsFirstOpeningDueAndOnce)
{
    // The pending mark lives in the singleton, so one left from earlier is taken and dropped
    // first.
    weekly.TakePendingPopup();
    // The takes are the results expected from successive calls. In the second step {true, false}
    // means the opening is due once and taking it uses it up.
    const struct
    {
        const char* name;
        bool forgetGroupsBefore;
        int64_t now;
        std::vector<bool> takes;
    } steps[] = {
        {"a first list before the week's first day", true, kWeekStart - kWeekDay, {false}},
        {"a first list on the first day", true, kWeekStart, {true, false}},
        {"a later list of the same week", false, kWeekStart + kWeekDay, {false}},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        // Forgetting the groups makes the next list count as a first one. The third step skips
        // this, so its list finds the group already known and makes nothing due.
        if (step.forgetGroupsBefore) weekly.ClearAll();
        view.now = step.now;
        weekly.ReceiveWeeklyMissionList(WeekState(kShortWeekGroup, 101, 5));
        for (const bool expected : step.takes)
            EXPECT_EQ(weekly.TakePendingPopup(), expected);
    }
    EXPECT_TRUE(weekly.HasDialogNotice()) << "the dialog has its notice from the opening taken";
}
} // namespace

