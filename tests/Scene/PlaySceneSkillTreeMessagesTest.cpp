// The local player's skill tree in the play scene: the whole tree with its points, decks and bonuses, learning
// and its refusal, point changes with their chat line, deck edits, removals and the paid one-line reset.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace
{
using Testing::Payload;

// Slash: a line of three levels in tree entry 0; Guard: one level in entry 1.
constexpr int32_t kSlash1 = 1001;
constexpr int32_t kSlash2 = 1002;
constexpr int32_t kSlash3 = 1003;
constexpr int32_t kGuard = 1101;
constexpr int16_t kKnownBonus = 5;
constexpr int16_t kOtherKnownBonus = 12;
constexpr int16_t kUnknownBonus = 999;

tb_Skill Skill(int32_t id, uint32_t group, uint8_t level, uint8_t maxLevel, int32_t next)
{
    tb_Skill row{};
    row.id = static_cast<uint32_t>(id);
    row.scriptId = static_cast<uint16_t>(id);
    row.skillGroup = group;
    row.rank = level;
    row.maxRank = maxLevel;
    row.nextRankSkillId = static_cast<uint32_t>(next);
    return row;
}

tb_Skill_Divide Line(uint32_t group, int32_t firstSkill, uint8_t classId, uint8_t entry)
{
    tb_Skill_Divide row{};
    row.id = group;
    row.firstSkillId = static_cast<uint32_t>(firstSkill);
    row.classId = classId;
    row.slotIndex = entry;
    return row;
}

tb_Deck_Bonus Bonus(int16_t id)
{
    tb_Deck_Bonus row{};
    row.id = static_cast<uint16_t>(id);
    return row;
}

STSkillDialogInfo Tree(int16_t secondPoints, int16_t freePoints, std::vector<STTwoIntInfo> learned)
{
    STSkillDialogInfo tree;
    tree.windowValues = {secondPoints, freePoints, 3};
    tree.learnedSkills = std::move(learned);
    return tree;
}

class PlaySceneSkillTreeMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        const uint8_t classId = player->GetClassId();
        characterTables->ReplaceTable<tb_Skill>("tb_Skill", {Skill(kSlash1, 101, 1, 3, kSlash2),
                                                             Skill(kSlash2, 101, 2, 3, kSlash3),
                                                             Skill(kSlash3, 101, 3, 3, 0), Skill(kGuard, 102, 1, 1, 0)});
        characterTables->ReplaceTable<tb_Skill_Divide>("tb_Skill_Divide",
                                                       {Line(101, kSlash1, classId, 0), Line(102, kGuard, classId, 1)});
        characterTables->ReplaceTable<tb_Deck_Bonus>("tb_Deck_Bonus", {Bonus(kKnownBonus), Bonus(kOtherKnownBonus)});
        ClearSkillList();
    }
    // The skill list is the process's: what a test learned does not stay for the next.
    void TearDown() override
    {
        ClearSkillList();
        PlaySceneFixture::TearDown();
    }
    void ClearSkillList()
    {
        skills.m_nTotalSkillPoint = 0;
        skills.Reset();
        skills.m_nSkillExtValue = 0;
        skills.m_nOpenDeckCount = 1;
    }
    const SkillTreeSlot& Entry(int32_t index) const { return *skills.GetTreeSlot(index); }
    static size_t ChatLineCount() { return FindDialog<ChattingDialog_cl>()->GetLines().size(); }

    CMySkillList& skills = CMySkillList::GetInstance();
};

