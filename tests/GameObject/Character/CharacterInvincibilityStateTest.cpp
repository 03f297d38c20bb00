// A character's timed invincibility on its own: off at first, on for its time, off once the time has run out; and
// started on a character, which the plug-in then keeps invincible.
#include "GameClient/GameObject/Character/CharacterInvincibility.h"

#include "GameClient/GameObject/Character/CMoverEx.h"

#include <gtest/gtest.h>

TEST(CharacterInvincibilityStateTest, ANewCharacterIsNotInvincibleAndNothingRunsDown)
{
    CMoverEx owner;
    CharacterInvincibility invincibility(owner);
    EXPECT_FALSE(invincibility.IsOn());
    EXPECT_EQ(invincibility.GetTime(), 0.0f);
    EXPECT_FALSE(invincibility.RunDown(1.0f));
    EXPECT_EQ(invincibility.GetTime(), 0.0f) << "no time runs below 0";
}

TEST(CharacterInvincibilityStateTest, TheInvincibilityLastsItsTimeAndEndsOnceWhenItHasRunOut)
{
    CMoverEx owner;
    CharacterInvincibility invincibility(owner);
    invincibility.Start(5.0f);
    EXPECT_TRUE(invincibility.IsOn());
    EXPECT_FALSE(invincibility.RunDown(4.0f));
    EXPECT_TRUE(invincibility.IsOn());
    EXPECT_FLOAT_EQ(invincibility.GetTime(), 1.0f);
    EXPECT_TRUE(invincibility.RunDown(1.5f)) << "running out ends it";
    EXPECT_FALSE(invincibility.IsOn());
    EXPECT_EQ(invincibility.GetTime(), 0.0f) << "ended at 0, not below";
    EXPECT_FALSE(invincibility.RunDown(1.0f)) << "it ends once";
}

TEST(CharacterInvincibilityStateTest, ATimedInvincibilityOnACharacterLastsFiveSecondsAndIsThePlugInsToo)
{
    CMoverEx mover;
    mover.Invincibility().StartTimedInvincibility();
    EXPECT_TRUE(mover.Invincibility().IsOn());
    EXPECT_EQ(mover.Invincibility().GetTime(), 5.0f);
    EXPECT_TRUE(mover.IsInvincibleActor());
}
