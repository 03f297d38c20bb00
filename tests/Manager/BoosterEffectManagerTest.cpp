// The boosters the server grants: their count rules, the once-a-second countdown that carries its fraction, their
// removal when the time runs out, and the summed effect values.
#include <gtest/gtest.h>

#include <vector>

#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Scene/BoosterWindows.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/TableFiles.h"

namespace
{
// These ids match the rows that SetUp writes, where the second argument of BoosterRow is the count
// rule behind each name. 99 is the exception: it gets no row, so it stands for a booster the table
// does not know.
constexpr uint16_t kCountInModeOne = 1;
constexpr uint16_t kAlwaysCounting = 3;
constexpr uint16_t kNeverCounting = 9;
constexpr uint16_t kExchangeLimit = 20;
constexpr uint16_t kExchangeLimitToo = 21;
constexpr uint16_t kFirstOnlyLow = 30;
constexpr uint16_t kFirstOnlyHigh = 31;
constexpr uint16_t kWithoutRow = 99;

// Fills the effect slots from 0 upwards in the order given; the slots left over stay zero because
// the row is value-initialised. The list must not hold more pairs than the row has slots, since
// the loop runs to the list's length.
tb_Booster BoosterRow(uint16_t id, uint8_t countRule, std::vector<std::pair<uint8_t, float>> effects = {},
               uint16_t group = 0)
{
    tb_Booster row{};
    row.id = id;
    row.group = group;
    row.countRule = countRule;
    for (size_t slot = 0; slot < effects.size(); ++slot)
    {
        row.effectTypes[slot] = effects[slot].first;
        row.effectValues[slot] = effects[slot].second;
    }
    return row;
}

class BoosterEffectManagerTest : public ::testing::Test
{
protected:
    // The manager is a singleton, so what an earlier test left is cleared here. The tables go to
    // disk before LoadAll reads them, and the engine timer starts at 100 s, the base for the times
    // in the tests below.
    void SetUp() override
    {
        Testing::WriteEmptyTables(root);
        Testing::WriteTable<tb_Booster>(
            root, "tb_Booster",
            {BoosterRow(kCountInModeOne, 1), BoosterRow(kAlwaysCounting, 3, {}, 6), BoosterRow(kNeverCounting, 7),
             BoosterRow(kExchangeLimit, 3, {{14, 5.0f}, {15, 2.0f}}), BoosterRow(kExchangeLimitToo, 3, {{14, 5.0f}}),
             BoosterRow(kFirstOnlyLow, 3, {{15, 3.0f}}), BoosterRow(kFirstOnlyHigh, 3, {{15, 7.0f}})});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // A server time has to be set, or Update takes nothing from any booster;
        // NothingCountsBeforeTheServerClockIsSet undoes this line to show it.
        CGameServerTimeManager::GetInstance().SetServerTime(1700000000);
        SetNow(100.0f);
        boosters.Clear();
        boosters.SetView(&BoosterWindows::GetInstance());
    }
    // The manager and the server clock outlive the test, so the boosters, the view and the time
    // are taken back for the next one.
    void TearDown() override
    {
        boosters.Clear();
        boosters.SetView(nullptr);
        CGameServerTimeManager::GetInstance().Reset();
    }

    static void SetNow(float seconds) { Vision::GetTimer()->SetTime(seconds); }
    // The entry is a local that ends with this call, so the tests read the result back through
    // FindBooster.
    void Add(uint16_t id, int64_t seconds, uint8_t mode)
    {
        BoosterInfo entry;
        entry.boosterId = id;
        entry.remainingSeconds = seconds;
        boosters.AddBooster(&entry, mode);
    }

