/*
 * Runs the skill list against small table files and checks learning, the tree and special slots,
 * passive stats, pending work and the skill texts. The fixture writes skill lines, their places in
 * the tree, buffs and one script row, then loads them into the global table manager, from which a
 * new list reads during each test. A test that needs other rows rewrites the table file and loads
 * again, which replaces the fixture's rows of that table. Point totals are set directly on the
 * list, since learning a skill does not change them here.
 */
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/SkillTexts.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CMover.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t kListClass = 1;

struct SkillFields
{
    uint32_t id;
    uint32_t group;
    uint8_t level;
    uint8_t maxLevel;
    uint32_t next = 0;
    uint8_t reqLevel = 0;
    uint8_t cost = 0;
    uint8_t spent = 0;
    uint32_t prerequisite = 0;
    uint8_t slotKind = 0;
    uint8_t skillKind = 0;
    uint16_t buff = 0;
};

// The row starts zeroed, so a column not copied here reads 0. The script id is the skill id cut to
// 16 bits, which keeps its value for ids up to 65535.
tb_Skill ListedSkill(const SkillFields& r)
{
    tb_Skill row{};
    row.id = r.id;
    row.scriptId = static_cast<uint16_t>(r.id);
    row.skillGroup = r.group;
    row.rank = r.level;
    row.maxRank = r.maxLevel;
    row.nextRankSkillId = r.next;
    row.requiredLevel = r.reqLevel;
    row.pointCost = r.cost;
    row.reqSpentPoint = r.spent;
    row.prerequisiteGroup = r.prerequisite;
    row.slotKind = r.slotKind;
    row.skillKind = r.skillKind;
    row.buffId = r.buff;
    return row;
}

// Places a line of skills in the tree of a class: the first skill stands for the whole line. In
// this fixture the id equals the skill group of that line.
tb_Skill_Divide Divide(uint32_t id, uint32_t firstSkill, uint8_t classId, uint8_t slot)
{
    tb_Skill_Divide row{};
    row.id = id;
    row.firstSkillId = firstSkill;
    row.classId = classId;
    row.slotIndex = slot;
    return row;
}

// Slash (line 101, three levels), Thrust (line 102, needs Slash), Guard (a stat passive), three special skills,
// Bad (a passive whose buff names stat type 77), Far (a line whose slot is 40), Heavy (costs 3), Light (costs 2),
// Late (needs 5 points spent) and a line of class 2.
class CMySkillListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Testing::WriteEmptyTables(root);
        Testing::WriteTable<tb_Skill>(
            root, "tb_Skill",
            {ListedSkill({1001, 101, 1, 3, 1002}), ListedSkill({1002, 101, 2, 3, 1003, 0, 0, 2}),
             ListedSkill({1003, 101, 3, 3}), ListedSkill({1101, 102, 1, 1, 0, 0, 0, 0, 1001}),
             ListedSkill({1201, 103, 1, 1, 0, 0, 0, 0, 0, 0, 13, 500}),
             ListedSkill({1301, 104, 1, 1, 0, 0, 0, 0, 0, 5}), ListedSkill({1302, 104, 2, 2, 0, 0, 0, 0, 0, 5}),
             ListedSkill({1303, 105, 1, 1, 0, 0, 0, 0, 0, 4}),
             ListedSkill({1401, 106, 1, 1, 0, 0, 0, 0, 0, 0, 13, 501}), ListedSkill({1501, 107, 1, 1}),
             ListedSkill({1601, 108, 1, 1, 0, 0, 3}), ListedSkill({1602, 109, 1, 1, 0, 0, 2}),
             ListedSkill({1603, 110, 1, 1, 0, 0, 0, 5}), ListedSkill({1701, 111, 1, 1, 0, 0, 0, 0, 0, 0, 20}),
             ListedSkill({2001, 201, 1, 1})});
        Testing::WriteTable<tb_Skill_Divide>(root, "tb_Skill_Divide",
                                             {Divide(101, 1001, kListClass, 0), Divide(102, 1101, kListClass, 1),
                                              Divide(103, 1201, kListClass, 2), Divide(106, 1401, kListClass, 3),
                                              Divide(107, 1501, kListClass, 40), Divide(108, 1601, kListClass, 4),
                                              Divide(109, 1602, kListClass, 5), Divide(110, 1603, kListClass, 6),
                                              Divide(111, 1701, kListClass, 7), Divide(201, 2001, 2, 0)});
        // The first and third stat pairs are set and the second stays 0, so the tests also show
        // that a gap between pairs does not stop the later one.
        tb_Buff guard{};
        guard.id = 500;
        guard.statKind1 = 1;
        guard.statValue1 = 25;
        guard.statKind3 = 3;
        guard.statValue3 = -10;
        // Copying guard keeps its third pair with stat type 3, so the refusal of type 77 can be
        // told apart from a buff that is ignored as a whole.
        tb_Buff bad = guard;
        bad.id = 501;
        bad.statKind1 = 77;
        bad.statValue3 = -20;
        Testing::WriteTable<tb_Buff>(root, "tb_Buff", {guard, bad});
        tb_Skill_Script script{};
        script.id = 1001;
        script.name = u"Slash";
        script.icon = u"Icon_Slash";
        Testing::WriteTable<tb_Skill_Script>(root, "tb_Skill_Script", {script});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    }

    Testing::TempDir root;
    CMySkillList skills;
};

