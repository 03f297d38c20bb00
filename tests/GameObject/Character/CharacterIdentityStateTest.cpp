// A character's identity on its own: its start values and the rules of its class byte.
#include "GameClient/GameObject/Character/CharacterIdentity.h"

#include <gtest/gtest.h>

// Sets the plain values of a CharacterIdentity and reads back both the values and the yes-or-no
// answers derived from them. No owner or world is needed, so each test works on a bare object.
TEST(CharacterIdentityStateTest, ANewCharacterIsOfNoClassAndNotDrivenHere)
{
    const CharacterIdentity identity;
    EXPECT_EQ(identity.GetMoverClass(), 0);
    EXPECT_EQ(identity.GetMonsterKind(), 0);
    EXPECT_EQ(identity.GetFormVariant(), 0);
    EXPECT_FALSE(identity.HasFormVariant());
    EXPECT_EQ(identity.GetMoverState(), 0);
    EXPECT_TRUE(identity.IsInNormalState());
    EXPECT_EQ(identity.IsLocalControl(), 0);
}

TEST(CharacterIdentityStateTest, TheClassByteSaysWhetherTheCharacterStandsFixedAndTurnsToItsTarget)
{
    struct Case
    {
        uint8_t moverClass;
        bool fixed;
        bool turns;
    };
    // The two answers do not follow from each other: class 3 stands fixed and still turns, class 4
    // does neither, and class 2 is fixed without turning.
    const Case kCases[] = {
        {0, false, true}, {1, false, true}, {2, true, false}, {3, true, true}, {4, false, false}, {5, false, true},
    };
    for (const Case& c : kCases)
    {
        // The cast makes the trace print a number; a uint8_t would be printed as a character.
        SCOPED_TRACE(static_cast<int>(c.moverClass));
        CharacterIdentity identity;
        identity.SetMoverClass(c.moverClass);
        EXPECT_EQ(identity.IsFixedClass(), c.fixed);
        EXPECT_EQ(identity.TurnsToTargetStanding(), c.turns);
    }
}

TEST(CharacterIdentityStateTest, AFormAndAStateOtherThanZeroAreKept)
{
    // The form, state and kind get different values, so a setter writing to the wrong one of them
    // would show.
    CharacterIdentity identity;
    identity.SetFormVariant(2);
    identity.SetMoverState(1);
    identity.SetMonsterKind(9);
    identity.SetLocalControl(1);
    EXPECT_TRUE(identity.HasFormVariant());
    EXPECT_EQ(identity.GetFormVariant(), 2);
    EXPECT_FALSE(identity.IsInNormalState());
    EXPECT_EQ(identity.GetMonsterKind(), 9);
    EXPECT_EQ(identity.IsLocalControl(), 1);
}
