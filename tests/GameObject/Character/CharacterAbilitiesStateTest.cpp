// A character's special option values on their own: set by index, read by type code, and the indexes and codes
// outside the 55 values.
#include "GameClient/GameObject/Character/CharacterAbilities.h"

#include <gtest/gtest.h>

TEST(CharacterAbilitiesStateTest, NewValuesAreAllZero)
{
    const CharacterAbilities abilities;
    for (float value : abilities.GetValues())
        EXPECT_EQ(value, 0.0f);
    // Code 100 belongs to index 0, the first value.
    EXPECT_EQ(abilities.Get(100), 0.0f);
}

TEST(CharacterAbilitiesStateTest, AValueSetByIndexIsReadByItsTypeCode)
{
    struct Case
    {
        int32_t index;
        int32_t code;
        bool kept;
    };
    // A type code is its index plus 100, so the indexes 0 to 54 answer to the codes 100 to 154.
    // The rows take both edges and the first step beyond each.
    const Case kCases[] = {
        {0, 100, true},  {54, 154, true},  {50, 150, true},
        {-1, 99, false}, {55, 155, false}, {200, 300, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.index);
        CharacterAbilities abilities;
        abilities.SetAbilityValue(c.index, 7.5f);
        EXPECT_EQ(abilities.Get(c.code), c.kept ? 7.5f : 0.0f);
        EXPECT_EQ(CharacterAbilities::GetAbilityIndex(c.code), c.kept ? c.index : -1);
        // The sum over the whole array shows a write that landed in a wrong place, which reading
        // the one code would miss.
        float sum = 0.0f;
        for (float value : abilities.GetValues())
            sum += value;
        EXPECT_EQ(sum, c.kept ? 7.5f : 0.0f) << "an index outside is ignored, nothing else changes";
    }
}

TEST(CharacterAbilitiesStateTest, ALaterValueReplacesTheEarlierOne)
{
    CharacterAbilities abilities;
    abilities.SetAbilityValue(14, 10.0f);
    // Adding the values up would give 7 here; replacing gives -3.
    abilities.SetAbilityValue(14, -3.0f);
    EXPECT_EQ(abilities.Get(114), -3.0f);
}
