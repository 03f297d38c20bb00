// A character's authority level on its own: an ordinary player (0, or below) has no authority, any level above 0
// has, and a required level is reached by an equal or higher one.
#include "GameClient/GameObject/Player/PlayerPermission.h"

#include <gtest/gtest.h>

TEST(PlayerPermissionStateTest, OnlyALevelAboveZeroHasAuthority)
{
    PlayerPermission permission;
    EXPECT_EQ(permission.GetLevel(), 0);
    EXPECT_FALSE(permission.HasAuthority());
    struct Case
    {
        int32_t level;
        bool authority;
    };
    for (const Case& c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{3, true}})
    {
        SCOPED_TRACE(c.level);
        permission.SetLevel(c.level);
        EXPECT_EQ(permission.GetLevel(), c.level);
        EXPECT_EQ(permission.HasAuthority(), c.authority);
    }
}

TEST(PlayerPermissionStateTest, ARequiredLevelIsReachedByAnEqualOrHigherOne)
{
    PlayerPermission permission;
    permission.SetLevel(2);
    EXPECT_TRUE(permission.Allows(0));
    EXPECT_TRUE(permission.Allows(2));
    EXPECT_FALSE(permission.Allows(3));
}
