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
using Calls = std::vector<std::string>;

constexpr int64_t kStart = 1'000'000;
constexpr int64_t kDay = CWeeklyMissionManager::kSecondsPerDay;
constexpr uint8_t kShortGroup = 1; // five days
constexpr uint8_t kLongGroup = 2;  // nine days in its row

class RecordingView final : public IWeeklyMissionView
{
public:
    bool IsServerTimeKnown() const override { return timeKnown; }
    int64_t GetServerTime() const override { return timeKnown ? now : 0; }
    bool IsPlaySceneReady() const override { return true; }
    bool HasInGamePanel() const override { return true; }
    int32_t GetMazeKind() const override { return mazeKind; }
    bool HasDialog() const override { return true; }
    bool IsDialogShown() const override { return dialogShown; }
    void ToggleDialog() override
    {
        dialogShown = !dialogShown;
        calls.push_back("ToggleDialog");
    }
    void ResetDialogLists() override {}
    void SetGroupHeader(int32_t, int32_t, int32_t, int32_t, int64_t) override {}
    void SetMissionList(const std::vector<STWeeklyMissionEntry>&, int32_t) override {}
    void SetDayProgress(int32_t, int32_t) override {}
    void SetDayMark(int32_t, bool) override {}
    void SetMissionRewarded(int32_t id) override { calls.push_back("Rewarded " + std::to_string(id)); }
    void SetWeekRewardState(int32_t state) override { calls.push_back("WeekReward " + std::to_string(state)); }
    bool HasMiniMap() const override { return true; }
    void SetVisibleWeeklyMissionAlarm(bool visible, const std::u16string& name) override
    {
        calls.push_back("Alarm " + std::string(name.begin(), name.end()) + " " + std::to_string(visible));
    }
    void SetVisibleWeeklyMissionAlarmText(bool visible) override { calls.push_back("AlarmText " + std::to_string(visible)); }
    void SetWeeklyMissionAlarmText(const std::u16string&) override {}
    void SetWeeklyMissionAlarmBtnText(const std::u16string&) override {}
    void SetWeeklyMissionAlarmCount(int32_t) override {}

    Calls Take() { return std::exchange(calls, {}); }

    bool timeKnown = true;
    int64_t now = kStart;
    int32_t mazeKind = CWeeklyMissionManager::kOutsideMazes;
    bool dialogShown = false;
    Calls calls;
};

tb_Week_Group Group(uint8_t id, uint8_t days, const char16_t* name)
{
    tb_Week_Group row{};
    row.id = id;
    row.dayCount = days;
    row.name = name;
    return row;
}

CWeeklyMissionManager::WeekGroupState State(uint8_t groupId, int16_t firstDay, int days, uint8_t missionState = 0)
{
    CWeeklyMissionManager::WeekGroupState state;
    state.values = {groupId, 0, 0};
    state.value4 = kStart;
    state.value5 = kStart + 7 * kDay;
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
        for (uint16_t day = 0; day < 9; ++day)
        {
            days.push_back(tb_Week_Day{.id = static_cast<uint16_t>(101 + day), .groupId = kShortGroup});
            days.push_back(tb_Week_Day{.id = static_cast<uint16_t>(201 + day), .groupId = kLongGroup});
        }
        Testing::WriteTable(tables.Root(), "tb_Week_Day", days);
        Testing::WriteTable(tables.Root(), "tb_Week_Group",
                            std::vector<tb_Week_Group>{Group(kShortGroup, 5, u"Short"), Group(kLongGroup, 9, u"Long")});
        Testing::WriteTable(tables.Root(), "tb_Week_Mission",
                            std::vector<tb_Week_Mission>{{.id = 1000, .groupId = kShortGroup}});
        tables.Reload();
        weekly.SetView(&view);
    }
    ~WeeklyMissionTest() override
    {
        weekly.Reset();
        weekly.SetView(nullptr);
    }
    void Frame()
    {
        IVisCallbackDataObject_cl frame(&Vision::Callbacks.OnFrameUpdatePreRender);
        weekly.OnHandleCallback(&frame);
    }

    Testing::CharacterTables tables{{}};
    RecordingView view;
    CWeeklyMissionManager& weekly = CWeeklyMissionManager::GetInstance();
};

