// The party matching manager on the in-game panel: the recruit board's order, minutes and level filter, the
// waiting list, the applications with the party frame's find button, the penalty and the own countdowns, with
// the real board, applicant list and party frame dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/System/PartyMatchingHost.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;
using Args = std::vector<std::vector<std::string>>;

// The posting's number goes into values[2] and also, raised by 1000, into recruitId. Posting(7, 0,
// 200) therefore has recruitId 1007 but is drawn and looked up as 7, so code that takes the wrong
// one of the two ids fails these tests.
STPartyRecruitInfo Posting(uint32_t number, uint8_t category, int32_t seconds, int16_t low = 1, int16_t high = 99,
                           uint32_t maze = 0)
{
    STPartyRecruitInfo posting;
    posting.recruitId = static_cast<int32_t>(number) + 1000;
    posting.name = u"Poster";
    posting.title = u"Come along";
    posting.value1 = low;
    posting.value2 = high;
    posting.value3 = category;
    posting.value4 = 2;
    // Slot 0 is the seconds left, slot 1 the maze and slot 2 the number that FindRecruit and the
    // drawn rows use.
    posting.values = {seconds, static_cast<int32_t>(maze), static_cast<int32_t>(number), 500};
    return posting;
}

// The id given here is the one RemoveApplication takes later and the applicant list names in its
// removeList call.
STPartyApplyInfo Application(uint32_t id)
{
    STPartyApplyInfo application;
    application.member.charId = id;
    application.member.name = u"Applicant";
    application.member.level = 12;
    application.applyValue = 600;
    return application;
}

// The manager is one object for the whole process, so its postings, countdowns and filter would
// carry over from one test to the next. The fixture therefore resets it at both ends and lends it
// a view just for the length of a test.
class PartyMatchingTest : public InGamePanelFixture
{
protected:
    // The order matters: movies and tables must be in place before the panel starts, and the
    // dialogs must have their movies before the manager gets a view that draws into them.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        for (const char* movie : {"party", "partysearch", "partyfind"})
            movies.RegisterMovieScript(std::string(movie) + ".gfx", Testing::SampleMovie(movie));
        Testing::WriteEmptyTables(root);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Activate();
        PumpAndUpdate();
        // These two dialogs are loaded explicitly; the party frame is not in this loop, yet it
        // must have its movie too, which the assertion below checks.
        for (const int32_t type : {PartySearchDialog_cl::kDialogType, PartySupporterDialog_cl::kDialogType})
            ASSERT_TRUE(panel->UILoad(type));
        PumpAndUpdate();
        for (const int32_t type : {PartyDialog_cl::kDialogType, PartySearchDialog_cl::kDialogType,
                                   PartySupporterDialog_cl::kDialogType})
            ASSERT_TRUE(Dialog(type)->HasFlashRoot()) << type;
        // The view is attached before Reset, so each test starts with an emptied manager that can
        // already reach the dialogs.
        matching.SetView(&PartyMatchingHost::GetInstance());
        matching.Reset();
    }
    void TearDown() override
    {
        // Reset runs while the view and the dialogs still exist, because ending a running
        // countdown may report to them. The view is detached next, as the manager outlives this
        // fixture's panel.
        matching.Reset();
        matching.SetView(nullptr);
        CParty::GetInstance().DeleteParty();
        InGamePanelFixture::TearDown();
    }
    // The ids of the rows a list clip drew after its first `from` calls, in order; none when it drew nothing.
    std::vector<std::string> ShownIds(size_t from = 0,
                                      const char* clip = PartySearchDialog_cl::kSearchListClip) const
    {
        std::vector<std::string> ids;
        // The row array is read from the clip as it stands now, so without this check a test would
        // take the rows of an earlier drawing for new ones. If the list was drawn several times
        // since `from`, the rows of the last drawing are returned.
        if (Calls(clip, "UpdateList", from).empty()) return ids;
        VScaleformValue entries;
        if (!Dialog(PartySearchDialog_cl::kDialogType)->GetMovieValue(clip).GetMember("dataArray", entries))
            return ids;
        for (uint32_t k = 0; k < entries.GetArraySize(); ++k)
        {
            VScaleformValue entry, id;
            // A row without an id is left out, which shortens the result and so fails the
            // comparison in the test.
            if (entries.GetElement(k, entry) && entry.GetMember("id", id)) ids.push_back(std::to_string(id.GetUInt()));
        }
        return ids;
    }

    Testing::TempDir root;
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
};

