// The panel's answer to videos that start and end: a video covering the screen hides the in-game UI and the
// scene's glow until it ends; and the chat window's position kept at shutdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "Platform/Media/Testing.h"
#include "Platform/OS/ProfileIni.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"
#include "tests/UI/InGame/VideoPanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;
using InGamePanelVideoTest = Testing::VideoPanelFixture;

TEST_F(InGamePanelVideoTest, AVideoCoveringTheScreenHidesTheUIAndTheGlowUntilItEnds)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // The empty rectangle stands for the whole screen, which the check of IsFullScreen below
    // confirms.
    GameVideo* video = videos.CreateScreenVideo("Movie\\Intro.avi", {}, false);
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->IsFullScreen());
    // The UI is hidden as soon as the video is created, with no frame run in between.
    EXPECT_TRUE(panel->IsHiddenForCutScene());
    EXPECT_FALSE(Dialog(QuickMenuDialog_cl::kDialogType)->IsOpen());
    EXPECT_FALSE(scene.IsFakeHDRVisible());

    Media::Testing::EndVideoClip("Movie\\Intro.avi");
    // The videos are rendered once after the clip has ended and before the panel is looked at, so
    // that the end can reach it.
    RenderVideos();
    EXPECT_FALSE(panel->IsHiddenForCutScene());
    EXPECT_TRUE(Dialog(QuickMenuDialog_cl::kDialogType)->IsOpen()) << "reopened after the video";
    EXPECT_TRUE(scene.IsFakeHDRVisible());
    EXPECT_EQ(InfoMovieCalls(), std::vector<bool>{false}) << "any video's end marks the information movie stopped";
}

TEST_F(InGamePanelVideoTest, ASmallerVideoChangesNothing)
{
    // 1152 of 1280 is exactly 0.9 of the width: not more.
    ASSERT_NE(videos.CreateScreenVideo("Movie\\Intro.avi", {0, 0, 1152, 720}, false), nullptr);
    // The limit itself still counts as a smaller video, so the panel, the quick menu and the glow
    // all stay as they were.
    EXPECT_FALSE(panel->IsHiddenForCutScene());
    EXPECT_TRUE(Dialog(QuickMenuDialog_cl::kDialogType)->IsOpen());
    EXPECT_TRUE(VGamePlugInSceneManager::GetInstance().IsFakeHDRVisible());
}

// Points the account and the data root at a temporary folder, so that the option file is written
// there, and loads the chat window's movie, whose clip holds the position.
class ChatPositionTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // UserFile builds its name from the same number, and the two have to agree or the tests
        // look at a file nobody writes.
        general.m_iAccountKey = 1234;
        std::snprintf(general.m_szDataRoot, sizeof(general.m_szDataRoot), "%s", root.Path().c_str());
        // Registered before the panel is activated, so that the movie is there to be found when
        // the chat window loads.
        movies.RegisterMovieScript("chatting.gfx", Testing::SampleMovie("chatting"));
        Activate();
        PumpAndUpdate();
        ASSERT_TRUE(Dialog(ChattingDialog_cl::kDialogType)->HasFlashRoot());
    }
    void TearDown() override
    {
        // The base goes first, while the temporary root and the test account are still set, so
        // anything saved during its shutdown does not land in the real data root.
        InGamePanelFixture::TearDown();
        general.m_iAccountKey = savedAccount;
        std::snprintf(general.m_szDataRoot, sizeof(general.m_szDataRoot), "%s", savedRoot.c_str());
    }
    std::string UserFile() const { return root.Path() + "/UserData/" + general.GetUserOptionFileName(1234); }
    // Moves the clip inside the movie without telling the dialog, so a save has to read the
    // position back from the clip. A failed assertion in here leaves only this helper, not the
    // test.
    void PlaceChatWindow(double x, double y) const
    {
        VScaleformValue clip;
        Container()->GetVariable(ChattingDialog_cl::kRootClip, clip);
        ASSERT_TRUE(clip.SetDisplayPosition(x, y));
    }

    Testing::TempDir root;
    // Members are initialised in the order of declaration: this reference has to stand before the
    // two saved values, which read through it before SetUp overwrites the originals.
    CGeneral& general = *CGeneral::GetInstance();
    const int32_t savedAccount = general.m_iAccountKey;
    const std::string savedRoot = general.m_szDataRoot;
};

