// A player's social item on its own: a new item whose use waits to start, a queued kind without an object, a
// start without a kind that starts nothing, and the end of the use that forgets both.
#include "GameClient/GameObject/Player/PlayerSocialItem.h"

#include <gtest/gtest.h>

TEST(PlayerSocialItemStateTest, ANewItemWaitsToStartAndTheEndForgetsIt)
{
    PlayerSocialItem item;
    EXPECT_FALSE(item.HasKind());
    item.Set(7, 9001);
    EXPECT_EQ(item.GetKind(), 7);
    EXPECT_EQ(item.GetObjectId(), 9001u);
    EXPECT_FALSE(item.IsStarted());
    item.Start();
    EXPECT_TRUE(item.IsStarted());
    item.Set(8, 9002);
    EXPECT_FALSE(item.IsStarted()) << "another item starts once more";
    item.Forget();
    EXPECT_FALSE(item.HasKind());
    EXPECT_EQ(item.GetObjectId(), 0u);
    EXPECT_FALSE(item.IsStarted());
}

TEST(PlayerSocialItemStateTest, AQueuedKindComesWithoutAnObject)
{
    PlayerSocialItem item;
    item.SetKind(5);
    EXPECT_TRUE(item.HasKind());
    EXPECT_EQ(item.GetObjectId(), 0u);
    EXPECT_FALSE(item.IsStarted());
    item.Start();
    EXPECT_TRUE(item.IsStarted());
}

TEST(PlayerSocialItemStateTest, NoKindStartsNothing)
{
    PlayerSocialItem item;
    item.Start();
    EXPECT_FALSE(item.IsStarted());
    item.Set(0, 9001);
    item.Start();
    EXPECT_FALSE(item.IsStarted()) << "an object without a kind is no item to use";
}
