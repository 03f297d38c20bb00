// The key and pad captures of the option model in the program's in-game panel, with its message box and the
// host start-up installs: what each captured key or pad press binds, refuses or asks about.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/GamePadTriggerState.h"
#include "GameClient/System/OptionCaptureHost.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/Engine/InputTesting.h"
#include "tests/Support/UITextRows.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
constexpr int32_t kSpace = 159;
constexpr int32_t kWheelUp = 103;
constexpr int32_t kLetterQ = 208;
constexpr int32_t kLetterT = 211;
constexpr int32_t kLeftAlt = 133;
constexpr int32_t kCtrl = 131;
// Stands for "no key" in both places of a binding, the key and its modifier, and is also what a
// capture reports when no key was given.
constexpr int32_t kNone = 127;
constexpr int32_t kPadA = 92;
constexpr int32_t kPadB = 93;
constexpr int32_t kPadX = 94;
constexpr int32_t kPadStart = 90;
constexpr int32_t kPadR1 = 99;
constexpr int32_t kAkashicModeChange = 29;
constexpr int32_t kFirstAkashic = 23;

// The held-key query is installed as a plain function without state of its own, so the tests steer
// it through this variable.
bool g_ctrlHeld = false;

bool HeldKey(int32_t keyCode)
{
    // Only Ctrl can ever read as held; each other modifier reads as up.
    return g_ctrlHeld && keyCode == kCtrl;
}

using PadInputs = std::array<GamePadTriggerState, GamePadTriggerState::kListSize>;

// Builds the pad's trigger list from the buttons held. Button codes start at 80 and the slot is
// the code minus 80, so kPadA (92) fills slot 12. A code below 80 or past the list's size would
// index outside the array.
PadInputs Held(std::initializer_list<int32_t> buttons)
{
    PadInputs inputs{};
    for (const int32_t button : buttons)
        inputs[static_cast<size_t>(button - 80)] = {0, button, 1, 0};
    return inputs;
}

// Runs the option model against a real panel and message box. The option manager is a singleton,
// so whatever SetUp installs or a test binds has to be taken back in TearDown, or it would carry
// over into the next test.
class BindingCaptureTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // Each of these boxes uses its own id as its text id and has the two buttons OK and
        // Cancel, so a test can tell from the box id alone which answer the capture gave.
        for (const uint16_t id : {22659, 22660, 22675, 22679, 22680, 22689})
            rows.popups[id] = Testing::PopUpRow(id, 2, id, id, {1, 2, 0});
        rows.texts = {{1, u"OK"}, {2, u"Cancel"}, {22659, u"{0} is {1}'s"}, {22660, u"{0} is reserved"},
                      {22675, u"not START"}, {22679, u"{0} is reserved"}, {22680, u"needs {0}"},
                      {22689, u"no key"}, {49610, u"Pad"}, {49611, u"Pad connected"}};
        rows.Load();
        Activate();
        PumpAndUpdate();
        COptionManager::SetCaptureHost(&host);
        COptionManager::SetHeldKeyQuery(HeldKey);
        g_ctrlHeld = false;
        // The tests start from the default bindings; one of them relies on a default skill key.
        Keys().SetDefault();
        box = GetMessageBox();
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override
    {
        // The capture ends while the host and the key query are still installed. Both are removed
        // before the panel goes down, and the host is a member of this fixture, so its address
        // must not stay in the manager.
        Options().ResetCapture();
        Keys().SetDefault();
        COptionManager::SetHeldKeyQuery(nullptr);
        COptionManager::SetCaptureHost(nullptr);
        InGamePanelFixture::TearDown();
    }
    static COptionManager& Options() { return COptionManager::GetInstance(); }
    static CKeyOption& Keys() { return Options().GetKeyOption(); }
    // The action holds the key, and no other action does.
    static void BindOnly(int32_t action, int32_t keyCode)
    {
        // Only the key code is compared, so an action that holds the key together with a modifier
        // loses it too. Without this a default binding could raise the conflict box in a test that
        // expects none.
        for (int32_t other = 0; other < CKeyOption::kActionCount; ++other)
            if (Keys().GetKeyCode(other) == keyCode) Keys().SetKey(other, kNone, kNone);
        Keys().SetKey(action, keyCode, kNone);
    }
    // One pad step as the play scene makes it from what is held.
    bool Step(std::initializer_list<int32_t> buttons)
    {
        // An empty list means that all buttons are let go, the step on which a capture finishes.
        // The tests that check the return value expect true on that step and false while something
        // is held.
        const PadInputs inputs = Held(buttons);
        return Options().StepPadCapture(inputs.data(), static_cast<int32_t>(buttons.size()));
    }

    Testing::UITextRows rows;
    OptionCaptureHost host;
    MessageBoxDialog_cl* box = nullptr;
};

