// A character's hit state on its own: the shield takes damage until its points are gone and hands the rest on, a
// flight slows down towards its end and never passes it, the knock-back direction clears, and the hit-effect row
// once found is kept.
#include "GameClient/GameObject/Character/CharacterHitState.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"

#include <gtest/gtest.h>

// Builds a CharacterHitState on a fresh CMoverEx and drives it through its setters, AbsorbDamage
// and TakeFlightStep, reading the result back through the getters. The owner is declared ahead of
// the hit state so that it outlives it. The hit state carries its values from call to call, so in
// the flight and escape-flash tests the order of the calls is part of what is checked.
TEST(CharacterHitStateStateTest, ANewCharacterHasNoShieldNoFlightAndNoKnockBack)
{
    CMoverEx owner;
    const CharacterHitState hits(owner);
    EXPECT_EQ(hits.GetShieldHP(), 0);
    EXPECT_EQ(hits.GetLastDamage(), 0);
    EXPECT_EQ(hits.GetFlightDistance(), 0.0f);
    EXPECT_EQ(hits.GetFlightDistanceDone(), 0.0f);
    EXPECT_EQ(hits.GetHitYaw(), 0.0f);
    EXPECT_EQ(hits.GetKnockBackDir(), hkvVec3());
}

TEST(CharacterHitStateStateTest, TheShieldTakesTheDamageAndHandsOnWhatGoesBeyondItsPoints)
{
    struct Case
    {
        const char* name;
        int32_t shield;
        int32_t damage;
        // False without a shield and for a damage of 0 or below; the points then stay as they
        // were.
        bool taken;
        // True as soon as the points reach 0, so 50 damage on 50 points breaks the shield with
        // nothing left over.
        bool broken;
        // Has a meaning only together with taken: without a shield the 20 damage is not taken and
        // the rest is still 0, so a caller has to look at taken first.
        int32_t rest;
        int32_t shieldAfter;
    };
    const Case kCases[] = {
        {"less than the points", 50, 20, true, false, 0, 30},
        {"exactly the points", 50, 50, true, true, 0, 0},
        {"beyond the points", 50, 80, true, true, 30, 0},
        {"no shield", 0, 20, false, false, 0, 0},
        {"no damage", 50, 0, false, false, 0, 50},
        {"a negative damage", 50, -5, false, false, 0, 50},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // A new hit state for each row keeps the points left by one row out of the next.
        CMoverEx owner;
        CharacterHitState hits(owner);
        hits.SetShieldHP(c.shield);
        const CharacterHitState::ShieldHit hit = hits.AbsorbDamage(c.damage);
        EXPECT_EQ(hit.taken, c.taken);
        EXPECT_EQ(hit.broken, c.broken);
        EXPECT_EQ(hit.rest, c.rest);
        EXPECT_EQ(hits.GetShieldHP(), c.shieldAfter);
    }
}

TEST(CharacterHitStateStateTest, AFlightSlowsDownAsItsRestShrinksAndEndsExactlyAtItsDistance)
{
    CMoverEx owner;
    CharacterHitState hits(owner);
    hits.StartFlight(100.0f);
    // Starts as true to show that the call writes false itself and does not leave the caller's
    // value standing.
    bool reached = true;
    // The step is doubled and scaled by the share of the distance still ahead: 10 * 2 * 100/100 =
    // 20, then 10 * 2 * 80/100 = 16, which makes 36 covered.
    EXPECT_FLOAT_EQ(hits.TakeFlightStep(10.0f, reached), 20.0f) << "twice the step with all of the distance left";
    EXPECT_FALSE(reached);
    EXPECT_FLOAT_EQ(hits.GetFlightDistanceDone(), 20.0f);
    EXPECT_FLOAT_EQ(hits.TakeFlightStep(10.0f, reached), 16.0f) << "eight tenths left";
    EXPECT_FLOAT_EQ(hits.GetFlightDistanceDone(), 36.0f);
    // With 64 of 100 left the scaled step would be 100 * 2 * 0.64 = 128, so it is cut to the 64
    // that remain.
    EXPECT_FLOAT_EQ(hits.TakeFlightStep(100.0f, reached), 64.0f) << "never past the end";
    EXPECT_TRUE(reached);
    EXPECT_FLOAT_EQ(hits.GetFlightDistanceDone(), 100.0f);
    // The arrival is reported by the step that reaches the end; later steps come back unscaled
    // with reached false.
    EXPECT_FLOAT_EQ(hits.TakeFlightStep(10.0f, reached), 10.0f) << "a covered flight leaves the step as it is";
    EXPECT_FALSE(reached);
    hits.StartFlight(50.0f);
    EXPECT_EQ(hits.GetFlightDistanceDone(), 0.0f) << "a new flight starts from nothing covered";
}

