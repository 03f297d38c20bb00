// The ranking window: the movie's tab report selects the page and the page's first list (a tab already shown
// changes nothing), the raid and battle-operation switches of the server enable the window, closing it only when
// both are off, and the pages draw the manager's lists as rows of the lists' data providers: the operation and
// raid boards with the player's own line, the tower's chapters and stages, the District 6 lists; the season change
// holds the window for five seconds at most, and the close key hides the reward pop-up first.
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Scene/ServerOptionWindows.h"
#include "GameClient/System/RankingView.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The tests drive the window from three sides: the panel toggles it, the movie's external calls
// report tabs and choices, and records go straight into the ranking manager's Receive functions.
// What the window then wrote is read back out of the movie's values. Most tests that need a list
// hand it over before OpenWindow and report a tab after it, because reporting the tab draws the
// page. The ranking and option managers are singletons, so SetUp and TearDown both bring them back
// to a known state.
constexpr const char* kRankingRoot = RankingListDialog_cl::kRootClip;
constexpr uint32_t kWindowOperation = 30200;
constexpr int32_t kWindowRaid = 30100;        // kind 2, named in lists
constexpr int32_t kWindowSecondRaid = 30101;  // kind 8, named in lists
constexpr int32_t kWindowUnnamedRaid = 30102; // kind 2, without a list name
constexpr uint16_t kWindowListNameText = 61100;

// The row starts zeroed and only three columns are filled. The table's id is 16 bits wide, so a
// test id must stay at or below 65535. A listName of 0 means the maze has no list name.
tb_Maze_Info NamedMaze(int32_t id, uint8_t kind, uint16_t listName)
{
    tb_Maze_Info row{};
    row.id = static_cast<uint16_t>(id);
    row.kind = kind;
    row.textId28 = listName;
    return row;
}

// f2 carries the maze id that the reward row belongs to, cut to 16 bits like the maze's own id.
tb_Rank_Reward BoardRow(uint16_t id, int32_t mazeId)
{
    tb_Rank_Reward row{};
    row.id = id;
    row.f2 = static_cast<uint16_t>(mazeId);
    return row;
}

// The list names use consecutive text ids, 61100 to 61102, and the fixture's constructor must
// supply a text for each. The unnamed raid is of the same kind as the first one, so only its
// missing name can explain its absence from a list.
Testing::CharacterTableRows RankingWindowRows()
{
    Testing::CharacterTableRows rows;
    rows.mazes = {NamedMaze(kWindowRaid, 2, kWindowListNameText),
                  NamedMaze(kWindowSecondRaid, 8, kWindowListNameText + 1), NamedMaze(kWindowUnnamedRaid, 2, 0),
                  NamedMaze(static_cast<int32_t>(kWindowOperation), 0, kWindowListNameText + 2)};
    return rows;
}

// seconds goes to value, which the raid page draws as a clear time, and score goes to result.
// Class 3 and icon 50 are the same in each line, so expected rows differ only by rank, name, time,
// score and id.
STRankTimeAttackInfo RaidLine(uint32_t id, uint16_t rank, const char16_t* name, int32_t seconds, int32_t score)
{
    return STRankTimeAttackInfo{.charId = id,
                                .mazeId = kWindowRaid,
                                .rank = rank,
                                .classId = 3,
                                .iconId = 50,
                                .name = name,
                                .value = seconds,
                                .result = score};
}

