// A character's stats on their own: the numbered slots and those outside the 77, the hit points and speed rates
// in their slots, the base stats apart from the current ones, what buffs add and take away, and what they change of
// the character's hits: the maximum of the attack-power rolls, the damage factor and the push share (only above 0);
// and on a character, the move speed and the animation speed that follow from them.
#include "GameClient/GameObject/Character/CharacterStats.h"

#include "GameClient/GameObject/Character/CMoverEx.h"

#include <gtest/gtest.h>

TEST(CharacterStatsStateTest, NewStatsAreAllZero)
{
    CMoverEx owner;
    const CharacterStats stats(owner);
    for (float value : stats.GetValues())
        EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(stats.GetBase(0), 0.0f);
    EXPECT_EQ(stats.GetHP(), 0.0f);
}

// A kept stat goes from 4.5 by 1.0 and a flat buff of 1.0 to 6.5, and the base of 6.0 set in
// between does not enter into it. Numbers outside 0 to 76 must change nothing in any of the four
// calls.
TEST(CharacterStatsStateTest, AStatNumberOutsideTheSeventySevenReadsZeroAndIsIgnored)
{
    struct Case
    {
        int32_t stat;
        bool kept;
    };
    // 0 and 76 are the two ends of the valid range, and -1 and 77 are their nearest neighbours
    // outside it.
    const Case kCases[] = {{0, true}, {76, true}, {-1, false}, {77, false}, {255, false}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.stat);
        CMoverEx owner;
        CharacterStats stats(owner);
        stats.Set(c.stat, 4.5f);
        stats.SetBase(c.stat, 6.0f);
        stats.Add(c.stat, 1.0f);
        stats.AddBuff(c.stat, false, 1.0f);
        EXPECT_EQ(stats.Get(c.stat), c.kept ? 6.5f : 0.0f);
        EXPECT_EQ(stats.GetBase(c.stat), c.kept ? 6.0f : 0.0f);
        // The sum over all the slots would reveal a write that landed in a different slot from the
        // one asked for.
        float sum = 0.0f;
        for (float value : stats.GetValues())
            sum += value;
        EXPECT_EQ(sum, c.kept ? 6.5f : 0.0f) << "nothing else changes";
    }
}

TEST(CharacterStatsStateTest, HitPointsAndSpeedsLiveInTheirNumberedSlots)
{
    CMoverEx owner;
    CharacterStats stats(owner);
    stats.SetHP(75.6f);
    stats.SetMaxHP(120.0f);
    stats.Set(CharacterStats::kMoveSpeed, 150.0f);
    stats.Set(CharacterStats::kAttackSpeed, 80.0f);
    // Hit points are slot 1 and their maximum is slot 10, so the named accessors and the numbered
    // ones read and write the same value.
    EXPECT_EQ(stats.Get(1), 75.6f);
    EXPECT_EQ(stats.Get(10), 120.0f);
    EXPECT_EQ(stats.GetMaxHP(), 120.0f);
    EXPECT_EQ(stats.GetHPValue(), 75) << "the fraction is dropped";
    // Speeds are stored in hundredths: 150 is a rate of 1.5 and 80 a rate of 0.8.
    EXPECT_FLOAT_EQ(stats.GetMoveSpeedRate(), 1.5f);
    EXPECT_FLOAT_EQ(stats.GetAttackSpeedRate(), 0.8f);
    stats.Set(1, 3.0f);
    EXPECT_EQ(stats.GetHP(), 3.0f);
}

TEST(CharacterStatsStateTest, TheBaseStatsAreKeptApartFromTheCurrentOnes)
{
    CMoverEx owner;
    CharacterStats stats(owner);
    stats.Set(5, 1.0f);
    stats.SetBase(5, 42.0f);
    EXPECT_EQ(stats.Get(5), 1.0f);
    EXPECT_EQ(stats.GetBase(5), 42.0f);
}

// A flat buff is added, while a percentage multiplies the current value: 150 with 20 percent is
// 150 * 1.2 = 180, and with -50 percent it is 75. The removal of a percentage divides by the same
// factor, 180 / 1.2 = 150, rather than taking 20 percent off 180, which would leave 144.
TEST(CharacterStatsStateTest, ABuffAddsFlatOrByPercentAndItsRemovalTakesItBack)
{
    struct Case
    {
        const char* name;
        bool percent;
        float value;
        float applied;
    };
    const Case kCases[] = {
        {"flat", false, 30.0f, 180.0f},
        {"flat, negative", false, -50.0f, 100.0f},
        {"percent", true, 20.0f, 180.0f},
        {"percent, negative", true, -50.0f, 75.0f},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx owner;
        CharacterStats stats(owner);
        stats.Set(3, 150.0f);
        stats.AddBuff(3, c.percent, c.value);
        EXPECT_FLOAT_EQ(stats.Get(3), c.applied);
        // The removal is given the same kind and value as the addition; a different pair would not
        // lead back to 150.
        stats.RemoveBuff(3, c.percent, c.value);
        EXPECT_FLOAT_EQ(stats.Get(3), 150.0f);
    }
}

