#include "GameClient/System/CGameServerTimeManager.h"

#include "Platform/OS/Testing.h"
#include "Platform/OS/WindowTimer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{
class CGameServerTimeManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OS::Testing::SetWallClockSeconds(0); // local time is UTC while the wall clock is held
        clock.Reset();
    }
    void TearDown() override { OS::Testing::UseSystemClocks(); }

    CGameServerTimeManager clock;
};

TEST_F(CGameServerTimeManagerTest, ReadsZeroAndDoesNotAdvanceUntilTheServerSetsIt)
{
    clock.Tick(5000);
    clock.Tick(9000);
    EXPECT_FALSE(clock.IsTimeKnown());
    EXPECT_EQ(clock.GetServerTime(), 0);
}

TEST_F(CGameServerTimeManagerTest, AdvancesInWholeSecondsAndCarriesTheRest)
{
    clock.Tick(10000);
    clock.SetServerTime(1000);
    clock.Tick(12400); // 2400 ms: two seconds, the mark 400 ms behind this tick
    EXPECT_EQ(clock.GetServerTime(), 1002);
    clock.Tick(13700); // 1300 ms later: 1700 ms since the mark, one more second
    EXPECT_EQ(clock.GetServerTime(), 1003);
    clock.Tick(13900); // 900 ms since the new mark at 13000: nothing yet
    EXPECT_EQ(clock.GetServerTime(), 1003);
}

TEST_F(CGameServerTimeManagerTest, AServerTimeAtTheEndOfItsRangeStaysThere)
{
    constexpr int64_t kLatest = std::numeric_limits<int64_t>::max();
    clock.Tick(10000);
    clock.SetServerTime(kLatest - 1);
    clock.Tick(13000);
    EXPECT_EQ(clock.GetServerTime(), kLatest);
    clock.Tick(16000);
    EXPECT_EQ(clock.GetServerTime(), kLatest);
}

TEST_F(CGameServerTimeManagerTest, ATickCountWrapBetweenCallsStillCountsTheRightTime)
{
    clock.Tick(0xFFFFFC18u); // 1000 ms before the wrap
    clock.SetServerTime(500);
    clock.Tick(0x000007D0u); // 3000 ms later, after the wrap
    EXPECT_EQ(clock.GetServerTime(), 503);
}

TEST_F(CGameServerTimeManagerTest, MinuteChangesFollowLocalCalendarTime)
{
    struct Case
    {
        int64_t before;
        int64_t after;
        bool changes;
    };
    const Case cases[] = {
        {86399, 86400, true},         // 23:59:59 to midnight
        {36920, 36921, false},        // 10:15:20 to 10:15:21
        {36959, 36960, true},         // 10:15:59 to 10:16:00
        {36900, 36900 + 3600, false}, // an hour later, the same minute
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(CGameServerTimeManager::IsOtherMinute(c.before, c.after), c.changes);
    }
}

TEST_F(CGameServerTimeManagerTest, TheWindowTimerDrivesTheClockAndResetStopsIt)
{
    CGameServerTimeManager& shared = CGameServerTimeManager::GetInstance();
    shared.Reset();
    OS::Testing::SetTickCount(50000);
    ASSERT_TRUE(OS::SetWindowTimer(0, 1000, ServerClockTimerProc));
    OS::Testing::AdvanceTickCount(999);
    OS::DispatchDueWindowTimers(); // not due yet
    OS::Testing::AdvanceTickCount(1);
    OS::DispatchDueWindowTimers(); // the first tick, before the server has said anything
    shared.SetServerTime(100);
    OS::Testing::AdvanceTickCount(1000);
    OS::DispatchDueWindowTimers();
    EXPECT_EQ(shared.GetServerTime(), 101);
    shared.Reset();
    EXPECT_FALSE(OS::IsWindowTimerSet(0));
}
} // namespace