TEST_F(WeeklyMissionTest, TheCurrentDayCountsWholeDaysFromTheStartCappedByTheDayCountAndBySix)
{
    weekly.ReceiveWeeklyMissionList(State(kShortGroup, 101, 5));
    weekly.ReceiveWeeklyMissionList(State(kLongGroup, 201, 7));
    const struct
    {
        const char* name;
        bool timeKnown;
        int64_t now;
        uint8_t group;
        int32_t day;
    } cases[] = {
        {"no server time", false, kStart + kDay, kShortGroup, -1},
        {"before the start", true, kStart - 1, kShortGroup, -1},
        {"after the end", true, kStart + 7 * kDay + 1, kShortGroup, -1},
        {"the first day", true, kStart, kShortGroup, 101},
        {"a second short of the second day", true, kStart + kDay - 1, kShortGroup, 101},
        {"the third day", true, kStart + 2 * kDay, kShortGroup, 103},
        {"capped at the day count - 1", true, kStart + 6 * kDay, kShortGroup, 105},
        {"capped at 6", true, kStart + 7 * kDay, kLongGroup, 207},
        {"a group without a state", true, kStart, 3, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        view.timeKnown = c.timeKnown;
        view.now = c.now;
        EXPECT_EQ(weekly.GetDayIndex(c.group), c.day);
    }
    view.timeKnown = true;
    view.now = kStart + 2 * kDay;
    EXPECT_EQ(weekly.CountOpenDays(kShortGroup), 3);
}

TEST_F(WeeklyMissionTest, AListOfALowerGroupSelectsIt)
{
    weekly.OpenWeeklyMissionDialog(kLongGroup);
    EXPECT_EQ(view.Take(), (Calls{"ToggleDialog"})) << "the dialog opens on the group asked for";
    weekly.ReceiveWeeklyMissionList(State(kLongGroup, 201, 3));
    EXPECT_EQ(weekly.GetSelectedGroup(), kLongGroup);
    weekly.ReceiveWeeklyMissionList(State(0, 201, 3));
    EXPECT_EQ(weekly.FindWeekGroupState(0), nullptr) << "group 0 is ignored";
    weekly.ReceiveWeeklyMissionList(State(kShortGroup, 101, 3));
    EXPECT_EQ(weekly.GetSelectedGroup(), kShortGroup);
    EXPECT_EQ(weekly.GetDayIds()[0], 101);
    EXPECT_TRUE(weekly.HasOpenDays());
}

TEST_F(WeeklyMissionTest, AMissionRewardMarksTheMissionOnlyOnSuccessAndAllRewardedOpensTheWeekReward)
{
    weekly.ReceiveWeeklyMissionList(State(kShortGroup, 101, 1, CWeeklyMissionManager::kClaimable));
    weekly.ReceiveMissionReward(kShortGroup, 101, 1000, 5);
    EXPECT_EQ(weekly.FindMission(101, 1000)->state, CWeeklyMissionManager::kClaimable) << "a refused reward";
    view.Take();
    weekly.ReceiveMissionReward(kShortGroup, 101, 1000, 0);
    EXPECT_EQ(weekly.FindMission(101, 1000)->state, CWeeklyMissionManager::kRewarded);
    EXPECT_EQ(view.Take().front(), "Rewarded 1000");
    EXPECT_EQ(weekly.FindWeekGroupState(kShortGroup)->values[2], CWeeklyMissionManager::kClaimable)
        << "every mission rewarded: the week reward can be claimed";
}

TEST_F(WeeklyMissionTest, TheWeekRewardMarksTheRepliesOwnGroup)
{
    weekly.ReceiveWeeklyMissionList(State(kShortGroup, 101, 2));
    weekly.ReceiveWeeklyMissionList(State(kLongGroup, 201, 2));
    view.Take();
    weekly.ReceiveWeekReward(kLongGroup, 1);
    EXPECT_EQ(weekly.FindWeekGroupState(kLongGroup)->values[2], 0) << "a refused reply changes nothing";
    weekly.ReceiveWeekReward(kLongGroup, 0);
    EXPECT_EQ(weekly.FindWeekGroupState(kLongGroup)->values[2], CWeeklyMissionManager::kRewarded);
    EXPECT_EQ(weekly.FindWeekGroupState(kShortGroup)->values[2], 0) << "the selected group keeps its state";
    EXPECT_TRUE(view.Take().empty()) << "the dialog shows the selected group";
    weekly.ReceiveWeekReward(kShortGroup, 0);
    EXPECT_EQ(view.Take(), (Calls{"WeekReward 2"}));
}

TEST_F(WeeklyMissionTest, WithoutAServerTimeNoFrameEndsTheWeekAndOnceThePeriodIsOverOneDoes)
{
    weekly.ReceiveWeeklyMissionList(State(kShortGroup, 101, 5));
    view.timeKnown = false;
    Frame();
    EXPECT_NE(weekly.FindWeekGroupState(kShortGroup), nullptr) << "the clock is not set yet";
    view.timeKnown = true;
    view.now = kStart + 8 * kDay;
    view.dialogShown = true;
    view.Take();
    Frame();
    EXPECT_EQ(weekly.FindWeekGroupState(kShortGroup), nullptr) << "the week is over";
    EXPECT_EQ(view.Take(), (Calls{"Alarm Short 0", "AlarmText 0", "ToggleDialog", "Alarm Short 0"}))
        << "the alarm hidden, the dialog closed, then every group forgotten with its alarm";
    EXPECT_EQ(weekly.GetSelectedGroup(), kShortGroup) << "the selection stays";
}

TEST_F(WeeklyMissionTest, AMazeOfKindOneHidesTheAlarmsAndADistrictShowsThemAgain)
{
    weekly.ReceiveWeeklyMissionList(State(kShortGroup, 101, 5));
    view.Take();
    Frame();
    EXPECT_TRUE(view.Take().empty()) << "districts from the start: nothing to change";
    view.mazeKind = 1;
    Frame();
    EXPECT_EQ(view.Take(), (Calls{"Alarm Short 0", "AlarmText 0"}));
    Frame();
    EXPECT_TRUE(view.Take().empty());
    view.mazeKind = CWeeklyMissionManager::kOutsideMazes;
    Frame();
    EXPECT_EQ(view.Take(), (Calls{"Alarm Short 1", "AlarmText 1"}));
}
} // namespace
