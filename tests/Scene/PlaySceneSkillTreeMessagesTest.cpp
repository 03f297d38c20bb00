// The local player's skill tree in the play scene: the whole tree with its points, decks and bonuses, learning
// and its refusal, point changes with their chat line, deck edits, removals and the paid one-line reset.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Script/VGameHelper.h"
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
#include <numeric>
#include <vector>

namespace
{
using Testing::Payload;

// Slash: a line of three levels in tree entry 0; Guard: one level in entry 1.
constexpr int32_t kTreeSlash1 = 1001;
constexpr int32_t kTreeSlash2 = 1002;
constexpr int32_t kTreeSlash3 = 1003;
constexpr int32_t kTreeGuard = 1101;
constexpr int16_t kTreeKnownBonus = 5;
constexpr int16_t kTreeOtherKnownBonus = 12;
// SetUp makes bonus rows for 5 and 12 but none for 999, so a record naming it tests the lookup
// that fails.
constexpr int16_t kTreeUnknownBonus = 999;

// A next of 0 ends a line of levels. The script id repeats the skill id, which has to fit in 16
// bits.
tb_Skill TreeSkillRow(int32_t id, uint32_t group, uint8_t level, uint8_t maxLevel, int32_t next)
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

// The group ties this row to its skill rows, and the entry is the tree index where the class shows
// the line: group 101 at entry 0 is what Entry(0) reads.
tb_Skill_Divide TreeLineRow(uint32_t group, int32_t firstSkill, uint8_t classId, uint8_t entry)
{
    tb_Skill_Divide row{};
    row.id = group;
    row.firstSkillId = static_cast<uint32_t>(firstSkill);
    row.classId = classId;
    row.slotIndex = entry;
    return row;
}

tb_Deck_Bonus TreeBonusRow(int16_t id)
{
    tb_Deck_Bonus row{};
    row.id = static_cast<uint16_t>(id);
    return row;
}

// The three window values end up, in this order, in m_nTotalSkillPoint, m_nUsedSkillPoint and
// m_nSkillExtValue. Decks (slots) and bonuses (tail) stay at their defaults, and a test that needs
// them fills them in afterwards.
STSkillDialogInfo SkillTreeRecord(int16_t secondPoints, int16_t freePoints, std::vector<STTwoIntInfo> learned)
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
        // The points' chat line needs the chat's movie; its text here shows just the number.
        ShowChatLines();
        characterTables->ReplaceTable("tb_UI_String", std::vector<tb_UI_String>{{35113, 0, u"{0}"}});
        // The lines are made for the class the fixture's player has, since the tree is filled with
        // the lines of that class.
        const uint8_t classId = player->GetClassId();
        // The next ids chain 1001 to 1002 to 1003, which lets a learned level take the place of
        // the one before it. Guard is alone in group 102 and has no next level.
        characterTables->ReplaceTable<tb_Skill>("tb_Skill", {TreeSkillRow(kTreeSlash1, 101, 1, 3, kTreeSlash2),
                                                             TreeSkillRow(kTreeSlash2, 101, 2, 3, kTreeSlash3),
                                                             TreeSkillRow(kTreeSlash3, 101, 3, 3, 0),
                                                             TreeSkillRow(kTreeGuard, 102, 1, 1, 0)});
        characterTables->ReplaceTable<tb_Skill_Divide>(
            "tb_Skill_Divide", {TreeLineRow(101, kTreeSlash1, classId, 0), TreeLineRow(102, kTreeGuard, classId, 1)});
        characterTables->ReplaceTable<tb_Deck_Bonus>(
            "tb_Deck_Bonus", {TreeBonusRow(kTreeKnownBonus), TreeBonusRow(kTreeOtherKnownBonus)});
        ClearSkillList();
    }
    // The skill list is the process's: what a test learned does not stay for the next.
    void TearDown() override
    {
        ClearSkillList();
        PlaySceneFixture::TearDown();
    }
    // Three fields are written directly, so their start values do not hang on what Reset covers.
    // One open deck is the start value that the opened-decks test moves away from.
    void ClearSkillList()
    {
        skills.m_nTotalSkillPoint = 0;
        skills.Reset();
        skills.m_nSkillExtValue = 0;
        skills.m_nOpenDeckCount = 1;
    }
    // The tree's slots are packed records: the expectations read their values ("+") rather than bind to them.
    const SkillTreeSlot& Entry(int32_t index) const { return *skills.GetTreeSlot(index); }
    // The dialog is used without a null check, so it has to exist before a test counts lines.
    static size_t ChatLineCount() { return FindDialog<ChattingDialog_cl>()->GetLines().size(); }

    CMySkillList& skills = CMySkillList::GetInstance();
};

