// The ranking window's reward pop-up and its requests: the rows of the ranking's reward group by rank range (a
// label instead of the range, a count beside a name above 1, no second item), the player's own line for the row
// that holds the player's rank, the operation page's group chosen by the stored season, the item tooltip of a
// row (none while an icon is dragged), taking the reward and the answer that disables it, the player information
// of a row's ranker, the raid board's reply that redraws the raid page it is shown on, and a refused season
// request that ends the wait.
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/LoginScene.h"
#include "GameClient/System/RankingView.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/OS/TextConvert.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/UI/InGame/DialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// These tests follow a callback of the movie through the dialog to one of two results: rows and
// lines written back into the movie, or a request sent to a connected test peer. Replies are
// mostly given as records to the ranking manager; only the refused request runs through
// RemoteSnapshot as a packet. The reported tab decides which ranking the pop-up, the tooltip and
// the requests refer to, so each test reports one before it uses them. The reward rows come from
// the table, while the player's rank and the season come from the records received.
constexpr const char* kPopupRoot = RankingListDialog_cl::kRootClip;
constexpr int32_t kPopupBoard = 30100;
constexpr uint32_t kPopupOperation = 30200;
constexpr uint16_t kBoardListName = 61100;
constexpr uint16_t kOperationListName = 61101;
constexpr uint16_t kTopLabel = 61110;
constexpr uint32_t kPopupSword = 5001;
constexpr uint32_t kPopupShield = 5002;
// The operation's reward groups: the first for a ranking of a set season byte, the second for one of 0.
constexpr uint32_t kSeasonGroup = 7;
constexpr uint32_t kPlainGroup = 8;

// As in the real lookup by id, one maze row gives a ranking its kind and its list name. The id
// must fit the table's 16 bits.
tb_Maze_Info PopupMaze(uint32_t id, uint8_t kind, uint16_t listName)
{
    tb_Maze_Info row{};
    row.id = static_cast<uint16_t>(id);
    row.kind = kind;
    row.textId28 = listName;
    return row;
}

// Names the numbered columns: f2 ranking id, f3 group, f4_6 first rank, last rank and label text,
// f7_8 the two items, f9_10 their counts. A label of 0 shows the range itself, such as "4-10", and
// an item of 0 leaves the second item blank.
tb_Rank_Reward PopupReward(uint16_t id, uint32_t rankingId, int32_t group, uint16_t from, uint16_t to, uint16_t label,
                           uint32_t item1, uint16_t count1, uint32_t item2 = 0, uint16_t count2 = 0)
{
    tb_Rank_Reward row{};
    row.id = id;
    row.f2 = static_cast<uint16_t>(rankingId);
    row.f3 = group;
    row.f4_6 = {from, to, label};
    row.f7_8 = {item1, item2};
    row.f9_10 = {count1, count2};
    return row;
}

// Each item finds its name and icon through Item_Script_ID, 51 for the sword and 52 for the
// shield. The grades differ, 3 and 1, so the expected grade path also shows which item a row was
// built from.
Testing::CharacterTableRows PopupRows()
{
    Testing::CharacterTableRows rows;
    rows.mazes = {PopupMaze(kPopupBoard, 2, kBoardListName), PopupMaze(kPopupOperation, 0, kOperationListName)};
    rows.items = {tb_Item{.id = kPopupSword, .grade = 3, .Item_Script_ID = 51},
                  tb_Item{.id = kPopupShield, .grade = 1, .Item_Script_ID = 52}};
    tb_item_script sword{};
    sword.id = 51;
    sword.iconName = u"icon_sword";
    sword.itemName = u"Sword";
    tb_item_script shield{};
    shield.id = 52;
    shield.iconName = u"icon_shield";
    shield.itemName = u"Shield";
    rows.itemScripts = {sword, shield};
    return rows;
}

