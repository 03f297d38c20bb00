// A character's summoning state on its own: summons by key, the summon's owner and turn, and the record card's
// time running out once, the card object forgotten with its card, and the destroyed summons named no more.
#include "GameClient/GameObject/Character/CharacterSummons.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"

#include <gtest/gtest.h>

TEST(CharacterSummonsStateTest, ANewStateHasNoSummonsOwnerOrRecordCard)
{
    CMoverEx owner;
    const CharacterSummons summons(owner);
    EXPECT_FALSE(summons.HasSummons());
    EXPECT_EQ(summons.FindSummon(1), kNoObjectID);
    EXPECT_EQ(summons.GetOwnerID(), kNoObjectID);
    EXPECT_FALSE(summons.IsTurningWithOwner());
    EXPECT_EQ(summons.GetRecordCard(), nullptr);
    EXPECT_EQ(summons.GetRecordCardTime(), 0.0f);
    EXPECT_EQ(summons.GetRecordCardObjectID(), kNoObjectID);
    EXPECT_EQ(summons.GetRecordCardHolderID(), kNoObjectID);
}

TEST(CharacterSummonsStateTest, AKeyNamesOneSummonAndTheSummonsWalkInKeyOrder)
{
    CMoverEx owner;
    CharacterSummons summons(owner);
    summons.AddSummon(7, 7001);
    summons.AddSummon(2, 2001);
    // Key 7 is added a second time, so the entry of 7001 is overwritten and the state ends with
    // two summons, not three.
    summons.AddSummon(7, 7002);
    EXPECT_EQ(summons.FindSummon(7), 7002u) << "a second summon of a key replaces the first";
    EXPECT_EQ(summons.FindSummon(3), kNoObjectID);
    // The comparison covers the whole map, so a leftover 7001 or a third entry would fail here
    // even though the lookups above pass.
    EXPECT_EQ(summons.GetSummons(), (CharacterSummons::SummonMap{{2, 2001}, {7, 7002}}));
    summons.ClearSummons();
    EXPECT_FALSE(summons.HasSummons());
}

TEST(CharacterSummonsStateTest, ASummonKeepsItsOwnerAndTurnUntilTheyAreSetAgain)
{
    CMoverEx owner;
    CharacterSummons summon(owner);
    summon.SetOwnerID(40);
    summon.SetTurnWithOwner(true);
    EXPECT_EQ(summon.GetOwnerID(), 40u);
    EXPECT_TRUE(summon.IsTurningWithOwner());
    // Only the owner is taken back. The turn flag is a separate value, which the last check still
    // finds set.
    summon.SetOwnerID(kNoObjectID);
    EXPECT_EQ(summon.GetOwnerID(), kNoObjectID) << "a summon whose owner fades forgets it";
    EXPECT_TRUE(summon.IsTurningWithOwner());
}

TEST(CharacterSummonsStateTest, ARecordCardGoesWhenItsTimeRunsOutAndOnlyThen)
{
    struct Case
    {
        const char* name;
        float seconds;
        float step;
        int steps;
        bool expiredOnLastStep;
        bool held;
    };
    // The steps count down from `seconds`: 3.0 less two steps of 1.0 leaves 1.0, 3.0 less two of
    // 1.5 is exactly 0 and already counts as run out, and 1.0 less 1.5 passes below 0. A start
    // time of 0 means no limit, so 30 seconds of steps do not end it.
    const Case kCases[] = {
        {"time left", 3.0f, 1.0f, 2, false, true},
        {"runs out on the step", 3.0f, 1.5f, 2, true, false},
        {"runs out past the step", 1.0f, 1.5f, 1, true, false},
        {"no time: held until forgotten", 0.0f, 10.0f, 3, false, true},
    };
    tb_Akashic_Records card;
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx owner;
        CharacterSummons summons(owner);
        summons.HoldRecordCard(&card, c.seconds);
        // Overwritten at each step, so only the answer of the last step is compared.
        bool expired = false;
        for (int i = 0; i < c.steps; ++i)
            expired = summons.RunDownRecordCard(c.step);
        EXPECT_EQ(expired, c.expiredOnLastStep);
        EXPECT_EQ(summons.GetRecordCard() != nullptr, c.held);
        // A card still held may have time left, 1.0 in the first case, so the checks below apply
        // only to a card that went.
        if (c.held) continue;
        // In the case that passes the end, 1.0 - 1.5 would be -0.5; the exact 0 shows that the
        // remainder is not kept.
        EXPECT_EQ(summons.GetRecordCardTime(), 0.0f);
        EXPECT_FALSE(summons.RunDownRecordCard(c.step)) << "a card that went does not go twice";
    }
}

TEST(CharacterSummonsStateTest, TheCardObjectGoesWithItsLinkAndTheCardWithIt)
{
    tb_Akashic_Records card;
    CMoverEx owner;
    CharacterSummons summons(owner);
    summons.HoldRecordCard(&card, 5.0f);
    summons.SetRecordCardObjectID(9001);
    summons.SetRecordCardHolderID(42);
    // The card had 5 seconds left, so the null card and the zero time below come from this call
    // and not from a time that ran out.
    summons.ClearAkashicLink();
    EXPECT_EQ(summons.GetRecordCardObjectID(), kNoObjectID);
    EXPECT_EQ(summons.GetRecordCard(), nullptr);
    EXPECT_EQ(summons.GetRecordCardTime(), 0.0f);
    EXPECT_EQ(summons.GetRecordCardHolderID(), 42u) << "as a card object it still knows its holder";
}

TEST(CharacterSummonsStateTest, DestroyedSummonsAreNamedNoMoreEvenWithoutTheObjectManager)
{
    CMoverEx owner;
    CharacterSummons summons(owner);
    summons.AddSummon(2, 2001);
    summons.AddSummon(7, 7001);
    // This test creates no CObjectMng and no objects for the ids 2001 and 7001, so the list has to
    // be emptied whether or not a summon can be found.
    summons.DestroySummons();
    EXPECT_FALSE(summons.HasSummons());
    EXPECT_EQ(summons.FindSummon(2), kNoObjectID);
}
