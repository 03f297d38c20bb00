#include <gtest/gtest.h>

#include "GameClient/UI/Framework/CursorChangeDataObject_cl.h"
#include "GameClient/UI/Framework/UserInterfaceCallbacks.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/Ime.h"
#include "Platform/OS/Window.h"
#include "tests/UI/UITestFixture.h"

namespace
{
using Testing::UITestFixture;

class UserInterfaceHandlerTest : public UITestFixture, public IVisCallbackHandler_cl
{
protected:
    void SetUp() override
    {
        UITestFixture::SetUp();
        // The cursor type lives as long as the process; every test starts from the normal cursor.
        handler.RestoreCursorType(false);
        handler.SetCursorType(0, false);
        handler.RestoreCursorType(false);
        GetUserInterfaceCallback(kUICallbackCursorChanged)->RegisterCallback(this);
    }
    void TearDown() override
    {
        GetUserInterfaceCallback(kUICallbackCursorChanged)->DeregisterCallback(this);
        OS::SetKeyboardLayoutLanguage(0x409);
        UITestFixture::TearDown();
    }
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        cursorEvents.push_back(static_cast<CursorChangeDataObject_cl*>(data)->m_iCursorType);
    }
    void ReleaseKey(int32_t engineKey)
    {
        VInputKeyDataObject key(&VInputCallbacks::OnKeyUp, engineKey);
        VInputCallbacks::OnKeyUp.TriggerCallbacks(&key);
    }

    VUserInterfaceHandler& handler = ui.GetInputHandler();
    std::vector<int32_t> cursorEvents;
};

TEST_F(UserInterfaceHandlerTest, ANewToolCursorFirstReturnsToTheCursorBeforeTheLastOne)
{
    EXPECT_TRUE(handler.SetCursorType(3, false));
    EXPECT_TRUE(handler.SetCursorType(4, false));

    EXPECT_EQ(handler.GetCursorType(), 4);
    EXPECT_EQ(handler.GetPreviousCursorType(), 0);
    EXPECT_EQ(cursorEvents, (std::vector<int32_t>{3, -1, 4}));

    EXPECT_TRUE(handler.SetCursorType(4, false));
    EXPECT_EQ(cursorEvents.size(), 3u) << "the same type again raises nothing";
    EXPECT_TRUE(handler.RestoreCursorType(false));
    EXPECT_EQ(handler.GetCursorType(), 0);
    EXPECT_FALSE(handler.RestoreCursorType(false));
}

TEST_F(UserInterfaceHandlerTest, TellingTheMovieNeedsTheInGameRootClip)
{
    EXPECT_FALSE(handler.SetCursorType(5, true));

    ScaleformMovieScript script = PanelScript("InGamePanel");
    script.Define("InGamePanel", "SetMouseCuserType");
    SetCurrentPanel(AddPanel("InGamePanel_cl", "GameContainer", "InGamePanel", script));
    EXPECT_TRUE(handler.SetCursorType(6, true));
}

TEST_F(UserInterfaceHandlerTest, EnterLogsInOnlyOnRelease)
{
    int logins = 0;
    GetUIEnvironment().loginPanelClickLogin = [&logins] { ++logins; };
    SetCurrentPanel(AddPanel("LoginPanel_cl", "loginScene", "LoginPanel"));

    VInputKeyDataObject press(&VInputCallbacks::OnKeyDown, 13);
    VInputCallbacks::OnKeyDown.TriggerCallbacks(&press);
    EXPECT_EQ(logins, 0);
    ReleaseKey(13);
    EXPECT_EQ(logins, 1);
}

TEST_F(UserInterfaceHandlerTest, EnterThatEndsACompositionIsConsumed)
{
    int logins = 0;
    GetUIEnvironment().loginPanelClickLogin = [&logins] { ++logins; };
    auto* inGame = AddInGamePanel("GameContainer", PanelScript("InGamePanel"));
    SetCurrentPanel(AddPanel("LoginPanel_cl", "loginScene", "LoginPanel"));
    inGame->SetTextFocus(true);

    handler.OnWindowMessage({0x10d, 0, 0, nullptr});
    handler.OnWindowMessage({0x10e, 0, 0, nullptr});
    EXPECT_EQ(handler.GetImeState(), VUserInterfaceHandler::kImeEnded);
    ReleaseKey(13);

    EXPECT_EQ(logins, 0);
    EXPECT_EQ(handler.GetImeState(), VUserInterfaceHandler::kImeNone);
    ReleaseKey(13);
    EXPECT_EQ(logins, 1);
}

TEST_F(UserInterfaceHandlerTest, KoreanCompositionStartIsHandled)
{
    OS::SetKeyboardLayoutLanguage(OS::kLangKorean);
    EXPECT_TRUE(handler.OnWindowMessage({0x10d, 0, 0, nullptr}));
    OS::SetKeyboardLayoutLanguage(OS::kLangJapanese);
    EXPECT_FALSE(handler.OnWindowMessage({0x10d, 0, 0, nullptr}));
    EXPECT_TRUE(handler.IsJapaneseComposition());
}

TEST_F(UserInterfaceHandlerTest, EscapeClosesTheCreditsOnlyWhileShown)
{
    bool shown = false;
    std::vector<bool> requests;
    GetUIEnvironment().creditsShown = [&shown] { return shown; };
    GetUIEnvironment().showCredit = [&requests](bool show) { requests.push_back(show); };

    ReleaseKey(27);
    shown = true;
    ReleaseKey(27);

    EXPECT_EQ(requests, std::vector<bool>{false});
}

TEST_F(UserInterfaceHandlerTest, HidingTheCursorClipsItToTheWindowAndShowingReleasesIt)
{
    ui.ShowMouseCursor(false);
    EXPECT_LT(OS::GetCursorShowCount(), 0);
    EXPECT_EQ(OS::GetCursorClip(), OS::GetWindowRect());
    const int32_t count = OS::GetCursorShowCount();
    ui.ShowMouseCursor(false);
    EXPECT_EQ(OS::GetCursorShowCount(), count) << "the same value twice changes nothing";

    ui.ShowMouseCursor(true);
    EXPECT_GE(OS::GetCursorShowCount(), 0);
    EXPECT_FALSE(OS::GetCursorClip().has_value());
}
} // namespace
