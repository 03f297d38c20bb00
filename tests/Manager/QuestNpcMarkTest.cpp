// What the quest state tells about an NPC: the mark it shows, whether it has something for the player and the
// talk quest addressed to it, over real episode and quest tables in a temporary data root.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

namespace
{
// Gives episodes 10, 15 and 20, takes the report of episode 30 and is the target of quests 1001
// and 1002, so several marks compete for this one NPC.
constexpr uint32_t kGiver = 500;
constexpr uint32_t kStranger = 999;

// Designated initializers must follow the order in which the fields are declared, and a field left
// out takes its default. Moving a field here therefore breaks the rows in SetUp. The quest list
// refers to a temporary array that lives only as long as the full expression, so MarkEpisode
// copies the ids out at once.
struct EpisodeRow
{
    uint32_t id;
    uint8_t type;
    uint32_t giver;
    std::initializer_list<uint32_t> quests = {};
    uint32_t reporter = 0;
    uint8_t requiredLevel = 0;
    uint8_t maxRepeats = 0;
    uint32_t prerequisite = 0;
};

tb_Quest_Episode MarkEpisode(const EpisodeRow& in)
{
    tb_Quest_Episode row{};
    row.id = in.id;
    row.episodeType = in.type;
    row.maxRepeatCount = in.maxRepeats;
    row.prerequisiteEpisodeIds[0] = in.prerequisite;
    row.requiredLevel = in.requiredLevel;
    row.giverNpcId = in.giver;
    row.reporterNpcId = in.reporter;
    size_t slot = 0;
    // The position in the list becomes the quest's slot in the row, starting at 0; slots beyond
    // the list keep the 0 of the value-initialised row.
    for (uint32_t quest : in.quests)
        row.questIds[slot++] = quest;
    return row;
}

// goalCount stays 0, so a first count of 1 completes such a quest. Kind 0 is the talk quest of
// these tests, while kind 5 marks its target NPC without being one.
tb_Quest_Condition Quest(uint32_t id, uint8_t kind, uint32_t target, uint32_t prerequisite = 0)
{
    tb_Quest_Condition row{};
    row.id = id;
    row.questKind = kind;
    row.prerequisiteQuestId = prerequisite;
    row.targetId = target;
    return row;
}

class QuestNpcMarkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The empty tables are written first and two of them are then replaced, so LoadAll also
        // has the tables that these tests do not fill. A failed load ends the test before its body
        // runs.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable(root, "tb_Quest_Episode",
                            std::vector<tb_Quest_Episode>{
                                MarkEpisode({.id = 10, .type = 0, .giver = kGiver, .quests = {1001, 1002}}),
                                MarkEpisode({.id = 20, .type = 3, .giver = kGiver}),
                                MarkEpisode({.id = 30, .type = 1, .giver = 1, .reporter = kGiver}),
                                MarkEpisode({.id = 40, .type = 2, .giver = 501, .maxRepeats = 2}),
                                MarkEpisode({.id = 50, .type = 0, .giver = 502, .requiredLevel = 30}),
                                MarkEpisode({.id = 55, .type = 0, .giver = 503}),
                                MarkEpisode({.id = 60, .type = 0, .giver = 504, .prerequisite = 61}),
                                MarkEpisode({.id = 70, .type = 0, .giver = 1, .quests = {1005}}),
                                MarkEpisode({.id = 15, .type = 0, .giver = kGiver}),
                                MarkEpisode({.id = 80, .type = 1, .giver = 506}),
                                MarkEpisode({.id = 81, .type = 3, .giver = 506}),
                                MarkEpisode({.id = 82, .type = 2, .giver = 506, .maxRepeats = 5}),
                            });
        Testing::WriteTable(root, "tb_Quest_Condition",
                            std::vector<tb_Quest_Condition>{
                                Quest(1001, 0, kGiver),
                                Quest(1002, 0, kGiver, 1001),
                                Quest(1005, 5, 505),
                            });
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    }
    void TearDown() override { quests.Release(); }

    // The out value starts at 12345, a number no row uses. An expected {0, 0} therefore proves
    // that the lookup itself wrote 0 for an NPC without a mark, and did not just leave the
    // argument alone.
    std::pair<int32_t, uint32_t> Mark(uint32_t npcId) const
    {
        uint32_t episode = 12345;
        const int32_t status = quests.GetEpisodeStatusByNPCID(npcId, episode);
        return {status, episode};
    }

    Testing::TempDir root;
    CQuestMgr quests;
};