// Adds a connected peer and a log capture to the dialog fixture, so a test can check what was sent
// and what was logged as well as what was drawn. The ranking manager is a singleton and is cleared
// on both sides of each test.
class RankingRewardPopupTest : public Testing::DialogFixture<RankingListDialog_cl>
{
protected:
    RankingRewardPopupTest()
    {
        tb_Operation_Info operation{};
        operation.id = kPopupOperation;
        // The position in rewardGroups matters, not the group number: the two entries answer to
        // the two states of the season byte.
        operation.rewardGroups = {kSeasonGroup, kPlainGroup};
        Testing::WriteTable(tables.Root(), "tb_Operation_Info", std::vector<tb_Operation_Info>{operation});
        // The board's group is its first row's (group 1); its row of group 2 is not listed. The operation's rows
        // are of its two groups.
        Testing::WriteTable(tables.Root(), "tb_Rank_Reward",
                            std::vector<tb_Rank_Reward>{
                                PopupReward(1, kPopupBoard, 1, 1, 1, kTopLabel, kPopupSword, 1, kPopupShield, 5),
                                PopupReward(2, kPopupBoard, 2, 2, 3, 0, kPopupShield, 1),
                                PopupReward(3, kPopupBoard, 1, 1, 3, 0, kPopupSword, 2),
                                PopupReward(4, kPopupBoard, 1, 4, 10, 0, kPopupSword, 1),
                                PopupReward(5, kPopupBoard, 1, 11, 50, 0, kPopupShield, 1),
                                PopupReward(6, kPopupOperation, kSeasonGroup, 1, 5, 0, kPopupShield, 3),
                                PopupReward(7, kPopupOperation, kPlainGroup, 1, 5, 0, kPopupSword, 4),
                            });
        // Needed after the two WriteTable calls, since the tables member was built before these
        // files were written.
        tables.Reload();
        uiStrings[kBoardListName] = u"Raid One";
        uiStrings[kOperationListName] = u"Operation";
        uiStrings[kTopLabel] = u"Champion";
        uiStrings[60120] = u"Rewards";
        // The pop-up's caption depends on the page it is opened from: 60121 for the raid page,
        // 60568 for the operation page.
        uiStrings[60121] = u"Raid reward";
        uiStrings[60568] = u"Season reward";
    }
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Clear and Init come after the base SetUp and before the window opens, so that the
        // rankings are built from this test's tables and hold no rankers yet.
        rankings.Clear();
        rankings.Init();
        rankings.SetView(&RankingView::GetInstance());
        // The peer is connected before the window opens, so a request sent from then on has a
        // receiver to be read from.
        ASSERT_TRUE(ConnectPeer());
        ranking = Open();
        ASSERT_NE(ranking, nullptr);
        ASSERT_TRUE(ranking->IsOpen());
    }
    void TearDown() override
    {
        // Some tests change to the previous season. It is put back and the view detached before
        // the base fixture takes the window down.
        rankings.SetPreviousSeason(false);
        rankings.Clear();
        rankings.SetView(nullptr);
        DialogFixture::TearDown();
    }
    // Without arguments it stands for a plain button press, such as opening the pop-up or taking
    // the reward.
    void MovieCalls(const char* callback, std::vector<ScaleformScriptArg> args = {}) const
    {
        Container()->CallExternal(callback, args);
    }
    void ReportTab(int32_t page) const
    {
        MovieCalls("ChangeRankingTab", {ScaleformScriptArg(static_cast<double>(page))});
    }
    VScaleformValue Member(const std::string& path) const
    {
        VScaleformValue value;
        ranking->GetMovieValue(kPopupRoot).GetMember(path, value);
        return value;
    }
    // Reads the pop-up's rows from its data provider, so an entry here is a row of the listed
    // group, not a row of the table.
    std::vector<std::string> RewardRows() const
    {
        std::vector<std::string> rows;
        const VScaleformValue provider = Member("RaidPopup.RewardList.dataProvider");
        for (uint32_t i = 0; i < provider.GetArraySize(); ++i)
        {
            VScaleformValue row;
            provider.GetElement(i, row);
            rows.push_back(DescribeContents(row));
        }
        return rows;
    }
    // The newest line only. It needs at least one recorded call, since back() on an empty vector
    // is undefined; the test that expects no line checks Calls(...).empty() instead.
    std::vector<std::string> MyRewardLine() const { return Calls(kPopupRoot, "SetMyRewardInfo").back(); }
    // Gives the messages of one (main, sub) kind. Some tests call it once and drop the result just
    // before the action they check, so that earlier requests are not counted with it.
    std::vector<Testing::PeerMessage> Sent(uint8_t main, uint8_t sub)
    {
        return Testing::SentOfKindBeforeMarker(CPacketParser::GetInstance().GetSocket(), Peer(), main, sub);
    }
    // A myRank of 0 is an unranked player. With no rankers given, the board is known but its list
    // is empty, which is enough for the reward pop-up.
    void ReceiveBoard(uint16_t myRank, std::vector<STRankTimeAttackInfo> rankers = {})
    {
        STRankTimeAttackList board;
        board.mazeId = kPopupBoard;
        board.own.rank = myRank;
        board.ranks = std::move(rankers);
        rankings.ReceiveCasualRaidRankingList(board);
    }
    // season selects the reward group and rewardFlag tells whether the reward can be taken. The
    // one ranker is fixed, since the tests using this look at the player's own record.
    void ReceiveOperation(uint8_t season, int32_t myRank, uint8_t rewardFlag)
    {
        STModeMazeRankingInfo page;
        page.leadingValue = 1;
        page.operationId = kPopupOperation;
        page.season = season;
        page.myRank = STModeMazeRankLine{.rank = myRank, .flag = rewardFlag};
        page.ranks = {STModeMazeRankLine{.charId = 61, .rank = 1, .name = u"Wren"}};
        page.lastPage = 1;
        rankings.ReceiveOperationRankingList(page);
    }

    Testing::CharacterTables tables{PopupRows()};
    CRankingManager& rankings = CRankingManager::GetInstance();
    // The capture is taken while the fixture is built, before SetUp opens the window, so messages
    // from the opening are in it too. A test that cares clears it first.
    Testing::LogCapture& logs = CaptureLog();
    RankingListDialog_cl* ranking = nullptr;
};

