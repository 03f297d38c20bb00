// The skill list's use checks and cool-times with the local player's character in the object manager, the
// skill rows as table files and the engine timer held by the test.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint32_t kCooledSkill = 3001; // 10 s cool-time, group 30, shared 500 ms
constexpr uint32_t kCostly = 3002;      // costs 100 of resource type 1, level 10, class 2
constexpr uint32_t kStamina = 3003;     // costs 40 of resource type 4
constexpr uint32_t kShort = 3004;       // 5 s cool-time of group 30
constexpr uint8_t kUserClass = 1;

// The rest of the row stays zero, so a row made here names no class, level or cost, and a check on
// it can fail just by its cool-time.
tb_Skill CoolTimeRow(uint32_t id, uint32_t coolMs, uint32_t group, uint16_t sharedMs = 0)
{
    tb_Skill row{};
    row.id = id;
    row.coolTimeMs = coolMs;
    row.cooldownId = group;
    row.globalCoolTimeMs = sharedMs;
    return row;
}

tb_Skill CostRow(uint32_t id, uint8_t costType, uint32_t cost, uint8_t reqLevel = 0, uint8_t classId = 0)
{
    // The id doubles as the cool-time group, so a cost row never shares a group with the two rows
    // of group 30.
    tb_Skill row = CoolTimeRow(id, 0, id);
    row.classId = classId;
    row.costType = costType;
    row.cost = cost;
    row.requiredLevel = reqLevel;
    return row;
}

class SkillUseCoolTimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The empty tables go first, so the two tables written next are what LoadAll reads.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable<tb_Skill>(root, "tb_Skill",
                                      {CoolTimeRow(kCooledSkill, 10000, 30, 500), CostRow(kCostly, 1, 100, 10, 2),
                                       CostRow(kStamina, 4, 40), CoolTimeRow(kShort, 5000, 30)});
        tb_UI_String fire{};
        // HitLogText looks this id up as 48330 plus the attribute kind, here 2.
        fire.id = 48332;
        fire.text = u"Fire {0}";
        Testing::WriteTable<tb_UI_String>(root, "tb_UI_String", {fire});
        // An assertion rather than an expectation, because Row() dereferences what FindSkill
        // answers and a failed load would leave no row to find.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        objects.CreateStandAlonePlayer(hkvVec3(0.0f, 0.0f, 0.0f), "Tester");
        player = objects.GetMyPlayer();
        ASSERT_NE(player, nullptr);
        // Class 1 is what makes kCostly, a skill of class 2, refuse this player in the tests
        // below.
        player->InitPlayer(player->GetID(), u"Tester", kUserClass);
        player->SetLevel(20);
        // The local player attacks and uses skills only with its weapon drawn.
        player->Stance().SetBattlePose(1);
        // Cool-times are kept as absolute engine times. With the clock at 100, a 10 s cool-time
        // runs from 100 to 110 and the tests can compare exact ends.
        Vision::GetTimer()->SetTime(100.0f);
    }

    // The id must be one of the four rows written in SetUp, since the result is dereferenced
    // without a test.
    const tb_Skill& Row(uint32_t id) { return *GameTableManager::GetInstance()->FindSkill(id); }
    // Sets the absolute time, it does not add to it: At(101.0f) is one second after SetUp.
    void At(float seconds) { Vision::GetTimer()->SetTime(seconds); }

    Testing::TempDir root;
    CObjectMng objects;
    CPlayer* player = nullptr;
    CMySkillList skills;
};

