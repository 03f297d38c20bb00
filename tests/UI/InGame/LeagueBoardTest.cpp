// The league window's board and notices: the board list in post order with each post's age, a post cut to its
// field and held back by the cool-down or a forbidden word, and the notice and recruit notice changed only by a
// holder of their authority, once their own cool-down has run, free of forbidden words and after a confirmation.
#include "tests/Support/PeerRecord.h"
#include "tests/UI/InGame/LeagueWindowFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* kBoardWindowRoot = LeagueInfoDialog_cl::kRootClip;

// Each test here clicks a callback of the window, reads the boxes and movie calls that follow,
// answers a box by its id and then looks at what reached the peer. The tests start as a member of
// grade 7. The stored notice "Gather at dawn" and the forbidden word "grime" are not set in this
// class, so they come from the base fixture.
class LeagueBoardTest : public Testing::LeagueWindowFixture
{
protected:
    void SetUp() override
    {
        LeagueWindowFixture::SetUp();
        // The minutes left take the place of {0}. All rows and texts are entered before
        // uiText.Load() further down, so a new pop-up belongs above that call.
        Popup(21019, u"Post again in {0} min.", 1);
        Popup(21016, u"Change again in {0} min.", 1);
        Popup(21017, u"Change the notice?");
        Popup(21043, u"Change the recruit again in {0} min.", 1);
        Popup(21044, u"Change the recruit notice?");
        // Text 28212 is the placeholder the window shows for an empty recruit notice. The recruit
        // tests compare against this exact wording.
        uiStrings[28212] = u"Not recruiting";
        uiText.Load();
        me = Member(myId, u"Tester", 7);
        Join({});
    }
    // Keeps the sent messages that have main number 34, the given sub number and a body that
    // decodes as a notice. Anything else is dropped, so an empty result does not prove that
    // nothing at all was sent; the tests use Sent() for that. Reading also takes the messages
    // away, so a second call sees what was sent after the first.
    std::vector<STLeagueNoticeInfo> SentNotices(uint8_t sub)
    {
        std::vector<STLeagueNoticeInfo> notices;
        for (const Testing::PeerMessage& message : Sent())
        {
            STLeagueNoticeInfo notice;
            if (message.Main() == 34 && message.Sub() == sub && Testing::ReadPeerRecord(message, notice))
                notices.push_back(notice);
        }
        return notices;
    }
};

TEST_F(LeagueBoardTest, TheBoardListsThePostsInIdOrderWithTheirAges)
{
    // The posts go in as 7, 3, 12 and must be drawn as 3, 7, 12, so the order cannot come from
    // arrival. Two are 2 * 3'600 seconds old and read "2 h ago"; the third has time 0, which gives
    // an empty age.
    const struct
    {
        uint32_t id;
        const char16_t* text;
        int64_t time;
    } posts[] = {{7, u"seven", kNow - 2 * 3'600}, {3, u"three", kNow - 2 * 3'600}, {12, u"twelve", 0}};
    for (const auto& p : posts)
    {
        const STLeagueBoardInfo post{
            .value1 = p.id, .value2 = kLeagueId, .name = u"Ava", .text = p.text, .value3 = p.time};
        leagues.SetBoard(&post);
    }
    // Calls pile up from the opening of the window onwards. Taking the count here limits the
    // checks below to what this one refresh does.
    const size_t before = CallCount(kBoardWindowRoot);
    window->RefreshBoard();
    EXPECT_EQ(Calls(kBoardWindowRoot, "SetBoardListClear", before).size(), 1u);
    EXPECT_EQ(Calls(kBoardWindowRoot, "SetBoardList", before),
              (LeagueArgs{{"three", "2 h ago", "Ava"}, {"seven", "2 h ago", "Ava"}, {"twelve", "", "Ava"}}))
        << "a post without a time has no age";
    EXPECT_EQ(Calls(kBoardWindowRoot, "RefreshLeagueBoardCompleat", before).size(), 1u);
    EXPECT_EQ(leagues.GetBoard().at(3).shownAge, 2) << "the manager keeps the number drawn";
}