// Holds the written tables, the two managers and the window found in the panel. GoogleTest builds
// a new fixture for each test, but the managers and the dialog's static time format outlive it,
// which is why TearDown undoes what SetUp attached.
class RankingListDialogTest : public Testing::InGamePanelFixture
{
protected:
    // Tables and texts are prepared in the constructor, which GoogleTest runs before SetUp, so
    // they are in place when SetUp calls the manager's Init.
    RankingListDialogTest()
    {
        // The operation has the same id as the fourth maze row, and that row gives it the list
        // name "Operation".
        Testing::WriteTable(tables.Root(), "tb_Operation_Info",
                            std::vector<tb_Operation_Info>{tb_Operation_Info{.id = kWindowOperation}});
        Testing::WriteTable(tables.Root(), "tb_Rank_Reward",
                            std::vector<tb_Rank_Reward>{BoardRow(1, kWindowRaid), BoardRow(2, kWindowSecondRaid),
                                                        BoardRow(3, kWindowUnnamedRaid)});
        // f2 is the text id of the chapter's title: chapter 1 reads 61201, "First Stair".
        Testing::WriteTable(tables.Root(), "tb_Infinite_Tower",
                            std::vector<tb_Infinite_Tower>{tb_Infinite_Tower{.id = 1, .f2 = 61201},
                                                           tb_Infinite_Tower{.id = 2, .f2 = 61202}});
        // The three tables above were written after the tables member was built, so they must be
        // loaded again to be seen.
        tables.Reload();
        // 769 to 771 are the unit suffixes of a clear time, and 60140 to 60142 the states of a
        // tower chapter. A test that changes a text later has to call uiText.Load() itself, as the
        // District 6 test does.
        for (const auto& [id, text] :
             std::initializer_list<std::pair<uint16_t, const char16_t*>>{{kWindowListNameText, u"Raid One"},
                                                                         {kWindowListNameText + 1, u"Raid Two"},
                                                                         {kWindowListNameText + 2, u"Operation"},
                                                                         {61201, u"First Stair"},
                                                                         {61202, u"Second Stair"},
                                                                         {769, u"s"},
                                                                         {770, u"m"},
                                                                         {771, u"h"},
                                                                         {60116, u"Info"},
                                                                         {60142, u"Cleared"},
                                                                         {60140, u"Current"},
                                                                         {60141, u"Locked"},
                                                                         {60104, u"Rankings"}})
            uiStrings[id] = text;
    }
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // Clear drops the lists an earlier test left in the singleton, and Init sets it up again
        // from this test's tables. A test that rewrites a table or a text has to repeat the pair.
        rankings.Clear();
        rankings.Init();
        // The view carries a change in the manager to the window. Without it a reply would be
        // stored but an open page would not be redrawn.
        rankings.SetView(&RankingView::GetInstance());
        // A static function pointer of the dialog, shared by its instances, so it stays set until
        // TearDown puts it back to null.
        RankingListDialog_cl::SetTimeTextFormat(&FormatClearTime);
        // The sample movie must be registered before OpenWindow, whose first toggle loads it.
        movies.RegisterMovieScript("ranking.gfx", Testing::SampleMovie("ranking"));
        // The option manager is restarted and its old listeners removed before its view is
        // attached, so switches set by an earlier test cannot reach this window.
        options.Release();
        options.Init();
        options.ClearListeners();
        options.SetView(&ServerOptionWindows::GetInstance());
        Activate();
        PumpAndUpdate();
        ranking = panel->Find<RankingListDialog_cl>();
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests use the
        // pointer without checking it again.
        ASSERT_NE(ranking, nullptr);
    }
    // The views are detached before the base fixture takes the panel down, so that the managers no
    // longer report to windows while these go away.
    void TearDown() override
    {
        RankingListDialog_cl::SetTimeTextFormat(nullptr);
        // One test changes to the previous season. The choice is put back here so that the next
        // test starts in the current one.
        rankings.SetPreviousSeason(false);
        rankings.Clear();
        rankings.SetView(nullptr);
        options.SetView(nullptr);
        options.ClearListeners();
        // Release and Init bring the options back to their starting state for tests of other
        // fixtures that use the same singleton.
        options.Release();
        options.Init();
        InGamePanelFixture::TearDown();
    }
    // The window's movie loads on its first opening; the movie's clip starts hidden, as the window does.
    void OpenWindow()
    {
        // The first toggle is only there to start the load, so its result is not checked.
        panel->Toggle(RankingListDialog_cl::kDialogType, nullptr);
        PumpAndUpdate();
        PumpAndUpdate();
        ASSERT_TRUE(ranking->HasFlashRoot());
        // Toggle turns the present state around. Hiding the window first makes the second toggle
        // an opening; with the window still visible it would close it.
        ranking->SetVisible(false);
        ASSERT_TRUE(panel->Toggle(RankingListDialog_cl::kDialogType, nullptr));
        ASSERT_TRUE(ranking->IsOpen());
    }
    void ReportTab(int32_t page) const
    {
        // Script numbers are doubles, so the page index is converted before it is handed over as
        // the movie would send it.
        Container()->CallExternal("ChangeRankingTab", {ScaleformScriptArg(static_cast<double>(page))});
    }
    // For callbacks with one number, such as a list position, a season or a ranking kind. The
    // meaning of the argument depends on the method named.
    void MovieCalls(const char* method, int32_t argument) const
    {
        Container()->CallExternal(method, {ScaleformScriptArg(static_cast<double>(argument))});
    }
    // The rows a list shows, one described row each.
    std::vector<std::string> Rows(const std::string& list) const
    {
        std::vector<std::string> rows;
        // The rows are read from the data provider the dialog set, not from anything drawn. A
        // provider of length 0 gives an empty vector, which the tests take as a list with nothing
        // shown.
        const VScaleformValue provider = Member(list + ".dataProvider");
        for (uint32_t i = 0; i < provider.GetArraySize(); ++i)
        {
            VScaleformValue row;
            provider.GetElement(i, row);
            rows.push_back(DescribeContents(row));
        }
        return rows;
    }
    // The path is relative to the window's root clip and may pass through several clips, as in
    // "RaidPage.txtMyRank.text".
    VScaleformValue Member(const std::string& path) const
    {
        VScaleformValue value;
        ranking->GetMovieValue(kRankingRoot).GetMember(path, value);
        return value;
    }
    // The starting point for the switch test: each option byte is 1, and the test sets single ones
    // to 0.
    static std::array<uint8_t, CServerOptionManager::kOptionCount> AllOn()
    {
        std::array<uint8_t, CServerOptionManager::kOptionCount> values{};
        values.fill(1);
        return values;
    }

    // Built before the constructor's body runs, which writes further tables below its Root(). It
    // must stay declared as a member, since the files are needed for the whole test.
    Testing::CharacterTables tables{RankingWindowRows()};
    CRankingManager& rankings = CRankingManager::GetInstance();
    CServerOptionManager& options = CServerOptionManager::GetInstance();
    // Null until SetUp finds the window. The panel holds the dialog, and the test only points at
    // it.
    RankingListDialog_cl* ranking = nullptr;
};

