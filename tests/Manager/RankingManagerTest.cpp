// The ranking lists: the operation pages that show once the last has come, the reward answers, the raid time
// attacks of ranked raid kinds, the tower chapters' states and best, the District 6 lists and the lookups.
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Manager/IRankingView.h"
#include "GameClient/Table/TableRecords.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using RankingCalls = std::vector<std::string>;

// Both ids get a tb_Operation_Info row in the fixture, so Init lists both operations before a page
// has come. Page() fills in kOperation, which leaves kOtherOperation as an entry that exists
// without rankers.
constexpr uint32_t kOperation = 7;
constexpr uint32_t kOtherOperation = 9;
constexpr int32_t kRaid = 30100;      // kind 2
constexpr int32_t kLongRaid = 30101;  // kind 8
constexpr int32_t kDistrict6 = 30102; // kind 5
constexpr uint32_t kRewardSword = 1001;

// Writes each command it receives as one string with its arguments, so a test compares the
// commands, their order and their numbers in a single vector. The two bool queries are answered
// from plain fields and leave no entry in the record.
class RankingRecordingView final : public IRankingView
{
public:
    bool HasInGamePanel() const override { return panel; }
    bool IsRankingDialogOpen() const override { return dialogOpen; }
    void ToggleRankingDialog() override
    {
        // The flag really flips, because the manager's choice for the next finished list depends
        // on it: a closed dialog is toggled open, an open one gets an update instead.
        dialogOpen = !dialogOpen;
        calls.push_back("Toggle");
    }
    void UpdateOperationRankingInfo(uint32_t id) override { calls.push_back("Update " + std::to_string(id)); }
    void RefreshPageIfShown(int32_t page, int32_t key) override
    {
        calls.push_back("Refresh " + std::to_string(page) + " " + std::to_string(key));
    }
    void DisableTakeReward() override { calls.push_back("DisableTakeReward"); }
    void OpenMessageBox(uint16_t popupId) override { calls.push_back("Box " + std::to_string(popupId)); }

    // Hands over the recorded calls and leaves an empty record behind, so each check covers just
    // the calls made since the previous Take.
    RankingCalls Take() { return std::exchange(calls, {}); }

    bool panel = true;
    bool dialogOpen = false;
    RankingCalls calls;
};

tb_Maze_Info Maze(int32_t id, uint8_t kind)
{
    tb_Maze_Info row{};
    row.id = static_cast<uint16_t>(id);
    row.kind = kind;
    return row;
}

// One reward row for a span of ranks in one raid. The value in f3 follows from the id, so row 1
// carries 41. The second item id is 0 and its count is fixed at 2, which lets a test see how a
// reward without a second item is named.
tb_Rank_Reward RewardRow(uint16_t id, int32_t mazeId, uint16_t from, uint16_t to, uint16_t firstCount)
{
    tb_Rank_Reward row{};
    row.id = id;
    row.f2 = static_cast<uint16_t>(mazeId);
    row.f3 = 40u + id;
    row.f4_6 = {from, to, 0};
    row.f7_8 = {kRewardSword, 0};
    row.f9_10 = {firstCount, 2};
    return row;
}

// The chapter's name is found through f2, the id of a UI text: chapter 2 points at text 61002.
// RankingRows supplies the texts 61001 to 61006.
tb_Infinite_Tower Chapter(uint16_t id)
{
    tb_Infinite_Tower row{};
    row.id = id;
    row.f2 = static_cast<uint16_t>(61000 + id);
    return row;
}

