// The battle arena's HUD over its shipped movies: the kill feed's first kill starts its load and is dropped, the
// score board's texts once its movie is there and its portraits by class and promotion, the shortcut key that
// flips the board's extension and goes no further, and its close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/UI/Dungeon/BattleArenaKillAlarm_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaScoreBoard_cl.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace BattleArenaHudTests
{
// Drives two widgets of one panel: the score board, which is the fixture's own dialog, and the
// kill feed, which is looked up on the panel. A test calls a widget or raises a callback of the
// movie, then compares the calls recorded on that widget's root clip, with their arguments as
// text. The board's movie is asked for in LoadBoard, so a test of the board runs that first, while
// the feed's load is started by a kill.
constexpr const char* kBoard = BattleArenaScoreBoard_cl::kRootClip;
constexpr const char* kFeed = BattleArenaKillAlarm_cl::kRootClip;

class BattleArenaHudTest : public Testing::DialogFixture<BattleArenaScoreBoard_cl>
{
protected:
    // Registers the feed's movie beside the board's, so that the load started by the first kill
    // has a script to open.
    void RegisterMoreMovies() override
    {
        movies.RegisterMovieScript("battlekillalarm.gfx", Testing::SampleMovie("battlekillalarm"));
    }
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The texts are entered before uiText.Load(), so they are there when the board sends
        // SetText after its load.
        uiStrings[60531] = u"Score";
        uiStrings[60532] = u"Kills";
        uiText.Load();
        board = Dialog();
        feed = panel->Find<BattleArenaKillAlarm_cl>();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(feed, nullptr);
    }
    void LoadBoard()
    {
        // EnsureLoaded asks for the movie and the two rounds let it arrive. A failed assertion
        // here leaves only this helper; the calling test goes on.
        board->EnsureLoaded();
        PumpAndUpdate();
        PumpAndUpdate();
        ASSERT_TRUE(board->HasFlashRoot());
    }

    BattleArenaScoreBoard_cl* board = nullptr;
    BattleArenaKillAlarm_cl* feed = nullptr;
};

TEST_F(BattleArenaHudTest, TheFirstKillBeforeTheFeedIsLoadedStartsTheLoadAndShowsNoLine)
{
    feed->AddKillAlarm(u"Wren", 2, u"Rowan", 1);
    EXPECT_FALSE(feed->HasFlashRoot());
    // A kill during the load is not queued either, so the log is still empty once the movie has
    // arrived.
    feed->AddKillAlarm(u"Wren", 2, u"Rowan", 1);
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(feed->HasFlashRoot()) << "the first kill loaded the feed";
    EXPECT_TRUE(Calls(kFeed, "AddKillAlarm").empty()) << "the kills of the load are dropped";
    feed->AddKillAlarm(u"<b>Wren</b>", 2, u"Rowan", 1);
    EXPECT_EQ(Calls(kFeed, "AddKillAlarm"),
              (std::vector<std::vector<std::string>>{{"<b>Wren</b>", "2", "Rowan", "1"}}))
        << "the names reach the movie as they are";
}

TEST_F(BattleArenaHudTest, TheBoardSendsItsTextsOnceLoadedAndItsPortraitsCountSixAPromotion)
{
    LoadBoard();
    EXPECT_EQ(LastCall("SetText"), (std::vector<std::string>{"Score", "Kills"}));
    // Class 3 with promotion 2 gives portrait 3 + 2 * 6 = 15; class 1 without a promotion in the
    // next call stays 1.
    board->SetBattleScore(0, 7, 3, 2, u"Rowan", 5, true);
    board->SetBattleScore(1, 0, 1, 0, u"", 0, false);
    EXPECT_EQ(Calls(kBoard, "SetBattleScore"),
              (std::vector<std::vector<std::string>>{{"0", "7", "15", "Rowan", "5", "true"},
                                                     {"1", "0", "1", "", "0", "false"}}));
}

TEST_F(BattleArenaHudTest, TheShortcutFlipsTheExtensionOnEveryPressWhileTheBoardShowsAndGoesNoFurther)
{
    LoadBoard();
    EXPECT_FALSE(panel->HandleTabKey()) << "a hidden board leaves the key";
    board->SetVisible(true);
    EXPECT_EQ(Calls(kBoard, "SetVisible").back(), (std::vector<std::string>{"true"}));
    // The board begins extended, so the first press collapses it and three presses read false,
    // true, false.
    for (const bool extended : {false, true, false})
    {
        SCOPED_TRACE(extended);
        EXPECT_TRUE(panel->HandleTabKey());
        EXPECT_EQ(board->IsExtendMode(), extended);
        EXPECT_EQ(Calls(kBoard, "SetExtendMode").back(), (std::vector<std::string>{extended ? "true" : "false", "0"}));
    }
    board->SetVisible(false);
    EXPECT_FALSE(panel->HandleTabKey());
}

TEST_F(BattleArenaHudTest, TheCloseButtonTwiceLeavesTheBoardCollapsedAndSaysSoTwice)
{
    LoadBoard();
    // Counts as the first of the three SetExtendMode calls checked below.
    board->SetExtendMode(true, 4);
    EXPECT_TRUE(board->IsExtendMode()) << "the operation's layout leaves the flag as it is";
    // Close sets the state where the key flips it: the second click finds the board collapsed and
    // still sends "false".
    Container()->CallExternal("onClickScoreboardClose");
    Container()->CallExternal("onClickScoreboardClose");
    EXPECT_FALSE(board->IsExtendMode());
    const auto calls = Calls(kBoard, "SetExtendMode");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1], (std::vector<std::string>{"false", "0"}));
    EXPECT_EQ(calls[2], (std::vector<std::string>{"false", "0"}));
    Container()->CallExternal("onClickScoreboardExtend");
    EXPECT_TRUE(board->IsExtendMode());
}
} // namespace BattleArenaHudTests