TEST_F(PlaySceneSkillTreeMessagesTest, TheWholeTreeLearnsItsSkillsKeepsItsPointsDecksAndTheBonusesThatHaveRows)
{
    // The tiers start as 0, 7, 0 so that the middle one can show what an unknown bonus does. Of
    // the values 5, 999, 12, the first and third overwrite their tiers, while 999 has no row and
    // leaves the 7 standing.
    player->DeckBonuses().SetDeckBonusId(0, 0);
    player->DeckBonuses().SetDeckBonusId(1, 7);
    player->DeckBonuses().SetDeckBonusId(2, 0);
    STSkillDialogInfo tree = SkillTreeRecord(10, 4, {{kTreeSlash2, 0}});
    // Index 9 lies past the rows of the quick slots, and its entry must be dropped without writing
    // anywhere. The entry for index 0 beside it shows that the rest of the list is still taken.
    tree.slots = {{0, {kTreeSlash2, 0, kTreeGuard, 0}}, {9, {kTreeGuard, 0, 0, 0}}};
    tree.tail = {kTreeKnownBonus, kTreeUnknownBonus, kTreeOtherKnownBonus, 0};
    Payload(6, 112, tree).Deliver();

    EXPECT_EQ(skills.m_nTotalSkillPoint, 10);
    // The free points of the record are what m_nUsedSkillPoint holds, despite its name. The total
    // comes from the value before them.
    EXPECT_EQ(skills.m_nUsedSkillPoint, 4);
    EXPECT_EQ(skills.m_nSkillExtValue, 3);
    EXPECT_EQ(+Entry(0).m_nSkillId, kTreeSlash2);
    // The level is the rank of the learned skill's row: 1002 has rank 2. The record itself sends
    // no level of 2.
    EXPECT_EQ(+Entry(0).m_nLevel, 2);
    EXPECT_EQ(+Entry(1).m_nSkillId, kTreeGuard) << "the class's other line is filled unlearned";
    EXPECT_EQ(+Entry(1).m_nLevel, 0);
    EXPECT_EQ(skills.QuickRow(0), (std::array<int32_t, 4>{kTreeSlash2, 0, kTreeGuard, 0}));
    EXPECT_EQ(skills.QuickRow(3), (std::array<int32_t, 4>{})) << "a deck index past the rows is dropped";
    EXPECT_EQ(player->DeckBonuses().GetDeckBonusIds(), (std::array<uint16_t, 3>{5, 7, 12}))
        << "an unknown bonus keeps the tier's";
}