TEST_F(PartyMatchingTest, PostingsAreOrderedByWholeSecondsLeftAndEqualOnesKeepTheirOrder)
{
    // Sorted by seconds this gives 30, 150, 150, 200. Postings 3 and 5 tie at 150 and stay in the
    // order they came in, which is also that of their categories 0 and 1.
    matching.ReceiveRecruitList({Posting(7, 0, 200), Posting(3, 0, 150), Posting(5, 1, 150), Posting(1, 2, 30)});
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"1", "3", "5", "7"}));
    // A received list replaces the board: the four postings above no longer show up in the last
    // expectation.
    matching.ReceiveRecruitList({Posting(1, 1, 91)});
    matching.UpdateFrame(0.5f);
    // Added between the two frames, this posting loses just 0.1 s while posting 1 loses 0.6 s.
    // That gives two different times with the same whole second.
    matching.AddRecruit(Posting(2, 0, 91), false);
    matching.UpdateFrame(0.1f); // 90.4 s and 90.9 s left
    // The call count taken before an action is the `from` of ShownIds, so the expectation needs a
    // drawing made by that action.
    const size_t before = CallCount(PartySearchDialog_cl::kSearchListClip);
    matching.ShowRecruitList(CPartyMatchingManager::kAllCategories, false, 0, 0, 0);
    EXPECT_EQ(ShownIds(before), (std::vector<std::string>{"2", "1"}))
        << "both count as 90: category 0 before category 1, although it has more time left";
}

TEST_F(PartyMatchingTest, TheMinutesShownAreAtLeastOne)
{
    struct Case
    {
        int32_t seconds;
        int32_t minutes;
    };
    // Whole minutes are rounded down and then raised to at least one: 59 / 60 is 0 and becomes 1,
    // 61 / 60 is 1, 125 / 60 is 2. All cases use number 20, so the lookup must give the newest
    // posting's minutes and not those of the case before.
    for (const Case c : {Case{59, 1}, Case{61, 1}, Case{125, 2}})
    {
        SCOPED_TRACE(c.seconds);
        matching.AddRecruit(Posting(20, 0, c.seconds), false);
        EXPECT_EQ(matching.FindRecruit(20)->minutesShown, c.minutes);
    }
}

TEST_F(PartyMatchingTest, TheLevelFilterShowsThePostingsWhoseRangeMeetsIt)
{
    // Against the filter 20..30, the first range reaches in from below, the second from above, the
    // third lies inside and the fourth misses by one level. The rising seconds fix the order of
    // the rows.
    matching.ReceiveRecruitList(
        {Posting(1, 0, 100, 10, 25), Posting(2, 0, 101, 25, 40), Posting(3, 0, 102, 22, 28), Posting(4, 0, 103, 31, 40)});
    const size_t before = CallCount(PartySearchDialog_cl::kSearchListClip);
    matching.ShowRecruitList(CPartyMatchingManager::kAllCategories, true, 20, 30, 0);
    EXPECT_EQ(ShownIds(before), (std::vector<std::string>{"1", "2", "3"})) << "31..40 is hidden";
    EXPECT_TRUE(matching.GetListFilter().levelFilter) << "the filter is kept for the next refresh";
}

