// A character's aura on its own: the times its row gives, the period that starts again each time it runs out,
// the end an aura with a duration has, and what a cleared aura keeps.
#include "GameClient/GameObject/Character/CharacterAura.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Table/TableRecords.h"

#include <gtest/gtest.h>

namespace
{
// The row holds its times in milliseconds while the aura counts in seconds, so 1500 here is read
// back as 1.5. The row comes back by value and must be stored in a local that outlives the aura's
// use of it, because the aura keeps the row's address and not a copy.
tb_Aura AuraRow(uint32_t timeMs, uint32_t durationMs)
{
    tb_Aura row;
    row.id = 4330;
    row.timeMs = timeMs;
    row.durationMs = durationMs;
    return row;
}
} // namespace

TEST(CharacterAuraStateTest, ANewAuraIsInactiveWithoutEffectOrTimes)
{
    CMoverEx owner;
    const CharacterAura aura(owner);
    EXPECT_FALSE(aura.IsActive());
    EXPECT_EQ(aura.GetRow(), nullptr);
    EXPECT_EQ(aura.GetEffectHandle(), CharacterAura::kNoEffect);
    EXPECT_EQ(aura.GetPeriodTime(), 0.0f);
    EXPECT_EQ(aura.GetEndTime(), 0.0f);
    // An end time of 0 stands for no end, so even a clock of 1000 seconds doesn't make the aura
    // run out.
    EXPECT_FALSE(aura.HasRunOut(1000.0f));
}

TEST(CharacterAuraStateTest, AnAuraStartsWithItsRowsPeriodAndEndsItsDurationLater)
{
    struct Case
    {
        const char* name;
        uint32_t durationMs;
        float endTime;
        bool outAtTwenty;
    };
    // The end is the start time plus the duration in seconds: started at 10, 5000 ms give 10 + 5 =
    // 15 and 60000 ms give 70. A duration of 0 leaves the end at 0 and not at 10, which is what
    // marks an aura that lasts.
    const Case kCases[] = {
        {"without a duration it lasts", 0, 0.0f, false},
        {"with a duration it ends", 5000, 15.0f, true},
        {"a long one has not ended yet", 60000, 70.0f, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        const tb_Aura row = AuraRow(1500, c.durationMs);
        CMoverEx owner;
        CharacterAura aura(owner);
        aura.Start(row, 7, 10.0f);
        EXPECT_TRUE(aura.IsActive());
        EXPECT_EQ(aura.GetRow(), &row);
        EXPECT_EQ(aura.GetEffectHandle(), 7);
        EXPECT_FLOAT_EQ(aura.GetPeriodTime(), 1.5f);
        EXPECT_FLOAT_EQ(aura.GetEndTime(), c.endTime);
        // The end time counts as still running; only a later time is out. For the row without a
        // duration this asks at time 0.
        EXPECT_FALSE(aura.HasRunOut(c.endTime)) << "not at its end time itself";
        EXPECT_EQ(aura.HasRunOut(20.0f), c.outAtTwenty);
    }
}

TEST(CharacterAuraStateTest, ThePeriodRunsOutAndStartsAgainAtTheRowsTime)
{
    const tb_Aura row = AuraRow(1000, 0);
    CMoverEx owner;
    CharacterAura aura(owner);
    EXPECT_FALSE(aura.RunPeriod(5.0f)) << "no aura, no period";
    aura.Start(row, CharacterAura::kNoEffect, 0.0f);
    EXPECT_FALSE(aura.RunPeriod(0.5f));
    EXPECT_FLOAT_EQ(aura.GetPeriodTime(), 0.5f);
    EXPECT_TRUE(aura.RunPeriod(0.5f)) << "a period that reaches 0 has run out";
    EXPECT_FLOAT_EQ(aura.GetPeriodTime(), 1.0f);
    // The overrun is dropped: 1.0 - 3.0 would leave -2.0, yet the call reports a single period and
    // the timer starts again at the full 1.0.
    EXPECT_TRUE(aura.RunPeriod(3.0f)) << "a long frame runs out one period";
    EXPECT_FLOAT_EQ(aura.GetPeriodTime(), 1.0f);
}

TEST(CharacterAuraStateTest, AClearedAuraKeepsNothing)
{
    const tb_Aura row = AuraRow(1000, 2000);
    CMoverEx owner;
    CharacterAura aura(owner);
    // This start sets a handle, a period of 1 second and an end at 1 + 2 = 3, so each value
    // checked after the clear had something to lose.
    aura.Start(row, 3, 1.0f);
    aura.Clear();
    EXPECT_FALSE(aura.IsActive());
    EXPECT_EQ(aura.GetEffectHandle(), CharacterAura::kNoEffect);
    EXPECT_EQ(aura.GetPeriodTime(), 0.0f);
    EXPECT_EQ(aura.GetEndTime(), 0.0f);
    EXPECT_FALSE(aura.RunPeriod(1.0f));
}