TEST_F(RankingRewardPopupTest, TheBoardsGroupIsListedByRankRangeAndTheRankedRowIsThePlayersLine)
{
    // Rank 7 lies in the range 4-10. That is row 4 of the table but index 2 of the list, because
    // the row of group 2 is skipped and takes no index.
    ReceiveBoard(7);
    ReportTab(RankingListDialog_cl::kRaidPage);
    MovieCalls("onOpenRankingRewardPopup");
    // A count of 1 is left out, so "Sword" stands alone where a count of 5 gives "Shield * 5". The
    // first row covers 1 to 1 but has a label, so "Champion" replaces the range. Rows without a
    // second item carry empty strings for its name and both its paths.
    EXPECT_EQ(
        RewardRows(),
        (std::vector<std::string>{
            "{txt0: u\"Champion\", txt1: u\"Sword\", txt2: u\"Shield * 5\", iconpath0: u\"icon_sword.png\", "
            "gradepath0: u\"" +
                OS::Utf16ToUtf8(GetSlotMaskIconPath(3)) + "\", iconpath1: u\"icon_shield.png\", gradepath1: u\"" +
                OS::Utf16ToUtf8(GetSlotMaskIconPath(1)) + "\"}",
            "{txt0: u\"1-3\", txt1: u\"Sword * 2\", txt2: u\"\", iconpath0: u\"icon_sword.png\", gradepath0: u\"" +
                OS::Utf16ToUtf8(GetSlotMaskIconPath(3)) + "\", iconpath1: u\"\", gradepath1: u\"\"}",
            "{txt0: u\"4-10\", txt1: u\"Sword\", txt2: u\"\", iconpath0: u\"icon_sword.png\", gradepath0: u\"" +
                OS::Utf16ToUtf8(GetSlotMaskIconPath(3)) + "\", iconpath1: u\"\", gradepath1: u\"\"}",
            "{txt0: u\"11-50\", txt1: u\"Shield\", txt2: u\"\", iconpath0: u\"icon_shield.png\", gradepath0: u\"" +
                OS::Utf16ToUtf8(GetSlotMaskIconPath(1)) + "\", iconpath1: u\"\", gradepath1: u\"\"}"}))
        << "the row of another group leaves no gap";
    // The line is emptied before the rows are searched. Without that first call, a player who lost
    // the rank would keep the line of the last opening.
    const std::vector<std::vector<std::string>> lines = Calls(kPopupRoot, "SetMyRewardInfo");
    ASSERT_EQ(lines.size(), 2u) << "cleared, then the ranked row";
    // The last argument is the row's index, and a cleared line sends 0 as well. Only the empty
    // texts tell it from a match on the first row.
    EXPECT_EQ(lines[0], (std::vector<std::string>{"", "", "", "", "", "", "", "0"}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{"4-10", "Sword", "", "icon_sword.png",
                                                  OS::Utf16ToUtf8(GetSlotMaskIconPath(3)), "", "", "2"}));
    EXPECT_EQ(Member("RaidPopup.txt0.text"), VScaleformValue(u"Rewards"));
    EXPECT_EQ(Member("RaidPopup.txt2.text"), VScaleformValue(u"Raid reward")) << "the caption of the raid page";
}

