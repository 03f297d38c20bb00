// The raid opening times: the schedule's groups, today's slots walked in order, the minute countdown between
// recomputations and the minimap's raid alarm as a raid opens and closes.
#include "GameClient/Manager/CRaidOpenTimeManager.h"
#include "GameClient/Manager/IRaidOpenTimeView.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using RaidCalls = std::vector<std::string>;

// A Sunday (weekday 1 of the schedule), 00:00 UTC; the tests hold the wall clock, so local time is UTC.
constexpr int64_t kSunday = 259'200 + 2'900 * 604'800;
constexpr int32_t kRaidGroup = 2;
constexpr uint16_t kRaidAlarmText = 900;

// Hours past 23 run on into the next day, so At(24, 0) is Monday 00:00.
int64_t At(int32_t hour, int32_t minute)
{
    return kSunday + hour * 3600 + minute * 60;
}

// The start is a clock reading written as a decimal number, hours times 100 plus minutes, so 2030
// is 20:30; the length is in plain minutes. The row id carries group, weekday and slot: 20102 is
// group 2, weekday 1, slot 2.
tb_Maze_OpenControl OpenSlot(uint32_t id, uint16_t start, uint16_t length)
{
    tb_Maze_OpenControl row{};
    row.id = id;
    row.openTime = start;
    row.lengthMinutes = length;
    row.f5 = kRaidAlarmText;
    return row;
}

// Each call becomes one string in a shared list, so a comparison checks the values, the order and
// that nothing else was called. Take empties the list for the next step.
class RaidAlarmRecordingView final : public IRaidOpenTimeView
{
public:
    bool HasInGamePanel() const override { return panel; }
    void SetVisibleRaidAlarm(bool visible) override { calls.push_back("Alarm " + std::to_string(visible)); }
    void SetVisibleRaidAlarmText(bool visible) override { calls.push_back("AlarmText " + std::to_string(visible)); }
    void SetRaidAlarmText(uint16_t textId, int32_t minutes) override
    {
        calls.push_back("Text " + std::to_string(textId) + " " + std::to_string(minutes));
    }
    RaidCalls Take() { return std::exchange(calls, {}); }

    bool panel = true;
    RaidCalls calls;
};

class RaidOpenTimeTest : public ::testing::Test
{
protected:
    RaidOpenTimeTest()
    {
        // The clock is held before the schedule is loaded, and the rows are replaced before
        // LoadOpenControl builds its groups from them.
        OS::Testing::SetWallClockSeconds(kSunday);
        // Rows below 10000 belong to no group; group 2 opens at 20:30 for 90 minutes and at 23:30 for an hour on
        // Sundays, and at 20:00 on Mondays; group 3 has no Sunday rows.
        tables.ReplaceTable("tb_Maze_OpenControl",
                            std::vector<tb_Maze_OpenControl>{OpenSlot(101, 1000, 60), OpenSlot(20101, 2030, 90),
                                                             OpenSlot(20102, 2330, 60), OpenSlot(20201, 2000, 60),
                                                             OpenSlot(30201, 1000, 30)});
        raids.SetView(&view);
        raids.LoadOpenControl();
    }
    // The manager is a singleton and outlives the fixture. Its groups and its pointer to the view
    // have to be dropped here, or the next test would start with old groups and a dead view.
    ~RaidOpenTimeTest() override
    {
        raids.ReleaseOpenControl();
        raids.SetView(nullptr);
        OS::Testing::UseSystemClocks();
    }
    // Dereferences without a check, so it may be used only while the groups are loaded, not after
    // ReleaseOpenControl.
    const RaidOpenState& Group() const { return *raids.FindOpenState(kRaidGroup); }

    Testing::CharacterTables tables{{}};
    RaidAlarmRecordingView view;
    CRaidOpenTimeManager& raids = CRaidOpenTimeManager::GetInstance();
};

TEST_F(RaidOpenTimeTest, EveryGroupOfTheScheduleStartsClosedAndRowsBelowTheFirstGroupMakeNone)
{
    EXPECT_FALSE(raids.HasOpenControl(0));
    EXPECT_TRUE(raids.HasOpenControl(kRaidGroup));
    EXPECT_TRUE(raids.HasOpenControl(3));
    EXPECT_EQ(Group().open, 0);
    EXPECT_EQ(Group().minutesLeft, 0);
    raids.ReleaseOpenControl();
    EXPECT_FALSE(raids.HasOpenControl(kRaidGroup));
}

