/*
 * Drives the keyboard buffer through simulated key, mouse, wheel and focus input at chosen engine
 * times and checks what reaches its host. Most tests describe input as a list of steps that the
 * fixture's Run plays in order; the buffer reacts through its input callbacks, and a recording
 * host collects the results for comparison. The engine's timer and the simulated input and window
 * are shared by the tests, so the fixture resets input and window before each test and the time
 * after it. A few tests also call the buffer directly to check its return values and its held
 * keys.
 */
#include "GameClient/System/CKeyboardBuffer.h"

#include "GameClient/System/IKeyboardBufferHost.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using Dispatches = std::vector<std::pair<int32_t, int32_t>>;

// Stands in for the option manager's key capture and the in-game panel, and records what the buffer passes on.
class RecordingHost : public IKeyboardBufferHost
{
public:
    int32_t GetKeyCaptureKind() const override { return captureKind; }
    bool IsKeyCapturePopupOpen() const override { return capturePopupOpen; }
    void OnKeySettingInput(int32_t keyCode) override { captured.push_back(keyCode); }
    void CancelKeySettingInput() override { ++cancels; }
    bool IsTextFocus() const override { return textFocus; }
    bool IsUIMode() const override { return uiMode; }
    // Reports a close key in every test; the value is Esc unless a test changes closeKey.
    bool GetCloseKey(int32_t& keyCode) const override
    {
        keyCode = closeKey;
        return true;
    }
    void HandleCloseKey() override { ++closeKeys; }
    // Keeps code and state in order of arrival. The states the tests expect are 0 for a press, 1
    // for a release, 2 for a second press in quick succession and 3 for the release after it.
    void OnKeyInput(int32_t keyCode, int32_t state) override { dispatched.emplace_back(keyCode, state); }

    int32_t captureKind = 0;
    bool capturePopupOpen = false;
    bool textFocus = false;
    bool uiMode = false;
    int32_t closeKey = CKeyboardBuffer::kKeyCodeEsc;
    std::vector<int32_t> captured;
    int cancels = 0;
    int closeKeys = 0;
    Dispatches dispatched;
};

// Repeat is a further key-down of a key that has not been released, as holding a key produces.
enum class Op
{
    Press,
    Repeat,
    Release,
    MouseDown,
    MouseUp,
    KillFocus
};

struct Step
{
    // Engine time in seconds, set just before the operation. The double press window is measured
    // on it, so the times within a sequence should not run backwards.
    float time;
    Op op;
    // The engine's key for key steps and the button number for mouse steps; KillFocus does not use
    // it.
    int32_t id = 0;
};

constexpr int32_t kA = 'A';
constexpr int32_t kB = 'B';
// The buffer's code for a key is the engine's key plus 127, so 'A' (65) becomes 192. Mouse buttons
// and the wheel have codes of their own between 100 and 107.
constexpr int32_t kCodeA = kA + 127;
constexpr int32_t kCodeB = kB + 127;

class CKeyboardBufferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vision::Testing::ResetInput();
        OS::Testing::ResetWindow();
        buffer.SetHost(&host);
    }
    // The timer outlives the fixture, so a time left here would carry over into the next test.
    void TearDown() override { Vision::GetTimer()->SetTime(0.0f); }

    void Run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
        {
            Vision::GetTimer()->SetTime(step.time);
            switch (step.op)
            {
            case Op::Press:
                Vision::Testing::PressKey(step.id);
                break;
            case Op::Repeat:
                Vision::Testing::RepeatKey(step.id);
                break;
            case Op::Release:
                Vision::Testing::ReleaseKey(step.id);
                break;
            case Op::MouseDown:
                Vision::Testing::PressMouseButton(step.id);
                break;
            case Op::MouseUp:
                Vision::Testing::ReleaseMouseButton(step.id);
                break;
            case Op::KillFocus:
                // The focus change reaches the buffer only once the window messages are processed.
                OS::Testing::SetWindowFocus(false);
                Vision::ProcessWindowMessages();
                break;
            }
        }
    }

    // The buffer keeps a pointer to the host, so the host is declared first and destroyed last.
    RecordingHost host;
    CKeyboardBuffer buffer;
};

struct SequenceCase
{
    const char* name;
    std::vector<Step> steps;
    Dispatches expected;
    // The case starts after ClearAndBlock, so its whole sequence runs against blocked input.
    bool blocked = false;
    bool uiMode = false;
};