TEST_F(SkillUseCoolTimeTest, TheCoolDownRateAbilityAndModifierShortenASkillAndClampAtAHundred)
{
    struct Case
    {
        float rate;
        float ability;
        float expectedSeconds;
    };
    // The rate and the ability add up as percentages: 20 + 10 takes 30 percent off 10 s and leaves
    // 7 s. 120 + 10 is held at 100 and leaves 0 s. A rate of -30 does not lengthen the cool-time,
    // which stays 10 s.
    for (const Case c : {Case{20.0f, 10.0f, 7.0f}, Case{120.0f, 10.0f, 0.0f}, Case{-30.0f, 0.0f, 10.0f}})
    {
        SCOPED_TRACE(c.rate);
        // A running longer cool-time is kept over a shorter one, so without this the 0 s case
        // would still find the 7 s entry of the case before it.
        skills.m_mapSkillCoolTime.clear();
        player->SetSkillCoolDownRate(c.rate);
        player->Abilities().SetAbilityValue(CharacterAbilities::GetAbilityIndex(100), c.ability);
        skills.StartSkillCoolTime(&Row(kCooledSkill), 0);
        // The map is keyed by the cool-time group (30), not by the skill's id (3001).
        const auto entry = skills.m_mapSkillCoolTime.find(30);
        ASSERT_NE(entry, skills.m_mapSkillCoolTime.end());
        EXPECT_FLOAT_EQ(entry->second.fEnd - entry->second.fStart, c.expectedSeconds);
        EXPECT_EQ(entry->second.nTotalMs, static_cast<uint32_t>(c.expectedSeconds * 1000.0f));
    }
}

TEST_F(SkillUseCoolTimeTest, ARunningLongerCoolTimeIsNeverShortenedAndSharedEndsOnlyGrow)
{
    skills.StartSkillCoolTime(&Row(kCooledSkill), 0);
    At(101.0f);
    // Same group, 5 s from 101, which would end at 106. The entry already ends at 110, so both its
    // end and its total of 10000 ms stay.
    skills.StartSkillCoolTime(&Row(kShort), 0);
    const CoolTimeEntry& entry = skills.m_mapSkillCoolTime.at(30);
    EXPECT_FLOAT_EQ(entry.fEnd, 110.0f);
    EXPECT_EQ(entry.nTotalMs, 10000u);
    // A shared time of 0 started later still ends later: shared ends only grow.
    EXPECT_FLOAT_EQ(skills.m_afSharedCoolEnd[0], 101.0f);
    // 110 - 101 = 9 s are left of the group's own entry.
    EXPECT_FLOAT_EQ(skills.GetRemainCoolTime(0, 30, 0), 9.0f);
}

TEST_F(SkillUseCoolTimeTest, AnEmptySkillMapAnswersReadyEvenWhileASharedTimeRuns)
{
    // Set directly, 3 s ahead of the clock at 100, while the map holds no entry. The next query
    // answers 0 all the same, because the shared end is not consulted for an empty map.
    skills.m_afSharedCoolEnd[0] = 103.0f;
    EXPECT_EQ(skills.GetRemainCoolTime(0, 99, 1), 0.0f);
    // An entry that ended at 91 is enough to make the map non-empty, and key 99 then gets the
    // shared 3 s. The initialiser's order is total in milliseconds, start, end, kind.
    skills.m_mapSkillCoolTime[7] = {1000, 90.0f, 91.0f, 0};
    EXPECT_FLOAT_EQ(skills.GetRemainSkillCoolTime(7), 0.0f);
    // GetRemainSkillCoolTime leaves a finished entry in place, whereas GetRemainCoolTime below
    // erases it. The query is therefore not free of side effects on the map.
    EXPECT_EQ(skills.m_mapSkillCoolTime.count(7), 1u);
    EXPECT_FLOAT_EQ(skills.GetRemainCoolTime(0, 99, 1), 3.0f);
    // The over entry is dropped by the first query that finds it; the shared time then answers for its key.
    EXPECT_FLOAT_EQ(skills.GetRemainCoolTime(0, 7, 1), 0.0f);
    EXPECT_EQ(skills.m_mapSkillCoolTime.count(7), 0u);
}