TEST_F(CMySkillListTest, ANewListHasNoNavigationAndEveryTreeSlotWaits)
{
    EXPECT_EQ(skills.m_nNaviRow, -1);
    EXPECT_EQ(skills.m_nNaviStep, 0);
    EXPECT_EQ(skills.m_bDelayedProjectile, 1);
    EXPECT_EQ(skills.m_bFireDelayedProjectile, 1);
    for (const SkillTreeSlot& slot : skills.m_aSkillTreeSlot)
    {
        EXPECT_EQ(slot.m_nState, SkillTreeSlot::eSTATE_NOT_LEARNABLE);
        EXPECT_EQ(slot.m_nMaxLevel, 1);
        EXPECT_EQ(slot.m_nNextReqPoint, 1);
    }
}

TEST_F(CMySkillListTest, LearningTheLastLevelOfALineReachesItsHighestState)
{
    EXPECT_EQ(skills.LearnSkill(1001), 0);
    EXPECT_EQ(skills.m_aSkillTreeSlot[0].m_nState, SkillTreeSlot::eSTATE_LEARNED);
    // The 2 comes from row 1002, the next rank of 1001, and not from the row just learned.
    EXPECT_EQ(skills.m_aSkillTreeSlot[0].m_nNextReqPoint, 2) << "the next level's spent points";

    // Level 3 is learned straight after level 1. LearnSkill takes the level of the row it is given
    // and does not ask for the levels between.
    EXPECT_EQ(skills.LearnSkill(1003), 0);
    const SkillTreeSlot& slot = skills.m_aSkillTreeSlot[0];
    EXPECT_EQ(slot.m_nLevel, 3);
    EXPECT_EQ(slot.m_nMaxLevel, 3);
    EXPECT_EQ(slot.m_nState, SkillTreeSlot::eSTATE_MAX_LEVEL);
    EXPECT_EQ(slot.m_bCanLearnNext, 0);
    EXPECT_EQ(slot.m_nNextReqPoint, SkillTreeSlot::kNoNextLevel);
    EXPECT_EQ(int32_t{slot.m_nSkillId}, 1003);
    EXPECT_EQ(skills.LearnSkill(9999), -1);
}

TEST_F(CMySkillListTest, SpecialSkillsGoToTheirSlotsByKindAndLevel)
{
    const struct
    {
        int32_t skill;
        int32_t slot;
    } kCases[] = {{1301, 0}, {1302, 1}, {1303, 2}};
    // Slot kind 5 goes to slot 0 at level 1 and to slot 1 at level 2, while kind 4 goes to slot 2.
    // LearnSkill returns the slot index it used.
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.skill);
        EXPECT_EQ(skills.LearnSkill(c.skill), c.slot);
        EXPECT_EQ(int32_t{skills.m_aSpecialSlot[c.slot].m_nSkillId}, c.skill);
        EXPECT_EQ(skills.m_aSpecialSlot[c.slot].m_nState, SkillTreeSlot::eSTATE_LEARNED);
        EXPECT_EQ(skills.FindSlotBySkillId(c.skill), &skills.m_aSpecialSlot[c.slot]);
    }
    // Forgetting level 2 empties its own slot and leaves level 1 of the same line in place.
    skills.ForgetSkill(1302);
    EXPECT_EQ(int32_t{skills.m_aSpecialSlot[1].m_nSkillId}, 0);
    EXPECT_EQ(int32_t{skills.m_aSpecialSlot[0].m_nSkillId}, 1301);
}

