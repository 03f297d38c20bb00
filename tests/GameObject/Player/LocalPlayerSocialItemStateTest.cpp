// The local player's social item on its own: an end by its own id or by any, the mark that notes the end, and
// one request until the server answers.
#include "GameClient/GameObject/Player/LocalPlayerSocialItem.h"

#include <gtest/gtest.h>

TEST(LocalPlayerSocialItemStateTest, AnEndByItsOwnIdOrByAnyEndsTheItemInUse)
{
    LocalPlayerSocialItem item;
    EXPECT_FALSE(item.IsEndedBy(0)) << "none in use";
    item.SetId(90);
    EXPECT_FALSE(item.IsEndedBy(91)) << "another item";
    EXPECT_TRUE(item.IsEndedBy(90));
    EXPECT_TRUE(item.IsEndedBy(0));
    item.End(0);
    EXPECT_EQ(item.GetId(), 0u);
    EXPECT_EQ(item.GetEnded(), 0) << "no mark";
    item.SetId(92);
    item.End(1);
    EXPECT_EQ(item.GetId(), 0u);
    EXPECT_EQ(item.GetEnded(), 1);
}

TEST(LocalPlayerSocialItemStateTest, OneRequestGoesOutUntilTheServerAnswers)
{
    LocalPlayerSocialItem item;
    EXPECT_EQ(item.GetReady(), 1);
    EXPECT_TRUE(item.TakeReady());
    EXPECT_EQ(item.GetReady(), 0);
    EXPECT_FALSE(item.TakeReady()) << "no answer yet";
    item.SetReady(1);
    EXPECT_TRUE(item.TakeReady());
}