TEST_F(RankingListDialogTest, TheReportedTabSelectsItsPagesFirstListAndTheSameTabAgainNothing)
{
    OpenWindow();
    EXPECT_EQ(ranking->GetCurrentPage(), RankingListDialog_cl::kNoPage) << "no page before the movie reports one";
    // The District 6 report must do two things: mark category button 0 and select list id 2.
    // Button position and list id are different numbers, so neither can stand in for the other.
    ReportTab(RankingListDialog_cl::kDistrict6Page);
    EXPECT_EQ(ranking->GetCurrentPage(), RankingListDialog_cl::kDistrict6Page);
    EXPECT_TRUE(Member("D6Page.btnCategory0.selected").GetBool());
    EXPECT_EQ(ranking->GetSelectedId(), 2) << "the season-best list";
    // A chapter chosen before, which the tab's first report starts over.
    ranking->GetMovieValue(kRankingRoot).SetMember("SteelGravePage.ChapterList.selectedIndex", VScaleformValue(3));
    ReportTab(RankingListDialog_cl::kTowerPage);
    EXPECT_EQ(ranking->GetCurrentPage(), RankingListDialog_cl::kTowerPage);
    // The index was 3 before the report, so the 0 can only come from the page being started over.
    EXPECT_EQ(Member("SteelGravePage.ChapterList.selectedIndex").GetNumber(), 0.0);
    // The 4 is just a mark written into the movie, beyond the two chapters of the table. If the
    // repeated report ran the selection again, it would turn back to 0.
    ranking->GetMovieValue(kRankingRoot).SetMember("SteelGravePage.ChapterList.selectedIndex", VScaleformValue(4));
    ReportTab(RankingListDialog_cl::kTowerPage);
    EXPECT_EQ(Member("SteelGravePage.ChapterList.selectedIndex").GetNumber(), 4.0) << "the tab shown already";
}

