#include "GameClient/System/ProcessSpine.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Player/PlayerClassResources.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CrashHandler.h"
#include "GameClient/System/FrameLoop.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/QMFramework.h"
#include "GameClient/System/Quitting.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/System/VGameTimer.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "Platform/Engine/PlayerScript.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/Testing.h"
#include "Platform/Engine/VisPlugin.h"
#include "Platform/Engine/VisResourceManager_cl.h"
#include "Platform/Engine/VisResourceSystem_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/CommandLine.h"
#include "Platform/OS/Cursor.h"
#include "Platform/Engine/VisError.h"
#include "Platform/OS/Testing.h"
#include "Platform/OS/Window.h"
#include "Platform/Storefront/Testing.h"
#include "tests/Support/LogCapture.h"
#include "tests/System/ProcessSpineFixture.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace
{
using Testing::ProcessSpineTest;
using Steps = std::vector<std::string>;

const Steps kStartUpOrder = {
    "FeatureManagerRegistry::CreateAll", "ConnectProgramParts", "ParseCommandLine", "RefuseSecondClient", "RecordMissingFiles", "StartSplash", "ChooseLanguage",
    "RegisterDataDirectories", "LoadPackingInfo", "CXQAuthManager::StartUp", "COptionManager::Init",
    "GameTableManager::LoadAll", "SetLocale", "ReportStatus", "AccessibilityShortcutKeys", "MakeEXEDirCurrent",
    "LoadShaderCompiler", "GameScriptManager::RegisterCallbacks", "GameSoundSystem::RegisterCallbacks",
    "CreateProfiling", "InitEnginePlugins", "CreateApplication", "CreateHandlers", "DetectGraphicOption",
    "InitFeatureManagers", "Connect", "RegisterModule", "QMFramework::Init", "CheckShaderCompatibility",
    "RegisterResourceManagers", "StartWorldAndClocks", "StartWorldServices", "InstallKeyboardHook", "EndSplash"};
const Steps kShutDownOrder = {"EndSplash",         "ReleaseWorldServices",   "ReleaseMainCamera",
                              "ReleaseHandlers",   "ReleaseSubsystems",      "ReleaseFeatureManagers",
                              "ShutDownEngine",    "RestoreDesktop",         "FeatureManagerRegistry::DestroyAll"};

struct StartUpRun
{
    bool started = false;
    // The lines of standard error that tell why start-up stopped.
    std::vector<std::string> stopLines;
};

StartUpRun RunStartUp()
{
    StartUpRun run;
    ::testing::internal::CaptureStderr();
    run.started = StartUp();
    std::istringstream written(::testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(written, line);)
        if (line.rfind("QMClient: start-up stopped: ", 0) == 0) run.stopLines.push_back(line);
    return run;
}

void ExpectStoppedSaying(const StartUpRun& run, const char* reasonWord)
{
    EXPECT_FALSE(run.started);
    ASSERT_EQ(run.stopLines.size(), 1u);
    EXPECT_NE(run.stopLines.front().find(reasonWord), std::string::npos) << run.stopLines.front();
}

TEST_F(ProcessSpineTest, StartsInOrderRunsFramesUntilTheWindowClosesAndShutsDownInOrder)
{
    CopySampleTables();
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(steps, kStartUpOrder);
    EXPECT_EQ(VisPluginManager_cl::GetInitializationOrder(),
              (Steps{"vHavok", "vHavokAi", "vFmodEnginePlugin", "VisionEnginePlugin", "vScaleformPlugin",
                     "QuillmarshGamePlugin"}));
    ASSERT_TRUE(g_Process.application);
    EXPECT_TRUE(g_Process.application->IsInitialized());

    steps.clear();
    OS::PostWindowMessage({OS::kWmClose, 0, 0, nullptr});
    int turns = 0;
    while (RunFrame() && ++turns < 100000)
    {
    }
    EXPECT_TRUE(g_Process.application->WantsToQuit());
    EXPECT_FALSE(ShutDown());
    EXPECT_EQ(steps, kShutDownOrder);
    EXPECT_FALSE(g_Process.objectManager);
    EXPECT_FALSE(g_Process.application) << "released before the engine's static callback lists end";
}

TEST_F(ProcessSpineTest, TheProgramsResourceManagersAndMainCameraLiveFromStartUpUntilShutdownWhileTheEngineRuns)
{
    CopySampleTables();
    ASSERT_TRUE(StartUp());
    for (const char* name : {"VActionResourceManager", "VAkashicResourceManager"})
    {
        SCOPED_TRACE(name);
        VisResourceManager_cl* manager = Vision::ResourceSystem.GetResourceManagerByName(name);
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(Vision::ResourceSystem.GetViewerColor(manager), nullptr);
        EXPECT_EQ(Vision::ResourceSystem.GetViewerColor(manager)->GetARGB(), 0xFF808080u);
    }
    CLogicCamera_cl* camera = CLogicCamera_cl::FindOrCreate();
    ASSERT_NE(camera, nullptr);
    const int32_t references = camera->GetRefCount();
    // The process lets the main camera go before the engine is shut down, while the game still holds it.
    bool releasedWhileTheEngineRuns = false;
    SetSpineStepObserver([&](const std::string& step) {
        if (step == "ReleaseHandlers")
            releasedWhileTheEngineRuns = !CLogicCamera_cl::GetMainCamera() && camera->GetRefCount() == references - 1;
    });
    EXPECT_FALSE(ShutDown());
    EXPECT_TRUE(releasedWhileTheEngineRuns);
    EXPECT_EQ(Vision::ResourceSystem.GetResourceManagerByName("VActionResourceManager"), nullptr);
    EXPECT_EQ(Vision::ResourceSystem.GetResourceManagerByName("VAkashicResourceManager"), nullptr);
}

TEST_F(ProcessSpineTest, ShutdownGivesTheCursorTheWholeDesktopBackBeforeTheWorldIsReleased)
{
    CopySampleTables();
    ASSERT_TRUE(StartUp());
    const OS::Rect window{10, 20, 810, 620};
    OS::ClipCursor(&window);
    bool clippedWhileTheWorldRuns = true;
    SetSpineStepObserver([&](const std::string& step) {
        if (step == "ReleaseMainCamera") clippedWhileTheWorldRuns = OS::GetCursorClip().has_value();
    });
    EXPECT_FALSE(ShutDown());
    EXPECT_FALSE(clippedWhileTheWorldRuns);
    EXPECT_FALSE(OS::GetCursorClip().has_value());
}

// The preloaded class resources are engine resources: shutdown lets them go with the world's services, before the
// engine is shut down.
TEST_F(ProcessSpineTest, ShutdownReleasesTheClassResourcesWithTheWorldServicesWhileTheEngineRuns)
{
    CopySampleTables();
    ASSERT_TRUE(StartUp());
    PlayerClassResources::PreloadCharacterClassResources(false);
    ASSERT_TRUE(PlayerClassResources::AreClassResourcesPreloaded());
    bool heldAfterTheWorldServices = true;
    SetSpineStepObserver([&](const std::string& step) {
        if (step == "ReleaseMainCamera") heldAfterTheWorldServices = PlayerClassResources::AreClassResourcesPreloaded();
    });
    EXPECT_FALSE(ShutDown());
    EXPECT_FALSE(heldAfterTheWorldServices);
    EXPECT_FALSE(PlayerClassResources::AreClassResourcesPreloaded());
}

// Start-up hands the skill list the program's answers, so that a skill aims with the main camera's angles.
TEST_F(ProcessSpineTest, AfterStartUpTheSkillsAimWithTheMainCamera)
{
    CopySampleTables();
    CMySkillList::SetWorldView(nullptr);
    ASSERT_TRUE(StartUp());
    CLogicCamera_cl* camera = CLogicCamera_cl::FindOrCreate();
    ASSERT_NE(camera, nullptr);
    camera->SetOrientation(30.0f, 0.0f, -20.0f);
    EXPECT_EQ(CMySkillList::CameraOrientation(), hkvVec3(30.0f, 0.0f, -20.0f));
    EXPECT_FALSE(ShutDown());
}

TEST_F(ProcessSpineTest, AMissingEnginePluginStopsStartUpAtTheEngine)
{
    CopySampleTables();
    Vision::Testing::RemoveEnginePlugin("vScaleformPlugin");
    const StartUpRun run = RunStartUp();
    Vision::Testing::RestoreEnginePlugins();
    ExpectStoppedSaying(run, "engine");
    EXPECT_EQ(steps.back(), "QMFramework::Init");
    EXPECT_FALSE(ShutDown());
}

TEST_F(ProcessSpineTest, ASecondStartUpAfterAClosedRunIsNotQuittingAndReportsCrashesAgain)
{
    CopySampleTables();
    ASSERT_TRUE(StartUp());
    OS::PostWindowMessage({OS::kWmClose, 0, 0, nullptr});
    int turns = 0;
    while (RunFrame() && ++turns < 100000)
    {
    }
    PrepareQuit(*general); // as a scene does when it sees the application quit
    EXPECT_FALSE(ShutDown());
    ASSERT_TRUE(IsQuitting());
    ASSERT_TRUE(AreCrashReportsSuppressed());

    ASSERT_TRUE(StartUp());
    EXPECT_FALSE(IsQuitting());
    EXPECT_FALSE(AreCrashReportsSuppressed());
    EXPECT_FALSE(ShutDown());
}

TEST_F(ProcessSpineTest, ThePlayerScriptAsksTheProgramForTheCurrentPanelFromStartUpToShutdown)
{
    CopySampleTables();
    ASSERT_TRUE(StartUp());
    QuillmarshPanelBase_cl* login = FindPanel("LoginPanel_cl");
    ASSERT_NE(login, nullptr);
    SetCurrentPanel(login);
    EXPECT_EQ(PlayerScript::ReportPanel(), "LoginPanel_cl");
    EXPECT_FALSE(ShutDown());
    EXPECT_EQ(PlayerScript::ReportPanel(), "none");
}

TEST_F(ProcessSpineTest, DamagedTablesRaiseTheWarningStopEarlyAndLeaveShutdownIdle)
{
    root.Write("Table/Data_c.res", "not a table");
    OS::Testing::TakeShownMessages();
    ExpectStoppedSaying(RunStartUp(), "table");
    const auto tables = std::find(kStartUpOrder.begin(), kStartUpOrder.end(), "GameTableManager::LoadAll");
    EXPECT_EQ(steps, Steps(kStartUpOrder.begin(), tables + 1));
    const auto shown = OS::Testing::TakeShownMessages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "Fail to load table data (Data_c.res)!");
    EXPECT_TRUE(g_Process.earlyStop);
    steps.clear();
    EXPECT_TRUE(ShutDown());
    EXPECT_TRUE(steps.empty());
}

