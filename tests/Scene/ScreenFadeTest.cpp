#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Camera/ScreenFadeInOut.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/GameMessage.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Scene/GameCommonScene.h"
#include "GameClient/Script/VGameHelper.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SceneManager.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisScreenMask_cl.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/LogCapture.h"

namespace
{
class FadingScene : public GameCommonScene
{
public:
    FadingScene() : GameCommonScene("FadingScene", 77) {}
    using GameCommonScene::UpdateScreenFadeInOut;
};

// Stands for the play scene in the scene manager: the zone-loaded reaction looks for the scene of that name.
class PlayingScene : public GameCommonScene
{
public:
    PlayingScene(const char* name) : GameCommonScene(name, 0) {}
};

class ScreenFadeTest : public Testing::SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        camera = CLogicCamera_cl::CreateMainCamera();
        fade = camera->GetModifierAs<ScreenFadeInOut>(CAMERA_MODIFIER_SCREEN_FADE);
        g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    }
    void TearDown() override
    {
        g_Process.cutSceneManager.reset();
        CLogicCamera_cl::RemoveMainCamera();
        SceneTestFixture::TearDown();
    }

    // One frame: the camera's modifiers, then the scene's fade step.
    void Frame(float dt)
    {
        if (fade->IsActive()) fade->Update(dt);
        scene.UpdateScreenFadeInOut(dt);
    }
    void Frames(int32_t count, float dt)
    {
        for (int32_t i = 0; i < count; ++i)
            Frame(dt);
    }
    ScreenFadeRequest Request(int32_t kind, float time, bool keep = false)
    {
        return ScreenFadeRequest{time, kind, &black, keep, [this] { ++actions; }};
    }
    void AddZone(int32_t state)
    {
        WorldResourceHandler::Zone zone;
        zone.fileName = "World/Zones/Zone_02.vzone";
        zone.box = hkvAlignedBBox(hkvVec3(0, 0, -100), hkvVec3(1000, 1000, 100));
        zone.state = state;
        WorldResourceHandler::GetInstance().GetZones().push_back(zone);
    }

    FadingScene scene;
    CLogicCamera_cl* camera = nullptr;
    ScreenFadeInOut* fade = nullptr;
    VColorRef black{0, 0, 0, 255};
    int32_t actions = 0;
    hkvVec3 target{500, 500, 0};
};

TEST_F(ScreenFadeTest, AHalfFadeRunsItsActionOnceInTheDarkHalfWay)
{
    scene.DoScreenFadeInOut(Request(ScreenFadeRequest::kHalfFade, 2.0f));
    Frames(9, 0.1f);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(fade->GetMask()->GetColor().a, 255 - static_cast<int32_t>(0.1f * 255.99f));
    Frames(2, 0.1f); // past 1 s
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(scene.GetFadeTimer().GetID(), GameCommonScene::kFadeInTimerId);
    Frames(10, 0.1f);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_FALSE(fade->GetMask()->IsVisible());
    EXPECT_FALSE(scene.GetFadeTimer().IsEnabled());
}

TEST_F(ScreenFadeTest, ASecondRequestRunsTheFirstRequestsActionAtOnce)
{
    scene.DoScreenFadeInOut(Request(ScreenFadeRequest::kFadeOut, 1.0f));
    Frame(0.1f);
    scene.DoScreenFadeInOut(Request(ScreenFadeRequest::kFadeIn, 1.0f));
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(scene.IsWarpPending());
    Frames(11, 0.1f);
    EXPECT_EQ(actions, 2);
}

TEST_F(ScreenFadeTest, AnActionThatStartsTheNextFadeKeepsThatFadesAction)
{
    int32_t second = 0;
    ScreenFadeRequest first = Request(ScreenFadeRequest::kFadeOut, 0.5f);
    first.onDone = [&] {
        scene.DoScreenFadeInOut(ScreenFadeRequest{0.5f, ScreenFadeRequest::kFadeIn, &black, false, [&] { ++second; }});
    };
    scene.DoScreenFadeInOut(first);
    Frames(6, 0.1f);
    EXPECT_TRUE(scene.IsWarpPending());
    Frames(6, 0.1f);
    EXPECT_EQ(second, 1);
}

