// The rankings on the online maze road: the server sends a battle operation's ranking in three pages, which opens
// the ranking window once, after the last (the container is asked for its movie once); a raid time attack for the
// test maze (no ranked raid), a District 6 list and a tower chapter the client does not know are taken or dropped by
// the ranking manager, and the tower's progress is taken; the answer to taking the reward opens its box. Then a
// tower stage's reward shows the tower panel's clear result, the day's event boosts reach the maze entrance and a
// used coupon's answer is told in a box; last the window's District 6 tab asks for the season-best list. A second
// road opens the window from the quick menu: each tab asks the server for its page's list and draws the answer,
// the raid board's reward pop-up lists its rewards with the player's own reward line, the previous season's tab
// offers the operation's reward, which is taken, and the server's raid ranking result opens its window.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr uint32_t kOperation = 28203;
constexpr int32_t kRankedRaid = 28201;
constexpr int32_t kUnknownChapter = 3;
constexpr int32_t kFirstChapter = 1;

STRankTowerSlot TowerBest(int32_t rank, int32_t myTime, uint8_t classId, const char16_t* name, int32_t time)
{
    STRankTowerSlot slot;
    slot.stageValue = myTime;
    slot.ranker.chapterAndRank = static_cast<int64_t>((static_cast<uint64_t>(rank) << 32) | kFirstChapter);
    slot.ranker.classId = classId;
    slot.ranker.name = name;
    slot.ranker.result = time;
    return slot;
}

// The value the road printed for a member of the ranking window.
std::string Member(const std::string& text, const std::string& path)
{
    const std::string line =
        Testing::LineStartingWith(text, "[player] member GameContainer RankingListDialog." + path + " ");
    return line.empty() ? "(not printed)" : line.substr(line.find(path) + path.size() + 1);
}