TEST_F(ProcessSpineTest, AnotherRunningClientStopsStartUpAtOnce)
{
    const std::string fakeClient = root.File("QMClient");
    std::filesystem::copy_file("/bin/sleep", fakeClient);
    const pid_t other = ::fork();
    if (other == 0)
    {
        ::execl(fakeClient.c_str(), "QMClient", "5", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::usleep(100000);
    general->m_byMultiExecuteClient = 0;
    Testing::LogCapture log;
    const StartUpRun run = RunStartUp();
    ::kill(other, SIGTERM);
    ::waitpid(other, nullptr, 0);
    ExpectStoppedSaying(run, "another client");
    EXPECT_EQ(steps, (Steps{"FeatureManagerRegistry::CreateAll", "ConnectProgramParts", "ParseCommandLine",
                            "RefuseSecondClient"}));
    EXPECT_TRUE(g_Process.earlyStop);
    // The line names a running client: this one, or another that runs beside the tests (the road tests' own).
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines().front(), ::testing::MatchesRegex("StartUp>> Another client is running\\([0-9]+\\)"));
    EXPECT_TRUE(ShutDown());
}

TEST_F(ProcessSpineTest, WithoutALanguageAndNobodyToChooseOneStartUpStopsAtTheLanguageDialogAndSaysSo)
{
    const char* argv[] = {"QMClient"};
    OS::SetCommandLine(1, argv);
    ExpectStoppedSaying(RunStartUp(), "language");
    EXPECT_EQ(steps.back(), "ChooseLanguage");
    EXPECT_FALSE(ShutDown());
}

TEST_F(ProcessSpineTest, AFailedSteamSignInStopsStartUpAndSaysSo)
{
    Storefront::Testing::Reset(); // Steam is not running
    const char* argv[] = {"QMClient", "--steam"};
    OS::SetCommandLine(2, argv);
    ExpectStoppedSaying(RunStartUp(), "Steam");
    EXPECT_EQ(steps.back(), "CXQAuthManager::StartUp");
    EXPECT_FALSE(ShutDown());
    Storefront::Testing::Reset();
}

TEST_F(ProcessSpineTest, AStartUpThatRunsToTheEndSaysNothingOfAStop)
{
    CopySampleTables();
    const StartUpRun run = RunStartUp();
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.stopLines.empty());
    EXPECT_FALSE(ShutDown());
}

