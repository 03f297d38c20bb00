// The chat input's IME display as the UI handler drives it from the window's IME messages: the candidate list
// of a Japanese composition, and the language button's text for the input mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "Platform/OS/Ime.h"
#include "Platform/OS/Window.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
using ImeCalls = std::vector<std::vector<std::string>>;

// Sends window messages straight to the UI input handler and checks which calls reach the chat
// dialog's root clip. The keyboard language and the IME state are set through OS functions and
// outlive a test, so a test sets them before the message that depends on them, and TearDown sets
// fixed values again. The container's call log collects across steps and has to be cleared before
// a step whose calls are compared.
class InGamePanelChatImeTest : public Testing::DialogFixture<ChattingDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The button's texts of the modes none, Korean and Japanese; the Chinese one is missing.
        uiStrings[537] = u"EN";
        uiStrings[536] = u"KO";
        uiStrings[35103] = u"JA";
        uiText.Load();
        // Clearing comes last, so calls made while the texts load are not counted by a test.
        Container()->ClearCallLog();
    }
    void TearDown() override
    {
        OS::SetKeyboardLayoutLanguage(0x409);
        OS::SetImeState(false, false, 0);
        DialogFixture::TearDown();
    }
    void Message(uint32_t id)
    {
        OS::WindowMessage message;
        message.message = id;
        ui.GetInputHandler().OnWindowMessage(message);
    }
};

TEST_F(InGamePanelChatImeTest, AJapaneseCompositionShowsTheCandidatesUntilItEnds)
{
    panel->SetTextFocus(true);
    OS::SetKeyboardLayoutLanguage(OS::kLangJapanese);
    Message(0x10d);
    Message(0x10e);
    // One call per message, in order: 0x10d gives "true" and 0x10e gives "false".
    EXPECT_EQ(Calls(ChattingDialog_cl::kRootClip, "SetIMECandidate"), (ImeCalls{{"true"}, {"false"}}));

    // Without this the two Japanese calls would still be logged and the empty expectation below
    // would fail.
    Container()->ClearCallLog();
    OS::SetKeyboardLayoutLanguage(OS::kLangKorean);
    Message(0x10d);
    EXPECT_EQ(Calls(ChattingDialog_cl::kRootClip, "SetIMECandidate"), ImeCalls{}) << "a Korean composition shows no candidates";
}

TEST_F(InGamePanelChatImeTest, TheLanguageButtonNamesTheInputModeAndStaysWithoutItsText)
{
    struct Case
    {
        const char* name;
        uint16_t layout;
        bool hasContext;
        bool open;
        uint32_t conversion;
        // One inner list per call: {{"EN"}} is a single call with one argument, {} is no call at
        // all, so the button keeps its former text.
        ImeCalls shown;
    };
    const Case kCases[] = {
        {"closed: none", OS::kLangKorean, true, false, OS::kImeConversionNative, {{"EN"}}},
        {"Korean", OS::kLangKorean, true, true, OS::kImeConversionNative, {{"KO"}}},
        {"open without native conversion: none", OS::kLangKorean, true, true, 0, {{"EN"}}},
        {"Japanese", OS::kLangJapanese, true, true, OS::kImeConversionNative, {{"JA"}}},
        {"Chinese without its text", OS::kLangChineseSimplified, true, true, OS::kImeConversionNative, {}},
        {"no input context", OS::kLangKorean, false, true, OS::kImeConversionNative, {}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Container()->ClearCallLog();
        OS::SetKeyboardLayoutLanguage(c.layout);
        OS::SetImeState(c.hasContext, c.open, c.conversion);
        Message(0x282);
        EXPECT_EQ(Calls(ChattingDialog_cl::kRootClip, "SetLanguageBtnText"), c.shown);
    }
}
} // namespace