// The rows behind the whole fixture: a maze of each kind the tests need, the reward item with its
// name, six chapter names and the season title. The weekly title's text is left out on purpose of
// the fallback test, so adding it here would break that test.
Testing::CharacterTableRows RankingRows()
{
    Testing::CharacterTableRows rows;
    rows.mazes = {Maze(kRaid, 2), Maze(kLongRaid, 8), Maze(kDistrict6, 5)};
    rows.items = {tb_Item{.id = kRewardSword, .Item_Script_ID = 1}};
    tb_item_script swordName{.id = 1};
    swordName.itemName = u"Ranked Sword";
    rows.itemScripts = {swordName};
    for (uint16_t chapter = 1; chapter <= 6; ++chapter)
    {
        tb_UI_String name{.id = static_cast<uint16_t>(61000 + chapter)};
        // Builds the number as a single character, which works for chapters 1 to 9. The loop stops
        // at 6.
        name.text = u"Chapter " + std::u16string(1, static_cast<char16_t>(u'0' + chapter));
        rows.uiStrings.push_back(name);
    }
    tb_UI_String season{.id = 60125};
    season.text = u"Season";
    rows.uiStrings.push_back(season);
    return rows;
}

// The character id follows from the rank, so a lookup by position can be checked against the
// sorted order: rank 237 belongs to character 1237.
STModeMazeRankLine Ranker(int32_t rank)
{
    STModeMazeRankLine line;
    line.charId = static_cast<uint32_t>(1000 + rank);
    line.rank = rank;
    return line;
}

// A page of rankers whose ranks run backwards, so that the stored list only comes out sorted by sorting.
STModeMazeRankingInfo Page(int32_t firstRank, int32_t count, uint8_t lastPage)
{
    STModeMazeRankingInfo page;
    page.leadingValue = 1;
    page.operationId = kOperation;
    // The player's own line takes the page's first rank, so a test can tell which page it was last
    // taken from.
    page.myRank = Ranker(firstRank);
    for (int32_t i = count - 1; i >= 0; --i)
        page.ranks.push_back(Ranker(firstRank + i));
    page.lastPage = lastPage;
    return page;
}

// Id and result both follow from the rank: rank 4 gives character 504 and a result of 240. A wrong
// order or a mixed-up line therefore shows in either value.
STRankTimeAttackInfo RaidRanker(int32_t mazeId, uint16_t rank)
{
    STRankTimeAttackInfo line;
    line.charId = 500u + rank;
    line.mazeId = mazeId;
    line.rank = rank;
    line.result = 60 * rank;
    return line;
}

STRankTowerInfo TowerRanker(int32_t chapterId, int32_t rank, const char16_t* name)
{
    STRankTowerInfo ranker;
    // The rank sits in the upper 32 bits and the chapter in the lower 32, so rank 1 in chapter 3
    // is 4294967296 + 3 = 4294967299. The chapter is cast to an unsigned 32-bit value first, so
    // that a sign extension could not overwrite the rank.
    ranker.chapterAndRank = static_cast<int64_t>((static_cast<uint64_t>(rank) << 32) | static_cast<uint32_t>(chapterId));
    ranker.classId = 3;
    ranker.result = 100 + rank;
    ranker.name = name;
    return ranker;
}

// Sets up the shared manager over freshly written tables for each test. The order counts: the
// tables are written and reloaded first, then Clear drops what an earlier test left in the
// singleton, and Init builds the operation, raid and chapter entries from the rows.
class RankingManagerTest : public ::testing::Test
{
protected:
    RankingManagerTest()
    {
        Testing::WriteTable(tables.Root(), "tb_Operation_Info",
                            std::vector<tb_Operation_Info>{tb_Operation_Info{.id = kOperation},
                                                           tb_Operation_Info{.id = kOtherOperation}});
        // Two rows name kRaid and one names kLongRaid, so three rewards must end up under two
        // raids. kDistrict6 has a maze row but no reward row.
        Testing::WriteTable(tables.Root(), "tb_Rank_Reward",
                            std::vector<tb_Rank_Reward>{RewardRow(1, kRaid, 1, 3, 0x0105), RewardRow(2, kRaid, 4, 10, 1),
                                                        RewardRow(3, kLongRaid, 1, 1, 1)});
        std::vector<tb_Infinite_Tower> chapters;
        for (uint16_t chapter = 1; chapter <= 6; ++chapter)
            chapters.push_back(Chapter(chapter));
        chapters.push_back(Chapter(40)); // its name text is missing: no chapter
        Testing::WriteTable(tables.Root(), "tb_Infinite_Tower", chapters);
        tables.Reload();
        rankings.SetView(&view);
        rankings.Clear();
        rankings.Init();
    }
    ~RankingManagerTest() override
    {
        // The manager outlives the fixture while the view is one of its members. Without taking
        // the view back, the singleton would keep a pointer to a destroyed object.
        rankings.Clear();
        rankings.SetView(nullptr);
    }

