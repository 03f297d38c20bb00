// The community window over the shipped "community" movie: the friend tree filled three entries a step, also while
// the list changes on another tab; the entries' status texts; the block list and unblocking; the recruiting
// board's search, registration, tiles and recommendations; and the context menus with what their choices send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/System/CommunityServices.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Community/CommunityDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Plays the part of both ends of the community window: tests fill the community manager, call the
// window's movie callbacks as the movie would, and compare the calls the window makes on the movie
// and the messages it sends to a connected peer. The friend tree needs time to pass, so those
// tests pump Update by hand. Recorded movie calls pile up during a test, whereas sent messages are
// used up when read. The managers, clock and switches are shared by the process, so the fixture
// sets them before and resets them after each test.
constexpr int64_t kCommunityTestNow = 1'800'000'000;
// Bits 1 to 6 are set, one for each class number, so classes 1 to 6 are open.
constexpr uint32_t kCommunityTestClassesOpen = 0x7E;

// State 2 is a waiting request, state 1 a friend, and state 3 falls in no category of the tree.
// The fixed level, map and channel give an online friend the texts "Lv 30" and "Channel 2".
CommunityFriendInfo CommunityTestFriend(uint32_t id, std::u16string name, uint8_t state, uint8_t online)
{
    CommunityFriendInfo entry;
    entry.characterId = id;
    entry.name = std::move(name);
    entry.relationState = state;
    entry.online = online;
    entry.level = 30;
    entry.mapId = 10001;
    entry.channel = 2;
    return entry;
}

// Works for n from 0 to 99: 7 gives the digits 0 and 7. From 100 on, n / 10 no longer fits one
// digit. The leading zero keeps the names in number order when they are compared as text.
std::u16string CommunityTestName(const char16_t* prefix, int32_t n)
{
    std::u16string name = prefix;
    name += static_cast<char16_t>(u'0' + n / 10);
    name += static_cast<char16_t>(u'0' + n % 10);
    return name;
}

class CommunityDialogTest : public Testing::DialogFixture<CommunityDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // These texts have to be in place before uiText.Load below. Their {0} lets a test see the
        // inserted number in the result, as in "Requests (10)".
        uiStrings[2542] = u"Requests ({0})";
        uiStrings[2106] = u"Online ({0})";
        uiStrings[2107] = u"Offline ({0})";
        uiStrings[2122] = u"Lv {0}";
        uiStrings[2123] = u"Channel {0}";
        uiStrings[2503] = u"{0} days";
        uiStrings[2504] = u"{0} h";
        uiStrings[2506] = u"Lv.{0}";
        uiStrings[2121] = u"Unblock";
        // Texts that must exist but whose wording does not matter; each shows its own id, such as
        // "#501".
        for (const uint16_t id : {501, 642, 506, 8, 9, 645, 646, 2118, 29003, 60208})
            uiStrings[id] = u"#" + OS::Utf8ToUtf16(std::to_string(id));
        // Two buttons, since the delete popup is answered both with confirm and with its opposite.
        for (const uint16_t id : {CommunityDialog_cl::kDeleteFriendPopup, CommunityDialog_cl::kLeagueFullPopup})
        {
            popups[id].id = id;
            popups[id].buttonCount = 2;
        }
        uiText.Load();
        InstallCommunityServices();
        CGeneral::GetInstance()->m_uiOpenClassBits = kCommunityTestClassesOpen;
        // A fixed server time keeps the time left of a request the same in every run.
        CGameServerTimeManager::GetInstance().SetServerTime(kCommunityTestNow);
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        // All of these are singletons, so friends, league, switches or clock left behind would
        // change the next test's menus and lists.
        community.Clear();
        CLeagueManager::GetInstance().ResetLeagueInfo(false);
        CGeneral::GetInstance()->m_uiOpenClassBits = 0;
        CGeneral::GetInstance()->m_abyFeatureSwitch[CGeneral::kMyRoomFeatureSwitch] = 0;
        CGameServerTimeManager::GetInstance().Reset();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }

    VScaleformValue Root() const { return Dialog()->GetMovieValue(CommunityDialog_cl::kRootClip); }
    // The window's calls of one function from the index on, each argument as text.
    std::vector<std::vector<std::string>> On(const std::string& function) const
    {
        // Covers the whole test up to now, not only the latest action. A test that wants the new
        // calls alone has to compare counts, as Step does.
        std::vector<std::vector<std::string>> calls;
        for (const auto& call : Root().GetMovie()->InvocationsOn(CommunityDialog_cl::kRootClip))
            if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
    bool Call(const char* method, std::vector<ScaleformScriptArg> args) const
    {
        // True means that the window answers to this method, not that anything came of it: a click
        // on an unknown block id also returns true.
        return Root().GetMovie()->CallExternal(method, args);
    }
    // One pump step: more than 0.2 s gather.
    size_t Step()
    {
        // Counts the entries added by this step alone. One update of 0.25 s is above the 0.2 s
        // limit, so each call gives the tree one chance to fill.
        const size_t before = On("AddList").size();
        Dialog()->Update(0.25f);
        return On("AddList").size() - before;
    }
    // Reading takes the messages away, so a second call in a row returns nothing. Checks for
    // "nothing sent" rely on this to ignore earlier requests.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // The right menu's entries as "choice:enabled".
    std::vector<std::string> LastMenu() const
    {
        // The menu arrives as three lists of equal length laid end to end, with the choices in the
        // second and the enabled flags in the third. With 9 values n is 3, and entry 0 is
        // values[3] with values[6].
        const auto opened = Calls(InGamePanel_cl::kIconManagerClip, "RightMenuOpen");
        if (opened.empty()) return {"(no menu)"};
        const std::vector<std::string>& values = opened.back();
        const size_t n = values.size() / 3;
        std::vector<std::string> entries;
        for (size_t i = 0; i < n; ++i)
            entries.push_back(values[n + i] + ":" + values[2 * n + i]);
        return entries;
    }
    // A string member of element i of a root array.
    std::string ElementMember(const char* array, uint32_t i, const char* member) const
    {
        // A gap at any of the three levels gives "(missing)", which stays distinct from a member
        // that is there but empty.
        VScaleformValue list;
        VScaleformValue element;
        VScaleformValue value;
        if (!Root().GetMember(array, list) || !list.GetElement(i, element) || !element.GetMember(member, value))
            return "(missing)";
        return ArgumentTexts({value}).front();
    }

    CCommunityManager& community = CCommunityManager::GetInstance();
    CObjectMng objects;
};