TEST_F(ScreenFadeTest, TheKeepFlagDecidesWhetherTheEndStateStays)
{
    struct Case
    {
        int32_t kind;
        bool keep;
        bool activeAfter;
    };
    for (const Case& c :
         {Case{ScreenFadeRequest::kFadeOut, true, true}, Case{ScreenFadeRequest::kFadeOut, false, false},
          Case{ScreenFadeRequest::kFadeIn, true, false}})
    {
        scene.DoScreenFadeInOut(Request(c.kind, 0.5f, c.keep));
        Frames(7, 0.1f);
        EXPECT_EQ(fade->IsActive(), c.activeAfter) << c.kind << " keep " << c.keep;
        EXPECT_EQ(scene.GetFadeTime(), 0.0f);
    }
}

TEST_F(ScreenFadeTest, TheFadeModifierInterpolatesItsMaskAlpha)
{
    fade->Setup(0.0f, 1.0f, 0.5f, ScreenFadeRequest::kFadeIn);
    fade->SetActive(true);
    fade->Update(0.25f);
    EXPECT_EQ(fade->GetMask()->GetColor().a, 128);
    EXPECT_TRUE(fade->GetMask()->IsVisible());
    fade->Update(0.25f);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_FALSE(fade->GetMask()->IsVisible());

    fade->Setup(1.0f, 0.0f, 0.5f, ScreenFadeRequest::kFadeOut);
    fade->SetActive(true);
    fade->Update(0.5f);
    fade->Update(0.5f);
    EXPECT_TRUE(fade->IsActive());
    EXPECT_EQ(fade->GetMask()->GetColor().a, 255);

    fade->Setup(1.0f, 0.0f, 0.0f, ScreenFadeRequest::kFadeOut);
    EXPECT_EQ(fade->m_fSpeed, 1.0f);
}

TEST_F(ScreenFadeTest, AZoneDelayRunsItsActionInTheDarkAndBrightensOnlyOnceTheZoneIsLoaded)
{
    AddZone(WorldResourceHandler::kZoneLoaded);
    scene.DoZoneLoadingScreenDelay(ZoneLoadingDelayRequest{&black, &target, [this] { ++actions; }});
    EXPECT_FALSE(LocalPlayer().InputLock().IsInputEnabled());
    Frames(6, 0.1f);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(fade->IsActive()) << "kept dark after the fade out";
    Frames(20, 0.1f);
    EXPECT_TRUE(scene.IsZoneLoadingDelayed());
    EXPECT_EQ(fade->GetMask()->GetColor().a, 255);

    // The other players come along to where the local player stands, facing its way.
    CObjectMng& objects = *CObjectMng::GetInstance();
    LocalPlayer().SetPosition(hkvVec3(300.0f, 400.0f, 0.0f));
    LocalPlayer().SetYaw(45.0f);
    CPlayer* other = objects.CreateOutGamePlayer(hkvVec3(900.0f, 900.0f, 0.0f), u"Ria", 1, 200);
    ASSERT_NE(other, nullptr);
    Testing::LogCapture& log = CaptureLog();
    scene.DoZoneLoadingScreenDelayFinish();
    EXPECT_TRUE(log.Contains("[Zone_02] This zone has already been loaded ."));
    EXPECT_FALSE(scene.IsZoneLoadingDelayed());
    EXPECT_EQ(other->GetPosition(), hkvVec3(300.0f, 400.0f, 0.0f));
    EXPECT_FLOAT_EQ(other->GetYaw(), 45.0f);
    EXPECT_EQ(LocalPlayer().GetPosition(), hkvVec3(300.0f, 400.0f, 0.0f));
    EXPECT_TRUE(LocalPlayer().InputLock().IsInputEnabled());
    Frames(6, 0.1f);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(actions, 1);
}

