// A character's vertical move on its own: the curve h(t) = u·t − ½·g·t², the start speed a height asks for within
// the rise limit, the rise and the fall that goes on from past the top, the hang times, the jump line's steps and
// the landing.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterJump.h"

#include <gtest/gtest.h>

#include <cmath>

// Steps a CharacterJump by hand through rise, hang, fall and landing, with the frame time passed
// in. Advance moves the curve time on and StepAlongCurve then returns the height change since the
// previous step, so the two are called in that order. RunHang and ComputeJumpStartSpeed also write
// to the variable they are given, which the tests read back. The expected numbers follow from the
// default gravity of 1960 unless a test sets another.
TEST(CharacterJumpStateTest, ANewMoveHasTheDefaultGravityAndRiseLimitAndNothingElse)
{
    CMoverEx owner;
    const CharacterJump jump(owner);
    EXPECT_FLOAT_EQ(jump.GetGravity(), 1960.0f);
    EXPECT_FLOAT_EQ(jump.GetRiseLimit(), 300.0f);
    EXPECT_FLOAT_EQ(jump.GetPower(), 0.0f);
    EXPECT_FLOAT_EQ(jump.GetGained(), 0.0f);
    EXPECT_FLOAT_EQ(jump.GetHangTime(), 0.0f);
    EXPECT_FLOAT_EQ(jump.GetApexHangTime(), 0.0f);
    EXPECT_FLOAT_EQ(jump.GetCurveTime(), 0.0f);
    EXPECT_FLOAT_EQ(jump.GetCurveHeight(), 0.0f);
    EXPECT_FLOAT_EQ(jump.GetVelocity(), 0.0f);
    EXPECT_EQ(jump.GetJumping(), 0);
    EXPECT_EQ(jump.GetState(), 0);
    EXPECT_EQ(jump.GetCount(), 0);
    EXPECT_EQ(jump.GetSkipLandMotion(), 0);
    EXPECT_FALSE(jump.FollowsJumpLine());
}

TEST(CharacterJumpStateTest, TheCurveIsTheStartSpeedTimesTimeLessHalfTheGravityTimesTimeSquared)
{
    CMoverEx owner;
    CharacterJump jump(owner);
    jump.SetPower(600.0f);
    EXPECT_FLOAT_EQ(jump.HeightAt(0.0f), 0.0f);
    // 980 is half the default gravity: 300 - 245 = 55.
    EXPECT_FLOAT_EQ(jump.HeightAt(0.5f), 600.0f * 0.5f - 980.0f * 0.25f);
    jump.SetGravity(980.0f);
    EXPECT_FLOAT_EQ(jump.HeightAt(1.0f), 600.0f - 490.0f);
}

TEST(CharacterJumpStateTest, TheStartSpeedIsLimitedByTheRiseLimitLessWhatAFlyingBodyGained)
{
    struct Case
    {
        const char* name;
        bool flying;
        float gained;
        float height;
        float expectedHeight;
        float expectedGained;
    };
    // The rise allowed is the limit of 300 less the gain. Flying with 250 gained, a wish for 100
    // is cut to 50, and the speed is sqrt(50 * 2 * 1960), about 442.7. On the ground the same 250
    // is reset to 0 first, so the full 100 is granted.
    const Case kCases[] = {
        {"on the ground the gain is forgotten", false, 250.0f, 100.0f, 100.0f, 0.0f},
        {"flying, the gain counts", true, 250.0f, 100.0f, 50.0f, 250.0f},
        {"flying, a negative gain is forgotten", true, -40.0f, 100.0f, 100.0f, 0.0f},
        {"above the limit", false, 0.0f, 400.0f, 300.0f, 0.0f},
        {"nothing left to rise", true, 300.0f, 100.0f, 0.0f, 300.0f},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx owner;
        CharacterJump jump(owner);
        jump.SetGained(c.gained);
        // A copy, because the call cuts the wished height down in place.
        float height = c.height;
        const float speed = jump.ComputeJumpStartSpeed(height, c.flying);
        EXPECT_FLOAT_EQ(height, c.expectedHeight);
        EXPECT_FLOAT_EQ(jump.GetGained(), c.expectedGained);
        EXPECT_FLOAT_EQ(speed, c.expectedHeight > 0.0f ? std::sqrt(c.expectedHeight * 2.0f * 1960.0f) : 0.0f);
    }
}

