// A character's forced moves on their own: each goes on and off only by a change, the wander's time runs out and
// its moves come each interval, the approach's hold runs only once its move has started.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterForcedMove.h"

#include <gtest/gtest.h>

// Steps the two forced moves that one CharacterForcedMove keeps next to each other, the wander and
// the approach. Each is switched by a Change call that answers whether anything changed, so a
// repeated request leaves the stored values alone. After that the caller feeds in frame times: the
// wander has a total time and a separate interval timer, and the approach has a hold time.
// IsWanderMoveDue is more than a question, as it advances the timer, so it belongs once in each
// frame.
TEST(CharacterForcedMoveStateTest, ANewCharacterIsHeldByNeither)
{
    CMoverEx owner;
    const CharacterForcedMove move(owner);
    EXPECT_FALSE(move.IsWandering());
    EXPECT_FALSE(move.IsApproaching());
    EXPECT_TRUE(move.IsWanderStarting());
    EXPECT_TRUE(move.IsApproachMoving()) << "no approach waits for its move";
    EXPECT_EQ(move.GetApproachTargetID(), kNoObjectID);
}

TEST(CharacterForcedMoveStateTest, EachGoesOnAndOffOnlyByAChange)
{
    CMoverEx owner;
    CharacterForcedMove move(owner);
    EXPECT_FALSE(move.ChangeWander(false, 3.0f)) << "already off";
    // The refused change must not store the 3.0 it was given.
    EXPECT_EQ(move.GetWanderTime(), 0.0f);
    EXPECT_TRUE(move.ChangeWander(true, 3.0f));
    EXPECT_FALSE(move.ChangeWander(true, 9.0f));
    EXPECT_FLOAT_EQ(move.GetWanderTime(), 3.0f) << "the second start changes nothing";
    EXPECT_TRUE(move.ChangeApproach(true, 2.0f, 77));
    EXPECT_TRUE(move.IsWandering()) << "the two are apart";
    EXPECT_FALSE(move.ChangeApproach(true, 5.0f, 88));
    // The refused second approach leaves the first target, 77, in place along with its time.
    EXPECT_EQ(move.GetApproachTargetID(), 77u);
    EXPECT_TRUE(move.ChangeWander(false, 0.0f));
    EXPECT_TRUE(move.IsApproaching());
    EXPECT_TRUE(move.ChangeApproach(false, 0.0f, 0));
    EXPECT_EQ(move.GetApproachTargetID(), 0u);
}

TEST(CharacterForcedMoveStateTest, TheWanderMovesEachIntervalUntilItsTimeRunsOut)
{
    CMoverEx owner;
    CharacterForcedMove move(owner);
    move.ChangeWander(true, 1.0f);
    ASSERT_TRUE(move.IsWanderStarting());
    move.SetWanderInterval(0.5f);
    // Total time and interval timer run separately. The time left goes 1.0, 0.7, 0.5, 0.4, 0,
    // while the timer goes 0.3, 0.5, 0.6 against an interval of 0.5 and fires at 0.6.
    EXPECT_FALSE(move.RunDownWander(0.3f));
    EXPECT_FALSE(move.IsWanderMoveDue(0.3f));
    EXPECT_FALSE(move.IsWanderStarting()) << "the first frame is over";
    EXPECT_FALSE(move.RunDownWander(0.2f));
    EXPECT_FALSE(move.IsWanderMoveDue(0.2f)) << "reaching the interval is not passing it";
    EXPECT_FALSE(move.RunDownWander(0.1f));
    EXPECT_TRUE(move.IsWanderMoveDue(0.1f));
    EXPECT_EQ(move.GetWanderTimer(), 0.0f) << "the next interval starts";
    EXPECT_TRUE(move.RunDownWander(0.4f)) << "reaching 0 runs out";
}

TEST(CharacterForcedMoveStateTest, AWanderStartedAgainKeepsTheTimerOfTheLastOne)
{
    CMoverEx owner;
    CharacterForcedMove move(owner);
    move.ChangeWander(true, 5.0f);
    move.SetWanderInterval(1.0f);
    // Called for its effect, not its answer: it brings the timer to 0.4, which neither the stop
    // nor the new start resets.
    move.IsWanderMoveDue(0.4f);
    move.ChangeWander(false, 0.0f);
    move.ChangeWander(true, 5.0f);
    EXPECT_FALSE(move.IsWanderStarting());
    EXPECT_FLOAT_EQ(move.GetWanderTimer(), 0.4f);
}

TEST(CharacterForcedMoveStateTest, TheApproachHoldsOnlyAfterItsMoveStarted)
{
    CMoverEx owner;
    CharacterForcedMove move(owner);
    move.ChangeApproach(true, 1.0f, 12);
    EXPECT_FALSE(move.IsApproachMoving());
    move.MarkApproachMoving();
    EXPECT_TRUE(move.IsApproachMoving());
    // The hold is counted after the move was marked as started: 1.0 - 0.6 leaves 0.4, and running
    // down to exactly 0 ends it.
    EXPECT_FALSE(move.RunDownHold(0.6f));
    EXPECT_FLOAT_EQ(move.GetApproachHoldTime(), 0.4f);
    EXPECT_TRUE(move.RunDownHold(0.4f));
    move.ChangeApproach(false, 0.0f, 0);
    move.ChangeApproach(true, 2.0f, 13);
    EXPECT_FALSE(move.IsApproachMoving()) << "a new approach waits for its move again";
}
