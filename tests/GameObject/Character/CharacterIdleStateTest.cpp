// A character's idle fidget on its own: a roll every five seconds by default with a chance of 20 in 100, the
// interval counted from the last check or restart, and the chance and interval an AI script gives.
#include "GameClient/GameObject/Character/CharacterIdle.h"

#include <gtest/gtest.h>

TEST(CharacterIdleStateTest, ANewCharacterRollsEveryFiveSecondsWithAFifthOfAChance)
{
    const CharacterIdle idle;
    EXPECT_EQ(idle.GetCheckTime(), 0.0f);
    EXPECT_EQ(idle.GetInterval(), 5.0f);
    EXPECT_EQ(idle.GetPercent(), 20);
}

TEST(CharacterIdleStateTest, ACheckComesOnlyAfterMoreThanTheIntervalAndStartsTheCountAgain)
{
    struct Case
    {
        float now;
        bool due;
    };
    const Case kCases[] = {{4.0f, false}, {5.0f, false}, {5.5f, true}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.now);
        CharacterIdle idle;
        EXPECT_EQ(idle.TakeCheck(c.now), c.due);
        EXPECT_EQ(idle.GetCheckTime(), c.due ? c.now : 0.0f);
    }
    CharacterIdle idle;
    ASSERT_TRUE(idle.TakeCheck(6.0f));
    EXPECT_FALSE(idle.TakeCheck(10.0f)) << "counted from the last check";
    EXPECT_TRUE(idle.TakeCheck(11.5f));
}

TEST(CharacterIdleStateTest, ARestartPutsTheNextCheckAWholeIntervalOff)
{
    CharacterIdle idle;
    idle.Restart(8.0f);
    EXPECT_FALSE(idle.TakeCheck(12.0f));
    EXPECT_TRUE(idle.TakeCheck(13.5f));
}

TEST(CharacterIdleStateTest, ARollBelowTheChanceChoosesTheIdleMotion)
{
    CharacterIdle idle;
    EXPECT_TRUE(idle.IsChosen(19));
    EXPECT_FALSE(idle.IsChosen(20));
    idle.SetMotionInfo(50, 2.0f);
    EXPECT_EQ(idle.GetPercent(), 50);
    EXPECT_EQ(idle.GetInterval(), 2.0f);
    EXPECT_TRUE(idle.IsChosen(49));
    EXPECT_FALSE(idle.IsChosen(50));
    EXPECT_TRUE(idle.TakeCheck(2.5f)) << "the new interval counts";
}