TEST_F(CKeyboardBufferTest, KeySequencesGiveTheirStates)
{
    // In the double press case the presses at 1.0 and 1.1 are 0.1 s apart, so the second gives
    // state 0 and then 2, and its release gives 1 and then 3. With presses at 1.0 and 1.3 the gap
    // of 0.3 s is over the limit and only state 0 comes. A mouse button gets the extra 2 but no 3.
    const SequenceCase cases[] = {
        {"auto-repeat gives one press",
         {{0.1f, Op::Press, kA}, {0.2f, Op::Repeat, kA}, {0.3f, Op::Repeat, kA}},
         {{kCodeA, 0}}},
        {"press, release, press and release again within 0.25 s",
         {{1.0f, Op::Press, kA}, {1.05f, Op::Release, kA}, {1.1f, Op::Press, kA}, {1.15f, Op::Release, kA}},
         {{kCodeA, 0}, {kCodeA, 1}, {kCodeA, 0}, {kCodeA, 2}, {kCodeA, 1}, {kCodeA, 3}}},
        {"a second press after 0.25 s is a plain press",
         {{1.0f, Op::Press, kA}, {1.1f, Op::Release, kA}, {1.3f, Op::Press, kA}},
         {{kCodeA, 0}, {kCodeA, 1}, {kCodeA, 0}}},
        {"another key in between gives no second press",
         {{1.0f, Op::Press, kA},
          {1.02f, Op::Release, kA},
          {1.04f, Op::Press, kB},
          {1.06f, Op::Release, kB},
          {1.08f, Op::Press, kA}},
         {{kCodeA, 0}, {kCodeA, 1}, {kCodeB, 0}, {kCodeB, 1}, {kCodeA, 0}}},
        {"losing focus releases every held key",
         {{1.0f, Op::Press, kA}, {1.5f, Op::KillFocus}, {2.0f, Op::Press, kA}},
         {{kCodeA, 0}, {kCodeA, 0}}},
        {"engine key 0 is never accepted", {{1.0f, Op::Press, 0}}, {}},
        {"right click press and release", {{1.0f, Op::MouseDown, 1}, {1.5f, Op::MouseUp, 1}}, {{102, 0}, {102, 1}}},
        {"a mouse double click has no second release",
         {{1.0f, Op::MouseDown, 0}, {1.05f, Op::MouseUp, 0}, {1.1f, Op::MouseDown, 0}, {1.15f, Op::MouseUp, 0}},
         {{100, 0}, {100, 1}, {100, 0}, {100, 2}, {100, 1}}},
        {"wheel and middle buttons map to their codes",
         {{1.0f, Op::MouseDown, 2}, {1.1f, Op::MouseDown, 3}, {1.2f, Op::MouseDown, 4}},
         {{101, 0}, {106, 0}, {107, 0}}},
        {"blocked: only mouse releases are passed on",
         {{1.0f, Op::Press, kA}, {1.1f, Op::Release, kA}, {1.2f, Op::MouseDown, 0}, {1.3f, Op::MouseUp, 0}},
         {{100, 1}},
         true},
        {"UI mode: left, right and middle clicks are the UI's, side buttons still count",
         {{1.0f, Op::MouseDown, 0},
          {1.1f, Op::MouseUp, 0},
          {1.2f, Op::MouseDown, 2},
          {1.3f, Op::MouseDown, 3},
          {1.4f, Op::MouseUp, 3}},
         {{106, 0}, {106, 1}},
         false,
         true},
    };
    for (const SequenceCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Vision::Testing::ResetInput();
        // All cases share one buffer. Without clearing, a key still held from the case before
        // would swallow the first press of the next, and without unblocking, a blocked case would
        // silence those after it.
        buffer.ClearKeyHistory();
        buffer.UnblockInput();
        if (c.blocked) buffer.ClearAndBlock();
        host.uiMode = c.uiMode;
        host.dispatched.clear();
        Run(c.steps);
        EXPECT_EQ(host.dispatched, c.expected);
    }
}

