// The room notice board over the shipped "myroomboard" movie: the own post first after each opening, the page
// buttons, the post's items, writing a post (waiting time, item list, blanks, forbidden words, an over-long text),
// the ranking tabs with their trend marks and the reward list, the favourites and a visit, and the 3D preview's
// mouse control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/MyRoom/MyRoomNoticeDialog_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/Engine/VisInput.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
using BoardTexts = std::vector<std::string>;
// The account key, which marks the own post and goes out with a page request. It differs from the
// player's object id 7, so a message carrying the wrong one of the two is noticed.
constexpr int32_t kBoardMe = 42;
constexpr uint32_t kBoardChair = 7101;   // a furniture item
constexpr uint32_t kBoardLamp = 7102;    // an item without a furniture row
constexpr uint32_t kBoardNoScript = 7103; // an item without a script row

// Grade 3 is what the tests find again in the slot image name "slot_mask_3.png".
tb_Item BoardItem(uint32_t id, uint32_t script, uint32_t furniture)
{
    tb_Item row{};
    row.id = id;
    row.Item_Classify = id;
    row.Item_Script_ID = script;
    row.furnitureId = furniture;
    row.grade = 3;
    return row;
}

tb_item_script BoardScript(uint32_t id, const char16_t* icon, const char16_t* name)
{
    tb_item_script row{};
    row.id = id;
    row.iconName = icon;
    row.itemName = name;
    return row;
}

// The three items cover the ways a lookup can end: the chair has a script and a furniture row, the
// lamp has furniture id 0, and the third points to script 9999, for which no row is given, though
// its furniture exists.
Testing::CharacterTableRows BoardRows()
{
    Testing::CharacterTableRows rows;
    rows.items = {BoardItem(kBoardChair, kBoardChair, kBoardChair), BoardItem(kBoardLamp, kBoardLamp, 0),
                  BoardItem(kBoardNoScript, 9999, kBoardChair)};
    rows.itemScripts = {BoardScript(kBoardChair, u"chair", u"Chair"), BoardScript(kBoardLamp, u"lamp", u"Lamp")};
    tb_Myroom_Furniture chair{};
    chair.id = kBoardChair;
    chair.modelName = u"Models/Chair";
    rows.furniture = {chair};
    return rows;
}

// Two rewards per row: `f4_5` holds the items and `f6_7` how many of each, so the chair is listed
// as "Chair X 2". `first` and `last` are the range of ranks.
tb_RoomRank_Reward RankReward(uint16_t id, uint16_t first, uint16_t last)
{
    tb_RoomRank_Reward row{};
    row.id = id;
    row.f2_3 = {first, last};
    row.f4_5 = {kBoardChair, kBoardNoScript};
    row.f6_7 = {2, 5};
    return row;
}

// The field names mislead: `postText` carries the author and `postName` the body of the post. In
// `postValues` the owner comes first. The unused item places default to 0, which the board passes
// over.
STMyRoomBoardPost BoardPost(int32_t owner, const char16_t* text, std::array<int32_t, 12> items = {})
{
    STMyRoomBoardPost post;
    post.postValues = {owner, 0, 3, 4};
    post.postFlag = 1;
    post.postText = u"Author";
    post.postName = text;
    post.postData = items;
    post.postTail = 9;
    return post;
}

// The values are owner, rank and previous rank, followed by two figures shown as they are. Tests
// of the trend and of the reward vary the second and third.
STMyRoomRankLine RankLine(int32_t owner, int32_t rank, int32_t previous)
{
    STMyRoomRankLine line;
    line.values = {owner, rank, previous, 50, 6};
    line.name = u"Ivy";
    return line;
}