TEST_F(ProcessSpineTest, AStartUpStoppedBeforeSavingTheAccessibilitySettingsLeavesThemAsTheUserHasThem)
{
    OS::Testing::ResetDesktop();
    const OS::StickyKeys sticky{8, 7};
    const OS::FilterKeys filter{24, 6, 1000, 0, 0, 0};
    ASSERT_TRUE(OS::SetStickyKeys(sticky) && OS::SetFilterKeys(filter));
    const char* argv[] = {"QMClient"}; // no language: the language dialog asks, and nobody answers
    OS::SetCommandLine(1, argv);
    EXPECT_FALSE(StartUp());
    EXPECT_EQ(steps.back(), "ChooseLanguage");
    EXPECT_FALSE(ShutDown());
    OS::StickyKeys stickyAfter;
    OS::FilterKeys filterAfter;
    ASSERT_TRUE(OS::GetStickyKeys(stickyAfter) && OS::GetFilterKeys(filterAfter));
    EXPECT_EQ(stickyAfter, sticky);
    EXPECT_EQ(filterAfter, filter);
    OS::Testing::ResetDesktop();
}

class FrameLoopTest : public ProcessSpineTest
{
protected:
    void SetUp() override
    {
        ProcessSpineTest::SetUp();
        OS::Testing::SetTickCount(10000);
        app = new QMFramework;
        g_Process.application = VSmartPtr<QMFramework>(app);
        ASSERT_TRUE(app->Init(nullptr, 0x100, 1280, 720, 0x112, 5));
        SceneManager::GetInstance().Init();
        timer = new VGameTimer(true);
        Vision::SetTimer(timer);
        timer->Update();
        GetFrameLoopState() = {timer->GetTime(), timer->GetTime()};
    }
    void TearDown() override
    {
        SceneManager::GetInstance().Deinit();
        app->DeInit();
        g_Process.application = VSmartPtr<QMFramework>();
        OS::Testing::UseSystemClocks();
        ProcessSpineTest::TearDown();
    }

