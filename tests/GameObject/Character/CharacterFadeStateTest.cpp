// A character's fade state on its own: the timing of the body and weapon fades, the kept body fade, the weapon's
// seen flag, and the ends of invisibility.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterFade.h"

#include <gtest/gtest.h>

// Drives CharacterFade by hand with frame times, on a plain CMoverEx as owner, and reads back what
// it keeps. The body fade and the weapon fade run side by side: each is started with a from, a to
// and a duration, and each step returns the alpha of that frame. A body step reports its end
// through an out parameter, while the end of a weapon fade shows in its part flags. Invisibility
// is separate from both; the one number it begins with is read as a time, a share or a count,
// depending on the end mode and the call that uses it.
TEST(CharacterFadeStateTest, ANewStateFadesNothingAndShowsItsWeapon)
{
    CMoverEx owner;
    const CharacterFade fade(owner);
    EXPECT_FALSE(fade.IsBodyFadeRunning());
    EXPECT_FALSE(fade.IsWeaponFading());
    EXPECT_TRUE(fade.IsWeaponAlphaVisible());
    EXPECT_EQ(fade.GetInvisibleFlags(), 0);
    EXPECT_EQ(fade.GetInvisibleTime(), 0.0f);
    EXPECT_EQ(fade.GetInvisibleEndMode(), 0);
    EXPECT_EQ(fade.GetInvisibleHPPerMille(), 0);
}

TEST(CharacterFadeStateTest, ABodyFadeOfDurationZeroRunsOneSecondAndEndsOnItsTarget)
{
    CMoverEx owner;
    CharacterFade fade(owner);
    fade.StartBodyFade(1.0f, 0.2f, 0.0f);
    // Starts as true so that the check for false below proves that the step writes the flag on a
    // running frame too, not just at the end.
    bool ended = true;
    // The duration of 0 counts as one second, so half a second is half the way: 1.0 + (0.2 - 1.0)
    // * 0.5 = 0.6.
    EXPECT_NEAR(fade.StepBodyFade(0.5f, ended), 0.6f, 1e-5f);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(fade.IsBodyFadeRunning());
    EXPECT_FLOAT_EQ(fade.GetBodyRun().elapsed, 0.5f);
    // Elapsed is now 1.2 of 1.0 seconds. The plain blend would give 1.0 - 0.8 * 1.2 = 0.04, hence
    // the exact comparison with the target.
    EXPECT_EQ(fade.StepBodyFade(0.7f, ended), 0.2f) << "past its end the fade gives its target, not the blend";
    EXPECT_TRUE(ended);
    EXPECT_FALSE(fade.IsBodyFadeRunning());
    EXPECT_EQ(fade.GetBodyRun().to, 0.0f) << "a stopped fade keeps nothing";
}

TEST(CharacterFadeStateTest, ARunningBodyFadeIsKeptForTheSameTargetWhenItEndsNoLater)
{
    struct Case
    {
        const char* name;
        float to;
        float duration;
        bool kept;
    };
    // The fade below runs 2.0 seconds and is stepped by 0.5, so 1.5 seconds are left. A request of
    // exactly 1.5 still counts as ending no later.
    const Case kCases[] = {
        {"same target, shorter", 0.0f, 1.0f, true},
        {"same target, as long as what is left", 0.0f, 1.5f, true},
        {"same target, longer", 0.0f, 2.0f, false},
        {"another target", 0.5f, 1.0f, false},
    };
    CMoverEx owner;
    CharacterFade fade(owner);
    EXPECT_FALSE(fade.KeepsBodyFade(0.0f, 0.0f)) << "no fade runs";
    fade.StartBodyFade(1.0f, 0.0f, 2.0f);
    bool ended = false;
    fade.StepBodyFade(0.5f, ended);
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fade.KeepsBodyFade(c.to, c.duration), c.kept);
    }
}

TEST(CharacterFadeStateTest, AWeaponFadeRunsItsPartsAndStopsBothAtItsEnd)
{
    CMoverEx owner;
    CharacterFade fade(owner);
    // The last two arguments choose the parts, main and then sub; both parts share one timing.
    fade.StartWeaponFade(1.0f, 0.0f, 1.0f, true, false);
    EXPECT_TRUE(fade.IsWeaponMainFading());
    EXPECT_FALSE(fade.IsWeaponSubFading());
    EXPECT_NEAR(fade.StepWeaponFade(0.5f), 0.5f, 1e-5f);
    EXPECT_TRUE(fade.IsWeaponAlphaVisible());
    // Two steps of 0.5 reach the duration of 1.0 exactly, and reaching it is enough to end the
    // fade.
    EXPECT_EQ(fade.StepWeaponFade(0.5f), 0.0f);
    EXPECT_FALSE(fade.IsWeaponAlphaVisible());
    EXPECT_FALSE(fade.IsWeaponFading());

    fade.StartWeaponFade(0.0f, 1.0f, 1.0f, true, true);
    fade.StopWeaponFade();
    EXPECT_FALSE(fade.IsWeaponMainFading() || fade.IsWeaponSubFading());
}

