/*
 * Checks the lost connection with the login panel open: OnDisConnect opens the error box in the
 * panel's movie, and the client quits only when that box is answered.
 */
#include "GameClient/Network/CQMSocket.h"

#include "Platform/Engine/VisionApp.h"
#include "tests/Support/LogCapture.h"
#include "tests/UI/UITestFixture.h"

#include <gtest/gtest.h>

namespace
{
class DisconnectBoxTest : public Testing::UITestFixture
{
};

TEST_F(DisconnectBoxTest, ALostConnectionOpensTheErrorBoxWhoseOkQuits)
{
    // The text must be in place before Load, as the box is opened with it later.
    uiStrings[49613] = u"The connection to the server was lost.";
    uiText.Load();
    LoginPanel_cl* panel = OpenLoginPanel();
    ASSERT_NE(panel, nullptr);
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    Testing::LogCapture log;
    auto socket = std::make_unique<CQMSocket>();
    VisionApp_cl application;
    Vision::SetApplication(&application);

    // Called directly, without a connection: the last movie call must then be the box, with its
    // title and text.
    socket->OnDisConnect();
    EXPECT_EQ(box->GetCurrentBoxId(), -1);
    const auto calls = MovieOf(*panel)->GetCallLog();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "OpenMessageBox");
    EXPECT_EQ(calls.back().args[0], VScaleformValue(u"Error"));
    EXPECT_EQ(calls.back().args[1], VScaleformValue(u"The connection to the server was lost."));

    box->AnswerCurrent(true);
    EXPECT_TRUE(application.WantsToQuit());
    Vision::SetApplication(nullptr);
    EXPECT_TRUE(log.Contains("CQMSocket::OnDisConnect() -> g_spApp->Quit()"));
}
} // namespace
