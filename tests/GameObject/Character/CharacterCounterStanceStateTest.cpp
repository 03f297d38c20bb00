// A character's counter stance on its own: opening it with an action's values, the chance a roll must fall in,
// the area's height, the action data's counter window, and its closing by time or at once; and on a character, the
// counter it tries and plays.
#include "GameClient/GameObject/Character/CharacterCounterStance.h"

#include "GameClient/GameObject/Character/CMoverEx.h"

#include <gtest/gtest.h>

TEST(CharacterCounterStanceStateTest, ANewStanceIsClosedWithNoTimeNoAnimationAndNoChance)
{
    CMoverEx owner;
    const CharacterCounterStance stance(owner);
    EXPECT_FALSE(stance.IsOpen());
    EXPECT_FALSE(stance.HasTime());
    EXPECT_TRUE(stance.GetAnimation().empty());
    EXPECT_EQ(stance.GetChance(), 0);
    EXPECT_EQ(stance.GetAreaHeight(), 0.0f);
}

TEST(CharacterCounterStanceStateTest, OpeningKeepsTheValuesTheChanceTheTimeAndTheAnimationCutTo127Characters)
{
    CMoverEx owner;
    CharacterCounterStance stance(owner);
    // The three values come first, then the animation, the chance in ten-thousandths and the time
    // in seconds. A chance of 2500 is thus 25 percent.
    stance.SetCounterStance(50.0f, 250.0f, 30.0f, "Counter01", 2500, 1.5f);
    EXPECT_TRUE(stance.IsOpen());
    EXPECT_EQ(stance.GetOpen(), 1);
    EXPECT_EQ(stance.GetValue1(), 50.0f);
    EXPECT_EQ(stance.GetValue2(), 250.0f);
    EXPECT_EQ(stance.GetValue3(), 30.0f);
    // The height is the second value less the first: 250 - 50 = 200. The third value has no part
    // in it.
    EXPECT_EQ(stance.GetAreaHeight(), 200.0f) << "from the first value to the second";
    EXPECT_EQ(stance.GetChance(), 2500);
    EXPECT_EQ(stance.GetTime(), 1.5f);
    EXPECT_EQ(stance.GetAnimation(), "Counter01");

    // The name is longer than the space kept for it, and the rest is cut off without refusing the
    // opening.
    const std::string longName(200, 'a');
    stance.SetCounterStance(0.0f, 0.0f, 0.0f, longName.c_str(), 0, 1.0f);
    EXPECT_EQ(stance.GetAnimation(), std::string(127, 'a')) << "128 characters with the terminator";
    // A null name is accepted and also replaces the long name of the opening before.
    stance.SetCounterStance(0.0f, 0.0f, 0.0f, nullptr, 0, 1.0f);
    EXPECT_TRUE(stance.GetAnimation().empty()) << "no name is no animation";
}

TEST(CharacterCounterStanceStateTest, ARollIsAdmittedUpToTheChanceInTenThousandths)
{
    struct Case
    {
        int32_t chance;
        int32_t roll;
        bool admitted;
    };
    // A roll equal to the chance is still admitted, so a chance of 0 lets a roll of 0 through: 0
    // <= 0. Only a negative chance, as in the last case, refuses even that roll.
    const Case kCases[] = {
        {0, 0, true}, {0, 1, false}, {2500, 2500, true}, {2500, 2501, false}, {10000, 9999, true}, {-1, 0, false},
    };
    CMoverEx owner;
    CharacterCounterStance stance(owner);
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.chance << " " << c.roll);
        // One stance serves all cases, because each opening replaces the chance of the one before.
        stance.SetCounterStance(0.0f, 0.0f, 0.0f, "", c.chance, 1.0f);
        EXPECT_EQ(stance.Admits(c.roll), c.admitted);
    }
}

TEST(CharacterCounterStanceStateTest, TheOpenStanceClosesWhenItsTimeRunsOutAndAClosedOneKeepsItsTime)
{
    CMoverEx owner;
    CharacterCounterStance stance(owner);
    stance.SetCounterStance(0.0f, 0.0f, 0.0f, "Counter01", 10000, 1.0f);
    stance.RunDown(0.4f);
    EXPECT_TRUE(stance.IsOpen());
    EXPECT_FLOAT_EQ(stance.GetTime(), 0.6f);
    // 0.6 - 0.8 would leave -0.2, but closing sets the time to 0. Unlike a charge's hold, the
    // stance ends itself and needs no further call.
    stance.RunDown(0.8f);
    EXPECT_FALSE(stance.IsOpen());
    EXPECT_EQ(stance.GetTime(), 0.0f) << "ended at 0, not below";
    EXPECT_EQ(stance.GetAnimation(), "Counter01") << "the animation stays for the next opening";

    // A flag of 0 keeps the stance closed while the time is still set to 2.0. RunDown looks at the
    // flag first, so this time stays unchanged.
    stance.SetWindow(0, 2.0f);
    stance.RunDown(0.5f);
    EXPECT_EQ(stance.GetTime(), 2.0f) << "only an open stance counts down";
}

TEST(CharacterCounterStanceStateTest, TheCounterWindowSetsTheFlagAsGivenAndClosingEndsItAtOnce)
{
    CMoverEx owner;
    CharacterCounterStance stance(owner);
    stance.SetCounterStance(50.0f, 250.0f, 30.0f, "Counter01", 2500, 1.5f);
    // The window replaces only the flag and the time, here 1.5 by 3.0. Any flag other than 0
    // counts as open, so 2 is kept and not turned into 1.
    stance.SetWindow(2, 3.0f);
    EXPECT_EQ(stance.GetOpen(), 2) << "the window's flag is kept as the action data gives it";
    EXPECT_TRUE(stance.IsOpen());
    EXPECT_EQ(stance.GetTime(), 3.0f);
    EXPECT_EQ(stance.GetChance(), 2500) << "the window leaves the area, the animation and the chance";
    EXPECT_EQ(stance.GetAnimation(), "Counter01");
    stance.Close();
    EXPECT_FALSE(stance.IsOpen());
    EXPECT_FALSE(stance.HasTime());
}

TEST(CharacterCounterStanceStateTest, ACounterNeedsAnOpenStanceAndAnAttackerThatExists)
{
    CMoverEx mover;
    EXPECT_FALSE(mover.CounterStance().TryCounterAttack()) << "no stance";
    // The chance is set to the whole scale so that no roll can be the reason for the refusal. Only
    // the lack of an attacker is left to explain it.
    mover.CounterStance().SetCounterStance(0.0f, 200.0f, 0.0f, "Counter01", CharacterCounterStance::kChanceScale, 1.0f);
    EXPECT_FALSE(mover.CounterStance().TryCounterAttack()) << "every roll falls inside, but no attacker exists";
}

TEST(CharacterCounterStanceStateTest, PlayingTheCounterOnACharacterClosesTheStance)
{
    CMoverEx mover;
    mover.CounterStance().SetCounterStance(0.0f, 200.0f, 0.0f, nullptr, 5000, 1.0f);
    // The motion is read before the counter is played, so the check at the end compares with
    // whatever the character started with.
    const int16_t motion = mover.m_sMotion;
    // Playing the counter uses the stance up, even when there is no animation to play. The stance
    // must be closed and its time ended at once, without waiting for RunDown.
    mover.CounterStance().PlayCounterAttack();
    EXPECT_FALSE(mover.CounterStance().IsOpen());
    EXPECT_FALSE(mover.CounterStance().HasTime());
    EXPECT_EQ(mover.m_sMotion, motion) << "a stance without an animation plays none";
}
