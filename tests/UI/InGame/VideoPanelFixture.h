#pragma once
// The in-game panel over the shipped game container with the engine up and two video clips in a temporary data
// root: "Movie\Info.avi" (400 x 300, for the container's information-movie frame) and "Movie\Intro.avi" (1280 x
// 720, covering the 1280 x 720 screen). The quick menu, which a cut-scene closes and reopens, is open.
#include <gtest/gtest.h>

#include <vector>

#include "GameClient/System/GameVideo.h"
#include "GameClient/System/GameVideoSystem.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace Testing
{
class VideoPanelFixture : public InGamePanelFixture
{
protected:
    static constexpr const char* kInfoClip = "Movie\\Info.avi";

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
        movies.RegisterMovieScript("quickmenu.gfx", SampleMovie("quickmenu"));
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
    // Each "SetVisibleInfoMov" of the container, by its flag.
    std::vector<bool> InfoMovieCalls() const
    {
        std::vector<bool> shown;
        for (const auto& call : Container()->Invocations())
            if (call.function == "SetVisibleInfoMov") shown.push_back(call.args.at(0).GetBool());
        return shown;
    }

    TempDir root;
    VisionApp_cl application;
    GameVideoSystem& videos = GameVideoSystem::GetInstance();
};
} // namespace Testing