TEST_F(BindingCaptureTest, TheWheelZoomsOnlyTheCtrlKeyNeverMovesAndRefusedKeysAskForAnother)
{
    const struct
    {
        const char* name;
        int32_t action;
        int32_t key;
        bool ctrl;
        int32_t boxId; // 0: none
        // The key the action must hold afterwards. For kZoomIn, 1000 is the value seeded below, so
        // finding it again shows that the refused key changed nothing.
        int32_t boundKey;
        bool stillCapturing;
    } kCases[] = {
        {"the wheel zooms in", CKeyOption::kZoomIn, kWheelUp, false, 0, kWheelUp, false},
        {"the wheel does not jump", CKeyOption::kJump, kWheelUp, false, 22660, kSpace, true},
        {"Ctrl+Space is no jump", CKeyOption::kJump, kSpace, true, 0, kSpace, true},
        {"Left Alt is the cursor key's", CKeyOption::kJump, kLeftAlt, false, 22660, kSpace, true},
        {"the cursor key takes Left Alt only", CKeyOption::kUIModeChange, kLetterQ, false, 0, kLeftAlt, true},
        {"V is nobody's", CKeyOption::kZoomIn, 213, false, 22660, 1000, true},
        {"no key asks for one", CKeyOption::kZoomIn, kNone, false, 22689, 1000, true},
        {"a free key binds", CKeyOption::kJump, kLetterT, false, 0, kLetterT, false},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // The cases share the bindings, so each begins from the same four known keys.
        Keys().SetDefault();
        Keys().SetKey(CKeyOption::kJump, kSpace, kNone);
        Keys().SetKey(CKeyOption::kZoomIn, 1000, kNone);
        Keys().SetKey(CKeyOption::kUIModeChange, kLeftAlt, kNone);
        Keys().SetKey(CKeyOption::kSystemMenuAndClose, 154, kNone);
        // Takes the captured key from any other action so that no conflict box can appear. In the
        // Left Alt case this unbinds the cursor key itself, and the jump is still refused: the key
        // is reserved whether or not it is bound at that moment.
        for (int32_t other = 0; other < CKeyOption::kActionCount; ++other)
            if (Keys().GetKeyCode(other) == c.key && other != c.action) Keys().SetKey(other, kNone, kNone);
        // A box left over from the case before would otherwise be read as this case's answer.
        box->RemoveCurrentMessageBox();
        g_ctrlHeld = c.ctrl;
        // Kind 5 captures a key for an action; the screenshot test uses kind 2 with action -1.
        // Kind 0 means that no capture is running.
        Options().BeginKeyCapture(5, c.action);
        Options().OnCapturedKey(c.key);
        EXPECT_EQ(box->GetCurrentBoxId(), c.boxId);
        EXPECT_EQ(Keys().GetKeyCode(c.action), c.boundKey);
        EXPECT_EQ(Options().GetKeyCaptureKind() == 5, c.stillCapturing);
        // The capture waits exactly when a box was shown. Ctrl+Space and a wrong cursor key are
        // refused silently, so there the next key can follow at once.
        EXPECT_EQ(Options().IsWaitingForCaptureBox(), c.boxId != 0);
        if (c.boxId != 0)
        {
            // Confirming a refusal only ends the wait. The kind stays 5, so the player can press
            // another key.
            box->AnswerCurrent(true);
            EXPECT_FALSE(Options().IsWaitingForCaptureBox()) << "confirming lets the capture go on";
            EXPECT_EQ(Options().GetKeyCaptureKind(), 5);
        }
        Options().ResetCapture();
    }
}

