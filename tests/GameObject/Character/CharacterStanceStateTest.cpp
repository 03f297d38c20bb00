// A character's stance on its own: its start values and where the look mode has it look at its target.
#include "GameClient/GameObject/Character/CharacterStance.h"

#include <gtest/gtest.h>

// The weapon set starts at -1 while the other values start at 0, so an index of 0 is not mistaken
// for having none.
TEST(CharacterStanceStateTest, ANewCharacterStandsInItsNormalStanceWithoutAWeaponSet)
{
    const CharacterStance stance;
    EXPECT_EQ(stance.GetBattlePose(), 0);
    EXPECT_EQ(stance.GetGazeMode(), 0);
    EXPECT_EQ(stance.GetLookMode(), 0);
    EXPECT_FALSE(stance.AimsAtTargetHeight());
    EXPECT_EQ(stance.GetWeaponSetIndex(), -1);
}

TEST(CharacterStanceStateTest, OnlyLookModeTwoAimsAtTheTargetsHeight)
{
    struct Case
    {
        int32_t lookMode;
        bool aims;
    };
    // Mode 3 shows that the check is for exactly 2 and not for 2 and above.
    const Case kCases[] = {{0, false}, {1, false}, {2, true}, {3, false}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.lookMode);
        CharacterStance stance;
        stance.SetLookMode(c.lookMode);
        EXPECT_EQ(stance.AimsAtTargetHeight(), c.aims);
    }
}

// The values set here all differ from the start values of 0 and -1, so a setter that did nothing
// would be noticed.
TEST(CharacterStanceStateTest, TheStanceTheGazeAndTheWeaponSetAreKept)
{
    CharacterStance stance;
    stance.SetBattlePose(1);
    stance.SetGazeMode(1);
    stance.SetWeaponSetIndex(1);
    EXPECT_EQ(stance.GetBattlePose(), 1);
    EXPECT_EQ(stance.GetGazeMode(), 1);
    EXPECT_EQ(stance.GetWeaponSetIndex(), 1);
}
