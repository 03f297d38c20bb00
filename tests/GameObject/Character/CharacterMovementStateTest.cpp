// A character's movement state on its own: the start values, the step towards a point that never overshoots, the
// stuck check due every 1.4 s, the blend a move waits for and the spin a trigger starts.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterMovement.h"

#include <gtest/gtest.h>

TEST(CharacterMovementStateTest, ANewCharacterWalksAt100RunsAt300AndItsAnimationsMoveIt)
{
    // The movement is built on its owner, so the owner is declared first and outlives it.
    CMoverEx owner;
    const CharacterMovement movement(owner);
    EXPECT_FLOAT_EQ(movement.GetWalkSpeed(), 100.0f);
    EXPECT_FLOAT_EQ(movement.GetRunSpeed(), 300.0f);
    EXPECT_EQ(movement.GetAnimMotionDelta(), 1);
    EXPECT_EQ(movement.HasReceivedMove(), 0);
    EXPECT_EQ(movement.GetType(), 0);
    EXPECT_FALSE(movement.IsSpinning());
    EXPECT_FLOAT_EQ(movement.GetBlendTime(), 0.0f);
    EXPECT_EQ(movement.Waypoint().GetWaypointId(), 0);
    EXPECT_EQ(movement.Waypoint().GetState(), WaypointFollower::kNone);
}

TEST(CharacterMovementStateTest, AStepGoesTheDistanceTowardsThePointButNeverPastIt)
{
    struct Case
    {
        const char* name;
        float toX;
        float toY;
        float distance;
        float stepX;
        float stepY;
    };
    // The diagonal is a 3-4-5 triangle: the point is 50 away, so a distance of 5 is a tenth of the
    // way and gives 3 and 4. The last case has no direction to go in and must give a zero step,
    // not a division by zero.
    const Case kCases[] = {
        {"along x, short of the point", 100.0f, 0.0f, 30.0f, 30.0f, 0.0f},
        {"along y backwards", 0.0f, -100.0f, 25.0f, 0.0f, -25.0f},
        {"past the point: stops on it", 10.0f, 0.0f, 30.0f, 10.0f, 0.0f},
        {"diagonal", 30.0f, 40.0f, 5.0f, 3.0f, 4.0f},
        {"already there", 0.0f, 0.0f, 50.0f, 0.0f, 0.0f},
    };
    for (const Case& c : kCases)
    {
        // The result is an offset from the start, not a position. The start height of 70 must not
        // show up in it.
        const hkvVec3 step = CharacterMovement::StepTowards(hkvVec3(0.0f, 0.0f, 70.0f), c.toX, c.toY, c.distance);
        EXPECT_NEAR(step.x, c.stepX, 1e-4f) << c.name;
        EXPECT_NEAR(step.y, c.stepY, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(step.z, 0.0f) << c.name << ": the step stays on the ground";
    }
}

TEST(CharacterMovementStateTest, AStuckCheckIsDueEvery1Point4SecondsAndStartsTheCountAgain)
{
    CMoverEx owner;
    CharacterMovement movement(owner);
    // The frame times add up: 0.7 and 0.6 make 1.3, still short, and 0.1 more reaches 1.4. The
    // check is then due and the count returns to 0.
    EXPECT_FALSE(movement.RunStuckCheck(0.7f));
    EXPECT_FALSE(movement.RunStuckCheck(0.6f));
    EXPECT_TRUE(movement.RunStuckCheck(0.1f));
    EXPECT_FLOAT_EQ(movement.GetStuckCheckTime(), 0.0f);
    EXPECT_FALSE(movement.RunStuckCheck(1.0f));
    // Without the restart the two seconds around it would add up to 2.0 and the check would be
    // due. With it the count is 1.0, and 0.4 more reaches the limit exactly.
    movement.RestartStuckCheck();
    EXPECT_FALSE(movement.RunStuckCheck(1.0f)) << "a restart counts from 0";
    EXPECT_TRUE(movement.RunStuckCheck(0.4f));
}

TEST(CharacterMovementStateTest, WithoutABlendTheMoveWaitsForNothing)
{
    CMoverEx owner;
    CharacterMovement movement(owner);
    // False means the move need not wait. The blend time stays at 0 and is not counted below it.
    EXPECT_FALSE(movement.RunBlend(0.1f));
    EXPECT_FLOAT_EQ(movement.GetBlendTime(), 0.0f);
}

TEST(CharacterMovementStateTest, ASpinTurnsTheYawByItsSpeedWhileItsTimeLasts)
{
    CMoverEx owner;
    CharacterMovement movement(owner);
    movement.StartSpin(0.5f, 360.0f);
    ASSERT_TRUE(movement.IsSpinning());
    // 360 degrees a second for 0.25 s adds 90, so 10 becomes 100. The second call goes from 170 to
    // 260, which wraps to -100, and uses up the last of the 0.5 s.
    EXPECT_FLOAT_EQ(movement.Spin(10.0f, 0.25f), 100.0f);
    EXPECT_FLOAT_EQ(movement.GetSpinTime(), 0.25f);
    EXPECT_FLOAT_EQ(movement.Spin(170.0f, 0.25f), -100.0f) << "the yaw stays within 180 degrees";
    EXPECT_FALSE(movement.IsSpinning());
    // The speed outlasts the spin, so only the remaining time tells whether the character is
    // spinning.
    EXPECT_FLOAT_EQ(movement.GetSpinSpeed(), 360.0f);
}

TEST(CharacterMovementStateTest, TheRampAndTheMoveEventStartWhereTheyAreSet)
{
    CMoverEx owner;
    CharacterMovement movement(owner);
    movement.SetRampStart(0.4f);
    EXPECT_FLOAT_EQ(movement.GetRampStart(), 0.4f);
    movement.ResetEventStartPos();
    EXPECT_FLOAT_EQ(movement.GetEventStartPos(), 0.0f);
    movement.SetAnimMotionDelta(false);
    EXPECT_EQ(movement.GetAnimMotionDelta(), 0);
    movement.SetReceivedMove(1);
    EXPECT_EQ(movement.HasReceivedMove(), 1);
}
