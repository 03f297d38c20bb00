// The runner plays scripts into the real stand-ins: the input devices, the movie runtime, the console, the
// debug log and the main window's message queue.
#include "Platform/Engine/PlayerScriptRunner.h"

#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/PlayerScript.h"
#include "Platform/Engine/VAction.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VModule.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Testing.h"
#include "Platform/OS/Window.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr const char* kLoginMovie = "..\\Assets\\GUI\\entryScene.gfx";
constexpr const char* kOtherMovie = "..\\Assets\\GUI\\noticeBox.gfx";
constexpr uint64_t kStartMicroseconds = 1'000'000;

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Every message waiting in the main window's queue.
std::vector<uint32_t> TakeWindowMessages()
{
    std::vector<uint32_t> messages;
    OS::WindowMessage message;
    while (OS::PeekWindowMessage(message))
        messages.push_back(message.message);
    return messages;
}

// What the program side hears of the movies' external-interface calls.
class ExternalCallRecorder : public IVisCallbackHandler_cl
{
public:
    ExternalCallRecorder() { VScaleformManager::GlobalManager().OnExternalInterfaceCallback += this; }
    ~ExternalCallRecorder() override { VScaleformManager::GlobalManager().OnExternalInterfaceCallback -= this; }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        auto* call = static_cast<VOnExternalInterfaceCall*>(data);
        movies.push_back(call->m_pMovieInstance);
        calls.push_back(
            {call->m_sMethodName, std::vector<VScaleformValue>(call->m_pArgs, call->m_pArgs + call->m_iArgCount)});
        if (!answers) return;
        if (refusal.empty())
            call->SetAnswered();
        else
            call->SetRefused(refusal);
    }

    std::vector<VScaleformMovieInstance*> movies;
    std::vector<ScaleformInvocation> calls;
    // Whether the program side says anything of the call, and whether it refuses it.
    bool answers = true;
    std::string refusal;
};

std::vector<std::string> g_consoleRuns;

// A console action that writes down its arguments.
class RecordAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<RecordAction>(); }
    bool Do(const VArgList& arguments) override
    {
        std::string run;
        for (size_t i = 0; i < arguments.GetCount(); ++i)
            run += (i ? " " : "") + arguments.GetText(i);
        g_consoleRuns.push_back(run);
        return true;
    }
};

// A console action that fails, as one given arguments it cannot use does.
class RefuseAction : public VAction
{
public:
    bool Do(const VArgList&) override { return false; }
};

class PlayerScriptRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vision::Testing::ResetInput();
        OS::Testing::ResetWindow();
        UIRuntime::Testing::Reset();
        OS::Testing::SetMonotonicMicroseconds(kStartMicroseconds);
    }
    void TearDown() override
    {
        PlayerScript::SetPanelReporter(nullptr);
        PlayerScript::SetSceneReporter(nullptr);
        PlayerScript::SetPlayerReporter(nullptr);
        UIRuntime::Testing::Reset();
        OS::Testing::ResetWindow();
        Vision::Testing::ResetInput();
        OS::Testing::UseSystemClocks();
    }

    std::unique_ptr<PlayerScriptRunner> Start(const std::string& script)
    {
        m_path = m_dir.Write("player.txt", script);
        return std::make_unique<PlayerScriptRunner>(m_path);
    }

    VScaleformMovieInstance* LoadMovie(const char* path)
    {
        ScaleformMovieScript script;
        script.Define("", "SetText");
        script.Define("", "ShowPopup");
        VScaleformManager::GlobalManager().RegisterMovieScript(path, script);
        return VScaleformManager::GlobalManager().LoadMovie(path);
    }

    static bool IsKeyDown(int32_t key) { return VInputManagerPC::GetKeyboard().IsKeyPressed(key); }

    // The failure's three effects: the message on standard error and in the log, and the close message.
    void ExpectFailure(PlayerScriptRunner& runner, const std::string& printed, const Testing::LogCapture& log,
                       int32_t line, const std::string& reason)
    {
        const std::string message = "player script " + m_path + ":" + std::to_string(line) + ": " + reason;
        EXPECT_TRUE(runner.HasFailed());
        EXPECT_TRUE(runner.IsFinished());
        EXPECT_EQ(printed, message + "\n");
        EXPECT_TRUE(log.Contains(message)) << message;
        EXPECT_EQ(TakeWindowMessages(), std::vector<uint32_t>{OS::kWmClose});
    }

    Testing::TempDir m_dir;
    std::string m_path;
    VKeyboardPC& m_keyboard = VInputManagerPC::GetKeyboard();
};

