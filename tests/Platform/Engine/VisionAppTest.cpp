/*
 * Takes the application through engine start, frames, quitting and resolution changes, then checks
 * the world and the engine plugins. Recorders hooked to the engine's callbacks turn each
 * notification into a string, so that a test can compare a whole sequence at once. Callbacks,
 * window, world and plugins are shared by the process, so handlers are deregistered before they
 * are destroyed, and tests put shared state into a known condition.
 */
#include "Platform/Engine/VisionApp.h"

#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisPlugin.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/Testing.h"
#include "Platform/OS/Window.h"
#include "Platform/OS/WindowTimer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Tells the frame callbacks apart by sender, and the overlay by its entry constant. The overlay is
// tested before the plain render hook, since it arrives through the same callback and would
// otherwise be recorded as "render".
class Recorder : public IVisCallbackHandler_cl
{
public:
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        if (data->m_pSender == &Vision::Callbacks.OnUpdateSceneBegin)
            calls.push_back("begin");
        else if (const auto* hook = dynamic_cast<const VisRenderHookDataObject_cl*>(data);
                 hook && hook->m_iEntryConst == VisRenderHookDataObject_cl::kOverlayEntry)
            calls.push_back(VisRenderContext_cl::GetCurrentContext() == VisRenderContext_cl::GetMainRenderContext()
                                ? "overlay of the main context"
                                : "overlay of another context");
        else if (data->m_pSender == &Vision::Callbacks.OnRenderHook)
            calls.push_back("render");
    }
    std::vector<std::string> calls;
};

class VideoRecorder : public IVisCallbackHandler_cl
{
public:
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        // Whatever is not OnVideoChanging counts as "changed", so this handler belongs on the two
        // video callbacks only.
        calls.push_back(data->m_pSender == &Vision::Callbacks.OnVideoChanging ? "changing" : "changed");
    }
    std::vector<std::string> calls;
};

// The timer procedure is a plain function that cannot reach the fixture, so its ticks come back
// through a global.
std::vector<uint32_t> g_timerTicks;
void RecordTimer(void*, uint32_t, uintptr_t, uint32_t tick)
{
    g_timerTicks.push_back(tick);
}

class VisionAppTest : public ::testing::Test
{
protected:
    void SetUp() override { OS::Testing::SetTickCount(1000); }
    // Runs after every test of the fixture, including those that never registered the recorder or
    // set the timer, so both removals must tolerate finding nothing. The members are destroyed
    // only after this, so the callbacks let go of a recorder that still exists.
    void TearDown() override
    {
        Vision::Callbacks.OnUpdateSceneBegin.DeregisterCallback(&recorder);
        Vision::Callbacks.OnRenderHook.DeregisterCallback(&recorder);
        OS::KillWindowTimer(7);
        OS::Testing::UseSystemClocks();
    }

    VisionApp_cl app;
    Recorder recorder;
};

TEST_F(VisionAppTest, AFrameRunsTimersAdvancesTheTimerAndRaisesTheFrameCallbacks)
{
    ASSERT_TRUE(app.InitEngine());
    Vision::Callbacks.OnUpdateSceneBegin += &recorder;
    Vision::Callbacks.OnRenderHook += &recorder;
    // Set at tick 1000 with a period of 1000 ms, the timer falls due at 2000, the tick the frame
    // below runs at.
    OS::SetWindowTimer(7, 1000, RecordTimer);
    Vision::GetTimer()->Update();
    const float before = Vision::GetTimer()->GetTime();
    OS::Testing::AdvanceTickCount(1000);
    EXPECT_TRUE(app.Run(true));
    // The render hook without a stage, then the overlay and the two later stages.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"begin", "render", "overlay of the main context", "render", "render"}));
    EXPECT_TRUE(VisRenderContext_cl::GetMainRenderContext()->GetRenderFlags() & VisRenderContext_cl::kFlagShowsOverlay);
    EXPECT_EQ(g_timerTicks, (std::vector<uint32_t>{2000}));
    EXPECT_GT(Vision::GetTimer()->GetTime(), before);
    EXPECT_EQ(app.GetSceneUpdateCount(), 1u);
    // Passing false still counts a frame, which makes two, but skips the scene update, whose count
    // stays at 1.
    EXPECT_TRUE(app.Run(false));
    EXPECT_EQ(app.GetSceneUpdateCount(), 1u);
    EXPECT_EQ(app.GetFrameCount(), 2u);
}