TEST_F(CommunityDialogTest, TenRequestsAndTwentyOnlineFriendsFillInFourAndSevenSteps)
{
    for (int32_t n = 0; n < 10; ++n)
        community.AddFriend(CommunityTestFriend(100 + n, CommunityTestName(u"A", n), 2, 1));
    for (int32_t n = 0; n < 20; ++n)
        community.AddFriend(CommunityTestFriend(200 + n, CommunityTestName(u"B", n), 1, 1));
    // Added to show that an entry outside the known categories neither appears nor uses up a place
    // in a step.
    community.AddFriend(CommunityTestFriend(300, u"Hidden", 3, 1));
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Dialog()->GetCurrentTab(), CommunityDialog_cl::kTabFriends);
    EXPECT_EQ(On("ListClear").size(), 1u);
    Dialog()->Update(0.2f);
    EXPECT_TRUE(On("AddList").empty()) << "0.2 s are not more than 0.2 s";
    std::vector<size_t> steps;
    // Twelve steps are one more than the fill needs, so the last one shows that it ends.
    for (int32_t i = 0; i < 12; ++i)
        steps.push_back(Step());
    // The 10 requests take 3 + 3 + 3 + 1 and the 20 friends six times 3 and then 2. The fourth
    // step stops at 1: entries still waiting online do not fill up the rest of the requests' last
    // step.
    EXPECT_EQ(steps, (std::vector<size_t>{3, 3, 3, 1, 3, 3, 3, 3, 3, 3, 2, 0}));
    const auto added = On("AddList");
    ASSERT_EQ(added.size(), 30u) << "the entry in state 3 is in no category";
    EXPECT_EQ(added.front()[0], "Requests (10)");
    EXPECT_EQ(added.front()[1], "A00");
    // Index 10 is the first entry after the ten requests, so the online category follows them
    // directly.
    EXPECT_EQ(added[10][0], "Online (20)");
    EXPECT_EQ(added[10], (std::vector<std::string>{"Online (20)", "B00", "Lv 30", "", "Channel 2", "", "", "0", "0",
                                                   "200", "true"}));
}

TEST_F(CommunityDialogTest, AListChangeDuringTheFillOnAnotherTabNeverShowsTheRemovedFriend)
{
    // Eight offline friends: the first step shows B00 to B02 and leaves five in the queue.
    for (int32_t n = 0; n < 8; ++n)
        community.AddFriend(CommunityTestFriend(200 + n, CommunityTestName(u"B", n), 1, 0));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Step(), 3u);
    ASSERT_TRUE(Call("onChangeCommunityTab", {CommunityDialog_cl::kTabBlocked}));
    // The friend not shown yet leaves the list, and one more takes its place; the refresh of the blocked tab
    // leaves the fill's queue as it was.
    ASSERT_TRUE(community.DeleteFriend(205));
    community.AddFriend(CommunityTestFriend(299, u"B99", 1, 0));
    community.RefreshCommunityDialog();
    // Pumps until a step adds nothing; the fill goes on although the blocked tab is selected.
    while (Step() > 0)
    {
    }
    std::vector<std::string> shown;
    for (const auto& call : On("AddList"))
        shown.push_back(call[1]);
    // B05 is passed over because it is no longer in the list when its turn comes. B99 is absent
    // because the queue was built before it was added.
    EXPECT_EQ(shown, (std::vector<std::string>{"B00", "B01", "B02", "B03", "B04", "B06", "B07"}));
}

