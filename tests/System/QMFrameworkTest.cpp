/*
 * Starts the framework with different window sizes, display modes and engine failures, then checks
 * the configuration, the messages shown and whether frames still run. The fixture moves the
 * process into a fresh data root and installs a configuration built on it before a test calls
 * Init, which fills m_appConfig and settles the resolution. Run works as the frame loop's
 * condition: true after a frame, false after a failed start, Quit or a close message. Display
 * modes, shown messages and options live outside the framework object, so they have to be set or
 * drained around each test.
 */
#include "GameClient/System/QMFramework.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CrashHandler.h"
#include "Platform/OS/Window.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/OS/ProfileIni.h"
#include "Platform/Engine/Testing.h"
#include "Platform/Engine/VisError.h"
#include "Platform/OS/Testing.h"
#include "Platform/Sound/VFmodManager.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
using OS::Testing::ShownMessage;

class QMFrameworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Files named without a folder, such as General.ini, land in the data root from here on.
        // If the change fails, the assertion ends SetUp and gtest skips the test body.
        ASSERT_EQ(::chdir(root.Path().c_str()), 0);
        GeneralTesting::UseInstance(&general); // the configuration lives in this test's data root
        OS::Testing::SetMessageBoxEcho(false);
        // Drops messages left by earlier tests, because the tests compare the whole list or its
        // size.
        OS::Testing::TakeShownMessages();
    }
    void TearDown() override
    {
        OS::Testing::SetDisplayModes({{800, 600}, {1024, 768}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}});
        // The framework shuts down while this test's configuration is still installed; the
        // instance is cleared after it.
        app.DeInit();
        GeneralTesting::UseInstance(nullptr);
    }

    // Declaration order matters: general is built from root's path, and destruction runs
    // backwards, so the folder outlives both objects.
    Testing::TempDir root;
    CGeneral general{root.Path()};
    QMFramework app;
};

TEST_F(QMFrameworkTest, AnUltraWideWindowGetsTheWideFieldOfViewAndAspectThreeDoesNot)
{
    // 5760 / 1080 is about 5.33 and counts as wide; 3840 / 1280 below is exactly 3 and does not.
    ASSERT_TRUE(app.Init(nullptr, 0x100, 5760, 1080, 0x112, 5));
    EXPECT_TRUE(app.IsWideScreen());
    EXPECT_FLOAT_EQ(VisRenderContext_cl::GetMainRenderContext()->GetFOVY(), 73.73979f);
    EXPECT_EQ(app.m_appConfig.m_iThreadCount, 4);
    EXPECT_EQ(app.m_appConfig.m_windowTitle, "Quillmarsh");

    QMFramework narrow;
    ASSERT_TRUE(narrow.Init(nullptr, 0x100, 3840, 1280, 0x112, 5));
    EXPECT_FALSE(narrow.IsWideScreen());
}

TEST_F(QMFrameworkTest, AFullScreenSizeIsSupportedWhenAModeHasTheSamePixelCount)
{
    // 720x1280 and 1280x720 both have 921,600 pixels, so the request passes with its sides
    // swapped, and the width handed back is the requested 1280, not the mode's 720.
    OS::Testing::SetDisplayModes({{720, 1280}, {1024, 768}});
    int32_t width = 0;
    int32_t height = 0;
    EXPECT_TRUE(QMFramework::CheckFullscreenMode(1280, 720, width, height));
    EXPECT_EQ(width, 1280);
    // No mode has 2,073,600 pixels, so the call returns false yet still fills in the list's last
    // mode, although the first one has more pixels.
    EXPECT_FALSE(QMFramework::CheckFullscreenMode(1920, 1080, width, height));
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
}