TEST_F(RankingListDialogTest, TheWindowStaysUsableWhileEitherSwitchIsOnAndClosesWhenBothGoOff)
{
    OpenWindow();
    std::array<uint8_t, CServerOptionManager::kOptionCount> values = AllOn();
    // Only the raid byte is cleared, and the same array is used again below. The second
    // ApplyServerOptions therefore sends both switches as 0.
    values[CServerOptionManager::kRaidOption] = 0;
    options.ApplyServerOptions(values);
    EXPECT_TRUE(ranking->GetEnable()) << "the battle operations are still on";
    EXPECT_TRUE(ranking->IsOpen());
    values[CServerOptionManager::kBattleOperationOption] = 0;
    options.ApplyServerOptions(values);
    EXPECT_FALSE(ranking->GetEnable());
    EXPECT_FALSE(ranking->IsOpen()) << "both off close the open window";
    // The switches coming back enable the window again. Whether it also opens by itself is not
    // checked here.
    options.ApplyServerOptions(AllOn());
    EXPECT_TRUE(ranking->GetEnable());
}

TEST_F(RankingListDialogTest, TheSelectorListsNameTheirMazesLeaveNoGapAndLowerTheirRowCount)
{
    OpenWindow();
    EXPECT_EQ(Member("titleMc.txt.text"), VScaleformValue(u"Rankings"));
    EXPECT_EQ(Rows("RaidPage.RaidList"),
              (std::vector<std::string>{"{label: u\"Raid One\", id: 30100}", "{label: u\"Raid Two\", id: 30101}"}))
        << "the raid without a list name is left out";
    // The row count follows the entries: two named raids give 2, so the list shows no blank line
    // for the third raid.
    EXPECT_EQ(Member("RaidPage.RaidList.rowCount").GetNumber(), 2.0);
    EXPECT_EQ(Rows("OperationPage.OperationList"), (std::vector<std::string>{"{label: u\"Operation\", id: 30200}"}));
    // The movie records the calls made on the root clip. OpenWindow toggles twice, but exactly
    // four SetVisibleTab calls are expected, one for each tab; setting them again would give
    // eight.
    const std::vector<ScaleformInvocation> tabs =
        ranking->GetMovieValue(kRankingRoot).GetMovie()->InvocationsOn(kRankingRoot);
    EXPECT_EQ(
        std::count_if(tabs.begin(), tabs.end(), [](const auto& call) { return call.function == "SetVisibleTab"; }), 4);
}

// Covers the page's whole life: a board stored before the opening, a choice that hits nothing, a
// choice of an empty board, and a reply that arrives for a board not on screen.
TEST_F(RankingListDialogTest, TheRaidPageDrawsTheBoardByRankWithClearTimesAndThePlayersOwnLine)
{
    STRankTimeAttackList board;
    board.mazeId = kWindowRaid;
    // The lines arrive as rank 2, then rank 1, so the expected order proves sorting. 3725 seconds
    // is 1 * 3600 + 2 * 60 + 5, drawn as "01h 02m 05s "; 59 seconds has no hours or minutes and is
    // drawn as "59s ". Each unit ends in a blank, the last one too.
    board.ranks = {RaidLine(72, 2, u"Ash", 59, 400), RaidLine(71, 1, u"Wren", 3725, 500)};
    rankings.ReceiveCasualRaidRankingList(board);
    OpenWindow();
    ReportTab(RankingListDialog_cl::kRaidPage);
    EXPECT_EQ(
        Rows("RaidPage.RankingList"),
        (std::vector<std::string>{
            "{txt0: 1, icon0: 3, txt1: 50, txt2: u\"Wren\", txt3: u\"01h 02m 05s \", txt4: 500, key0: 71, label0: "
            "u\"Info\"}",
            "{txt0: 2, icon0: 3, txt1: 50, txt2: u\"Ash\", txt3: u\"59s \", txt4: 400, key0: 72, label0: u\"Info\"}"}));
    // The board's own record was not filled in, so the player counts as unranked: a fixed text
    // takes the place of the number, and rank and score are both grey.
    EXPECT_EQ(Member("RaidPage.txtMyRank.text"), VScaleformValue(u"순위없음"));
    EXPECT_EQ(Member("RaidPage.txtMyRank.textColor").GetInt(), 0x999999);
    EXPECT_EQ(Member("RaidPage.txtMyScore.textColor").GetInt(), 0x999999);

    // A position past the boards' end selects nothing; the second board, not loaded, draws its empty list.
    MovieCalls("onSelectRankingRaid", 5);
    EXPECT_EQ(ranking->GetSelectedId(), 0);
    // The selected id became 0, but the page keeps the two rows of the board drawn last. A failed
    // choice does not clear the list.
    EXPECT_EQ(Rows("RaidPage.RankingList").size(), 2u);
    MovieCalls("onSelectRankingRaid", 1);
    EXPECT_EQ(ranking->GetSelectedId(), kWindowSecondRaid);
    EXPECT_TRUE(Rows("RaidPage.RankingList").empty());
    // A reply for a board not shown changes nothing on screen; the shown board's reply is drawn.
    rankings.ReceiveCasualRaidRankingList(board);
    EXPECT_TRUE(Rows("RaidPage.RankingList").empty());
}

