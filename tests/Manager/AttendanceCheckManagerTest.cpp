// The attendance event: the month's days as the server marks them, and the play-time steps counted down every
// second with the fraction carried.
#include <gtest/gtest.h>

#include <cstring>

#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/IAttendanceView.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/TableFiles.h"

namespace
{
constexpr int32_t kMonth = 202612;
// This month has a row in the table, but with 0 attendance days.
constexpr int32_t kUnknownMonth = 202601;
constexpr uint32_t kMonthDays = 3;

// Copies the day characters without their end mark, one per day from the first. The text must fit
// in dayFlags, since its length is not checked.
STAttendanceInfo AttendanceRecord(uint8_t currentDay, const char* days, int32_t month = kMonth)
{
    STAttendanceInfo record;
    record.currentDay = currentDay;
    std::memcpy(record.dayFlags.data(), days, std::strlen(days));
    record.monthKey = month;
    return record;
}

// Counts the dialog openings the manager asks for.
class OpenedAttendanceView final : public IAttendanceView
{
public:
    bool HasPanel() const override { return true; }
    void OpenDialog() override { ++openings; }
    void SetQuickMenuCount(int32_t) override {}
    void RefreshPlayTimeClock() override {}
    int32_t openings = 0;
};

class AttendanceCheckManagerTest : public ::testing::Test
{
protected:
    // The reward ids are the month key * 100 plus the day counted from 1, so the three days get
    // 20261201 to 20261203. The clock is set to 50 because the countdown tests work out their
    // times from there.
    void SetUp() override
    {
        Testing::WriteEmptyTables(root);
        tb_Check_Attendance_Info month{};
        month.id = kMonth;
        month.attendanceDays = kMonthDays;
        tb_Check_Attendance_Info empty{};
        empty.id = kUnknownMonth;
        Testing::WriteTable<tb_Check_Attendance_Info>(root, "tb_Check_Attendance_Info", {month, empty});
        std::vector<tb_Check_Attendance_Reward> rewards(kMonthDays);
        for (uint32_t day = 0; day < kMonthDays; ++day)
            rewards[day].id = static_cast<uint32_t>(kMonth) * 100 + day + 1;
        Testing::WriteTable<tb_Check_Attendance_Reward>(root, "tb_Check_Attendance_Reward", rewards);
        tb_Check_Access_Reward access{};
        access.id = 1;
        // Seconds of play needed for steps 0, 1 and 2. The time left is the step's threshold less
        // the time already played.
        access.playTimeThresholds = {1800, 3600, 7200};
        Testing::WriteTable<tb_Check_Access_Reward>(root, "tb_Check_Access_Reward", {access});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        SetNow(50.0f);
        attendance.Clear();
    }
    // The manager is shared by all tests, so what one leaves behind would reach the next.
    void TearDown() override { attendance.Clear(); }

    static void SetNow(float seconds) { Vision::GetTimer()->SetTime(seconds); }

