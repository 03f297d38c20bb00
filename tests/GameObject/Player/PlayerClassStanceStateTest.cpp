// A class stance on its own: no stance to begin with, the second stance of classes 4 and 5 counts as the class
// stance, and the offline test countdown runs down by the frame time and ends once, at 0.
#include "GameClient/GameObject/Player/PlayerClassStance.h"

#include <gtest/gtest.h>

TEST(PlayerClassStanceStateTest, OnlyTheSecondStanceOfClassesFourAndFiveIsTheClassStance)
{
    PlayerClassStance stance;
    EXPECT_EQ(stance.GetStance(), PlayerClassStance::kNoStance);
    struct Case
    {
        int32_t stance;
        uint8_t classId;
        bool inClassStance;
    };
    const Case kCases[] = {{PlayerClassStance::kNoStance, 4, false},
                           {0, 4, false},
                           {1, 4, true},
                           {1, 5, true},
                           {1, 6, false},
                           {1, 3, false},
                           {2, 5, true}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.stance << "/" << int(c.classId));
        stance.SetStance(c.stance);
        EXPECT_EQ(stance.IsInClassStance(c.classId), c.inClassStance);
    }
}

TEST(PlayerClassStanceStateTest, TheTestCountdownEndsOnceAtZero)
{
    PlayerClassStance stance;
    EXPECT_FALSE(stance.RunDownTestCountdown(0.1f)) << "no countdown";
    stance.SetTestCountdown(0.25f);
    EXPECT_FALSE(stance.RunDownTestCountdown(0.1f));
    EXPECT_FLOAT_EQ(stance.GetTestCountdown(), 0.15f);
    EXPECT_TRUE(stance.RunDownTestCountdown(0.2f));
    EXPECT_FLOAT_EQ(stance.GetTestCountdown(), 0.0f);
    EXPECT_FALSE(stance.RunDownTestCountdown(0.2f));
}

TEST(PlayerClassStanceStateTest, TheServersValueIsKeptAsItComes)
{
    PlayerClassStance stance;
    EXPECT_EQ(stance.GetStanceValue(), 0);
    stance.SetStanceValue(-3);
    EXPECT_EQ(stance.GetStanceValue(), -3);
}