    Testing::LogCapture log;
    Testing::CharacterTables tables{RankingRows()};
    RankingRecordingView view;
    CRankingManager& rankings = CRankingManager::GetInstance();
};

TEST_F(RankingManagerTest, AnOperationSentInThreePagesIsShownOnceAfterTheLastWithEveryRankerSorted)
{
    // The pages come out of order, ranks 101 to 200 before 1 to 100, so appending them as they
    // arrive would not give a sorted list. Both carry lastPage 0 and must be stored without a call
    // to the view.
    rankings.ReceiveOperationRankingList(Page(101, 100, 0));
    rankings.ReceiveOperationRankingList(Page(1, 100, 0));
    EXPECT_TRUE(view.Take().empty());
    rankings.ReceiveOperationRankingList(Page(201, 37, 1));
    EXPECT_EQ(view.Take(), (RankingCalls{"Toggle"}));

    const OperationRankingInfo* ranking = rankings.FindOperationRanking(kOperation);
    ASSERT_NE(ranking, nullptr);
    ASSERT_EQ(ranking->ranks.size(), 237u);
    for (size_t i = 0; i < ranking->ranks.size(); ++i)
        ASSERT_EQ(ranking->ranks[i].rank, static_cast<int32_t>(i + 1)) << i;
    // The own line is the one of the page received last, whose first rank is 201. It is replaced
    // by each page, unlike the rankers, which add up to 100 + 100 + 37.
    EXPECT_EQ(ranking->myRank.rank, 201);
    // Positions count from 0, so 236 is the last of the 237 rankers. One past the end answers 0
    // instead of reading outside the list.
    EXPECT_EQ(rankings.GetOperationRankerId(kOperation, 236), 1237u);
    EXPECT_EQ(rankings.GetOperationRankerId(kOperation, 237), 0u);

    // The window already open draws the next list instead of being opened again.
    rankings.ReceiveOperationRankingList(Page(238, 1, 1));
    EXPECT_EQ(view.Take(), (RankingCalls{"Update 7"}));
}

TEST_F(RankingManagerTest, AnOperationNotHeldBeforeTakesTheWholePageAndWithoutThePanelNothingShows)
{
    // Removes the entries Init made, so the page below meets an operation the manager does not
    // hold and has to create it.
    rankings.ClearOperationRankings(false);
    view.panel = false;
    rankings.ReceiveOperationRankingList(Page(1, 3, 1));
    EXPECT_TRUE(view.Take().empty());
    const OperationRankingInfo* ranking = rankings.FindOperationRanking(kOperation);
    ASSERT_NE(ranking, nullptr);
    // As received: without the panel the list is not sorted either.
    ASSERT_EQ(ranking->ranks.size(), 3u);
    EXPECT_EQ(ranking->ranks.front().rank, 3);
    // Taking over the page's list as a whole could also take over its small capacity. The check
    // demands that the full reserve is there for pages still to come.
    EXPECT_GE(ranking->ranks.capacity(), CRankingManager::kOperationRankerReserve);
}