    QMFramework* app = nullptr;
    IVTimer* timer = nullptr;
};

TEST_F(FrameLoopTest, AHitchOfThreeSecondsReachesTheGameAsOneSecond)
{
    const float before = timer->GetTime();
    OS::Testing::AdvanceTickCount(3000);
    EXPECT_TRUE(RunFrame());
    EXPECT_FLOAT_EQ(timer->GetTimeDifference(), 1.0f);
    EXPECT_FLOAT_EQ(timer->GetTime(), before + 1.0f);
}

TEST_F(FrameLoopTest, ATurnSoonerThanTheFrameCapSleepsUntilTheFrameIsDueWithoutAnEngineFrame)
{
    OS::Testing::AdvanceTickCount(20);
    EXPECT_TRUE(RunFrame());
    const uint64_t frames = app->GetFrameCount();
    OS::Testing::TakeSleptMicroseconds();
    OS::Testing::AdvanceTickCount(2); // less than 1/120.1 s
    EXPECT_TRUE(RunFrame());
    EXPECT_EQ(app->GetFrameCount(), frames);
    // The rest of the 1/120.1 s since the last frame, to within the engine timer's float precision.
    EXPECT_NEAR(static_cast<double>(OS::Testing::TakeSleptMicroseconds()), 1e6 / 120.1 - 2000.0, 3.0);
    OS::Testing::AdvanceTickCount(7);
    EXPECT_TRUE(RunFrame());
    EXPECT_EQ(app->GetFrameCount(), frames + 1);
    EXPECT_EQ(OS::Testing::TakeSleptMicroseconds(), 0u);
}

