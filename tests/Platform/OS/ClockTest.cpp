/*
 * Checks the clock functions against a clock that the tests hold and move by hand, and the random
 * generator against fixed seeds. Holding the clock makes exact values possible, across the 32-bit
 * wrap too, and lets long sleeps return at once.
 */
#include "Platform/OS/Clock.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

namespace
{
class ClockTest : public ::testing::Test
{
protected:
    // The held clocks are global, so real time is put back before another test runs.
    void TearDown() override { OS::Testing::UseSystemClocks(); }
};

TEST_F(ClockTest, HeldClockMovesTheTickCountsOnlyWhenAdvanced)
{
    OS::Testing::SetTickCount(0xFFFFFFF0ull);
    EXPECT_EQ(OS::GetTickCount(), 0xFFFFFFF0u);
    const uint32_t before = OS::GetTickCount();
    // 0xFFFFFFF0 plus 0x20 is 0x100000010. The 32-bit count keeps only 0x10, yet the unsigned
    // difference from the earlier value is still 0x20.
    OS::Testing::AdvanceTickCount(0x20);
    EXPECT_EQ(OS::GetTickCount64(), 0x100000010ull);
    EXPECT_EQ(OS::GetTickCount(), 0x10u);
    EXPECT_EQ(OS::TicksElapsed(before, OS::GetTickCount()), 0x20u);
}

TEST_F(ClockTest, SleepingOnAHeldClockWaitsForNothingAndLeavesTheClockWhereItIs)
{
    OS::Testing::SetMonotonicMicroseconds(5000);
    // Empties the running total first, so that only the two sleeps below are counted; taking it
    // also resets it to zero.
    OS::Testing::TakeSleptMicroseconds();
    OS::SleepMicroseconds(60000000); // a minute, which would stop the test
    OS::SleepMicroseconds(250);
    EXPECT_EQ(OS::GetMonotonicMicroseconds(), 5000u);
    EXPECT_EQ(OS::Testing::TakeSleptMicroseconds(), 60000250u);
    EXPECT_EQ(OS::Testing::TakeSleptMicroseconds(), 0u);
}

TEST_F(ClockTest, HeldWallClockGivesCalendarTime)
{
    OS::Testing::SetWallClockSeconds(1700000000); // 2023-11-14 22:13:20 UTC, a Tuesday
    const OS::SystemTime now = OS::GetLocalTime();
    EXPECT_EQ(OS::GetWallClockSeconds(), 1700000000);
    EXPECT_EQ(now.year, 2023);
    EXPECT_EQ(now.month, 11);
    EXPECT_EQ(now.day, 14);
    // Days of the week count from Sunday as 0.
    EXPECT_EQ(now.dayOfWeek, 2);
    EXPECT_EQ(now.hour, 22);
    EXPECT_EQ(now.minute, 13);
    EXPECT_EQ(now.second, 20);
}

TEST(RandomTest, SeededSequenceRepeatsAndStaysInRange)
{
    OS::SeedRand(1);
    EXPECT_EQ(OS::Rand(), 41);
    EXPECT_EQ(OS::Rand(), 18467);
    OS::SeedRand(77);
    for (int i = 0; i < 1000; ++i)
    {
        const int32_t value = OS::Rand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, OS::kRandMax);
    }
}
} // namespace