// Zero is a valid chapter key here, so code that walks the chapters cannot use it to mean "no
// chapter" or "start again".
TEST_F(RankingListDialogTest, ATowerChapterKeyedZeroIsListedOnceAndTheListEnds)
{
    // Replaces the fixture's tower table. Reload, Clear and Init must follow in this order before
    // the window opens, or the manager would still hold chapters 1 and 2.
    Testing::WriteTable(tables.Root(), "tb_Infinite_Tower",
                        std::vector<tb_Infinite_Tower>{tb_Infinite_Tower{.id = 0, .f2 = 61201},
                                                       tb_Infinite_Tower{.id = 2, .f2 = 61202}});
    tables.Reload();
    rankings.Clear();
    rankings.Init();
    OpenWindow();
    ReportTab(RankingListDialog_cl::kTowerPage);
    const std::vector<std::string> rows = Rows("SteelGravePage.ChapterList");
    // Exactly two rows: the walk neither stops at key 0 nor meets it a second time.
    ASSERT_EQ(rows.size(), 2u);
    // The key is the last member of a described row. Including the closing brace makes the match
    // cover the whole number, so "key: 2}" would not accept 20.
    EXPECT_NE(rows[0].find("key: 0}"), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find("key: 2}"), std::string::npos) << rows[1];
}

TEST_F(RankingListDialogTest, TheTowerPageListsTheChaptersAndFillsTheFiveStagesOfTheChosenOne)
{
    // With 1 received, chapter 1 reads "Cleared" with MyProgress 0 and chapter 2 reads "Current"
    // with MyProgress 1.
    rankings.ReceiveInfiniteTowerInfo(1);
    STRankTowerList tower;
    tower.chapterId = 1;
    // Matched to the chapters by position: 7 lands in the first row's txt4 and 8 in the second's.
    tower.ownValues = {7, 8};
    tower.slots[0].stageValue = 65;
    // Two numbers packed in 64 bits, here 1 in the upper and 1 in the lower half. The cast to
    // int64_t has to come before the shift, since shifting a 32-bit int by 32 is undefined.
    tower.slots[0].ranker.chapterAndRank = (int64_t{1} << 32) | 1;
    tower.slots[0].ranker.classId = 4;
    tower.slots[0].ranker.name = u"Wren";
    tower.slots[0].ranker.result = 50;
    rankings.ReceiveInfiniteTowerRanking(&tower);
    OpenWindow();
    ReportTab(RankingListDialog_cl::kTowerPage);
    EXPECT_EQ(
        Rows("SteelGravePage.ChapterList"),
        (std::vector<std::string>{
            "{txt0: u\"First Stair\", MyProgress: 0, txt1: u\"\", txt2: u\"Cleared\", txt3: u\"\", txt4: 7, key: 1}",
            "{txt0: u\"Second Stair\", MyProgress: 1, txt1: u\"\", txt2: u\"Current\", txt3: u\"\", txt4: 8, key: "
            "2}"}));
    // Slot 0 is drawn as Stage1: its stageValue 65 becomes "01m 05s " and the ranker's result 50
    // becomes "50s ". Stage2 has no ranker, so its time is the fixed "00:00:00", its other time is
    // empty and its class icon is hidden. Stage5 still shows its number.
    const struct
    {
        const char* member;
        VScaleformValue value;
    } kStages[] = {{"Stage1.txt1.text", u"1"},        {"Stage1.txt2.text", u"01m 05s "},
                   {"Stage1.txt3.text", u"Wren"},     {"Stage1.txt4.text", u"50s "},
                   {"Stage1.icon0.currentFrame", 4},  {"Stage1.icon0.visible", true},
                   {"Stage2.txt2.text", u"00:00:00"}, {"Stage2.txt4.text", u""},
                   {"Stage2.icon0.visible", false},   {"Stage5.txt1.text", u"5"}};
    for (const auto& stage : kStages)
        EXPECT_EQ(Member(std::string("SteelGravePage.") + stage.member), stage.value) << stage.member;
}