TEST_F(CKeyboardBufferTest, AnEleventhHeldKeyIsRefusedAndEveryHeldEntryStays)
{
    // Eleven different keys, 'A' to 'K', go down 0.01 s apart with no release. The history has
    // room for ten, so 'K' is neither passed on nor recorded.
    std::vector<Step> presses;
    for (int32_t key = 0; key < 11; ++key)
        presses.push_back({1.0f + 0.01f * key, Op::Press, 'A' + key});
    Run(presses);
    ASSERT_EQ(host.dispatched.size(), 10u);
    for (int32_t key = 0; key < 10; ++key)
        EXPECT_TRUE(buffer.IsKeyHeld('A' + key + 127)) << key;
    EXPECT_FALSE(buffer.IsKeyHeld('A' + 10 + 127));

    // Releasing 'A' frees its entry, and the next press of 'K' takes it while 'B' keeps its own.
    Run({{2.0f, Op::Release, 'A'}, {2.1f, Op::Press, 'A' + 10}});
    EXPECT_TRUE(buffer.IsKeyHeld('A' + 10 + 127));
    EXPECT_FALSE(buffer.IsKeyHeld('A' + 127));
    EXPECT_TRUE(buffer.IsKeyHeld('B' + 127));
}

TEST_F(CKeyboardBufferTest, AKeyPressedAtTimeZeroIsNotOverwrittenWhileHeld)
{
    Run({{0.0f, Op::Press, kA}});
    // Twelve presses of the other key are more than the ten entries, so a choice of entry by the
    // oldest time, or one that took time 0 for an empty entry, would hit the held key.
    for (int32_t round = 0; round < 12; ++round)
        Run({{1.0f + round, Op::Press, kB}, {1.5f + round, Op::Release, kB}});
    EXPECT_TRUE(buffer.IsKeyHeld(kCodeA));
}

TEST_F(CKeyboardBufferTest, HeldKeysAndTheLaterPressedOfTwo)
{
    // With neither key held the first argument comes back, and the same happens below when only
    // the second is held. Once both are held, the press at 1.2 beats the one at 1.0 in either
    // argument order.
    EXPECT_EQ(buffer.GetLaterPressedKey(kCodeA, kCodeB), kCodeA);
    Run({{1.0f, Op::Press, kB}});
    EXPECT_EQ(buffer.GetLaterPressedKey(kCodeA, kCodeB), kCodeA) << "only b held";
    Run({{1.2f, Op::Press, kA}});
    EXPECT_EQ(buffer.GetLaterPressedKey(kCodeA, kCodeB), kCodeA);
    EXPECT_EQ(buffer.GetLaterPressedKey(kCodeB, kCodeA), kCodeA);
    EXPECT_TRUE(buffer.IsKeyHeld(0)) << "empty entries carry key 0";

    buffer.ClearAndBlock();
    // PushKey returns 0 for input that does not count: here because of the block, further down
    // because the key is already held.
    EXPECT_EQ(buffer.PushKey(kCodeA, 0), 0);
    EXPECT_FALSE(buffer.IsKeyHeld(kCodeA));
    buffer.UnblockInput();
    EXPECT_EQ(buffer.PushKey(kCodeA, 0), 1);
    EXPECT_EQ(buffer.PushKey(kCodeA, 0), 0);
    EXPECT_EQ(buffer.PushKey(kCodeB, 1), 1) << "a release without an entry still counts";
}

// The held query skips its walk while no key is held, so every write of the history must reach it.
TEST_F(CKeyboardBufferTest, EveryWriteOfTheHistoryReachesTheHeldQuery)
{
    struct HeldCase
    {
        const char* name;
        std::vector<Step> steps;
        bool clear;
        // Asks for ResetKeyTimes after the steps, which must leave held keys held.
        bool resetTimes;
        bool heldA;
        bool heldB;
    };
    const HeldCase cases[] = {
        {"a press", {{1.0f, Op::Press, kA}}, false, false, true, false},
        {"its release", {{1.0f, Op::Press, kA}, {1.1f, Op::Release, kA}}, false, false, false, false},
        {"a second key let go while the first is held",
         {{1.0f, Op::Press, kA}, {1.1f, Op::Press, kB}, {1.2f, Op::Release, kB}},
         false, false, true, false},
        {"a press after every key was let go",
         {{1.0f, Op::Press, kA}, {1.1f, Op::Release, kA}, {1.2f, Op::Press, kB}},
         false, false, false, true},
        {"losing focus", {{1.0f, Op::Press, kA}, {1.1f, Op::KillFocus}}, false, false, false, false},
        {"clearing the history", {{1.0f, Op::Press, kA}}, true, false, false, false},
        {"forgetting the released presses keeps the held ones",
         {{1.0f, Op::Press, kA}, {1.1f, Op::Press, kB}, {1.2f, Op::Release, kB}},
         false, true, true, false},
    };
    for (const HeldCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Vision::Testing::ResetInput();
        // One of the cases takes the focus away, so the window is reset along with the input for
        // each case.
        OS::Testing::ResetWindow();
        buffer.ClearKeyHistory();
        Run(c.steps);
        if (c.clear) buffer.ClearKeyHistory();
        if (c.resetTimes) buffer.ResetKeyTimes();
        EXPECT_EQ(buffer.IsKeyHeld(kCodeA), c.heldA);
        EXPECT_EQ(buffer.IsKeyHeld(kCodeB), c.heldB);
        // Holds even where no real key is held, so the shortcut for an empty history must not
        // answer false for key 0.
        EXPECT_TRUE(buffer.IsKeyHeld(0)) << "empty entries carry key 0";
    }
}