TEST(CharacterHitStateStateTest, WithoutADistanceTheStepIsAsGiven)
{
    CMoverEx owner;
    CharacterHitState hits(owner);
    bool reached = true;
    EXPECT_FLOAT_EQ(hits.TakeFlightStep(7.0f, reached), 7.0f);
    EXPECT_FALSE(reached);
    // The step of 7 is not added up, because no flight is under way.
    EXPECT_EQ(hits.GetFlightDistanceDone(), 0.0f);
}

TEST(CharacterHitStateStateTest, TheKnockBackDirectionIsKeptUntilCleared)
{
    CMoverEx owner;
    CharacterHitState hits(owner);
    hits.SetKnockBackDir(hkvVec3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(hits.GetKnockBackDir(), hkvVec3(0.0f, -1.0f, 0.0f));
    hits.ClearKnockBackDir();
    EXPECT_EQ(hits.GetKnockBackDir(), hkvVec3());
}

TEST(CharacterHitStateStateTest, ANewCharacterHasNoAirHitNoHitEffectRowAndNoEscapeFlash)
{
    CMoverEx owner;
    const CharacterHitState hits(owner);
    EXPECT_FALSE(hits.IsAirHitPending());
    EXPECT_EQ(hits.GetHitVFX(), nullptr);
    EXPECT_EQ(hits.GetEscapeFlash(), CharacterHitState::kNoFlash);
    EXPECT_FALSE(hits.HasEscapeFlash());
}

TEST(CharacterHitStateStateTest, TheEscapeFlashShowsUntilItIsTaken)
{
    CMoverEx owner;
    CharacterHitState hits(owner);
    hits.SetEscapeFlash(12);
    EXPECT_TRUE(hits.HasEscapeFlash());
    // Taking reads the value and puts kNoFlash back in one call, so one flash is handed out once.
    EXPECT_EQ(hits.TakeEscapeFlash(), 12);
    EXPECT_FALSE(hits.HasEscapeFlash());
    EXPECT_EQ(hits.TakeEscapeFlash(), CharacterHitState::kNoFlash) << "nothing left to take";
}

TEST(CharacterHitStateStateTest, TheAirHitIsPendingUntilCleared)
{
    CMoverEx owner;
    CharacterHitState hits(owner);
    hits.SetAirHitPending(true);
    EXPECT_TRUE(hits.IsAirHitPending());
    hits.SetAirHitPending(false);
    EXPECT_FALSE(hits.IsAirHitPending());
}

TEST(CharacterHitStateStateTest, AKeptHitEffectRowIsAnsweredAgainAndAnIdTheTablesLackKeepsNone)
{
    CMoverEx owner;
    CharacterHitState hits(owner);
    EXPECT_FALSE(hits.GetHitVFXRecord(0xFFFF)) << "no row of that id";
    EXPECT_EQ(hits.GetHitVFX(), nullptr);
    // The hit state keeps the address of this row, as the last check compares addresses, so a row
    // handed over must stay alive while it is in use.
    const tb_HitVFX row{};
    hits.SetHitVFX(&row);
    EXPECT_TRUE(hits.GetHitVFXRecord(0xFFFF)) << "the kept row is not looked up again";
    EXPECT_EQ(hits.GetHitVFX(), &row);
}
