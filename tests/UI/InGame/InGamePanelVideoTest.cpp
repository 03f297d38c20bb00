// The panel's information movie and its answer to videos that start and end: a video covering the screen hides
// the in-game UI and the scene's glow until it ends; and the chat window's position kept at shutdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GameVideo.h"
#include "GameClient/System/GameVideoSystem.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Media/Testing.h"
#include "Platform/OS/ProfileIni.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

constexpr const char* kInfoClip = "Movie\\Info.avi";

class InGamePanelVideoTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        root.Write("Movie/Info.avi", "duration 5\nsize 400 300\n");
        root.Write("Movie/Intro.avi", "duration 5\nsize 1280 720\n");
        Vision::File.AddDataDirectory(root.Path());
        application.m_appConfig.m_videoConfig.m_iXRes = 1280;
        application.m_appConfig.m_videoConfig.m_iYRes = 720;
        Vision::SetApplication(&application);
        ASSERT_TRUE(application.InitEngine());
        movies.RegisterMovieScript("quickmenu.gfx", Testing::SampleMovie("quickmenu"));
        Activate();
        PumpAndUpdate();
        panel->ToggleUIMode(false);
        // The quick menu (flags 0x1f0) is closed for a cut-scene and reopened after it.
        ASSERT_TRUE(Dialog(QuickMenuDialog_cl::kDialogType)->HasFlashRoot());
        panel->Toggle(QuickMenuDialog_cl::kDialogType, nullptr);
        ASSERT_TRUE(Dialog(QuickMenuDialog_cl::kDialogType)->IsOpen());
        Container()->ClearCallLog();
    }
    void TearDown() override
    {
        videos.RemoveAllVideos();
        VGamePlugInSceneManager::GetInstance().Reset();
        InGamePanelFixture::TearDown();
        application.DeInitEngine();
        Vision::SetApplication(nullptr);
        Vision::File.RemoveDataDirectory(root.Path());
    }

    // The videos' render hooks of one frame.
    static void RenderVideos()
    {
        for (const int32_t stage : {GameVideo::kEarlyDrawStage, GameVideo::kLateDrawStage})
        {
            VisRenderHookDataObject_cl hook(&Vision::Callbacks.OnRenderHook, stage);
            Vision::Callbacks.OnRenderHook.TriggerCallbacks(&hook);
        }
    }
    std::vector<bool> InfoMovieCalls() const
    {
        std::vector<bool> shown;
        for (const auto& call : Container()->Invocations())
            if (call.function == "SetVisibleInfoMov") shown.push_back(call.args.at(0).GetBool());
        return shown;
    }

    Testing::TempDir root;
    VisionApp_cl application;
    GameVideoSystem& videos = GameVideoSystem::GetInstance();
};

TEST_F(InGamePanelVideoTest, AnInformationMovieShowsInItsFrameUntilItEndsAndGoesTheFrameAfter)
{
    panel->PlayInfoMovie(u"Movie\\Info.avi");
    ASSERT_NE(panel->GetInfoMoviePlayer(), nullptr);
    const GameVideo* video = panel->GetInfoMoviePlayer()->GetVideo();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(Container()->GetImage("movie_info"), video->GetTexture());
    EXPECT_EQ(panel->GetInfoMoviePlayer()->GetWidth(), 400);
    EXPECT_EQ(panel->GetInfoMoviePlayer()->GetHeight(), 300);
    EXPECT_TRUE(panel->IsInfoMovieShown());
    EXPECT_EQ(InfoMovieCalls(), std::vector<bool>{true});
    EXPECT_FALSE(panel->IsHiddenForCutScene()) << "a video in a frame does not cover the screen";

    PumpAndUpdate();
    EXPECT_NE(panel->GetInfoMoviePlayer(), nullptr) << "a playing movie stays";

    Media::Testing::EndVideoClip(kInfoClip);
    RenderVideos();
    EXPECT_FALSE(panel->IsInfoMovieShown());
    EXPECT_EQ(InfoMovieCalls(), (std::vector<bool>{true, false}));
    EXPECT_NE(panel->GetInfoMoviePlayer(), nullptr) << "the player goes with the next frame";
    PumpAndUpdate();
    EXPECT_EQ(panel->GetInfoMoviePlayer(), nullptr);
    EXPECT_EQ(videos.GetVideoCount(), 0u);
}