// The tests act as the movie by firing its callbacks through Click, and read the outcome in three
// places: the movie's call log, the message box and the messages that reach the connected peer.
class MyRoomNoticeDialogTest : public Testing::DialogFixture<MyRoomNoticeDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The rows are given with id 2 before id 1, so the reward test can tell that the list is
        // ordered by id and not by position in the table.
        tables.ReplaceTable<tb_RoomRank_Reward>("tb_RoomRank_Reward", {RankReward(2, 4, 10), RankReward(1, 0, 0)});
        tb_Myroom_Info info{};
        info.id = 1;
        // Level 10 and price 500 are the limits that the test of creating a room checks from both
        // sides.
        info.requiredLevel = 10;
        info.price = 500;
        tables.ReplaceTable<tb_Myroom_Info>("tb_Myroom_Info", {info});
        for (const uint16_t popup :
             {MyRoomNoticeDialog_cl::kWaitPopup, MyRoomNoticeDialog_cl::kNoRoomPopup,
              MyRoomNoticeDialog_cl::kEmptyTextPopup, MyRoomNoticeDialog_cl::kRewardTakenPopup,
              MyRoomNoticeDialog_cl::kNotRankedPopup, MyRoomNoticeDialog_cl::kEnterRoomPopup,
              MyRoomNoticeDialog_cl::kCreateRoomPopup, MyRoomNoticeDialog_cl::kNoMoneyPopup,
              MyRoomNoticeDialog_cl::kLevelTooLowPopup, MyRoomNoticeDialog_cl::kRemoveFavoritePopup})
        {
            // A pop-up finds its text by id, so each one used here needs a row and a string. The
            // strings have to be in place before uiText.Load() below.
            popups[popup].id = popup;
            popups[popup].messageTextId = popup;
            uiStrings[popup] = u"wait {0}";
        }
        uiStrings[29091] = u"Everyone";
        uiText.Load();
        CGeneral::GetInstance()->m_iAccountKey = kBoardMe;
        // The room manager reads the server clock as start-up lets it.
        CMyRoomMgr::GetInstance().SetServices(
            {.serverNow = [] { return CGameServerTimeManager::GetInstance().GetServerTime(); }});
        ASSERT_TRUE(ConnectPeer());
    }
    // Account key, notices, rooms and server time sit in singletons and would leak into the next
    // test. The objects go before the base TearDown takes the dialog away.
    void TearDown() override
    {
        CGeneral::GetInstance()->m_iAccountKey = 0;
        CMyRoomNoticeManager::GetInstance().Clear();
        CMyRoomMgr::GetInstance().SetServices({});
        CMyRoomMgr::GetInstance().Reset();
        CMyRoomMgr::GetInstance().SetRoomIndex(0, 0);
        CGameServerTimeManager::GetInstance().Reset();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Returns what has reached the peer since the last call. A bare Sent() in a test therefore
    // throws away the messages of the opening, so that later counts start from zero.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    std::vector<BoardTexts> On(const std::string& function) const
    {
        return Calls(MyRoomNoticeDialog_cl::kRootClip, function);
    }
    // The board opened on tab 0 with the page's posts as the server's reply leaves them.
    MyRoomNoticeDialog_cl* OpenWithPosts(const std::vector<STMyRoomBoardPost>& posts, int32_t pageCount)
    {
        MyRoomNoticeDialog_cl* board = Open();
        if (!board) return nullptr;
        // The posts are stored after the opening, in the order in which a server reply would fill
        // them in, and the refresh then draws them.
        StorePosts(posts);
        // The count is taken just on page 1, so a board that stands on a later page keeps the
        // count it has.
        if (board->GetPage() == 1) board->SetPageCount(pageCount);
        board->RefreshPostList();
        return board;
    }
    static void StorePosts(const std::vector<STMyRoomBoardPost>& posts)
    {
        CMyRoomNoticeManager& store = CMyRoomNoticeManager::GetInstance();
        // The store holds one page, so the former posts are dropped before the new ones are added.
        store.ClearBoardPosts();
        for (const STMyRoomBoardPost& post : posts) store.AddBoardPost(&post);
    }
    bool Click(const std::string& callback, const std::vector<ScaleformScriptArg>& args = {}) const
    {
        return Container()->CallExternal(callback, args);
    }

    const Testing::CharacterTables tables{BoardRows()};
    CObjectMng objects;
    // Made from `objects` and after `tables`, so both have to stay declared above it.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
};

TEST_F(MyRoomNoticeDialogTest, TheWaitingTimeIsShownInWholeMinutesAndAtLeastOne)
{
    struct Case
    {
        int64_t next;
        int64_t now;
        int32_t minutes;
    };
    // Whole minutes, rounded down but at least 1 while any time is left: 30 and 119 seconds give
    // 1, and 120 gives 2. A time reached or past gives 0. 2^40 seconds are about 18 billion
    // minutes, more than an int32_t holds, so the result stops at its maximum.
    for (const Case& c : {Case{1030, 1000, 1}, Case{1119, 1000, 1}, Case{1120, 1000, 2}, Case{1000, 1000, 0},
                          Case{900, 1000, 0}, Case{0, 0, 0}, Case{int64_t{1} << 40, 0, INT32_MAX}})
        EXPECT_EQ(MyRoomNoticeDialog_cl::WriteWaitMinutes(c.next, c.now), c.minutes) << c.next - c.now;
}

