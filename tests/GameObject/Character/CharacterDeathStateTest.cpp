// A character's death on its own: which die types still react while dying and which keep the motion playing, the
// death in the air, and the report to the scene script that is made once until a revival clears it.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterDeath.h"

#include <gtest/gtest.h>

TEST(CharacterDeathStateTest, ANewCharacterHasTheOrdinaryDeathAndNothingReported)
{
    CMoverEx owner;
    const CharacterDeath death(owner);
    EXPECT_EQ(death.GetDieType(), 0);
    EXPECT_FALSE(death.DiedInAir());
    EXPECT_FALSE(death.IsRealDieSent());
}

TEST(CharacterDeathStateTest, TypesOneAndTwoReactWhileDyingAndOneToThreeKeepTheMotion)
{
    struct Case
    {
        int32_t type;
        bool reacts;
        bool keepsMotion;
    };
    const Case kCases[] = {
        {0, false, false}, {1, true, true}, {2, true, true}, {3, false, true},
        {4, false, false}, {5, false, false}, {6, false, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.type);
        CMoverEx owner;
        CharacterDeath death(owner);
        death.SetDieType(c.type);
        EXPECT_EQ(death.ReactsWhileDying(), c.reacts);
        EXPECT_EQ(death.KeepsMotion(), c.keepsMotion);
    }
}

TEST(CharacterDeathStateTest, AResetGivesTheOrdinaryDeathBack)
{
    CMoverEx owner;
    CharacterDeath death(owner);
    death.SetDieType(CharacterDeath::kKnockedDown);
    death.ResetDieType();
    EXPECT_EQ(death.GetDieType(), 0);
}

TEST(CharacterDeathStateTest, TheDeathIsReportedOnceUntilARevivalClearsIt)
{
    CMoverEx owner;
    CharacterDeath death(owner);
    EXPECT_TRUE(death.MarkRealDieSent());
    EXPECT_TRUE(death.IsRealDieSent());
    EXPECT_FALSE(death.MarkRealDieSent()) << "a second report is refused";
    death.ClearRealDieSent();
    EXPECT_FALSE(death.IsRealDieSent());
    EXPECT_TRUE(death.MarkRealDieSent());
}

TEST(CharacterDeathStateTest, ADeathInTheAirIsKept)
{
    CMoverEx owner;
    CharacterDeath death(owner);
    death.MarkDiedInAir();
    EXPECT_TRUE(death.DiedInAir());
}
