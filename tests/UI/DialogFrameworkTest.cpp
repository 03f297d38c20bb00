/*
 * Exercises the base classes that panels and dialogs share, with scripted movies in place of real
 * ones. Making a panel current loads its movie: callbacks are registered, the movie hands over its
 * clips through a load callback, and calls can then pass both ways until the panel is unloaded.
 * The tests follow that cycle and its edges, such as name clashes, foreign movies, failed loads,
 * reserved toggles and auto-pause. Several also touch program-wide state, such as the application
 * pointer, the UI callbacks and the option link, which they put back themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/DesktopMouse.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "tests/Support/LocalPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Framework/DialogStatusDataObject_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/Console/ConsoleActions.h"
#include "Platform/Engine/VAction.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/Framework/UserInterfaceCallbacks.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/Engine/VModule.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/OS/Desktop.h"
#include "tests/Support/LogCapture.h"
#include "tests/UI/UITestFixture.h"

namespace
{
using Testing::UITestFixture;

// A dialog inside a panel's movie, the way every dialog is written: its name and rows of movie callbacks, which
// its base registers and removes.
class PartyLikeDialog_cl : public UIObjectOf<PartyLikeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    // GetClassName answers with this name, and the opened and closed events carry it.
    static constexpr const char* kClassName = "PartyDialog_cl";
    static const MovieCallbackRows<PartyLikeDialog_cl> kCallbacks;

    void Initialize() override
    {
        UIObjectOf::Initialize();
        // This has to be the name of the clip that the movie passes to onLoadParty; the dialog has
        // a flash root only once that clip has arrived.
        SetRootClipName("PartyDialog");
    }
    // Replaces the base's handling with a counter, so that a test can see when, and how often, the
    // framework runs a reservation.
    void ProcessToggleReservation() override { ++reservationsRun; }

    void OnKickMember(const VOnExternalInterfaceCall& call) { kicked.push_back(call.Arg(0).GetInt()); }
    void OnRename(const VOnExternalInterfaceCall& call) { names.push_back(call.Arg(1).GetStringW()); }

    void AddMember(uint32_t id, const std::u16string& name, int32_t level)
    {
        // The call goes to the dialog's root clip and is dropped while no movie is loaded.
        InvokeRoot("addMember", VScaleformValueArg{id, name, level});
    }

    std::vector<int32_t> kicked;
    std::vector<std::u16string> names;
    int reservationsRun = 0;
};

// Each handler row gives the callback's name, the exact number of arguments and the method. A call
// with another count is refused before the method runs, so OnRename can read Arg(1) without a
// check of its own.
const MovieCallbackRows<PartyLikeDialog_cl> PartyLikeDialog_cl::kCallbacks = {
    MovieCallback<PartyLikeDialog_cl>::Load("onLoadParty"),
    {"onKickMember", 1, &PartyLikeDialog_cl::OnKickMember},
    {"onRename", 2, &PartyLikeDialog_cl::OnRename},
};

// A dialog built on another: its own rows go with its base's, and it answers its own name.
class ForceLikeDialog_cl : public UIObjectOf<ForceLikeDialog_cl, PartyLikeDialog_cl>
{
public:
    static constexpr const char* kClassName = "ForceDialog_cl";
    // Holds the added row alone. The base dialog's rows are registered along with it and need not
    // be repeated here.
    static const MovieCallbackRows<ForceLikeDialog_cl> kCallbacks;

    void OnLeave(const VOnExternalInterfaceCall& call) { ++left; }
    int left = 0;
};

const MovieCallbackRows<ForceLikeDialog_cl> ForceLikeDialog_cl::kCallbacks = {
    {"onLeaveForce", 0, &ForceLikeDialog_cl::OnLeave},
};

// A dialog whose movie hands over its root clip through one load callback.
class AnnouncedDialog_cl : public UIObjectOf<AnnouncedDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RevivalDialog_cl";
    // With these two constants the dialog needs neither an Initialize of its own nor any callback
    // rows: the framework takes the root clip's name from the first and registers the load
    // callback named by the second.
    static constexpr const char* kRootClip = "RevivalThis";
    static constexpr const char* kLoadCallback = "onLoadRevival";
};

class DialogFrameworkTest : public UITestFixture
{
protected:
    void SetUp() override
    {
        UITestFixture::SetUp();
        // The clip name, its function and the load callback must agree with PartyLikeDialog_cl.
        // Nothing is loaded yet: the movie starts when a test makes the panel current, which
        // leaves room to change flags or add dialogs first.
        ScaleformMovieScript script = PanelScript("GamePanel");
        script.Clip("PartyDialog").Define("PartyDialog", "addMember");
        script.OnLoad("onLoadParty", {ClipArg("PartyDialog")});
        panel = AddPanel("GamePanel_cl", "game", "GamePanel", script);
        dialog = new PartyLikeDialog_cl();
        panel->AddChild(dialog);
    }

    Testing::ScriptedPanel_cl* panel = nullptr;
    PartyLikeDialog_cl* dialog = nullptr;
};

TEST_F(DialogFrameworkTest, LoadingRegistersTheCallbacksBeforeTheMovieHandsOverItsClips)
{
    EXPECT_FALSE(dialog->HasFlashRoot());

    // The movie fires its load callback while it is being loaded. The dialog has its root straight
    // afterwards, which is possible only if its callbacks were registered before that.
    SetCurrentPanel(panel);

    ASSERT_NE(MovieOf(*panel), nullptr);
    EXPECT_TRUE(panel->IsLoaded());
    EXPECT_TRUE(panel->HasFlashRoot());
    EXPECT_TRUE(dialog->HasFlashRoot());
    EXPECT_EQ(dialog->GetMovieState(), 2u) << "ready after the movie's own load callback";
    EXPECT_NE(ui.GetListener().GetRegistry().Find("onKickMember"), nullptr);
    EXPECT_NE(ui.GetListener().GetRegistry().Find("onMessageBoxClick"), nullptr);
}

TEST_F(DialogFrameworkTest, MovieCallReachesItsHandlerWithTypedArguments)
{
    SetCurrentPanel(panel);
    VScaleformMovieInstance* movie = MovieOf(*panel);

    // 2.9 arrives as 2, so the number is cut and not rounded, which would give 3.
    movie->CallExternal("onKickMember", {2.9});
    movie->CallExternal("onRename", {7, u"Ria"});
    // A narrow string is widened on the way, so the handler reads both kinds through GetStringW.
    movie->CallExternal("onRename", {7, "Narrow"});

    EXPECT_EQ(dialog->kicked, std::vector<int32_t>{2}) << "numbers are cut to integers";
    EXPECT_EQ(dialog->names, (std::vector<std::u16string>{u"Ria", u"Narrow"}));
}

TEST_F(DialogFrameworkTest, CallsFromAnotherMovieOrWithOtherArgumentCountsAreRefused)
{
    SetCurrentPanel(panel);
    // The second movie is loaded outside any panel, so it can call the same callback name without
    // being the movie the name was registered for.
    ScaleformMovieScript intruderScript;
    movies.RegisterMovieScript("intruder.gfx", intruderScript);
    VScaleformMovieInstance* intruder = movies.LoadMovie("intruder.gfx");
    Testing::LogCapture& log = CaptureLog();

    intruder->CallExternal("onKickMember", {5});
    // One argument is expected, and both two and none are refused: the count has to match exactly,
    // and extra arguments are not simply ignored.
    MovieOf(*panel)->CallExternal("onKickMember", {5, 6});
    MovieOf(*panel)->CallExternal("onKickMember");

    EXPECT_TRUE(dialog->kicked.empty());
    EXPECT_TRUE(
        log.Contains("ScaleformListener_cl::OnHandleCallback>> 'onKickMember' refused from movie 'intruder.gfx'"));
    EXPECT_TRUE(log.Contains("ScaleformListener_cl::OnHandleCallback>> 'onKickMember' takes 1 arguments, got 2"));
}

TEST_F(DialogFrameworkTest, ProgramCallsOnTheDialogReachTheMovieInOrder)
{
    SetCurrentPanel(panel);
    // Clearing the log leaves out whatever the loading sent, so the comparison below covers
    // AddMember's call alone.
    MovieOf(*panel)->ClearCallLog();

    dialog->AddMember(42u, u"Ria", 30);

    EXPECT_EQ(MovieOf(*panel)->InvocationsOn("PartyDialog"),
              (std::vector<ScaleformInvocation>{{"addMember", {42u, u"Ria", 30}}}));
}

TEST_F(DialogFrameworkTest, UnloadingDropsEveryClipAndCallbackAndLaterCallsDoNothing)
{
    SetCurrentPanel(panel);
    // This value is held outside the dialog, across the unloading. It has to stop being a display
    // object by itself, since clearing the dictionaries does not reach it.
    const VScaleformValue kept = dialog->GetMovieValue("PartyDialog");
    ASSERT_TRUE(kept.IsDisplayObject());

    SetCurrentPanel(nullptr);

    EXPECT_EQ(MovieOf(*panel), nullptr);
    EXPECT_FALSE(panel->IsLoaded());
    EXPECT_EQ(panel->GetDictionarySize(), 0u);
    EXPECT_EQ(dialog->GetDictionarySize(), 0u);
    EXPECT_FALSE(kept.IsDisplayObject());
    EXPECT_EQ(ui.GetListener().GetRegistry().Find("onKickMember"), nullptr);
    EXPECT_EQ(ui.GetListener().GetRegistry().Find("onMessageBoxClick"), nullptr);
    dialog->AddMember(1u, u"nobody", 1); // skipped without a movie
}

TEST_F(DialogFrameworkTest, ADialogBuiltOnAnotherTakesItsBasesRowsAndItsOwnAndAnswersItsOwnName)
{
    auto* force = new ForceLikeDialog_cl();
    // This dialog is added after the fixture's, and both bring onKickMember. The order matters,
    // because the first to register a name receives its calls.
    panel->AddChild(force);
    EXPECT_STREQ(force->GetClassName(), "ForceDialog_cl");
    EXPECT_STREQ(dialog->GetClassName(), "PartyDialog_cl");
    SetCurrentPanel(panel);
    const UiListenerRegistry& registry = ui.GetListener().GetRegistry();
    ASSERT_NE(registry.Find("onLeaveForce"), nullptr);
    EXPECT_EQ(registry.Find("onLeaveForce")->owner, force);

    MovieOf(*panel)->CallExternal("onLeaveForce");
    MovieOf(*panel)->CallExternal("onKickMember", {3});

    EXPECT_EQ(force->left, 1);
    EXPECT_EQ(dialog->kicked, std::vector<int32_t>{3}) << "the first dialog registered the name first";
    // Only names that this dialog owns are removed. It lost onKickMember to the first dialog, so
    // that entry survives, while onLeaveForce goes.
    force->UnregisterCallbacks();
    EXPECT_EQ(registry.Find("onLeaveForce"), nullptr);
    EXPECT_NE(registry.Find("onKickMember"), nullptr) << "the other dialog's rows stay";
    EXPECT_EQ(force->GetMovieState(), 1u) << "the base's own teardown ran";
}

TEST_F(DialogFrameworkTest, ADialogThatAnnouncesItsRootClipKeepsItUnderItsNameFromItsLoadCallback)
{
    ScaleformMovieScript script = PanelScript("RevivalPanel");
    script.Clip("RevivalThis");
    script.OnLoad("onLoadRevival", {ClipArg("RevivalThis")});
    Testing::ScriptedPanel_cl* revivalPanel = AddPanel("RevivalPanel_cl", "revivalpanel", "RevivalPanel", script);
    auto* revival = new AnnouncedDialog_cl();
    revivalPanel->AddChild(revival);
    // The name is already known when the dialog joins the panel, before any movie is loaded.
    EXPECT_EQ(revival->GetRootClipName(), "RevivalThis");

    SetCurrentPanel(revivalPanel);

    EXPECT_TRUE(revival->HasFlashRoot());
    EXPECT_TRUE(revival->GetMovieValue("RevivalThis").IsDisplayObject());
    // The load callback is registered like any other row, so unloading the panel has to remove it
    // as well.
    SetCurrentPanel(nullptr);
    EXPECT_EQ(ui.GetListener().GetRegistry().Find("onLoadRevival"), nullptr);
}

TEST_F(DialogFrameworkTest, ReactivatingTheCurrentPanelReloadsItsMovie)
{
    SetCurrentPanel(panel);
    // The pointer is kept for the failure message alone and must not be followed after the reload.
    // A new movie could even get the same address, so the test checks that the old clip value has
    // died instead of comparing pointers.
    const VScaleformMovieInstance* first = MovieOf(*panel);
    const VScaleformValue oldRoot = panel->GetMovieValue("GamePanel");

    SetCurrentPanel(panel);

    EXPECT_NE(MovieOf(*panel), nullptr);
    EXPECT_FALSE(oldRoot.IsDisplayObject()) << "the first movie " << first << " is gone";
    EXPECT_TRUE(panel->GetMovieValue("GamePanel").IsDisplayObject());
    EXPECT_TRUE(panel->GetEnable());
}

TEST_F(DialogFrameworkTest, PanelKeptOnDeactivationKeepsMovieAndCallbacks)
{
    SetCurrentPanel(panel);
    // The flag is read when the panel is deactivated, so it is set beforehand. Deactivation then
    // only disables the panel, and the movie stays until ClosePanel, which removes it despite the
    // flag.
    panel->SetRemoveOnDeactivate(false);

    DeactivatePanel(panel);

    EXPECT_NE(MovieOf(*panel), nullptr);
    EXPECT_NE(ui.GetListener().GetRegistry().Find("onKickMember"), nullptr);
    EXPECT_FALSE(panel->GetEnable());
    ClosePanel(panel);
    EXPECT_EQ(MovieOf(*panel), nullptr);
}

TEST_F(DialogFrameworkTest, PanelMovieIsSizedToTheWindowLessTheFrameOnALargeDisplay)
{
    // The window is as wide as the display, 1280, but lower than its 1024 lines. The expected size
    // takes 4 from the width, giving 1276, and leaves the height at 720.
    GetUIEnvironment().screenWidth = 1280;
    GetUIEnvironment().screenHeight = 720;
    GetUIEnvironment().adapterWidth = 1280;
    GetUIEnvironment().adapterHeight = 1024;

    SetCurrentPanel(panel);

    const auto calls = MovieOf(*panel)->InvocationsOn("GamePanel");
    EXPECT_THAT(calls, testing::Contains(ScaleformInvocation{"SetSize", {1276, 720}}));
    EXPECT_EQ(MovieOf(*panel)->GetViewAlignment(), QuillmarshPanelBase_cl::kViewAlignTopLeft);
}

TEST_F(DialogFrameworkTest, MissingPanelMovieIsAFatalErrorAndTheApplicationQuits)
{
    // No script is registered for this file name, so loading its movie fails.
    auto* broken = new Testing::ScriptedPanel_cl("BrokenPanel_cl", "nothing.gfx", "Broken");
    ui.GetPanels().AddInitialized(broken);
    Testing::LogCapture& log = CaptureLog();
    // The application is a local object behind a global pointer. The pointer is cleared again
    // before the object goes out of scope.
    VisionApp_cl application;
    Vision::SetApplication(&application);
    // The error count runs on for the whole process, so the test compares it with its value before
    // the load and not with a fixed number.
    const int32_t fatalErrors = Vision::Error.GetFatalErrorCount();

    SetCurrentPanel(broken);

    Vision::SetApplication(nullptr);
    EXPECT_FALSE(broken->IsLoaded());
    EXPECT_EQ(Vision::Error.GetFatalErrorCount(), fatalErrors + 1);
    EXPECT_TRUE(application.WantsToQuit());
    EXPECT_TRUE(log.Contains("QuillmarshPanelBase_cl::LoadScaleformMovie>> Could not load movie: "
                             "..\\Assets\\GUI\\nothing.gfx -> g_spApp->Quit()"));
}

TEST_F(DialogFrameworkTest, ToggleReservationWaitsForTheRootClip)
{
    // The second argument, 12, is the dialog type that GetReservedDialogType reports. Without a
    // root clip, Update leaves the reservation waiting instead of dropping it.
    dialog->ReserveToggle(1, 12, nullptr);
    dialog->Update(0.1f);
    EXPECT_EQ(dialog->reservationsRun, 0);
    EXPECT_EQ(dialog->GetReservedDialogType(), 12);

    SetCurrentPanel(panel);
    // With the root clip present the next update runs the reservation and sets the type back to
    // -1, so the update after that finds nothing to run.
    dialog->Update(0.1f);

    EXPECT_EQ(dialog->reservationsRun, 1);
    EXPECT_EQ(dialog->GetReservedDialogType(), -1);
    dialog->Update(0.1f);
    EXPECT_EQ(dialog->reservationsRun, 1);
}

TEST_F(DialogFrameworkTest, SameLoadCallbackTwiceOverwritesTheStoredClip)
{
    SetCurrentPanel(panel);
    const size_t entries = dialog->GetDictionarySize();

    // A different clip is passed this time. It is stored under the dialog's root name and not
    // under its own, so it replaces the first one and the number of entries stays the same.
    MovieOf(*panel)->CallExternal("onLoadParty", {ClipArg("GamePanel")});

    EXPECT_EQ(dialog->GetDictionarySize(), entries);
    EXPECT_EQ(dialog->GetMovieValue("partydialog").GetPath(), "GamePanel") << "names compare without case";
}

TEST_F(DialogFrameworkTest, FirstRegistrationOfANameKeepsTheCallsAndOnlyItsOwnerRemovesIt)
{
    SetCurrentPanel(panel);
    // The dialog lives on the stack, so it takes a reference of its own; a counted pointer that
    // lets go of it is then not the last holder.
    PartyLikeDialog_cl second;
    second.AddRef();
    // This dialog has no panel to tell it which movie it belongs to. The path is set by hand to
    // the same movie, so that the name clash is the one reason its handler is not called.
    second.SetCallbackMovie(panel->GetMovieFilePath());

    second.RegisterCallbacks();
    MovieOf(*panel)->CallExternal("onKickMember", {4});
    // The second dialog never owned the name, so its removal must leave the entry alone: call 5
    // still reaches the first dialog, as 4 did.
    second.UnregisterCallbacks();
    MovieOf(*panel)->CallExternal("onKickMember", {5});

    EXPECT_EQ(dialog->kicked, (std::vector<int32_t>{4, 5}));
    EXPECT_TRUE(second.kicked.empty());
}

TEST_F(DialogFrameworkTest, AnObjectTornDownWithoutUnregisteringLeavesNoNameBehind)
{
    SetCurrentPanel(panel);
    VSmartPtr<PartyLikeDialog_cl> gone = new PartyLikeDialog_cl();
    gone->SetCallbackMovie(panel->GetMovieFilePath());
    // The first dialog gives up its names before the other registers; otherwise the other would
    // own none of them and its end would prove nothing.
    dialog->UnregisterCallbacks();
    gone->RegisterCallbacks();
    ASSERT_NE(ui.GetListener().GetRegistry().Find("onKickMember"), nullptr);

    gone = nullptr; // the last reference: the object is destroyed with its names still registered
    ASSERT_EQ(ui.GetListener().GetRegistry().Find("onKickMember"), nullptr);
    MovieOf(*panel)->CallExternal("onKickMember", {3}); // reaches nothing

    // If a stale entry were left behind, this registration would lose to it and call 4 would not
    // arrive.
    dialog->RegisterCallbacks();
    MovieOf(*panel)->CallExternal("onKickMember", {4});
    EXPECT_EQ(dialog->kicked, std::vector<int32_t>{4}) << "the name was free for the next registration";
}

TEST_F(DialogFrameworkTest, DialogToggleRaisesOpenedAndClosedAndIsRefusedWhileTheBlockedPlayerIsDead)
{
    // Keeps each event as "name:status", with 1 for opened and 0 for closed. The static cast is
    // valid because the recorder is registered only for the two dialog callbacks, whose data is a
    // DialogStatusDataObject_cl.
    struct Recorder : IVisCallbackHandler_cl
    {
        void OnHandleCallback(IVisCallbackDataObject_cl* data) override
        {
            const auto* status = static_cast<DialogStatusDataObject_cl*>(data);
            seen.push_back(status->m_sClassName + ":" + std::to_string(status->m_iStatus));
        }
        std::vector<std::string> seen;
    } recorder;
    GetUserInterfaceCallback(kUICallbackDialogOpened)->RegisterCallback(&recorder);
    GetUserInterfaceCallback(kUICallbackDialogClosed)->RegisterCallback(&recorder);
    SetCurrentPanel(panel);

    // The first toggle opens the dialog and the second closes it.
    dialog->DialogToggle(nullptr);
    dialog->DialogToggle(nullptr);
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 7);
    objects.GetMyPlayer()->SetStatus(QuillmarshDialogBase_cl::kPlayerStatusDead);
    // The block needs both the flag on the dialog and a dead local player. The third toggle then
    // raises no event and makes no movie call, so both lists below stop at two entries.
    dialog->SetDialogFlags(QuillmarshDialogBase_cl::kDialogBlockedWhileDead);
    dialog->DialogToggle(nullptr);

    // The callbacks are program-wide and the recorder is a local object, so it has to be taken off
    // both before the test ends.
    GetUserInterfaceCallback(kUICallbackDialogOpened)->DeregisterCallback(&recorder);
    GetUserInterfaceCallback(kUICallbackDialogClosed)->DeregisterCallback(&recorder);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"PartyDialog_cl:1", "PartyDialog_cl:0"}));
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(MovieOf(*panel)->InvocationsOn("PartyDialog"),
              (std::vector<ScaleformInvocation>{{"onToggleUI", {}}, {"onToggleUI", {}}}));
}

TEST_F(DialogFrameworkTest, AutoPausePausesOnceHiddenLongerThanATenthOfASecondInTotal)
{
    SetCurrentPanel(panel);
    struct Widget_cl : QuillmarshUIBase_cl
    {
    };
    VSmartPtr<Widget_cl> widget = new Widget_cl();
    // The widget shares the panel's movie file, so pausing the widget pauses the panel's movie,
    // which the last check reads.
    widget->SetMovieFilePath(panel->GetMovieFilePath());
    widget->Initialize();
    widget->OnMovieReady();
    widget->SetAutoPause(true);

    // Hidden time adds up across the visible spell: 0.05 + 0.04 is 0.09, still under the limit,
    // and another 0.02 makes 0.11 and pauses. If showing the widget started the count again, only
    // 0.06 would have been reached.
    widget->SetVisible(false);
    widget->Update(0.05f);
    widget->SetVisible(true);
    widget->Update(0.05f);
    widget->SetVisible(false);
    widget->Update(0.04f);
    EXPECT_FALSE(widget->IsPaused());
    widget->Update(0.02f);
    EXPECT_TRUE(widget->IsPaused());
    EXPECT_TRUE(MovieOf(*panel)->IsPaused());
}

// A panel passes over the objects whose update is the base's own while no object anywhere waits for that work;
// the count of the waiting ones must follow every way an object comes to wait and stops, its end among them.
TEST_F(DialogFrameworkTest, TheCountOfObjectsWaitingForTheirFrameWorkFollowsEachChange)
{
    SetCurrentPanel(panel);
    struct Widget_cl : QuillmarshUIBase_cl
    {
    };
    // Objects made by the fixture may already be waiting, so each case is compared with this
    // starting state and not with false.
    const bool before = QuillmarshUIBase_cl::IsAnyFramePending();
    struct Case
    {
        const char* name;
        void (*wait)(Widget_cl&);
        void (*stop)(Widget_cl&);
    };
    // The first two cases set auto-pause and hiding in opposite orders, and either order has to
    // count the widget as waiting. In the third, 0.2 seconds passes the limit of a tenth, so the
    // pause itself ends the waiting. The last case has no stop function, because destroying the
    // object is what must end it.
    const Case cases[] = {
        {"hidden while auto-pausing, then shown", [](Widget_cl& w) { w.SetAutoPause(true), w.SetVisible(false); },
         [](Widget_cl& w) { w.SetVisible(true); }},
        {"hidden while auto-pausing, then no longer auto-pausing",
         [](Widget_cl& w) { w.SetVisible(false), w.SetAutoPause(true); }, [](Widget_cl& w) { w.SetAutoPause(false); }},
        {"hidden while auto-pausing, then paused after a tenth of a second",
         [](Widget_cl& w) { w.SetAutoPause(true), w.SetVisible(false); }, [](Widget_cl& w) { w.Update(0.2f); }},
        {"a toggle reserved, then cancelled", [](Widget_cl& w) { w.ReserveToggle(1, 3, nullptr); },
         [](Widget_cl& w) { w.CancelToggleReservation(); }},
        {"a toggle reserved, then the object gone", [](Widget_cl& w) { w.ReserveToggle(1, 3, nullptr); }, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VSmartPtr<Widget_cl> widget = new Widget_cl();
        widget->SetMovieFilePath(panel->GetMovieFilePath());
        widget->Initialize();
        widget->OnMovieReady();
        c.wait(*widget);
        ASSERT_TRUE(widget->IsFramePending());
        EXPECT_TRUE(QuillmarshUIBase_cl::IsAnyFramePending());
        if (c.stop)
        {
            c.stop(*widget);
            EXPECT_FALSE(widget->IsFramePending());
        }
        // This is the last reference, so the widget is destroyed here. In the case without a stop
        // function it is still counted as waiting at this point, and its destructor has to take it
        // off.
        widget = nullptr;
        EXPECT_EQ(QuillmarshUIBase_cl::IsAnyFramePending(), before) << "the count is back where it was";
    }
}
} // namespace

namespace
{
TEST_F(DialogFrameworkTest, ShowScaleformHidesEveryMovieAndTheSecondRunShowsThemAgain)
{
    SetCurrentPanel(panel);
    VModule module("Test", "", "");
    RegisterConsoleActions(module, module);
    ASSERT_NE(module.FindAction("ShowScaleform"), nullptr);
    // One action object is run twice, and the two runs alternate: the first hides the movie and
    // the second shows it.
    auto action = module.FindAction("ShowScaleform")->create();

    EXPECT_TRUE(action->Do(VArgList()));
    EXPECT_FALSE(MovieOf(*panel)->IsVisible());
    EXPECT_TRUE(action->Do(VArgList()));
    EXPECT_TRUE(MovieOf(*panel)->IsVisible());
}

TEST_F(DialogFrameworkTest, WindowActivationAppliesTheGameMouseSpeedAndFocusLossGivesTheSystemsBack)
{
    // Hands a window message to the input callbacks directly, so the focus handling runs without a
    // real window.
    auto post = [](const OS::WindowMessage& message)
    {
        VWindowsMessageDataObject data(&VInputCallbacks::OnPostTranslateMessage, message);
        VInputCallbacks::OnPostTranslateMessage.TriggerCallbacks(&data);
    };
    CGeneral::SetOptionLink(&COptionManager::GetInstance()); // the game's own speed: 10
    // 12 stands for the desktop's speed. It differs from the game's 10, so the checks below can
    // tell which of the two is in force.
    OS::SetMouseSpeed(12, false, false);
    post({0x06, 1, 0, nullptr});
    EXPECT_EQ(DesktopMouse::GetSavedMouseSpeed(), 12) << "activation keeps the desktop's speed to give back";
    // The speed is changed to 3 first, so that a deactivation which wrongly saved the current
    // speed would show up as 3 instead of 12.
    OS::SetMouseSpeed(3, false, false);
    post({0x06, 0, 0, nullptr});
    EXPECT_EQ(DesktopMouse::GetSavedMouseSpeed(), 12) << "deactivation keeps nothing";
    post({OS::kWmKillFocus, 0, 0, nullptr});
    EXPECT_EQ(OS::GetMouseSpeed(), 12) << "losing the focus gives the desktop its speed back";
    // Regaining the focus alone leaves the speed at 12; the game's speed is not applied by this
    // message.
    post({OS::kWmSetFocus, 0, 0, nullptr});
    EXPECT_EQ(OS::GetMouseSpeed(), 12);
    // The link is static and would otherwise stay set for the tests that run later.
    CGeneral::SetOptionLink(nullptr);
}
} // namespace

namespace
{
TEST_F(DialogFrameworkTest, ArraysForDropDownListsAreMadeInThePanelMovie)
{
    VScaleformValue list;
    // The flag chooses the movie in which the array is made: false means the current panel's, true
    // the in-game panel's. With no such panel the call returns false.
    EXPECT_FALSE(SendEventToPanelMovie(list, false)) << "no current panel";
    EXPECT_FALSE(SendEventToPanelMovie(list, true)) << "no in-game panel";

    SetCurrentPanel(panel);

    ASSERT_TRUE(SendEventToPanelMovie(list, false));
    EXPECT_TRUE(list.IsArray());
    // The array has to belong to the panel's own movie, not just to any loaded one.
    EXPECT_EQ(list.GetMovie(), MovieOf(*panel));
}

TEST_F(DialogFrameworkTest, HitTestIsCachedWhileTheMouseStaysPut)
{
    ScaleformMovieScript script = PanelScript("GamePanel");
    script.HitArea(0, 0, 100, 100);
    // The script with the hit area is registered under the panel's path before the panel loads,
    // since the movie is made from it at that moment.
    movies.RegisterMovieScript(panel->GetMovieFilePath(), script);
    SetCurrentPanel(panel);

    movies.SetCursorPos(50, 50);
    EXPECT_TRUE(panel->IsInRect());
    // Hiding the movie changes the true answer without moving the mouse. The old answer therefore
    // proves the cache, and a move of one pixel, still inside the 100 by 100 area, brings the new
    // one.
    MovieOf(*panel)->SetVisible(false);
    EXPECT_TRUE(panel->IsInRect()) << "same position, cached answer";
    movies.SetCursorPos(51, 50);
    EXPECT_FALSE(panel->IsInRect());
    EXPECT_FALSE(dialog->IsInRect()) << "a dialog without a movie of its own";
}
} // namespace