TEST_F(PartyMatchingTest, AnApplicationListEndsAtItsFirstEmptySlotAndTheFrameShowsTheCount)
{
    // The braces clear the whole array, so the slots not assigned below count as empty.
    std::array<STPartyApplyInfo, CPartyMatchingManager::kMaxApplications> list{};
    list[0] = Application(11);
    list[1] = Application(12);
    list[2] = Application(13);
    list[4] = Application(15); // after the empty fourth slot
    // Slots 0 to 2 are taken and slot 3 ends the list, so applicant 15 in slot 4 is not counted
    // although the record is filled.
    matching.ReceiveApplyList(list);
    EXPECT_EQ(matching.GetApplicationCount(), 3u);
    EXPECT_EQ(Calls(PartyDialog_cl::kRootClip, "SetPartyfindButton").back(), (std::vector<std::string>{"true", "3"}));
    // One removal has to reach two dialogs: the applicant list drops the row by its id, and the
    // party frame's find button gets the new count, 3 - 1 = 2.
    matching.RemoveApplication(12);
    EXPECT_EQ(Calls(PartySupporterDialog_cl::kRootClip, "removeList").back(), (std::vector<std::string>{"12"}));
    EXPECT_EQ(Calls(PartyDialog_cl::kRootClip, "SetPartyfindButton").back(), (std::vector<std::string>{"true", "2"}));
}

TEST_F(PartyMatchingTest, ThePenaltyRunsOutWithThePlaySceneFrames)
{
    // Thirty seconds less 29 frames of one second leave one second, so the penalty still runs; the
    // thirtieth frame brings it to zero. Whole seconds are exact as floats, which is why the test
    // can compare with 0.0f directly.
    matching.StartPenalty(30);
    for (int frame = 0; frame < 29; ++frame)
        matching.UpdateFrame(1.0f);
    EXPECT_TRUE(matching.IsPenaltyRunning());
    matching.UpdateFrame(1.0f);
    EXPECT_FALSE(matching.IsPenaltyRunning());
    EXPECT_EQ(matching.GetPenaltyTime(), 0.0f);
}

TEST_F(PartyMatchingTest, ResetWhileWaitingSaysOnceThatTheWaitingEnded)
{
    // The text has to be in the table before Load, since the chat line is compared with it below.
    uiStrings[31122] = u"No longer waiting";
    uiText.Load();
    matching.StartOwnWaiting(42, 300);
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    const size_t before = chat->GetLines().size();
    // The first Reset finds a running wait and reports its end; the second finds none and must
    // stay silent, so the chat grows by exactly one line.
    matching.Reset();
    matching.Reset();
    ASSERT_EQ(chat->GetLines().size(), before + 1);
    EXPECT_EQ(chat->GetLines().back().text, u"No longer waiting");
}

TEST_F(PartyMatchingTest, TheOwnPostingsCountdownIsShownOnlyOnItsPageAndEndsAfterSwitchingBack)
{
    // The posting on the board and the own countdown are set up separately and share only the
    // number 30. The end of the countdown uses that number to take the posting off the board.
    matching.AddRecruit(Posting(30, 0, 2), false);
    matching.StartOwnPosting(30, 2);
    matching.SetSearchPage(PartySearchDialog_cl::kPostingsPage);
    matching.UpdateCountdowns(0.1f);
    EXPECT_EQ(Calls(PartySearchDialog_cl::kRootClip, "SetLimitTime").size(), 1u) << "a fresh posting countdown shows at once";
    matching.SetSearchPage(PartySearchDialog_cl::kWaitingPage);
    // Thirty steps of 0.1 s are about 3 s, more than the 2 s the countdown was given. It would be
    // over by now if its end did not depend on the page being shown.
    for (int frame = 0; frame < 30; ++frame)
        matching.UpdateCountdowns(0.1f);
    EXPECT_TRUE(matching.GetOwnPosting().running) << "its end waits for its page";
    EXPECT_NE(matching.FindRecruit(30), nullptr);
    matching.SetSearchPage(PartySearchDialog_cl::kPostingsPage);
    // The limit of 12 steps, about 1.2 s, lets a countdown that fails to end fail the test instead
    // of looping for ever.
    for (int frame = 0; frame < 12 && matching.GetOwnPosting().running; ++frame)
        matching.UpdateCountdowns(0.1f);
    EXPECT_FALSE(matching.GetOwnPosting().running);
    EXPECT_EQ(matching.FindRecruit(30), nullptr) << "the own posting is gone from the board";
}

