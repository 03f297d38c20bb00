// A character's motion stop on its own: a stop names the animation set and the hold time, a group stop changes the
// hold time only, and a skill's start ends the hold but keeps the set.
#include "GameClient/GameObject/Character/CharacterMotionStop.h"

#include <gtest/gtest.h>

TEST(CharacterMotionStopStateTest, ANewCharacterHoldsNothing)
{
    const CharacterMotionStop stop;
    EXPECT_EQ(stop.GetAnimSet(), 0);
    EXPECT_FLOAT_EQ(stop.GetHoldTime(), 0.0f);
}

TEST(CharacterMotionStopStateTest, AStopKeepsItsSetAndHoldTime)
{
    struct Case
    {
        const char* name;
        uint8_t animSet;
        float holdTime;
    };
    const Case kCases[] = {
        {"a timed hold", 3, 2.5f},
        {"a fall", 1, -1.0f},
        {"left down", 0, -2.0f},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CharacterMotionStop stop;
        stop.Stop(c.animSet, c.holdTime);
        EXPECT_EQ(stop.GetAnimSet(), c.animSet);
        EXPECT_FLOAT_EQ(stop.GetHoldTime(), c.holdTime);
    }
}

TEST(CharacterMotionStopStateTest, AGroupStopAndASkillChangeTheHoldOnly)
{
    CharacterMotionStop stop;
    stop.Stop(3, 2.5f);
    stop.SetHoldTime(-1.0f);
    EXPECT_EQ(stop.GetAnimSet(), 3);
    EXPECT_FLOAT_EQ(stop.GetHoldTime(), -1.0f);
    stop.EndHold();
    EXPECT_EQ(stop.GetAnimSet(), 3);
    EXPECT_FLOAT_EQ(stop.GetHoldTime(), 0.0f);
}
