/*
 * Feeds simulated pad controls to the play scene and checks what they turn into. The input map
 * translates a control into a trigger; while the world has the input, triggers hold keys in the
 * keyboard buffer, and in cursor mode they move the mouse, send window messages or raise the UI
 * mode key. A pad must be connected and then configured before its controls count, and a change to
 * a control shows only after the next frame. Input state, key buffer, timer and options are
 * global, so the fixture resets the input, the timer and the buffer around each test and loads the
 * default keys before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/SceneEnvironment.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "tests/Support/InputControls.h"

namespace
{
using Testing::kButtonA;
using Testing::kDpadLeft;
using Testing::kL2;
using Testing::kLeftStickLeft;
using Testing::kLeftStickRight;
using Testing::kR2;
using Testing::kRightStickDown;
using Testing::kRightStickUp;
using Testing::kStart;

// Key codes of the built-in bindings.
constexpr int32_t kKeyA = 192;
constexpr int32_t kKeyD = 195;
constexpr int32_t kKeySpace = 159;
constexpr int32_t kKey1 = 176;
constexpr int32_t kKeyQ = 208;
constexpr int32_t kKeyLeftAlt = 133;

// Makes SetInputMap public, so that a test can give the scene a fresh map of its own.
class PadScene : public PlayScene
{
public:
    using AbstractScene::SetInputMap;
};

class PlaySceneGamePadTest : public testing::Test
{
protected:
    // The tests name fixed key codes, so the default bindings have to be loaded. The timer is set
    // by hand, which makes time limits such as the one on the wheel independent of the real clock.
    void SetUp() override
    {
        Vision::Testing::ResetInput();
        GetSceneEnvironment() = SceneEnvironment{};
        COptionManager::GetInstance().GetKeyOption().SetDefault();
        CKeyboardBuffer::CreateInstance();
        Vision::GetTimer()->SetTime(1.0f);
        scene.SetInputMap(std::make_unique<VInputMap>(100, 2));
    }

    void TearDown() override
    {
        CKeyboardBuffer::DestroyInstance();
        Vision::Testing::ResetInput();
        // Taking the messages also empties their queue; any left over would otherwise appear in
        // the next test that reads it.
        Vision::Testing::TakeSentWindowMessages();
        Vision::GetTimer()->SetTime(0.0f);
        GetSceneEnvironment() = SceneEnvironment{};
    }

    // The order matters: ConfigureGamePad maps the pad that is connected when it runs, and picks
    // the button layout from the device name.
    void ConnectPad(const char* name = "Wireless Controller")
    {
        Vision::Testing::ConnectPad(0, name);
        scene.ConfigureGamePad();
    }

    // One engine frame of pad input while the world has the input.
    void Frame()
    {
        // The scene reads the controls before Update ends the frame. Tests therefore set a control
        // first and run the frame afterwards.
        scene.ProcessGamePadInput();
        VInputManagerPC::Update();
    }

    void CursorFrame()
    {
        scene.ProcessGamePadCursor();
        VInputManagerPC::Update();
    }

    static bool Held(int32_t keyCode) { return CKeyboardBuffer::Get()->IsKeyHeld(keyCode); }

    // Empties the queue as it reads, so each call returns just the messages sent since the one
    // before, in the order they were sent.
    static std::vector<uint32_t> SentMessageIds()
    {
        std::vector<uint32_t> ids;
        for (const OS::WindowMessage& message : Vision::Testing::TakeSentWindowMessages())
            ids.push_back(message.message);
        return ids;
    }

    PadScene scene;
};

TEST_F(PlaySceneGamePadTest, WithoutAPadNothingIsMapped)
{
    // The global UI manager keeps its count across tests, so the number is compared with this
    // earlier value and not with zero.
    const int32_t registrations = VScaleformManager::GlobalManager().GetGamePadTriggerRegistrations();
    scene.ConfigureGamePad();
    // The pad appears only after the configuration ran. As nothing was mapped then, pressing A
    // leaves trigger 92 at 0.
    Vision::Testing::ConnectPad(0, "pad");
    Vision::Testing::SetPadControl(0, kButtonA, 1.0f);
    EXPECT_EQ(scene.GetInputMap()->GetTrigger(92), 0.0f);
    EXPECT_EQ(VScaleformManager::GlobalManager().GetGamePadTriggerRegistrations(), registrations);
}

TEST_F(PlaySceneGamePadTest, TheDeviceNameChoosesTheButtonLayout)
{
    struct Case
    {
        const char* name;
        uint32_t control;
        int32_t trigger;
    };
    // The same trigger sits on different control numbers: trigger 97 is control 24 on the wireless
    // controller but 25 on the XBOX one, and trigger 94 is 29 against 28.
    const Case cases[] = {
        {"Wireless Controller", 24, 97},  {"Wireless Controller", 29, 94},  {"Wireless Controller", 20, 88},
        {"XBOX 360 For Windows", 25, 97}, {"XBOX 360 For Windows", 28, 94}, {"Controller (Edge)", 17, 88},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name << " control " << c.control);
        // Input and map start afresh for each row; a mapping left from the previous device could
        // otherwise set off the trigger.
        Vision::Testing::ResetInput();
        scene.SetInputMap(std::make_unique<VInputMap>(100, 2));
        ConnectPad(c.name);
        Vision::Testing::SetPadControl(0, c.control, 1.0f);
        EXPECT_NE(scene.GetInputMap()->GetTrigger(c.trigger), 0.0f);
    }
}

// The second frame with the button still down shows that the key stays held and is not just
// tapped; the release takes effect with the next frame.
TEST_F(PlaySceneGamePadTest, ASingleButtonHoldsItsKeyUntilReleased)
{
    ConnectPad();
    Vision::Testing::SetPadControl(0, kButtonA, 1.0f);
    Frame();
    Frame();
    EXPECT_TRUE(Held(kKeySpace));
    Vision::Testing::SetPadControl(0, kButtonA, 0.0f);
    Frame();
    EXPECT_FALSE(Held(kKeySpace));
}

TEST_F(PlaySceneGamePadTest, ACombinationWinsOverItsSingleButtons)
{
    ConnectPad();
    Vision::Testing::SetPadControl(0, kL2, 1.0f);
    Vision::Testing::SetPadControl(0, kDpadLeft, 1.0f);
    Frame();
    EXPECT_TRUE(Held(kKey1)) << "L2 with d-pad left is the first skill";
    EXPECT_FALSE(Held(kKeyQ)) << "d-pad left alone is the first item";
}

// A and d-pad left each have a key of their own, but together they form no known pair. Neither key
// is pressed, rather than both or the first one.
TEST_F(PlaySceneGamePadTest, TwoButtonsWithoutACombinationSelectNothing)
{
    ConnectPad();
    Vision::Testing::SetPadControl(0, kButtonA, 1.0f);
    Vision::Testing::SetPadControl(0, kDpadLeft, 1.0f);
    Frame();
    EXPECT_FALSE(Held(kKeySpace));
    EXPECT_FALSE(Held(kKeyQ));
}

// START decides the outcome whatever else is down: neither A's key nor a skill key is pressed,
// only the one for the UI mode.
TEST_F(PlaySceneGamePadTest, StartWithOtherButtonsSelectsTheUIModeChange)
{
    ConnectPad();
    Vision::Testing::SetPadControl(0, kButtonA, 1.0f);
    Vision::Testing::SetPadControl(0, kL2, 1.0f);
    Vision::Testing::SetPadControl(0, kStart, 1.0f);
    Frame();
    EXPECT_TRUE(Held(kKeyLeftAlt));
    EXPECT_FALSE(Held(kKeySpace));
    EXPECT_FALSE(Held(kKey1));
}

// The axis step is called directly, without a pad. Its first argument is the new value and its
// second the previous one, so each call passes on the first value of the call before: 0.7, then
// -0.4 after 0.7, then 0 after -0.4.
TEST_F(PlaySceneGamePadTest, AnAxisCrossingZeroPressesTheNewDirectionAndReleasesTheOld)
{
    scene.ProcessAxisInput(0.7f, 0.0f, true);
    EXPECT_TRUE(Held(kKeyD));
    scene.ProcessAxisInput(-0.4f, 0.7f, true);
    EXPECT_TRUE(Held(kKeyA));
    EXPECT_FALSE(Held(kKeyD));
    scene.ProcessAxisInput(0.0f, -0.4f, true);
    EXPECT_FALSE(Held(kKeyA));
}

// A deflection of 0.4 still moves the player while 0.2 counts as rest, so the edge of the dead
// zone lies between them.
TEST_F(PlaySceneGamePadTest, TheLeftStickMovesThroughTheDirectionKeys)
{
    ConnectPad();
    Vision::Testing::SetPadAxis(0, kLeftStickLeft, kLeftStickRight, 0.7f);
    Frame();
    EXPECT_TRUE(Held(kKeyD));
    Vision::Testing::SetPadAxis(0, kLeftStickLeft, kLeftStickRight, -0.4f);
    Frame();
    EXPECT_TRUE(Held(kKeyA));
    EXPECT_FALSE(Held(kKeyD));
    Vision::Testing::SetPadAxis(0, kLeftStickLeft, kLeftStickRight, 0.2f);
    Frame();
    EXPECT_FALSE(Held(kKeyA)) << "inside the dead zone the stick is at rest";
    EXPECT_FALSE(Held(kKeyD));
}

TEST_F(PlaySceneGamePadTest, ADisconnectReleasesEverythingHeld)
{
    ConnectPad();
    Vision::Testing::SetPadAxis(0, kLeftStickLeft, kLeftStickRight, -0.9f);
    Vision::Testing::SetPadControl(0, kButtonA, 1.0f);
    Frame();
    ASSERT_TRUE(Held(kKeyA));
    ASSERT_TRUE(Held(kKeySpace));
    Vision::Testing::DisconnectPad(0);
    // The keys are let go by the scene's next frame, which has to run even though there is no pad
    // to read any more.
    Frame();
    EXPECT_FALSE(Held(kKeyA));
    EXPECT_FALSE(Held(kKeySpace));
}

TEST_F(PlaySceneGamePadTest, TheTriggerListHoldsOneRecordPerActiveTrigger)
{
    ConnectPad();
    Vision::Testing::SetPadControl(0, kButtonA, 1.0f);
    Vision::Testing::SetPadAxis(0, kLeftStickLeft, kLeftStickRight, -0.8f);
    PlayScene::TriggerStateList list;
    // Filled with nines beforehand, so that the zeros in unused records can only come from the
    // call itself.
    list.fill(GamePadTriggerState{9, 9, 9, 9});
    ASSERT_EQ(scene.PollGamePadTriggers(list), 2);
    // A record's place follows from its trigger: 84 is at index 4 and 92 at index 12, 80 less in
    // both cases. The return value of 2 counts the active triggers, not the length of the list.
    EXPECT_EQ(list[4].trigger, 84);
    EXPECT_EQ(list[4].isButton, 0);
    EXPECT_EQ(list[4].direction, -1);
    EXPECT_EQ(list[12].trigger, 92);
    EXPECT_EQ(list[12].isButton, 1);
    EXPECT_EQ(list[0].trigger, 0) << "the list is zeroed first";
    EXPECT_EQ(list[0].reserved, 0);
}

TEST_F(PlaySceneGamePadTest, L2ClicksTheLeftButtonOncePerPress)
{
    ConnectPad();
    Vision::Testing::SetMousePosition(300, 200);
    Vision::Testing::SetPadControl(0, kL2, 1.0f);
    CursorFrame();
    const std::vector<OS::WindowMessage> press = Vision::Testing::TakeSentWindowMessages();
    ASSERT_EQ(press.size(), 1u);
    EXPECT_EQ(press[0].message, OS::kWmLButtonDown);
    EXPECT_EQ(press[0].wParam, OS::kMkLButton);
    EXPECT_EQ(press[0].lParam, OS::MakePointParam(300, 200));
    // L2 is still down, so a further frame must not send a second press.
    CursorFrame();
    EXPECT_TRUE(SentMessageIds().empty());
    Vision::Testing::SetPadControl(0, kL2, 0.0f);
    CursorFrame();
    // The release is followed by a mouse move, in that order.
    EXPECT_EQ(SentMessageIds(), (std::vector<uint32_t>{OS::kWmLButtonUp, OS::kWmMouseMove}));
    Vision::Testing::SetPadControl(0, kR2, 1.0f);
    CursorFrame();
    EXPECT_EQ(SentMessageIds(), std::vector<uint32_t>{OS::kWmRButtonDown});
}

// At full deflection the cursor moves 10 pixels a frame, from 100 to 110 across and from 100 to 90
// up. With L1 held the step shrinks to 1, hence 111.
TEST_F(PlaySceneGamePadTest, TheLeftStickMovesTheCursorAndL1SlowsIt)
{
    ConnectPad();
    Vision::Testing::SetMousePosition(100, 100);
    Vision::Testing::SetPadAxis(0, kLeftStickLeft, kLeftStickRight, 1.0f);
    Vision::Testing::SetPadAxis(0, 7, 8, -1.0f);
    CursorFrame();
    EXPECT_EQ(VInputManagerPC::GetMouse().GetX(), 110);
    EXPECT_EQ(VInputManagerPC::GetMouse().GetY(), 90);
    Vision::Testing::SetPadControl(0, 15, 1.0f); // L1
    CursorFrame();
    EXPECT_EQ(VInputManagerPC::GetMouse().GetX(), 111);
}

TEST_F(PlaySceneGamePadTest, TheWheelStepsAtMostOncePerFifthOfASecond)
{
    ConnectPad();
    Vision::Testing::SetPadAxis(0, kRightStickUp, kRightStickDown, 1.0f);
    std::vector<int16_t> deltas;
    // The first step comes at 1.0. The frames at 1.1 and 1.2 are still too early, 1.25 steps
    // again, and 1.3 is only 0.05 after that.
    for (const float time : {1.0f, 1.1f, 1.2f, 1.25f, 1.3f})
    {
        Vision::GetTimer()->SetTime(time);
        CursorFrame();
        for (const OS::WindowMessage& message : Vision::Testing::TakeSentWindowMessages())
            if (message.message == OS::kWmMouseWheel) deltas.push_back(static_cast<int16_t>(message.wParam >> 16));
    }
    EXPECT_EQ(deltas, (std::vector<int16_t>{-120, -120})) << "at 1.0 and 1.25";
}

// In cursor mode the key drops on the second frame although the button is still down, unlike a
// button in the world, which holds its key until it is released.
TEST_F(PlaySceneGamePadTest, StartInCursorModeRaisesTheUIModeKeyOncePerPress)
{
    ConnectPad();
    Vision::Testing::SetPadControl(0, kStart, 1.0f);
    CursorFrame();
    EXPECT_TRUE(Held(kKeyLeftAlt));
    CursorFrame();
    EXPECT_FALSE(Held(kKeyLeftAlt)) << "START counts on its press frame only";
}

TEST_F(PlaySceneGamePadTest, APadBindingIsCapturedWhenTheButtonsAreLetGo)
{
    COptionManager& options = COptionManager::GetInstance();
    ConnectPad();
    // The binding is emptied first, so that the value found at the end must come from the capture.
    options.GetKeyOption().SetPadBinding(4, PadKeyBinding{});
    options.BeginPadCapture(3, 4);
    // B is pressed in a frame of its own, before A, so that the order of pressing differs from the
    // trigger order, where A is 92 and B is 93.
    Vision::Testing::SetPadControl(0, 27, 1.0f); // B first
    CursorFrame();
    Vision::Testing::SetPadControl(0, kButtonA, 1.0f);
    CursorFrame();
    // Pressing a second button does not end the capture; it stays open until both have been
    // released, which lets a pair be entered one button at a time.
    EXPECT_TRUE(options.IsCapturingPadKey());
    Vision::Testing::SetPadControl(0, kButtonA, 0.0f);
    Vision::Testing::SetPadControl(0, 27, 0.0f);
    CursorFrame();
    EXPECT_FALSE(options.IsCapturingPadKey());
    EXPECT_EQ(options.GetKeyOption().GetPadBinding(4), (PadKeyBinding{PadKeyBinding::kKindButton, 93, 92, 0}))
        << "the button later in trigger order is the modifier, whichever came first";
    options.GetKeyOption().SetDefault();
}
} // namespace
