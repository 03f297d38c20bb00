// A monster's breakable parts on their own: arming takes the first free part, the hit points never pass the
// maximum, a damage on a body part wears down the parts there, part 0 is found broken before part 1, and the
// break motion and the change target are kept.
#include "GameClient/GameObject/Character/CharacterBreakableParts.h"

#include <gtest/gtest.h>

TEST(CharacterBreakablePartsStateTest, ANewCharacterHasNoPartsNoBreakAndNoChangeTarget)
{
    const CharacterBreakableParts parts;
    for (int32_t part = 0; part < 2; ++part)
    {
        EXPECT_EQ(parts.GetPart(part).tableId, 0u);
        EXPECT_EQ(parts.GetPart(part).hp, 0);
        EXPECT_EQ(parts.GetPart(part).maxHp, 0);
    }
    // The flag must hold a value before the call because it is passed by reference; with no broken
    // part only the null result is checked.
    bool otherStands = true;
    EXPECT_EQ(parts.FindBroken(otherStands), nullptr);
    EXPECT_FALSE(parts.IsBreakMotionPlaying());
    EXPECT_EQ(parts.GetChangeObjectID(), 0u);
    EXPECT_EQ(parts.GetChangeTableID(), 0);
}

// Arm takes the table id, the body part and the hit points, which become both the current and the
// maximum value. The caller chooses no index: the first call fills part 0, the second part 1, and
// a third is refused with false.
TEST(CharacterBreakablePartsStateTest, ArmingFillsTheFreePartsInOrderWithTheirWholeShare)
{
    CharacterBreakableParts parts;
    EXPECT_TRUE(parts.Arm(41, 2, 500));
    EXPECT_TRUE(parts.Arm(42, 3, 300));
    EXPECT_FALSE(parts.Arm(43, 4, 100)) << "two parts at most";
    EXPECT_EQ(parts.GetPart(0).tableId, 41u);
    EXPECT_EQ(parts.GetPart(0).bodyPart, 2);
    EXPECT_EQ(parts.GetPart(0).hp, 500);
    EXPECT_EQ(parts.GetPart(1).tableId, 42u);
    EXPECT_EQ(parts.GetPart(1).maxHp, 300);
}

TEST(CharacterBreakablePartsStateTest, ThePartHitPointsKeepTheSmallerOfTheValueAndTheMaximum)
{
    struct Case
    {
        const char* name;
        int32_t part;
        int32_t hp;
        int32_t maxHp;
        int32_t hpAfter;
        int32_t maxAfter;
    };
    // The second case sends 50 hit points with a maximum of 30, so 30 are kept. The maximum itself
    // is stored as given.
    const Case kCases[] = {
        {"below the maximum", 0, 20, 60, 20, 60},
        {"above the maximum", 0, 50, 30, 30, 30},
        {"the second part", 1, 10, 80, 10, 80},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CharacterBreakableParts parts;
        parts.SetPartHP(c.part, c.hp, c.maxHp);
        EXPECT_EQ(parts.GetPart(c.part).hp, c.hpAfter);
        EXPECT_EQ(parts.GetPart(c.part).maxHp, c.maxAfter);
    }
    CharacterBreakableParts parts;
    // An index outside 0 and 1 is ignored, without touching a neighbouring part. Both sides of the
    // range are tried, and both parts must keep their maximum of 0.
    parts.SetPartHP(2, 10, 10);
    parts.SetPartHP(-1, 10, 10);
    EXPECT_EQ(parts.GetPart(0).maxHp, 0) << "only parts 0 and 1";
    EXPECT_EQ(parts.GetPart(1).maxHp, 0);
}

TEST(CharacterBreakablePartsStateTest, ADamageWearsDownTheArmedPartsOfItsBodyPartOnly)
{
    CharacterBreakableParts parts;
    parts.Arm(41, 2, 100);
    parts.Arm(42, 3, 100);
    EXPECT_TRUE(parts.TakeDamage(2, 30));
    EXPECT_EQ(parts.GetPart(0).hp, 70);
    EXPECT_EQ(parts.GetPart(1).hp, 100);
    // Part 0 has 70 left, so a damage of 500 stops at 0 instead of reaching -430. The call still
    // returns true, because a part on that body part was hit.
    EXPECT_TRUE(parts.TakeDamage(2, 500));
    EXPECT_EQ(parts.GetPart(0).hp, 0) << "no hit points below 0";
    EXPECT_FALSE(parts.TakeDamage(5, 10)) << "no part on that body part";

    CharacterBreakableParts unarmed;
    // SetPartHP gives hit points but no table id, so the part stays unarmed. TakeDamage goes by
    // the arming and leaves the 50 as they are.
    unarmed.SetPartHP(0, 50, 50);
    EXPECT_FALSE(unarmed.TakeDamage(0, 10)) << "a part without its row takes nothing";
    EXPECT_EQ(unarmed.GetPart(0).hp, 50);
}

// The parts are filled by SetPartHP alone, without Arm. FindBroken therefore judges by the hit
// points and the maximum and needs no table id, unlike TakeDamage.
TEST(CharacterBreakablePartsStateTest, PartZeroIsFoundBrokenFirstAndTheOtherPartsHitPointsAreTold)
{
    struct Case
    {
        const char* name;
        int32_t hp0, max0, hp1, max1;
        int32_t broken;  // -1 for none
        bool otherStands;
    };
    // A part is broken when it has a maximum above 0 and no hit points left. In the last case part
    // 0 has 0 of 0, so it is passed over and part 1 is found, and the flag is false because part 0
    // doesn't stand either.
    const Case kCases[] = {
        {"neither broken", 10, 100, 10, 100, -1, false},
        {"part 0 while part 1 stands", 0, 100, 10, 100, 0, true},
        {"part 1 while part 0 stands", 10, 100, 0, 100, 1, true},
        {"both broken", 0, 100, 0, 100, 0, false},
        {"no maximum is no part", 0, 0, 0, 100, 1, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CharacterBreakableParts parts;
        parts.SetPartHP(0, c.hp0, c.max0);
        parts.SetPartHP(1, c.hp1, c.max1);
        // The flag starts as the opposite of the expected value, so the check below passes only if
        // FindBroken has written it.
        bool otherStands = !c.otherStands;
        const CharacterBreakableParts::PartState* broken = parts.FindBroken(otherStands);
        // Without a broken part there is no other part to tell about, so the flag is left
        // unchecked.
        if (c.broken < 0)
        {
            EXPECT_EQ(broken, nullptr);
            continue;
        }
        // The result points at the part inside the object, not at a copy, so it must not be used
        // after the object is gone.
        EXPECT_EQ(broken, &parts.GetPart(c.broken));
        EXPECT_EQ(otherStands, c.otherStands);
    }
}

TEST(CharacterBreakablePartsStateTest, TheBreakMotionAndTheChangeTargetAreKept)
{
    CharacterBreakableParts parts;
    parts.StartBreakMotion();
    parts.SetChangeTarget(7, 2001);
    EXPECT_TRUE(parts.IsBreakMotionPlaying());
    EXPECT_EQ(parts.GetChangeObjectID(), 7u);
    EXPECT_EQ(parts.GetChangeTableID(), 2001);
    // The end is a separate call; setting the change target leaves the motion playing.
    parts.EndBreakMotion();
    EXPECT_FALSE(parts.IsBreakMotionPlaying());
}
