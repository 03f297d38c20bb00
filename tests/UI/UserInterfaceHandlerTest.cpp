/*
 * Drives the UI input handler with key events and window messages and checks its effect on cursor
 * types, login, text composition and the credits, along with the UI manager's hiding of the mouse
 * cursor. Events go in through the engine's input callbacks or OnWindowMessage, and results are
 * read from the handler's state, the movies' call logs or the OS cursor state. Cursor and keyboard
 * state can outlast a test, so the fixture resets them around each one.
 */
#include <gtest/gtest.h>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/UI/Framework/CursorChangeDataObject_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/UserInterfaceCallbacks.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/OutGame/LoginPanel_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/Ime.h"
#include "Platform/OS/Window.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/UITestFixture.h"

namespace
{
using Testing::UITestFixture;

// The fixture is itself the listener for cursor changes and records every reported type in
// cursorEvents.
class UserInterfaceHandlerTest : public UITestFixture, public IVisCallbackHandler_cl
{
protected:
    void SetUp() override
    {
        // Installed before the UI starts and removed after it has shut down, so the configuration
        // is there for the UI's whole life and no pointer to the member remains afterwards.
        GeneralTesting::UseInstance(&general);
        UITestFixture::SetUp();
        // The cursor type lives as long as the process; every test starts from the normal cursor.
        handler.RestoreCursorType(false);
        // These resets come before the callback is registered, so their changes do not appear in
        // cursorEvents.
        handler.SetCursorType(0, false);
        handler.RestoreCursorType(false);
        GetUserInterfaceCallback(kUICallbackCursorChanged)->RegisterCallback(this);
    }
    void TearDown() override
    {
        GetUserInterfaceCallback(kUICallbackCursorChanged)->DeregisterCallback(this);
        // The Korean composition test switches the layout language; this keeps the change from
        // later tests.
        OS::SetKeyboardLayoutLanguage(0x409);
        UITestFixture::TearDown();
        GeneralTesting::UseInstance(nullptr);
    }
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        // The cast holds because this object is registered only with the cursor-changed callback.
        cursorEvents.push_back(static_cast<CursorChangeDataObject_cl*>(data)->m_iCursorType);
    }
    void ReleaseKey(int32_t engineKey)
    {
        VInputKeyDataObject key(&VInputCallbacks::OnKeyUp, engineKey);
        VInputCallbacks::OnKeyUp.TriggerCallbacks(&key);
    }

    // Counts calls of one function on the panel's root clip. A movie that is not loaded also gives
    // 0, so a zero alone does not prove that the panel was open.
    size_t RootCalls(const QuillmarshPanelBase_cl& panel, const std::string& function) const
    {
        const VScaleformMovieInstance* movie = MovieOf(panel);
        if (!movie) return 0;
        size_t count = 0;
        for (const ScaleformInvocation& call : movie->InvocationsOn(panel.GetRootClipName()))
            count += call.function == function ? 1 : 0;
        return count;
    }

    Testing::TempDir root;
    // Must stay declared after root, because it is built from that folder's path and members are
    // initialized in declaration order.
    CGeneral general{root.Path()};
    VUserInterfaceHandler& handler = ui.GetInputHandler();
    std::vector<int32_t> cursorEvents;
};

TEST_F(UserInterfaceHandlerTest, ANewToolCursorFirstReturnsToTheCursorBeforeTheLastOne)
{
    EXPECT_TRUE(handler.SetCursorType(3, false));
    EXPECT_TRUE(handler.SetCursorType(4, false));

    EXPECT_EQ(handler.GetCursorType(), 4);
    EXPECT_EQ(handler.GetPreviousCursorType(), 0);
    // Going from 3 to 4 first restores cursor 0, reported as -1, and then sets 4. The previous
    // type therefore stays 0 instead of becoming 3, and one restore is enough to get back.
    EXPECT_EQ(cursorEvents, (std::vector<int32_t>{3, -1, 4}));

    EXPECT_TRUE(handler.SetCursorType(4, false));
    EXPECT_EQ(cursorEvents.size(), 3u) << "the same type again raises nothing";
    EXPECT_TRUE(handler.RestoreCursorType(false));
    EXPECT_EQ(handler.GetCursorType(), 0);
    // Nothing is left to restore, which the return value reports.
    EXPECT_FALSE(handler.RestoreCursorType(false));
}

TEST_F(UserInterfaceHandlerTest, TellingTheMovieNeedsTheInGameRootClip)
{
    EXPECT_FALSE(handler.SetCursorType(5, true));

    Testing::RegisterSampleMovie(GetMovieFolder() + "GameContainer.gfx", "GameContainer");
    SetCurrentPanel(GetInGamePanel());
    // A step of zero length lets the movies run before the handler looks for the root clip.
    movies.Advance(0.0f);
    // A type other than 5 is used because setting the current type again can succeed without any
    // change being made.
    EXPECT_TRUE(handler.SetCursorType(6, true));
}