TEST_F(MyRoomNoticeDialogTest, TheItemListKeepsThePositiveIdsOfItsFirstTwelvePieces)
{
    struct Case
    {
        std::u16string list;
        std::vector<uint32_t> items;
    };
    // The limit of twelve counts pieces, not accepted ids. In the third list the 0 is dropped but
    // still uses up a place, so 13 is cut off and eleven ids remain. Leading blanks and a plus
    // sign are accepted; empty pieces, letters, negative numbers and a number too large for 32
    // bits are skipped.
    const Case cases[] = {
        {u"5&&0&-3&7", {5, 7}},
        {u"1&2&3&4&5&6&7&8&9&10&11&12&13&14", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {u"1&0&3&4&5&6&7&8&9&10&11&12&13", {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {u"  8&+9&x&99999999999&", {8, 9}},
        {u"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(MyRoomNoticeDialog_cl::ParseWriteItems(c.list), c.items);
}

TEST_F(MyRoomNoticeDialogTest, EachOpeningShowsTheOwnPostFirstOnceThenTheFirstPostOfAPage)
{
    const STMyRoomBoardPost own = BoardPost(kBoardMe, u"mine");
    CMyRoomNoticeManager::GetInstance().SetMyBoardPost(&own);
    // The second round shows that "own post first" is armed again by reopening and is not used up
    // for good by the first opening.
    for (int32_t opening = 0; opening < 2; ++opening)
    {
        SCOPED_TRACE(opening);
        MyRoomNoticeDialog_cl* board = OpenWithPosts({BoardPost(50, u"first"), BoardPost(51, u"second")}, 3);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->GetShownPostOwner(), static_cast<uint32_t>(kBoardMe));
        // For the own post the fourth value is true, the sixth false and the seventh the stored 4.
        // For a stranger's post below, the two flags swap and the 4 is held back as 0.
        EXPECT_EQ(On("SetMyroomBoardPostInfo").back(),
                  (BoardTexts{"mine", "Author", "9", "true", "3", "false", "4", "42"}));
        EXPECT_EQ(On("SetMyRoomBoardPage").back(), (BoardTexts{"1", "3"}));
        // The board stays open here, so the refresh counts as another page and the own post no
        // longer takes precedence.
        StorePosts({BoardPost(60, u"next")});
        board->RefreshPostList();
        EXPECT_EQ(board->GetShownPostOwner(), 60u) << "a later page shows its first post";
        EXPECT_EQ(On("SetMyroomBoardPostInfo").back(),
                  (BoardTexts{"next", "Author", "9", "false", "3", "true", "0", "60"}));
        panel->Toggle(MyRoomNoticeDialog_cl::kDialogType, nullptr);
        ASSERT_FALSE(board->IsOpen());
    }
}

TEST_F(MyRoomNoticeDialogTest, AnEmptyPageClearsTheListShowsNoPostAndStillSendsThePages)
{
    MyRoomNoticeDialog_cl* board = OpenWithPosts({}, 1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(On("ClearMyroomBoardList").size(), 1u);
    // With no post to show, the call is left out altogether instead of being sent with blank
    // texts.
    EXPECT_TRUE(On("SetMyroomBoardPostInfo").empty());
    EXPECT_EQ(On("SetMyRoomBoardPage").back(), (BoardTexts{"1", "1"}));
}

TEST_F(MyRoomNoticeDialogTest, OnlyAPageOtherThanTheShownOneWithinTheCountIsAskedFor)
{
    MyRoomNoticeDialog_cl* board = OpenWithPosts({BoardPost(50, u"first")}, 3);
    ASSERT_NE(board, nullptr);
    const auto opening = Sent();
    ASSERT_EQ(opening.size(), 1u);
    Testing::PeerReader first = opening[0].Reader();
    // Opening the board asks for page 1 by itself: message 38/68 with the account key 42 and the
    // page number.
    EXPECT_EQ((std::vector<uint32_t>{opening[0].Main(), opening[0].Sub(), first.U32(), first.U8()}),
              (std::vector<uint32_t>{38, 68, 42, 1}));
    // With page 1 of 3 shown, 0 and -1 lie below the range, 4 lies above it, 1 is already on show,
    // and 1.5 names no other page either. None of them may reach the server.
    for (const double page : {0.0, -1.0, 1.0, 4.0, 1.5})
    {
        ASSERT_TRUE(Click("onClickMyroomBoardPageBtn", {page}));
        EXPECT_TRUE(Sent().empty()) << page;
    }
    ASSERT_TRUE(Click("onClickMyroomBoardPageBtn", {3.0}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), 42u);
    EXPECT_EQ(fields.U8(), 3);
    // The page moves on as soon as it is asked for. No reply has been stored at this point.
    EXPECT_EQ(board->GetPage(), 3);
}

TEST_F(MyRoomNoticeDialogTest, TheFirstOpeningStartsOnThePostsAndTheLastTabComesBack)
{
    MyRoomNoticeDialog_cl* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->IsOpen());
    EXPECT_EQ(board->GetTab(), 0);
    Sent();
    // The movie sends numbers as doubles, so a value such as 1e12, which fits no int32_t, has to
    // be turned away like the tabs just outside the range.
    for (const double tab : {4.0, -1.0, 1e12})
    {
        ASSERT_TRUE(Click("onChangeMyroomBoardTab", {tab}));
        EXPECT_TRUE(Sent().empty()) << tab;
        EXPECT_EQ(board->GetTab(), 0) << "no such tab";
    }
    ASSERT_TRUE(Click("onChangeMyroomBoardTab", {2}));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 70) << "no ranking stored: it is asked for";
    panel->Toggle(MyRoomNoticeDialog_cl::kDialogType, nullptr);
    // The ranking is marked as loaded while the board is closed. The reopened board returns to tab
    // 2 and, finding it loaded, draws it without another request.
    CMyRoomNoticeManager::GetInstance().SetRankingLoaded();
    panel->Toggle(MyRoomNoticeDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(board->GetTab(), 2);
    EXPECT_TRUE(Sent().empty()) << "the stored ranking is shown";
    EXPECT_FALSE(On("ClearMyroomBoardRankList").empty());
}

TEST_F(MyRoomNoticeDialogTest, APostShowsItsItemsWithRowsAndPreviewsTheFirstShownOne)
{
    MyRoomNoticeDialog_cl* board =
        OpenWithPosts({BoardPost(50, u"items", {0, static_cast<int32_t>(kBoardNoScript), -4,
                                                static_cast<int32_t>(kBoardChair), static_cast<int32_t>(kBoardLamp)})},
                      1);
    ASSERT_NE(board, nullptr);
    const auto items = On("SetMyroomBoardPostItemInfo");
    // Five places are filled but two items are shown. 0 and -4 are no ids, and the item without a
    // script row is passed over although its furniture exists. The shown ones are numbered afresh
    // from 0, not by their place in the post.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], (BoardTexts{"0", "chair.png", "Icon/Item/System/slot_mask_3.png", "7101"}));
    EXPECT_EQ(items[1], (BoardTexts{"1", "lamp.png", "Icon/Item/System/slot_mask_3.png", "7102"}));
    // The preview follows the first item shown, so the chair is chosen and not the skipped item in
    // front of it.
    EXPECT_EQ(board->GetPreviewItemId(), static_cast<int32_t>(kBoardChair));
}

// The play scene's pad routine lets the open board set up its focus: a focus driver without tabs starts on the
// board's movie.
TEST_F(MyRoomNoticeDialogTest, ThePadFocusStartsOnTheBoardsMovie)
{
    MyRoomNoticeDialog_cl* board = Open();
    ASSERT_NE(board, nullptr);
    // Opening alone does not start the pad focus; the refresh below has to do it, with a single
    // call that has no arguments.
    EXPECT_TRUE(On("SetPadStart").empty());
    QuillmarshDialogBase_cl& dialog = *board;
    dialog.RefreshGamePadButtons();
    EXPECT_EQ(On("SetPadStart"), (std::vector<BoardTexts>{{}}));
}

TEST_F(MyRoomNoticeDialogTest, WritingIsRefusedWithoutARoomAndWhileTheLastPostWaits)
{
    CGameServerTimeManager::GetInstance().SetServerTime(10000);
    ASSERT_NE(Open(), nullptr);
    Sent();
    ASSERT_TRUE(Click("onOpenMyroomBoardWritePopup"));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), MyRoomNoticeDialog_cl::kNoRoomPopup);
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(On("CloseMyroomBoardWritePopup").size(), 1u);

    // A room index other than 0 gives the player a room, so the next refusal can come just from
    // the waiting time.
    CMyRoomMgr::GetInstance().SetRoomIndex(1, 0);
    STMyRoomBoardPost own = BoardPost(kBoardMe, u"mine");
    // 119 seconds after the server time of 10000, so the wait still runs. The later 10000 equals
    // the current time and is already enough.
    own.postValue64 = 10119;
    CMyRoomNoticeManager::GetInstance().SetMyBoardPost(&own);
    ASSERT_TRUE(Click("onOpenMyroomBoardWritePopup"));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), MyRoomNoticeDialog_cl::kWaitPopup);
    GetMessageBox()->AnswerCurrent(false);
    EXPECT_TRUE(Sent().empty());

    own.postValue64 = 10000;
    CMyRoomNoticeManager::GetInstance().SetMyBoardPost(&own);
    ASSERT_TRUE(Click("onOpenMyroomBoardWritePopup"));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 67) << "the time has come: the item list is asked for";
}