// A key changed before the whole tree arrives (a scene script's deck entry) is replaced by the server's decks:
// the window's closing sends only what changed after it.
TEST_F(PlaySceneSkillTreeMessagesTest, TheWholeTreeLeavesNoKeyMarkedChangedFromBeforeIt)
{
    VGameHelper::Instance().SetSkillDect(1, 0, "1101");
    // Without this check the later expectation that nothing is left to send would also pass if the
    // script call had marked nothing.
    ASSERT_TRUE(skills.GetPendingSkillSlots()[0].changed);
    STSkillDialogInfo tree = SkillTreeRecord(10, 4, {{kTreeSlash1, 0}});
    // The server names key 2 and says nothing of key 0, so an empty row 0 afterwards shows that
    // the decks are replaced as a whole and not merged.
    tree.slots = {{2, {kTreeSlash1, 0, 0, 0}}};
    Payload(6, 112, tree).Deliver();
    EXPECT_EQ(skills.QuickRow(0), (std::array<int32_t, 4>{})) << "the script's entry went with the server's decks";
    EXPECT_FALSE(socket.SendSkillDeckChanges()) << "no key is left to send";
    // The counterpart of the check above: marking still works after the tree, so the false result
    // came from cleared marks and not from a sender that had stopped working.
    VGameHelper::Instance().SetSkillDect(0, 3, "1101");
    EXPECT_TRUE(socket.SendSkillDeckChanges()) << "a key changed after the tree is sent";
}

TEST_F(PlaySceneSkillTreeMessagesTest, ALearningRefusalOnlyLetsTheWindowAskAgain)
{
    Payload(6, 112, SkillTreeRecord(10, 4, {})).Deliver();
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    ASSERT_NE(window, nullptr);
    // Set by hand, as if the window had sent a request and were waiting for its answer.
    window->SetRequestPending(1);
    // The last value is the result: 0 refuses, while the tests of a successful learning send 1.
    Payload(6, 113, STSkillLearnResultInfo{kTreeSlash1, 0, 0, 0}).Deliver();
    EXPECT_EQ(window->GetRequestPending(), 0);
    EXPECT_EQ(+Entry(0).m_nLevel, 0) << "nothing is learned";
}

TEST_F(PlaySceneSkillTreeMessagesTest, ALearnedSkillTakesItsEntryAndReplacesTheFormerLevelOnTheQuickSlots)
{
    Payload(6, 112, SkillTreeRecord(10, 4, {{kTreeSlash1, 0}})).Deliver();
    // The former level sits in the second place between zeros, so the check at the end shows that
    // the new id lands in the same place and the empty ones stay empty.
    skills.QuickRow(2) = {0, kTreeSlash1, 0, 0};
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    ASSERT_NE(window, nullptr);
    window->SetRequestPending(1);
    // The tree holds 1001, whose next level is 1002. Learning 1002 therefore overwrites entry 0
    // and raises its level from 1 to 2, and no second entry is taken.
    Payload(6, 113, STSkillLearnResultInfo{kTreeSlash2, 0, 0, 1}).Deliver();
    EXPECT_EQ(+Entry(0).m_nSkillId, kTreeSlash2);
    EXPECT_EQ(+Entry(0).m_nLevel, 2);
    EXPECT_EQ(window->GetRequestPending(), 0) << "the entry's redraw ends the wait";
    EXPECT_EQ(skills.QuickRow(2), (std::array<int32_t, 4>{0, kTreeSlash2, 0, 0}));
}

// A success for a skill that has no tree entry, or a sub-skill answer for one, draws no entry: the window may
// still ask again.
TEST_F(PlaySceneSkillTreeMessagesTest, AnAnswerForASkillWithoutATreeEntryStillLetsTheWindowAskAgain)
{
    Payload(6, 112, SkillTreeRecord(10, 4, {})).Deliver();
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    ASSERT_NE(window, nullptr);
    constexpr int32_t kNoSuchSkill = 987654;
    window->SetRequestPending(1);
    Payload(6, 113, STSkillLearnResultInfo{kNoSuchSkill, 0, 0, 1}).Deliver();
    EXPECT_EQ(window->GetRequestPending(), 0) << "the learning answer";
    // The first answer has cleared the wait, so it is set again; otherwise the sub-skill check
    // would pass without its message doing anything.
    window->SetRequestPending(1);
    Payload(6, 119, STTwoIntInfo{kNoSuchSkill, 0}).Deliver();
    EXPECT_EQ(window->GetRequestPending(), 0) << "the sub-skill answer";
}

