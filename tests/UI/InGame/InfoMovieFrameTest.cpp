// The container's information movie: it shows in its frame until its video ends and goes with the panel's next
// frame; no name or the name "0" shows nothing; leaving the panel stops it.
#include <gtest/gtest.h>

#include <vector>

#include "GameClient/UI/SystemHelp/InfoMovieFrame.h"
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"
#include "Platform/Media/Testing.h"
#include "tests/UI/InGame/VideoPanelFixture.h"

namespace
{
using InfoMovieFrameTest = Testing::VideoPanelFixture;

// The video's end shows in two steps. RenderVideos hides the frame and adds the false call, while
// the player object stays until the next PumpAndUpdate releases it together with its video. The
// player is therefore checked between the two calls, where it must still exist.
TEST_F(InfoMovieFrameTest, AnInformationMovieShowsInItsFrameUntilItEndsAndGoesTheFrameAfter)
{
    InfoMovieFrame& info = panel->InfoMovie();
    info.Play(u"Movie\\Info.avi");
    ASSERT_NE(info.GetPlayer(), nullptr);
    const GameVideo* video = info.GetPlayer()->GetVideo();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(Container()->GetImage("movie_info"), video->GetTexture());
    EXPECT_EQ(info.GetPlayer()->GetWidth(), 400);
    EXPECT_EQ(info.GetPlayer()->GetHeight(), 300);
    EXPECT_TRUE(info.IsShown());
    // The whole list is compared, so a second show call for the same movie would fail here as
    // well.
    EXPECT_EQ(InfoMovieCalls(), std::vector<bool>{true});
    EXPECT_FALSE(panel->IsHiddenForCutScene()) << "a video in a frame does not cover the screen";

    PumpAndUpdate();
    EXPECT_NE(info.GetPlayer(), nullptr) << "a playing movie stays";

    Media::Testing::EndVideoClip(kInfoClip);
    RenderVideos();
    EXPECT_FALSE(info.IsShown());
    EXPECT_EQ(InfoMovieCalls(), (std::vector<bool>{true, false}));
    EXPECT_NE(info.GetPlayer(), nullptr) << "the player goes with the next frame";
    PumpAndUpdate();
    EXPECT_EQ(info.GetPlayer(), nullptr);
    EXPECT_EQ(videos.GetVideoCount(), 0u);
}

// The null and "0" names come first because the call list must still be empty after them. The
// missing clip then leaves a single false, with no true before it: the frame was never shown.
TEST_F(InfoMovieFrameTest, NoNameOrTheNameZeroShowsNothing)
{
    InfoMovieFrame& info = panel->InfoMovie();
    info.Play(nullptr);
    info.Play(u"0");
    EXPECT_EQ(info.GetPlayer(), nullptr);
    EXPECT_FALSE(info.IsShown());
    EXPECT_TRUE(InfoMovieCalls().empty());

    info.Play(u"Movie\\Missing.avi");
    EXPECT_FALSE(info.IsShown()) << "a clip that does not open is not shown";
    EXPECT_EQ(InfoMovieCalls(), std::vector<bool>{false}) << "the video that did not open ended at once";
}

// No frame is pumped after SetCurrentPanel, so the change of panel itself has to release the
// player and its video.
TEST_F(InfoMovieFrameTest, LeavingThePanelStopsTheInformationMovie)
{
    InfoMovieFrame& info = panel->InfoMovie();
    info.Play(u"Movie\\Info.avi");
    ASSERT_TRUE(info.IsShown());
    SetCurrentPanel(AddPanel("OtherPanel_cl", "other", "Other"));
    EXPECT_EQ(info.GetPlayer(), nullptr);
    EXPECT_FALSE(info.IsShown());
    EXPECT_EQ(videos.GetVideoCount(), 0u);
}
} // namespace