// Each refused post shows its own box (blank text: pop-up 29096; a forbidden word: the box of texts 49600 and
// 49620, id -1) and sends nothing; a text over its field is refused without a box.
TEST_F(MyRoomNoticeDialogTest, APostIsCheckedBeforeItIsSent)
{
    tables.ReplaceTable<tb_ChattingFilter>("tb_ChattingFilter", {tb_ChattingFilter{1, u"bad"}});
    uiStrings[49600] = u"Notice";
    uiStrings[49620] = u"That word may not be used.";
    uiText.Load();
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr) << "the forbidden-word check asks the chat window";
    // The list of forbidden words is built from the table, so this has to come after the table has
    // been replaced above.
    chat->BuildSlangList();
    ASSERT_NE(Open(), nullptr);
    Sent();
    struct Case
    {
        std::u16string text;
        int32_t boxId; // 0: no box
        const char* boxText;
    };
    for (const Case& c : {Case{u"   ", MyRoomNoticeDialog_cl::kEmptyTextPopup, "wait {0}"},
                          Case{u"", MyRoomNoticeDialog_cl::kEmptyTextPopup, "wait {0}"},
                          Case{std::u16string(40, u'a'), 0, nullptr},
                          Case{u"a bad word", -1, "That word may not be used."}})
    {
        SCOPED_TRACE(testing::Message() << "text of " << c.text.size());
        // The log grows through the loop. Comparing with the count before the click shows whether
        // this case opened a box, which an id of 0 alone would not prove.
        const size_t boxesBefore = Calls("OpenMessageBox").size();
        ASSERT_TRUE(Click("onClickMyroomBoardPost", {c.text, std::u16string(u"5")}));
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.boxId);
        const auto boxes = Calls("OpenMessageBox");
        ASSERT_EQ(boxes.size(), boxesBefore + (c.boxText ? 1u : 0u));
        if (c.boxText)
        {
            EXPECT_EQ(boxes.back()[1], c.boxText);
        }
        if (c.boxId == -1)
        {
            EXPECT_EQ(boxes.back()[0], "Notice");
        }
        if (GetMessageBox()->GetCurrentBoxId() != 0) GetMessageBox()->AnswerCurrent(true);
    }
    ASSERT_TRUE(Click("onClickMyroomBoardPost", {std::u16string(u"come in"), std::u16string(u"5&&0&-3&7")}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), 7u) << "the local player's object id";
    EXPECT_EQ(fields.WStr(), u"come in") << "the blanks stay";
    // From "5&&0&-3&7" the ids 5 and 7 remain and move together, and the place after them is
    // filled with 0.
    EXPECT_EQ((std::vector<uint32_t>{fields.U32(), fields.U32(), fields.U32()}), (std::vector<uint32_t>{5, 7, 0}));
}