TEST_F(CommunityDialogTest, AFriendWhoLeftTheListTakesNoPlaceInTheFillsSteps)
{
    // The numbers of online and offline friends decide where the queues end, and leaving is the id
    // removed after three are shown.
    struct Case
    {
        const char* name;
        int32_t online;
        int32_t offline;
        uint32_t leaving;
        std::vector<size_t> steps; // after the first step of three
    };
    // In the first case 203, 204, 206 and 207 remain after the gap, which gives 3 and then 1. In
    // the second only 203 was left online, so its removal empties that queue and both offline
    // friends come in the same step.
    const Case cases[] = {
        {"a gap in the online queue", 8, 0, 205, {3, 1, 0}},
        {"the online queue's last friend: the offline queue fills the same step", 4, 2, 203, {2, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops the friends of the previous case, whose ids are used again.
        community.Clear();
        for (int32_t n = 0; n < c.online; ++n)
            community.AddFriend(CommunityTestFriend(200 + n, CommunityTestName(u"B", n), 1, 1));
        for (int32_t n = 0; n < c.offline; ++n)
            community.AddFriend(CommunityTestFriend(400 + n, CommunityTestName(u"C", n), 1, 0));
        // The window is opened for the first case only and stays open. For later cases the
        // selection of the friends tab below starts the new fill.
        if (!Dialog()->IsOpen())
        {
            ASSERT_NE(Open(), nullptr);
        }
        ASSERT_TRUE(Call("onChangeCommunityTab", {CommunityDialog_cl::kTabFriends}));
        EXPECT_EQ(Step(), 3u);
        // Leaves the friends tab before the refresh, so that the queue stays as it was with the
        // removed friend's id still in it. A refresh on the friends tab would not put this to the
        // test.
        ASSERT_TRUE(Call("onChangeCommunityTab", {CommunityDialog_cl::kTabBlocked}));
        ASSERT_TRUE(community.DeleteFriend(c.leaving));
        community.RefreshCommunityDialog();
        std::vector<size_t> steps;
        for (size_t i = 0; i < c.steps.size(); ++i)
            steps.push_back(Step());
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(CommunityDialogTest, ClosingDuringTheFillStopsItAndTheNextOpeningStartsFromEmpty)
{
    for (int32_t n = 0; n < 6; ++n)
        community.AddFriend(CommunityTestFriend(200 + n, CommunityTestName(u"B", n), 1, 0));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Step(), 3u);
    // The same toggle opens and closes, so it closes the window here with B03 to B05 still
    // waiting.
    panel->Toggle(CommunityDialog_cl::kDialogType, nullptr);
    ASSERT_FALSE(Dialog()->IsOpen());
    // Closing empties the queue at once; it is not merely paused until the next opening.
    EXPECT_EQ(Dialog()->GetQueuedTreeEntries(), 0u);
    EXPECT_EQ(Step(), 0u) << "a closed window does not fill";
    panel->Toggle(CommunityDialog_cl::kDialogType, nullptr);
    // One clear for each opening, counted from the start of the test.
    EXPECT_EQ(On("ListClear").size(), 2u);
    EXPECT_EQ(Step(), 3u);
    // The step after reopening ends with B02 and not B05, so the fill started over instead of
    // going on where it had stopped.
    EXPECT_EQ(On("AddList").back()[1], "B02");
}

TEST_F(CommunityDialogTest, StatusTextsFollowTheRequestsTimeLeftAndTheFriendsPlace)
{
    struct Case
    {
        const char* name;
        CommunityFriendInfo entry;
        std::u16string status;
    };
    CommunityFriendInfo request = CommunityTestFriend(1, u"R", 2, 0);
    // Makes a copy of the request whose deadline lies the given seconds from the fixed time;
    // negative seconds put it in the past.
    auto expiring = [&](int64_t seconds)
    {
        CommunityFriendInfo entry = request;
        entry.requestDeadline = kCommunityTestNow + seconds;
        return entry;
    };
    // The map id decides the kind of place: 10001 counts as a district and shows the channel,
    // 20005 as a maze and shows the detail text, and 30000 as neither and shows nothing.
    CommunityFriendInfo inMaze = CommunityTestFriend(2, u"M", 1, 1);
    inMaze.mapId = 20005;
    inMaze.locationDetailText = u"Sunken Hall";
    CommunityFriendInfo elsewhere = CommunityTestFriend(3, u"E", 1, 1);
    elsewhere.mapId = 30000;
    // Only the largest whole unit is shown: 3 days 5 hours become "3 days", and 23 hours 59
    // minutes become "23 h". 90 minutes give "1 h", and so does a request 30 minutes past its
    // deadline, whereas at 2 hours past the text is empty.
    const std::vector<Case> cases{
        {"a request expiring in 90 minutes", expiring(90 * 60), u"1 h"},
        {"a request expired 30 minutes ago", expiring(-30 * 60), u"1 h"},
        {"a request expired 2 hours ago", expiring(-2 * 3600), u""},
        {"a request expiring in 3 days 5 hours", expiring(3 * 86400 + 5 * 3600), u"3 days"},
        {"a request expiring in 23 hours", expiring(23 * 3600 + 59 * 60), u"23 h"},
        {"an online friend in a district", CommunityTestFriend(4, u"D", 1, 1), u"Channel 2"},
        {"an online friend in a maze", inMaze, u"Sunken Hall"},
        {"an online friend in neither", elsewhere, u""},
        {"an offline friend", CommunityTestFriend(5, u"O", 1, 0), u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommunityDialog_cl::StatusText(c.entry, kCommunityTestNow), c.status) << c.name;
}

TEST_F(CommunityDialogTest, TheBlockListIsOneArrayAndAnUnblockClickSendsTheListedName)
{
    community.AddBlock(STBlockInfo{77, u"Cai", 41});
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Call("onChangeCommunityTab", {CommunityDialog_cl::kTabBlocked}));
    EXPECT_EQ(On("BlockListUpdate").size(), 1u);
    EXPECT_EQ(ElementMember("dataArray", 0, "label"), "Cai");
    EXPECT_EQ(ElementMember("dataArray", 0, "lv"), "Lv.41");
    EXPECT_EQ(ElementMember("dataArray", 0, "id"), "77");
    EXPECT_EQ(ElementMember("dataArray", 0, "btntxt"), "Unblock");
    // Id 78 is not on the list, so there is no name to send and the click ends without a request.
    ASSERT_TRUE(Call("onClickCommunityBlockList", {78}));
    EXPECT_TRUE(Sent().empty()) << "an id outside the block list";
    ASSERT_TRUE(Call("onClickCommunityBlockList", {77}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 25);
    EXPECT_EQ(sent[0].Sub(), 34);
    // The movie passes the id, but the server gets the name, which the window has to look up in
    // the block list.
    EXPECT_EQ(sent[0].Reader().WStr(), u"Cai");
}

TEST_F(CommunityDialogTest, TheDropdownSwapsClassesFourAndFiveAndTheSearchSendsThePositionsClass)
{
    ASSERT_NE(Open(), nullptr);
    std::vector<int32_t> classes;
    for (size_t p = 0; p < CommunityDialog_cl::kDropdownPositions; ++p)
        classes.push_back(Dialog()->GetClassAtDropdown(p));
    // Position and class agree except at 4 and 5, so code that takes the clicked position for the
    // class would search for the wrong one of these two.
    EXPECT_EQ(classes, (std::vector<int32_t>{0, 1, 2, 3, 5, 4, 6}));
    // The arguments are the dropdown position and two numbers. The expected values are the fields
    // of the request in order, with the class last.
    struct Case
    {
        std::vector<ScaleformScriptArg> args;
        std::vector<uint32_t> bytes; // empty: nothing sent
    };
    // Position 4 must go out as class 5 and position 5 as class 4. Positions 7 and -1 lie outside
    // 0 to 6 and send nothing. The last case shows the limits of a byte: 300 becomes 255 and -5
    // becomes 0.
    const std::vector<Case> cases{
        {{4, 10, 20}, {0, 10, 20, 5}},
        {{5, 1, 2}, {0, 1, 2, 4}},
        {{0, 0, 0}, {0, 0, 0, 0}},
        {{7, 1, 2}, {}},
        {{-1, 1, 2}, {}},
        {{4, 300, -5}, {0, 255, 0, 5}},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Call("onClickCommunitySearchClick", c.args));
        const auto sent = Sent();
        if (c.bytes.empty())
        {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Sub(), 65);
        Testing::PeerReader reader = sent[0].Reader();
        // The elements of a braced list are evaluated from left to right, so the four reads follow
        // the order of the fields. As plain function arguments they would have no fixed order.
        EXPECT_EQ((std::vector<uint32_t>{reader.U32(), reader.U8(), reader.U8(), reader.U8()}), c.bytes);
    }
    // The three calls are made before anything is read, so the checks below also depend on the
    // messages keeping this order.
    ASSERT_TRUE(Call("onClickCommunityRecommendResetClick", {}));
    ASSERT_TRUE(Call("onClickCommunityEvent", {0, true}));
    ASSERT_TRUE(Call("onClickCommunityEvent", {0}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    // The reset sends a search with every field at 0, the same content as a search with position 0
    // and both numbers 0.
    Testing::PeerReader reset = sent[0].Reader();
    EXPECT_EQ((std::vector<uint32_t>{reset.U32(), reset.U8(), reset.U8(), reset.U8()}),
              (std::vector<uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(sent[1].Sub(), 66) << "registering";
    EXPECT_EQ(sent[2].Sub(), 67) << "a kind-0 call without its flag withdraws";
}

TEST_F(CommunityDialogTest, WithOnlyClassesOneAndTwoOpenTheDropdownHoldsThreePositions)
{
    // Replaces the bits from SetUp and must come before the opening, when the dropdown is built.
    CGeneral::GetInstance()->m_uiOpenClassBits = (1u << 1) | (1u << 2);
    ASSERT_NE(Open(), nullptr);
    std::vector<int32_t> classes;
    for (size_t p = 0; p < CommunityDialog_cl::kDropdownPositions; ++p)
        classes.push_back(Dialog()->GetClassAtDropdown(p));
    // Position 0 with class 0 is there besides the two open classes, which makes three; -1 marks
    // the positions that hold no class.
    EXPECT_EQ(classes, (std::vector<int32_t>{0, 1, 2, -1, -1, -1, -1}));
    ASSERT_EQ(On("SetDropdownMenu").size(), 1u);
    EXPECT_EQ(On("SetDropdownMenu").front().size(), 3u);
    // Position 3 is within the seven possible ones but has no class here, so the range alone does
    // not decide whether a search goes out.
    ASSERT_TRUE(Call("onClickCommunitySearchClick", {3, 1, 2}));
    EXPECT_TRUE(Sent().empty()) << "a position without a class";
}

TEST_F(CommunityDialogTest, TheBoardAppendsTheClassListsAndTheRecommendationsArePushedOncePerChange)
{
    STRecruitList board;
    // Class 3 is received before class 1, so the order on the board cannot simply be the order of
    // arrival.
    board.recruits = {STRecruitInfo{.name = u"Mage", .characterId = 41, .classId = 3},
                      STRecruitInfo{.name = u"Sword", .characterId = 42, .classId = 1}};
    board.recruits[0].appearance = 1;
    board.recruits[0].online = 1;
    board.recruits[0].level = 12;
    community.ReceiveRecruitList(board.recruits);
    STRecommendList recommended;
    recommended.recommends = {STRecommendInfo{.name = u"Ann", .characterId = 51},
                              STRecommendInfo{.name = u"Bo", .characterId = 52}};
    // Both lists are received before the window opens, so it has to take them from the manager
    // later.
    community.ReceiveRecommendList(recommended.recommends);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Call("onChangeCommunityTab", {CommunityDialog_cl::kTabRecruit}));
    // Sword has class 1 and comes before Mage with class 3. Sword also keeps the default online
    // and level values, which leaves its str1 empty.
    EXPECT_EQ(ElementMember("recommendDataArray", 0, "str0"), "Sword") << "class order first";
    EXPECT_EQ(ElementMember("recommendDataArray", 0, "str1"), "") << "offline";
    EXPECT_EQ(ElementMember("recommendDataArray", 0, "bIndex"), "false");
    EXPECT_EQ(ElementMember("recommendDataArray", 0, "iconNum"), "1");
    EXPECT_EQ(ElementMember("recommendDataArray", 1, "str0"), "Mage");
    EXPECT_EQ(ElementMember("recommendDataArray", 1, "str1"), "Lv 12");
    EXPECT_EQ(ElementMember("recommendDataArray", 1, "imgNum"), "9");
    // The array ends after the two recruits, so lists of classes without recruits add no empty
    // tiles.
    EXPECT_EQ(ElementMember("recommendDataArray", 2, "str0"), "(missing)");
    EXPECT_EQ(Calls("CommunityDialog.recruitPage.StileList", "validateNow").size(), 1u);
    const auto pushed = On("SetRecommendFriend");
    // Each recommendation is pushed by its own call, which starts with its index.
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed[0][0], "0");
    EXPECT_EQ(pushed[0][3], "Ann");
    EXPECT_EQ(pushed[1][0], "1");
    // Selecting the same tab again redraws it, but the recommendations were already pushed and
    // have not changed since.
    ASSERT_TRUE(Call("onChangeCommunityTab", {CommunityDialog_cl::kTabRecruit}));
    EXPECT_EQ(On("SetRecommendFriend").size(), 2u) << "no new recommendation list";
}

TEST_F(CommunityDialogTest, TheFriendMenusOfferWhatTheUsersStateAllows)
{
    Testing::MakeLocalPlayer(objects, 7, "Mara");
    community.AddFriend(CommunityTestFriend(11, u"Asker", 2, 0));
    community.AddFriend(CommunityTestFriend(12, u"Away", 1, 0));
    community.AddFriend(CommunityTestFriend(13, u"Here", 1, 1));
    ASSERT_NE(Open(), nullptr);
    struct Case
    {
        const char* name;
        int32_t id;
        bool roomSwitch;
        std::vector<std::string> menu;
    };
    // Requests and friends get different entries: 3 and 4 appear only for the requester, 7 only
    // for friends. Entry 8 depends on the room switch alone, as the second and third case differ
    // in nothing else. Being online adds 0, 1, 5 and 6, with 6 disabled because the player has no
    // league.
    const std::vector<Case> cases{
        {"an offline requester", 11, false, {"1:false", "3:true", "4:true"}},
        {"an offline friend", 12, false, {"7:true"}},
        {"an offline friend with room visits, in a district", 12, true, {"7:true", "8:true"}},
        {"an online friend where the district forbids forces",
         13,
         false,
         {"0:true", "1:true", "5:true", "6:false", "7:true"}},
    };
    for (const Case& c : cases)
    {
        // Set in every round, also to 0, so that the case with room visits does not reach into the
        // one after it.
        CGeneral::GetInstance()->m_abyFeatureSwitch[CGeneral::kMyRoomFeatureSwitch] = c.roomSwitch ? 1 : 0;
        ASSERT_TRUE(Call("onCommunityTreeListRightClick", {c.id}));
        EXPECT_EQ(LastMenu(), c.menu) << c.name;
        EXPECT_EQ(LastCall("RightMenuType"), (std::vector<std::string>{"3"})) << c.name;
    }
    // The menus opened so far are counted because the record still holds those of the cases above.
    const size_t menus = Calls(InGamePanel_cl::kIconManagerClip, "RightMenuOpen").size();
    ASSERT_TRUE(Call("onCommunityTreeListRightClick", {99}));
    EXPECT_EQ(Calls(InGamePanel_cl::kIconManagerClip, "RightMenuOpen").size(), menus) << "no entry, no menu";
}

TEST_F(CommunityDialogTest, ChoicesSendTheirRequestsAndRecheckWhatTheyNeedAtTheMoment)
{
    Testing::MakeLocalPlayer(objects, 7, "Mara");
    community.AddFriend(CommunityTestFriend(11, u"Asker", 2, 1));
    community.AddFriend(CommunityTestFriend(13, u"Here", 1, 1));
    ASSERT_NE(Open(), nullptr);
    // Goes the whole way of a choice: a right click sets the target, the choice uses it, and the
    // target must be gone afterwards. Since Sent takes the messages away, the result holds only
    // what this choice caused.
    auto choose = [&](int32_t id, int32_t choice)
    {
        EXPECT_TRUE(Call("onCommunityTreeListRightClick", {id}));
        panel->Icons().RightMenuClick(choice, CommunityDialog_cl::kMenuType);
        EXPECT_EQ(Dialog()->GetMenuTargetId(), -1) << "every choice clears the target";
        return Sent();
    };
    auto sent = choose(11, CommunityDialog_cl::kChoiceRefuse);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 19);
    // The refusal carries the player's own id first, then the requester's id and name, and a final
    // 0.
    Testing::PeerReader refusal = sent[0].Reader();
    EXPECT_EQ(refusal.U32(), 7u);
    EXPECT_EQ(refusal.U32(), 11u);
    EXPECT_EQ(refusal.WStr(), u"Asker");
    EXPECT_EQ(refusal.U8(), 0);

    sent = choose(13, CommunityDialog_cl::kChoicePartyInvite);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 18);
    EXPECT_EQ(sent[0].Sub(), 1);

    // The menu offered the party invitation; a force joined while it was up takes it away.
    EXPECT_TRUE(Call("onCommunityTreeListRightClick", {13}));
    // The force exists only while the choice is made. It is cleared before the checks, because a
    // force left in the singleton would also block the later invitations.
    CForceMgr::GetInstance().SetForce(5, {});
    panel->Icons().RightMenuClick(CommunityDialog_cl::kChoicePartyInvite, CommunityDialog_cl::kMenuType);
    CForceMgr::GetInstance().Clear();
    EXPECT_TRUE(Sent().empty());

    // The choice is passed in although the menu did not offer it, so the window itself has to turn
    // it down.
    sent = choose(13, CommunityDialog_cl::kChoiceForceInvite);
    EXPECT_TRUE(sent.empty()) << "no force entry where the district forbids forces";
    sent = choose(11, CommunityDialog_cl::kChoicePartyInvite);
    EXPECT_TRUE(sent.empty()) << "a request's menu has no party entry";

    // The choice alone only opens the popup. The request to delete goes out when the popup is
    // answered with confirm.
    choose(13, CommunityDialog_cl::kChoiceDeleteFriend);
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_TRUE(box->IsOpen(CommunityDialog_cl::kDeleteFriendPopup));
    box->AnswerCurrent(false);
    EXPECT_TRUE(Sent().empty()) << "only the confirm button deletes";
    choose(13, CommunityDialog_cl::kChoiceDeleteFriend);
    box->AnswerCurrent(true);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 21);
    // The target was already cleared when the popup opened, so the popup must have kept friend 13
    // for its answer.
    EXPECT_EQ(sent[0].Reader().U32(), 13u);

    // A FRIEND message that redraws the window while the menu is up clears the target.
    EXPECT_TRUE(Call("onCommunityTreeListRightClick", {13}));
    // The refresh comes between the menu and the choice. Without a target, even an entry that was
    // offered sends nothing.
    community.RefreshCommunityDialog();
    panel->Icons().RightMenuClick(CommunityDialog_cl::kChoicePartyInvite, CommunityDialog_cl::kMenuType);
    EXPECT_TRUE(Sent().empty());
}

// Where the district allows forces the online friend's menu ends with the force invitation; a force joined while
// the menu is up takes it away, so the choice sends nothing.
TEST_F(CommunityDialogTest, TheForceInvitationIsOfferedWhereTheDistrictAllowsItAndCheckedAgainWhenChosen)
{
    constexpr uint16_t kForceDistrict = 7;
    const Testing::CharacterTables tables{Testing::CharacterTableRows{}};
    tb_district district{};
    district.id = kForceDistrict;
    district.forceDisabled = 0;
    // The district row must be in the table before the menu opens, because the menu asks it
    // whether forces are allowed.
    tables.ReplaceTable<tb_district>("tb_district", {district});
    uiText.Load();
    // Kind and id together place the player in the district of the row above; without them the row
    // would not be consulted.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    GameWorldManager::s_currentWorldId = kForceDistrict;
    Testing::MakeLocalPlayer(objects, 7, "Mara");
    community.AddFriend(CommunityTestFriend(13, u"Here", 1, 1));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Call("onCommunityTreeListRightClick", {13}));
    // The same menu as for an online friend elsewhere, with 9 as the one entry added at the end.
    EXPECT_EQ(LastMenu(), (std::vector<std::string>{"0:true", "1:true", "5:true", "6:false", "7:true", "9:true"}));
    CForceMgr::GetInstance().SetForce(5, {});
    panel->Icons().RightMenuClick(CommunityDialog_cl::kChoiceForceInvite, CommunityDialog_cl::kMenuType);
    // With the force gone again, the second try below differs from the first only in this, and its
    // request does go out.
    CForceMgr::GetInstance().Clear();
    EXPECT_TRUE(Sent().empty()) << "a force member who does not lead it invites nobody";
    ASSERT_TRUE(Call("onCommunityTreeListRightClick", {13}));
    panel->Icons().RightMenuClick(CommunityDialog_cl::kChoiceForceInvite, CommunityDialog_cl::kMenuType);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 46);
    EXPECT_EQ(sent[0].Sub(), 1);
    EXPECT_EQ(sent[0].Reader().WStr(), u"Here");
}