TEST_F(RankingListDialogTest, TheDistrictListsDrawWeeklyAndSeasonRowsWithTheScrollBarOnlyWhenTheyDoNotFit)
{
    // The button's text is taken away before the texts load again, and the manager is started anew
    // after that. The rows must then carry a single blank as their label, not an empty string.
    uiStrings.erase(60116);
    uiText.Load();
    rankings.Clear();
    rankings.Init();
    STRankPvpList season;
    season.kind = CRankingManager::kSeasonPvP;
    season.own = STRankPvpInfo{.rank = 3, .value = 9};
    // The ranks arrive as 3, 1, 2, and value is 10 - rank, so rank 1 has 9. After sorting, the
    // first row must show icon1 1 and txt2 9.
    for (uint16_t rank : {3, 1, 2})
        season.ranks.push_back(STRankPvpInfo{
            .charId = 80u + rank, .rank = rank, .classId = 2, .iconId = 60, .name = u"P", .value = 10 - rank});
    rankings.ReceivePvPRanking(&season);
    OpenWindow();
    // A season list of two rows, so that three rankers do not fit.
    ranking->GetMovieValue(kRankingRoot).SetMember("D6Page.SeasonBest.RankingList.rowCount", VScaleformValue(2));
    // The row count is changed before the tab is reported because the page compares it with the
    // number of rankers while drawing: 3 rows against 2 shows the scroll bar.
    ReportTab(RankingListDialog_cl::kDistrict6Page);
    const std::vector<std::string> rows = Rows("D6Page.SeasonBest.RankingList");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "{icon0: 2, icon1: 1, txt0: 60, txt1: u\"P\", txt2: 9, label0: u\" \"}")
        << "by rank, the label a blank without its text";
    EXPECT_TRUE(Member("D6Page.SeasonBest.scroll.visible").GetBool()) << "three rows in a list of two";
    EXPECT_EQ(Member("D6Page.txtMyRanking.text"), VScaleformValue(u"3"));
    // The colour of a ranked player's line. The weekly list further down uses the grey of the
    // unranked.
    EXPECT_EQ(Member("D6Page.txtMyRanking.textColor").GetInt(), 0xD7C9B9);

    // The week's list, not held: nothing drawn until the reply, which is drawn while its kind is selected.
    MovieCalls("onSelectRankingPvP", CRankingManager::kWeeklyPvP);
    EXPECT_TRUE(Rows("D6Page.Weekly.RankingList").empty());
    STRankPvpList week;
    week.kind = CRankingManager::kWeeklyPvP;
    week.ranks = {STRankPvpInfo{.charId = 91, .rank = 1, .classId = 1, .iconId = 20, .name = u"Wren", .value = 4}};
    // The weekly kind is selected at this moment, so the reply is drawn at once, without another
    // call from the movie. Its rows show the rank as the number txt0, where the season rows show
    // it as icon1.
    rankings.ReceivePvPRanking(&week);
    EXPECT_EQ(Rows("D6Page.Weekly.RankingList"),
              (std::vector<std::string>{"{txt0: 1, icon0: 1, txt1: 20, txt2: u\"Wren\", txt3: 4, label0: u\" \"}"}));
    // The week's own record was not filled in. This page shows the plain 0 in grey, unlike the
    // raid page's fixed text and the operation page's "-".
    EXPECT_EQ(Member("D6Page.txtMyRanking.text"), VScaleformValue(u"0"));
    EXPECT_EQ(Member("D6Page.txtMyRanking.textColor").GetInt(), 0x999999) << "not ranked this week";
}