TEST_F(ChatPositionTest, TheChatWindowsPositionIsKeptInThePlayersOptionFileWhenItMoved)
{
    auto* chat = panel->Find<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    PlaceChatWindow(35.7, 612.2);
    panel->SaveChattingPosition();
    // The option in memory keeps the fraction, while the file gets whole numbers cut off rather
    // than rounded: 35.7 is written as 35, not 36.
    EXPECT_FLOAT_EQ(COptionManager::GetInstance().GetChatOption().GetWindowX(), 35.7f);
    EXPECT_EQ(OS::GetPrivateProfileString("Chat Option", "ChattingUIPosX", "", UserFile()), "35");
    EXPECT_EQ(OS::GetPrivateProfileString("Chat Option", "ChattingUIPosY", "", UserFile()), "612");

    // The same position again writes nothing.
    std::filesystem::remove(UserFile());
    // The file has just been deleted, so any write would bring it back, and its absence shows that
    // the unchanged position was skipped.
    panel->SaveChattingPosition();
    EXPECT_FALSE(std::filesystem::exists(UserFile()));

    // The UI manager's shutdown keeps a moved window.
    PlaceChatWindow(0.0, 400.0);
    ui.Deinit();
    EXPECT_EQ(OS::GetPrivateProfileString("Chat Option", "ChattingUIPosY", "", UserFile()), "400");
    // The option manager is shared by the whole process, so the defaults are put back for the
    // tests that follow.
    COptionManager::GetInstance().SetChatWindowPosition(CChattingOption::kDefaultWindowX,
                                                        CChattingOption::kDefaultWindowY);
}

// Placing keeps the window on the screen, here 380 (720 - 340) for a saved 456: a window the player did not move
// writes nothing at shutdown, and the saved position stays for a larger screen.
TEST_F(ChatPositionTest, AWindowThePlayerDidNotMoveLeavesTheSavedPositionAsItIs)
{
    auto* chat = panel->Find<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    COptionManager& options = COptionManager::GetInstance();
    CGraphicOption& graphic = options.GetGraphicOption();
    // A copy of the whole option, because graphic refers to the shared one and the screen size set
    // below would otherwise outlast the test.
    const CGraphicOption stored = graphic;
    graphic.m_iScreenWidth = 1280;
    graphic.m_iScreenHeight = 720;
    options.GetChatOption().SetWindowPosition(123.0f, 456.0f);
    chat->PlaceWindow(true);
    VScaleformValue clip;
    Container()->GetVariable(ChattingDialog_cl::kRootClip, clip);
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(clip.GetDisplayPosition(x, y));
    EXPECT_EQ(y, 380.0) << "kept on the screen";
    // Deleting a file that is not there is no error, so this works whether or not something was
    // written before.
    std::filesystem::remove(UserFile());
    // The clip stands at 380 and the saved value is 456, yet nothing is written. A move is
    // therefore judged against the place the window was given, not against the saved position.
    ui.Deinit();
    EXPECT_FALSE(std::filesystem::exists(UserFile())) << "nothing written";
    EXPECT_FLOAT_EQ(options.GetChatOption().GetWindowX(), 123.0f);
    EXPECT_FLOAT_EQ(options.GetChatOption().GetWindowY(), 456.0f);
    graphic = stored;
    options.SetChatWindowPosition(CChattingOption::kDefaultWindowX, CChattingOption::kDefaultWindowY);
}
} // namespace
