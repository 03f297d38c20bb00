/*
 * Drives the developer hotkeys against a host that writes down the calls it receives and compares
 * that record with the expected one. Each case gets a fresh host, key map and hotkeys object, has
 * its keys pressed through the engine's input-testing functions, and is then polled for a number
 * of frames. Within a frame the poll comes before the input update, so the first poll meets the
 * keys as just pressed. The cut of the clipboard text is tested apart, through a static function
 * that needs no host.
 */
#include "GameClient/System/DeveloperHotkeys.h"

#include "GameClient/System/IDeveloperHotkeyHost.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Calls = std::vector<std::string>;

// Stands in for the game behind the hotkeys. The queries answer from constants or from the public
// fields, which a case may change, and the actions leave a line in calls, so that both what ran
// and in which order can be compared.
class RecordingDeveloperHost : public IDeveloperHotkeyHost
{
public:
    bool HasCurrentPanel() const override { return true; }
    bool IsCurrentPanelTextFocus() const override { return textFocus; }
    bool IsChatWriting() const override { return chatWriting; }
    bool IsInGamePanelCurrent() const override { return true; }
    int32_t GetPermissionLevel() const override { return permission; }
    bool IsTestClient() const override { return testClient; }
    void DestroyAllMonsters() override { calls.push_back("DestroyAllMonsters"); }
    void DestroyAllMonsterAi() override { calls.push_back("DestroyAllMonsterAi"); }
    void SendOperatorCommand(const std::u16string& command) override
    {
        // Narrows each UTF-16 unit to one char, which keeps the text intact for ASCII commands
        // such as "/sector clear".
        calls.push_back("Command " + std::string(command.begin(), command.end()));
    }
    void ToggleFastMove() override { calls.push_back("FastMove"); }
    void ToggleRevisionDisplay() override { calls.push_back("Revision"); }
    void ToggleMemoryDisplay() override { calls.push_back("Memory"); }
    void CheckItemTable() override { calls.push_back("CheckItemTable"); }
    // Leaves no line in calls. It flips the flag and returns the new state, so the first call
    // returns true, and the case sees that through the chat line "ShowString On".
    bool ToggleShowTableIds() override { return showIds = !showIds; }
    void AddChatLine(const std::u16string& text) override
    {
        calls.push_back("Chat " + std::string(text.begin(), text.end()));
    }
    // std::to_string writes six decimals, so a step of about -0.033333 is cut to its first five
    // characters, "-0.03".
    void StepAnimation(float seconds) override { calls.push_back("Step " + std::to_string(seconds).substr(0, 5)); }
    std::string GetClipboardText() const override { return clipboard; }
    void SetUIClipboardText(const std::u16string& text) override
    {
        calls.push_back("Paste " + std::string(text.begin(), text.end()));
    }

    bool textFocus = false;
    bool chatWriting = false;
    // Enough for the hotkeys as it stands; the refused case lowers it to 0.
    int32_t permission = 1;
    bool testClient = false;
    bool showIds = false;
    // Two lines, so that "Paste hello" shows the second one being dropped.
    std::string clipboard = "hello\r\nworld";
    Calls calls;
};

// Engine key numbers (key code - 127).
constexpr int32_t kF2 = 111;
constexpr int32_t kF3 = 112;
constexpr int32_t kF = 'F';
constexpr int32_t kEight = '8';
constexpr int32_t kV = 'V';
constexpr int32_t kLeftBracket = 131;

struct HotkeyCase
{
    const char* name;
    // A plain function pointer, so the lambdas in the table may capture nothing and reach the host
    // through their parameter.
    void (*setUp)(RecordingDeveloperHost&);
    std::vector<int32_t> keys; // pressed in this order within one frame
    // Nothing releases the keys between frames, so more than one frame tells a repeating key from
    // a single-press one: Shift+[ held for 3 frames gives 3 steps, while Ctrl+F2 held for 2 gives
    // one command.
    int frames;
    Calls expected;
};