// Clearing has two depths. With true the entries stay and lose their rankers, while other fields
// such as leadingValue keep their values; with false the entries go too, and lookups answer null
// or 0.
TEST_F(RankingManagerTest, KeepingTheOperationsEmptiesTheirListsAndNotKeepingRemovesThem)
{
    rankings.ReceiveOperationRankingList(Page(1, 3, 1));
    std::vector<uint32_t> ids;
    rankings.GetOperationIds(ids);
    // The second id is listed although no page came for it, since the entries stem from the
    // operation table. The position after the last one answers 0.
    EXPECT_EQ(ids, (std::vector<uint32_t>{kOperation, kOtherOperation}));
    EXPECT_EQ(rankings.GetOperationIdAt(1), kOtherOperation);
    EXPECT_EQ(rankings.GetOperationIdAt(2), 0u);

    rankings.ClearOperationRankings(true);
    ASSERT_NE(rankings.FindOperationRanking(kOperation), nullptr);
    EXPECT_TRUE(rankings.FindOperationRanking(kOperation)->ranks.empty());
    EXPECT_EQ(rankings.FindOperationRanking(kOperation)->leadingValue, 1);
    rankings.ClearOperationRankings(false);
    EXPECT_EQ(rankings.FindOperationRanking(kOperation), nullptr);
    EXPECT_EQ(rankings.GetOperationIdAt(0), 0u);
}

// Result 0 disables the take button before its box opens, and the button is touched only when the
// panel exists. The box itself does not depend on the panel. Results 1 and 2 have boxes of their
// own, and 3 leaves the view alone.
TEST_F(RankingManagerTest, TheRewardAnswerOpensTheBoxOfItsResult)
{
    struct Case
    {
        int32_t result;
        bool panel;
        RankingCalls calls;
    };
    const Case kCases[] = {
        {0, true, {"DisableTakeReward", "Box 29121"}},
        {0, false, {"Box 29121"}},
        {1, true, {"Box 29123"}},
        {2, true, {"Box 29122"}},
        {3, true, {}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.result);
        view.panel = c.panel;
        // The result is the fourth number. The other three are distinct and differ from the
        // results used here, so reading the wrong one would open no expected box.
        rankings.ReceiveRankingReward(STFourIntInfo{{11, 12, 13, c.result}});
        EXPECT_EQ(view.Take(), c.calls);
    }
}