TEST_F(LeagueBoardTest, APostIsCutToItsFieldAndWaitsForTheCoolDownOrIsRefusedForAForbiddenWord)
{
    const std::string seventy(70, 'a');
    Click("onClickLeagueWindowBoardInputBtn", {seventy});
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    STLeagueBoardInfo post;
    ASSERT_TRUE(Testing::ReadPeerRecord(sent[0], post));
    EXPECT_EQ(post.text, std::u16string(61, u'a')) << "61 characters, not 60";
    EXPECT_EQ(post.name, u"Tester");
    EXPECT_EQ(post.value2, static_cast<uint32_t>(kLeagueId));

    // Cool-downs are in seconds. A remainder of 30 reads as 1 minute rather than 0, and 600 reads
    // as exactly 10. The last two cases have no cool-down, so the text itself decides: a forbidden
    // word opens box -1, which has no row in SetUp, and an empty post is dropped without a box.
    const struct
    {
        int64_t coolDown;
        const char* text;
        LeagueArgs boxes;
    } cases[] = {{30, "hello", {{"21019", "Post again in 1 min."}}},
                 {600, "hello", {{"21019", "Post again in 10 min."}}},
                 {0, "what grime", {{"-1", "That word may not be used."}}},
                 {0, "", {}}};
    for (const auto& c : cases)
    {
        leagues.SetBoardCoolDown(c.coolDown);
        const size_t boxes = BoxCount();
        Click("onClickLeagueWindowBoardInputBtn", {c.text});
        EXPECT_EQ(Boxes(boxes), c.boxes) << c.text << " " << c.coolDown;
        // The box is answered so that it does not stay open into the next case. Its id is taken
        // from the expected row, which covers -1 as well; the empty post has no box to answer.
        if (!c.boxes.empty()) Answer(std::stoi(c.boxes[0][0]), 0);
        EXPECT_TRUE(Sent().empty()) << c.text << " " << c.coolDown;
    }
}

TEST_F(LeagueBoardTest, TheNoticeWaitsHalfAnHourAfterItsLastChangeInWholeMinutes)
{
    // The wait is 1'800 seconds and the minutes are rounded down, unlike those of the board. After
    // 1'780 seconds 20 are left, which reads as 0 minutes although the change is still refused;
    // after 1'000 seconds 800 are left, which is 13 minutes; right after a change it is 30.
    const struct
    {
        int64_t secondsSince;
        const char* minutes;
    } cases[] = {{1'780, "0"}, {1'000, "13"}, {0, "30"}};
    for (const auto& c : cases)
    {
        // value6 holds the time of the last notice change, on the same clock as kNow.
        leagues.EditMyLeague().value6 = kNow - c.secondsSince;
        const size_t boxes = BoxCount();
        Click("onClickLeagueWindowNoticeApplyBtn", {"Row at noon"});
        EXPECT_EQ(Boxes(boxes), (LeagueArgs{{"21016", std::string("Change again in ") + c.minutes + " min."}}))
            << c.secondsSince;
        // Counted after the click and before the answer, so the call that restores the notice is
        // tied to the button and not to the refusal.
        const size_t before = CallCount(kBoardWindowRoot);
        Answer(21016, 0);
        EXPECT_EQ(Calls(kBoardWindowRoot, "SetLeagueNotic", before), (LeagueArgs{{"Gather at dawn"}}))
            << "the first button puts the stored notice back";
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_F(LeagueBoardTest, ANoticeGoesOutOnlyAfterItsConfirmation)
{
    size_t boxes = BoxCount();
    Click("onClickLeagueWindowNoticeApplyBtn", {"Row at noon"});
    EXPECT_EQ(Boxes(boxes), (LeagueArgs{{"21017", "Change the notice?"}}));
    EXPECT_TRUE(SentNotices(41).empty());
    size_t before = CallCount(kBoardWindowRoot);
    // Button 1 declines: the edit is thrown away, the stored notice is drawn again and nothing is
    // sent. Button 0, used further down, is the one that sends.
    Answer(21017, 1);
    EXPECT_EQ(Calls(kBoardWindowRoot, "SetLeagueNotic", before), (LeagueArgs{{"Gather at dawn"}}));
    EXPECT_TRUE(SentNotices(41).empty());
    Click("onClickLeagueWindowNoticeApplyBtn", {std::string(900, 'n')});
    Answer(21017, 0);
    const auto notices = SentNotices(41);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].leagueId, kLeagueId);
    EXPECT_EQ(notices[0].notice, std::u16string(801, u'n')) << "801 characters, not 800";

    // The same text as the stored one does nothing at all.
    boxes = BoxCount();
    before = CallCount(kBoardWindowRoot);
    // This works because sending did not touch the stored notice: the league still holds "Gather
    // at dawn" after the long text went out, so this click counts as no change.
    Click("onClickLeagueWindowNoticeApplyBtn", {"Gather at dawn"});
    EXPECT_EQ(BoxCount(), boxes);
    EXPECT_EQ(CallCount(kBoardWindowRoot), before);
    EXPECT_TRUE(SentNotices(41).empty());
}