TEST_F(PartyMatchingTest, TurningToATabKeepsItsPageSoThatTheOwnWaitingTimeShowsAndRunsOut)
{
    auto* board = static_cast<PartySearchDialog_cl*>(Dialog(PartySearchDialog_cl::kDialogType));
    constexpr uint32_t me = 500;
    STPartyAwaiterInfo own;
    own.charId = me;
    own.name = u"Tester";
    // The first value is the seconds left, the same 2 s that the own countdown below starts with.
    own.values = {2, 0, 0};
    matching.AddAwaiter(own, true);
    matching.StartOwnWaiting(me, 2);
    // Tabs of the movie count from one: 2 turns to the waiting page and 1, further down, back to
    // the postings.
    board->OnChangeTab(2);
    EXPECT_EQ(matching.GetSearchPage(), PartySearchDialog_cl::kWaitingPage);
    EXPECT_FALSE(Calls(PartySearchDialog_cl::kRootClip, "SetRecruitBtnText").empty()) << "the buttons follow the tab";
    // Forty steps are about 4 s, twice the waiting time, so the loop normally stops because the
    // wait has ended.
    for (int frame = 0; frame < 40 && matching.GetOwnWaiting().running; ++frame)
        matching.UpdateCountdowns(0.1f);
    EXPECT_FALSE(Calls(PartySearchDialog_cl::kRootClip, "SetLimitTime").empty()) << "the waiting time is shown on its page";
    EXPECT_FALSE(matching.GetOwnWaiting().running) << "and runs out there";
    // When the own wait ends, the player's row also leaves the waiting list.
    EXPECT_EQ(matching.FindAwaiter(me), nullptr);
    board->OnChangeTab(1);
    EXPECT_EQ(matching.GetSearchPage(), PartySearchDialog_cl::kPostingsPage);
}

TEST_F(PartyMatchingTest, APickedPostingIsTheSelectedOneUntilAnotherIsPicked)
{
    auto* board = static_cast<PartySearchDialog_cl*>(Dialog(PartySearchDialog_cl::kDialogType));
    EXPECT_EQ(board->GetSelectedRecruit(), 0u);
    // The board holds no posting 30 or 31 here: the dialog keeps the picked number without looking
    // it up. Zero stands for no selection.
    board->OnSupportClick(30);
    EXPECT_EQ(board->GetSelectedRecruit(), 30u);
    board->OnSupportClick(31);
    EXPECT_EQ(board->GetSelectedRecruit(), 31u);
    board->SetSelectedRecruit(0);
}

TEST_F(PartyMatchingTest, TheWaitingListFilterTakesLevelsAndMazes)
{
    STPartyAwaiterInfo young;
    young.charId = 1;
    young.value1 = 15;
    // For a waiting player value1 is the level, values[0] the seconds left and values[2] the maze.
    young.values = {100, 0, 7};
    STPartyAwaiterInfo old = young;
    old.charId = 2;
    old.value1 = 45;
    old.values = {50, 0, 8};
    matching.ReceiveAwaiterList({young, old});
    const char* stand = PartySearchDialog_cl::kStandListClip;
    EXPECT_EQ(ShownIds(0, stand), (std::vector<std::string>{"2", "1"})) << "fewer seconds first";
    size_t before = CallCount(stand);
    // Levels 10 to 20 keep level 15 and drop 45; the maze 0 means that the maze is not filtered.
    matching.ShowFilteredAwaiterList(10, 20, 0);
    EXPECT_EQ(ShownIds(before, stand), (std::vector<std::string>{"1"}));
    before = CallCount(stand);
    // With both levels 0 the level filter is off, and maze 8 alone decides, which leaves player 2.
    matching.ShowFilteredAwaiterList(0, 0, 8);
    EXPECT_EQ(ShownIds(before, stand), (std::vector<std::string>{"2"}));
    std::vector<uint32_t> mazes;
    // The filter for maze 8 is still in force, yet both mazes are returned, so the ids come from
    // the whole waiting list and not from the rows shown. Maze 7 comes first although the row with
    // maze 8 is drawn above it.
    matching.CollectMazeIds(1, mazes);
    EXPECT_EQ(mazes, (std::vector<uint32_t>{7, 8}));
}
} // namespace
