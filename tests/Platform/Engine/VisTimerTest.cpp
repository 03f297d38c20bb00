/*
 * Drives the engine timer from a clock the tests move by hand, so that time differences are known
 * in advance.
 */
#include "Platform/Engine/VisTimer.h"

#include "Platform/OS/Clock.h"
#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

namespace
{
class VisTimerTest : public ::testing::Test
{
protected:
    void SetUp() override { OS::Testing::SetTickCount(5000); }
    void TearDown() override { OS::Testing::UseSystemClocks(); }
};

TEST_F(VisTimerTest, TheTestClockMovesTheEngineTimerAndTheTickCountsTogether)
{
    VDefaultTimer timer;
    // The first update sets the point the next one measures from.
    timer.Update();
    OS::Testing::AdvanceTickCount(250);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.GetTimeDifference(), 0.25f);
    EXPECT_FLOAT_EQ(timer.GetTime(), 0.25f);
    EXPECT_EQ(OS::GetTickCount(), 5250u);
    // 8333 microseconds add 0.008333 s to 0.25 s, so the timer also counts parts of a millisecond.
    OS::Testing::AdvanceMonotonicMicroseconds(8333);
    timer.Update();
    EXPECT_NEAR(timer.GetTime(), 0.258333f, 1e-6);
}

TEST_F(VisTimerTest, FreezingAndSlowMotionChangeTheDifference)
{
    VDefaultTimer timer;
    timer.Update();
    timer.SetFrozen(true);
    OS::Testing::AdvanceTickCount(100);
    // This update uses up the frozen 100 ms. The next difference is therefore 0.05, half of the
    // second 100 ms, and not half of 200.
    timer.Update();
    EXPECT_EQ(timer.GetTimeDifference(), 0.0f);
    EXPECT_EQ(timer.GetTime(), 0.0f);
    timer.SetFrozen(false);
    timer.SetSlowMotion(true);
    timer.SetSlowMotionFactor(0.5f);
    OS::Testing::AdvanceTickCount(100);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.GetTimeDifference(), 0.05f);
}

class CountingTimer : public VDefaultTimer
{
public:
    explicit CountingTimer(int& deleted) : m_deleted(deleted) {}
    ~CountingTimer() override { ++m_deleted; }

private:
    int& m_deleted;
};

TEST_F(VisTimerTest, AnInstalledTimerIsHeldUntilReplaced)
{
    int deleted = 0;
    auto* timer = new CountingTimer(deleted);
    Vision::SetTimer(timer);
    EXPECT_EQ(Vision::GetTimer(), timer);
    // The one reference is the engine's own, so replacing the timer deletes it and the local
    // pointer must not be used afterwards.
    EXPECT_EQ(timer->GetRefCount(), 1);
    Vision::SetTimer(new VDefaultTimer);
    EXPECT_EQ(deleted, 1);
}
} // namespace