TEST_F(ScreenFadeTest, AZoneFoundLoadedBeforeTheFadeEndsRunsTheActionThen)
{
    AddZone(WorldResourceHandler::kZoneLoading);
    scene.DoZoneLoadingScreenDelay(ZoneLoadingDelayRequest{&black, &target, [this] { ++actions; }});
    Frame(0.1f);
    scene.DoZoneLoadingScreenDelayFinish();
    EXPECT_TRUE(scene.IsZoneLoadingDelayed()) << "still loading";
    WorldResourceHandler::GetInstance().GetZones()[0].state = WorldResourceHandler::kZoneLoaded;
    scene.DoZoneLoadingScreenDelayFinish();
    EXPECT_EQ(actions, 1);
    Frames(10, 0.1f);
    EXPECT_EQ(actions, 1);
}

TEST_F(ScreenFadeTest, TheBlackScreenLocksInputUntilItIsHidden)
{
    scene.ShowBlackScreen(5.0f, black);
    EXPECT_TRUE(g_Process.cutSceneManager->IsUserLocked());
    Frame(0.1f);
    EXPECT_TRUE(fade->GetMask()->IsVisible());
    scene.HideBlackScreen();
    EXPECT_FALSE(g_Process.cutSceneManager->IsUserLocked());
    Frame(0.1f);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_FALSE(fade->GetMask()->IsVisible());
}

TEST_F(ScreenFadeTest, WithoutAMainCameraNothingIsStored)
{
    CLogicCamera_cl::RemoveMainCamera();
    scene.DoScreenFadeInOut(Request(ScreenFadeRequest::kFadeOut, 1.0f));
    scene.DoZoneLoadingScreenDelay(ZoneLoadingDelayRequest{&black, &target, [this] { ++actions; }});
    scene.ShowBlackScreen(1.0f, black);
    EXPECT_FALSE(scene.IsWarpPending());
    EXPECT_FALSE(scene.IsZoneLoadingDelayed());
    EXPECT_FALSE(scene.IsBlackScreenShown());
    EXPECT_EQ(scene.GetScreenFadeMode(), -1);
    EXPECT_TRUE(LocalPlayer().InputLock().IsInputEnabled());
}

TEST_F(ScreenFadeTest, ResettingTheModifiersTurnsTheCameraBehindThePlayerUnwrapped)
{
    struct Case
    {
        const char* name;
        bool player;
        float expectedYaw;
    };
    // The character faces 170.
    for (const Case& c : {Case{"no local player", false, 0.0f}, Case{"behind the character", true, 350.0f}})
    {
        SCOPED_TRACE(c.name);
        objects->DestroyMyPlayer();
        if (c.player) objects->CreateStandAlonePlayer(hkvVec3(), "me");
        if (CPlayer* character = objects->GetMyPlayer()) character->SetYaw(170.0f);
        camera->m_iCameraMode = CAMERA_MODE_STATIC;
        camera->ResetModifiers(true);
        EXPECT_EQ(camera->GetOrientation(), hkvVec3(c.expectedYaw, 0.0f, CLogicCamera_cl::kFollowPitch));
        EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_FOLLOW);
    }
}
} // namespace