TEST_F(RankingRewardPopupTest, OverlappingRangesGiveTheLaterRowAndAnUnrankedPlayersLineStaysEmpty)
{
    // Rank 1 fits both the label row 1-1 and the row 1-3. The later match replaces the earlier
    // one, so index 1 is expected. Ranks 0 and 51 lie just outside the ranges, which run from 1 to
    // 50.
    const struct
    {
        uint16_t rank;
        std::vector<std::string> line;
    } kCases[] = {
        {1, {"1-3", "Sword * 2", "", "icon_sword.png", OS::Utf16ToUtf8(GetSlotMaskIconPath(3)), "", "", "1"}},
        {0, {"", "", "", "", "", "", "", "0"}},
        {51, {"", "", "", "", "", "", "", "0"}},
    };
    ReportTab(RankingListDialog_cl::kRaidPage);
    for (const auto& rankCase : kCases)
    {
        // Each board replaces the one before, and the pop-up is asked for again because its line
        // is made at the opening.
        ReceiveBoard(rankCase.rank);
        MovieCalls("onOpenRankingRewardPopup");
        EXPECT_EQ(MyRewardLine(), rankCase.line) << "rank " << rankCase.rank;
    }
}

TEST_F(RankingRewardPopupTest, TheOperationPageListsTheGroupOfTheStoredSeason)
{
    // Season byte 1 leads to group 7, whose row gives three shields; byte 0 below leads to group 8
    // with four swords. The player's rank 2 fits the range 1-5 in both.
    ReceiveOperation(1, 2, 0);
    ReportTab(RankingListDialog_cl::kOperationPage);
    MovieCalls("onOpenRankingRewardPopup");
    // The count is asserted before the row is indexed. It also shows that the other group's row,
    // of the same operation and the same ranks, stays out.
    ASSERT_EQ(RewardRows().size(), 1u);
    EXPECT_NE(RewardRows()[0].find("txt1: u\"Shield * 3\""), std::string::npos) << "the season group";
    EXPECT_EQ(MyRewardLine()[0], "1-5");
    EXPECT_EQ(Member("RaidPopup.txt2.text"), VScaleformValue(u"Season reward"));
    // The new record replaces the stored season while the page stays the same, so only the season
    // byte can change the group.
    ReceiveOperation(0, 2, 0);
    MovieCalls("onOpenRankingRewardPopup");
    ASSERT_EQ(RewardRows().size(), 1u);
    EXPECT_NE(RewardRows()[0].find("txt1: u\"Sword * 4\""), std::string::npos) << "the group of a season byte of 0";
}

TEST_F(RankingRewardPopupTest, ARankingTheManagerDoesNotHoldIsLoggedAndShowsNothing)
{
    // The list selected by this tab is not among the rankings the reward lookup can find, so the
    // pop-up has nothing to build rows from.
    ReportTab(RankingListDialog_cl::kDistrict6Page);
    logs.Clear();
    MovieCalls("onOpenRankingRewardPopup");
    // The text is compared as the code writes it, spelling included, so a change to the message
    // has to be made here too.
    EXPECT_TRUE(logs.Contains("UpdateRewardInfo error invalide data"));
    // The lookup fails before the player's line is touched: there is not even the clearing call
    // that an unranked player gets.
    EXPECT_TRUE(Calls(kPopupRoot, "SetMyRewardInfo").empty());
    MovieCalls("overRankRewardItem", {ScaleformScriptArg(0.0), ScaleformScriptArg(0.0)});
    EXPECT_TRUE(logs.Contains("overRankRewardItem error invalide data"));
}