TEST_F(BindingCaptureTest, AKeyAnotherActionHoldsMovesOverOnlyWhenConfirmedAndLeavesThatActionUnbound)
{
    for (const bool confirm : {true, false})
    {
        SCOPED_TRACE(confirm ? "confirmed" : "refused");
        // Bound again in each pass, since the confirmed pass has moved the key to the jump.
        BindOnly(CKeyOption::kJump, kSpace);
        BindOnly(CKeyOption::kPickupItem, kLetterT);
        Options().BeginKeyCapture(5, CKeyOption::kJump);
        Options().OnCapturedKey(kLetterT);
        EXPECT_EQ(box->GetCurrentBoxId(), 22659);
        EXPECT_TRUE(Options().IsWaitingForCaptureBox());
        EXPECT_EQ(Keys().GetKeyCode(CKeyOption::kJump), kSpace) << "nothing moves before the answer";
        // The box's answer carries out the move. Confirmed, the jump takes T and picking up is
        // left with kNone as key and modifier; refused, both keep their keys and the capture goes
        // on.
        box->AnswerCurrent(confirm);
        EXPECT_EQ(Keys().GetKeyCode(CKeyOption::kJump), confirm ? kLetterT : kSpace);
        EXPECT_EQ(Keys().GetKeyCode(CKeyOption::kPickupItem), confirm ? kNone : kLetterT);
        EXPECT_EQ(Keys().GetModifierCode(CKeyOption::kPickupItem), kNone);
        EXPECT_FALSE(Options().IsWaitingForCaptureBox());
        EXPECT_EQ(Options().GetKeyCaptureKind(), confirm ? 0 : 5) << "a refusal keeps capturing";
        Options().ResetCapture();
    }
}

TEST_F(BindingCaptureTest, TheScreenshotKeyMayShareTheEvadeKeyButNoOtherAndEscKeepsIt)
{
    BindOnly(CKeyOption::kEvade, kLetterT);
    BindOnly(CKeyOption::kJump, kSpace);
    // A start value that differs from both keys tried below, so the change to T is visible.
    Options().SetScreenShotKeyCode(188);
    Options().BeginKeyCapture(2, -1);
    Options().OnCapturedKey(kLetterT);
    EXPECT_EQ(box->GetCurrentBoxId(), 0);
    EXPECT_EQ(Options().GetScreenShotKeyCode(), kLetterT);
    EXPECT_EQ(Options().GetKeyCaptureKind(), 0);

    // The first capture ended with its binding, so a new one has to begin before the next key
    // counts.
    Options().BeginKeyCapture(2, -1);
    Options().OnCapturedKey(kSpace);
    EXPECT_EQ(box->GetCurrentBoxId(), 22660);
    EXPECT_EQ(Options().GetScreenShotKeyCode(), kLetterT);
    // Answered first, because the capture waits for its box; only then can the Esc key (154) end
    // it.
    box->AnswerCurrent(true);
    Options().OnCapturedKey(154);
    EXPECT_EQ(Options().GetScreenShotKeyCode(), kLetterT) << "Esc stands for the key as it is";
    EXPECT_EQ(Options().GetKeyCaptureKind(), 0);
    // TearDown has no line for the screenshot key, so the test puts it back itself.
    Options().SetScreenShotKeyCode(188);
}

TEST_F(BindingCaptureTest, TheActionKeyQuestionsAskTheModifierHeldNow)
{
    Keys().SetKey(CKeyOption::kPickupItem, kLetterQ, kCtrl);
    // The key is right but its modifier is up, so this is not the action. The query is asked at
    // each call, which is why setting the flag is enough to change the answer; a wrong key stays
    // wrong even with Ctrl held.
    EXPECT_FALSE(Options().IsActionKey(CKeyOption::kPickupItem, kLetterQ));
    g_ctrlHeld = true;
    EXPECT_TRUE(Options().IsActionKey(CKeyOption::kPickupItem, kLetterQ));
    EXPECT_FALSE(Options().IsActionKey(CKeyOption::kPickupItem, kLetterT));
}

