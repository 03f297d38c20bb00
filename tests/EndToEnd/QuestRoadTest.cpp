// The quest road: the online road into the test maze, where the server sends the quest messages once the maze has
// loaded; the client applies them, shows their notices on the game container, tells the main script and answers
// an episode the server lists as failed.
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The sample's episodes: "Marsh Errand" with its one quest, condition 7 "Reeds", and "Lost Ferry".
constexpr int32_t kQuestRoadErrand = 9001;
constexpr int32_t kQuestRoadLostFerry = 9002;
constexpr int32_t kQuestRoadReeds = 7;

class QuestRoadTest : public Testing::OnlineMazeRoad
{
};

STQuestListReply QuestRoadList()
{
    STQuestListReply list;
    STQuestEntry failed;
    failed.value3 = 1;
    list.episodes.quests[kQuestRoadLostFerry] = failed;
    return list;
}

STQuestCompleteReply QuestRoadCompletion()
{
    STQuestCompleteReply reply;
    reply.episodeId = kQuestRoadErrand;
    reply.reward.exp = 50;
    return reply;
}

TEST_F(QuestRoadTest, TheServersQuestMessagesAcceptProgressAndCompleteAnEpisodeWithTheirNotices)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(21, 1, Testing::PeerRecord(STQuestCompleteList{}));
                       to.Send(21, 2, Testing::PeerRecord(QuestRoadList()));
                       to.Send(21, 3, Testing::PeerRecord(STQuestAcceptReply{kQuestRoadErrand, 1, {}}));
                       to.Send(21, 7, Testing::PeerRecord(STQuestStateList{{{kQuestRoadReeds, 1}}}));
                       to.Send(21, 5, Testing::PeerRecord(QuestRoadCompletion()));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/quest.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    for (const char* line : {"receive_eSUB_CMD_QUEST_COMPLETE_LIST", "receive_eSUB_CMD_QUEST_LIST",
                             "receive_eSUB_CMD_QUEST_ACCEPT. quest id : 9001, byShowHelp : 1",
                             "receive_eSUB_CMD_QUEST_UPDATE", "[script] OnQuestConditionStart 7",
                             "[script] OnQuestConditionEnd 7", "[script] OnQuestComplete 9001",
                             "SetQuestMainAlram(u\"Accepted: Marsh Errand\")", "SetQuestSubAlram(u\"Reeds (done)\")",
                             "SetQuestMainAlram(u\"Completed: Marsh Errand\")",
                             "GameSoundSystem::PlayEvent2D>> UI/Act/Quest_Pop_MidComplete"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
    const std::string console = Testing::Console(result);
    const std::string midComplete = "UI/Act/Quest_Pop_MidComplete";
    EXPECT_EQ(console.find(midComplete), console.rfind(midComplete)) << "the mid-completion pop plays once";
    const auto fails = peer.ReceivedOf(21, 17);
    ASSERT_EQ(fails.size(), 1u) << "the failed episode is answered once";
    Testing::PeerReader fail = fails.front().Reader();
    EXPECT_EQ(static_cast<int32_t>(fail.U32()), kQuestRoadLostFerry);
}
} // namespace