TEST_F(CommunityDialogTest, ALeagueInvitationAtTheMemberLimitShowsItsPopupAndSendsNothing)
{
    const Testing::CharacterTables tables{Testing::CharacterTableRows{}};
    // The limit comes from the league table: a league of level 2 may have 20 members.
    tb_League_Info levelTwo{};
    levelTwo.id = 1;
    levelTwo.level = 2;
    levelTwo.maxMembers = 20;
    tables.ReplaceTable<tb_League_Info>("tb_League_Info", {levelTwo});
    uiText.Load();
    Testing::MakeLocalPlayer(objects, 7, "Mara");
    STLeagueInfo league;
    league.name = u"Reeds";
    // flag2 matches the level of the row above, and value3 is the number of members that is held
    // against its limit. The master's id is the player's own id 7, which is what enables the
    // invitation.
    league.flag2 = 2;
    league.value3 = 20;
    league.masterId = 7;
    CLeagueManager::GetInstance().SetMyLeagueInfo(&league);
    community.AddFriend(CommunityTestFriend(13, u"Here", 1, 1));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Call("onCommunityTreeListRightClick", {13}));
    // The fourth entry is the league invitation. It stays enabled in a full league, as the limit
    // is checked only when it is chosen.
    EXPECT_EQ(LastMenu()[3], "6:true") << "the master may invite";
    panel->Icons().RightMenuClick(CommunityDialog_cl::kChoiceLeagueInvite, CommunityDialog_cl::kMenuType);
    EXPECT_TRUE(GetMessageBox()->IsOpen(CommunityDialog_cl::kLeagueFullPopup)) << "20 members of 20";
    EXPECT_TRUE(Sent().empty());
    // Takes the popup away so that the second invitation starts without one.
    GetMessageBox()->RemoveCurrentMessageBox();
    // 19 of 20 leaves one place, so the same choice now sends its request instead of showing the
    // popup.
    league.value3 = 19;
    CLeagueManager::GetInstance().SetMyLeagueInfo(&league);
    ASSERT_TRUE(Call("onCommunityTreeListRightClick", {13}));
    panel->Icons().RightMenuClick(CommunityDialog_cl::kChoiceLeagueInvite, CommunityDialog_cl::kMenuType);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 34);
    EXPECT_EQ(sent[0].Sub(), 19);
}