TEST_F(SkillUseCoolTimeTest, AnItemUseBlocksEveryItemGroupForASecond)
{
    tb_Item potion{};
    potion.coolTimeGroup = 3;
    potion.coolTimeMs = 0;
    // A finished entry keeps the map non-empty. With an empty map the shared time would not be
    // looked at, as the test before this one shows for skills.
    skills.m_mapSkillCoolTime[1] = {1000, 90.0f, 91.0f, 0};
    skills.StartItemCoolTime(potion);
    // Group 8 is not the potion's group 3, yet it waits the full second. The potion's own
    // cool-time is 0, so its group has no total to report.
    EXPECT_FLOAT_EQ(skills.GetRemainCoolTime(3, 8, 0), 1.0f);
    EXPECT_EQ(skills.GetItemCoolTimeTotal(3), 0.0f);
}

TEST_F(SkillUseCoolTimeTest, CoolTimeOffStartsNoSkillButGesturesAndItemsStillRun)
{
    // The flag is tested when a skill's cool-time starts, so no entry is made at all. A gesture's
    // start does not look at it and stores its entry under the gesture's id.
    skills.m_bCoolTimeOff = 1;
    skills.StartSkillCoolTime(&Row(kCooledSkill), 0);
    EXPECT_TRUE(skills.m_mapSkillCoolTime.empty());
    tb_Gesture wave{};
    wave.id = 12;
    wave.coolTimeMs = 3000;
    skills.StartGestureCoolTime(wave);
    EXPECT_EQ(skills.m_mapSkillCoolTime.at(12).nKind, CoolTimeEntry::eKIND_GESTURE);
    EXPECT_EQ(skills.GetRemainCoolTime(2, 12, 0), 0.0f);
}

// What the bar's movie is told of the halved cool-time (its ring restarts with total 4000, elapsed 2000, and the
// gesture's ring is not touched) is checked by QuickSlotDialogTest, over the bar's shipped movie.
TEST_F(SkillUseCoolTimeTest, RescaleHalvesARunningSkillAndTellsTheBarItsTotalAndElapsedTime)
{
    InGamePanel_cl panel("GameContainer");
    panel.Initialize();
    ASSERT_NE(panel.Find<QuickSlotDialog_cl>(), nullptr);
    skills.SetInGamePanel(&panel);
    // At time 100 this entry has run 2 s of its 8. Rescaling by 50 percent halves the total and
    // counts it from the unchanged start: 98 + 4 = 102. Halving the remaining 6 s instead would
    // end at 103.
    skills.m_mapSkillCoolTime[44] = {8000, 98.0f, 106.0f, CoolTimeEntry::eKIND_SKILL};
    // Has the same times as the skill's entry, so its unchanged total shows that the kind alone
    // decides what is rescaled.
    skills.m_mapSkillCoolTime[45] = {8000, 98.0f, 106.0f, CoolTimeEntry::eKIND_GESTURE};
    skills.RescaleSkillCoolTimes(50.0f);
    EXPECT_EQ(skills.m_mapSkillCoolTime.at(44).nTotalMs, 4000u);
    EXPECT_FLOAT_EQ(skills.m_mapSkillCoolTime.at(44).fEnd, 102.0f);
    EXPECT_EQ(skills.m_mapSkillCoolTime.at(45).nTotalMs, 8000u);
    EXPECT_NE(skills.GetQuickSlotDialog(), nullptr);
    // The skill list is a fixture member and outlives the local panel, so its pointer must be
    // cleared before the panel is destroyed at the end of the test.
    skills.SetInGamePanel(nullptr);
}