// An episode in progress whose quests are all done: ready to report.
void MakeEpisodeReady(CQuestMgr& quests, uint32_t episodeId)
{
    // The episode has to be held in progress before the mask arrives. 0x3FF sets the ten low bits,
    // one for each quest slot from 0 to 9; for episode 30, which has no quests, the result is
    // likewise an episode ready to report.
    quests.AddEpisode(episodeId, CQuestMgr::kEpisodeProgress);
    quests.ReceiveQuestList(episodeId, 0x3FF);
}

// The steps build on one another. Quest 1001 gives mark 6 over episode 20's mark 3; once both
// quests are done the 6 is gone and 3 shows; episode 30 then puts 7 above it. With 30 and 20
// completed, 15 is left to give mark 5, although episode 10 is still held as done.
TEST_F(QuestNpcMarkTest, TheMarkFollowsItsPriorityAcrossTheEpisodeTypes)
{
    quests.AddEpisode(10, CQuestMgr::kEpisodeProgress);
    quests.AddEpisode(20, CQuestMgr::kEpisodeIssue);
    EXPECT_EQ(Mark(kGiver), std::make_pair(6, 10u)) << "a talk condition comes before an episode to take";
    EXPECT_EQ(quests.GetEpisodeTalkFromNPC(kGiver), 1001u) << "the second quest waits for the first";

    EXPECT_FALSE(quests.SetConditionInfo(1001, 1));
    EXPECT_EQ(quests.GetEpisodeTalkFromNPC(kGiver), 1002u);
    EXPECT_TRUE(quests.SetConditionInfo(1002, 1)) << "the episode's last quest";
    EXPECT_EQ(quests.GetEpisodeStatus(10), CQuestMgr::kEpisodeDone);
    EXPECT_EQ(quests.GetEpisodeTalkFromNPC(kGiver), CQuestMgr::kNoQuest);
    EXPECT_EQ(Mark(kGiver), std::make_pair(3, 20u)) << "an episode to take comes before one in progress";

    MakeEpisodeReady(quests, 30);
    EXPECT_EQ(Mark(kGiver), std::make_pair(7, 30u)) << "an episode to report comes before one to take";
    quests.MarkEpisodeCompleted(30);
    quests.MarkEpisodeCompleted(20);
    quests.AddEpisode(15, CQuestMgr::kEpisodeProgress);
    EXPECT_EQ(Mark(kGiver), std::make_pair(5, 15u));
}

// The order is neither that of the type numbers nor that of adding: type 3 (episode 81) wins over
// type 1 (80), which wins over type 2 (82). Each case leaves out the previous winner to uncover
// the next one.
TEST_F(QuestNpcMarkTest, EpisodesOfDifferentTypesWithTheSameMarkAreTakenInTypeOrder)
{
    const struct
    {
        std::vector<uint32_t> held;
        uint32_t expected;
    } cases[] = {
        {{80, 81, 82}, 81},
        {{80, 82}, 80},
        {{82}, 82},
    };
    for (const auto& c : cases)
    {
        // Release drops the episodes of the previous case; otherwise 81 would win again in the
        // second case. The loaded tables belong to another manager, so they need no reload here.
        quests.Release();
        for (const uint32_t id : c.held)
            quests.AddEpisode(id, CQuestMgr::kEpisodeIssue);
        EXPECT_EQ(Mark(506), std::make_pair(3, c.expected));
    }
}

TEST_F(QuestNpcMarkTest, AFurtherNpcQuestMarksTheNpcButIsNoTalkQuest)
{
    quests.AddEpisode(70, CQuestMgr::kEpisodeProgress);
    EXPECT_EQ(Mark(505), std::make_pair(6, 70u));
    EXPECT_EQ(quests.GetEpisodeTalkFromNPC(505), CQuestMgr::kNoQuest);
}