// The skill keys use skills only while the hot-key bar is there and out of its deck-change mode.
TEST_F(BindingCaptureTest, TheSkillKeysAreSkillKeysOnlyWhileTheBarIsOutOfDeckChange)
{
    constexpr int32_t kFirstSkillKey = 176; // "UseSkill1 Key" by default
    // The bar comes with the fixture's panel. It has to exist, as the skill keys depend on its
    // mode.
    QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Options().IsSkillKey(kFirstSkillKey));
    bar->SetDeckChangeMode(true, false);
    ASSERT_TRUE(bar->IsDeckChangeMode());
    EXPECT_FALSE(Options().IsSkillKey(kFirstSkillKey)) << "the bar changes decks";
    bar->SetDeckChangeMode(false, false);
    EXPECT_TRUE(Options().IsSkillKey(kFirstSkillKey));
}

TEST_F(BindingCaptureTest, TwoPadButtonsLetGoBindTheLaterTriggerAsTheModifierWhicheverCameFirst)
{
    // Puts the reserved button on R1, so that neither A nor B falls under its rules.
    Keys().SetPadBinding(kAkashicModeChange, {PadKeyBinding::kKindButton, -1, kPadR1, 0});
    for (const bool aFirst : {true, false})
    {
        SCOPED_TRACE(aFirst ? "A first" : "B first");
        Keys().SetPadBinding(CKeyOption::kJump, {});
        // Frees the pair of B and A from any action that holds it; otherwise the capture would ask
        // about the conflict instead of binding.
        for (int32_t action = 0; action < CKeyOption::kActionCount; ++action)
            if (action != kAkashicModeChange && Keys().FindPadBinding(-1, {1, kPadB, kPadA, 0}) == action)
                Keys().SetPadBinding(action, {});
        Options().BeginPadCapture(5, CKeyOption::kJump);
        // One button, then both, then only the later one, then none: nothing binds until the last
        // button is up, so letting go of the first one does not cut the pair short.
        EXPECT_FALSE(Step({aFirst ? kPadA : kPadB}));
        EXPECT_FALSE(Step({kPadA, kPadB}));
        EXPECT_FALSE(Step({aFirst ? kPadB : kPadA}));
        EXPECT_TRUE(Step({}));
        // The second value is the modifier and the third the control. B (93) lies after A (92) in
        // the list and becomes the modifier in both passes, so the order of pressing leaves no
        // trace.
        EXPECT_EQ(Keys().GetPadBinding(CKeyOption::kJump), (PadKeyBinding{1, kPadB, kPadA, 0}));
        EXPECT_FALSE(Options().IsCapturingPadKey());
    }
}

// Two buttons first seen in the same poll bind as if pressed one after the other; nothing is wiped.
TEST_F(BindingCaptureTest, TwoPadButtonsPressedInTheSameFrameBindTogether)
{
    Keys().SetPadBinding(kAkashicModeChange, {PadKeyBinding::kKindButton, -1, kPadR1, 0});
    for (int32_t action = 0; action < CKeyOption::kActionCount; ++action)
        if (action != kAkashicModeChange && Keys().FindPadBinding(-1, {1, kPadB, kPadA, 0}) == action)
            Keys().SetPadBinding(action, {});
    // The jump starts with a real binding, so one wiped instead of replaced would show in the last
    // check.
    Keys().SetPadBinding(CKeyOption::kJump, {1, -1, kPadX, 0});
    Options().BeginPadCapture(5, CKeyOption::kJump);
    ::testing::internal::CaptureStderr();
    // The error output is captured in two parts, one for the held step and one for the release, to
    // show on which of them the message is written.
    EXPECT_FALSE(Step({kPadA, kPadB}));
    const std::string whileHeld = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(Step({}));
    const std::string released = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(released.find("Released GamePad Key \n"), std::string::npos) << "letting go tells the debugger output";
    EXPECT_EQ(whileHeld.find("Released GamePad Key"), std::string::npos) << "nothing while the buttons are held";
    EXPECT_EQ(Keys().GetPadBinding(CKeyOption::kJump), (PadKeyBinding{1, kPadB, kPadA, 0}));
    EXPECT_FALSE(Options().IsCapturingPadKey());
}

