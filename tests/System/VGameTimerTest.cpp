#include "GameClient/System/VGameTimer.h"

#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

namespace
{
class VGameTimerTest : public ::testing::Test
{
protected:
    void SetUp() override { OS::Testing::SetTickCount(1000); }
    void TearDown() override { OS::Testing::UseSystemClocks(); }

    VGameTimer timer{false};
};

TEST_F(VGameTimerTest, AdvancesByRealTicksAndClampsTheDifferenceToOneSecond)
{
    timer.Init();
    timer.Update();
    EXPECT_EQ(timer.GetTime(), 0.0f);
    OS::Testing::AdvanceTickCount(40);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.GetTimeDifference(), 0.04f);
    OS::Testing::AdvanceTickCount(3000);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.GetTimeDifference(), 1.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), 3.04f);
}

TEST_F(VGameTimerTest, FixedStepAdvancesAThirtyThirdOfASecondWhateverPassed)
{
    timer.Init();
    timer.Update();
    timer.SetFixedStep(true);
    for (int step = 1; step <= 3; ++step)
    {
        OS::Testing::AdvanceTickCount(step * 500);
        timer.Update();
        EXPECT_NEAR(timer.GetTimeDifference(), 1.0 / 33, 1e-6);
    }
    EXPECT_NEAR(timer.GetTime(), 3.0 / 33, 1e-5);
}

TEST_F(VGameTimerTest, SlowMotionScalesTheAdvance)
{
    timer.Init();
    timer.Update();
    timer.SetSlowMotion(true);
    OS::Testing::AdvanceTickCount(100);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.GetTimeDifference(), 0.05f);
}

TEST(VGameTimerOwnership, OnlyATimerThatOwnsItselfIsDeletedByItsLastRelease)
{
    auto* owned = new VGameTimer(true);
    owned->AddRef();
    EXPECT_EQ(owned->Release(), 0); // deleted; a leak checker would report otherwise

    VGameTimer held(false);
    held.AddRef();
    EXPECT_EQ(held.Release(), 0);
    held.Update(); // still alive
}
} // namespace
