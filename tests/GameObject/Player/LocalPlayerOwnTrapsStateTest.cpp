// The player's own traps on their own: two slots, filled in order; a third trap finds none until one is
// removed; a clear lets go of both.
#include "GameClient/GameObject/Player/LocalPlayerOwnTraps.h"

#include "Platform/GamePlugin/FlareHole_cl.h"

#include <gtest/gtest.h>

TEST(LocalPlayerOwnTrapsStateTest, TwoTrapsFillTheSlotsInOrderAndAThirdFindsNoneUntilOneIsRemoved)
{
    VSmartPtr<FlareHole_cl> traps[3] = {new FlareHole_cl, new FlareHole_cl, new FlareHole_cl};
    LocalPlayerOwnTraps own;
    EXPECT_TRUE(own.CanAddOwnTrap());
    EXPECT_TRUE(own.Add(*traps[0]));
    EXPECT_TRUE(own.Add(*traps[1]));
    EXPECT_EQ(own.Get(0), traps[0].GetPtr());
    EXPECT_EQ(own.Get(1), traps[1].GetPtr());
    EXPECT_FALSE(own.CanAddOwnTrap());
    EXPECT_FALSE(own.Add(*traps[2])) << "a third is not recorded";
    own.RemoveOwnTrap(*traps[0]);
    EXPECT_EQ(own.Get(0), nullptr);
    EXPECT_TRUE(own.CanAddOwnTrap());
    EXPECT_TRUE(own.Add(*traps[2]));
    EXPECT_EQ(own.Get(0), traps[2].GetPtr()) << "the freed slot";
}

TEST(LocalPlayerOwnTrapsStateTest, AClearLetsGoOfBothTraps)
{
    VSmartPtr<FlareHole_cl> traps[2] = {new FlareHole_cl, new FlareHole_cl};
    LocalPlayerOwnTraps own;
    own.Add(*traps[0]);
    own.Add(*traps[1]);
    own.Clear();
    EXPECT_EQ(own.Get(0), nullptr);
    EXPECT_EQ(own.Get(1), nullptr);
    EXPECT_TRUE(own.CanAddOwnTrap());
}