TEST_F(PlaySceneSkillTreeMessagesTest, OnlyAGainOfPointsIsToldInTheChatButEveryValueIsKept)
{
    struct Case
    {
        int16_t freePoints;
        bool told;
    };
    // Measured against the 4 free points of the tree: 9 is a gain and gets a line, 4 is no change
    // and 2 is a loss, and neither of those is told.
    const Case kCases[] = {{9, true}, {4, false}, {2, false}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.freePoints);
        // Sent again in each pass, because the point message of the pass before has moved the free
        // points away from 4.
        Payload(6, 112, SkillTreeRecord(10, 4, {})).Deliver();
        // Counted after the tree is delivered, so that a line written by the tree would not pass
        // for one about the points.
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
        // Both passes start from the same row, so the pass without the flag has something to keep
        // and the pass with it has something to replace.
        skills.QuickRow(1) = {kTreeGuard, 0, 0, 0};
        Payload(6, 117, STSkillDeckUpdateInfo{apply, {{1, {kTreeSlash1, kTreeSlash2, 0, 0}}}}).Deliver();
        EXPECT_EQ(skills.QuickRow(1), apply ? (std::array<int32_t, 4>{kTreeSlash1, kTreeSlash2, 0, 0})
                                            : (std::array<int32_t, 4>{kTreeGuard, 0, 0, 0}));
    }
    // This message carries no apply flag and its rows are taken as they come. The same skill may
    // stand twice in one row.
    Payload(6, 116, STSkillSlotList{{{4, {kTreeGuard, kTreeGuard, 0, 0}}}}).Deliver();
    EXPECT_EQ(skills.QuickRow(4), (std::array<int32_t, 4>{kTreeGuard, kTreeGuard, 0, 0}));
}

TEST_F(PlaySceneSkillTreeMessagesTest, TheOpenedDecksReachTheSkillListAndASlotValueItsEntry)
{
    Payload(6, 112, SkillTreeRecord(10, 4, {{kTreeSlash1, 0}})).Deliver();
    Payload(6, 118, STShortInfo{3}).Deliver();
    EXPECT_EQ(skills.m_nOpenDeckCount, 3);
    // The message names the skill by id, not by entry. The list has to find entry 0 from 1001
    // before it can store the 77.
    Payload(6, 119, STTwoIntInfo{kTreeSlash1, 77}).Deliver();
    EXPECT_EQ(+Entry(0).m_nDivergenceId, 77);
}