TEST_F(MyRoomNoticeDialogTest, TheCurrentRankingMarksEachTrendAndThePreviousOneHasNoTrend)
{
    CMyRoomNoticeManager& store = CMyRoomNoticeManager::GetInstance();
    for (const STMyRoomRankLine& line : {RankLine(1, 1, 0), RankLine(2, 2, 2), RankLine(3, 3, 5), RankLine(4, 6, 4)})
        store.AddFirstRankEntry(&line);
    const STMyRoomRankLine previous = RankLine(1, 1, 2);
    store.AddSecondRankEntry(&previous);
    const STMyRoomRankLine mine = RankLine(kBoardMe, 5, 8);
    // One line serves both rankings, yet shows different ranks: the current tab takes rank 5 from
    // it and the previous tab the earlier rank 8.
    store.SetMyRankEntries(&mine, &mine);
    store.SetRankingLoaded();
    MyRoomNoticeDialog_cl* board = Open();
    ASSERT_NE(board, nullptr);
    board->ChangeTab(MyRoomNoticeDialog_cl::kCurrentRankTab);
    EXPECT_EQ(On("SetMyroomBoardMyRank").back(), (BoardTexts{"5", "Ivy", "50", "6"}));
    const auto rows = On("SetMyroomBoardRankList");
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(rows[i].size(), 7u);
    // The last value is the trend. Rank 1 after none (0) gives 4, 2 after 2 gives 1 for unchanged,
    // 3 after 5 gives 2 for a rise, and 6 after 4 gives 3 for a fall.
    EXPECT_EQ((BoardTexts{rows[0][6], rows[1][6], rows[2][6], rows[3][6]}), (BoardTexts{"4", "1", "2", "3"}));
    board->ChangeTab(MyRoomNoticeDialog_cl::kPreviousRankTab);
    EXPECT_EQ(On("SetMyroomBoardMyRank").back(), (BoardTexts{"8", "Ivy", "50", "6"}));
    // Rows of the previous ranking have six values instead of seven, as the trend is left out.
    EXPECT_EQ(On("SetMyroomBoardRankList").back(), (BoardTexts{"0", "2", "Ivy", "50", "false", "1"}));
}