// The lines the road printed for a list's data provider, its rows in order.
std::vector<std::string> ProviderRows(const std::string& text, const std::string& list)
{
    std::vector<std::string> rows;
    const std::string prefix = "[player] member GameContainer RankingListDialog." + list + ".dataProvider[";
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
        rows.push_back(text.substr(at + prefix.size(), text.find('\n', at) - at - prefix.size()));
    return rows;
}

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
    peer.OnMessage(
        17, 34,
        [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            to.Send(51, 33, Testing::PeerRecord(Page(kOperation, 101, 100, 0)));
            to.Send(51, 33, Testing::PeerRecord(Page(kOperation, 1, 100, 0)));
            to.Send(51, 33, Testing::PeerRecord(Page(kOperation, 201, 37, 1)));
            STRankTimeAttackList raid;
            raid.mazeId = Testing::kSampleTestMaze;
            to.Send(44, 1, Testing::PeerRecord(raid));
            STRankTimeAttackList board;
            board.mazeId = kRankedRaid;
            board.own.rank = 2;
            board.own.result = 880;
            board.ranks = {STRankTimeAttackInfo{.charId = 92,
                                                .mazeId = kRankedRaid,
                                                .rank = 2,
                                                .classId = 1,
                                                .iconId = 30,
                                                .name = u"Rowan",
                                                .value = 65,
                                                .result = 880},
                           STRankTimeAttackInfo{.charId = 91,
                                                .mazeId = kRankedRaid,
                                                .rank = 1,
                                                .classId = 2,
                                                .iconId = 41,
                                                .name = u"Wren",
                                                .value = 3725,
                                                .result = 990}};
            to.Send(44, 1, Testing::PeerRecord(board));
            STRankTowerList firstChapter;
            firstChapter.chapterId = kFirstChapter;
            firstChapter.slots[0] = TowerBest(1, 75, 2, u"Wren", 70);
            firstChapter.slots[1] = TowerBest(2, 0, 0, u"", 0);
            to.Send(44, 3, Testing::PeerRecord(firstChapter));
            STRankPvpList week;
            week.kind = 1;
            week.own = STRankPvpInfo{.rank = 0, .value = 3};
            week.ranks = {
                STRankPvpInfo{.charId = 93, .rank = 2, .classId = 1, .iconId = 28, .name = u"Ash", .value = 7},
                STRankPvpInfo{.charId = 91, .rank = 1, .classId = 2, .iconId = 41, .name = u"Wren", .value = 12}};
            to.Send(44, 2, Testing::PeerRecord(week));
            STRankTowerList tower;
            tower.chapterId = kUnknownChapter;
            // A chapter the client does not know still numbers the chapters it knows.
            tower.ownValues[0] = 5;
            tower.ownValues[1] = 6;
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
    const std::string clear =
        Testing::LineStartingWith(text, "[player] waited GameContainer: SetInfiniteMazeClearText(");
    ASSERT_FALSE(clear.empty());
    EXPECT_NE(clear.find("u\"Stage cleared\""), std::string::npos) << clear;
    EXPECT_NE(clear.find("u\"On to the next stage\""), std::string::npos) << clear;
    EXPECT_NE(clear.find("u\"01m 15s \""), std::string::npos) << clear;
    EXPECT_NE(text.find("GameContainer: InfiniteMazeClearVisible(true)"), std::string::npos);
    EXPECT_NE(text.find("receive_eSUB_CMD_EVENT_DAY_EVENT_BOOSTER_LIST"), std::string::npos);
    // A used coupon is told in a box.
    EXPECT_NE(text.find("u\"That coupon has been used.\""), std::string::npos);
    // The operation page shows the operation's 237 rankers in rank order, and the player's own line unranked.
    const std::vector<std::string> operation = ProviderRows(text, "OperationPage.RankingList");
    ASSERT_EQ(operation.size(), 237u);
    EXPECT_EQ(operation[0], "0] {txt0: 1, icon0: 0, icon1: 1, txt1: 0, txt2: u\"Ranker\", txt3: 0, txt4: 0, key0: "
                            "1001, label0: u\"Info\"}");
    EXPECT_EQ(operation[236].rfind("236] {txt0: 237, ", 0), 0u) << operation[236];
    EXPECT_EQ(Member(text, "OperationPage.MyInfo.txtMyRank.text"), "u\"-\"") << "not ranked";
    EXPECT_EQ(Member(text, "OperationPage.MyInfo.txtMyRank.textColor"), "10066329");
    EXPECT_EQ(ProviderRows(text, "OperationPage.OperationList"),
              (std::vector<std::string>{"0] {label: u\"Marsh Operation\", id: 28203}"}));
    // The raid page: the ranked raid's board, its rankers by rank with their clear times, and the player's rank.
    EXPECT_EQ(ProviderRows(text, "RaidPage.RaidList"),
              (std::vector<std::string>{"0] {label: u\"Marsh Raid\", id: 28201}"}));
    EXPECT_EQ(ProviderRows(text, "RaidPage.RankingList"),
              (std::vector<std::string>{"0] {txt0: 1, icon0: 2, txt1: 41, txt2: u\"Wren\", txt3: u\"01h 02m 05s \", "
                                        "txt4: 990, key0: 91, label0: u\"Info\"}",
                                        "1] {txt0: 2, icon0: 1, txt1: 30, txt2: u\"Rowan\", txt3: u\"01m 05s \", txt4: "
                                        "880, key0: 92, label0: u\"Info\"}"}));
    EXPECT_EQ(Member(text, "RaidPage.txtMyRank.text"), "u\"2\"");
    EXPECT_EQ(Member(text, "RaidPage.txtMyRank.textColor"), "14141881");
    // The tower page: both chapters, cleared by the tower's progress of 2, and the first chapter's five stages.
    EXPECT_EQ(ProviderRows(text, "SteelGravePage.ChapterList"),
              (std::vector<std::string>{"0] {txt0: u\"The First Stair\", MyProgress: 0, txt1: u\"Progress\", txt2: "
                                        "u\"Cleared\", txt3: u\"Chapter\", txt4: 5, key: 1}",
                                        "1] {txt0: u\"The Second Stair\", MyProgress: 0, txt1: u\"Progress\", txt2: "
                                        "u\"Cleared\", txt3: u\"Chapter\", txt4: 6, key: 2}"}));
    const std::pair<const char*, const char*> kStages[] = {
        {"Stage1.txt1.text", "u\"1\""},        {"Stage1.txt2.text", "u\"01m 15s \""}, {"Stage1.txt3.text", "u\"Wren\""},
        {"Stage1.txt4.text", "u\"01m 10s \""}, {"Stage1.icon0.currentFrame", "2"},    {"Stage1.icon0.visible", "true"},
        {"Stage2.txt1.text", "u\"2\""},        {"Stage2.txt2.text", "u\"00:00:00\""}, {"Stage2.txt3.text", "u\"\""},
        {"Stage2.txt4.text", "u\"\""},         {"Stage2.icon0.visible", "false"}};
    for (const auto& [member, value] : kStages)
        EXPECT_EQ(Member(text, std::string("SteelGravePage.") + member), value) << member;
    EXPECT_EQ(peer.ReceivedOf(44, 3).size(), 1u) << "the tower page asks for its first chapter";
    // The District 6 page: the weekly list, which the server had sent, is drawn without asking again.
    EXPECT_EQ(
        ProviderRows(text, "D6Page.Weekly.RankingList"),
        (std::vector<std::string>{"0] {txt0: 1, icon0: 2, txt1: 41, txt2: u\"Wren\", txt3: 12, label0: u\"Info\"}",
                                  "1] {txt0: 2, icon0: 1, txt1: 28, txt2: u\"Ash\", txt3: 7, label0: u\"Info\"}"}));
    EXPECT_EQ(Member(text, "D6Page.txtMyRanking.text"), "u\"0\"") << "not ranked this week";
    EXPECT_EQ(Member(text, "D6Page.txtMyRanking.textColor"), "10066329");
    // The District 6 tab asks for the season-best list, which the server had not sent.
    const std::vector<Testing::PeerMessage> asked = peer.ReceivedOf(44, 2);
    ASSERT_EQ(asked.size(), 1u);
    Testing::PeerReader request = asked.front().Reader();
    request.U32();
    EXPECT_EQ(request.U8(), 2u) << "the season-best list";
}

STModeMazeRankingInfo SeasonPage(uint8_t season, int32_t myRank, uint8_t rewardFlag)
{
    STModeMazeRankingInfo page = Page(kOperation, 1, 2, 1);
    page.season = season;
    page.myRank = STModeMazeRankLine{.charId = 1, .rank = myRank, .classId = 1, .name = u"Rowan", .flag = rewardFlag};
    return page;
}

TEST_F(RankingRoadTest, TheQuickMenuOpensTheWindowWhosePagesAskTheirListsAndTheRewardIsTaken)
{
    peer.OnMessage(51, 33,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STIntPairFlagInfo request;
                       Testing::ReadPeerRecord(message, request);
                       const bool previous = request.flag == 1;
                       to.Send(51, 33, Testing::PeerRecord(previous ? SeasonPage(1, 3, 1) : SeasonPage(0, 0, 0)));
                   });
    peer.OnMessage(44, 1,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STRankTimeAttackList board;
                       board.mazeId = kRankedRaid;
                       board.own.rank = 4;
                       board.own.result = 610;
                       board.ranks = {STRankTimeAttackInfo{.charId = 91,
                                                           .mazeId = kRankedRaid,
                                                           .rank = 1,
                                                           .classId = 2,
                                                           .iconId = 41,
                                                           .name = u"Wren",
                                                           .value = 3725,
                                                           .result = 990}};
                       to.Send(44, 1, Testing::PeerRecord(board));
                   });
    peer.OnMessage(44, 3,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STRankTowerList chapter;
                       chapter.chapterId = kFirstChapter;
                       chapter.slots[0] = TowerBest(1, 75, 2, u"Wren", 70);
                       to.Send(44, 3, Testing::PeerRecord(chapter));
                   });
    peer.OnMessage(44, 2,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       Testing::PeerReader request = message.Reader();
                       request.U32();
                       STRankPvpList list;
                       list.kind = request.U8();
                       list.own = STRankPvpInfo{.rank = 1, .value = 12};
                       list.ranks = {STRankPvpInfo{
                           .charId = 91, .rank = 1, .classId = 2, .iconId = 41, .name = u"Wren", .value = 12}};
                       to.Send(44, 2, Testing::PeerRecord(list));
                   });
    peer.OnMessage(51, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(51, 34, Testing::PeerRecord(STFourIntInfo{{0, static_cast<int32_t>(kOperation), 0, 0}}));
                       to.Send(
                           48, 4,
                           Testing::PeerRecord(RaidRankerList{{District6RankerInfo{u"Wren", 1, 5000000000, {3, 0, 42}},
                                                               District6RankerInfo{u"Ash", 2, 700, {2, 0, 40}},
                                                               District6RankerInfo{u"Rowan", 3, 0, {1, 0, 38}}}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/ranking-window.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string opened = "[player] GameContainer: UILoad(\".gfx\", \"ranking\")";
    const size_t first = text.find(opened);
    ASSERT_NE(first, std::string::npos) << "the quick menu's button opens the window";
    EXPECT_EQ(text.find(opened, first + 1), std::string::npos);

    // The two operation requests: the current season, then the previous one.
    const std::vector<Testing::PeerMessage> operations = peer.ReceivedOf(51, 33);
    ASSERT_EQ(operations.size(), 2u);
    for (size_t i = 0; i < operations.size(); ++i)
    {
        STIntPairFlagInfo request;
        ASSERT_TRUE(Testing::ReadPeerRecord(operations[i], request));
        EXPECT_EQ(static_cast<uint32_t>(request.valueB), kOperation);
        EXPECT_EQ(request.flag, i) << "the season flag of request " << i;
    }
    const std::vector<std::string> operation = ProviderRows(text, "OperationPage.RankingList");
    ASSERT_GE(operation.size(), 2u);
    EXPECT_EQ(operation[0].rfind("0] {txt0: 1, ", 0), 0u) << operation[0];
    EXPECT_EQ(Member(text, "OperationPage.MyInfo.txtMyRank.text"), "u\"-\"");

    // The raid board's reply redraws the raid page; its pop-up lists both reward rows and marks ranks 2 to 10.
    ASSERT_EQ(peer.ReceivedOf(44, 1).size(), 1u);
    Testing::PeerReader raid = peer.ReceivedOf(44, 1).front().Reader();
    raid.U32();
    EXPECT_EQ(raid.U32(), static_cast<uint32_t>(kRankedRaid));
    EXPECT_EQ(ProviderRows(text, "RaidPage.RankingList"),
              (std::vector<std::string>{"0] {txt0: 1, icon0: 2, txt1: 41, txt2: u\"Wren\", txt3: u\"01h 02m 05s \", "
                                        "txt4: 990, key0: 91, label0: u\"Info\"}"}));
    EXPECT_EQ(Member(text, "RaidPage.txtMyRank.text"), "u\"4\"");
    const std::vector<std::string> rewards = ProviderRows(text, "RaidPopup.RewardList");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].rfind("0] {txt0: u\"1\", txt1: u\"Reed Potion\", txt2: u\"\", iconpath0: "
                               "u\"Icon_Reed_Potion.png\"",
                               0),
              0u)
        << rewards[0];
    EXPECT_EQ(rewards[1].rfind("1] {txt0: u\"2-10\", txt1: u\"Reed Potion * 3\", txt2: u\"Marsh Bench\", iconpath0: "
                               "u\"Icon_Reed_Potion.png\"",
                               0),
              0u)
        << rewards[1];
    const std::string myReward = "[player] waited GameContainer: SetMyRewardInfo(";
    const size_t cleared = text.find(myReward + "u\"\", u\"\", u\"\", u\"\", u\"\", u\"\", u\"\", 0)");
    ASSERT_NE(cleared, std::string::npos);
    const size_t ranked = text.find(myReward + "u\"2-10\", u\"Reed Potion * 3\", u\"Marsh Bench\"", cleared);
    ASSERT_NE(ranked, std::string::npos);
    EXPECT_NE(text.find(", 1)\n", ranked), std::string::npos) << "the second row";

    // The tower tab asks for its first chapter and the District 6 tab for the season-best list; both are drawn.
    ASSERT_EQ(peer.ReceivedOf(44, 3).size(), 1u);
    EXPECT_EQ(Member(text, "SteelGravePage.Stage1.txt3.text"), "u\"Wren\"");
    ASSERT_EQ(peer.ReceivedOf(44, 2).size(), 1u);
    EXPECT_EQ(ProviderRows(text, "D6Page.SeasonBest.RankingList"),
              (std::vector<std::string>{"0] {icon0: 2, icon1: 1, txt0: 41, txt1: u\"Wren\", txt2: 12, label0: "
                                        "u\"Info\"}"}));

    // The previous season offers the reward; taking it asks for the operation's previous season, and the reward
    // given disables the button and opens its box.
    const std::vector<Testing::PeerMessage> taken = peer.ReceivedOf(51, 34);
    ASSERT_EQ(taken.size(), 1u);
    STThreeIntInfo take;
    ASSERT_TRUE(Testing::ReadPeerRecord(taken.front(), take));
    EXPECT_EQ(static_cast<uint32_t>(take.values[1]), kOperation);
    EXPECT_EQ(take.values[2], 1) << "the previous season";
    const std::string visible = "[player] member GameContainer RankingListDialog.OperationPage.btnTakeReward.visible ";
    const size_t current = text.find(visible + "false");
    ASSERT_NE(current, std::string::npos) << "hidden on the current season";
    EXPECT_NE(text.find(visible + "true", current), std::string::npos);
    const std::string enabled = "[player] member GameContainer RankingListDialog.OperationPage.btnTakeReward.enabled ";
    const size_t offered = text.find(enabled + "true");
    ASSERT_NE(offered, std::string::npos);
    const size_t box = text.find("[player] waited GameContainer: OpenMessageBox(", offered);
    ASSERT_NE(box, std::string::npos);
    EXPECT_NE(text.find("u\"The ranking reward is yours.\"", box), std::string::npos);
    EXPECT_NE(text.find(enabled + "false", box), std::string::npos) << "disabled once given";

    // The raid ranking result: its three lines in the message's order, the score above 32 bits in full.
    const size_t result0 = text.find("[player] waited GameContainer: SetDisctict6Ranking(0, 3, 42, u\"Wren\", "
                                     "u\"5000000000\")");
    ASSERT_NE(result0, std::string::npos);
    const size_t result1 =
        text.find("[player] waited GameContainer: SetDisctict6Ranking(1, 2, 40, u\"Ash\", u\"700\")", result0);
    ASSERT_NE(result1, std::string::npos);
    EXPECT_NE(text.find("[player] waited GameContainer: SetDisctict6Ranking(2, 1, 38, u\"Rowan\", u\"0\")", result1),
              std::string::npos);
}
} // namespace
