// A character's turning on its own: the defaults, the step a frame turns by, the speed an attack's facing of the
// target overrides and gives back, and the delay a character with turn animations waits after a turn.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterTurn.h"

#include <gtest/gtest.h>

TEST(CharacterTurnStateTest, ANewCharacterTurnsAt720DegreesASecondWhenAsked)
{
    // The mover is declared before the turn that is built on it, so it is also destroyed after it.
    CMoverEx owner;
    const CharacterTurn turn(owner);
    EXPECT_FLOAT_EQ(turn.GetSpeed(), 720.0f);
    EXPECT_FLOAT_EQ(turn.GetSpeedBackup(), 720.0f);
    EXPECT_FLOAT_EQ(turn.GetRate(), 1.0f);
    EXPECT_FLOAT_EQ(turn.GetRate2(), 1.0f);
    EXPECT_EQ(turn.IsEnabled(), 1);
    EXPECT_EQ(turn.IsInstantTurn(), 0);
    EXPECT_EQ(turn.GetFaceTarget(), 0);
    EXPECT_EQ(turn.HasTurnAnim(), 0);
    EXPECT_EQ(turn.HasBigTurnAnim(), 0);
    EXPECT_EQ(turn.IsTurning(), 0);
    EXPECT_FLOAT_EQ(turn.GetStopYaw(), 0.0f);
    EXPECT_FLOAT_EQ(turn.GetDestPitch(), 0.0f);
    EXPECT_FLOAT_EQ(turn.GetPitchWeight(), 0.0f);
    // Speed times frame time at the default rates of 1: 720 degrees a second for 0.5 s gives 360
    // degrees.
    EXPECT_FLOAT_EQ(turn.StepFor(0.5f), 360.0f);
}

TEST(CharacterTurnStateTest, FacingTheTargetTurnsAtItsOwnSpeedAndGivesTheKeptOneBack)
{
    CMoverEx owner;
    CharacterTurn turn(owner);
    turn.SetSpeed(300.0f);
    // The speed of 300 set before moves into the backup and 1000 takes its place, so a 0.1 s frame
    // turns by 100 degrees. StopFacingTarget then brings the 300 back from the backup.
    turn.FaceTargetAt(1000.0f);
    EXPECT_EQ(turn.GetFaceTarget(), 1);
    EXPECT_FLOAT_EQ(turn.GetSpeed(), 1000.0f);
    EXPECT_FLOAT_EQ(turn.GetSpeedBackup(), 300.0f);
    EXPECT_FLOAT_EQ(turn.StepFor(0.1f), 100.0f);
    turn.StopFacingTarget();
    EXPECT_EQ(turn.GetFaceTarget(), 0);
    EXPECT_FLOAT_EQ(turn.GetSpeed(), 300.0f);
}

TEST(CharacterTurnStateTest, ACharacterWithTurnAnimationsWaitsASecondAfterATurnUnlessTheNextIsBig)
{
    // The difference is a signed angle in degrees, later is the time in seconds between the first
    // and the second question, and ready is the answer expected to the last question asked.
    struct Case
    {
        const char* name;
        bool turnAnim;
        bool standing;
        float diff;
        float later;
        bool ready;
    };
    // The sign of the difference does not matter: 30 to either side is small, while 120 and -95
    // are big and skip the delay. The rows leave open where between 30 and 95 the limit lies.
    const Case kCases[] = {
        {"a small turn at once after", true, true, 30.0f, 0.0f, false},
        {"a small turn half a second after", true, true, -30.0f, 0.5f, false},
        {"a small turn a second after", true, true, 30.0f, 1.0f, true},
        {"a big turn waits for nothing", true, true, 120.0f, 0.0f, true},
        {"a big turn to the other side", true, true, -95.0f, 0.0f, true},
        {"not standing: the turn goes on", true, false, 30.0f, 0.0f, true},
        {"without turn animations", false, true, 30.0f, 0.0f, true},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx owner;
        CharacterTurn turn(owner);
        turn.SetTurnAnim(c.turnAnim ? 1 : 0);
        turn.StartTurning();
        const float now = 10.0f;
        // A row with a later time expects a refusal here, since this first question is what starts
        // the delay. Asked again at 10.5 the turn is still refused, and at 11.0 it is allowed, so
        // a delay of exactly one second is enough.
        EXPECT_EQ(turn.ReadyToTurn(c.diff, now, c.standing), c.later == 0.0f && c.ready);
        if (c.later > 0.0f)
        {
            EXPECT_EQ(turn.ReadyToTurn(c.diff, now + c.later, c.standing), c.ready);
        }
        // The turn is reset even when a big one is allowed at once; what counts is having turn
        // animations and standing. The delay start must still be 10 after the second question, so
        // asking again does not prolong the wait.
        const bool reset = c.turnAnim && c.standing;
        EXPECT_EQ(turn.IsTurning(), reset ? 0 : 1);
        if (reset)
        {
            EXPECT_FLOAT_EQ(turn.GetDelayStart(), now);
        }
    }
}