TEST_F(PlaySceneSkillTreeMessagesTest, ARemovedSkillLeavesTheTreeAndTheQuickSlotsAndAnUnknownOneDoesNothing)
{
    Payload(6, 112, SkillTreeRecord(10, 4, {{kTreeSlash1, 0}})).Deliver();
    skills.QuickRow(0) = {kTreeSlash1, kTreeGuard, 0, 0};
    // 4242 is neither in the tree nor on a key, so the row must come out unchanged.
    Payload(6, 99, STIntResult{4242}).Deliver();
    EXPECT_EQ(skills.QuickRow(0), (std::array<int32_t, 4>{kTreeSlash1, kTreeGuard, 0, 0}));
    // Removal zeroes the places that hold the skill and does not close the gap, so Guard stays
    // second in its row. The tree entry becomes empty, unlike the forget of the one-line reset,
    // which puts the line's first skill back at level 0.
    Payload(6, 99, STIntResult{kTreeSlash1}).Deliver();
    EXPECT_EQ(+Entry(0).m_nSkillId, 0);
    EXPECT_EQ(skills.QuickRow(0), (std::array<int32_t, 4>{0, kTreeGuard, 0, 0}));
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
    // The values are mode A, mode B, the skill, its variant and the free points. With mode B set,
    // 55 goes onto the 1002 already learned. With mode B 0, a named skill is learned whether mode
    // A is 0 or not, so 1003 gives level 3. With skill 0 the learned 1002 is forgotten and entry 0
    // shows 1001 at level 0.
    const Case kCases[] = {
        {"mode B set: a variant", {kTreeSlash1, 1, kTreeSlash2, 55, 8}, kTreeSlash2, 2, 55},
        {"mode A 0: a learn", {0, 0, kTreeSlash3, 0, 8}, kTreeSlash3, 3, 0},
        {"a skill named: a learn", {kTreeSlash2, 0, kTreeSlash3, 0, 8}, kTreeSlash3, 3, 0},
        {"no skill named: a forget, then the line unlearned", {kTreeSlash2, 0, 0, 0, 8}, kTreeSlash1, 0, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts again from 1002 learned with 4 free points, so the 8 read afterwards
        // comes from the change and no case builds on the one before.
        Payload(6, 112, SkillTreeRecord(10, 4, {{kTreeSlash2, 0}})).Deliver();
        Payload(6, 122, c.change).Deliver();
        EXPECT_EQ(skills.m_nUsedSkillPoint, 8);
        EXPECT_EQ(+Entry(0).m_nSkillId, c.skillAfter);
        EXPECT_EQ(+Entry(0).m_nLevel, c.levelAfter);
        EXPECT_EQ(+Entry(0).m_nDivergenceId, c.variantAfter);
    }
}

TEST_F(PlaySceneSkillTreeMessagesTest, AResetEmptiesTheFacesOfAllTwentyFourSkillSlotsOfTheBar)
{
    VScaleformMovieInstance* barMovie = ShowQuickSlotBar();
    ASSERT_NE(barMovie, nullptr);
    STSkillDialogInfo tree = SkillTreeRecord(10, 4, {{kTreeSlash1, 0}});
    // Key 1 holds the skill in its first and its last deck, so the reset has faces to empty beyond
    // the first deck.
    tree.slots = {{1, {kTreeSlash1, 0, 0, kTreeSlash1}}};
    Payload(6, 112, tree).Deliver();
    // The tree's own drawing calls are dropped here; the log read below starts with the reset.
    barMovie->ClearCallLog();
    Payload(6, 114, SkillTreeRecord(30, 6, {{kTreeSlash1, 0}})).Deliver();
    std::vector<int32_t> emptied;
    // Keeps the first 24 HotKeyInit calls that have an empty face and notes their slot index.
    // Later calls are left out, so a further redraw does not disturb the comparison.
    for (const ScaleformInvocation& call : barMovie->InvocationsOn(QuickSlotDialog_cl::kRootClipName))
        if (call.function == "HotKeyInit" && call.args.at(1).GetString().empty() && emptied.size() < 24)
            emptied.push_back(static_cast<int32_t>(call.args.at(0).GetInt()));
    std::vector<int32_t> all(24);
    // The faces have to be emptied in the order 0 to 23. Six keys with four decks give 24 slots,
    // numbered deck by deck: deck 3 of key 1 is 3 * 6 + 1 = 19.
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(emptied, all) << "deck 3 of key 1 (index 19) goes too";
}

TEST_F(PlaySceneSkillTreeMessagesTest, AResetKeepsOnlyTheFreePointsAndTheLearnedSkills)
{
    Payload(6, 112, SkillTreeRecord(10, 4, {{kTreeSlash2, 0}})).Deliver();
    STSkillDialogInfo reset = SkillTreeRecord(30, 6, {{kTreeSlash1, 0}});
    // A bonus that does have a row, so that the 0 expected below means the reset ignores the
    // bonuses and not that the lookup failed.
    reset.tail = {kTreeOtherKnownBonus, 0, 0, 0};
    // The reset takes 6 as free points and leaves the total at 10 although the record says 30. It
    // also brings the line back from 1002 to 1001.
    Payload(6, 114, reset).Deliver();
    EXPECT_EQ(skills.m_nUsedSkillPoint, 6);
    EXPECT_EQ(skills.m_nTotalSkillPoint, 10) << "the second value is not the reset's";
    EXPECT_EQ(+Entry(0).m_nSkillId, kTreeSlash1);
    EXPECT_EQ(player->DeckBonuses().GetDeckBonusIds()[0], 0) << "a reset sets no bonus";
}
} // namespace