    Testing::TempDir root;
    CBoosterEffectManager& boosters = CBoosterEffectManager::GetInstance();
};

TEST_F(BoosterEffectManagerTest, TheCountRuleDecidesWhetherTheBoosterLosesTime)
{
    // Rule 1 counts in mode 1 but not in mode 2, rule 3 counts even in mode 0, rule 7 does not
    // count in mode 1, and neither does an id without a row. Five seconds pass in each case, so a
    // counting booster goes from 600 to 595.
    const struct
    {
        uint16_t id;
        uint8_t mode;
        bool counting;
    } cases[] = {{kCountInModeOne, 2, false}, {kCountInModeOne, 1, true}, {kAlwaysCounting, 0, true},
                 {kNeverCounting, 1, false}, {kWithoutRow, 1, false}};
    for (const auto& c : cases)
    {
        // The first two cases share an id, so each round begins without boosters and with the
        // timer back at 100 s.
        boosters.Clear();
        SetNow(100.0f);
        Add(c.id, 600, c.mode);
        SetNow(105.0f);
        boosters.Update();
        const BoosterInfo* booster = boosters.FindBooster(c.id);
        ASSERT_NE(booster, nullptr) << c.id;
        EXPECT_EQ(booster->counting, c.counting) << c.id << " mode " << int(c.mode);
        EXPECT_EQ(booster->remainingSeconds, c.counting ? 595 : 600) << c.id;
    }
}

TEST_F(BoosterEffectManagerTest, ALaterAddInTheRightModeStartsTheCountdownThen)
{
    // Mode 2 does not start the countdown for rule 1, so the ten seconds up to 110 cost nothing.
    // The add in mode 1 at 110 starts it there: at 113 three seconds are gone and 597 remain, not
    // 587.
    Add(kCountInModeOne, 600, 2);
    SetNow(110.0f);
    boosters.Update();
    EXPECT_EQ(boosters.FindBooster(kCountInModeOne)->remainingSeconds, 600);
    Add(kCountInModeOne, 600, 1);
    SetNow(113.0f);
    boosters.Update();
    EXPECT_EQ(boosters.FindBooster(kCountInModeOne)->remainingSeconds, 597);
}

// A step takes whole seconds and carries the fraction: 2.5 s take 2 s, the next step is due half a second sooner.
TEST_F(BoosterEffectManagerTest, EachStepCarriesTheLeftoverFraction)
{
    Add(kAlwaysCounting, 600, 0);
    SetNow(102.5f);
    boosters.Update();
    // The pointer is read again after two more updates, which works because 600 s are far from
    // running out and the booster is not removed in between.
    const BoosterInfo* booster = boosters.FindBooster(kAlwaysCounting);
    EXPECT_EQ(booster->remainingSeconds, 598);
    // The step time moves by the whole seconds taken, from 100 to 102, and not to the current
    // 102.5. That makes 103.0 a full second later, while 103.5 is only half a second past the next
    // step.
    EXPECT_FLOAT_EQ(booster->lastStepTime, 102.0f);
    SetNow(103.0f);
    boosters.Update();
    EXPECT_EQ(booster->remainingSeconds, 597) << "the half second carried makes the next second whole";
    SetNow(103.5f);
    boosters.Update();
    EXPECT_EQ(booster->remainingSeconds, 597);
}

TEST_F(BoosterEffectManagerTest, ABoosterWithNoTimeLeftGoesAtTheFirstStep)
{
    // A booster granted with 0 s is still added. It is the step that removes it, and a step needs
    // a whole second, so it survives the update at 100.5 and goes at 101.
    Add(kAlwaysCounting, 0, 0);
    SetNow(100.5f);
    boosters.Update();
    EXPECT_NE(boosters.FindBooster(kAlwaysCounting), nullptr) << "less than a second: no step yet";
    SetNow(101.0f);
    boosters.Update();
    EXPECT_EQ(boosters.FindBooster(kAlwaysCounting), nullptr);
}

TEST_F(BoosterEffectManagerTest, NothingCountsBeforeTheServerClockIsSet)
{
    CGameServerTimeManager::GetInstance().Reset();
    Add(kAlwaysCounting, 10, 0);
    // Fifty seconds would use up the 10 s five times over, so an unchanged 10 shows that no step
    // was taken at all.
    SetNow(150.0f);
    boosters.Update();
    EXPECT_EQ(boosters.FindBooster(kAlwaysCounting)->remainingSeconds, 10);
}

TEST_F(BoosterEffectManagerTest, TheShownValueIsTheLargestTimeUnit)
{
    // The value is cut, not rounded: 3700 s show as 1 hour, 3599 s as 59 minutes with the last 59
    // s dropped, and 59 s as seconds.
    const struct
    {
        int64_t seconds;
        int32_t shown;
    } cases[] = {{3700, 1}, {3599, 59}, {59, 59}, {7200, 2}};
    for (const auto& c : cases)
    {
        // The same id is added again without a Clear, so this also shows that a repeated add
        // refreshes the shown value of the booster already there.
        Add(kNeverCounting, c.seconds, 0);
        EXPECT_EQ(boosters.FindBooster(kNeverCounting)->shownValue, c.shown) << c.seconds;
    }
}

TEST_F(BoosterEffectManagerTest, EffectValuesAreSummedExceptTheFirstOnlyType)
{
    // Starting from -1 shows that a failed query still writes 0 to the output.
    float value = -1.0f;
    EXPECT_FALSE(boosters.GetEffectValue(9, value));
    EXPECT_FLOAT_EQ(value, 0.0f);
    Add(kExchangeLimit, 600, 0);
    Add(kExchangeLimitToo, 600, 0);
    EXPECT_TRUE(boosters.GetEffectValue(14, value));
    EXPECT_FLOAT_EQ(value, 10.0f);
    boosters.Clear();
    // The higher id is added first, so the order of adding cannot explain the result. Type 15
    // takes 3 from id 30 alone, where a sum would give 10.
    Add(kFirstOnlyHigh, 600, 0);
    Add(kFirstOnlyLow, 600, 0);
    EXPECT_TRUE(boosters.GetEffectValue(15, value));
    EXPECT_FLOAT_EQ(value, 3.0f) << "the lower id comes first";
    Add(kWithoutRow, 600, 0);
    EXPECT_TRUE(boosters.GetEffectValue(15, value));
    EXPECT_FLOAT_EQ(value, 3.0f) << "a booster without a row adds nothing";
}

TEST_F(BoosterEffectManagerTest, BoostersWithAnEffectAreCollectedOnce)
{
    // Booster 20 has both effect 14 and effect 15 and is met in two of the three calls, yet it may
    // appear only once in the list that the calls share. Effect 16 belongs to no row and adds
    // nothing.
    Add(kExchangeLimit, 600, 0);
    Add(kFirstOnlyLow, 600, 0);
    std::vector<uint16_t> ids;
    for (const uint8_t type : {14, 15, 16})
        boosters.CollectBoostersWithEffect(type, ids);
    EXPECT_EQ(ids, (std::vector<uint16_t>{kExchangeLimit, kFirstOnlyLow}));
}

TEST_F(BoosterEffectManagerTest, GroupsAndRemovalsAnswerForActiveBoostersOnly)
{
    EXPECT_FALSE(boosters.IsGroupActive(6));
    Add(kAlwaysCounting, 600, 0);
    // A booster without a row is still held and counted, which is why the count below is 2; group
    // 6 comes from the row of kAlwaysCounting alone.
    Add(kWithoutRow, 600, 0);
    EXPECT_TRUE(boosters.IsGroupActive(6));
    boosters.RemoveBooster(kNeverCounting);
    EXPECT_EQ(boosters.GetBoosterCount(), 2u) << "removing a booster that is not active changes nothing";
    boosters.RemoveBooster(kAlwaysCounting);
    EXPECT_FALSE(boosters.IsGroupActive(6));
    // A null entry must be survived without effect, and the removal that follows leaves the list
    // empty.
    boosters.AddBooster(nullptr, 0);
    boosters.RemoveAllBoosters();
    EXPECT_EQ(boosters.GetBoosterCount(), 0u);
}
} // namespace