TEST_F(CMySkillListTest, CheckLearnSkillWeighsPointsLeftAndPointsSpent)
{
    skills.m_nTotalSkillPoint = 10;
    skills.m_nUsedSkillPoint = 8;
    skills.InitSkillTree(kListClass);
    const struct
    {
        int32_t slot;
        uint16_t spent;
        int32_t expected;
    } kCases[] = {
        {4, 8, CMySkillList::eLEARN_NOT_ENOUGH_POINTS}, // costs 3, 2 left
        {5, 8, CMySkillList::eLEARN_LEARNABLE},         // costs 2
        {6, 4, CMySkillList::eLEARN_TOO_FEW_SPENT},     // needs 5 spent, points left
        {1, 8, CMySkillList::eLEARN_PREREQUISITE_MISSING},
        {0, 8, CMySkillList::eLEARN_LEARNABLE},
        {39, 8, CMySkillList::eLEARN_ROW_MISSING},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.slot);
        // Spent points count twice: they are compared with the row's demand and they reduce what
        // is left of the 10. With 4 spent, 6 are left, but slot 6 asks for 5 spent, so it fails on
        // that demand alone.
        skills.m_nUsedSkillPoint = c.spent;
        EXPECT_EQ(skills.CheckLearnSkill(c.slot), c.expected);
    }
    skills.m_nUsedSkillPoint = 8;
    // Thrust names skill 1001 as its prerequisite, yet learning 1003 satisfies it, because a
    // higher level of the same line counts.
    skills.LearnSkill(1003);
    EXPECT_EQ(skills.CheckLearnSkill(0), CMySkillList::eLEARN_AT_MAX_LEVEL);
    EXPECT_EQ(skills.CheckLearnSkill(1), CMySkillList::eLEARN_LEARNABLE) << "its prerequisite is learned now";
    EXPECT_TRUE(skills.IsSlotOpen(0));
    EXPECT_EQ(skills.GetSlotReqLevel(0), 0);
    // A slot without a row answers 255, so it cannot be mistaken for one that asks for level 0.
    EXPECT_EQ(skills.GetSlotReqLevel(39), 255);
}

// The advancement stage a skill asks for is the local player's promotion level; without a player it is 0.
TEST_F(CMySkillListTest, ASkillThatNeedsAnAdvancementWaitsForThePlayersPromotion)
{
    tb_Skill advanced = ListedSkill({1801, 112, 1, 1});
    advanced.reqAdvance = 2;
    // Both files are replaced, so the skill with the advancement demand is the sole line left and
    // takes slot 0.
    Testing::WriteTable<tb_Skill>(root, "tb_Skill", {advanced});
    Testing::WriteTable<tb_Skill_Divide>(root, "tb_Skill_Divide", {Divide(112, 1801, kListClass, 0)});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    skills.m_nTotalSkillPoint = 10;
    skills.InitSkillTree(kListClass);
    EXPECT_EQ(skills.CheckLearnSkill(0), CMySkillList::eLEARN_ADVANCE_TOO_LOW) << "no player";
    {
        // The player lives in this block: it is destroyed before its object manager goes, and the
        // removed entity is freed after the block.
        CObjectMng objects;
        CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
        const struct
        {
            uint8_t promotion;
            int32_t expected;
        } kCases[] = {{0, CMySkillList::eLEARN_ADVANCE_TOO_LOW},
                      {1, CMySkillList::eLEARN_ADVANCE_TOO_LOW},
                      {2, CMySkillList::eLEARN_LEARNABLE},
                      {3, CMySkillList::eLEARN_LEARNABLE}};
        for (const auto& c : kCases)
        {
            SCOPED_TRACE(int{c.promotion});
            player.SetPromotionLevel(c.promotion);
            EXPECT_EQ(skills.CheckLearnSkill(0), c.expected);
        }
        objects.DestroyMyPlayer();
    }
    Vision::Game.FreeRemovedEntities();
}