TEST_F(PlayerScriptRunnerTest, InputLinesReachTheInputStateOneInputPerFrame)
{
    const auto runner = Start("press A\npress MOUSE_LEFT\nrelease a\ntap space\nwait frames 0\nrelease mouse_left\n");
    struct Frame
    {
        bool a, mouseLeft, space;
    };
    const Frame kFrames[] = {
        {true, false, false},  // press A
        {true, true, false},   // press MOUSE_LEFT
        {false, true, false},  // release a
        {false, true, true},   // tap space: down
        {false, false, false}, // up again; no wait; release mouse_left
    };
    for (size_t i = 0; i < std::size(kFrames); ++i)
    {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        VInputManagerPC::Update();
        runner->Step();
        EXPECT_EQ(IsKeyDown('A'), kFrames[i].a);
        EXPECT_EQ(VInputManagerPC::GetMouse().IsButtonPressed(VMouseButton::kLeft), kFrames[i].mouseLeft);
        EXPECT_EQ(IsKeyDown(VGLK::kSpace), kFrames[i].space);
    }
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_FALSE(runner->HasFailed());
}

TEST_F(PlayerScriptRunnerTest, PadLinesPlugPadZeroInMoveItsControlsAndPullItOutOnePerFrame)
{
    const auto runner = Start("pad connect \"Wireless Controller\"\npad control 18 1\npad control 18 0\n"
                              "pad disconnect\n");
    const VJoypad& pad = VInputManagerPC::GetPad(0);
    struct Frame
    {
        bool active;
        float control18;
    };
    const Frame kFrames[] = {{true, 0.0f}, {true, 1.0f}, {true, 0.0f}, {false, 0.0f}};
    for (size_t i = 0; i < std::size(kFrames); ++i)
    {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        VInputManagerPC::Update();
        runner->Step();
        EXPECT_EQ(pad.IsActive(), kFrames[i].active);
        if (pad.IsActive())
        {
            EXPECT_EQ(pad.GetDeviceName(), "Wireless Controller");
        }
        EXPECT_FLOAT_EQ(pad.GetControlValue(18), kFrames[i].control18);
    }
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_FALSE(runner->HasFailed());
}

TEST_F(PlayerScriptRunnerTest, AClickIsTheMoviesExternalInterfaceCallWithItsArguments)
{
    VScaleformMovieInstance* movie = LoadMovie(kLoginMovie);
    LoadMovie(kOtherMovie);
    ExternalCallRecorder recorder;
    const auto runner = Start("click ENTRYSCENE onClickLogin \"my name\" 42 -1 0.5 true\npress A\n");

    runner->Step();
    EXPECT_EQ(recorder.movies, std::vector<VScaleformMovieInstance*>{movie});
    EXPECT_EQ(recorder.calls, (std::vector<ScaleformInvocation>{{"onClickLogin", {"my name", 42, -1, 0.5, true}}}));
    EXPECT_FALSE(IsKeyDown('A')) << "a click is the frame's one input";
    runner->Step();
    EXPECT_TRUE(IsKeyDown('A'));
}