// Think functions and camera modifiers add up the time difference they see inside the engine frame.
class FrameTimeProbe : public IVisCallbackHandler_cl
{
public:
    void OnHandleCallback(IVisCallbackDataObject_cl*) override { seen = Vision::GetTimer()->GetTimeDifference(); }
    float seen = -1.0f;
};

TEST_F(FrameLoopTest, TheEngineFrameSeesTheCappedFrameTime)
{
    FrameTimeProbe probe;
    Vision::Callbacks.OnUpdateSceneBegin.RegisterCallback(&probe);
    OS::Testing::AdvanceTickCount(20);
    EXPECT_TRUE(RunFrame());
    Vision::Callbacks.OnUpdateSceneBegin.DeregisterCallback(&probe);
    EXPECT_NEAR(probe.seen, 0.020f, 0.0005f);
}

TEST_F(FrameLoopTest, TimeRunningBackwardsGivesTheSmallestStep)
{
    OS::Testing::AdvanceTickCount(20);
    EXPECT_TRUE(RunFrame());
    GetFrameLoopState().lastFrameTime = timer->GetTime() + 5.0f; // the timer now lies behind the last frame
    GetFrameLoopState().lastCappedFrameTime = timer->GetTime() - 1.0f;
    OS::Testing::AdvanceTickCount(20);
    EXPECT_TRUE(RunFrame());
    EXPECT_FLOAT_EQ(timer->GetTimeDifference(), 0.0001f);
}

// The server's slow motion slows the engine's time, not the frames: with the world all but stopped a frame still
// runs once 1/120.1 s of real time has passed, so that the window's close is seen at once.
TEST_F(FrameLoopTest, FramesComeByTheRealClockWhileTheEngineTimeCrawls)
{
    OS::Testing::AdvanceTickCount(20);
    EXPECT_TRUE(RunFrame());
    timer->SetSlowMotion(true);
    timer->SetSlowMotionFactor(1e-6f);
    const uint64_t frames = app->GetFrameCount();
    for (int turn = 1; turn <= 5; ++turn)
    {
        OS::Testing::AdvanceTickCount(9); // just over 1/120.1 s
        EXPECT_TRUE(RunFrame());
        EXPECT_EQ(app->GetFrameCount(), frames + static_cast<uint64_t>(turn));
    }
    EXPECT_EQ(OS::Testing::TakeSleptMicroseconds(), 0u);
    OS::Testing::AdvanceTickCount(2);
    EXPECT_TRUE(RunFrame());
    EXPECT_EQ(app->GetFrameCount(), frames + 5) << "a turn before the frame is due still waits";
    EXPECT_NEAR(static_cast<double>(OS::Testing::TakeSleptMicroseconds()), 1e6 / 120.1 - 2000.0, 3.0);
    timer->SetSlowMotion(false);
}
} // namespace