TEST_F(CMySkillListTest, InitSkillTreeFillsTheClassesEmptySlotsAndKeepsLearnedOnes)
{
    skills.m_nTotalSkillPoint = 10;
    // The skill is learned before the tree is built, to show that InitSkillTree fills around a
    // slot in use and does not reset it to level 0.
    ASSERT_EQ(skills.LearnSkill(1002), 0);
    Testing::LogCapture log;
    skills.InitSkillTree(kListClass);
    EXPECT_EQ(int32_t{skills.m_aSkillTreeSlot[0].m_nSkillId}, 1002);
    EXPECT_EQ(skills.m_aSkillTreeSlot[0].m_nLevel, 2);
    EXPECT_EQ(skills.m_aSkillTreeSlot[0].m_nState, SkillTreeSlot::eSTATE_LEARNED);
    EXPECT_EQ(int32_t{skills.m_aSkillTreeSlot[0].m_nFollowSkillId}, 0) << "the prerequisite link starts at the line's group row";
    const SkillTreeSlot& thrust = skills.m_aSkillTreeSlot[1];
    EXPECT_EQ(int32_t{thrust.m_nSkillId}, 1101);
    EXPECT_EQ(thrust.m_nLevel, 0);
    EXPECT_EQ(thrust.m_nState, SkillTreeSlot::eSTATE_LEARNABLE);
    EXPECT_EQ(skills.m_aSkillTreeSlot[4].m_nState, SkillTreeSlot::eSTATE_LEARNABLE) << "costs 3 of 10 left";
    // No row of this fixture has skill kind 1, so this level does not come from a learned passive.
    EXPECT_EQ(skills.m_aPassiveLevel[1], 1);
    EXPECT_TRUE(log.Contains("CMySkillList::GetTreeSlot>> Wrong index(40)")) << "the slot 40 is refused";
    // Class 1 has nine lines; the one for slot 40 is refused, which leaves 8. The used points stay
    // 0 although a skill was learned.
    EXPECT_TRUE(log.Contains("CMySkillList::InitSkillTree>> Class:1 Slots:8 Points:0/10"));
}

TEST_F(CMySkillListTest, PassivesSetTheirLevelAndStatsWithinTheirArrays)
{
    Testing::LogCapture log;
    EXPECT_EQ(skills.LearnSkill(1201), 2);
    EXPECT_EQ(skills.m_aPassiveLevel[13], 1);
    EXPECT_EQ(skills.GetPassiveStat(1), 25);
    EXPECT_EQ(skills.GetPassiveStat(3), -10);

    EXPECT_EQ(skills.LearnSkill(1401), 3) << "a stat type out of range is refused, the rest applies";
    EXPECT_TRUE(log.Contains("CMySkillList::ApplyPassiveStats>> Wrong index(77)"));
    // The new value replaces the old one: a sum of -10 and -20 would read -30.
    EXPECT_EQ(skills.GetPassiveStat(3), -20);
    EXPECT_EQ(skills.GetPassiveStat(77), 0);

    // Skill kind 20 lies outside the passive levels, but the skill still takes its tree slot and
    // its index 7 is returned. A tree slot out of range, in contrast, makes the learning fail with
    // -1.
    EXPECT_EQ(skills.LearnSkill(1701), 7);
    EXPECT_TRUE(log.Contains("CMySkillList::SetPassiveLevel>> Wrong index(20)"));
    EXPECT_EQ(skills.LearnSkill(1501), -1) << "a tree slot out of range";
    EXPECT_TRUE(log.Contains("CMySkillList::GetTreeSlot>> Wrong index(40)"));
}