TEST_F(PlaySceneSkillTreeMessagesTest, TheWholeTreeLearnsItsSkillsKeepsItsPointsDecksAndTheBonusesThatHaveRows)
{
    player->m_deckBonusIds = {0, 7, 0};
    STSkillDialogInfo tree = Tree(10, 4, {{kSlash2, 0}});
    tree.slots = {{0, {kSlash2, 0, kGuard, 0}}, {9, {kGuard, 0, 0, 0}}};
    tree.tail = {kKnownBonus, kUnknownBonus, kOtherKnownBonus, 0};
    Payload(6, 112, tree).Deliver();

    EXPECT_EQ(skills.m_nTotalSkillPoint, 10);
    EXPECT_EQ(skills.m_nUsedSkillPoint, 4);
    EXPECT_EQ(skills.m_nSkillExtValue, 3);
    EXPECT_EQ(Entry(0).m_nSkillId, kSlash2);
    EXPECT_EQ(Entry(0).m_nLevel, 2);
    EXPECT_EQ(Entry(1).m_nSkillId, kGuard) << "the class's other line is filled unlearned";
    EXPECT_EQ(Entry(1).m_nLevel, 0);
    EXPECT_EQ(skills.QuickRow(0), (std::array<int32_t, 4>{kSlash2, 0, kGuard, 0}));
    EXPECT_EQ(skills.QuickRow(3), (std::array<int32_t, 4>{})) << "a deck index past the rows is dropped";
    EXPECT_EQ(player->m_deckBonusIds, (std::array<uint16_t, 3>{5, 7, 12})) << "an unknown bonus keeps the tier's";
}

TEST_F(PlaySceneSkillTreeMessagesTest, ALearningRefusalOnlyLetsTheWindowAskAgain)
{
    Payload(6, 112, Tree(10, 4, {})).Deliver();
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    ASSERT_NE(window, nullptr);
    window->SetRequestPending(1);
    Payload(6, 113, STSkillLearnResultInfo{kSlash1, 0, 0, 0}).Deliver();
    EXPECT_EQ(window->GetRequestPending(), 0);
    EXPECT_EQ(Entry(0).m_nLevel, 0) << "nothing is learned";
}

TEST_F(PlaySceneSkillTreeMessagesTest, ALearnedSkillTakesItsEntryAndReplacesTheFormerLevelOnTheQuickSlots)
{
    Payload(6, 112, Tree(10, 4, {{kSlash1, 0}})).Deliver();
    skills.QuickRow(2) = {0, kSlash1, 0, 0};
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    ASSERT_NE(window, nullptr);
    window->SetRequestPending(1);
    Payload(6, 113, STSkillLearnResultInfo{kSlash2, 0, 0, 1}).Deliver();
    EXPECT_EQ(Entry(0).m_nSkillId, kSlash2);
    EXPECT_EQ(Entry(0).m_nLevel, 2);
    EXPECT_EQ(window->GetRequestPending(), 0) << "the entry's redraw ends the wait";
    EXPECT_EQ(skills.QuickRow(2), (std::array<int32_t, 4>{0, kSlash2, 0, 0}));
}

TEST_F(PlaySceneSkillTreeMessagesTest, OnlyAGainOfPointsIsToldInTheChatButEveryValueIsKept)
{
    struct Case
    {
        int16_t freePoints;
        bool told;
    };
    const Case kCases[] = {{9, true}, {4, false}, {2, false}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.freePoints);
        Payload(6, 112, Tree(10, 4, {})).Deliver();
        const size_t before = ChatLineCount();
        Payload(6, 115, STShortPairInfo{20, c.freePoints}).Deliver();
        EXPECT_EQ(ChatLineCount() > before, c.told);
        EXPECT_EQ(skills.m_nUsedSkillPoint, c.freePoints);
        EXPECT_EQ(skills.m_nTotalSkillPoint, 20);
    }
}

TEST_F(PlaySceneSkillTreeMessagesTest, ADeckUpdateChangesTheDecksOnlyWithItsApplyFlag)
{
    for (const uint8_t apply : {uint8_t{0}, uint8_t{1}})
    {
        SCOPED_TRACE(static_cast<int>(apply));
        skills.QuickRow(1) = {kGuard, 0, 0, 0};
        Payload(6, 117, STSkillDeckUpdateInfo{apply, {{1, {kSlash1, kSlash2, 0, 0}}}}).Deliver();
        EXPECT_EQ(skills.QuickRow(1), apply ? (std::array<int32_t, 4>{kSlash1, kSlash2, 0, 0})
                                            : (std::array<int32_t, 4>{kGuard, 0, 0, 0}));
    }
    Payload(6, 116, STSkillSlotList{{{4, {kGuard, kGuard, 0, 0}}}}).Deliver();
    EXPECT_EQ(skills.QuickRow(4), (std::array<int32_t, 4>{kGuard, kGuard, 0, 0}));
}

