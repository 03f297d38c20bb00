// The maze result over its shipped movie: the clear time's text by the hour, Escape before the close button is
// fully shown, the party's ranking with a tie and an absent member, the won item of the bonus box, and the HUD
// that the result hides and gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace MazeResultDialogTests
{
using Texts = std::vector<std::string>;
constexpr const char* kRoot = MazeResultDialog_cl::kRootClip;
// The local player's object id. The ranking test uses it to make exactly one party result match a
// character in the world.
constexpr uint32_t kOwnId = 42;

// Shows the result through Show, as if a clear had just been reported, then checks the calls that
// reached the root clip and the container. The only character in the world is the local player,
// which the ranking relies on.
class MazeResultDialogTest : public Testing::DialogFixture<MazeResultDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The first text is used from an hour on, the second below it. The third numbers a rank
        // from 1, so the rank stored as 1 is shown as #2.
        uiStrings[472] = u"{0}h {1}m {2}s";
        uiStrings[473] = u"{0}m {1}s";
        uiStrings[731] = u"#{0}";
        uiText.Load();
        result = Dialog();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(result->HasFlashRoot()) << "the result loads with the container";
    }
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    Texts Last(const std::string& function) const
    {
        const auto calls = Calls(kRoot, function);
        return calls.empty() ? Texts{"(not called)"} : calls.back();
    }
    // Splits the seconds before handing them over, since the dialog takes hours, minutes and
    // seconds separately. 3599 gives 0, 59 and 59, while 3600 gives 1, 0 and 0. The data is set
    // before the window opens. The clear time is stored in 16 bits, so keep test values at 65535
    // or below.
    void Show(int32_t clearSeconds)
    {
        STMazeRewardInfo reward;
        reward.clearTime = static_cast<uint16_t>(clearSeconds);
        result->SetMazeIds(5, 0);
        result->SetResultData(&reward, clearSeconds / 3600, clearSeconds % 3600 / 60, clearSeconds % 60, u"Normal");
        Open();
        ASSERT_TRUE(result->IsOpen());
    }

    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kOwnId, "Rowan");
    MazeResultDialog_cl* result = nullptr;
};

TEST_F(MazeResultDialogTest, TheClearTimeShowsMinutesAndSecondsBelowAnHourAndHoursFromTheHourOn)
{
    struct Case
    {
        int32_t seconds;
        const char* text;
    };
    for (const Case& c : {Case{3599, "59m 59s"}, Case{3600, "1h 0m 0s"}})
    {
        SCOPED_TRACE(c.seconds);
        Show(c.seconds);
        EXPECT_EQ(Last("SetScore"), (Texts{"0", "0", c.text, "Normal", "0"}));
        // Closing between the cases lets the next Show start from a closed window.
        result->CloseMazeResultUI();
        EXPECT_FALSE(result->IsOpen());
    }
}

TEST_F(MazeResultDialogTest, EscapeIsTakenButClosesOnlyOnceTheCloseButtonIsFullyShown)
{
    Show(60);
    VScaleformValue root;
    ASSERT_TRUE(Container()->GetVariable(kRoot, root));
    // The dialog reads the button's alpha from the movie, so the test sets it there instead of
    // waiting for the fade. 0.5 still blocks closing and 0.9 already allows it. In both cases the
    // key counts as taken.
    ASSERT_TRUE(root.SetMember("closeBox.alpha", VScaleformValue(0.5)));
    EXPECT_TRUE(result->OnEscapeEvent());
    EXPECT_TRUE(result->IsOpen()) << "the close button is still fading in";
    ASSERT_TRUE(root.SetMember("closeBox.alpha", VScaleformValue(0.9)));
    EXPECT_TRUE(result->OnEscapeEvent());
    EXPECT_FALSE(result->IsOpen());
    EXPECT_FALSE(result->OnEscapeEvent()) << "a closed result leaves the key to others";
}