// An array or object written in brackets is made in the clicked movie, as the movie's own would be.
TEST_F(PlayerScriptRunnerTest, AClickHandsOverTheArraysAndObjectsItWritesMadeInTheMovie)
{
    VScaleformMovieInstance* movie = LoadMovie(kLoginMovie);
    ExternalCallRecorder recorder;
    const auto runner =
        Start("click entryScene onSend \"look [Gem]\" [{start: 5, size: 5, type: 1, id: \"9001\"}, {}] {n: [ ]}\n");

    runner->Step();
    ASSERT_EQ(recorder.calls.size(), 1u);
    const std::vector<VScaleformValue>& args = recorder.calls[0].args;
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0], VScaleformValue("look [Gem]"));
    ASSERT_TRUE(args[1].IsArray());
    EXPECT_EQ(args[1].GetMovie(), movie);
    EXPECT_EQ(args[1].GetArraySize(), 2u);
    VScaleformValue link;
    ASSERT_TRUE(args[1].GetElement(0, link));
    EXPECT_TRUE(link.IsObject());
    VScaleformValue id;
    ASSERT_TRUE(link.GetMember("id", id));
    EXPECT_EQ(id.GetString(), "9001");
    EXPECT_EQ(DescribeContents(args[1]), "[{start: 5, size: 5, type: 1, id: \"9001\"}, {}]");
    EXPECT_EQ(DescribeContents(args[2]), "{n: []}");
    EXPECT_FALSE(runner->HasFailed());
}

TEST_F(PlayerScriptRunnerTest, AClickOnAMovieThatIsNotLoadedEndsTheScript)
{
    LoadMovie(kOtherMovie);
    const Testing::LogCapture log;
    const auto runner = Start("# first the login\nclick entryScene onClickLogin\npress A\n");
    ::testing::internal::CaptureStderr();
    runner->Step();
    ExpectFailure(*runner, ::testing::internal::GetCapturedStderr(), log, 2, "movie \"entryScene\" is not loaded");
    runner->Step();
    EXPECT_FALSE(IsKeyDown('A'));
}

