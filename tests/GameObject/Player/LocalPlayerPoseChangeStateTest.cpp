// The remembered pose change on its own: marked until cleared, a second mark changes nothing.
#include "GameClient/GameObject/Player/LocalPlayerPoseChange.h"

#include <gtest/gtest.h>

TEST(LocalPlayerPoseChangeStateTest, AMarkHoldsUntilItIsCleared)
{
    LocalPlayerPoseChange change;
    EXPECT_FALSE(change.IsMarked());
    change.Mark();
    change.Mark();
    EXPECT_TRUE(change.IsMarked());
    change.Clear();
    EXPECT_FALSE(change.IsMarked());
}