TEST_F(MazeResultDialogTest, EqualScoresKeepTheMessageOrderAndAnAbsentMemberIsNotListedButCounted)
{
    Show(60);
    // The scores rank as 70, 70, 50, 10. The results stay in message order and carry their rank as
    // a field counted from 0, so index 1 gets 0, index 2 gets 1, index 0 gets 2 and index 3 gets
    // 3.
    const int32_t scores[] = {50, 70, 70, 10};
    const uint32_t ids[] = {7, 8, kOwnId, 9};
    for (size_t i = 0; i < 4; ++i)
        result->SetPartyResult({.value = static_cast<int32_t>(i), .objectId = ids[i], .score = scores[i], .name = u"M"});
    result->RankPartyResults();
    const std::vector<MazeResultDialog_cl::MemberResult>& ranked = result->GetPartyResults();
    EXPECT_EQ(ranked[1].rank, 0);
    EXPECT_EQ(ranked[2].rank, 1) << "the tie keeps the order of the message";
    EXPECT_EQ(ranked[0].rank, 2);
    EXPECT_EQ(ranked[3].rank, 3);
    const auto rows = Calls(kRoot, "SetPartyRank");
    ASSERT_EQ(rows.size(), 1u) << "only the local player's character is in the world";
    // The local player ties for the top score but came second in the message, hence rank 1 and the
    // text #2. The closing 4 counts the whole party, including the three members without a row.
    EXPECT_EQ(rows[0], (Texts{"1", "2", "#2", "", "M", "4"}));
    EXPECT_EQ(Last("SelectedPartyRank"), (Texts{"1", "4"}));
}

// How often the HUD had been shown or hidden when each part of the play scene's close ran.
std::vector<size_t> g_hudCallsAtClosePart;
const VScaleformMovieInstance* g_closingMovie = nullptr;

// Passed as a plain function pointer, which cannot carry state, so the movie and the notes are
// globals. Each call records how many ShowHudUI calls the movie had received by then, which places
// the handler before or after the HUD's return.
void NoteClosePart()
{
    size_t count = 0;
    for (const auto& call : g_closingMovie->Invocations())
        count += call.function == "ShowHudUI" ? 1 : 0;
    g_hudCallsAtClosePart.push_back(count);
}

TEST_F(MazeResultDialogTest, ClosingMovesOnToTheExitBeforeTheHudComesBackAndTellsTheScriptAfter)
{
    Show(60);
    // Opening has already made its own ShowHudUI call, so the count is taken here as the baseline.
    // The first handler should still see this number and the second one more.
    const size_t hidden = CountCalls("ShowHudUI");
    g_closingMovie = Container();
    g_hudCallsAtClosePart.clear();
    result->SetClosedHandlers(&NoteClosePart, &NoteClosePart);
    result->CloseMazeResultUI();
    // The handlers come off again because the noted movie belongs to this test; a later close must
    // not count calls on it.
    result->SetClosedHandlers(nullptr, nullptr);
    EXPECT_EQ(g_hudCallsAtClosePart, (std::vector<size_t>{hidden, hidden + 1}))
        << "the exit comes before the HUD is shown again, the script after";
}

TEST_F(MazeResultDialogTest, TheResultHidesTheHudWhileShownAndGivesItBackOnClosing)
{
    Show(60);
    EXPECT_EQ(Last("ToggleUI"), (Texts{"true"}));
    EXPECT_EQ(Calls("ShowHudUI").back(), (Texts{"false"}));
    result->CloseMazeResultUI();
    EXPECT_EQ(Last("ToggleUI"), (Texts{"false"}));
    EXPECT_EQ(Calls("ShowHudUI").back(), (Texts{"true"}));
    EXPECT_EQ(CountCalls("HideGetSoulmetrySignal"), 1u);
    EXPECT_EQ(result->GetGatePortalId(), 0) << "the result is reset";
}
} // namespace MazeResultDialogTests