TEST_F(BindingCaptureTest, PadRefusalsSayWhyAndTheReservedButtonRulesHoldOnlyWhileItIsBound)
{
    const struct
    {
        const char* name;
        // With -1 no button is reserved and the rules that depend on it fall away: the record card
        // takes X directly. START is refused in both situations.
        int32_t reserved; // -1: "AkashicModeChange Key" has no button
        int32_t action;
        int32_t button;
        int32_t boxId;
        bool stored;
        bool capturing;
    } kCases[] = {
        {"START never binds", kPadR1, CKeyOption::kJump, kPadStart, 22675, false, false},
        {"a record card needs the reserved button", kPadR1, kFirstAkashic, kPadX, 22680, false, false},
        {"the reserved button is no jump", kPadR1, CKeyOption::kJump, kPadR1, 22679, false, false},
        {"the reserved button alone binds nothing", kPadR1, kAkashicModeChange, kPadR1, 22679, false, true},
        {"a free button jumps", kPadR1, CKeyOption::kJump, kPadX, 0, true, false},
        {"nothing reserved: a button jumps", -1, CKeyOption::kJump, kPadX, 0, true, false},
        {"nothing reserved: a record card binds", -1, kFirstAkashic, kPadX, 0, true, false},
        {"nothing reserved: START still never binds", -1, CKeyOption::kJump, kPadStart, 22675, false, false},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Keys().SetDefault();
        // All pad bindings are cleared before the reserved one is set, so no case can meet a
        // conflict with a default.
        for (int32_t action = 0; action < CKeyOption::kActionCount; ++action)
            Keys().SetPadBinding(action, {});
        if (c.reserved != -1) Keys().SetPadBinding(kAkashicModeChange, {1, -1, c.reserved, 0});
        box->RemoveCurrentMessageBox();
        // Read after the setup above, so for the reserved action itself it holds R1 and not an
        // empty binding.
        const PadKeyBinding before = Keys().GetPadBinding(c.action);
        Options().BeginPadCapture(5, c.action);
        // A press and a release make one whole attempt. The return values are left aside, since
        // the box, the binding and the capture flag tell the outcome.
        Step({c.button});
        Step({});
        EXPECT_EQ(box->GetCurrentBoxId(), c.boxId);
        EXPECT_EQ(Keys().GetPadBinding(c.action), (c.stored ? PadKeyBinding{1, -1, c.button, 0} : before));
        // With a box open the capture reads as paused, except for the reserved button pressed for
        // its own action, where it goes on running beside the box.
        EXPECT_EQ(Options().IsCapturingPadKey(), c.capturing);
        Options().ResetCapture();
    }
}

TEST_F(BindingCaptureTest, APadBindingAnotherActionHoldsIsClearedThereOnlyWhenConfirmed)
{
    for (const bool confirm : {true, false})
    {
        SCOPED_TRACE(confirm ? "confirmed" : "refused");
        for (int32_t action = 0; action < CKeyOption::kActionCount; ++action)
            Keys().SetPadBinding(action, {});
        // X is held by picking up alone, so the capture for the jump can meet just this one
        // conflict.
        Keys().SetPadBinding(CKeyOption::kPickupItem, {1, -1, kPadX, 0});
        box->RemoveCurrentMessageBox();
        Options().BeginPadCapture(5, CKeyOption::kJump);
        Step({kPadX});
        Step({});
        EXPECT_EQ(box->GetCurrentBoxId(), 22659);
        EXPECT_FALSE(Options().IsCapturingPadKey()) << "the box is awaited";
        box->AnswerCurrent(confirm);
        // A control of -1 means no button: the refused jump stays as empty as it was set above.
        EXPECT_EQ(Keys().GetPadBinding(CKeyOption::kJump).control, confirm ? kPadX : -1);
        // A confirmed move writes an empty binding into the old holder, spelled out here value by
        // value; a refusal leaves it untouched.
        EXPECT_EQ(Keys().GetPadBinding(CKeyOption::kPickupItem),
                  confirm ? (PadKeyBinding{-1, 0, -1, 0}) : (PadKeyBinding{1, -1, kPadX, 0}));
        EXPECT_EQ(Options().IsCapturingPadKey(), !confirm) << "a refusal keeps capturing";
        Options().ResetCapture();
    }
}

