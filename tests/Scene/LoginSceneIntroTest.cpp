/*
 * Drives a login scene frame by frame on a hand-moved clock and checks what activating it resets,
 * how its intro passes from logo to logo to the next panel step, and what leaving it gives back.
 * The tests activate the scene themselves, so that the leftovers of an earlier stay can be planted
 * first. Time passes through one helper that steps the scene and then the tick count, and the
 * lengths of the fake clips decide when a logo ends. Results are read from the scene's getters,
 * from the singletons it touches and from the captured log.
 */
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisionApp.h"
#include <cstdio>
#include "GameClient/System/DeveloperHotkeyHandler.h"
#include "GameClient/Scene/LoginScene.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraStaticPosModifier.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/Records/WorldRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "GameClient/System/GameVideo.h"
#include "GameClient/System/GameVideoSystem.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/OS/Testing.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/LogCapture.h"

namespace
{
// A frame is a tenth of a second, so the scene can notice the end of a clip up to 100 ms late. The
// times used below keep their distance from a clip's end for that reason.
constexpr int32_t kFrameMs = 100;

// The login scene over a data root whose two logo clips last two and three seconds, with the login background
// behind them; the clock moves only with the frames the test runs.
class LoginSceneIntroTest : public Testing::SceneTestFixture
{
protected:
    // The base fixture comes first because it provides the data root that the clips are written
    // to. The clock gets a fixed start, so no test depends on the machine's own tick count.
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        OS::Testing::SetTickCount(100000);
        // A fake clip is a line of text that gives its length in seconds. The times the tests run
        // to follow from the 2 and 3 here.
        root.Write("Movie/Logo2.avi", "duration 2\n");
        root.Write("Movie/Logo3.avi", "duration 3\n");
        root.Write("Movie/Login.avi", "duration 20\n");
        AddDistrict(LoginScene::kLobbyDistrict, u"Lobby");
    }
    // Videos and the main camera are reached through the classes and not through the scene object,
    // so they are dropped by hand; otherwise the next test could find them still there.
    void TearDown() override
    {
        GameVideoSystem::GetInstance().RemoveAllVideos();
        CLogicCamera_cl::RemoveMainCamera(); // the test-client step's camera follows the test character
        SceneTestFixture::TearDown();
    }

    // Runs frames until the given time after the first frame has passed; the scene's clock starts there.
    void RunUntilMs(int32_t ms)
    {
        // The elapsed time is kept between calls, so the argument is a point in time and not a
        // further duration: after RunUntilMs(100), RunUntilMs(2000) runs 19 more frames, those at
        // 100 to 1900. A time already reached runs nothing.
        for (; elapsedMs < ms; elapsedMs += kFrameMs)
        {
            // The scene is stepped before the clock moves, so the first frame sees the start tick
            // 100000 itself.
            scene.DoUpdateScene(kFrameMs / 1000.0f);
            OS::Testing::AdvanceTickCount(kFrameMs);
        }
    }

    // Declared ahead of the scene because members are built in this order: the capture is already
    // running when the scene is constructed.
    Testing::LogCapture& log = CaptureLog();
    LoginScene scene;
    int32_t elapsedMs = 0;
};

TEST_F(LoginSceneIntroTest, TheIntroEndsByItselfAfterTheTwoLogos)
{
    ASSERT_EQ(scene.ActivateScene(), 0);
    RunUntilMs(kFrameMs); // the first frame starts the first logo
    EXPECT_EQ(scene.GetIntroPhase(), LoginScene::kIntroFirstLogo);

    // The first logo started at 0 ms and lasts 2000. The last frame of this call sees 1900 ms,
    // still inside the clip; the last one of the next call sees 2100 ms, past its end.
    RunUntilMs(kFrameMs + 1900);
    EXPECT_EQ(scene.GetIntroPhase(), LoginScene::kIntroFirstLogo);
    RunUntilMs(kFrameMs + 2100);
    EXPECT_EQ(scene.GetIntroPhase(), LoginScene::kIntroSecondLogo);

    // The second logo cannot start before the frame at 2000 ms, so its 3000 ms run out at 5000 or
    // shortly after. The last frame of this call sees 4900 ms, that of the next one 5300 ms.
    RunUntilMs(kFrameMs + 2100 + 2800);
    EXPECT_FALSE(scene.IsIntroDone());
    RunUntilMs(kFrameMs + 2100 + 3200);
    EXPECT_TRUE(scene.IsIntroDone());
    EXPECT_EQ(scene.GetCurrentStep(), VPanelStep_Login);
    EXPECT_TRUE(log.Contains("_SetCurrentPanelStep : Before (VPanelStep_Intro), Current (VPanelStep_Login)"));
    const GameVideo* background = GameVideoSystem::GetInstance().FindVideo("\\Movie\\Login.avi", OS::Rect{});
    ASSERT_NE(background, nullptr) << "the login background plays";
    EXPECT_TRUE(background->IsLooping());
}