TEST_F(CommunityDialogTest, ARecruitingUserAlreadyAFriendGetsADisabledAddFriendEntry)
{
    STRecruitList board;
    // Both recruits share class and online state, so being a friend already is the only thing that
    // can make their menus differ.
    board.recruits = {STRecruitInfo{.name = u"Known", .characterId = 41, .classId = 3},
                      STRecruitInfo{.name = u"New", .characterId = 42, .classId = 3}};
    board.recruits[0].online = 1;
    board.recruits[1].online = 1;
    community.ReceiveRecruitList(board.recruits);
    community.AddFriend(CommunityTestFriend(41, u"Known", 1, 1));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Call("onCommunityRecommendListClick", {41}));
    // Entry 2 is still listed for a friend, but disabled.
    EXPECT_EQ(LastMenu(), (std::vector<std::string>{"0:true", "1:true", "2:false"}));
    ASSERT_TRUE(Call("onCommunityRecommendListClick", {42}));
    EXPECT_EQ(LastMenu(), (std::vector<std::string>{"0:true", "1:true", "2:true"}));
    // Applies to the menu opened last, so the request must name "New" and not "Known".
    panel->Icons().RightMenuClick(CommunityDialog_cl::kChoiceAddFriend, CommunityDialog_cl::kMenuType);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 17);
    EXPECT_EQ(sent[0].Reader().WStr(), u"New");
}