TEST_F(InGamePanelVideoTest, NoNameOrTheNameZeroShowsNothing)
{
    panel->PlayInfoMovie(nullptr);
    panel->PlayInfoMovie(u"0");
    EXPECT_EQ(panel->GetInfoMoviePlayer(), nullptr);
    EXPECT_FALSE(panel->IsInfoMovieShown());
    EXPECT_TRUE(InfoMovieCalls().empty());

    panel->PlayInfoMovie(u"Movie\\Missing.avi");
    EXPECT_FALSE(panel->IsInfoMovieShown()) << "a clip that does not open is not shown";
    EXPECT_EQ(InfoMovieCalls(), std::vector<bool>{false}) << "the video that did not open ended at once";
}

TEST_F(InGamePanelVideoTest, LeavingThePanelStopsTheInformationMovie)
{
    panel->PlayInfoMovie(u"Movie\\Info.avi");
    ASSERT_TRUE(panel->IsInfoMovieShown());
    SetCurrentPanel(AddPanel("OtherPanel_cl", "other", "Other"));
    EXPECT_EQ(panel->GetInfoMoviePlayer(), nullptr);
    EXPECT_FALSE(panel->IsInfoMovieShown());
    EXPECT_EQ(videos.GetVideoCount(), 0u);
}

TEST_F(InGamePanelVideoTest, AVideoCoveringTheScreenHidesTheUIAndTheGlowUntilItEnds)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    GameVideo* video = videos.CreateScreenVideo("Movie\\Intro.avi", {}, false);
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->IsFullScreen());
    EXPECT_TRUE(panel->IsHiddenForCutScene());
    EXPECT_FALSE(Dialog(QuickMenuDialog_cl::kDialogType)->IsOpen());
    EXPECT_FALSE(scene.IsFakeHDRVisible());

    Media::Testing::EndVideoClip("Movie\\Intro.avi");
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
    EXPECT_FALSE(panel->IsHiddenForCutScene());
    EXPECT_TRUE(Dialog(QuickMenuDialog_cl::kDialogType)->IsOpen());
    EXPECT_TRUE(VGamePlugInSceneManager::GetInstance().IsFakeHDRVisible());
}

class ChatPositionTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        general.m_iAccountKey = 1234;
        std::snprintf(general.m_szDataRoot, sizeof(general.m_szDataRoot), "%s", root.Path().c_str());
        movies.RegisterMovieScript("chatting.gfx", Testing::SampleMovie("chatting"));
        Activate();
        PumpAndUpdate();
        ASSERT_TRUE(Dialog(ChattingDialog_cl::kDialogType)->HasFlashRoot());
    }
    void TearDown() override
    {
        InGamePanelFixture::TearDown();
        general.m_iAccountKey = savedAccount;
        std::snprintf(general.m_szDataRoot, sizeof(general.m_szDataRoot), "%s", savedRoot.c_str());
    }
    std::string UserFile() const { return root.Path() + "/UserData/" + general.GetUserOptionFileName(1234); }
    void PlaceChatWindow(double x, double y) const
    {
        VScaleformValue clip;
        Container()->GetVariable(ChattingDialog_cl::kRootClip, clip);
        ASSERT_TRUE(clip.SetDisplayPosition(x, y));
    }

    Testing::TempDir root;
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
    EXPECT_FLOAT_EQ(COptionManager::GetInstance().GetChatOption().GetWindowX(), 35.7f);
    EXPECT_EQ(OS::GetPrivateProfileString("Chat Option", "ChattingUIPosX", "", UserFile()), "35");
    EXPECT_EQ(OS::GetPrivateProfileString("Chat Option", "ChattingUIPosY", "", UserFile()), "612");

    // The same position again writes nothing.
    std::filesystem::remove(UserFile());
    panel->SaveChattingPosition();
    EXPECT_FALSE(std::filesystem::exists(UserFile()));

    // The UI manager's shutdown keeps a moved window.
    PlaceChatWindow(0.0, 400.0);
    ui.Deinit();
    EXPECT_EQ(OS::GetPrivateProfileString("Chat Option", "ChattingUIPosY", "", UserFile()), "400");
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
    std::filesystem::remove(UserFile());
    ui.Deinit();
    EXPECT_FALSE(std::filesystem::exists(UserFile())) << "nothing written";
    EXPECT_FLOAT_EQ(options.GetChatOption().GetWindowX(), 123.0f);
    EXPECT_FLOAT_EQ(options.GetChatOption().GetWindowY(), 456.0f);
    graphic = stored;
    options.SetChatWindowPosition(CChattingOption::kDefaultWindowX, CChattingOption::kDefaultWindowY);
}
} // namespace