TEST_F(VisionAppTest, TheCloseMessageOrQuitEndsTheFramesAndAStoppedEngineRunsNone)
{
    // Without an initialised engine no frame runs.
    EXPECT_FALSE(app.Run(true));
    ASSERT_TRUE(app.InitEngine());
    // The message is only posted here; the following Run takes it up and ends the frames.
    OS::PostWindowMessage({OS::kWmClose, 0, 0, nullptr});
    EXPECT_FALSE(app.Run(true));
    EXPECT_TRUE(app.WantsToQuit());

    VisionApp_cl other;
    // The forced failure covers one attempt, and the same object can then be initialised after
    // all.
    Vision::Testing::FailNextEngineInit();
    EXPECT_FALSE(other.InitEngine());
    ASSERT_TRUE(other.InitEngine());
    other.Quit();
    EXPECT_FALSE(other.Run(true));
}

// A resolution change of the running engine: a framed window holds the size as its client area, a borderless one
// is the size, full screen covers the size from the corner; the video callbacks hear of it before and after.
TEST_F(VisionAppTest, AResolutionChangeResizesTheWindowAroundItsClientAreaAndTellsTheVideoCallbacks)
{
    EXPECT_EQ(Vision::Video::ChangeScreenResolution(1280, 720, false, 60, false), 0) << "no engine running";
    // The engine records the new mode in the configuration of the application set here, which the
    // checks below read back.
    Vision::SetApplication(&app);
    ASSERT_TRUE(app.InitEngine());
    VideoRecorder video;
    Vision::Callbacks.OnVideoChanging += &video;
    Vision::Callbacks.OnVideoChanged += &video;
    // The frame adds 16 to the width and 39 to the height, so a client area of 1024 x 768 needs a
    // window of 1040 x 807.
    OS::Testing::SetWindowFrame(16, 39);
    OS::SetWindowRect(OS::Rect{100, 50, 100 + 1024 + 16, 50 + 768 + 39});
    struct Case
    {
        const char* why;
        bool fullScreen;
        bool borderless;
        OS::Rect window;
    };
    // For 1600 x 900 from the corner (100, 50), the framed window ends at (1716, 989) and the
    // borderless one at (1700, 950). Both keep their corner, and full screen moves to (0, 0).
    const Case cases[] = {
        {"a framed window", false, false, OS::Rect{100, 50, 100 + 1600 + 16, 50 + 900 + 39}},
        {"a borderless window", false, true, OS::Rect{100, 50, 100 + 1600, 50 + 900}},
        {"full screen", true, false, OS::Rect{0, 0, 1600, 900}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        // Each case starts from the same framed window, because the one before has resized or
        // moved it.
        OS::SetWindowRect(OS::Rect{100, 50, 100 + 1024 + 16, 50 + 768 + 39});
        video.calls.clear();
        // The counter runs on across cases, so only its increase is compared.
        const int32_t before = Vision::Testing::GetScreenResolutionChangeCount();
        EXPECT_EQ(Vision::Video::ChangeScreenResolution(1600, 900, c.fullScreen, 60, c.borderless), 1);
        EXPECT_EQ(Vision::Testing::GetScreenResolutionChangeCount(), before + 1);
        EXPECT_EQ(OS::GetWindowRect(), c.window);
        EXPECT_EQ(Vision::Video::GetXRes(), 1600);
        EXPECT_EQ(Vision::Video::GetYRes(), 900);
        EXPECT_EQ(app.m_appConfig.m_videoConfig.m_bFullScreen, c.fullScreen);
        EXPECT_EQ(video.calls, (std::vector<std::string>{"changing", "changed"}));
    }
    EXPECT_EQ(app.m_appConfig.m_videoConfig.m_iRefreshRate, 60);
    OS::SetWindowRect(OS::Rect{100, 50, 100 + 1024 + 16, 50 + 768 + 39});
    EXPECT_EQ(OS::GetClientRect(), (OS::Rect{0, 0, 1024, 768})) << "the window less its frame";

    Vision::Testing::FailNextScreenResolutionChange();
    EXPECT_EQ(Vision::Video::ChangeScreenResolution(800, 600, false, 0, false), 0);
    EXPECT_EQ(Vision::Video::GetXRes(), 1600) << "a failed change keeps the mode";
    EXPECT_EQ(Vision::Video::ChangeScreenResolution(800, 600, false, 0, false), 1) << "only once";

    Vision::Callbacks.OnVideoChanging.DeregisterCallback(&video);
    Vision::Callbacks.OnVideoChanged.DeregisterCallback(&video);
    // Window and application pointer outlive the test. The pointer must be cleared because app is
    // destroyed with the fixture.
    OS::Testing::SetWindowFrame(0, 0);
    OS::SetWindowRect(OS::Rect{0, 0, 1280, 720});
    app.DeInitEngine();
    Vision::SetApplication(nullptr);
}

// A new world replaces the one that is up: the engine tears it down first, and tears down only a world that is up.
TEST(VisionWorldTest, ANewWorldTearsDownTheWorldBeforeItOnce)
{
    class WorldRecorder : public IVisCallbackHandler_cl
    {
    public:
        void OnHandleCallback(IVisCallbackDataObject_cl* data) override
        {
            calls.push_back(data->m_pSender == &Vision::Callbacks.OnWorldInit ? "init" : "deinit");
        }
        std::vector<std::string> calls;
    } recorder;
    // Removes a world left by an earlier test before the recorder listens, so that its teardown is
    // not recorded.
    Vision::DeInitWorld();
    Vision::Callbacks.OnWorldInit += &recorder;
    Vision::Callbacks.OnWorldDeInit += &recorder;
    Vision::DeInitWorld();
    EXPECT_TRUE(recorder.calls.empty()) << "no world, nothing to tear down";
    Vision::InitWorld();
    // The second call tears down the first world and then starts its own, giving "deinit", "init".
    // Of the two teardowns that follow, only the first finds a world, so four calls leave four
    // entries.
    Vision::InitWorld();
    Vision::DeInitWorld();
    Vision::DeInitWorld();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"init", "deinit", "init", "deinit"}));
    EXPECT_FALSE(Vision::IsWorldInitialized());
    Vision::Callbacks.OnWorldInit -= &recorder;
    Vision::Callbacks.OnWorldDeInit -= &recorder;
}

TEST(VisPluginTest, PluginsInitialiseInTheOrderAskedAndLoadOnlyByKnownName)
{
    // The initialisation order is kept for the whole process, so the test begins with nothing
    // loaded.
    VisPluginManager_cl::UnloadAllEnginePlugins();
    GetEnginePlugin_vHavokAi()->InitEnginePlugin();
    GetEnginePlugin_vHavok()->InitEnginePlugin();
    // Asking again neither adds a second entry nor moves the first.
    GetEnginePlugin_vHavokAi()->InitEnginePlugin();
    EXPECT_EQ(VisPluginManager_cl::GetInitializationOrder(), (std::vector<std::string>{"vHavokAi", "vHavok"}));
    EXPECT_TRUE(VisPluginManager_cl::LoadEnginePlugin("VisionEnginePlugin"));
    EXPECT_FALSE(VisPluginManager_cl::LoadEnginePlugin("Unknown"));
    // Loaded plugins are found whatever the case of the name.
    EXPECT_TRUE(VisPluginManager_cl::IsLoaded("visionengineplugin"));
    VisPluginManager_cl::UnloadAllEnginePlugins();
    EXPECT_FALSE(VisPluginManager_cl::IsLoaded("VisionEnginePlugin"));
}
} // namespace