TEST_F(PlayerScriptRunnerTest, AClickTheProgramDoesNotTakeEndsTheScriptWithWhy)
{
    struct Case
    {
        const char* name;
        bool answers;
        const char* refusal;
        const char* reason;
    };
    const Case kCases[] = {
        {"no handler at all", false, "",
         "click entryScene onClickNothing: the program has no handler for 'onClickNothing'"},
        {"a handler that refuses", true, "'onClickNothing' takes 2 arguments, got 0",
         "click entryScene onClickNothing: 'onClickNothing' takes 2 arguments, got 0"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        LoadMovie(kLoginMovie);
        ExternalCallRecorder recorder;
        recorder.answers = c.answers;
        recorder.refusal = c.refusal;
        const Testing::LogCapture log;
        const auto runner = Start("click entryScene onClickNothing\npress A\n");
        ::testing::internal::CaptureStderr();
        runner->Step();
        ExpectFailure(*runner, ::testing::internal::GetCapturedStderr(), log, 1, c.reason);
        runner->Step();
        EXPECT_FALSE(IsKeyDown('A'));
        UIRuntime::Testing::Reset();
    }
}

TEST_F(PlayerScriptRunnerTest, AScriptThatDoesNotParseHasFailedBeforeTheFirstFrame)
{
    const Testing::LogCapture log;
    ::testing::internal::CaptureStderr();
    const auto runner = Start("press A\njump\n");
    ExpectFailure(*runner, ::testing::internal::GetCapturedStderr(), log, 2, "unknown command \"jump\"");
    runner->Step();
    EXPECT_FALSE(IsKeyDown('A'));
}

TEST_F(PlayerScriptRunnerTest, AMissingScriptFileIsAnErrorOfLineZero)
{
    const Testing::LogCapture log;
    m_path = m_dir.File("missing.txt");
    ::testing::internal::CaptureStderr();
    PlayerScriptRunner runner(m_path);
    ExpectFailure(runner, ::testing::internal::GetCapturedStderr(), log, 0, "cannot read the file");
}

struct LogCase
{
    const char* name;
    std::vector<std::string> beforeStart;
    std::vector<std::string> afterFirstFrame;
    bool bothMatched;
};

TEST_F(PlayerScriptRunnerTest, EachLogWaitMatchesALineAfterTheOneThePreviousWaitMatched)
{
    const LogCase kCases[] = {
        {"one line for two waits", {}, {"alpha one"}, false},
        {"a line before the script started does not count", {"alpha zero"}, {"alpha one"}, false},
        {"two lines, others between", {}, {"alpha one", "beta", "the alpha two"}, true},
        {"lines without the text", {}, {"beta", "gamma"}, false},
    };
    for (const LogCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Vision::Testing::ResetInput();
        for (const std::string& line : c.beforeStart)
            CDebugLog::GetInstance()->ShowLog(0, "%s", line.c_str());
        const auto runner = Start("wait log \"alpha\" 5\nwait log alpha 5\npress A\n");
        runner->Step();
        EXPECT_FALSE(IsKeyDown('A'));
        for (const std::string& line : c.afterFirstFrame)
            CDebugLog::GetInstance()->ShowLog(0, "%s", line.c_str());
        runner->Step();
        EXPECT_EQ(IsKeyDown('A'), c.bothMatched);
        EXPECT_FALSE(runner->HasFailed());
    }
}

struct MovieCallCase
{
    const char* name;
    std::vector<std::pair<const char*, const char*>> beforeStart;
    std::vector<std::pair<const char*, const char*>> afterFirstFrame;
    bool bothMatched;
};

TEST_F(PlayerScriptRunnerTest, EachCallWaitMatchesACallAfterTheOneThePreviousWaitMatched)
{
    const MovieCallCase kCases[] = {
        {"one call for two waits", {}, {{kLoginMovie, "SetText"}}, false},
        {"a call before the script started does not count",
         {{kLoginMovie, "SetText"}},
         {{kLoginMovie, "SetText"}},
         false},
        {"calls into another movie or of another function do not count",
         {},
         {{kOtherMovie, "SetText"}, {kLoginMovie, "ShowPopup"}, {kLoginMovie, "SetText"}},
         false},
        {"two calls", {}, {{kLoginMovie, "SetText"}, {kOtherMovie, "SetText"}, {kLoginMovie, "SetText"}}, true},
    };
    const auto call = [](const std::pair<const char*, const char*>& into) {
        VScaleformManager::GlobalManager()
            .GetMovieInstanceByFileName(into.first)
            ->GetRoot()
            .Apply(into.second, {"text"});
    };
    LoadMovie(kLoginMovie);
    LoadMovie(kOtherMovie);
    for (const MovieCallCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Vision::Testing::ResetInput();
        std::for_each(c.beforeStart.begin(), c.beforeStart.end(), call);
        const auto runner = Start("wait call entryScene SetText 5\nwait call ENTRYSCENE SetText\npress A\n");
        runner->Step();
        EXPECT_FALSE(IsKeyDown('A'));
        std::for_each(c.afterFirstFrame.begin(), c.afterFirstFrame.end(), call);
        runner->Step();
        EXPECT_EQ(IsKeyDown('A'), c.bothMatched);
    }
}

TEST_F(PlayerScriptRunnerTest, FrameAndTimeWaitsHoldTheNextLine)
{
    const auto runner = Start("wait frames 2\npress A\nwait seconds 0.5\nrelease A\n");
    runner->Step();
    runner->Step();
    EXPECT_FALSE(IsKeyDown('A')) << "the two frames of the wait";
    runner->Step();
    EXPECT_TRUE(IsKeyDown('A'));
    runner->Step();
    OS::Testing::AdvanceMonotonicMicroseconds(400'000);
    runner->Step();
    EXPECT_TRUE(IsKeyDown('A')) << "the half second has not passed";
    OS::Testing::AdvanceMonotonicMicroseconds(100'000);
    runner->Step();
    EXPECT_FALSE(IsKeyDown('A'));
    EXPECT_TRUE(runner->IsFinished());
}

struct TimeOutCase
{
    const char* script;
    const char* reason;
};

TEST_F(PlayerScriptRunnerTest, AWaitThatReachesItsLimitEndsTheScript)
{
    LoadMovie(kLoginMovie);
    const TimeOutCase kCases[] = {
        {"wait log \"never\" 0.05\n", "timed out after 0.05 s waiting for log \"never\""},
        {"wait call entryScene ShowPopup 0.05\n", "timed out after 0.05 s waiting for call entryScene ShowPopup"},
    };
    for (const TimeOutCase& c : kCases)
    {
        SCOPED_TRACE(c.script);
        const Testing::LogCapture log;
        const auto runner = Start(c.script);
        runner->Step();
        EXPECT_FALSE(runner->HasFailed());
        OS::Testing::AdvanceMonotonicMicroseconds(60'000);
        ::testing::internal::CaptureStderr();
        runner->Step();
        ExpectFailure(*runner, ::testing::internal::GetCapturedStderr(), log, 1, c.reason);
    }
}

TEST_F(PlayerScriptRunnerTest, AConsoleLineRunsTheActionAndTheNextLineFollowsInTheSameFrame)
{
    VModule module("PlayerScriptTest", "", "actions of the player script test");
    module.RegisterScriptAction("record", "", &RecordAction::Create);
    Vision::GetActionManager()->RegisterModule(&module);
    g_consoleRuns.clear();
    const auto runner = Start("console record one 2\npress A\n");
    runner->Step();
    Vision::GetActionManager()->UnregisterModule(&module);
    EXPECT_EQ(g_consoleRuns, std::vector<std::string>{"one 2"});
    EXPECT_TRUE(IsKeyDown('A'));
}

TEST_F(PlayerScriptRunnerTest, AConsoleWaitRunsItsLineEveryFrameUntilALogLineHoldsTheTextOrItsLimit)
{
    VModule module("PlayerScriptTest", "", "actions of the player script test");
    module.RegisterScriptAction("record", "", &RecordAction::Create);
    Vision::GetActionManager()->RegisterModule(&module);
    g_consoleRuns.clear();
    const auto found = Start("wait console \"ready now\" 5 record a\npress A\n");
    found->Step();
    EXPECT_FALSE(IsKeyDown('A'));
    CDebugLog::GetInstance()->ShowLog(0, "the stalker is ready now");
    found->Step();
    EXPECT_EQ(g_consoleRuns, (std::vector<std::string>{"a", "a"})) << "asked in each frame, the last one included";
    EXPECT_TRUE(IsKeyDown('A')) << "the next line follows in the frame the text appeared";
    EXPECT_FALSE(found->HasFailed());

    const Testing::LogCapture log;
    const auto never = Start("wait console never 0.05 record b\n");
    never->Step();
    OS::Testing::AdvanceMonotonicMicroseconds(60'000);
    ::testing::internal::CaptureStderr();
    never->Step();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    Vision::GetActionManager()->UnregisterModule(&module);
    ExpectFailure(*never, printed, log, 1, "timed out after 0.05 s waiting for console \"record b\" to log \"never\"");
}

TEST_F(PlayerScriptRunnerTest, AConsoleLineNoModuleHasEndsTheScriptAndAFailingActionIsLogged)
{
    VModule module("PlayerScriptTest", "", "actions of the player script test");
    module.RegisterScriptAction("refuse", "", [] { return std::unique_ptr<VAction>(new RefuseAction()); });
    Vision::GetActionManager()->RegisterModule(&module);
    const Testing::LogCapture log;
    const auto runner = Start("console refuse 1\nconsole NoSuchAction 1 2\npress A\n");
    ::testing::internal::CaptureStderr();
    runner->Step();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    Vision::GetActionManager()->UnregisterModule(&module);
    EXPECT_TRUE(log.Contains("PlayerScriptRunner::Console>> Failed console line(1: refuse 1)"));
    ExpectFailure(*runner, printed, log, 2, "unknown console command \"NoSuchAction\"");
    EXPECT_FALSE(IsKeyDown('A'));
}

TEST_F(PlayerScriptRunnerTest, PrintSceneAndPrintPlayerWriteOneJsonLineEach)
{
    const auto runner = Start("print scene\nprint player\nwait frames 1\nprint scene\nprint player\n");
    PlayerScript::SetSceneReporter(
        [] { return PlayerScript::SceneReport{"Play\"Scene\\", true, "maze", 10001, true}; });
    PlayerScript::PlayerReport player;
    player.id = 7;
    player.x = 25.0f;
    player.y = -300.5f;
    player.z = 110.25f;
    player.yaw = 90.0f;
    player.hp = 120.0f;
    player.maxHp = std::numeric_limits<float>::infinity();
    player.target = 4000000000u;
    int32_t asked = 0;
    PlayerScript::SetPlayerReporter(
        [&]() -> std::optional<PlayerScript::PlayerReport>
        {
            if (++asked == 1) return player;
            return std::nullopt;
        });
    ::testing::internal::CaptureStdout();
    runner->Step();
    PlayerScript::SetSceneReporter(nullptr);
    runner->Step();
    EXPECT_EQ(SplitLines(::testing::internal::GetCapturedStdout()),
              (std::vector<std::string>{
                  R"({"scene":"Play\"Scene\\","active":true,"world":{"kind":"maze","id":10001},"worldReady":true})",
                  R"({"player":{"id":7,"scene":"Play\"Scene\\","world":{"kind":"maze","id":10001},)"
                  R"("position":{"x":25.000,"y":-300.500,"z":110.250},"yaw":90.000,"hp":120.000,"maxHp":null,)"
                  R"("target":4000000000}})",
                  R"({"scene":"","active":false,"world":null,"worldReady":false})", R"({"player":null})"}));
}

TEST_F(PlayerScriptRunnerTest, WaitSceneHoldsTheScriptUntilTheSceneIsActiveWithItsWorldLoaded)
{
    PlayerScript::SceneReport scene{"LoadingScene", true, "maze", 10001, false};
    PlayerScript::SetSceneReporter([&] { return scene; });
    const auto runner = Start("wait scene playscene 5\npress A\nwait scene LoginScene 1\n");
    const Testing::LogCapture log;
    runner->Step();
    scene = {"PlayScene", false, "maze", 10001, false};
    runner->Step();
    scene = {"PlayScene", true, "maze", 10001, false};
    runner->Step();
    EXPECT_FALSE(IsKeyDown('A')) << "the world is still loading";
    scene.worldReady = true;
    runner->Step();
    EXPECT_TRUE(IsKeyDown('A'));
    ::testing::internal::CaptureStderr();
    runner->Step();
    OS::Testing::SetMonotonicMicroseconds(kStartMicroseconds + 1'000'001);
    runner->Step();
    ExpectFailure(*runner, ::testing::internal::GetCapturedStderr(), log, 3,
                  "timed out after 1 s waiting for scene LoginScene");
}

TEST_F(PlayerScriptRunnerTest, PrintUiShowsThePanelTheMoviesAndTheLastFiveCallsOfEach)
{
    VScaleformMovieInstance* login = LoadMovie(kLoginMovie);
    LoadMovie(kOtherMovie);
    for (int32_t i = 1; i <= 6; ++i)
        login->GetRoot().Apply("SetText", {i, "line"});
    PlayerScript::SetPanelReporter([] { return std::string("LoginPanel_cl"); });
    const auto runner = Start("print ui\n");
    ::testing::internal::CaptureStdout();
    runner->Step();
    EXPECT_EQ(SplitLines(::testing::internal::GetCapturedStdout()),
              (std::vector<std::string>{
                  "[player] panel LoginPanel_cl", "[player] movies entryScene noticeBox",
                  "[player] entryScene: SetText(2, \"line\")", "[player] entryScene: SetText(3, \"line\")",
                  "[player] entryScene: SetText(4, \"line\")", "[player] entryScene: SetText(5, \"line\")",
                  "[player] entryScene: SetText(6, \"line\")"}));
}

TEST_F(PlayerScriptRunnerTest, PrintCallsShowsEveryCallOfOneFunctionOfAMovieAndAMissingMovieEndsTheScript)
{
    VScaleformMovieInstance* login = LoadMovie(kLoginMovie);
    for (int32_t i = 1; i <= 7; ++i)
        login->GetRoot().Apply(i % 2 ? "SetText" : "Other", {i});
    const auto runner = Start("print calls ENTRYSCENE SetText\nprint calls nosuchmovie SetText\n");
    ::testing::internal::CaptureStdout();
    runner->Step();
    EXPECT_EQ(SplitLines(::testing::internal::GetCapturedStdout()),
              (std::vector<std::string>{"[player] calls entryScene SetText 4", "[player] entryScene: SetText(1)", "[player] entryScene: SetText(3)",
                                        "[player] entryScene: SetText(5)", "[player] entryScene: SetText(7)"}));
    runner->Step();
    EXPECT_TRUE(runner->HasFailed());
}

TEST_F(PlayerScriptRunnerTest, PrintContentsShowsTheElementsOfTheArraysACallWasGiven)
{
    VScaleformMovieInstance* login = LoadMovie(kLoginMovie);
    VScaleformValue texts;
    ASSERT_TRUE(login->CreateArray(texts));
    for (const char16_t* text : {u"Entries", u"2 / 4(+1)"})
        texts.PushBack(VScaleformValue(text));
    login->GetRoot().Apply("SetInfo", VScaleformValueArg{VScaleformValue(u"Chapter"), texts});
    const auto runner = Start("print contents entryScene SetInfo\nprint calls entryScene SetInfo\n");
    ::testing::internal::CaptureStdout();
    runner->Step();
    runner->Step();
    EXPECT_EQ(SplitLines(::testing::internal::GetCapturedStdout()),
              (std::vector<std::string>{"[player] calls entryScene SetInfo 1",
                                        "[player] entryScene: SetInfo(u\"Chapter\", [u\"Entries\", u\"2 / 4(+1)\"])",
                                        "[player] calls entryScene SetInfo 1",
                                        "[player] entryScene: SetInfo(u\"Chapter\", [array])"}));
}

TEST_F(PlayerScriptRunnerTest, PrintMemberShowsAListsRowsInOrderAndAMissingMemberWithoutEndingTheScript)
{
    VScaleformMovieInstance* login = LoadMovie(kLoginMovie);
    VScaleformValue rows;
    ASSERT_TRUE(login->CreateArray(rows));
    for (const char16_t* name : {u"Wren", u"Rowan"})
    {
        VScaleformValue row;
        ASSERT_TRUE(login->CreateObject(row));
        row.SetMember("txt0", static_cast<int32_t>(rows.GetArraySize() + 1));
        row.SetMember("txt2", name);
        rows.PushBack(row);
    }
    VScaleformValue provider;
    const VScaleformValueArg source{rows};
    ASSERT_TRUE(login->CreateObject(provider, VScaleformMovieInstance::kDataProviderClass, &source));
    ASSERT_TRUE(login->GetRoot().SetMember("dataProvider", provider));
    login->GetRoot().SetMember("title", u"Ranks");
    const auto runner =
        Start("print member entryScene dataProvider\nprint member entryScene title\nprint member entryScene nothing\n"
              "print member nosuchmovie title\n");
    ::testing::internal::CaptureStdout();
    runner->Step();
    EXPECT_EQ(SplitLines(::testing::internal::GetCapturedStdout()),
              (std::vector<std::string>{
                  "[player] member entryScene dataProvider [object scaleform.clik.data.DataProvider] 2",
                  "[player] member entryScene dataProvider[0] {txt0: 1, txt2: u\"Wren\"}",
                  "[player] member entryScene dataProvider[1] {txt0: 2, txt2: u\"Rowan\"}",
                  "[player] member entryScene title u\"Ranks\"", "[player] member entryScene nothing missing"}))
        << "a missing member is printed and the script goes on";
    EXPECT_TRUE(runner->HasFailed()) << "no such movie";
}

TEST_F(PlayerScriptRunnerTest, PrintUiWithoutPanelOrMovies)
{
    for (const bool reporter : {false, true})
    {
        SCOPED_TRACE(reporter ? "the program has no current panel" : "no reporter registered");
        PlayerScript::SetPanelReporter(reporter ? [] { return std::string(); } : PlayerScript::PanelReporter());
        const auto runner = Start("print ui\n");
        ::testing::internal::CaptureStdout();
        runner->Step();
        EXPECT_EQ(SplitLines(::testing::internal::GetCapturedStdout()),
                  (std::vector<std::string>{"[player] panel none", "[player] movies"}));
    }
}

TEST_F(PlayerScriptRunnerTest, PrintScreenShowsTheTextsOfTheLastRenderedFrameInPrintOrder)
{
    Vision::Message.RenderFrame();
    Vision::Message.Print(10, 200, "first %d", 1);
    Vision::Message.Print(30, 220, "second");
    Vision::Message.RenderFrame();
    Vision::Message.Print(0, 0, "not rendered yet");
    const auto runner = Start("print screen\n");
    ::testing::internal::CaptureStdout();
    runner->Step();
    EXPECT_EQ(SplitLines(::testing::internal::GetCapturedStdout()),
              (std::vector<std::string>{"[player] screen 10 200 first 1", "[player] screen 30 220 second"}));
    Vision::Message.RenderFrame();
    Vision::Message.RenderFrame();
}

TEST_F(PlayerScriptRunnerTest, PrintSoundsPrintsEverySoundEventWithItsVolumeInTheOrderMade)
{
    VFmodManager& plugin = VFmodManager::GlobalManager();
    plugin.RemoveAllEvents();
    VFmodEvent* bell = plugin.CreateEvent("Sounds/QM_Project", "UI/Button/Bell");
    ASSERT_NE(bell, nullptr);
    bell->SetObjectKey("UI/Button/Bell");
    bell->SetVolume(0.4f);
    bell->Start();
    VFmodEvent* rain = plugin.CreateEvent("Sounds/QM_Project", "Env/Rain");
    ASSERT_NE(rain, nullptr);
    rain->SetObjectKey("Env/Rain");
    rain->SetVolume(0.25f);
    rain->SetMuted(true);
    const auto runner = Start("print sounds\n");
    ::testing::internal::CaptureStdout();
    runner->Step();
    EXPECT_EQ(SplitLines(::testing::internal::GetCapturedStdout()),
              (std::vector<std::string>{
                  "[player] sound Sounds/QM_Project UI/Button/Bell volume(0.40) muted(0) playing(1)",
                  "[player] sound Sounds/QM_Project Env/Rain volume(0.25) muted(1) playing(0)"}));
    plugin.RemoveAllEvents();
}

TEST_F(PlayerScriptRunnerTest, QuitPostsTheCloseMessageAndEndsTheScript)
{
    const auto runner = Start("quit\npress A\n");
    runner->Step();
    EXPECT_EQ(TakeWindowMessages(), std::vector<uint32_t>{OS::kWmClose});
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_FALSE(runner->HasFailed());
    runner->Step();
    EXPECT_FALSE(IsKeyDown('A'));
}

// The engine starts the script that the environment names and steps it before the frame reads its input.
class PlayerScriptEngineTest : public PlayerScriptRunnerTest, public IVisCallbackHandler_cl
{
protected:
    void TearDown() override
    {
        ::unsetenv(PlayerScript::kEnvironmentVariable);
        m_app.DeInitEngine();
        PlayerScriptRunnerTest::TearDown();
    }

    void OnHandleCallback(IVisCallbackDataObject_cl*) override
    {
        m_pressedInFrame.push_back(m_keyboard.WasPressedThisFrame('A' + kKeyCodeOffset));
    }

    void StartEngineWith(const std::string& script)
    {
        m_path = m_dir.Write("player.txt", script);
        ::setenv(PlayerScript::kEnvironmentVariable, m_path.c_str(), 1);
        ASSERT_TRUE(m_app.InitEngine());
    }

    VisionApp_cl m_app;
    std::vector<bool> m_pressedInFrame;
};

TEST_F(PlayerScriptEngineTest, APressCountsInTheFrameItIsPlayedIn)
{
    Vision::Callbacks.OnUpdateSceneBegin += this;
    StartEngineWith("press A\nrelease A\npress A\n");
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_TRUE(m_app.Run(true));
    Vision::Callbacks.OnUpdateSceneBegin -= this;
    EXPECT_EQ(m_pressedInFrame, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(PlayerScript::HasFailed());
}

TEST_F(PlayerScriptEngineTest, AFailedScriptClosesTheProgramInItsFirstFrameAndStaysFailed)
{
    ::testing::internal::CaptureStderr();
    StartEngineWith("wait frames soon\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "player script " + m_path + ":1: bad number \"soon\"\n");
    EXPECT_TRUE(PlayerScript::HasFailed());
    EXPECT_FALSE(m_app.Run(true));
    m_app.DeInitEngine();
    EXPECT_TRUE(PlayerScript::HasFailed());
}

TEST_F(PlayerScriptEngineTest, QuitEndsTheFramesWithoutFailure)
{
    StartEngineWith("wait frames 2\nquit\n");
    EXPECT_TRUE(m_app.Run(true));
    EXPECT_TRUE(m_app.Run(true));
    EXPECT_FALSE(m_app.Run(true));
    EXPECT_FALSE(PlayerScript::HasFailed());
}
} // namespace
