// The aim check on its own: the answer kept for 0.05 s from the time it was asked, a clock set back that asks
// again, and the cross-hair told only of a change.
#include "GameClient/GameObject/Player/LocalPlayerAimCheck.h"

#include <gtest/gtest.h>

TEST(LocalPlayerAimCheckStateTest, AnAnswerHoldsForAFiftiethOfASecondFromItsTime)
{
    LocalPlayerAimCheck aim;
    EXPECT_FALSE(aim.IsAnswerFresh(0.0f)) << "never asked";
    aim.Begin(10.0f);
    EXPECT_FALSE(aim.GetAnswer()) << "a check answers no until it finds a monster";
    aim.SetAnswer(true);
    struct Case
    {
        const char* name;
        float now;
        bool fresh;
    };
    const Case kCases[] = {
        {"at once", 10.0f, true},
        {"just within", 10.04f, true},
        {"after", 10.06f, false},
        {"the clock set back", 9.0f, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(aim.IsAnswerFresh(c.now), c.fresh);
    }
    EXPECT_TRUE(aim.GetAnswer());
    aim.Begin(10.06f);
    EXPECT_FALSE(aim.GetAnswer());
}

TEST(LocalPlayerAimCheckStateTest, TheCrossHairIsToldOnlyOfAChange)
{
    LocalPlayerAimCheck aim;
    EXPECT_EQ(aim.GetCrossHairAimType(), 0);
    EXPECT_FALSE(aim.ChangeCrossHair(0));
    EXPECT_TRUE(aim.ChangeCrossHair(1));
    EXPECT_EQ(aim.GetCrossHairAimType(), 1);
    EXPECT_FALSE(aim.ChangeCrossHair(1));
    EXPECT_TRUE(aim.ChangeCrossHair(0));
    EXPECT_EQ(aim.GetCrossHairAimType(), 0);
}