// The pop-up is not opened here and no board is received. The hover finds its row through the
// selected ranking and the reward table, so it does not depend on rows already drawn.
TEST_F(RankingRewardPopupTest, HoveringARowsItemOpensItsTooltipAndRowsOutsideTheListOpenNone)
{
    ReportTab(RankingListDialog_cl::kRaidPage);
    ASSERT_NE(ranking->GetToolTip(), nullptr);
    // The list has rows 0 to 3. Row 1 exists but has no second item, so it opens nothing and logs
    // nothing; rows 4 and -1 lie just outside on either side and are logged.
    const struct
    {
        double row;
        double item;
        bool opens;
    } kCases[] = {{0, 0, true}, {0, 1, true}, {1, 1, false}, {4, 0, false}, {-1, 0, false}};
    for (const auto& hover : kCases)
    {
        MovieCalls("overRankRewardItem", {ScaleformScriptArg(hover.row), ScaleformScriptArg(hover.item)});
        EXPECT_EQ((ranking->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen) != 0, hover.opens)
            << "row " << hover.row << " item " << hover.item;
        EXPECT_EQ((ranking->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimePointerOver) != 0, hover.opens);
        // The log is not cleared between cases. That works because the message holds the row
        // number, and no valid row of the table shares its number with an invalid one.
        EXPECT_EQ(
            logs.Contains("overRankRewardItem invalid row(" + std::to_string(static_cast<int32_t>(hover.row)) + ")"),
            hover.row < 0 || hover.row >= 4)
            << "a row outside the list is logged";
        // Leaving the item must drop both flags, also when none was set. This gives the next case
        // a clean start, so a flag seen there comes from its own hover.
        MovieCalls("outRankRewardItem");
        EXPECT_EQ(ranking->GetRuntimeFlags() &
                      (QuillmarshDialogBase_cl::kRuntimeTooltipOpen | QuillmarshDialogBase_cl::kRuntimePointerOver),
                  0u);
    }
}

TEST_F(RankingRewardPopupTest, TakingTheRewardAsksForTheSelectedOperationsSeasonAndTheGivenRewardDisablesIt)
{
    ReceiveOperation(1, 2, 1);
    ReportTab(RankingListDialog_cl::kOperationPage);
    MovieCalls("onChangeOperationSeason", {ScaleformScriptArg(1.0)});
    // Changing the season drops the operation's stored rankers and starts a request. This second
    // record plays the reply for the previous season, in which the button is shown and the flag of
    // 1 enables it.
    ReceiveOperation(1, 2, 1);
    EXPECT_TRUE(Member("OperationPage.btnTakeReward.enabled").GetBool());
    // Takes away what the season change has sent, so the request read below belongs to the button.
    Sent(51, 33);
    MovieCalls("onClickRankingTakeReward");
    const std::vector<Testing::PeerMessage> asked = Sent(51, 34);
    ASSERT_EQ(asked.size(), 1u);
    Testing::PeerReader request = asked.front().Reader();
    // Fields are read in order. The first is skipped only to reach the operation id and the season
    // behind it.
    request.U32();
    EXPECT_EQ(request.U32(), kPopupOperation);
    EXPECT_EQ(request.U32(), 1u) << "the previous season";
    for (const int32_t refused : {1, 2})
    {
        // The second number names the operation and the fourth is the result. Anything but 0 here
        // is a refusal, after which the player must be able to ask again, so the button stays
        // enabled.
        rankings.ReceiveRankingReward(STFourIntInfo{{0, static_cast<int32_t>(kPopupOperation), 0, refused}});
        EXPECT_TRUE(Member("OperationPage.btnTakeReward.enabled").GetBool()) << "refused with " << refused;
    }
    rankings.ReceiveRankingReward(STFourIntInfo{{0, static_cast<int32_t>(kPopupOperation), 0, 0}});
    // Result 0 means the reward was given. The button is disabled so it cannot be asked for twice,
    // and the alarm that points to it is hidden.
    EXPECT_FALSE(Member("OperationPage.btnTakeReward.enabled").GetBool());
    EXPECT_EQ(Calls(kPopupRoot, "SetVisibleRewardAlarm").back(), (std::vector<std::string>{"false"}));
}

TEST_F(RankingRewardPopupTest, ARowsRankerIsAskedForAndARowWithoutOneAsksNothing)
{
    // 4000000001 is above 2147483647, the largest signed 32-bit value. Passed through a signed id,
    // it would come out negative or be taken for no ranker.
    ReceiveBoard(0, {STRankTimeAttackInfo{.charId = 4000000001u, .mazeId = kPopupBoard, .rank = 1, .name = u"Wren"}});
    ReportTab(RankingListDialog_cl::kRaidPage);
    Sent(3, 117);
    // With a single ranker only row 0 exists. Row 1 is just past the end, -1 is before the start,
    // and the weekly list holds no ranker at all, so none of the three may send a request.
    MovieCalls("onClickRankingRaidPlayerInfo", {ScaleformScriptArg(1.0)});
    MovieCalls("onClickRankingRaidPlayerInfo", {ScaleformScriptArg(-1.0)});
    MovieCalls("onClickRankingWeeklyPlayerInfo", {ScaleformScriptArg(0.0)});
    EXPECT_TRUE(Sent(3, 117).empty()) << "rows without a ranker";
    MovieCalls("onClickRankingRaidPlayerInfo", {ScaleformScriptArg(0.0)});
    const std::vector<Testing::PeerMessage> asked = Sent(3, 117);
    ASSERT_EQ(asked.size(), 1u);
    Testing::PeerReader request = asked.front().Reader();
    EXPECT_EQ(request.U32(), 4000000001u) << "the id read unsigned";
}