// A list is taken by the kind in its maze row: 2 and 8 pass, 5 is refused with the kind in the
// log. A raid without a maze row is refused with its id instead.
TEST_F(RankingManagerTest, OnlyTheTimeAttacksOfRankedRaidKindsAreTakenAndSorted)
{
    struct Case
    {
        const char* name;
        int32_t mazeId;
        bool taken;
        const char* line;
    };
    const Case kCases[] = {
        {"kind 2", kRaid, true, nullptr},
        {"kind 8", kLongRaid, true, nullptr},
        {"kind 5", kDistrict6, false, "ReceiveCasualRaidRankingList Wrong MazeType : [5]"},
        {"no maze row", 30999, false, "ReceiveCasualRaidRankingList Invalid MapID : [30999]"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        log.Clear();
        STRankTimeAttackList list;
        list.mazeId = c.mazeId;
        list.own = RaidRanker(c.mazeId, 4);
        // The ranks arrive as 3, 1, 2 so that neither the given nor the reversed order is sorted.
        // The own line has rank 4 and is kept apart from the rankers.
        list.ranks = {RaidRanker(c.mazeId, 3), RaidRanker(c.mazeId, 1), RaidRanker(c.mazeId, 2)};
        rankings.ReceiveCasualRaidRankingList(list);
        if (c.line)
        {
            EXPECT_TRUE(log.Contains(c.line));
        }
        const CasualRaidRanking* ranking = rankings.FindCasualRaidRanking(c.mazeId);
        if (!c.taken)
        {
            // A refused raid may have no entry at all or an entry without rankers. Both count as
            // not taken.
            if (ranking)
            {
                EXPECT_TRUE(ranking->rankers.empty());
            }
            continue;
        }
        ASSERT_NE(ranking, nullptr);
        EXPECT_EQ(ranking->ownRank, 4);
        EXPECT_EQ(ranking->ownResult, 240);
        EXPECT_EQ(ranking->ownResultPresent, 1);
        ASSERT_EQ(ranking->rankers.size(), 3u);
        EXPECT_EQ(ranking->rankers[0].rank, 1);
        EXPECT_EQ(ranking->rankers[2].rank, 3);
        EXPECT_EQ(rankings.GetCasualRaidRankerId(c.mazeId, 1), 502u);
    }
}

// A new list empties the raid's old rankers first: ranks 1 and 2 are gone and 5 is left. Each
// ranker is then stored by its own mazeId, not by that of the list, so rank 7 lands under
// kLongRaid.
TEST_F(RankingManagerTest, ARaidListReplacesTheLastAndARankerOfAnotherRaidGoesToItsOwnList)
{
    STRankTimeAttackList list;
    list.mazeId = kRaid;
    list.ranks = {RaidRanker(kRaid, 1), RaidRanker(kRaid, 2)};
    rankings.ReceiveCasualRaidRankingList(list);
    list.ranks = {RaidRanker(kRaid, 5), RaidRanker(kLongRaid, 7)};
    rankings.ReceiveCasualRaidRankingList(list);
    ASSERT_EQ(rankings.FindCasualRaidRanking(kRaid)->rankers.size(), 1u);
    EXPECT_EQ(rankings.FindCasualRaidRanking(kRaid)->rankers[0].rank, 5);
    ASSERT_EQ(rankings.FindCasualRaidRanking(kLongRaid)->rankers.size(), 1u);
    EXPECT_EQ(rankings.FindCasualRaidRanking(kLongRaid)->rankers[0].rank, 7);
}

// Init groups the reward rows by raid. kRaid appears in two rows but once among the ids, with two
// rewards, for ranks 1 to 3 and 4 to 10.
TEST_F(RankingManagerTest, TheRaidsAreThoseOfTheRewardRowsWithTheirRewards)
{
    std::vector<int32_t> ids;
    rankings.GetCasualRaidMazeIds(ids);
    EXPECT_EQ(ids, (std::vector<int32_t>{kRaid, kLongRaid}));
    EXPECT_EQ(rankings.GetCasualRaidMazeIdAt(2), 0);
    const CasualRaidRanking* ranking = rankings.FindCasualRaidRanking(kRaid);
    ASSERT_NE(ranking, nullptr);
    ASSERT_EQ(ranking->rewards.size(), 2u);
    const CasualRaidReward& first = ranking->rewards[0];
    EXPECT_EQ(first.value, 41);
    EXPECT_EQ(first.rankFrom, 1);
    EXPECT_EQ(first.rankTo, 3);
    EXPECT_EQ(first.itemCount1, 5); // the low byte of 0x0105
    EXPECT_EQ(first.itemCount2, 2);
    EXPECT_EQ(first.itemName1, u"Ranked Sword");
    EXPECT_EQ(first.itemName2, u"");
    // Two ways to find no ranker, both answered with 0: a known raid whose list has not come yet,
    // and a raid without an entry.
    EXPECT_EQ(rankings.GetCasualRaidRankerId(kRaid, 0), 0u);
    EXPECT_EQ(rankings.GetCasualRaidRankerId(31000, 0), 0u);
}

TEST_F(RankingManagerTest, UntilTheListsArePreparedTheTimeAttackTowerAndDistrictListsAreIgnored)
{
    // Undoes the fixture's Init. From here each list must be dropped without creating an entry,
    // because the lookups below expect null.
    rankings.Clear();
    EXPECT_FALSE(rankings.IsInitialised());
    STRankPvpList pvp;
    pvp.kind = 1;
    rankings.ReceivePvPRanking(&pvp);
    STRankTowerList tower;
    tower.chapterId = 1;
    rankings.ReceiveInfiniteTowerRanking(&tower);
    STRankTimeAttackList raid;
    raid.mazeId = kRaid;
    rankings.ReceiveCasualRaidRankingList(raid);
    EXPECT_EQ(rankings.FindPvPRanking(1), nullptr);
    EXPECT_EQ(rankings.FindTowerChapter(1), nullptr);
    EXPECT_EQ(rankings.FindCasualRaidRanking(kRaid), nullptr);
    // The operation pages are not held back.
    rankings.ReceiveOperationRankingList(Page(1, 2, 1));
    EXPECT_NE(rankings.FindOperationRanking(kOperation), nullptr);
}

// The progress is the number of the last cleared chapter. Chapters up to it get state 0, the next
// one gets 1 and those beyond get 2, so progress 3 gives 0, 0, 0, 1, 2, 2.
TEST_F(RankingManagerTest, TowerProgressThreeClearsChaptersOneToThreeAndMakesFourCurrent)
{
    rankings.ReceiveInfiniteTowerInfo(3);
    const int32_t kExpected[] = {0, 0, 0, 1, 2, 2};
    for (int32_t chapter = 1; chapter <= 6; ++chapter)
    {
        SCOPED_TRACE(chapter);
        ASSERT_NE(rankings.FindTowerChapter(chapter), nullptr);
        EXPECT_EQ(rankings.FindTowerChapter(chapter)->state, kExpected[chapter - 1]);
    }
    EXPECT_EQ(rankings.FindTowerChapter(40), nullptr);
    EXPECT_EQ(rankings.GetTowerChapterIdAt(5), 6);
    EXPECT_EQ(rankings.GetTowerChapterIdAt(6), 0);
    EXPECT_EQ(rankings.FindTowerChapter(2)->name, u"Chapter 2");
}

// A ranker goes to the slot of its rank minus one, in the chapter packed into its own number. Rank
// 2 thus fills slot 1 although it is sent first, rank 6 has no slot among the five, and a ranker
// of unknown chapter 9 is dropped.
TEST_F(RankingManagerTest, ATowerChapterTakesItsBestByRankAndIgnoresARankOfSix)
{
    STRankTowerList list;
    list.chapterId = 2;
    for (size_t i = 0; i < list.ownValues.size(); ++i)
        list.ownValues[i] = static_cast<int32_t>(10 + i);
    list.slots[0] = {71, TowerRanker(2, 2, u"Ria")};
    list.slots[1] = {72, TowerRanker(2, 6, u"Six")};
    list.slots[2] = {73, TowerRanker(3, 1, u"Elsewhere")};
    list.slots[3] = {74, TowerRanker(2, 1, u"Ash")};
    list.slots[4] = {75, TowerRanker(9, 1, u"Nowhere")};
    rankings.ReceiveInfiniteTowerRanking(&list);

    const TowerChapterRanking* chapter = rankings.FindTowerChapter(2);
    ASSERT_NE(chapter, nullptr);
    // The stage values are kept in the order sent, even where the ranker sent beside them went
    // elsewhere or was dropped.
    EXPECT_EQ(chapter->stageValues, (std::array<uint32_t, 5>{71, 72, 73, 74, 75}));
    EXPECT_EQ(chapter->slots[0], (TowerRankerSlot{1, 1, 3, 0, 101, u"Ash", u""}));
    EXPECT_EQ(chapter->slots[1], (TowerRankerSlot{1, 1, 3, 0, 102, u"Ria", u""}));
    for (size_t slot = 2; slot < 5; ++slot)
        EXPECT_EQ(chapter->slots[slot], TowerRankerSlot{}) << slot;
    // A ranker of another chapter fills that chapter's slot.
    EXPECT_EQ(rankings.FindTowerChapter(3)->slots[0].name, u"Elsewhere");
    // ownValues holds one value per chapter from chapter 1 on, so value i, which is 10 + i,
    // belongs to chapter i + 1. All chapters receive theirs, not just chapter 2, which the list is
    // for.
    for (int32_t id = 1; id <= 6; ++id)
        EXPECT_EQ(rankings.FindTowerChapter(id)->ownValue, 9 + id) << id;
}

// Chapter 99 is logged as invalid, yet the own values are still handed out to the known chapters.
// The null list at the end has no expectation of its own: the call merely has to return.
TEST_F(RankingManagerTest, ATowerListForAnUnknownChapterStillGivesTheOwnValues)
{
    STRankTowerList list;
    list.chapterId = 99;
    list.ownValues.fill(5);
    rankings.ReceiveInfiniteTowerRanking(&list);
    EXPECT_TRUE(log.Contains("BeginSteelGraveChapterRankerInfo Invalid MapID : [99]"));
    EXPECT_EQ(rankings.FindTowerChapter(6)->ownValue, 5);
    rankings.ReceiveInfiniteTowerRanking(nullptr);
}

// Kinds 1 and 2 have an entry each, and kind 3 must not create one. The ranks come as 2, 3, 1, and
// with ids of 90 + rank the sorted list starts with 91 and ends with 93.
TEST_F(RankingManagerTest, ADistrictListOfKindOneOrTwoIsSortedAndMarkedLoaded)
{
    struct Case
    {
        uint8_t kind;
        bool taken;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}})
    {
        SCOPED_TRACE(int{c.kind});
        STRankPvpList list;
        list.kind = c.kind;
        list.own.rank = 12;
        list.own.value = 34;
        for (uint16_t rank : {uint16_t{2}, uint16_t{3}, uint16_t{1}})
            list.ranks.push_back(STRankPvpInfo{.charId = 90u + rank, .rank = rank});
        rankings.ReceivePvPRanking(&list);
        const PvPRanking* ranking = rankings.FindPvPRanking(c.kind);
        if (!c.taken)
        {
            EXPECT_EQ(ranking, nullptr);
            EXPECT_EQ(rankings.GetPvPRankerId(c.kind, 0), 0u);
            continue;
        }
        ASSERT_NE(ranking, nullptr);
        EXPECT_EQ(ranking->loaded, 1);
        EXPECT_EQ(ranking->ownRank, 12);
        EXPECT_EQ(ranking->ownValue, 34);
        EXPECT_EQ(rankings.GetPvPRankerId(c.kind, 0), 91u);
        EXPECT_EQ(rankings.GetPvPRankerId(c.kind, 2), 93u);
        EXPECT_EQ(rankings.GetPvPRankerId(c.kind, 3), 0u);
    }
    rankings.ReceivePvPRanking(nullptr);
}