TEST(DeveloperHotkeysTest, MappedKeysRunTheirHandlers)
{
    // In the case with both F and F2, F is pressed first and yet the F2 command runs, so the order
    // of the mapped rows decides and not the order of the presses. Its second frame shows that the
    // key passed over does not run late.
    const HotkeyCase cases[] = {
        {"Ctrl+F2 asks the server to clear the sector",
         [](RecordingDeveloperHost&) {},
         {VGLK::kLeftCtrl, kF2},
         1,
         {"Command /sector clear"}},
        {"in test-client mode Ctrl+F3 removes the monsters' AI",
         [](RecordingDeveloperHost& h) { h.testClient = true; },
         {VGLK::kLeftCtrl, kF3},
         1,
         {"DestroyAllMonsterAi"}},
        {"two single-press keys in one frame run only the earlier row",
         [](RecordingDeveloperHost&) {},
         {VGLK::kLeftCtrl, kF, kF2},
         2,
         {"Command /sector clear"}},
        {"F2 without Ctrl does nothing", [](RecordingDeveloperHost&) {}, {kF2}, 1, {}},
        {"without permission the fast-move key does nothing",
         [](RecordingDeveloperHost& h) { h.permission = 0; },
         {VGLK::kLeftCtrl, kF},
         1,
         {}},
        {"Ctrl+8 switches the table ids and says so",
         [](RecordingDeveloperHost&) {},
         {VGLK::kLeftCtrl, kEight},
         1,
         {"Chat ShowString On"}},
        {"Alt+8 checks the item table",
         [](RecordingDeveloperHost&) {},
         {VGLK::kLeftAlt, kEight},
         1,
         {"CheckItemTable"}},
        {"a held Shift+[ steps the animation every frame",
         [](RecordingDeveloperHost&) {},
         {VGLK::kLeftShift, kLeftBracket},
         3,
         {"Step -0.03", "Step -0.03", "Step -0.03"}},
        {"while the chat input is open only the paste key works",
         [](RecordingDeveloperHost& h) { h.chatWriting = true; },
         {VGLK::kLeftCtrl, kF, VGLK::kLeftShift, kV},
         1,
         {"Paste hello"}},
    };
    for (const HotkeyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the keys the previous case left held; the update then takes the cleared state in
        // before the new presses.
        Vision::Testing::ResetInput();
        VInputManagerPC::Update();
        RecordingDeveloperHost host;
        c.setUp(host);
        VInputMap map(100, 2);
        DeveloperHotkeys::MapDeveloperHotkeys(map);
        DeveloperHotkeys hotkeys(host);
        for (int32_t key : c.keys)
            Vision::Testing::PressKey(key);
        for (int frame = 0; frame < c.frames; ++frame)
        {
            hotkeys.PollDeveloperHotkeys(map);
            VInputManagerPC::Update();
        }
        EXPECT_EQ(host.calls, c.expected);
    }
    // The input state belongs to the process, so keys still held here would reach later tests.
    Vision::Testing::ResetInput();
}

// Either line-break character ends the text, so "\r\n" is already cut at the "\r". Without a break
// the text is cut to 511 characters, as the 600 letters show. A break in first place gives an
// empty text and not the line after it.
TEST(DeveloperHotkeysTest, AClipboardTextPastesItsFirstLineWithinTheBuffer)
{
    EXPECT_EQ(DeveloperHotkeys::FirstClipboardLine("one\ntwo"), "one");
    EXPECT_EQ(DeveloperHotkeys::FirstClipboardLine("one\rtwo"), "one");
    EXPECT_EQ(DeveloperHotkeys::FirstClipboardLine(std::string(600, 'x')), std::string(511, 'x'));
    EXPECT_EQ(DeveloperHotkeys::FirstClipboardLine("\nrest"), "");
}
} // namespace
