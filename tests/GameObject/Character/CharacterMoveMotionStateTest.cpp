// A character's move motion on its own: the direction type of the last moving motion, which a move in another
// direction differs from, and no clear of the motion pending.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterMoveMotion.h"

#include <gtest/gtest.h>

TEST(CharacterMoveMotionStateTest, ANewCharacterHasMovedInDirectionZeroAndHasNoClearPending)
{
    CMoverEx owner;
    const CharacterMoveMotion motion(owner);
    EXPECT_EQ(motion.GetLastMoveDirection(), 0);
    EXPECT_FALSE(motion.IsNewMoveDirection(0));
    EXPECT_FALSE(motion.IsClearPending());
}

TEST(CharacterMoveMotionStateTest, OnlyAnotherDirectionThanTheLastMovesAsksForTheMotionAgain)
{
    CMoverEx owner;
    CharacterMoveMotion motion(owner);
    motion.NoteMoveDirection(3);
    EXPECT_EQ(motion.GetLastMoveDirection(), 3);
    EXPECT_FALSE(motion.IsNewMoveDirection(3));
    EXPECT_TRUE(motion.IsNewMoveDirection(0));
    EXPECT_TRUE(motion.IsNewMoveDirection(4));
}

TEST(CharacterMoveMotionStateTest, EndingTheClearLeavesNonePending)
{
    CMoverEx owner;
    CharacterMoveMotion motion(owner);
    motion.EndClearPending();
    EXPECT_FALSE(motion.IsClearPending());
}