TEST_F(CMySkillListTest, CanLearnTreatsAMissingPlayerAsLevelOne)
{
    // Neither skill has a place in the tree, so CanLearn judges by the skill row alone. The two
    // rows ask for level 2 and level 1, on either side of the level assumed without a player.
    tb_Skill needsLevelTwo = ListedSkill({3001, 301, 1, 1, 0, 2});
    tb_Skill needsLevelOne = ListedSkill({3002, 302, 1, 1, 0, 1});
    Testing::WriteTable<tb_Skill>(root, "tb_Skill", {needsLevelTwo, needsLevelOne});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    EXPECT_FALSE(skills.CanLearn(3001));
    EXPECT_TRUE(skills.CanLearn(3002));
    EXPECT_FALSE(skills.CanLearn(4000));
}

TEST_F(CMySkillListTest, ForgottenMoversLoseTheirWorkAndReleaseAllDropsEverything)
{
    CMover attacker;
    attacker.SetID(42);
    auto trap = std::make_unique<PendingTrapJudgment>();
    trap->nAttackerId = 42;
    skills.m_vecPendingTrap.push_back(std::move(trap));
    auto summon = std::make_unique<PendingSummon>();
    summon->nSummonerId = 42;
    skills.m_vecPendingSummon.push_back(std::move(summon));
    // Two trap hits of different attackers show that forgetting one mover leaves the work of
    // another alone.
    for (uint32_t id : {42u, 43u})
    {
        auto hit = std::make_unique<PendingTrapHit>();
        hit->nAttackerId = id;
        skills.m_vecPendingTrapHit.push_back(std::move(hit));
    }
    // Pending traps and summons stay queued with their mover id set to kNoObjectID, while trap
    // hits of that mover are dropped. Code that runs the queue must therefore expect an entry
    // without a mover.
    skills.ForgetMover(&attacker);
    ASSERT_EQ(skills.m_vecPendingTrap.size(), 1u);
    EXPECT_EQ(skills.m_vecPendingTrap[0]->nAttackerId, kNoObjectID);
    EXPECT_EQ(skills.m_vecPendingSummon[0]->nSummonerId, kNoObjectID);
    ASSERT_EQ(skills.m_vecPendingTrapHit.size(), 1u);
    EXPECT_EQ(skills.m_vecPendingTrapHit[0]->nAttackerId, 43u);

    skills.ReleaseAll();
    EXPECT_TRUE(skills.m_vecPendingTrap.empty());
    EXPECT_TRUE(skills.m_vecPendingSummon.empty());
    EXPECT_TRUE(skills.m_vecPendingTrapHit.empty()) << "the pending trap hits go too";
}

TEST_F(CMySkillListTest, ResetClearsTheTreeAndCountsEveryOwnedPointAsSpent)
{
    skills.m_nTotalSkillPoint = 12;
    skills.LearnSkill(1001);
    skills.LearnSkill(1303);
    skills.GetPendingSkillSlots()[2].entries = {1001, 0, 0, 0};
    skills.Reset();
    EXPECT_EQ(int32_t{skills.m_aSkillTreeSlot[0].m_nSkillId}, 0);
    EXPECT_EQ(int32_t{skills.m_aSpecialSlot[2].m_nSkillId}, 0);
    EXPECT_EQ(skills.GetPendingSkillSlots()[2].entries, (std::array<int32_t, 4>{}));
    // The used points equal the total of 12, although nothing was counted as used before, so no
    // points are left to spend after a reset.
    EXPECT_EQ(skills.m_nUsedSkillPoint, 12);
}

TEST_F(CMySkillListTest, SkillTextsComeFromTheScriptRow)
{
    EXPECT_EQ(GetSkillNameText(1001), u"Slash");
    EXPECT_EQ(GetSkillIconFile(1001), "Icon_Slash.png");
    EXPECT_EQ(GetSkillIconFileW(1001), u"Icon_Slash.png");
    // The extension is added to whatever text the row holds, so an empty icon column gives ".png".
    // A missing row gives an empty string instead, and callers can tell the two apart.
    EXPECT_EQ(GetSkillIconFile2(1001), ".png") << "an empty second icon";
    EXPECT_EQ(GetSkillNameText(1101), u"") << "no script row";
    EXPECT_EQ(GetSkillIconFile(9999), "");
    EXPECT_EQ(GetSkillIconFileW(9999), u"");
}
} // namespace
