// A character's cast on its own: the steps and their times, the retry of a release during the start, the hold
// and its limit, the hits added to the combo count, and the two gauges with their threshold and the presses that
// fill them.
#include "GameClient/GameObject/Character/CharacterCast.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Table/TableRecords.h"

#include <gtest/gtest.h>

using FullGauge = CharacterCast::FullGauge;

TEST(CharacterCastStateTest, ACastRunsItsStepsDownAndHoldsMeanwhile)
{
    CMoverEx owner;
    CharacterCast cast(owner);
    EXPECT_FALSE(cast.IsStepTimed());
    EXPECT_FALSE(cast.RunStep(1.0f)) << "no cast, no step";
    EXPECT_EQ(cast.GetHeldTime(), 0.0f);

    // The first value is the number of steps and the second the time of the first step in seconds.
    // The index starts at 0, so the last of three steps has index 2.
    cast.Start(3, 0.5f);
    EXPECT_EQ(cast.GetComboIndex(), 0);
    EXPECT_EQ(cast.GetComboCount(), 3);
    EXPECT_FALSE(cast.RunStep(0.2f));
    EXPECT_FLOAT_EQ(cast.GetStepTime(), 0.3f);
    // The held time adds up the frames given to RunStep: 0.2 + 0.3 = 0.5. It went on growing
    // through the frame that ran the step out.
    EXPECT_TRUE(cast.RunStep(0.3f)) << "a step that reaches 0 has run out";
    EXPECT_FLOAT_EQ(cast.GetHeldTime(), 0.5f);
    EXPECT_FALSE(cast.IsLastStep());
    // RunStep only reports that a step has run out. The move to the next index and its time is
    // left to the caller, who makes it here twice.
    cast.NextStep(0.4f);
    cast.NextStep(0.3f);
    EXPECT_EQ(cast.GetComboIndex(), 2);
    EXPECT_TRUE(cast.IsLastStep());
    EXPECT_FLOAT_EQ(cast.GetStepTime(), 0.3f);
    // This ends the timing but not the held time. The next RunStep returns false and adds nothing,
    // so the hold stays at 0.5.
    cast.EndStepTime();
    EXPECT_FALSE(cast.RunStep(0.1f));
    EXPECT_FLOAT_EQ(cast.GetHeldTime(), 0.5f) << "the hold grows only while a step is timed";
}

TEST(CharacterCastStateTest, AReleaseDuringTheStartAsksAgainAsOneStep)
{
    CMoverEx owner;
    CharacterCast cast(owner);
    cast.Start(3, 0.5f);
    // The retry replaces the three steps by a single one of 0.05 seconds. With a count of 1 the
    // index 0 is already the last step, so nothing follows it.
    cast.Retry(0.05f);
    EXPECT_EQ(cast.GetComboCount(), 1);
    EXPECT_FLOAT_EQ(cast.GetStepTime(), 0.05f);
    EXPECT_TRUE(cast.IsLastStep());
}

TEST(CharacterCastStateTest, TheHitsOfDamageFramesAddToTheComboCountInEightBits)
{
    CMoverEx owner;
    CharacterCast cast(owner);
    cast.AddToComboCount(2);
    cast.AddToComboCount(1);
    EXPECT_EQ(cast.GetComboCount(), 3);
    // The count wraps around at 256: 3 + 254 = 257, of which 257 - 256 = 1 is kept. It is not held
    // at 255.
    cast.AddToComboCount(254);
    EXPECT_EQ(cast.GetComboCount(), 1);
}

TEST(CharacterCastStateTest, TheHeldTimeIsLimitedToTheLongest)
{
    CMoverEx owner;
    CharacterCast cast(owner);
    cast.SetHeldTime(5.0f);
    EXPECT_FLOAT_EQ(cast.LimitHeldTime(2.0f), 2.0f);
    EXPECT_FLOAT_EQ(cast.GetHeldTime(), 2.0f) << "the held time itself is lowered";
    // A larger limit doesn't bring the old 5.0 back, since the first call has already overwritten
    // it with 2.0.
    EXPECT_FLOAT_EQ(cast.LimitHeldTime(3.0f), 2.0f);
}

TEST(CharacterCastStateTest, TheFirstGaugeAtTheThresholdWinsAndAStartEmptiesBoth)
{
    struct Case
    {
        const char* name;
        float first;
        float second;
        FullGauge full;
    };
    // A gauge is full at the threshold itself, so 10.0 counts and 9.9 does not. When both are
    // full, the first is returned.
    const Case kCases[] = {
        {"both full: the first", 10.0f, 10.0f, FullGauge::First},
        {"only the second", 9.0f, 10.0f, FullGauge::Second},
        {"exactly at the threshold", 10.0f, 0.0f, FullGauge::First},
        {"neither", 9.0f, 9.9f, FullGauge::None},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx owner;
        CharacterCast cast(owner);
        // Two halves are added to show that the gauge sums its additions and isn't just set to the
        // latest.
        cast.AddToGauge(true, c.first / 2.0f);
        cast.AddToGauge(true, c.first / 2.0f);
        cast.AddToGauge(false, c.second);
        EXPECT_EQ(cast.GetFullGauge(10.0f), c.full);
        // A start empties both gauges, so whatever is to count for a cast must be added after its
        // start.
        cast.Start(1, 0.0f);
        EXPECT_EQ(cast.GetGauge(true), 0.0f);
        EXPECT_EQ(cast.GetGauge(false), 0.0f);
    }
}

TEST(CharacterCastStateTest, APressFillsAGaugeByHalfTheThresholdOverThePlayingStepsTime)
{
    tb_Skill action;
    action.gaugeThreshold = 10;
    // The row's step times are in milliseconds and match the seconds given to Start and NextStep
    // below: 500 to 0.5 and 400 to 0.4.
    action.chargeStepTimes = {500, 400, 0, 0};
    CMoverEx owner;
    CharacterCast cast(owner);
    cast.Start(3, 0.5f);
    cast.AddAttackGauge(&action, true);
    EXPECT_FLOAT_EQ(cast.GetGauge(true), 10.0f) << "10 / 0.5 s x 0.5";
    cast.NextStep(0.4f);
    cast.AddAttackGauge(&action, false);
    // 10 / 0.4 x 0.5 = 12.5, so a gauge may pass the threshold of 10 and isn't cut there.
    EXPECT_FLOAT_EQ(cast.GetGauge(false), 12.5f) << "the second step's time";
    // The third step has a time of 0, which can't be divided by. The press must leave the gauge at
    // its 10.
    cast.NextStep(0.0f);
    cast.AddAttackGauge(&action, true);
    EXPECT_FLOAT_EQ(cast.GetGauge(true), 10.0f) << "a step without time fills nothing";
    cast.AddAttackGauge(nullptr, true);
    EXPECT_FLOAT_EQ(cast.GetGauge(true), 10.0f) << "nothing without an action";
}