TEST_F(CommunityDialogTest, TabTwoKeepsTheMenusTargetAndTheOtherTabsClearIt)
{
    community.AddFriend(CommunityTestFriend(13, u"Here", 1, 1));
    ASSERT_NE(Open(), nullptr);
    struct Case
    {
        int32_t tab;
        int32_t target;
    };
    // Tab 2 is the exception to the rule that a change of tab drops the target. The friends tab
    // clears it too, although the target was picked from its tree.
    const Case cases[] = {{2, 13},
                          {CommunityDialog_cl::kTabBlocked, -1},
                          {CommunityDialog_cl::kTabRecruit, -1},
                          {CommunityDialog_cl::kTabFriends, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tab);
        // Opened again in every round, since the case before may have cleared the target.
        ASSERT_TRUE(Call("onCommunityTreeListRightClick", {13}));
        ASSERT_EQ(Dialog()->GetMenuTargetId(), 13);
        ASSERT_TRUE(Call("onChangeCommunityTab", {c.tab}));
        EXPECT_EQ(Dialog()->GetMenuTargetId(), c.target);
    }
}

TEST_F(CommunityDialogTest, AClosedWindowCountsTheWaitingRequestsAndATabAskedForEarlyWaitsForTheMovie)
{
    community.AddFriend(CommunityTestFriend(11, u"Asker", 2, 0));
    community.AddFriend(CommunityTestFriend(12, u"Other", 2, 0));
    community.AddFriend(CommunityTestFriend(13, u"Here", 1, 1));
    CommunityDialog_cl* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    QuickMenuDialog_cl* menu = panel->Find<QuickMenuDialog_cl>();
    ASSERT_NE(menu, nullptr);
    // Starts the count at 0, so the 2 checked below can only come from the refresh.
    menu->SetNotifyCount(CommunityDialog_cl::kDialogType, 0);
    const int32_t before = dialog->GetRefreshCount();
    dialog->Refresh();
    EXPECT_EQ(dialog->GetRefreshCount(), before + 1);
    EXPECT_EQ(menu->GetNoticeCount(CommunityDialog_cl::kDialogType), 2) << "the entries in state 2";
    EXPECT_TRUE(On("ListClear").empty()) << "closed: only the count";
    // With the movie loaded the request goes to the movie, which calls back with the chosen tab,
    // and that answer sets the current one.
    dialog->SelectTab(CommunityDialog_cl::kTabBlocked);
    EXPECT_EQ(dialog->GetCurrentTab(), CommunityDialog_cl::kTabBlocked) << "the movie answers the selected tab";
    ASSERT_TRUE(Call("onChangeCommunityTab", {2}));
    // The blocked tab was selected while the window was closed, and tab 2 draws nothing, so no
    // block list has been pushed by either.
    EXPECT_TRUE(On("BlockListUpdate").empty()) << "tab 2 has nothing of its own";
}
} // namespace