TEST_F(QMFrameworkTest, AnUnofferedFullScreenSizeWarnsAndTakesTheLastModeIntoGeneralIni)
{
    OS::Testing::SetDisplayModes({{800, 600}, {1600, 900}});
    ASSERT_TRUE(app.Init(nullptr, 0x200101, 1920, 1080, 0x113, 5));
    EXPECT_EQ(app.m_appConfig.m_videoConfig.m_iXRes, 1600);
    EXPECT_EQ(app.m_appConfig.m_videoConfig.m_iYRes, 900);
    EXPECT_EQ(COptionManager::GetInstance().GetWidth(), 1600);
    const auto shown = OS::Testing::TakeShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The selected resolution (1920x1080) isn't supported in fullscreen, using 1600x900 instead.");
    EXPECT_NE(root.Read("General.ini"), "");
}

TEST_F(QMFrameworkTest, AnEngineThatFailsToStartShowsItsMessageBoxAndRunsNoFrame)
{
    Vision::Testing::FailNextEngineInit();
    EXPECT_FALSE(app.Init("Title", 0x100, 1280, 720, 0x112, 5));
    EXPECT_EQ(OS::Testing::TakeShownMessages(),
              (std::vector<ShownMessage>{{OS::ShownKind::MessageBox, "Failed to initialize the engine", "Title",
                                          OS::kMbOk | OS::kMbIconWarning}}));
    EXPECT_FALSE(app.Run());
}

TEST_F(QMFrameworkTest, AMissingEnginePluginIsAFatalErrorAndTheEngineDoesNotStart)
{
    for (const char* plugin : {"VisionEnginePlugin", "vScaleformPlugin"})
    {
        SCOPED_TRACE(plugin);
        Vision::Testing::RemoveEnginePlugin(plugin);
        // The counter runs on across passes, so each pass compares with its own starting value.
        const int32_t fatalErrors = Vision::Error.GetFatalErrorCount();
        QMFramework missing;
        const bool started = missing.Init(nullptr, 0x100, 1280, 720, 0x112, 5);
        // Put back before the checks, so the next pass lacks just its own plugin.
        Vision::Testing::RestoreEnginePlugins();
        EXPECT_FALSE(started);
        EXPECT_EQ(Vision::Error.GetFatalErrorCount(), fatalErrors + 1);
        EXPECT_EQ(OS::Testing::TakeShownMessages(),
                  (std::vector<ShownMessage>{
                      {OS::ShownKind::EngineWarning, std::string("Could not load ") + plugin + ".vPlugin(D)", "", 0}}));
        EXPECT_FALSE(missing.IsInitialized());
        missing.DeInit();
    }
}

TEST_F(QMFrameworkTest, TheFrameRateTextShowsOnlyWhenAskedAndQuitEndsTheFrames)
{
    COptionManager::GetInstance().SetShowFPS(false);
    CSoundOption& sound = COptionManager::GetInstance().GetSoundOption();
    sound.SetOn(CSoundOption::kMaster, true);
    sound.SetVolume(CSoundOption::kMaster, 50);
    ASSERT_TRUE(app.Init(nullptr, 0x100, 1280, 720, 0x112, 5));
    EXPECT_FLOAT_EQ(VFmodManager::GlobalManager().GetVolumeAll(), 0.5f) << "the master volume of the options";
    sound.SetDefault();
    EXPECT_TRUE(app.Run());
    EXPECT_TRUE(Vision::Message.GetLastFrameTexts().empty());
    COptionManager::GetInstance().SetShowFPS(true);
    EXPECT_TRUE(app.Run());
    ASSERT_EQ(Vision::Message.GetLastFrameTexts().size(), 1u);
    EXPECT_EQ(Vision::Message.GetLastFrameTexts()[0].text.substr(0, 6), "FPS : ");
    app.Quit();
    EXPECT_FALSE(app.Run());
}

TEST_F(QMFrameworkTest, TheMainWindowsCloseEndsTheFramesAndCrashReporting)
{
    ASSERT_TRUE(app.Init(nullptr, 0x100, 1280, 720, 0x112, 5));
    EXPECT_TRUE(app.Run());
    EXPECT_FALSE(AreCrashReportsSuppressed());
    // The next Run picks the close up, returns false and leaves crash reports suppressed.
    OS::PostWindowMessage({OS::kWmClose, 0, 0, nullptr});
    EXPECT_FALSE(app.Run());
    EXPECT_TRUE(AreCrashReportsSuppressed());
}
} // namespace