namespace
{
// Counts the pad set-ups its activation runs.
class PadCountingScene : public GameCommonScene
{
public:
    PadCountingScene() : GameCommonScene("PadScene", 78) {}
    void ConfigureGamePad() override { ++configured; }
    int32_t configured = 0;
};

class CommonSceneActivationTest : public Testing::SceneTestFixture
{
protected:
    void TearDown() override
    {
        COptionManager::GetInstance().SetUseGamePad(1);
        Vision::Testing::ResetInput();
        SceneTestFixture::TearDown();
    }
    PadCountingScene scene;
};

TEST_F(CommonSceneActivationTest, ThePadIsSetUpOnlyUnderItsSwitchAndGivenUpWhenNoneIsConnected)
{
    struct Case
    {
        uint8_t featureSwitch;
        bool padConnected;
        int32_t configuredAfter;
        int32_t useGamePadAfter;
    };
    for (const Case& c : {Case{0, false, 0, 0}, Case{1, true, 1, 0}, Case{1, false, 1, 1}})
    {
        Vision::Testing::ResetInput();
        if (c.padConnected) Vision::Testing::ConnectPad(0, "Pad");
        general.m_abyFeatureSwitch[4] = c.featureSwitch;
        COptionManager::GetInstance().SetUseGamePad(0);
        scene.configured = 0;
        scene.ActivateScene();
        EXPECT_EQ(scene.configured, c.configuredAfter) << int(c.featureSwitch) << c.padConnected;
        EXPECT_EQ(COptionManager::GetInstance().GetUseGamePad(), c.useGamePadAfter);
        EXPECT_TRUE(scene.GetGamePlugInListener().IsRegistered());
        scene.DeactivateScene();
        EXPECT_FALSE(scene.GetGamePlugInListener().IsRegistered());
    }
}
} // namespace

namespace
{
// During play a zone finishes loading in a later frame; the world resource handler's notification then ends the
// play scene's zone-loading delay, and only the play scene's.
TEST_F(ScreenFadeTest, AZoneThatArrivesDuringPlayEndsThePlaySceneDelay)
{
    for (const char* current : {"PlayScene", "SimpleScene"})
    {
        SceneManager& scenes = SceneManager::GetInstance();
        scenes.Init();
        auto* playing = new PlayingScene(current);
        scenes.AddScene(current, playing);
        ASSERT_EQ(scenes.TransitScene(playing), 0);
        WorldResourceHandler& resources = WorldResourceHandler::GetInstance();
        AddZone(WorldResourceHandler::kZoneUnloaded);
        resources.GetZones()[0].loadFrames = 3;

        Testing::LogCapture& log = CaptureLog();
        playing->DoZoneLoadingScreenDelay(ZoneLoadingDelayRequest{&black, &target, [this] { ++actions; }});
        EXPECT_EQ(resources.GetZones()[0].state, WorldResourceHandler::kZoneLoading);
        resources.Update();
        resources.Update();
        EXPECT_TRUE(playing->IsZoneLoadingDelayed()) << current << ": still loading";
        resources.Update();
        EXPECT_EQ(resources.GetZones()[0].state, WorldResourceHandler::kZoneLoaded);
        const bool isPlay = std::string(current) == "PlayScene";
        EXPECT_EQ(playing->IsZoneLoadingDelayed(), !isPlay) << current;
        EXPECT_EQ(log.Contains("[Zone_02] This zone has already been loaded ."), isPlay) << current;
        EXPECT_EQ(LocalPlayer().InputLock().IsInputEnabled(), isPlay) << current;
        EXPECT_EQ(resources.GetZones()[0].reloadCount, 1) << current;
        scenes.Deinit();
        resources.GetZones().clear();
    }
}
} // namespace