namespace
{
// The community window whose movie has not come yet.
class CommunityDialogLateMovieTest : public Testing::DialogFixture<CommunityDialog_cl>
{
protected:
    // Replaces the movie by one that leaves out its load calls, so the dialog has no root clip
    // until the test supplies it.
    void RegisterMoreMovies() override
    {
        movies.RegisterMovieScript("community.gfx", Testing::SampleMovieWithoutLoadCalls("community"));
    }
};

TEST_F(CommunityDialogLateMovieTest, ATabAskedForBeforeTheMovieIsSelectedAtTheNextOpeningInsteadOfARefresh)
{
    CommunityDialog_cl* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->HasFlashRoot());
    // There is no movie to pass the tab to, so the dialog keeps it as pending instead of losing
    // it.
    dialog->SelectTab(CommunityDialog_cl::kTabBlocked);
    EXPECT_EQ(dialog->GetPendingTab(), CommunityDialog_cl::kTabBlocked) << "remembered until the movie is there";
    // Does by hand what the movie left out: the functions are put on the root clip first, and then
    // the dialog is told that it is loaded.
    LendChildFunctions("DialogClip", "community", CommunityDialog_cl::kRootClip);
    Loaded(CommunityDialog_cl::kDialogType);
    // Read after the load and before the opening, so that only a refresh caused by the opening
    // could change it.
    const int32_t refreshes = dialog->GetRefreshCount();
    ASSERT_NE(Open(), nullptr);
    // The opening hands the pending tab to the movie, with 3 as the number of the blocked tab, and
    // then forgets it, so that it is not selected again at a later opening.
    EXPECT_EQ(LastCall("SelectTab"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(dialog->GetPendingTab(), -1);
    EXPECT_EQ(dialog->GetRefreshCount(), refreshes) << "the movie's answer to the tab refreshes, not the opening";
}
} // namespace