TEST_F(LeagueBoardTest, AForbiddenWordDeepInANoticeIsCaughtAndTheStoredNoticeComesBack)
{
    // The word starts at position 600 of 705 characters. That is inside the 801 that may be sent,
    // so a check that looked at just the beginning of the text would let it through.
    const std::string notice = std::string(600, 'x') + "grime" + std::string(100, 'x');
    const size_t boxes = BoxCount();
    Click("onClickLeagueWindowNoticeApplyBtn", {notice});
    EXPECT_EQ(Boxes(boxes), (LeagueArgs{{"-1", "That word may not be used."}}));
    const size_t before = CallCount(kBoardWindowRoot);
    Answer(-1, 0);
    EXPECT_EQ(Calls(kBoardWindowRoot, "SetLeagueNotic", before), (LeagueArgs{{"Gather at dawn"}}));
    EXPECT_TRUE(SentNotices(41).empty());
}

TEST_F(LeagueBoardTest, WithoutTheNoticeAuthorityTheStoredNoticeComesBackAndNothingGoesOut)
{
    // The same character id with grade 4 takes the place of the grade 7 entry. That grade holds
    // neither authority, so both clicks end at the first check, without a box, and each field gets
    // its stored text back.
    me = Member(myId, u"Tester", 4);
    leagues.SetMembers(&me);
    const size_t boxes = BoxCount();
    const size_t before = CallCount(kBoardWindowRoot);
    Click("onClickLeagueWindowNoticeApplyBtn", {"Row at noon"});
    Click("onClickLeagueWindowRecruitApplyBtn", {"Rowers wanted"});
    EXPECT_EQ(BoxCount(), boxes);
    EXPECT_EQ(Calls(kBoardWindowRoot, "SetLeagueNotic", before), (LeagueArgs{{"Gather at dawn"}}));
    EXPECT_EQ(Calls(kBoardWindowRoot, "SetRecruitNotic", before), (LeagueArgs{{"Not recruiting"}}))
        << "an empty recruit notice shows the placeholder";
    EXPECT_TRUE(Sent().empty());
}