TEST_F(RankingRewardPopupTest, TheShownBoardsReplyRedrawsTheRaidPage)
{
    ReportTab(RankingListDialog_cl::kRaidPage);
    // Reporting the tab already selects the first board, though no rankers have come. The page is
    // drawn empty, and the reply must fill it without another report.
    ASSERT_EQ(ranking->GetSelectedId(), kPopupBoard);
    EXPECT_EQ(Member("RaidPage.RankingList.dataProvider").GetArraySize(), 0u);
    ReceiveBoard(1,
                 {STRankTimeAttackInfo{.charId = 71, .mazeId = kPopupBoard, .rank = 1, .name = u"Wren", .value = 59}});
    EXPECT_EQ(Member("RaidPage.RankingList.dataProvider").GetArraySize(), 1u);
    // The reply redraws the player's own line together with the list; rank 1 is shown as a number,
    // not as the text for an unranked player.
    EXPECT_EQ(Member("RaidPage.txtMyRank.text"), VScaleformValue(u"1"));
}

TEST_F(RankingRewardPopupTest, ARefusedSeasonRequestEndsTheWindowsWait)
{
    ReportTab(RankingListDialog_cl::kOperationPage);
    MovieCalls("onChangeOperationSeason", {ScaleformScriptArg(1.0)});
    // Confirms that the wait runs before the refusal comes; otherwise the -1 at the end would
    // prove nothing.
    ASSERT_GT(ranking->GetEnableTimer(), 0.0f);
    // The error reply as the hub holds it: (main, sub with the error bit), then the 16-bit code.
    std::vector<uint8_t> bytes = {51, 33 | 0x80, 0x01, 0x00};
    XPacket packet;
    packet.InitFromReceived(nullptr, bytes.data(), bytes.size());
    // Skips the two kind bytes, so the next read gets the error code. Its bytes 01 00 are 1 in
    // little-endian order. The sub byte is 33 + 128 = 161, the request's own number with the top
    // bit set.
    packet.SetPosition(2);
    const LoginScene scene;
    RemoteSnapshot& hub = RemoteSnapshot::GetInstance();
    // The hub keeps only a pointer to this local packet and outlives it, so the pointer is set
    // back to null before the test ends.
    hub.SetCurrentPacket(&packet);
    hub.NotifyError(0);
    hub.SetCurrentPacket(nullptr);
    // No Update was called, so the wait was ended by the refusal and not by time.
    EXPECT_EQ(ranking->GetEnableTimer(), -1.0f);
    EXPECT_EQ(Calls(kPopupRoot, "SetEnabledDialog").back(), (std::vector<std::string>{"true"}));
}

TEST_F(RankingRewardPopupTest, HoveringAnItemWhileAnIconIsDraggedShowsNoTooltip)
{
    ReportTab(RankingListDialog_cl::kRaidPage);
    // Any filled slot would do for the drag. The shield is put in slot 0 of the inventory, and the
    // same slot is then picked up.
    STItemInfo carried;
    carried.itemId = kPopupShield;
    carried.serverId = 801;
    ASSERT_TRUE(panel->Find<InventoryDialog_cl>()->SetItem(0, carried));
    panel->Icons().DragIcon(InventoryDialog_cl::kDialogType, 0);
    // Row 0, item 0 opens a tooltip when nothing is dragged, as the hover test shows. The drag has
    // to be confirmed first, since it is the one condition that keeps the flags at 0 here.
    ASSERT_TRUE(panel->Icons().IsDraggingIcon());
    MovieCalls("overRankRewardItem", {ScaleformScriptArg(0.0), ScaleformScriptArg(0.0)});
    EXPECT_EQ(ranking->GetRuntimeFlags() &
                  (QuillmarshDialogBase_cl::kRuntimeTooltipOpen | QuillmarshDialogBase_cl::kRuntimePointerOver),
              0u);
}
} // namespace