TEST_F(MyRoomNoticeDialogTest, TheRewardListIsBuiltOnceWithItsRankRanges)
{
    MyRoomNoticeDialog_cl* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Click("onOpenMyroomBoardRewardPopup"));
    ASSERT_TRUE(Click("onOpenMyroomBoardRewardPopup"));
    // The list travels as one array of objects, so the raw arguments are read here; the texts
    // returned by On() would not give access to the members.
    const auto& calls = Container()->InvocationsOn(MyRoomNoticeDialog_cl::kRootClip);
    std::vector<VScaleformValue> lists;
    for (const auto& call : calls)
        if (call.function == "SetMyroomBoardRankRewardList") lists.push_back(call.args.at(0));
    ASSERT_EQ(lists.size(), 1u) << "built once";
    EXPECT_TRUE(board->IsRewardListSent());
    ASSERT_EQ(lists[0].GetArraySize(), 2u);
    const auto member = [&](uint32_t row, const char* name)
    {
        VScaleformValue entry;
        VScaleformValue value;
        lists[0].GetElement(row, entry);
        entry.GetMember(name, value);
        return value;
    };
    // A range of 0 to 0 is shown as text 29091 in place of numbers. As this row was given second
    // in the table, finding it first also shows the ordering by id.
    EXPECT_EQ(member(0, "txt0").GetStringW(), u"Everyone") << "row 1, ranks 0 and 0";
    EXPECT_EQ(member(1, "txt0").GetStringW(), u"4-10");
    EXPECT_EQ(member(1, "txt1").GetStringW(), u"Chair X 2");
    EXPECT_EQ(member(1, "iconpath0").GetStringW(), u"chair.png");
    // Without a script row the name stays empty, but the item id is still handed over.
    EXPECT_EQ(member(1, "txt2").GetStringW(), u"") << "no script row";
    EXPECT_EQ(member(1, "id1").GetNumber(), static_cast<double>(kBoardNoScript));
}

TEST_F(MyRoomNoticeDialogTest, ATakenRewardOrNoRankIsRefusedHereAndOtherwiseTheServerDecides)
{
    ASSERT_NE(Open(), nullptr);
    Sent();
    struct Case
    {
        uint8_t taken;
        int32_t previousRank;
        int32_t box;
        bool sent;
    };
    // The first case has a valid previous rank, so the taken flag alone causes the refusal. In the
    // second the current rank is 1 and the previous one 0, which shows that the previous rank
    // counts. The third passes both checks and sends message 72.
    for (const Case& c : {Case{1, 3, MyRoomNoticeDialog_cl::kRewardTakenPopup, false},
                          Case{0, 0, MyRoomNoticeDialog_cl::kNotRankedPopup, false}, Case{0, 3, 0, true}})
    {
        STMyRoomRankLine mine = RankLine(kBoardMe, 1, c.previousRank);
        mine.flag = c.taken;
        CMyRoomNoticeManager::GetInstance().SetMyRankEntries(&mine, &mine);
        ASSERT_TRUE(Click("onClickMyroomBoardTakeReward"));
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.box);
        const auto sent = Sent();
        EXPECT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent)
        {
            EXPECT_EQ(sent[0].Sub(), 72);
        }
        if (c.box != 0) GetMessageBox()->AnswerCurrent(true);
    }
}

