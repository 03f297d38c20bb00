// The NPC talk on the online maze road (Scripts/Player/npc-talk.txt): the pick-up key talks to the ferryman, whose
// greeting chain plays; his quest list offers "Ferry Toll", which the player accepts (21,3), the server accepts and
// reports done (21,3 and 21,7), and the player completes (21,5), the server's reply closing it with his farewell.
// His production button then opens his production window, and the soulmetry key opens the soulmetry window with the
// server's collection. The road asserts what the movie was told and what the client sent.
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int32_t kTalkRoadFerryToll = 9003;
constexpr int32_t kTalkRoadTollCoins = 8;
constexpr int32_t kTalkRoadCollection = 2;

class NPCTalkRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(NPCTalkRoadTest, TheFerrymanTalksGivesAndTakesBackHisEpisodeAndOpensHisProduction)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(33, 1, Testing::PeerRecord(STSoulMetryList{{STSoulMetryInfo{kTalkRoadCollection, 0b01}}}));
                       to.Send(21, 2, Testing::PeerRecord(STQuestListReply{}));
                   });
    peer.OnMessage(21, 3,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(21, 3, Testing::PeerRecord(STQuestAcceptReply{kTalkRoadFerryToll, 1, {}}));
                       to.Send(21, 7, Testing::PeerRecord(STQuestStateList{{{kTalkRoadTollCoins, 1}}}));
                   });
    peer.OnMessage(21, 5,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STQuestCompleteReply reply;
                       reply.episodeId = kTalkRoadFerryToll;
                       reply.reward.exp = 100;
                       reply.reward.money = 50;
                       to.Send(21, 5, Testing::PeerRecord(reply));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/npc-talk.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    for (const char* line : {
             // The ferryman's name plate and his greeting chain, its tag replaced by the player's name.
             "GameContainer: SetNpcName(u\"Ferryman Oren\", u\"\")",
             "GameContainer: SetSpeechText(u\"Welcome to the crossing, Rowan.\")",
             "GameContainer: SetSpeechText(u\"The marsh is wide tonight.\")",
             // His quest list: the episode, its type, its title, no status yet, not low.
             "GameContainer: SetQuestListDialog(9003, 0, u\"Ferry Toll\", u\"\", false)",
             // The offer, the accept button; the thanks; the report and the complete button; the farewell.
             "GameContainer: SetSpeechText(u\"The toll crabs took my coins. Will you get them back?\")",
             "GameContainer: ShowQuestAcceptButtonLayer()", "GameContainer: SetSpeechText(u\"Thank you. Mind the claws.\")",
             "GameContainer: SetSpeechText(u\"You found the coins!\")", "GameContainer: ShowQuestCompleteButtonLayer()",
             "GameContainer: SetSpeechText(u\"The ferry runs again.\")",
             // His third function, after the two league ones: the production.
             "waited GameContainer: SetProductionText",
             // The soulmetry window lists the server's collection.
             "GameContainer: AddList(2, false, u\"Reed Gathering\", 2)"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
    EXPECT_TRUE(Testing::Contains(result, "SetBasicReward(u\"\", u\"Gold 50\", u\"EXP 100\", u\"0\", u\"0\", u\"\")"))
        << "the episode's gold and experience without their UI texts";
    const auto accepts = peer.ReceivedOf(21, 3);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(accepts.front().Reader().U32()), kTalkRoadFerryToll);
    const auto completions = peer.ReceivedOf(21, 5);
    ASSERT_EQ(completions.size(), 1u);
    Testing::PeerReader completion = completions.front().Reader();
    EXPECT_EQ(static_cast<int32_t>(completion.U32()), kTalkRoadFerryToll);
    EXPECT_EQ(completion.U32(), 0u) << "no choice reward";
}
} // namespace
