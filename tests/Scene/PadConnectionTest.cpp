/*
 * Drives COptionManager's gamepad check with simulated pads and reads the resulting message box
 * text from the call log of the login panel's movie. The fixture supplies the strings and the
 * panel, and returns the shared option manager to its no-pad state after each test, since the
 * singleton outlives them.
 */
#include <gtest/gtest.h>

#include "GameClient/Manager/COptionManager.h"
#include "Platform/Engine/InputTesting.h"
#include "tests/UI/UITestFixture.h"

namespace
{
class PadConnectionTest : public Testing::UITestFixture
{
protected:
    void SetUp() override
    {
        UITestFixture::SetUp();
        uiStrings[49610] = u"Gamepad";
        uiStrings[49611] = u"A gamepad was connected.";
        uiStrings[49612] = u"The gamepad was disconnected.";
        uiStrings[1] = u"OK";
        uiText.Load();
        panel = OpenLoginPanel();
        // A failure here leaves SetUp at once and gtest skips the test body, so the tests use
        // panel without checking it.
        ASSERT_NE(panel, nullptr);
        Vision::Testing::ResetInput();
    }
    void TearDown() override
    {
        COptionManager& options = COptionManager::GetInstance();
        // The pad goes and the mode becomes 1 before the check, so the manager registers the loss
        // without announcing it.
        Vision::Testing::ResetInput();
        options.SetUseGamePad(1);
        options.CheckGamePadConnection();
        UITestFixture::TearDown();
    }

    // The text of the box the last check opened; empty when it opened none.
    std::u16string CheckAndTakeBoxText()
    {
        // Earlier boxes stay in the log, so only entries from this index on count; with 5 calls
        // logged before, the scan starts at index 5.
        const size_t before = MovieOf(*panel)->GetCallLog().size();
        COptionManager::GetInstance().CheckGamePadConnection();
        const auto calls = MovieOf(*panel)->GetCallLog();
        for (size_t i = before; i < calls.size(); ++i)
            if (calls[i].name == "OpenMessageBox") return calls[i].args[1].GetStringW();
        return {};
    }

    LoginPanel_cl* panel = nullptr;
};

TEST_F(PadConnectionTest, ConnectingAndLosingThePadAreToldOnce)
{
    COptionManager& options = COptionManager::GetInstance();
    // Mode 0 lets the pad drive the game, which the disconnect message below depends on.
    options.SetUseGamePad(0);
    EXPECT_EQ(CheckAndTakeBoxText(), u"");
    Vision::Testing::ConnectPad(0, "Wireless Controller");
    EXPECT_EQ(CheckAndTakeBoxText(), u"A gamepad was connected.");
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(CheckAndTakeBoxText(), u"") << "told once";

    Vision::Testing::DisconnectPad(0);
    EXPECT_EQ(CheckAndTakeBoxText(), u"The gamepad was disconnected.");
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(options.GetUseGamePad(), 1) << "the game goes back to keyboard and mouse";
}

TEST_F(PadConnectionTest, LosingAPadThatDoesNotDriveTheGameShowsNothing)
{
    COptionManager& options = COptionManager::GetInstance();
    Vision::Testing::ConnectPad(0, "pad");
    CheckAndTakeBoxText();
    GetMessageBox()->AnswerCurrent(true);
    // Switching to mode 1 after the connection is announced makes the later loss silent, though
    // the connected flag must still clear.
    options.SetUseGamePad(1);
    Vision::Testing::DisconnectPad(0);
    EXPECT_EQ(CheckAndTakeBoxText(), u"");
    EXPECT_FALSE(options.IsPadConnected());
}
} // namespace