TEST(CharacterTurnStateTest, TheResetEndsTheTurnAndStartsItsFactorAgain)
{
    CMoverEx owner;
    CharacterTurn turn(owner);
    turn.SetTurnAnim(1);
    turn.StartTurning();
    // This question at 3.0 ends the turn and starts the delay of 1 s. By 4.5 half a second more
    // than that has gone by, so the next question is answered with yes and sets the delay to 0.
    EXPECT_FALSE(turn.ReadyToTurn(10.0f, 3.0f, true));
    EXPECT_EQ(turn.IsTurning(), 0);
    EXPECT_EQ(turn.IsTurnStarted(), 0);
    EXPECT_FLOAT_EQ(turn.GetDelay(), 1.0f);
    EXPECT_FLOAT_EQ(turn.GetRate2(), 1.0f);
    EXPECT_TRUE(turn.ReadyToTurn(10.0f, 4.5f, true));
    EXPECT_FLOAT_EQ(turn.GetDelay(), 0.0f) << "a delay run out is forgotten";
}

TEST(CharacterTurnStateTest, TheDestinationYawStartsAtZeroAndIsTheLastOneStored)
{
    CMoverEx owner;
    CharacterTurn turn(owner);
    EXPECT_FLOAT_EQ(turn.GetDestYaw(), 0.0f);
    // Two stores in a row show that the yaw is not summed up to 90, and that a negative one is
    // kept as -45 and not wrapped to 315.
    turn.SetDestYaw(135.0f);
    turn.SetDestYaw(-45.0f);
    EXPECT_FLOAT_EQ(turn.GetDestYaw(), -45.0f);
    EXPECT_FLOAT_EQ(turn.GetStopYaw(), 0.0f) << "the stop yaw is a yaw of its own";
}

TEST(CharacterTurnStateTest, TheDestinationDirectionsAreTheDownVectorTurnedByTheDestinationYaw)
{
    struct Case
    {
        float destYaw;
        hkvVec3 front;
        hkvVec3 side;
    };
    // A growing yaw turns both vectors counterclockwise in the x-y plane: at 90 degrees the front
    // goes from (0, -1) to (1, 0). The side is the front turned back by 90 degrees.
    const Case cases[] = {
        {0.0f, hkvVec3(0.0f, -1.0f, 0.0f), hkvVec3(-1.0f, 0.0f, 0.0f)},
        {90.0f, hkvVec3(1.0f, 0.0f, 0.0f), hkvVec3(0.0f, -1.0f, 0.0f)},
        {180.0f, hkvVec3(0.0f, 1.0f, 0.0f), hkvVec3(1.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.destYaw);
        CMoverEx owner;
        CharacterTurn turn(owner);
        turn.SetDestYaw(c.destYaw);
        const hkvVec3 front = turn.GetDestFrontDirection();
        const hkvVec3 side = turn.GetDestSideDirection();
        // Sine and cosine of 90 and 180 degrees are not exact in floats, hence the tolerance for x
        // and y. The turn is about the z axis, so z has to stay exactly 0.
        EXPECT_NEAR(front.x, c.front.x, 1e-5f);
        EXPECT_NEAR(front.y, c.front.y, 1e-5f);
        EXPECT_EQ(front.z, 0.0f);
        EXPECT_NEAR(side.x, c.side.x, 1e-5f);
        EXPECT_NEAR(side.y, c.side.y, 1e-5f);
        EXPECT_EQ(side.z, 0.0f);
    }
}
