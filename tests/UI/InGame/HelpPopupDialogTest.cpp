// The help pop-ups over the shipped movies: each pop-up shown once per character and kept in the account's
// "_HelpPopup.dat", one section per character; the small pop-up's picture or clip, texts and display time; and
// the large pop-up, which hides the interface, stops the player and turns its page on any mouse-button release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/ContentsHost.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Help/HelpPopupDialog_cl.h"
#include "GameClient/UI/Help/LargeHelpPopupDialog_cl.h"
#include "Platform/Engine/VisInput.h"
#include "tests/UI/InGame/HelpStateFixture.h"

namespace
{
// The tests send requests to the pop-up manager and read the outcome in three places: the returned
// flag, the calls recorded by the pop-up's movie and the account's file. A request that passes the
// checks on id, place and condition marks the pop-up as shown for the current character, and a
// refused one leaves it unmarked. Tests that read the small pop-up's calls load its movie first,
// since nothing is recorded without one. A tooltip row supplies the title from its first text and
// the body from its second.
tb_Tooltip_String Tooltip(uint32_t id, const std::u16string& title, const std::u16string& text)
{
    tb_Tooltip_String row;
    row.id = id;
    row.texts[0] = title;
    row.texts[1] = text;
    return row;
}

// The fixture is derived for the small pop-up, so Dialog() and Open() mean that one; the large
// pop-up is fetched through the panel.
class HelpPopupDialogTest : public Testing::HelpStateFixture<HelpPopupDialog_cl>
{
protected:
    void SetUp() override
    {
        HelpStateFixture::SetUp();
        // This text reaches the movie as the second argument of SetText, after the tooltip's
        // title.
        uiStrings[720] = u"Help";
        // The four rows cover the cases: 307 a picture for 5,000 ms, 301 a clip for 3,000 ms, 400
        // a picture without a display time, and 401 neither. A "0" in the picture or clip column
        // means there is none.
        LoadHelpTables({}, {Testing::HelpPopupRow(307, 70, 5000, u"bag_full", u"0"),
                            Testing::HelpPopupRow(301, 71, 3000, u"0", u"levelup.bik"),
                            Testing::HelpPopupRow(400, 70, 0, u"worn", u"0"),
                            Testing::HelpPopupRow(401, 70, 1000, u"0", u"0")},
                       {Tooltip(70, u"Bag", u"Your bag is full"), Tooltip(71, u"Level", u"You rose")});
    }
    // Gives an empty list while the movie is not loaded, so a test may count calls at any time but
    // use back() only after a showing.
    std::vector<std::vector<std::string>> PopupCalls(const std::string& function) const
    {
        std::vector<std::vector<std::string>> calls;
        const VScaleformMovieInstance* movie = Dialog()->GetMovieValue(HelpPopupDialog_cl::kRootClip).GetMovie();
        if (movie)
            for (const auto& call : movie->InvocationsOn(HelpPopupDialog_cl::kRootClip))
                if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
    // Loads the small pop-up's movie, as its first showing would.
    void LoadPopupMovie()
    {
        Open();
        // The second toggle closes the dialog again while its movie stays loaded, so an open
        // dialog later in the test comes from the request under test.
        panel->Toggle(HelpPopupDialog_cl::kDialogType, nullptr);
        PumpAndUpdate();
    }
};

TEST_F(HelpPopupDialogTest, APopupShowsOncePerCharacterInOneSectionEach)
{
    LoadPopupMovie();
    EnterAs("Ria");
    EXPECT_TRUE(popups.ShowHelpPopupOnce(307));
    PumpAndUpdate();
    EXPECT_TRUE(Dialog()->IsOpen());
    EXPECT_EQ(PopupCalls("SetContentsImage").back(), std::vector<std::string>{"bag_full"});
    EXPECT_EQ(PopupCalls("SetText").back(), (std::vector<std::string>{"Bag", "Help"}));
    // The second argument tells the movie whether a clip plays: false here, true for pop-up 301.
    EXPECT_EQ(PopupCalls("SetContentsText").back(), (std::vector<std::string>{"Your bag is full", "false"}));
    // The table's 5,000 ms become 5 seconds.
    EXPECT_FLOAT_EQ(Dialog()->GetDisplaySeconds(), 5.0f);
    EXPECT_FALSE(popups.ShowHelpPopupOnce(307)) << "the second request is ignored";

    // EnterAs reloads the flags for the new name, which is why the same id is accepted again.
    EnterAs("Tam");
    EXPECT_TRUE(popups.ShowHelpPopupOnce(307)) << "another character of the account has not seen it";
    // The section is the character's name and the key the pop-up's id, so entries of one account
    // do not mix.
    EXPECT_EQ(Stored("acct_HelpPopup.dat", "Ria", 307), "1");
    EXPECT_EQ(Stored("acct_HelpPopup.dat", "Tam", 307), "1");
    EnterAs("Ria");
    EXPECT_TRUE(popups.WasShown(307)) << "read back from the account's file";
}

// The pick-up that finds the bag full asks for pop-up 307 through the contents' host, each time: it shows once.
TEST_F(HelpPopupDialogTest, AFullBagsPopupFromThePickUpShowsOnce)
{
    LoadPopupMovie();
    EnterAs("Ria");
    // Counting from here leaves out calls made while the movie was loaded.
    const size_t before = PopupCalls("SetContentsImage").size();
    ContentsHost::GetInstance().ShowHelpPopupOnce(307);
    ContentsHost::GetInstance().ShowHelpPopupOnce(307);
    // No update runs after the requests: with the movie loaded, the picture is set within the
    // request itself.
    EXPECT_EQ(PopupCalls("SetContentsImage").size(), before + 1);
    EXPECT_EQ(Stored("acct_HelpPopup.dat", "Ria", 307), "1");
}

TEST_F(HelpPopupDialogTest, IdsOutsideTheValidRangesAreIgnored)
{
    EnterAs("Ria");
    // Apart from 0, each id lies one past the end of a range: 104 follows 100 to 103, 205 follows
    // 200 to 204, and so on.
    for (const int32_t id : {0, 104, 205, 321, 404, 503})
    {
        EXPECT_FALSE(CHelpPopupManager::IsValidPopupId(id)) << id;
        EXPECT_FALSE(popups.ShowHelpPopupOnce(id)) << id;
    }
    // Both ends of each range are valid. Only the range check is asked here, since most of these
    // ids have no row in the table.
    for (const int32_t id : {100, 103, 200, 204, 300, 320, 400, 403, 500, 502})
        EXPECT_TRUE(CHelpPopupManager::IsValidPopupId(id)) << id;
}

TEST_F(HelpPopupDialogTest, InsideATutorialMazeNothingHappensAndTheFlagStaysUnset)
{
    EnterAs("Ria");
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // The maze table joins the help tables in the same folder, so loading that folder again keeps
    // the row of pop-up 307.
    Testing::WriteTable(tables, "tb_Maze_Info", std::vector<tb_Maze_Info>{[] {
                            tb_Maze_Info maze{};
                            maze.id = 7001;
                            // Kind 1 is what makes this maze a tutorial; the other fields stay
                            // zero.
                            maze.kind = 1;
                            return maze;
                        }()});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
    const auto oldKind = world.m_zoneKind;
    const auto oldWorld = world.m_currentWorldId;
    world.m_zoneKind = GameWorldManager::kMaze;
    // The world id must equal the maze row's id, or the current zone would not be matched with the
    // row.
    world.m_currentWorldId = 7001;
    EXPECT_FALSE(popups.ShowHelpPopupOnce(307));
    EXPECT_FALSE(popups.WasShown(307));
    // The old zone is put back before the last request, which then succeeds because the refusal
    // left no mark. It also keeps the singleton's state out of later tests.
    world.m_zoneKind = oldKind;
    world.m_currentWorldId = oldWorld;
    EXPECT_TRUE(popups.ShowHelpPopupOnce(307)) << "outside it the pop-up shows";
}

TEST_F(HelpPopupDialogTest, TheTitlePopupWaitsForAHeldTitleAndLevelsPickTheirPopup)
{
    EnterAs("Ria");
    // The player made by EnterAs holds no title, so the request is refused without using up the
    // single showing.
    EXPECT_FALSE(popups.ShowHelpPopupOnce(313));
    EXPECT_FALSE(popups.WasShown(313)) << "a later request may still show it";
    EXPECT_FALSE(popups.ShowHelpPopupOnce(101)) << "only in district 10003";
    // None of these levels may mark any of the ten pop-ups below. Pop-up 318 is among them, so its
    // mark after level 10 can come only from that call.
    for (const uint8_t level : {7, 13, 19, 21})
        popups.ShowPopupForLevel(level);
    for (const int32_t id : {300, 302, 303, 304, 308, 311, 312, 314, 318, 319})
        EXPECT_FALSE(popups.WasShown(id)) << id;
    popups.ShowPopupForLevel(10);
    // Pop-up 318 has no row in this test's table, so the mark does not depend on one.
    EXPECT_TRUE(popups.WasShown(318));
}

TEST_F(HelpPopupDialogTest, AClipPopupClearsThePictureAndAZeroTimeFillsWithoutOpening)
{
    LoadPopupMovie();
    EnterAs("Ria");
    popups.ShowHelpPopupOnce(301);
    PumpAndUpdate();
    // An empty name removes a picture left by an earlier pop-up, which would otherwise stay with
    // the clip.
    EXPECT_EQ(PopupCalls("SetContentsImage").back(), std::vector<std::string>{""});
    EXPECT_EQ(PopupCalls("SetContentsText").back(), (std::vector<std::string>{"You rose", "true"}));
    EXPECT_TRUE(Dialog()->IsVideoMode());
    EXPECT_EQ(LastCall("RegisterBitmapResToDialog"), (std::vector<std::string>{"60", "tutorial_video", "320", "200"}));
    // Escape is consumed while the pop-up is open and only asks the movie for the next help. The
    // dialog stays open, so the toggle below is what closes it.
    EXPECT_TRUE(Dialog()->OnEscapeEvent());
    EXPECT_EQ(PopupCalls("CheckNextHelp").size(), 1u);

    panel->Toggle(HelpPopupDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(Dialog()->GetVideoPlayer(), nullptr) << "closing stops the clip";
    // Once closed, the pop-up leaves Escape unhandled.
    EXPECT_FALSE(Dialog()->OnEscapeEvent());
    popups.ShowHelpPopupOnce(400);
    EXPECT_EQ(PopupCalls("SetContentsImage").back(), std::vector<std::string>{"worn"});
    EXPECT_FALSE(Dialog()->IsOpen()) << "no display time: filled, not opened";
    popups.ShowHelpPopupOnce(401);
    EXPECT_EQ(Dialog()->GetPopupId(), 401) << "picture and clip both \"0\": only the id is kept";
    EXPECT_FALSE(Dialog()->IsOpen());
}

TEST_F(HelpPopupDialogTest, TheLargePopupHidesTheInterfaceStopsThePlayerAndTurnsPagesOnMouseUp)
{
    EnterAs("Ria");
    ASSERT_TRUE(LocalPlayerView::IsInputEnabled());
    auto* large = panel->Find<LargeHelpPopupDialog_cl>();
    ASSERT_NE(large, nullptr);
    large->OpenPopup(3);
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(large->IsOpen());
    EXPECT_FALSE(LocalPlayerView::IsInputEnabled());
    const VScaleformMovieInstance* movie = large->GetMovieValue(LargeHelpPopupDialog_cl::kRootClip).GetMovie();
    ASSERT_NE(movie, nullptr);
    // Counts over all calls recorded so far, so the expected numbers below add up instead of
    // starting again at each step.
    const auto count = [movie](const std::string& function)
    {
        size_t n = 0;
        for (const auto& call : movie->InvocationsOn(LargeHelpPopupDialog_cl::kRootClip))
            n += call.function == function ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count("SetType"), 1u);
    EXPECT_EQ(count("SetTitle"), 1u);
    EXPECT_EQ(count("SetText"), 1u);
    VInputMouseButtonDataObject up(&VInputCallbacks::OnMouseButtonUp, 0);
    // The release is raised on the engine's own callback, not on the dialog, so this also tests
    // that the open pop-up listens there.
    VInputCallbacks::OnMouseButtonUp.TriggerCallbacks(&up);
    EXPECT_EQ(count("NextPage"), 1u);
    // Escape is consumed and turns a page just as a mouse release does, which makes it the second
    // NextPage.
    EXPECT_TRUE(large->OnEscapeEvent());
    EXPECT_EQ(count("NextPage"), 2u);
    large->OpenPopup(4);
    EXPECT_EQ(count("SetType"), 2u) << "while open only the page set changes";

    panel->Toggle(LargeHelpPopupDialog_cl::kDialogType, nullptr);
    EXPECT_TRUE(LocalPlayerView::IsInputEnabled());
    // The same release is raised again after closing; the count must stay at 2, so the listener
    // may no longer act.
    VInputCallbacks::OnMouseButtonUp.TriggerCallbacks(&up);
    EXPECT_EQ(count("NextPage"), 2u) << "closed: no page turns";
}

// The large pop-up's titles and pages go to its movie as it first loads, also when the panel loaded it without a
// pop-up asked for; a later load of the movie does not get them again.
TEST_F(HelpPopupDialogTest, TheLargePopupsMovieTakesItsTextsAtItsFirstLoadOnly)
{
    auto* large = panel->Find<LargeHelpPopupDialog_cl>();
    ASSERT_NE(large, nullptr);
    for (const int32_t load : {1, 2})
    {
        // UILoad loads the movie without opening the dialog, so no pop-up number has been asked
        // for in either round.
        ASSERT_TRUE(panel->UILoad(LargeHelpPopupDialog_cl::kDialogType)) << load;
        PumpAndUpdate();
        PumpAndUpdate();
        const VScaleformMovieInstance* movie = large->GetMovieValue(LargeHelpPopupDialog_cl::kRootClip).GetMovie();
        ASSERT_NE(movie, nullptr) << load;
        size_t titles = 0;
        for (const auto& call : movie->InvocationsOn(LargeHelpPopupDialog_cl::kRootClip))
            titles += call.function == "SetTitle" ? 1 : 0;
        EXPECT_EQ(titles, 1u) << load;
        EXPECT_FALSE(large->IsOpen());
        // Unloading ends the round, so that the next UILoad is a second load and not a request for
        // a movie still in place.
        panel->UIUnLoad(large);
        PumpAndUpdate();
    }
}
} // namespace