TEST_F(UserInterfaceHandlerTest, EnterLogsInOnlyOnRelease)
{
    const LoginPanel_cl* login = OpenLoginPanel();
    ASSERT_NE(login, nullptr);

    VInputKeyDataObject press(&VInputCallbacks::OnKeyDown, 13);
    VInputCallbacks::OnKeyDown.TriggerCallbacks(&press);
    EXPECT_EQ(RootCalls(*login, "LoginClick"), 0u);
    ReleaseKey(13);
    EXPECT_EQ(RootCalls(*login, "LoginClick"), 1u);
}

TEST_F(UserInterfaceHandlerTest, EnterThatEndsACompositionIsConsumed)
{
    InGamePanel_cl* inGame = GetInGamePanel();
    ASSERT_NE(inGame, nullptr);
    const LoginPanel_cl* login = OpenLoginPanel();
    ASSERT_NE(login, nullptr);
    inGame->SetTextFocus(true);

    // The first message starts a composition and the second ends it, which leaves the handler in
    // kImeEnded. The next release of Enter only clears that state, as the key belonged to the
    // composition; the release after it logs in.
    handler.OnWindowMessage({0x10d, 0, 0, nullptr});
    handler.OnWindowMessage({0x10e, 0, 0, nullptr});
    EXPECT_EQ(handler.GetImeState(), VUserInterfaceHandler::kImeEnded);
    ReleaseKey(13);

    EXPECT_EQ(RootCalls(*login, "LoginClick"), 0u);
    EXPECT_EQ(handler.GetImeState(), VUserInterfaceHandler::kImeNone);
    ReleaseKey(13);
    EXPECT_EQ(RootCalls(*login, "LoginClick"), 1u);
}

TEST_F(UserInterfaceHandlerTest, KoreanCompositionStartIsHandled)
{
    OS::SetKeyboardLayoutLanguage(OS::kLangKorean);
    // The return value tells whether the message was handled here. With a Japanese layout it is
    // not, but the handler remembers that such a composition is running.
    EXPECT_TRUE(handler.OnWindowMessage({0x10d, 0, 0, nullptr}));
    OS::SetKeyboardLayoutLanguage(OS::kLangJapanese);
    EXPECT_FALSE(handler.OnWindowMessage({0x10d, 0, 0, nullptr}));
    EXPECT_TRUE(handler.IsJapaneseComposition());
}

TEST_F(UserInterfaceHandlerTest, EscapeClosesTheCreditsOnlyWhileShown)
{
    Testing::RegisterSampleMovie(GetMovieFolder() + "credit.gfx", "credit");
    const QuillmarshPanelBase_cl* credits = FindPanel("CreditPanel_cl");
    ASSERT_NE(credits, nullptr);

    ReleaseKey(27);
    EXPECT_EQ(MovieOf(*credits), nullptr) << "hidden credits are not loaded by Escape";
    ui.ShowCredit(true);
    ReleaseKey(27);

    EXPECT_FALSE(ui.IsCreditShown());
    ASSERT_NE(MovieOf(*credits), nullptr);
    // Collects every ShowCredit call in order. Exactly one true and one false show that the first
    // Escape did nothing and the second closed what ShowCredit opened.
    std::vector<ScaleformInvocation> shows;
    for (const ScaleformInvocation& call : MovieOf(*credits)->InvocationsOn("CreditPanel"))
        if (call.function == "ShowCredit") shows.push_back(call);
    EXPECT_EQ(shows, (std::vector<ScaleformInvocation>{{"ShowCredit", {true}}, {"ShowCredit", {false}}}));
}

TEST_F(UserInterfaceHandlerTest, HidingTheCursorClipsItToTheWindowAndShowingReleasesIt)
{
    ui.ShowMouseCursor(false);
    // The cursor is hidden while this count is below zero, as with ShowCursor on Windows.
    EXPECT_LT(OS::GetCursorShowCount(), 0);
    EXPECT_EQ(OS::GetCursorClip(), OS::GetWindowRect());
    // Each further hide would lower the count again and require as many shows to undo, so a
    // repeated value must leave it alone.
    const int32_t count = OS::GetCursorShowCount();
    ui.ShowMouseCursor(false);
    EXPECT_EQ(OS::GetCursorShowCount(), count) << "the same value twice changes nothing";

    ui.ShowMouseCursor(true);
    EXPECT_GE(OS::GetCursorShowCount(), 0);
    // An empty value means the cursor is no longer confined to a rectangle.
    EXPECT_FALSE(OS::GetCursorClip().has_value());
}
} // namespace