TEST_F(MyRoomNoticeDialogTest, FavouritesReachTheMovieInAscendingOwnerOrder)
{
    CMyRoomNoticeManager& store = CMyRoomNoticeManager::GetInstance();
    // 0x90000000 is negative as an int32_t. It has to be ordered and shown as the unsigned
    // 2415919104 and so comes last, although it is stored first; a signed comparison would put it
    // in front of 20.
    for (const int32_t owner : {static_cast<int32_t>(0x90000000u), 300, 20})
    {
        const STMyRoomFavoriteInfo room{owner, owner % 7, u"Room", 1};
        store.SetFavorite(&room);
    }
    MyRoomNoticeDialog_cl* board = Open();
    ASSERT_NE(board, nullptr);
    board->RefreshFavoriteList();
    VScaleformValue list;
    // A later call overwrites an earlier one, so `list` ends up as the newest one sent.
    for (const auto& call : Container()->InvocationsOn(MyRoomNoticeDialog_cl::kRootClip))
        if (call.function == "SetMyroomBoardFavoriteList") list = call.args.at(0);
    ASSERT_EQ(list.GetArraySize(), 3u);
    std::vector<double> owners;
    for (uint32_t i = 0; i < 3; ++i)
    {
        VScaleformValue entry;
        VScaleformValue id;
        list.GetElement(i, entry);
        entry.GetMember("id", id);
        owners.push_back(id.GetNumber());
    }
    EXPECT_EQ(owners, (std::vector<double>{20.0, 300.0, 2415919104.0}));
}

TEST_F(MyRoomNoticeDialogTest, AConfirmedVisitClosesTheBoardAndThenAsksToEnterTheRoom)
{
    MyRoomNoticeDialog_cl* board = Open();
    ASSERT_NE(board, nullptr);
    Sent();
    ASSERT_TRUE(Click("onEnterMyroom", {77}));
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), MyRoomNoticeDialog_cl::kEnterRoomPopup);
    // Declining leaves the board open and sends nothing, so the same click can be repeated and
    // confirmed.
    GetMessageBox()->AnswerCurrent(false);
    EXPECT_TRUE(Sent().empty()) << "declined";
    EXPECT_TRUE(board->IsOpen());
    ASSERT_TRUE(Click("onEnterMyroom", {77}));
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_FALSE(board->IsOpen());
    const auto sent = Sent();
    // Exactly one message: closing the board adds none of its own.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 17);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ((std::vector<uint32_t>{fields.U32(), fields.U32()}), (std::vector<uint32_t>{77, 0}))
        << "the owner first, character id 0";
}

TEST_F(MyRoomNoticeDialogTest, CreatingARoomNeedsTheLevelAndTheMoney)
{
    CMyRoomMgr::GetInstance().SetRoomIndex(0, 0);
    ASSERT_NE(Open(), nullptr);
    Sent();
    struct Case
    {
        uint8_t level;
        uint64_t gold;
        int32_t firstBox;
        int32_t secondBox;
        bool sent;
    };
    // The level is checked before the question, the money after it. Level 9 stops at the first
    // box. With 499 gold the question still appears and its confirmation leads to the second box.
    // Level 10 with 500 gold meets both limits exactly and sends the request.
    for (const Case& c : {Case{9, 500, MyRoomNoticeDialog_cl::kLevelTooLowPopup, 0, false},
                          Case{10, 499, MyRoomNoticeDialog_cl::kCreateRoomPopup, MyRoomNoticeDialog_cl::kNoMoneyPopup,
                               false},
                          Case{10, 500, MyRoomNoticeDialog_cl::kCreateRoomPopup, 0, true}})
    {
        SCOPED_TRACE(c.gold);
        player.SetLevel(c.level);
        player.ScriptValues().SetGold(c.gold);
        ASSERT_TRUE(Click("onClickMyroomEnter"));
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.firstBox);
        GetMessageBox()->AnswerCurrent(true);
        // The message box is updated once between the answer and the check, so that a box that
        // follows the first can be the current one.
        GetMessageBox()->Update(0.1f);
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.secondBox);
        if (c.secondBox != 0) GetMessageBox()->AnswerCurrent(true);
        EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u);
    }
}

