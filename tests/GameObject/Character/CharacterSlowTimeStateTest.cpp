// A character's slow-time state on its own: the freeze's countdown, the hit slow-down's run of five and its
// refusal, the delayed slow-down, and the slow-motion window's bonus.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterSlowTime.h"

#include <gtest/gtest.h>

using HitSlowStart = CharacterSlowTime::HitSlowStart;
using HitSlowStep = CharacterSlowTime::HitSlowStep;

TEST(CharacterSlowTimeStateTest, ANewStateSlowsNothingAndItsWindowRunsAtTheNormalRate)
{
    // The owner is declared before the state built on it, so it is destroyed after it.
    CMoverEx owner;
    const CharacterSlowTime slow(owner);
    EXPECT_EQ(slow.GetFreezeTime(), 0.0f);
    EXPECT_EQ(slow.GetHitSlowCount(), 0);
    EXPECT_EQ(slow.GetHitSlowTime(), 0.0f);
    EXPECT_EQ(slow.GetHitSlowDelay(), 0.0f);
    EXPECT_EQ(slow.GetHitSlowBlockTime(), 0.0f);
    EXPECT_FALSE(slow.IsSetByAction());
    EXPECT_FALSE(slow.IsSlowMotionOpen());
    EXPECT_EQ(slow.GetSlowMotionRate(), 1.0f);
    EXPECT_EQ(slow.GetSlowMotionBonus(), 0.0f);
}

// RunFreeze returns true only in the step that uses the time up: 0.15 less 0.1 leaves 0.05 and
// gives false, then the next 0.1 passes zero and gives true.
TEST(CharacterSlowTimeStateTest, AFreezeRunsOutOnceAndANegativeOneIsNotCounted)
{
    CMoverEx owner;
    CharacterSlowTime slow(owner);
    slow.SetFreezeTime(0.15f);
    EXPECT_FALSE(slow.RunFreeze(0.1f));
    EXPECT_FLOAT_EQ(slow.GetFreezeTime(), 0.05f);
    EXPECT_TRUE(slow.RunFreeze(0.1f));
    // A stored -1 is no running freeze, so the step neither lowers it to -1.1 nor reports an end.
    slow.SetFreezeTime(-1.0f);
    EXPECT_FALSE(slow.RunFreeze(0.1f));
    EXPECT_EQ(slow.GetFreezeTime(), -1.0f);
}

TEST(CharacterSlowTimeStateTest, TheFifthHitSlowDownOfARunRefusesMoreForFiveSeconds)
{
    CMoverEx owner;
    CharacterSlowTime slow(owner);
    // The refused call takes no place in the run: the first accepted hit below still brings the
    // count to 1.
    EXPECT_EQ(slow.AccumulateHitSlow(0.5f, 0.0f, 0.0f), HitSlowStart::Refused) << "a time of 0 slows nothing";
    for (int hit = 1; hit <= 5; ++hit)
    {
        SCOPED_TRACE(hit);
        // The arguments are the rate, the slowed time and the delay. The fifth hit is itself
        // accepted and only starts the refusal for those after it.
        EXPECT_EQ(slow.AccumulateHitSlow(0.25f, 1.0f, 0.0f), HitSlowStart::Now);
        EXPECT_EQ(slow.GetHitSlowCount(), hit);
    }
    EXPECT_FLOAT_EQ(slow.GetHitSlowTime(), 5.0f) << "the times add up";
    EXPECT_FLOAT_EQ(slow.GetHitSlowBlockTime(), 5.0f);
    EXPECT_EQ(slow.AccumulateHitSlow(0.5f, 1.0f, 0.0f), HitSlowStart::Refused);
    EXPECT_EQ(slow.GetHitSlowCount(), 5);

    // The slowed time and the refusal both stand at 5.0 and are counted down by the same steps, so
    // 4.0 leaves 1.0 of each and the next 1.0 ends them together.
    EXPECT_EQ(slow.StepHitSlow(4.0f), HitSlowStep::None);
    EXPECT_EQ(slow.StepHitSlow(1.0f), HitSlowStep::Ends) << "the slowed time ran out";
    EXPECT_EQ(slow.GetHitSlowCount(), 0);
    EXPECT_EQ(slow.GetHitSlowBlockTime(), 0.0f);
    EXPECT_EQ(slow.AccumulateHitSlow(0.5f, 1.0f, 0.0f), HitSlowStart::Now) << "the refusal is over";
}

