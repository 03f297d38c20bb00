// A quest's life on the online road into the test maze: once the maze has loaded, the server resets the quest data,
// sends the completion bitmap and the repeat counts, accepts, tracks and advances the ferryman's episode, sends an
// event update, resets a completed episode, takes back its give-up and fails another one. The client shows the
// notices, carries the quest marks over the maze's two NPCs and answers the failure.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

namespace
{
// The sample's episodes: "Lost Ferry" (9002); the ferryman's "Ferry Toll" (9003) with its quest "Toll Coins" (8);
// the guide's repeatable "Reed Basket" (9004), done at most once; "Ferry Ledger" (9005, completion bit 5); "Old
// Debt" (9006) of level 99, reported to the guide.
constexpr int32_t kLifeRoadLostFerry = 9002;
constexpr int32_t kLifeRoadFerryToll = 9003;
constexpr int32_t kLifeRoadReedBasket = 9004;
constexpr int32_t kLifeRoadFerryLedger = 9005;
constexpr int32_t kLifeRoadOldDebt = 9006;
constexpr int32_t kLifeRoadTollCoins = 8;

class QuestLifeRoadTest : public Testing::OnlineMazeRoad
{
};

// "Old Debt" in progress with its one quest done: ready to report to the guide.
STQuestListReply LifeRoadDebtReadyToReport()
{
    STQuestListReply list;
    STQuestEntry debt;
    debt.value2 = 0b1;
    list.episodes.quests[kLifeRoadOldDebt] = debt;
    return list;
}

// "Reed Basket" done once: no repeat left.
STQuestRepeatInfo LifeRoadBasketUsedUp()
{
    STQuestRepeatInfo repeats;
    repeats.quests[1] = STQuestRepeatEntry{kLifeRoadReedBasket, 0, 1};
    return repeats;
}

STQuestCompleteList LifeRoadLedgerComplete()
{
    STQuestCompleteList bitmap;
    bitmap.bits[0] = 1u << 5;
    return bitmap;
}

TEST_F(QuestLifeRoadTest, TheServersQuestMessagesResetTrackAdvanceGiveUpAndFailEpisodesAndTheMarksFollow)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(21, 2, Testing::PeerRecord(LifeRoadDebtReadyToReport()));
                       to.Send(21, 16);
                       to.Send(21, 1, Testing::PeerRecord(LifeRoadLedgerComplete()));
                       to.Send(21, 19, Testing::PeerRecord(LifeRoadBasketUsedUp()));
                       to.Send(21, 3, Testing::PeerRecord(STQuestAcceptReply{kLifeRoadFerryToll, 1, {}}));
                       to.Send(21, 9, Testing::PeerRecord(STQuestHelperReply{1, kLifeRoadFerryToll}));
                       to.Send(21, 7, Testing::PeerRecord(STQuestStateList{{{kLifeRoadTollCoins, 1}}}));
                       to.Send(21, 8);
                       to.Send(21, 18, Testing::PeerRecord(STIntResult{kLifeRoadFerryLedger}));
                       to.Send(21, 6, Testing::PeerRecord(STIntResult{kLifeRoadFerryLedger}));
                       to.Send(21, 17, Testing::PeerRecord(STIntResult{kLifeRoadLostFerry}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/quest-life.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    for (const char* line :
         {"receive_eSUB_CMD_QUEST_RESET", "receive_eSUB_CMD_QUEST_REPEAT_RESET", "receive_eSUB_CMD_QUEST_HELPER",
          "receive_eSUB_CMD_QUEST_EVENT_UPDATE", "receive_eSUB_CMD_QUEST_EPISODE_RESET",
          "receive_eSUB_CMD_QUEST_GIVE_UP", "[script] OnQuestConditionStart 8", "[script] OnQuestConditionEnd 8",
          "SetQuestMainAlram(u\"Accepted: Ferry Toll\")", "SetQuestSubAlram(u\"Toll Coins (done)\")",
          "GameSoundSystem::PlayEvent2D>> UI/in/Quest_Cancel"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
    // The give-up is shown because the reset brought the completed episode back; the failure of an episode the
    // player had not taken is announced all the same.
    Testing::ExpectLog(
        result, {{"SetQuestMainAlram(u\"Given up: Ferry Ledger\")"}, {"SetQuestMainAlram(u\"Failed: Lost Ferry\")"}});
    // The ferryman takes the report of his finished episode. The guide shows nothing: the reset dropped the episode
    // ready to report to him (its level is out of reach), and the repeat counts used up his repeatable one.
    Testing::ExpectLog(result, {{"NpcState>> id(5001) table(201)"},
                                {"plate(Keeper of the Crossing / Ferryman Oren) quest(7/9003)"},
                                {"NpcState>> id(5002) table(202)"},
                                {"part5(none) plate(none) quest(0/0)", "the guide"}});
    const auto fails = peer.ReceivedOf(21, 17);
    ASSERT_EQ(fails.size(), 1u) << "the failure is answered once";
    Testing::PeerReader fail = fails.front().Reader();
    EXPECT_EQ(static_cast<int32_t>(fail.U32()), kLifeRoadLostFerry);
}
} // namespace