TEST(CharacterFadeStateTest, TheWeaponIsSeenByTheBlendBeforeTheEndTakesTheTarget)
{
    CMoverEx owner;
    CharacterFade fade(owner);
    fade.StartWeaponFade(0.0f, 1.0f, 1.0f, true, false);
    // The step overshoots, so the raw blend is 1.5 here and 1.0 - 1.5 = -0.5 in the second fade.
    // The returned alpha is the target in both cases.
    EXPECT_EQ(fade.StepWeaponFade(1.5f), 1.0f);
    EXPECT_TRUE(fade.IsWeaponAlphaVisible());
    fade.StartWeaponFade(1.0f, 0.0f, 1.0f, false, true);
    EXPECT_EQ(fade.StepWeaponFade(1.5f), 0.0f);
    EXPECT_FALSE(fade.IsWeaponAlphaVisible());
    // The seen flag can also be set by hand when no weapon fade runs.
    fade.SetWeaponAlphaVisible(true);
    EXPECT_TRUE(fade.IsWeaponAlphaVisible());
}

TEST(CharacterFadeStateTest, TimedInvisibilityKeepsItsTimeInSecondsAndRunsOut)
{
    CMoverEx owner;
    CharacterFade fade(owner);
    // In the timed mode the last argument is in milliseconds: 500 becomes 0.5 seconds. The
    // run-down takes seconds, so 0.2 are left after the first 0.3 and the second 0.3 passes the
    // end.
    fade.BeginInvisibility(3, CharacterFade::kEndModeTimed, 500);
    EXPECT_EQ(fade.GetInvisibleFlags(), 3);
    EXPECT_FLOAT_EQ(fade.GetInvisibleTime(), 0.5f);
    EXPECT_FALSE(fade.RunInvisibleTime(0.3f));
    EXPECT_TRUE(fade.RunInvisibleTime(0.3f));
    fade.EndInvisibility();
    EXPECT_EQ(fade.GetInvisibleFlags(), 0);
    EXPECT_EQ(fade.GetInvisibleTime(), 0.0f);
    EXPECT_EQ(fade.GetInvisibleEndMode(), 0);
    EXPECT_EQ(fade.GetInvisibleHPPerMille(), 0);
}

TEST(CharacterFadeStateTest, TheHitPointModeEndsAtItsShareOfTheMaximumOrWhenItsCountRunsOut)
{
    CMoverEx owner;
    CharacterFade fade(owner);
    // The value is per mille of the maximum: 250 of 1000 hit points is the limit, and standing
    // exactly on it counts as reached.
    fade.BeginInvisibility(0, CharacterFade::kEndModeHitPoints, 250);
    EXPECT_EQ(fade.GetInvisibleTime(), 0.0f) << "only the timed mode keeps a time";
    EXPECT_FALSE(fade.IsHitPointThresholdReached(300.0f, 1000.0f));
    EXPECT_TRUE(fade.IsHitPointThresholdReached(250.0f, 1000.0f));
    // With a maximum of 0 the limit would be 0 as well and 0 hit points would meet it, so this
    // case needs its own answer.
    EXPECT_FALSE(fade.IsHitPointThresholdReached(0.0f, 0.0f)) << "without a maximum nothing is reached";

    // The same value serves as a count here. With 1 the first use is still covered, and the second
    // one reports that the count has run out.
    fade.BeginInvisibility(0, CharacterFade::kEndModeHitPoints, 1);
    EXPECT_FALSE(fade.UseInvisibleCount());
    EXPECT_TRUE(fade.UseInvisibleCount());
}

TEST(CharacterFadeStateTest, TheBodyFadesBackAfterACancelOnce)
{
    CMoverEx owner;
    CharacterFade fade(owner);
    EXPECT_FALSE(fade.HasFadedBackAfterCancel());
    // Taking the fade back both answers and marks it as used, so it must be called just when the
    // caller will really fade.
    EXPECT_TRUE(fade.TakeCancelFadeBack());
    EXPECT_TRUE(fade.HasFadedBackAfterCancel());
    EXPECT_FALSE(fade.TakeCancelFadeBack()) << "a second cancel leaves the alpha alone";
}