TEST(CharacterSlowTimeStateTest, ADelayedHitSlowDownBeginsOnceItsDelayRunsOut)
{
    CMoverEx owner;
    CharacterSlowTime slow(owner);
    EXPECT_EQ(slow.AccumulateHitSlow(0.25f, 2.0f, 0.5f), HitSlowStart::Delayed);
    EXPECT_EQ(slow.StepHitSlow(0.3f), HitSlowStep::None);
    // 0.5 less 0.3 leaves 0.2, so this step overshoots the delay by 0.1. The delay is stored as 0,
    // not as -0.1.
    EXPECT_EQ(slow.StepHitSlow(0.3f), HitSlowStep::Begins);
    EXPECT_EQ(slow.GetHitSlowDelay(), 0.0f);
    EXPECT_FLOAT_EQ(slow.GetHitSlowTime(), 2.0f) << "the delay takes nothing off the slowed time";
    EXPECT_FLOAT_EQ(slow.GetHitSlowRate(), 0.25f);
    slow.ClearHitSlow();
    EXPECT_EQ(slow.GetHitSlowCount(), 0);
    EXPECT_EQ(slow.GetHitSlowTime(), 0.0f);
    // With the time cleared there is nothing left to run out, so the step does not report Ends.
    EXPECT_EQ(slow.StepHitSlow(1.0f), HitSlowStep::None);
}

TEST(CharacterSlowTimeStateTest, AWindowGivesTheMaximumBonusByTheShareItsChargeWasHeld)
{
    struct Case
    {
        const char* name;
        float charge;
        float bonus;
    };
    const Case kCases[] = {{"nothing held", 0.0f, 0.0f}, {"a quarter", 0.25f, 0.5f}, {"all of it", 1.0f, 2.0f}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx owner;
        CharacterSlowTime slow(owner);
        slow.StartSlowMotion(0.5f, 2.0f, 1.0f);
        slow.AddSlowMotionCharge(c.charge);
        // The window closes after 1.0. Half of it leaves the bonus unsettled at 0, and the second
        // step closes it and sets 2.0 times the charge held: 0.25 gives 0.5.
        slow.StepSlowMotion(0.5f);
        EXPECT_TRUE(slow.IsSlowMotionOpen());
        EXPECT_EQ(slow.GetSlowMotionBonus(), 0.0f);
        slow.StepSlowMotion(0.5f);
        EXPECT_FALSE(slow.IsSlowMotionOpen());
        EXPECT_FLOAT_EQ(slow.GetSlowMotionBonus(), c.bonus);
    }
}

TEST(CharacterSlowTimeStateTest, AResetKeepsTheBonusAndAnInitDropsIt)
{
    CMoverEx owner;
    CharacterSlowTime slow(owner);
    slow.StartSlowMotion(0.5f, 2.0f, 1.0f);
    slow.AddSlowMotionCharge(0.25f);
    slow.FinishSlowMotionCharge();
    // Without an earned bonus the checks below would prove nothing, so the test stops here if it
    // is missing.
    ASSERT_FLOAT_EQ(slow.GetSlowMotionBonus(), 0.5f);
    slow.ClearSlowMotion();
    EXPECT_FALSE(slow.IsSlowMotionOpen());
    EXPECT_EQ(slow.GetSlowMotionCharge(), 0.0f);
    EXPECT_FLOAT_EQ(slow.GetSlowMotionBonus(), 0.5f);
    // The charge is already back at 0, so settling it again would overwrite the earned 0.5 with 0.
    slow.FinishSlowMotionCharge();
    EXPECT_FLOAT_EQ(slow.GetSlowMotionBonus(), 0.5f) << "a closed window changes no bonus";
    slow.InitSlowMotion();
    EXPECT_EQ(slow.GetSlowMotionBonus(), 0.0f);
    EXPECT_EQ(slow.GetSlowMotionRate(), 1.0f);
}