// A buff of -100 percent multiplies by 0, so the old 150 can no longer be worked out from the
// stat. The removal skips the division and the stat stays at 0 until something sets it again.
TEST(CharacterStatsStateTest, TheRemovalOfAMinusHundredPercentBuffLeavesTheStatAsItIs)
{
    CMoverEx owner;
    CharacterStats stats(owner);
    stats.Set(3, 150.0f);
    stats.AddBuff(3, true, -100.0f);
    EXPECT_EQ(stats.Get(3), 0.0f);
    stats.RemoveBuff(3, true, -100.0f);
    EXPECT_EQ(stats.Get(3), 0.0f) << "no division by zero";
}

TEST(CharacterStatsStateTest, AValueIsAddedToAStatAndSubtractedAgain)
{
    CMoverEx owner;
    CharacterStats stats(owner);
    stats.Set(3, 150.0f);
    stats.Add(3, 30.0f);
    EXPECT_EQ(stats.Get(3), 180.0f);
    stats.Subtract(3, 30.0f);
    EXPECT_EQ(stats.Get(3), 150.0f);
}

TEST(CharacterStatsStateTest, NewStatsRollAsTheyRollDealTheDamageAsItIsAndPushAsFar)
{
    CMoverEx owner;
    const CharacterStats stats(owner);
    EXPECT_FALSE(stats.IsMaxDamage());
    EXPECT_EQ(stats.GetDamageRate(), 0.0f);
    EXPECT_EQ(stats.GetPushBonus(), 0.0f);
    // The first argument is the rolled power and the second the maximum; with the switch off the
    // roll is returned unchanged.
    EXPECT_EQ(stats.PickAttackPower(12, 30), 12);
    EXPECT_EQ(stats.ApplyDamageRate(57), 57);
    EXPECT_EQ(stats.GetPushScale(), 1.0f);
}

TEST(CharacterStatsStateTest, TheRollsGiveTheirMaximumWhileItIsOn)
{
    CMoverEx owner;
    CharacterStats stats(owner);
    stats.SetMaxDamage(true);
    EXPECT_EQ(stats.PickAttackPower(12, 30), 30);
    stats.SetMaxDamage(false);
    EXPECT_EQ(stats.PickAttackPower(12, 30), 12);
}

// 57 * 0.5 = 28.5 deals 28 and 57 * 1.5 = 85.5 deals 85. A factor of 0 is the start value and
// means no change, so a new character deals its full damage and not none. Negative factors are
// ignored in the same way.
TEST(CharacterStatsStateTest, TheDamageFactorActsOnlyAboveZeroAndDropsTheFraction)
{
    struct Case
    {
        float rate;
        int32_t damage;
        int32_t dealt;
    };
    const Case kCases[] = {
        {0.5f, 57, 28}, {1.5f, 57, 85}, {2.0f, 10, 20}, {0.0f, 57, 57}, {-0.5f, 57, 57},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.rate);
        CMoverEx owner;
        CharacterStats stats(owner);
        stats.SetDamageRate(c.rate);
        EXPECT_EQ(stats.ApplyDamageRate(c.damage), c.dealt);
    }
}

// The scale is 1 plus the bonus, so 0.2 pushes 1.2 times as far. A negative bonus leaves the scale
// at 1 and never shortens the push.
TEST(CharacterStatsStateTest, APushGoesFurtherByTheBonusShareOnlyAboveZero)
{
    struct Case
    {
        float bonus;
        float scale;
    };
    const Case kCases[] = {{0.2f, 1.2f}, {1.0f, 2.0f}, {0.0f, 1.0f}, {-0.5f, 1.0f}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.bonus);
        CMoverEx owner;
        CharacterStats stats(owner);
        stats.SetPushBonus(c.bonus);
        EXPECT_FLOAT_EQ(stats.GetPushScale(), c.scale);
    }
}

TEST(CharacterStatsStateTest, ACharacterStandingStillAnimatesAtOneAndAMovingOneAtItsMoveSpeedRate)
{
    CMoverEx mover;
    mover.Stats().Set(CharacterStats::kMoveSpeed, 150.0f);
    // Neither expected result is 0.5, so both refreshes have to write the animation speed
    // themselves.
    mover.SetAnimSpeed(0.5f);
    mover.Stats().RefreshMoveSpeed();
    EXPECT_EQ(mover.GetAnimSpeed(), 1.0f) << "standing still";
    EXPECT_EQ(mover.GetMoveSpeed(), mover.CalcMoveSpeed());
    // A move direction other than zero is what makes the character count as moving.
    mover.m_vMoveDir = hkvVec3(1.0f, 0.0f, 0.0f);
    mover.Stats().RefreshMoveSpeed();
    EXPECT_FLOAT_EQ(mover.GetAnimSpeed(), 1.5f) << "moving, at the rate of 150 in hundredths";
    // While a slow time runs, the refresh must leave the animation speed alone. Otherwise it would
    // write 1.5 over the slowed 0.2 and undo the slow-down early.
    mover.SetSlowTime(1.0f, 0.2f);
    mover.SetAnimSpeed(0.2f);
    mover.Stats().RefreshMoveSpeed();
    EXPECT_EQ(mover.GetAnimSpeed(), 0.2f) << "a running slow time keeps the animation speed";
}