TEST_F(LoginSceneIntroTest, BackInTheLobbyTheForceOfTheLastStayIsGone)
{
    CForceMgr& force = CForceMgr::GetInstance();
    // Planted before activation, so the zeros checked at the end can only come from ActivateScene.
    force.SetForce(5, {7, 8});
    ASSERT_EQ(force.GetMemberCount(), 2u);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(force.GetForceID(), 0u);
    EXPECT_EQ(force.GetMemberCount(), 0u);
}

TEST_F(LoginSceneIntroTest, BackInTheLobbyTheLastCharactersDistrictStatesAndMazeEntriesAreGone)
{
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    sharePoints.SetDistrictStatesLoaded(true);
    STMazeLimitEntry entry;
    entry.mazeId = 301;
    entry.counts = {2, 1};
    sharePoints.LoadEnterMazeCounts(entry);
    // Shows that the entry has arrived; without this the final check would pass on a manager that
    // never held a count.
    ASSERT_NE(sharePoints.GetEnterMazeCount(301), 0);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_FALSE(sharePoints.AreDistrictStatesLoaded());
    EXPECT_EQ(sharePoints.GetEnterMazeCount(301), 0);
}

// A district forces the high look; the lobby shows the player's own graphic options again, anti-aliasing with
// them.
TEST_F(LoginSceneIntroTest, BackInTheLobbyTheGraphicOptionsAreAppliedWithoutTheHighLook)
{
    SystemOption& plugIn = SystemOption::GetInstance();
    CGraphicOption& graphic = COptionManager::GetInstance().GetGraphicOption();
    // The options belong to a singleton, so the test keeps a copy and puts it back on its last
    // line.
    const CGraphicOption stored = graphic;
    graphic.m_byAntiAliasing = 1;
    graphic.m_iBrightness = 65;
    plugIn.SetForceHighOption(true);
    // Cleared after the high look was forced, so the list holds only the calls that activation
    // makes.
    plugIn.ClearRecordedCalls();
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_FALSE(plugIn.IsForceHighOption());
    const auto& calls = plugIn.GetRecordedCalls();
    // Brightness may stand anywhere in the list, but anti-aliasing has to be the last call. The
    // stored setting 1 reaches the plug-in as the value 2.
    EXPECT_NE(std::find(calls.begin(), calls.end(), std::pair<std::string, int32_t>{"SetBrightness", 65}), calls.end());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), (std::pair<std::string, int32_t>{"SetAntiAliasing", 2})) << "two samples while it is on";
    graphic = stored;
}

TEST_F(LoginSceneIntroTest, TheLobbyShowsTheVersionAtTheLowerLeftAndHasTheDeveloperHotKeysWhileActive)
{
    std::snprintf(general.m_szVersion, sizeof(general.m_szVersion), "%s", "Ver 1.2.3");
    ASSERT_EQ(scene.ActivateScene(), 0);
    const DeveloperHotkeyHandler* hotkeys = DeveloperHotkeyHandler::GetCurrent();
    ASSERT_NE(hotkeys, nullptr);
    EXPECT_EQ(hotkeys->GetInputMap(), scene.GetInputMap()) << "over the scene's own input map";
    // The first frames start the intro, which ends them early; a frame of the intro runs to its end.
    RunUntilMs(3 * kFrameMs);
    // Closes the texts of the first three frames, so that the second RenderFrame hands over only
    // what the fourth frame printed.
    Vision::Message.RenderFrame();
    RunUntilMs(4 * kFrameMs);
    Vision::Message.RenderFrame();
    const auto& texts = Vision::Message.GetLastFrameTexts();
    const auto version = std::find_if(texts.begin(), texts.end(),
                                      [](const VisMessage_cl::PrintedText& text) { return text.text == "Ver 1.2.3"; });
    ASSERT_NE(version, texts.end());
    EXPECT_EQ(version->x, 10);
    EXPECT_EQ(version->y, Vision::Video::GetYRes() - 15);
    EXPECT_EQ(version->color, V_RGBA_WHITE);
    scene.DeactivateScene();
    EXPECT_EQ(DeveloperHotkeyHandler::GetCurrent(), nullptr);
}

TEST_F(LoginSceneIntroTest, TheTestClientGoesFromTheIntroToItsStep)
{
    general.m_iTestClient = 1;
    ASSERT_EQ(scene.ActivateScene(), 0);
    RunUntilMs(kFrameMs + 5300);
    EXPECT_TRUE(scene.IsIntroDone());
    EXPECT_TRUE(log.Contains("SetLoginPanel (VPanelStep_TestClient), Enable ShiftEffect(FALSE)"));
}