// The first number of a refresh is the page, 1 for raids, 2 for the tower and 3 for the district.
// The second is the maze id, chapter or kind the stored list belongs to.
TEST_F(RankingManagerTest, EveryStoredRaidTowerAndDistrictListAsksItsPageToRedrawAndADroppedOneDoesNot)
{
    STRankTimeAttackList raid;
    raid.mazeId = kRaid;
    raid.ranks = {RaidRanker(kRaid, 1)};
    rankings.ReceiveCasualRaidRankingList(raid);
    EXPECT_EQ(view.Take(), (RankingCalls{"Refresh 1 30100"}));
    // The list still carries a ranker of kRaid, but its own mazeId now names an unranked kind.
    // That alone is enough to drop it, so no page is redrawn.
    raid.mazeId = kDistrict6;
    rankings.ReceiveCasualRaidRankingList(raid);
    EXPECT_TRUE(view.Take().empty()) << "a raid of an unranked kind";

    STRankTowerList tower;
    tower.chapterId = 2;
    rankings.ReceiveInfiniteTowerRanking(&tower);
    EXPECT_EQ(view.Take(), (RankingCalls{"Refresh 2 2"}));

    STRankPvpList pvp;
    for (uint8_t kind : {uint8_t{2}, uint8_t{3}, uint8_t{1}})
    {
        pvp.kind = kind;
        rankings.ReceivePvPRanking(&pvp);
    }
    // Kind 3 was sent between the other two and leaves no trace. The refreshes keep the order of
    // arrival.
    EXPECT_EQ(view.Take(), (RankingCalls{"Refresh 3 2", "Refresh 3 1"}));
}

// Init creates both district entries with their titles before a list has come, which is why loaded
// is still 0. The season title comes from text 60125, the weekly one from the manager's own
// fallback.
TEST_F(RankingManagerTest, TheWeeklyTitleFallsBackWhenItsTextIsMissing)
{
    EXPECT_EQ(rankings.FindPvPRanking(CRankingManager::kWeeklyPvP)->title, u"주간랭킹");
    EXPECT_EQ(rankings.FindPvPRanking(CRankingManager::kSeasonPvP)->title, u"Season");
    EXPECT_EQ(rankings.FindPvPRanking(CRankingManager::kWeeklyPvP)->loaded, 0);
}
} // namespace