// The slot ends at 20:30 plus 90 minutes, which is 22:00. The second argument 1 asks for a
// recomputation, while 0 counts down; once the count is used up the state is recomputed anyway,
// which is why the last two calls still switch the alarm.
TEST_F(RaidOpenTimeTest, ASlotFrom2030ForNinetyMinutesHasOneMinuteLeftAt2159AndClosesAt2201)
{
    raids.UpdateOpenTimes(At(21, 59), 1);
    EXPECT_EQ(Group().open, 1);
    EXPECT_EQ(Group().minutesLeft, 1);
    EXPECT_EQ(view.Take(), (RaidCalls{"Alarm 1", "AlarmText 1", "Text 900 1"}));

    raids.UpdateOpenTimes(At(22, 0), 0);
    EXPECT_EQ(Group().open, 1) << "the end minute itself is still open";
    EXPECT_EQ(Group().minutesLeft, 0);
    EXPECT_EQ(view.Take(), (RaidCalls{"Alarm 1", "AlarmText 1", "Text 900 0"}));

    raids.UpdateOpenTimes(At(22, 1), 0);
    EXPECT_EQ(Group().open, 0);
    EXPECT_EQ(Group().minutesLeft, 89) << "the next slot, 23:30, is tried";
    EXPECT_EQ(view.Take(), (RaidCalls{"Alarm 0"}));
}

// At 19:00 the slot is 90 minutes away. The next call takes off one minute and gives 89, although
// by the clock only 30 remain. At 20:40 a recomputation finds 80 minutes to the end, and the
// following step sends just the text with 79.
TEST_F(RaidOpenTimeTest, AClosedGroupCountsDownWithoutRecomputingAnOpenOneRefreshesItsText)
{
    raids.UpdateOpenTimes(At(19, 0), 1);
    EXPECT_EQ(Group().open, 0);
    EXPECT_EQ(Group().minutesLeft, 90);
    EXPECT_TRUE(view.Take().empty()) << "a closed group shows no alarm";
    raids.UpdateOpenTimes(At(20, 0), 0);
    EXPECT_EQ(Group().minutesLeft, 89) << "counted down, not recomputed";

    raids.UpdateOpenTimes(At(20, 40), 1);
    view.Take();
    raids.UpdateOpenTimes(At(20, 41), 0);
    EXPECT_EQ(Group().minutesLeft, 79);
    EXPECT_EQ(view.Take(), (RaidCalls{"Text 900 79"}));
}

// The end is reckoned on the slot's own day: 23:30 plus 60 minutes is 24:30, so 31 minutes remain
// at 23:59. At Monday 00:00 a recomputation reads Monday's rows, and the raid closes with 1200
// minutes to go.
TEST_F(RaidOpenTimeTest, ASlotPastMidnightStaysOpenUntilTheNextDaysRowsApply)
{
    raids.UpdateOpenTimes(At(23, 59), 1);
    EXPECT_EQ(Group().open, 1);
    EXPECT_EQ(Group().minutesLeft, 31) << "the end is hour 24, minute 30";
    raids.UpdateOpenTimes(At(24, 0), 1);
    EXPECT_EQ(Group().open, 0) << "Monday's 20:00 slot lies ahead";
    EXPECT_EQ(Group().minutesLeft, 20 * 60);
}

// Without the panel the call leaves the count at 90. Group 3 has a single row, for Monday, so a
// recomputation on Sunday finds no slot and its state stays closed with 0 minutes.
TEST_F(RaidOpenTimeTest, WithoutTheInGamePanelNothingCountsDownAndAGroupWithoutTodaysRowsKeepsItsState)
{
    raids.UpdateOpenTimes(At(19, 0), 1);
    view.panel = false;
    raids.UpdateOpenTimes(At(19, 1), 0);
    EXPECT_EQ(Group().minutesLeft, 90);
    view.panel = true;
    raids.UpdateOpenTimes(At(19, 1), 1);
    EXPECT_EQ(raids.FindOpenState(3)->minutesLeft, 0) << "group 3 has no Sunday slot 1";
    EXPECT_EQ(raids.FindOpenState(3)->open, 0);
}
} // namespace