    Testing::TempDir root;
    CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
};

TEST_F(AttendanceCheckManagerTest, OnlyTheCharacterOneMarksAnAttendedDay)
{
    // The characters stand for days 0, 1 and 2. The "2" is neither 0 nor 1 and must count as not
    // attended.
    attendance.ReceiveAttendance(AttendanceRecord(2, "102"));
    ASSERT_TRUE(attendance.IsAttendanceEnabled());
    EXPECT_EQ(attendance.GetCurrentDay(), 2);
    const bool attended[] = {true, false, false};
    for (int32_t day = 0; day < 3; ++day)
    {
        const AttendanceDayEntry* entry = attendance.GetDayEntry(day);
        ASSERT_NE(entry, nullptr) << day;
        EXPECT_EQ(entry->attended, attended[day]) << day;
        EXPECT_EQ(entry->rewardKey, static_cast<uint32_t>(kMonth) * 100 + static_cast<uint32_t>(day) + 1);
    }
    EXPECT_EQ(attendance.GetDayEntry(3), nullptr) << "past the month's days";
    // The day marks are replaced even though the current day is kept: day 2 turns from not
    // attended to attended.
    attendance.SetAttendanceDays(AttendanceRecord(0, "111"));
    EXPECT_EQ(attendance.GetCurrentDay(), 2) << "a current day of 0 keeps the one known";
    EXPECT_TRUE(attendance.GetDayEntry(2)->attended);
}

// One month with its day marks and the number of dialog openings expected. The name becomes part
// of the test's name, so it may hold only letters, digits and underscores and must be unique.
struct UncheckedCase
{
    const char* name;
    int32_t month;
    const char* days;
    int32_t openings;
};

class AttendanceUncheckedTest : public AttendanceCheckManagerTest, public ::testing::WithParamInterface<UncheckedCase>
{
};

TEST_P(AttendanceUncheckedTest, TheDialogOpensOnlyWhileADayOfTheMonthIsNotAttended)
{
    const UncheckedCase& c = GetParam();
    OpenedAttendanceView view;
    attendance.SetView(&view);
    attendance.ReceiveAttendance(AttendanceRecord(2, c.days, c.month));
    attendance.SetShowPending(true);
    attendance.ShowIfUnchecked();
    // The view is a local object, so the manager must let go of it before the test returns.
    attendance.SetView(nullptr);
    EXPECT_EQ(view.openings, c.openings);
    EXPECT_FALSE(attendance.IsShowPending()) << "the offer is taken either way";
}

// In "1110" the only unattended mark is the fourth, past the month's three days, so nothing opens.
// With attendance off, even three unattended marks open nothing.
INSTANTIATE_TEST_SUITE_P(Months, AttendanceUncheckedTest,
                         ::testing::Values(UncheckedCase{"ADayLeft", kMonth, "110", 1},
                                           UncheckedCase{"EveryDayAttended", kMonth, "111", 0},
                                           // Days past the month's count are not the month's.
                                           UncheckedCase{"OnlyPastTheMonth", kMonth, "1110", 0},
                                           UncheckedCase{"AttendanceOff", kUnknownMonth, "000", 0}),
                         [](const ::testing::TestParamInfo<UncheckedCase>& info) { return info.param.name; });

TEST_F(AttendanceCheckManagerTest, AMonthWithoutDaysLeavesAttendanceOff)
{
    // Two ways to have no days: a row with a count of 0, and a month with no row at all.
    for (const int32_t month : {kUnknownMonth, 199001})
    {
        attendance.ReceiveAttendance(AttendanceRecord(1, "1", month));
        EXPECT_FALSE(attendance.IsAttendanceEnabled()) << month;
        EXPECT_EQ(attendance.GetDayEntry(0), nullptr);
    }
}

TEST_F(AttendanceCheckManagerTest, DayIndexesPastTheDayArrayAreRefused)
{
    // The two indexes lie past either end of the array. Both calls say attended, so a write that
    // wrongly landed on a day could show up as a mark.
    attendance.SetDay(40, static_cast<uint32_t>(kMonth) * 100 + 1, true);
    attendance.SetDay(-1, static_cast<uint32_t>(kMonth) * 100 + 1, true);
    attendance.ReceiveAttendance(AttendanceRecord(1, "000"));
    EXPECT_FALSE(attendance.GetDayEntry(0)->attended);
}

TEST_F(AttendanceCheckManagerTest, ThePlayTimeStepCountsDownToTheReadyReward)
{
    // Step 1 needs 3600 seconds, and 600 are played, which leaves 3000.
    attendance.StartPlayTime(1, 600);
    EXPECT_EQ(attendance.GetTimeLeft(), 3000);
    EXPECT_EQ(attendance.GetNotifyCount(), 0);
    float now = 50.0f;
    // One second per update, 3000 times, takes the clock from 50 to 3050. Whole seconds of this
    // size are exact in a float, so no rounding error builds up.
    for (int frame = 0; frame < 3000; ++frame)
    {
        now += 1.0f;
        SetNow(now);
        attendance.Update();
    }
    EXPECT_EQ(attendance.GetTimeLeft(), 0);
    // Reaching zero also resets the step time, and the ready reward raises the notify count from 0
    // to 1.
    EXPECT_FLOAT_EQ(attendance.GetLastStepTime(), 0.0f);
    EXPECT_EQ(attendance.GetNotifyCount(), 1);
}

TEST_F(AttendanceCheckManagerTest, AStepCarriesItsLeftoverFraction)
{
    attendance.StartPlayTime(0, 0);
    // 1.5 seconds have passed since 50, but only one whole second is taken from 1800. The step
    // time moves to 51.0 and not 51.5, which keeps the half second for the next update.
    SetNow(51.5f);
    attendance.Update();
    EXPECT_EQ(attendance.GetTimeLeft(), 1799);
    EXPECT_FLOAT_EQ(attendance.GetLastStepTime(), 51.0f);
    // Only half a second after the last update, yet a full second after 51.0, so the count drops
    // again. Without the carried half it would stay at 1799.
    SetNow(52.0f);
    attendance.Update();
    EXPECT_EQ(attendance.GetTimeLeft(), 1798);
}

TEST_F(AttendanceCheckManagerTest, APlayedTimePastTheThresholdLeavesNothingToWaitFor)
{
    // 4000 is past the 1800 of step 0. The time left stops at 0 instead of going negative, and the
    // reward is ready at once, with no update needed.
    attendance.StartPlayTime(0, 4000);
    EXPECT_EQ(attendance.GetTimeLeft(), 0);
    EXPECT_EQ(attendance.GetNotifyCount(), 1);
}

TEST_F(AttendanceCheckManagerTest, StepThreeRunsNoCountdown)
{
    // The thresholds cover steps 0 to 2, so step 3 has none to count towards, and ten seconds of
    // clock time change nothing.
    attendance.StartPlayTime(3, 0);
    SetNow(60.0f);
    attendance.Update();
    EXPECT_EQ(attendance.GetStep(), 3);
    EXPECT_EQ(attendance.GetNotifyCount(), 0);
    // A reset goes back to step 0 with its full 1800 seconds.
    attendance.ResetPlayTime();
    EXPECT_EQ(attendance.GetStep(), 0);
    EXPECT_EQ(attendance.GetTimeLeft(), 1800);
}

TEST_F(AttendanceCheckManagerTest, PlayTimeMessagesChangeNothingBeforeThePlayTimeIsOn)
{
    // StartPlayTime was not called, so the play time is off after SetUp's Clear. The time left of
    // 0 shows that the reset did nothing, since a working one would give 1800.
    attendance.ReceivePlayTimeReward(1, 100);
    attendance.ResetPlayTime();
    EXPECT_FALSE(attendance.IsPlayTimeEnabled());
    EXPECT_EQ(attendance.GetTimeLeft(), 0);
}
} // namespace
