#include "Platform/Engine/VisionApp.h"

#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisPlugin.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Testing.h"
#include "Platform/OS/Window.h"
#include "Platform/OS/WindowTimer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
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

std::vector<uint32_t> g_timerTicks;
void RecordTimer(void*, uint32_t, uintptr_t, uint32_t tick)
{
    g_timerTicks.push_back(tick);
}

class VisionAppTest : public ::testing::Test
{
protected:
    void SetUp() override { OS::Testing::SetTickCount(1000); }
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
    EXPECT_TRUE(app.Run(false));
    EXPECT_EQ(app.GetSceneUpdateCount(), 1u);
    EXPECT_EQ(app.GetFrameCount(), 2u);
}

TEST_F(VisionAppTest, TheCloseMessageOrQuitEndsTheFramesAndAStoppedEngineRunsNone)
{
    EXPECT_FALSE(app.Run(true));
    ASSERT_TRUE(app.InitEngine());
    OS::PostWindowMessage({OS::kWmClose, 0, 0, nullptr});
    EXPECT_FALSE(app.Run(true));
    EXPECT_TRUE(app.WantsToQuit());

    VisionApp_cl other;
    Vision::Testing::FailNextEngineInit();
    EXPECT_FALSE(other.InitEngine());
    ASSERT_TRUE(other.InitEngine());
    other.Quit();
    EXPECT_FALSE(other.Run(true));
}

TEST(VisPluginTest, PluginsInitialiseInTheOrderAskedAndLoadOnlyByKnownName)
{
    VisPluginManager_cl::UnloadAllEnginePlugins();
    GetEnginePlugin_vHavokAi()->InitEnginePlugin();
    GetEnginePlugin_vHavok()->InitEnginePlugin();
    GetEnginePlugin_vHavokAi()->InitEnginePlugin();
    EXPECT_EQ(VisPluginManager_cl::GetInitializationOrder(), (std::vector<std::string>{"vHavokAi", "vHavok"}));
    EXPECT_TRUE(VisPluginManager_cl::LoadEnginePlugin("VisionEnginePlugin"));
    EXPECT_FALSE(VisPluginManager_cl::LoadEnginePlugin("Unknown"));
    EXPECT_TRUE(VisPluginManager_cl::IsLoaded("visionengineplugin"));
    VisPluginManager_cl::UnloadAllEnginePlugins();
    EXPECT_FALSE(VisPluginManager_cl::IsLoaded("VisionEnginePlugin"));
}
} // namespace