TEST_F(RankingListDialogTest, AnOperationDrawsItsRankersAndTheSeasonChangeHoldsTheWindowFiveSecondsAtMost)
{
    STModeMazeRankingInfo page;
    page.leadingValue = 1;
    page.operationId = kWindowOperation;
    // Rank 0 is an unranked player: the rank reads "-" in grey, but the class icon is still drawn
    // from classId 2. The flag of 1 takes effect only after the change to the previous season
    // below.
    page.myRank = STModeMazeRankLine{.rank = 0, .classId = 2, .name = u"Rowan", .flag = 1};
    page.ranks = {STModeMazeRankLine{
        .charId = 61, .rank = 1, .classId = 2, .iconId = 33, .name = u"Wren", .point = 5, .value = 700}};
    page.lastPage = 1;
    rankings.ReceiveOperationRankingList(page);
    OpenWindow();
    ReportTab(RankingListDialog_cl::kOperationPage);
    EXPECT_EQ(Rows("OperationPage.RankingList"),
              (std::vector<std::string>{"{txt0: 1, icon0: 2, icon1: 1, txt1: 33, txt2: u\"Wren\", txt3: 5, txt4: 700, "
                                        "key0: 61, label0: u\"Info\"}"}));
    EXPECT_EQ(Member("OperationPage.MyInfo.txtMyRank.text"), VScaleformValue(u"-"));
    EXPECT_EQ(Member("OperationPage.MyInfo.txtMyRank.textColor").GetInt(), 0x999999);
    EXPECT_EQ(Member("OperationPage.MyInfo.iconClass.currentFrame").GetInt(), 2);
    EXPECT_TRUE(Member("OperationPage.renderer1.btn0.enabled").GetBool()) << "the current season";
    // The reward button stays hidden in the current season although the record's flag is 1.
    EXPECT_FALSE(Member("OperationPage.btnTakeReward.visible").GetBool());

    MovieCalls("onChangeOperationSeason", 0);
    // -1 means that no wait is running. Choosing the season already shown starts none.
    EXPECT_EQ(ranking->GetEnableTimer(), -1.0f) << "the season already chosen";
    MovieCalls("onChangeOperationSeason", 1);
    EXPECT_TRUE(rankings.IsPreviousSeason());
    // The timer is set as soon as another season is chosen. The test gives no reply until the wait
    // has run out, so here only Update can end it.
    EXPECT_EQ(ranking->GetEnableTimer(), RankingListDialog_cl::kRequestGuardSeconds);
    ASSERT_NE(rankings.FindOperationRanking(kWindowOperation), nullptr);
    // The operation itself stays in the manager and can still be found. Only its rankers are
    // dropped, so that one season's list is not shown as the other's.
    EXPECT_TRUE(rankings.FindOperationRanking(kWindowOperation)->ranks.empty()) << "the operations keep no rankers";
    // 5 - 3 leaves 2, still waiting; the next 2 bring it to exactly 0, which already ends the wait
    // and sets -1. These values are exact in a float, so comparing for equality is sound.
    ranking->Update(3.0f);
    EXPECT_GT(ranking->GetEnableTimer(), 0.0f);
    ranking->Update(2.0f);
    EXPECT_EQ(ranking->GetEnableTimer(), -1.0f) << "five seconds to the frame end the wait";
    // The same record as before the change. The differences in the buttons below therefore come
    // from the chosen season alone.
    rankings.ReceiveOperationRankingList(page);
    EXPECT_FALSE(Member("OperationPage.renderer1.btn0.enabled").GetBool()) << "no player information last season";
    EXPECT_TRUE(Member("OperationPage.btnTakeReward.visible").GetBool());
    EXPECT_TRUE(Member("OperationPage.btnTakeReward.enabled").GetBool()) << "the reward can be taken";
}

TEST_F(RankingListDialogTest, TheCloseKeyHidesTheRewardPopupFirst)
{
    OpenWindow();
    // The pop-up is shown by writing to the movie directly, so the test depends on no reward data.
    // The key handler must look at the movie's visible state to find it.
    ranking->GetMovieValue(kRankingRoot).SetMember("RaidPopup.visible", VScaleformValue(true));
    EXPECT_TRUE(ranking->OnEscapeEvent());
    EXPECT_FALSE(Member("RaidPopup.visible").GetBool());
    // With the pop-up hidden, the second press is not used up and passes on to whatever else
    // handles the key.
    EXPECT_FALSE(ranking->OnEscapeEvent());
}
} // namespace