TEST(CharacterJumpStateTest, ARiseStartsTheCurveAndAFallGoesOnFromHalfASecond)
{
    CMoverEx owner;
    CharacterJump jump(owner);
    jump.Rise(600.0f, 120.0f);
    EXPECT_FLOAT_EQ(jump.GetPower(), 600.0f);
    EXPECT_FLOAT_EQ(jump.GetStartHeight(), 120.0f);
    EXPECT_FLOAT_EQ(jump.GetCurveTime(), 0.0f);
    EXPECT_FLOAT_EQ(jump.GetCurveHeight(), 0.0f);
    // After Rise this value is 1 and after ContinueFalling it is 0: it tells the direction and is
    // not a speed.
    EXPECT_FLOAT_EQ(jump.GetVelocity(), 1.0f) << "rising";

    jump.ContinueFalling();
    EXPECT_FLOAT_EQ(jump.GetPower(), 600.0f) << "the fall keeps the curve in force";
    // With a start speed of 600 the top lies at 600 / 1960 = 0.306 seconds, so a curve time of 0.5
    // is already on the way down, at a height of 300 - 245 = 55.
    EXPECT_FLOAT_EQ(jump.GetCurveTime(), 0.5f);
    EXPECT_FLOAT_EQ(jump.GetCurveHeight(), 600.0f * 0.5f - 1960.0f * 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(jump.GetVelocity(), 0.0f) << "falling";
}

TEST(CharacterJumpStateTest, ASteadyFallIsTheGravityTimesTheFactorWithoutAJump)
{
    CMoverEx owner;
    CharacterJump jump(owner);
    jump.SetJumping(1);
    jump.FallSteadily(-0.5f);
    EXPECT_FLOAT_EQ(jump.GetPower(), -980.0f);
    EXPECT_EQ(jump.GetJumping(), 0);
    EXPECT_EQ(jump.GetState(), 0);
    jump.SetCurveHeight(10.0f);
    // The negative power is used as a constant speed, -980 * 0.1 = -98. No Advance is needed,
    // since the curve time plays no part in this step.
    EXPECT_FLOAT_EQ(jump.StepAlongCurve(0.1f), -98.0f);
    EXPECT_FLOAT_EQ(jump.GetCurveHeight(), 10.0f - 98.0f);
}

TEST(CharacterJumpStateTest, TheHangHoldsTheBodyAndHandsOnWhatIsLeftOfTheFrame)
{
    CMoverEx owner;
    CharacterJump jump(owner);
    float dt = 0.05f;
    EXPECT_FALSE(jump.RunHang(dt)) << "no hang";
    EXPECT_FLOAT_EQ(dt, 0.05f);

    jump.SetHangTime(0.1f);
    // True means the body is held for this frame: 0.1 less 0.05 leaves 0.05 of the hang.
    EXPECT_TRUE(jump.RunHang(dt));
    EXPECT_NEAR(jump.GetHangTime(), 0.05f, 1e-6f);
    dt = 0.08f;
    // The frame of 0.08 outlasts the 0.05 left, so the hang ends and dt is cut to the 0.03 in
    // which the body moves.
    EXPECT_FALSE(jump.RunHang(dt));
    EXPECT_NEAR(dt, 0.03f, 1e-6f) << "the overshoot moves on";
    EXPECT_FLOAT_EQ(jump.GetHangTime(), 0.0f);
}

TEST(CharacterJumpStateTest, TheCurveRisesToItsTopWhereTheApexHangStarts)
{
    CMoverEx owner;
    CharacterJump jump(owner);
    jump.Rise(600.0f, 100.0f);
    jump.SetApexHangTime(0.3f);
    jump.Advance(0.1f);
    EXPECT_FLOAT_EQ(jump.StepAlongCurve(0.1f), 60.0f - 9.8f);
    EXPECT_FLOAT_EQ(jump.GetApexHangTime(), 0.3f) << "still rising";
    EXPECT_FLOAT_EQ(jump.GetHangTime(), 0.0f);
    jump.Advance(0.2f);
    // The curve stands at 180 - 88.2 = 91.8 at 0.3 seconds and at 50.2 one step before; the step
    // is the difference. The tolerance allows for the rounding of the added-up times.
    EXPECT_NEAR(jump.StepAlongCurve(0.2f), 91.8f - 50.2f, 1e-3f);
    EXPECT_FLOAT_EQ(jump.GetHangTime(), 0.0f) << "the top of u = 600, g = 1960 is at t = 0.306";
    jump.Advance(0.1f);
    EXPECT_NEAR(jump.StepAlongCurve(0.1f), 83.2f - 91.8f, 1e-3f);
    EXPECT_NEAR(jump.GetCurveHeight(), 600.0f * 0.4f - 980.0f * 0.16f, 1e-3f);
    // The first step that goes down, from 91.8 to 83.2, turns the apex hang into the running hang
    // and sets it to 0, so one jump hangs at its top once.
    EXPECT_FLOAT_EQ(jump.GetHangTime(), 0.3f);
    EXPECT_FLOAT_EQ(jump.GetApexHangTime(), 0.0f);
}

TEST(CharacterJumpStateTest, TheJumpLineGivesTheHeightUntilItEndsThenTheBodyFallsFast)
{
    CMoverEx owner;
    CharacterJump jump(owner);
    jump.SetJumping(1);
    EXPECT_TRUE(jump.FollowsJumpLine());
    EXPECT_FLOAT_EQ(jump.StepAlongLine(40.0f, 0.1f), 40.0f);
    EXPECT_FLOAT_EQ(jump.StepAlongLine(55.0f, 0.1f), 15.0f);
    EXPECT_FLOAT_EQ(jump.GetCurveHeight(), 55.0f);
    // A line height of 0 marks the end of the line here. The step becomes -1960 * 0.1 and the
    // stored height stays at 55.
    EXPECT_FLOAT_EQ(jump.StepAlongLine(0.0f, 0.1f), -196.0f) << "1960 a second below the line";
    EXPECT_FLOAT_EQ(jump.GetCurveHeight(), 55.0f);
}

TEST(CharacterJumpStateTest, ALandingEndsTheJumpAndWhatTheMoveGained)
{
    CMoverEx owner;
    CharacterJump jump(owner);
    jump.SetJumping(1);
    jump.AddGained(120.0f);
    jump.AddGained(-20.0f);
    EXPECT_FLOAT_EQ(jump.GetGained(), 100.0f);
    jump.Land(12.5f);
    EXPECT_EQ(jump.GetJumping(), 0);
    EXPECT_FLOAT_EQ(jump.GetGained(), 0.0f);
    EXPECT_EQ(jump.GetCount(), 0);
    EXPECT_FLOAT_EQ(jump.GetLandTime(), 0.0f) << "no jump state ran: the landing keeps no time";

    jump.SetJumping(1);
    // Ends the jump as a landing does, but takes no time.
    jump.ResetJumpLine();
    EXPECT_EQ(jump.GetJumping(), 0);
    EXPECT_FLOAT_EQ(jump.GetLandTime(), 0.0f);
}