TEST_F(CKeyboardBufferTest, TextFocusSwallowsKeysAndPassesTheCloseKey)
{
    Run({{1.0f, Op::Press, kA}});
    host.textFocus = true;
    // None of these three steps is dispatched. The release of Esc reaches the host as a close key
    // instead, and the press of 'B' leaves nothing behind, so the later press at 2.0 counts as a
    // plain one.
    Run({{1.1f, Op::Release, kA}, {1.2f, Op::Press, kB}, {1.3f, Op::Release, VGLK::kEscape}});
    EXPECT_EQ(host.closeKeys, 1);
    EXPECT_FALSE(buffer.IsKeyHeld(kCodeA)) << "entering the text field forgets held keys";
    host.textFocus = false;
    Run({{2.0f, Op::Press, kB}});
    EXPECT_EQ(host.dispatched, (Dispatches{{kCodeA, 0}, {kCodeB, 0}}));
}

TEST_F(CKeyboardBufferTest, KeyCaptureTakesReleasesClicksAndTheWheel)
{
    struct Case
    {
        const char* name;
        int32_t kind;
        Step step;
        std::vector<int32_t> captured;
        int cancels;
    };
    // Captures take a key on its release but a mouse button on its press. The kind decides about
    // Esc: kind 1 cancels and captures nothing, kind 2 captures it as 154.
    const Case cases[] = {
        {"Esc cancels an ordinary capture", 1, {1.0f, Op::Release, VGLK::kEscape}, {}, 1},
        {"Esc is captured by a capture of kind 2", 2, {1.0f, Op::Release, VGLK::kEscape}, {154}, 0},
        {"another key is captured", 1, {1.0f, Op::Release, kA}, {kCodeA}, 0},
        {"a mouse press is captured", 1, {1.0f, Op::MouseDown, 1}, {102}, 0},
        {"a key press is not", 1, {1.0f, Op::Press, kA}, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Assigning into the existing host clears the records while the address the buffer holds
        // stays valid.
        host = RecordingHost{};
        host.captureKind = c.kind;
        Run({c.step});
        EXPECT_EQ(host.captured, c.captured);
        EXPECT_EQ(host.cancels, c.cancels);
        // A key press may still be dispatched during a capture; the other steps must not be.
        EXPECT_TRUE(host.dispatched.empty() || c.step.op == Op::Press);
    }

    host = RecordingHost{};
    host.captureKind = 1;
    // One notch in each direction: 120 is captured as 103 and -120 as 104, in the order they were
    // turned.
    Vision::Testing::TurnMouseWheel(120);
    Vision::Testing::TurnMouseWheel(-120);
    Vision::ProcessWindowMessages();
    EXPECT_EQ(host.captured, (std::vector<int32_t>{103, 104}));

    host = RecordingHost{};
    host.captureKind = 1;
    host.capturePopupOpen = true;
    Run({{1.0f, Op::Release, VGLK::kPrintScreen}});
    EXPECT_EQ(host.captured, (std::vector<int32_t>{188})) << "the pop-up still takes Print Screen";
}

TEST_F(CKeyboardBufferTest, RegistersOnTheFiveInputCallbacksForItsLife)
{
    {
        // Lives in a scope of its own beside the fixture's buffer, so that its end can be seen in
        // the callback count.
        CKeyboardBuffer second;
        EXPECT_TRUE(VInputCallbacks::OnPostTranslateMessage.IsRegistered(&second));
        EXPECT_FALSE(VInputCallbacks::OnMouseWheel.IsRegistered(&second));
    }
    // The one callback left is the fixture's buffer; the second removed its own on destruction.
    EXPECT_EQ(VInputCallbacks::OnKeyUp.GetCallbackCount(), 1);
    CKeyboardBuffer::CreateInstance();
    EXPECT_NE(CKeyboardBuffer::Get(), nullptr);
    CKeyboardBuffer::DestroyInstance();
    EXPECT_EQ(CKeyboardBuffer::Get(), nullptr);
}
} // namespace