TEST_F(SkillUseCoolTimeTest, TheChecksRefuseInTheirOrder)
{
    struct Case
    {
        uint32_t skill;
        uint8_t level;
        float stat;
        int32_t expected;
    };
    // Level is tested before class; the resource counts in whole units.
    for (const Case c : {Case{kCostly, 9, 500.0f, 56003}, Case{kCostly, 10, 500.0f, 56002}})
    {
        // At level 9 both level and class are wrong and the level's 56003 is answered. At level 10
        // the level passes, and class 2 against the player's 1 gives 56002. The 500 units cover
        // the cost of 100 in both cases.
        player->SetLevel(c.level);
        player->Stats().Set(1, c.stat);
        EXPECT_EQ(skills.CheckUseSkill(*player, Row(c.skill), true, true), c.expected);
    }
    // A copy, so the loaded table row keeps its class. Class 0 is accepted for a player of class
    // 1.
    tb_Skill payable = Row(kCostly);
    payable.classId = 0;
    player->SetLevel(20);
    // 99.9 counts as 99 whole units, one short of the cost of 100. The last argument of
    // CheckUseSkill turns the cost test on, so the same call with false passes.
    player->Stats().Set(1, 99.9f);
    EXPECT_EQ(skills.CheckUseSkill(*player, payable, true, true), 56004);
    EXPECT_EQ(skills.CheckUseSkill(*player, payable, true, false), 0);
    player->Stats().Set(1, 100.0f);
    EXPECT_EQ(skills.CheckUseSkill(*player, payable, true, true), 0);
    // The third argument turns the cool-time test on: the running 10 s refuse with 56010 when it
    // is true and are ignored when it is false.
    skills.StartSkillCoolTime(&Row(kCooledSkill), 0);
    EXPECT_EQ(skills.CheckUseSkill(*player, Row(kCooledSkill), true, true), 56010);
    EXPECT_EQ(skills.CheckUseSkill(*player, Row(kCooledSkill), false, true), 0);
    // With the cool-times off neither the cost nor the cool-time refuses; level still does.
    skills.m_bCoolTimeOff = 1;
    player->Stats().Set(1, 0.0f);
    EXPECT_EQ(skills.CheckUseSkill(*player, payable, true, true), 0);
    // Level 1 is below the row's required 10, and the flag does not lift that test.
    player->SetLevel(1);
    EXPECT_EQ(skills.CheckUseSkill(*player, payable, true, true), 56003);
}

TEST_F(SkillUseCoolTimeTest, ReductionsLowerCostsOfTypesOneToThreeButNeverTypeFour)
{
    // The modifier's 0.2 and the ability's 10 percent are added before they are applied: 50 * (1 -
    // 0.3) = 35. Applied one after the other they would give 36.
    player->m_skillModifier = {2, 0.2f};
    player->Abilities().SetAbilityValue(CharacterAbilities::GetAbilityIndex(114), 10.0f);
    tb_Skill fifty = CostRow(9, 1, 50);
    EXPECT_FLOAT_EQ(skills.GetSkillCost(fifty), 35.0f);
    EXPECT_FLOAT_EQ(skills.GetSkillCost(Row(kStamina)), 40.0f);
    // A cost of type 4 is paid from stat 16, while type 1 above is paid from stat 1. 39 against an
    // unreduced 40 refuses with a code of its own, 56007.
    player->Stats().Set(16, 39.0f);
    EXPECT_EQ(skills.CheckUseSkill(*player, Row(kStamina), true, true), 56007);
}

TEST_F(SkillUseCoolTimeTest, VariantZeroFallsBackToSlotZeroWhenSlotOneCannotBePaid)
{
    // Variant 0 prefers slot 1 and falls back to slot 0. Variant 1 answers slot 2, and variant 2
    // finds nothing set and answers 0.
    skills.m_aSpecialSlot[0].m_nSkillId = kCooledSkill;
    skills.m_aSpecialSlot[1].m_nSkillId = kStamina;
    skills.m_aSpecialSlot[2].m_nSkillId = kShort;
    player->Stats().Set(16, 39.0f);
    EXPECT_EQ(skills.SelectSkillVariant(0), static_cast<int32_t>(kCooledSkill));
    player->Stats().Set(16, 40.0f);
    EXPECT_EQ(skills.SelectSkillVariant(0), static_cast<int32_t>(kStamina));
    // A skill id without a table row counts as one that cannot be used, so the fallback covers it
    // too.
    skills.m_aSpecialSlot[1].m_nSkillId = 777; // no row
    EXPECT_EQ(skills.SelectSkillVariant(0), static_cast<int32_t>(kCooledSkill));
    EXPECT_EQ(skills.SelectSkillVariant(1), static_cast<int32_t>(kShort));
    EXPECT_EQ(skills.SelectSkillVariant(2), 0);
}

