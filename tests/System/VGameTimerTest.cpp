#include "GameClient/System/VGameTimer.h"

#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

#include <limits>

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

// Whatever factor is set, an update stays defined: a factor that is no number advances nothing, one whose product
// lies beyond the tick counter advances by the counter's whole range and reports the maximum difference, and a
// negative one gives the millisecond of a backwards step.
TEST_F(VGameTimerTest, SlowMotionWithAnyFactorKeepsTheUpdateDefined)
{
    struct Case
    {
        float factor;
        float difference;
    };
    const Case cases[] = {{1e-30f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {7e19f, 1.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f},
                          {std::numeric_limits<float>::max(), 1.0f},
                          {-std::numeric_limits<float>::infinity(), 0.001f},
                          {-1.0f, 0.001f}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.factor);
        timer.Init();
        timer.Update();
        timer.SetSlowMotion(true);
        timer.SetSlowMotionFactor(test.factor);
        OS::Testing::AdvanceTickCount(100);
        timer.Update();
        EXPECT_FLOAT_EQ(timer.GetTimeDifference(), test.difference);
    }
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