// The recruit path follows the notice path with its own rules: the placeholder counts as an empty
// text, the time of the last change is value8, and the cut is at exactly 50, where the post is cut
// at 61 and the notice at 801.
TEST_F(LeagueBoardTest, TheRecruitNoticeIsCutToFiftyAndThePlaceholderIsNoNotice)
{
    GiveRights(7, LeagueInfoDialog_cl::kRecruitAuthority);
    size_t boxes = BoxCount();
    size_t before = CallCount(kBoardWindowRoot);
    Click("onClickLeagueWindowRecruitApplyBtn", {"Not recruiting"});
    EXPECT_EQ(BoxCount(), boxes);
    EXPECT_EQ(Calls(kBoardWindowRoot, "SetRecruitNotic", before), (LeagueArgs{{"Not recruiting"}}));

    leagues.EditMyLeague().value8 = kNow - 1'000;
    Click("onClickLeagueWindowRecruitApplyBtn", {"Rowers wanted"});
    // The box count from the start of the test still serves here, because the placeholder click
    // opened none. 1'000 seconds after the change 800 of 1'800 are left, which is 13 whole
    // minutes.
    EXPECT_EQ(Boxes(boxes), (LeagueArgs{{"21043", "Change the recruit again in 13 min."}}));
    Answer(21043, 1);

    // A change time of 0 lies far more than half an hour back, so the cool-down is over.
    leagues.EditMyLeague().value8 = 0;
    boxes = BoxCount();
    Click("onClickLeagueWindowRecruitApplyBtn", {std::string(60, 'r')});
    EXPECT_EQ(Boxes(boxes), (LeagueArgs{{"21044", "Change the recruit notice?"}}));
    Answer(21044, 0);
    // This is the first read of the socket in this test. A single message therefore also shows
    // that the placeholder click and the refused change sent nothing.
    const auto notices = Sent();
    ASSERT_EQ(notices.size(), 1u);
    STLeagueRecruitNoticeInfo recruit;
    ASSERT_TRUE(Testing::ReadPeerRecord(notices[0], recruit));
    EXPECT_EQ(recruit.text, std::u16string(50, u'r'));
}

// A holder of the authority who clears the notice or the recruit notice and confirms sends the empty text, which
// clears the league's.
TEST_F(LeagueBoardTest, AClearedNoticeGoesOutEmptyAfterItsConfirmation)
{
    GiveRights(7, LeagueInfoDialog_cl::kRecruitAuthority);
    // Gives the league a recruit notice that can be cleared. With an empty one the cleared field
    // would be no change.
    leagues.EditMyLeague().introduction = u"Rowers wanted";
    const struct
    {
        const char* callback;
        int32_t popup;
        uint8_t sub;
        // Both messages carry a different record, so each case brings its own reader. The lambdas
        // capture nothing, which lets them convert to this plain function pointer.
        std::u16string (*text)(const Testing::PeerMessage&);
    } cases[] = {
        {"onClickLeagueWindowNoticeApplyBtn", 21017, 41,
         [](const Testing::PeerMessage& message)
         {
             STLeagueNoticeInfo notice;
             // A body that fails to decode yields a visible text. An empty string here would look
             // like the cleared notice the test expects.
             return Testing::ReadPeerRecord(message, notice) ? notice.notice : u"(unread)";
         }},
        {"onClickLeagueWindowRecruitApplyBtn", 21044, 71,
         [](const Testing::PeerMessage& message)
         {
             STLeagueRecruitNoticeInfo recruit;
             return Testing::ReadPeerRecord(message, recruit) ? recruit.text : u"(unread)";
         }},
    };
    for (const auto& c : cases)
    {
        const size_t boxes = BoxCount();
        Click(c.callback, {""});
        const LeagueArgs shown = Boxes(boxes);
        ASSERT_EQ(shown.size(), 1u) << c.callback;
        EXPECT_EQ(shown[0][0], std::to_string(c.popup)) << c.callback;
        Answer(c.popup, 0);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << c.callback;
        EXPECT_EQ(sent[0].Main(), 34);
        EXPECT_EQ(sent[0].Sub(), c.sub);
        EXPECT_EQ(c.text(sent[0]), u"") << c.callback;
    }
}
} // namespace
