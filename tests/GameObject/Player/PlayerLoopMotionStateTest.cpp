// A player's looping motion on its own: new names that start nothing, the stage entered, the stop that goes on
// from the loop unless the end is already playing, and the reset that keeps the names.
#include "GameClient/GameObject/Player/PlayerLoopMotion.h"

#include <gtest/gtest.h>

// Stores the names of a start, loop and end stage, plus a special idle, and tracks which stage is
// current. SetNames prepares a motion and rewinds it, Enter makes it active, StopAtLoop steers it
// towards its end, and Reset makes it inactive again. Being active and being in the ending phase
// are flags kept apart from the stage.
TEST(PlayerLoopMotionStateTest, NewNamesStartNothingUntilAStageIsEntered)
{
    PlayerLoopMotion motion;
    // Leaves an active motion at its last stage, so the checks show that SetNames clears both.
    motion.Enter(PlayerLoopMotion::kEnd);
    motion.SetNames("Sit_Start", "Sit_Loop", "Sit_End", "Sit_Idle");
    EXPECT_FALSE(motion.IsActive());
    EXPECT_EQ(motion.GetStage(), PlayerLoopMotion::kStart);
    EXPECT_EQ(motion.GetName(PlayerLoopMotion::kStart), "Sit_Start");
    EXPECT_EQ(motion.GetName(PlayerLoopMotion::kLoop), "Sit_Loop");
    EXPECT_EQ(motion.GetName(PlayerLoopMotion::kEnd), "Sit_End");
    EXPECT_EQ(motion.GetName(3), "") << "the special idle is no stage";
    EXPECT_EQ(motion.GetSpecialIdle(), "Sit_Idle");
    motion.Enter(PlayerLoopMotion::kLoop);
    EXPECT_TRUE(motion.IsActive());
    EXPECT_EQ(motion.GetStage(), PlayerLoopMotion::kLoop);
}

TEST(PlayerLoopMotionStateTest, AStopGoesOnFromTheLoopUnlessTheEndIsPlaying)
{
    struct Case
    {
        uint8_t stage;
        bool stops;
        uint8_t stageAfter;
    };
    // From the start a stop jumps to the loop, and from the loop it stays there. At the end it
    // returns false and changes nothing.
    const Case kCases[] = {{PlayerLoopMotion::kStart, true, PlayerLoopMotion::kLoop},
                           {PlayerLoopMotion::kLoop, true, PlayerLoopMotion::kLoop},
                           {PlayerLoopMotion::kEnd, false, PlayerLoopMotion::kEnd}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(static_cast<int>(c.stage));
        PlayerLoopMotion motion;
        motion.SetNames("a", "b", "c", "");
        motion.Enter(c.stage);
        EXPECT_EQ(motion.StopAtLoop(), c.stops);
        EXPECT_EQ(motion.GetStage(), c.stageAfter);
        EXPECT_TRUE(motion.IsActive()) << "the player ends it once no stage is left to play";
    }
}

TEST(PlayerLoopMotionStateTest, TheResetEndsTheMotionAndItsEndingButKeepsTheNames)
{
    PlayerLoopMotion motion;
    motion.SetNames("a", "b", "c", "d");
    motion.Enter(PlayerLoopMotion::kLoop);
    // The ending mark is set on top of an active loop, so the reset has both to clear.
    motion.MarkEnding();
    EXPECT_TRUE(motion.IsEnding());
    motion.Reset();
    EXPECT_FALSE(motion.IsActive());
    EXPECT_FALSE(motion.IsEnding());
    EXPECT_EQ(motion.GetStage(), PlayerLoopMotion::kStart);
    EXPECT_EQ(motion.GetName(PlayerLoopMotion::kLoop), "b");
}