TEST_F(PlaySceneSkillTreeMessagesTest, TheOpenedDecksReachTheSkillListAndASlotValueItsEntry)
{
    Payload(6, 112, Tree(10, 4, {{kSlash1, 0}})).Deliver();
    Payload(6, 118, STShortInfo{3}).Deliver();
    EXPECT_EQ(skills.m_nOpenDeckCount, 3);
    Payload(6, 119, STTwoIntInfo{kSlash1, 77}).Deliver();
    EXPECT_EQ(Entry(0).m_nDivergenceId, 77);
}

TEST_F(PlaySceneSkillTreeMessagesTest, ARemovedSkillLeavesTheTreeAndTheQuickSlotsAndAnUnknownOneDoesNothing)
{
    Payload(6, 112, Tree(10, 4, {{kSlash1, 0}})).Deliver();
    skills.QuickRow(0) = {kSlash1, kGuard, 0, 0};
    Payload(6, 99, STIntResult{4242}).Deliver();
    EXPECT_EQ(skills.QuickRow(0), (std::array<int32_t, 4>{kSlash1, kGuard, 0, 0}));
    Payload(6, 99, STIntResult{kSlash1}).Deliver();
    EXPECT_EQ(Entry(0).m_nSkillId, 0);
    EXPECT_EQ(skills.QuickRow(0), (std::array<int32_t, 4>{0, kGuard, 0, 0}));
}

TEST_F(PlaySceneSkillTreeMessagesTest, TheOneLineResetChangesTheVariantLearnsOrForgetsByItsModes)
{
    struct Case
    {
        const char* name;
        STSkillResetOneInfo change;
        int32_t skillAfter;
        uint8_t levelAfter;
        int32_t variantAfter;
    };
    const Case kCases[] = {
        {"mode B set: a variant", {kSlash1, 1, kSlash2, 55, 8}, kSlash2, 2, 55},
        {"mode A 0: a learn", {0, 0, kSlash3, 0, 8}, kSlash3, 3, 0},
        {"a skill named: a learn", {kSlash2, 0, kSlash3, 0, 8}, kSlash3, 3, 0},
        {"no skill named: a forget, then the line unlearned", {kSlash2, 0, 0, 0, 8}, kSlash1, 0, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Payload(6, 112, Tree(10, 4, {{kSlash2, 0}})).Deliver();
        Payload(6, 122, c.change).Deliver();
        EXPECT_EQ(skills.m_nUsedSkillPoint, 8);
        EXPECT_EQ(Entry(0).m_nSkillId, c.skillAfter);
        EXPECT_EQ(Entry(0).m_nLevel, c.levelAfter);
        EXPECT_EQ(Entry(0).m_nDivergenceId, c.variantAfter);
    }
}

TEST_F(PlaySceneSkillTreeMessagesTest, AResetKeepsOnlyTheFreePointsAndTheLearnedSkills)
{
    Payload(6, 112, Tree(10, 4, {{kSlash2, 0}})).Deliver();
    STSkillDialogInfo reset = Tree(30, 6, {{kSlash1, 0}});
    reset.tail = {kOtherKnownBonus, 0, 0, 0};
    Payload(6, 114, reset).Deliver();
    EXPECT_EQ(skills.m_nUsedSkillPoint, 6);
    EXPECT_EQ(skills.m_nTotalSkillPoint, 10) << "the second value is not the reset's";
    EXPECT_EQ(Entry(0).m_nSkillId, kSlash1);
    EXPECT_EQ(player->m_deckBonusIds[0], 0) << "a reset sets no bonus";
}
} // namespace