TEST_F(MyRoomNoticeDialogTest, ThePreviewTurnsByEighteenAtMostAndOnlyPressesOverItStartADrag)
{
    MyRoomNoticeDialog_cl* board = OpenWithPosts({BoardPost(50, u"items", {static_cast<int32_t>(kBoardChair)})}, 1);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->GetPreviewItemId(), static_cast<int32_t>(kBoardChair));
    CBatchObject* model = board->GetPreviewObject();
    ASSERT_NE(model, nullptr);

    board->OnMouseButton(0, true, 100.0f, 100.0f);
    EXPECT_FALSE(board->GetPreview().IsTurning()) << "a press outside the area";
    ASSERT_TRUE(Click("onOverMyroomBoardPreviewArea", {true}));
    board->OnMouseButton(0, true, 100.0f, 100.0f);
    EXPECT_TRUE(board->GetPreview().IsTurning());
    // The pointer leaves the area in the middle of the drag. The turn goes on nevertheless,
    // because the area matters for the press and not for the movement.
    ASSERT_TRUE(Click("onOverMyroomBoardPreviewArea", {false}));
    VInputManagerPC::GetMouse().SetPosition(200, 100);
    // Read before the update, since that is what applies the movement of the mouse.
    const float yaw = model->GetOrientation().x;
    board->Update(0.016f);
    ASSERT_TRUE(board->GetPreview().GetComponent()->IsReady());
    // The mouse went from x 100 to x 200 in one step. The turn stops at 18 for a single update
    // instead of following the full 100 pixels.
    EXPECT_NEAR(model->GetOrientation().x - yaw, 18.0f, 1e-3f) << "a jump of 100 pixels";
    board->OnMouseButton(0, false, 200.0f, 100.0f);
    EXPECT_FALSE(board->GetPreview().IsTurning()) << "a release outside the area ends the turn";

    const MoverPreviewComponent& view = *board->GetPreview().GetComponent();
    const float distance = view.GetDistanceFactor();
    board->OnMouseWheel(5.0f);
    EXPECT_EQ(view.GetDistanceFactor(), distance) << "a wheel outside the area";
    ASSERT_TRUE(Click("onOverMyroomBoardPreviewArea", {true}));
    board->OnMouseWheel(-5.0f);
    // -5 x 0.1 moves the distance factor by -0.5, and the result is held between 0 and 2.5.
    EXPECT_NEAR(view.GetDistanceFactor(), std::clamp(distance - 0.5f, 0.0f, 2.5f), 1e-4f) << "delta x 0.1";

    ASSERT_TRUE(Click("onClickMyroomBoardPostItem", {static_cast<double>(kBoardLamp)}));
    EXPECT_EQ(board->GetPreviewItemId(), static_cast<int32_t>(kBoardChair)) << "no furniture row: the model stays";
    // 0 and 5 lie just outside the movie's control numbers. Neither may hold down a key of the
    // preview.
    for (const double control : {0.0, 5.0})
    {
        ASSERT_TRUE(Click("onChangeMyroomBoardPreview", {control, true}));
        for (int32_t key = 0; key < MoverPreviewComponent::kKeyCount; ++key)
            EXPECT_FALSE(board->GetPreview().GetComponent()->IsKeyHeld(key)) << control;
    }
    ASSERT_TRUE(Click("onChangeMyroomBoardPreview", {4.0, true}));
    // The movie counts its controls from 1 and the keys count from 0, so control 4 holds key 3.
    EXPECT_TRUE(board->GetPreview().GetComponent()->IsKeyHeld(3));
    panel->Toggle(MyRoomNoticeDialog_cl::kDialogType, nullptr);
    // Closing the board gives up the model together with its scene, so a pointer taken from
    // GetPreviewObject must not be used after this.
    EXPECT_EQ(board->GetPreviewObject(), nullptr);
    EXPECT_FALSE(board->GetPreview().HasScene());
}
} // namespace