TEST_F(LoginSceneIntroTest, ALogoThatAnotherVideoTookAwayCountsAsEnded)
{
    ASSERT_EQ(scene.ActivateScene(), 0);
    RunUntilMs(kFrameMs);
    ASSERT_EQ(scene.GetIntroPhase(), LoginScene::kIntroFirstLogo);
    // Every new decoder removes the listed videos, the first logo with them.
    GameVideoSystem::GetInstance().RemoveAllVideos();
    // The logo vanishes long before its 2 s are over. One frame later the scene is already at the
    // second logo, so the step follows from the video being gone and not from the clock.
    RunUntilMs(2 * kFrameMs);
    EXPECT_EQ(scene.GetIntroPhase(), LoginScene::kIntroSecondLogo) << "the intro goes on to the second logo";
}

TEST_F(LoginSceneIntroTest, WithoutItsLogosTheIntroWaitsAndSaysWhichClipIsMissing)
{
    std::filesystem::remove(root.File("Movie/Logo2.avi"));
    ASSERT_EQ(scene.ActivateScene(), 0);
    // Runs 600 frames, far longer than both logos together. A clip that could not start is not
    // taken for one that has ended, unlike a logo removed while it played.
    RunUntilMs(60 * 1000);
    EXPECT_EQ(scene.GetIntroPhase(), LoginScene::kIntroFirstLogo);
    EXPECT_TRUE(log.Contains("LoginScene::PlayMovie>> No video(\\Movie\\Logo2.avi)"));
}

TEST_F(LoginSceneIntroTest, EveryStepHasItsName)
{
    // Indexed by the step's value, so the order must match the enum from VPanelStep_None, at 0, to
    // VPanelStep_End. A step added to the enum needs its name here at the same place.
    const char* const kNames[] = {"VPanelStep_None",        "VPanelStep_Intro",        "VPanelStep_TestClient",
                                  "VPanelStep_Login",       "VPanelStep_ServerSelect", "VPanelStep_CharacterSelect",
                                  "VPanelStep_ClassSelect", "VPanelStep_ClassConfirm", "VPanelStep_Custormizing",
                                  "VPanelStep_End"};
    for (int32_t step = VPanelStep_None; step <= VPanelStep_End; ++step)
    {
        SCOPED_TRACE(step);
        ASSERT_NE(LoginScene::GetPanelStepName(step), nullptr);
        EXPECT_STREQ(LoginScene::GetPanelStepName(step), kNames[step]);
    }
    EXPECT_EQ(LoginScene::GetPanelStepName(VPanelStep_End + 1), nullptr);

    ASSERT_EQ(scene.ActivateScene(), 0);
    RunUntilMs(kFrameMs);
    // This step has no name, as the null above shows, so the log line needs a fallback text. The
    // loop at the end checks that no null name was printed in its place.
    scene.SetLoginPanel(VPanelStep_End + 1, false);
    EXPECT_TRUE(log.Contains("_SetCurrentPanelStep : Before (VPanelStep_None), Current (VPanelStep_Intro)"));
    EXPECT_TRUE(log.Contains("SetLoginPanel (VPanelStep_Unknown), Enable ShiftEffect(FALSE)"));
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("(null)"), std::string::npos) << line;
}

// The lobby is seen from a fixed camera at the settings' position, looking at (0, 0, their target height), at a
// field of view of 60 and with the renderer's lobby entity order (2); leaving the lobby gives the renderer the
// world's order (1).
TEST_F(LoginSceneIntroTest, TheLobbyIsSeenFromTheSettingsFixedCameraAtItsOwnFieldOfView)
{
    // Set before activation, which builds the camera from them. The four values differ, so a
    // swapped axis would show.
    general.m_fCameraPosX = 12.0f;
    general.m_fCameraPosY = -340.0f;
    general.m_fCameraPosZ = 130.0f;
    general.m_fCameraTargetZ = 95.0f;
    ASSERT_EQ(scene.ActivateScene(), 0);
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_STATIC);
    const auto* fixed = camera->GetModifierAs<CameraStaticPosModifier>(CAMERA_MODIFIER_STATIC_POS);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->m_vStaticEye, hkvVec3(12.0f, -340.0f, 130.0f));
    EXPECT_EQ(fixed->m_vStaticTarget, hkvVec3(0.0f, 0.0f, 95.0f));
    const VisRenderContext_cl* view = VisRenderContext_cl::GetMainRenderContext();
    EXPECT_EQ(view->GetFOVX(), 60.0f);
    EXPECT_EQ(view->GetFOVY(), 0.0f);
    EXPECT_EQ(Vision::Contexts.GetEntitySortingCriterion(), 2);
    ASSERT_EQ(scene.DeactivateScene(), 0);
    EXPECT_EQ(Vision::Contexts.GetEntitySortingCriterion(), 1);
}
} // namespace
