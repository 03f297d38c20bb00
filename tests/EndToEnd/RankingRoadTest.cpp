// The rankings on the online maze road: the server sends a battle operation's ranking in three pages, which opens
// the ranking window once, after the last (the container is asked for its movie once); a raid time attack for the
// test maze (no ranked raid), a District 6 list and a tower chapter the client does not know are taken or dropped by
// the ranking manager, and the tower's progress is taken; the answer to taking the reward opens its box. Then a
// tower stage's reward shows the tower panel's clear result, the day's event boosts reach the maze entrance and a
// used coupon's answer is told in a box; last the window's District 6 tab asks for the season-best list.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr uint32_t kOperation = 7;
constexpr int32_t kUnknownChapter = 3;

STModeMazeRankingInfo Page(uint32_t operationId, int32_t firstRank, int32_t count, uint8_t lastPage)
{
    STModeMazeRankingInfo page;
    page.leadingValue = 1;
    page.operationId = operationId;
    for (int32_t i = count - 1; i >= 0; --i)
    {
        STModeMazeRankLine line;
        line.charId = static_cast<uint32_t>(1000 + firstRank + i);
        line.rank = firstRank + i;
        line.name = u"Ranker";
        page.ranks.push_back(line);
    }
    page.lastPage = lastPage;
    return page;
}

class RankingRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(RankingRoadTest, AnOperationInThreePagesOpensTheRankingWindowOnceAndTheRewardOpensItsBox)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(51, 33, Testing::PeerRecord(Page(kOperation, 101, 100, 0)));
                       to.Send(51, 33, Testing::PeerRecord(Page(kOperation, 1, 100, 0)));
                       to.Send(51, 33, Testing::PeerRecord(Page(kOperation, 201, 37, 1)));
                       STRankTimeAttackList raid;
                       raid.mazeId = Testing::kSampleTestMaze;
                       to.Send(44, 1, Testing::PeerRecord(raid));
                       STRankPvpList week;
                       week.kind = 1;
                       week.ranks = {STRankPvpInfo{.charId = 91, .rank = 1, .name = u"Wren"}};
                       to.Send(44, 2, Testing::PeerRecord(week));
                       STRankTowerList tower;
                       tower.chapterId = kUnknownChapter;
                       to.Send(44, 3, Testing::PeerRecord(tower));
                       to.Send(40, 1, Testing::PeerRecord(STInfiniteTowerInfo{2, 0, 0, 0}));
                       to.Send(51, 34, Testing::PeerRecord(STFourIntInfo{{0, static_cast<int32_t>(kOperation), 0, 0}}));
                       to.Send(40, 4, Testing::PeerRecord(STInfiniteTowerRewardInfo{0, 0, 0, 0, 0, 75}));
                       STDayEventBoosterList boosts;
                       boosts.values = {{static_cast<int16_t>(Testing::kSampleTestMaze), 5}};
                       to.Send(42, 32, Testing::PeerRecord(boosts));
                       to.Send(42, 33, Testing::PeerRecord(STTwoIntInfo{3, 0}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/rankings.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string opened = "[player] GameContainer: UILoad(\".gfx\", \"ranking\")";
    const size_t first = text.find(opened);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find(opened, first + 1), std::string::npos);
    EXPECT_NE(text.find("ReceiveCasualRaidRankingList Wrong MazeType : [0]"), std::string::npos);
    EXPECT_NE(text.find("BeginSteelGraveChapterRankerInfo Invalid MapID : [3]"), std::string::npos);
    EXPECT_NE(text.find("eSUB_CMD_INFINITE_TOWER_LOAD_INFO"), std::string::npos) << "the tower's progress";
    const std::string call = Testing::LineStartingWith(text, "[player] waited GameContainer: OpenMessageBox(");
    ASSERT_FALSE(call.empty());
    EXPECT_NE(call.find("u\"The ranking reward is yours.\""), std::string::npos) << call;
    // The tower's stage reward loads the tower panel once and shows its clear result with the clear time.
    const std::string tower = "[player] GameContainer: UILoad(\".gfx\", \"infinitemaze\")";
    const size_t towerLoad = text.find(tower);
    ASSERT_NE(towerLoad, std::string::npos);
    EXPECT_EQ(text.find(tower, towerLoad + 1), std::string::npos);
    const std::string clear = Testing::LineStartingWith(text, "[player] waited GameContainer: SetInfiniteMazeClearText(");
    ASSERT_FALSE(clear.empty());
    EXPECT_NE(clear.find("u\"Stage cleared\""), std::string::npos) << clear;
    EXPECT_NE(clear.find("u\"On to the next stage\""), std::string::npos) << clear;
    EXPECT_NE(clear.find("u\"01m 15s \""), std::string::npos) << clear;
    EXPECT_NE(text.find("GameContainer: InfiniteMazeClearVisible(true)"), std::string::npos);
    EXPECT_NE(text.find("receive_eSUB_CMD_EVENT_DAY_EVENT_BOOSTER_LIST"), std::string::npos);
    // A used coupon is told in a box.
    EXPECT_NE(text.find("u\"That coupon has been used.\""), std::string::npos);
    // The District 6 tab asks for the season-best list, which the server had not sent.
    const std::vector<Testing::PeerMessage> asked = peer.ReceivedOf(44, 2);
    ASSERT_EQ(asked.size(), 1u);
    Testing::PeerReader request = asked.front().Reader();
    request.U32();
    EXPECT_EQ(request.U8(), 2u) << "the season-best list";
}
} // namespace