// Episode 40 allows two repeats. With a count of 1 it can still be taken and shows mark 3; with 2
// it reads as complete and the mark goes. GetEpisodeStatus works this out from the count, so it
// can differ from the status stored in the entry.
TEST_F(QuestNpcMarkTest, ARepeatableEpisodeIsCompleteOnceItsRepeatsAreUsedUp)
{
    quests.AddEpisode(40, CQuestMgr::kEpisodeIssue);
    quests.ReceiveRepeatCounts({{40, 1}});
    EXPECT_EQ(quests.GetEpisodeStatus(40), CQuestMgr::kEpisodeIssue);
    EXPECT_EQ(Mark(501), std::make_pair(3, 40u));
    quests.ReceiveRepeatCounts({{40, 2}});
    EXPECT_EQ(quests.GetEpisodeStatus(40), CQuestMgr::kEpisodeComplete);
    EXPECT_EQ(quests.FindEpisode(40)->status, CQuestMgr::kEpisodeIssue) << "the entry keeps its status";
    EXPECT_EQ(quests.IsCompleteEpisode(40), 1);
    EXPECT_EQ(Mark(501), std::make_pair(0, 0u));
}

// The three episodes are added with their status given directly, so each one isolates a single
// reason for having nothing to take: a level of 30, an unavailable status and a missing
// prerequisite. A level not yet reached still shows mark 2, whereas the other two show none.
TEST_F(QuestNpcMarkTest, LevelsPrerequisitesAndUnavailableEpisodes)
{
    quests.AddEpisode(50, CQuestMgr::kEpisodePreIssue);
    quests.AddEpisode(55, CQuestMgr::kEpisodeReady);
    quests.AddEpisode(60, CQuestMgr::kEpisodeIssue);
    EXPECT_EQ(Mark(502), std::make_pair(2, 50u));
    EXPECT_FALSE(quests.GetIssueEpisodeFromNPC(502)) << "level 30 is not reached";

    EXPECT_FALSE(quests.GetIssueEpisodeFromNPC(503)) << "an unavailable episode gives nothing";
    EXPECT_EQ(Mark(503), std::make_pair(0, 0u));

    EXPECT_EQ(Mark(504), std::make_pair(0, 0u)) << "its prerequisite episode is not complete";
    // Episode 61 has no row in the table. Its id in the completed list is enough to satisfy the
    // prerequisite of episode 60.
    quests.MarkEpisodeCompleted(61);
    EXPECT_EQ(Mark(504), std::make_pair(3, 60u));

    quests.SetClass(1);
    quests.SetPlayerLevel(30);
    EXPECT_TRUE(quests.GetIssueEpisodeFromNPC(502));
    EXPECT_EQ(Mark(502), std::make_pair(3, 50u)) << "available once its level is reached";

    EXPECT_EQ(Mark(kStranger), std::make_pair(0, 0u));
    EXPECT_FALSE(quests.GetIssueEpisodeFromNPC(kStranger));
    EXPECT_EQ(quests.GetEpisodeTalkFromNPC(kStranger), CQuestMgr::kNoQuest);
}

TEST_F(QuestNpcMarkTest, GivingAndReportingNpcsHaveSomethingForThePlayer)
{
    quests.AddEpisode(10, CQuestMgr::kEpisodeProgress);
    MakeEpisodeReady(quests, 30);
    EXPECT_TRUE(quests.GetIssueEpisodeFromNPC(kGiver)) << "the giver of an episode in progress";
    EXPECT_FALSE(quests.GetIssueEpisodeFromNPC(1)) << "the giver of an episode to report";
    // While episode 10 was in progress, the answer for this NPC could come from its role as giver.
    // Completing 10 leaves episode 30 alone, so the second true has to come from the reporter
    // role.
    quests.MarkEpisodeCompleted(10);
    EXPECT_TRUE(quests.GetIssueEpisodeFromNPC(kGiver)) << "the reporter of an episode to report";
}
} // namespace