namespace
{
// The script helper's fades reach the screen only while the play scene is current; its queries answer for it.
TEST_F(ScreenFadeTest, TheHelpersFadesActOnlyWhileThePlaySceneIsCurrent)
{
    VGameHelper& helper = VGameHelper::Instance();
    SceneManager& scenes = SceneManager::GetInstance();
    scenes.Init();
    auto* other = new PlayingScene("LoginScene");
    auto* play = new PlayingScene("PlayScene");
    scenes.AddScene("LoginScene", other);
    scenes.AddScene("PlayScene", play);
    ASSERT_EQ(scenes.TransitScene(other), 0);
    {
        Testing::LogCapture& log = CaptureLog();
        helper.DoScreenFadeInOut(1.5f);
        EXPECT_TRUE(log.Contains("DoScreenFadeInOut : The fade in/out time is 1.500000"));
        helper.SetWaitResult(true);
        EXPECT_FALSE(log.Contains("SetWaitResult -> true")) << "no play scene waits";
    }
    helper.DoScreenFadeOut(1.0f, black, true);
    EXPECT_FALSE(fade->IsActive()) << "outside the play scene";
    EXPECT_EQ(helper.GetScreenFadeType(), -1);
    EXPECT_FALSE(helper.GetScreenFadeFlag());
    EXPECT_FALSE(helper.IsScreenFadeActive());

    ASSERT_EQ(scenes.TransitScene(play), 0);
    helper.DoScreenFadeOut(1.0f, black, true);
    EXPECT_TRUE(helper.IsScreenFadeActive());
    EXPECT_EQ(helper.GetScreenFadeType(), ScreenFadeRequest::kFadeOut);
    EXPECT_TRUE(helper.GetScreenFadeFlag());
    helper.DoScreenFadeIn(1.0f, black, false);
    EXPECT_EQ(helper.GetScreenFadeType(), ScreenFadeRequest::kFadeIn);
    EXPECT_FALSE(helper.GetScreenFadeFlag());
    helper.DoScreenFadeInOut(2.0f);
    EXPECT_EQ(helper.GetScreenFadeType(), ScreenFadeRequest::kHalfFade);
    EXPECT_EQ(fade->m_Color, VColorRef(255, 255, 255, 255)) << "the script's fade is white";
    {
        Testing::LogCapture& log = CaptureLog();
        helper.DoScreenFadeRecovery();
        EXPECT_TRUE(log.Contains("DoScreenFadeRecovery"));
    }
    EXPECT_FALSE(helper.IsScreenFadeActive());
    helper.DoScreenMask(VColorRef(10, 20, 30, 40));
    EXPECT_EQ(fade->GetMask()->GetColor(), VColorRef(10, 20, 30, 40));
    scenes.Deinit();
}

// The fade messages of a character go through the script helper: its log line, its play-scene-only rule and the
// colour the message carries, with nothing kept on the screen.
TEST_F(ScreenFadeTest, ACharactersFadeMessagesGoThroughTheHelperWithTheirColourAndKeepNothing)
{
    VGameHelper::Instance();
    SceneManager& scenes = SceneManager::GetInstance();
    scenes.Init();
    auto* play = new PlayingScene("PlayScene");
    scenes.AddScene("PlayScene", play);
    ASSERT_EQ(scenes.TransitScene(play), 0);
    CMoverEx mover;
    const float seconds = 0.75f;
    const uint32_t red = 0xFFFF0000u;
    const auto time = reinterpret_cast<intptr_t>(&seconds);
    const auto colour = reinterpret_cast<intptr_t>(&red);
    struct Case
    {
        int32_t message;
        const char* line;
        int32_t kind;
    };
    for (const Case& c : {Case{GAME_MSG_SCREEN_FADE, "DoScreenFadeInOut : The fade in/out time is 0.750000",
                               ScreenFadeRequest::kHalfFade},
                          Case{GAME_MSG_SCREEN_FADE_IN, "DoScreenFadeIn : The fade in time is 0.750000",
                               ScreenFadeRequest::kFadeIn},
                          Case{GAME_MSG_SCREEN_FADE_OUT, "DoScreenFadeOut : The fade out time is 0.750000",
                               ScreenFadeRequest::kFadeOut}})
    {
        SCOPED_TRACE(c.message);
        Testing::LogCapture& log = CaptureLog();
        mover.MessageFunction(c.message, time, colour);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(play->GetScreenFadeMode(), c.kind);
        EXPECT_FALSE(play->IsScreenFadeKept());
        EXPECT_EQ(fade->m_Color, VColorRef(255, 0, 0, 255));
        play->StopScreenFade();
    }
    scenes.Deinit();
}
} // namespace
