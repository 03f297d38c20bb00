// The FP values on their own: new values wait for the gauge, the same values again ask for nothing, and leaving
// the world forgets them.
#include "GameClient/GameObject/Player/LocalPlayerFpValues.h"

#include <gtest/gtest.h>

TEST(LocalPlayerFpValuesStateTest, NewValuesWaitForTheGaugeAndTheSameValuesAskForNothing)
{
    LocalPlayerFpValues fp;
    EXPECT_FALSE(fp.IsChanged());
    EXPECT_FALSE(fp.SetFPInfo(0, 0, 0, 0)) << "the values it starts with";
    EXPECT_TRUE(fp.SetFPInfo(120, 30, 15, 1));
    EXPECT_TRUE(fp.IsChanged());
    EXPECT_EQ(fp.GetBase(), 120);
    EXPECT_EQ(fp.GetBonus(), 30);
    EXPECT_EQ(fp.GetBooster(), 15);
    EXPECT_EQ(fp.GetMarker(), 1);
    EXPECT_EQ(fp.GetTotal(), 150);
    fp.Shown();
    EXPECT_FALSE(fp.SetFPInfo(120, 30, 15, 1));
    EXPECT_FALSE(fp.IsChanged());
    EXPECT_TRUE(fp.SetFPInfo(120, 30, 15, 0)) << "the marker alone";
    fp.Shown();
    fp.MarkEmpty();
    EXPECT_TRUE(fp.IsChanged());
}

TEST(LocalPlayerFpValuesStateTest, LeavingTheWorldForgetsTheValues)
{
    LocalPlayerFpValues fp;
    fp.SetFPInfo(12, 3, 4, 1);
    fp.Forget();
    EXPECT_EQ(fp.GetBase(), -1);
    EXPECT_EQ(fp.GetBonus(), -1);
    EXPECT_EQ(fp.GetBooster(), -1);
    EXPECT_FALSE(fp.IsChanged());
    EXPECT_FALSE(fp.SetFPInfo(-1, -1, -1, 1)) << "the marker is kept";
}