// Closing the dialog ends the capture; a conflict box still open then must not move a binding when confirmed.
TEST_F(BindingCaptureTest, AConflictConfirmedAfterTheCaptureEndedMovesNoBinding)
{
    for (const bool pad : {false, true})
    {
        SCOPED_TRACE(pad ? "pad" : "key");
        // Key and pad bindings are both set up in each pass, so an answer that reached the wrong
        // kind of binding would show as well.
        BindOnly(CKeyOption::kJump, kSpace);
        BindOnly(CKeyOption::kPickupItem, kLetterT);
        for (int32_t action = 0; action < CKeyOption::kActionCount; ++action)
            Keys().SetPadBinding(action, {});
        Keys().SetPadBinding(CKeyOption::kPickupItem, {1, -1, kPadX, 0});
        box->RemoveCurrentMessageBox();
        if (pad)
        {
            Options().BeginPadCapture(5, CKeyOption::kJump);
            Step({kPadX});
            Step({});
        }
        else
        {
            Options().BeginKeyCapture(5, CKeyOption::kJump);
            Options().OnCapturedKey(kLetterT);
        }
        ASSERT_EQ(box->GetCurrentBoxId(), 22659);
        // The order matters: the capture ends while its box is still open, and the confirmation
        // comes after. The answer must therefore check that its capture is still running before it
        // moves anything.
        Options().ResetCapture();
        box->AnswerCurrent(true);
        EXPECT_EQ(Keys().GetKeyCode(CKeyOption::kJump), kSpace);
        EXPECT_EQ(Keys().GetKeyCode(CKeyOption::kPickupItem), kLetterT);
        EXPECT_EQ(Keys().GetPadBinding(CKeyOption::kJump), PadKeyBinding{});
        EXPECT_EQ(Keys().GetPadBinding(CKeyOption::kPickupItem), (PadKeyBinding{1, -1, kPadX, 0}));
        EXPECT_EQ(Options().GetKeyCaptureKind(), 0);
        EXPECT_FALSE(Options().IsCapturingPadKey());
    }
}

TEST_F(BindingCaptureTest, APadPresentAtTheFirstCheckShowsItsBoxOnce)
{
    Options().SetUseGamePad(1);
    // The manager may remember a pad from earlier, so one check without a pad comes first. The
    // connection below is then a real change, and any box from this step is removed so that it
    // cannot be mistaken for the one expected.
    Vision::Testing::DisconnectPad(0);
    Options().CheckGamePadConnection();
    box->RemoveCurrentMessageBox();
    Vision::Testing::ConnectPad(0, "Xbox Controller");
    Options().CheckGamePadConnection();
    EXPECT_EQ(box->GetCurrentBoxId(), 49610);
    // Taken away so that a second showing would be seen: after the next check with the pad still
    // connected, the id has to stay 0.
    box->RemoveCurrentMessageBox();
    Options().CheckGamePadConnection();
    EXPECT_EQ(box->GetCurrentBoxId(), 0) << "once";
    // Also leaves pad slot 0 empty for the tests that run after this one.
    Vision::Testing::DisconnectPad(0);
    Options().CheckGamePadConnection();
    EXPECT_EQ(box->GetCurrentBoxId(), 0) << "unplugged while the pad is not in use: nothing";
}
} // namespace
