// The evade keys on their own: a dash is armed only with a remembered key, the key goes when it is let go, and
// the evade mark blocks for one second.
#include "GameClient/GameObject/Player/LocalPlayerEvadeInput.h"

#include <gtest/gtest.h>

TEST(LocalPlayerEvadeInputStateTest, ADashIsArmedOnlyWithARememberedKey)
{
    LocalPlayerEvadeInput evade;
    evade.ArmDash();
    EXPECT_FALSE(evade.IsDashArmed()) << "no key remembered";
    evade.RememberKey(30);
    evade.ReleaseKey(31);
    EXPECT_EQ(evade.GetKey(), 30) << "another key's release";
    evade.ArmDash();
    EXPECT_TRUE(evade.IsDashArmed());
    evade.ReleaseKey(30);
    EXPECT_EQ(evade.GetKey(), 0);
    EXPECT_TRUE(evade.IsDashArmed()) << "the think finds the key let go";
    evade.RememberKey(30);
    evade.Forget();
    EXPECT_EQ(evade.GetKey(), 0);
    EXPECT_FALSE(evade.IsDashArmed());
}

TEST(LocalPlayerEvadeInputStateTest, TheEvadeMarkBlocksForOneSecond)
{
    LocalPlayerEvadeInput evade;
    EXPECT_FALSE(evade.BlocksAt(0.5f)) << "no mark";
    evade.SetMark(10.0f);
    EXPECT_TRUE(evade.BlocksAt(10.0f));
    EXPECT_TRUE(evade.BlocksAt(10.9f));
    EXPECT_FALSE(evade.BlocksAt(11.0f));
    evade.SetMark(0.0f);
    EXPECT_FALSE(evade.BlocksAt(0.5f));
    evade.SetDashKey(17);
    evade.SetStartPosition(hkvVec3(30.0f, 1.0f, 2.0f));
    EXPECT_EQ(evade.GetDashKey(), 17);
    EXPECT_EQ(evade.GetStartPosition(), hkvVec3(30.0f, 1.0f, 2.0f));
}