TEST_F(SkillUseCoolTimeTest, ARowAnswersItsFirstUsableSkillOrTheFallbackColumn)
{
    // kCostly comes first but is refused for its class, so the search goes on to the second
    // column.
    skills.QuickRow(2) = {static_cast<int32_t>(kCostly), static_cast<int32_t>(kCooledSkill), 0, 0};
    EXPECT_EQ(skills.GetUsableRowSkill(2, 0), static_cast<int32_t>(kCooledSkill));
    // Row 2 is the one row filled here, so the answer for 8 has to come from it.
    EXPECT_TRUE(skills.RowHasSeveralSkills(8));
    skills.StartSkillCoolTime(&Row(kCooledSkill), 0);
    // With the second skill cooling down nothing in the row is usable, and the skill of the
    // fallback column 0 is answered although it cannot be used itself.
    EXPECT_EQ(skills.GetUsableRowSkill(2, 0), static_cast<int32_t>(kCostly));
    skills.QuickRow(2) = {0, 0, 0, static_cast<int32_t>(kCooledSkill)};
    EXPECT_FALSE(skills.RowHasSeveralSkills(2));
}
} // namespace

namespace
{
TEST_F(SkillUseCoolTimeTest, EachKeyShowsTheFirstSkillOfItsRowThatOnlyTheSharedTimeHoldsBack)
{
    InGamePanel_cl panel("GameContainer");
    panel.Initialize();
    skills.SetInGamePanel(&panel);
    skills.QuickRow(0) = {static_cast<int32_t>(kCostly), static_cast<int32_t>(kCooledSkill), 0, 0};
    skills.QuickRow(1) = {static_cast<int32_t>(kShort), 0, 0, 0};
    // Update is what passes each row's choice on to the bar, so it must run before the shown skill
    // is read.
    skills.Update(0.0f);
    const QuickSlotDialog_cl* bar = skills.GetQuickSlotDialog();
    EXPECT_EQ(bar->GetShownKeySkill(0), static_cast<int32_t>(kCooledSkill));
    EXPECT_EQ(skills.GetUsableSkillOfRow(0), static_cast<int32_t>(kCooledSkill));
    // The plain skill's own 10 s run: row 0 has nothing usable and keeps what it shows; row 1's skill shares the
    // group and waits as well.
    skills.StartSkillCoolTime(&Row(kCooledSkill), 0);
    skills.Update(0.0f);
    EXPECT_EQ(skills.GetUsableSkillOfRow(0), 0);
    EXPECT_EQ(bar->GetShownKeySkill(0), static_cast<int32_t>(kCooledSkill));
    EXPECT_EQ(skills.GetUsableSkillOfRow(1), 0);
    skills.SetInGamePanel(nullptr);
}
} // namespace

namespace
{
TEST_F(SkillUseCoolTimeTest, TheCombatLogShowsTheAttributeDamageOfItsKindInBrackets)
{
    // The flag names a kind here as well, but with an attribute damage of 0 no bracket is added.
    EXPECT_EQ(CMySkillList::HitLogText(120, 0, 0x20), u"120");
    // Attribute kind 2 is the flag's high four bits and names UI text 48330 + 2.
    EXPECT_EQ(CMySkillList::HitLogText(120, 15, 0x20), u"120(Fire +15)");
}
} // namespace
