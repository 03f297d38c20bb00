#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class VisInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vision::Testing::ResetInput();
        OS::Testing::ResetWindow();
        VInputManagerPC::Update();
    }

    VKeyboardPC& keyboard = VInputManagerPC::GetKeyboard();
    VInputMap map{100, 2};
};

constexpr uint32_t kCodeF = 'F' + 127;

TEST_F(VisInputTest, SingleHitsAnswerInTheFrameOfThePressOnlyAndNeedTheirModifier)
{
    map.MapInputDeviceControlValueSingleHit(22, -1, keyboard, VInputModifier::kCtrl | kCodeF, 1);
    map.MapInputDeviceControlValue(16, -1, keyboard, VInputModifier::kShift | kCodeF, 0.2f);
    Vision::Testing::PressKey('F');
    EXPECT_EQ(map.GetTriggerState(22), 0) << "Ctrl is not held";
    Vision::Testing::ReleaseKey('F');

    Vision::Testing::PressKey(VGLK::kLeftCtrl);
    Vision::Testing::PressKey('F');
    EXPECT_EQ(map.GetTriggerState(22), 1);
    EXPECT_EQ(map.GetTriggerState(22), 1) << "asking again in the same frame";
    VInputManagerPC::Update();
    EXPECT_EQ(map.GetTriggerState(22), 0) << "still held, but the hit was last frame";
    EXPECT_EQ(map.GetTriggerState(16), 0);
    Vision::Testing::PressKey(VGLK::kRightShift);
    EXPECT_EQ(map.GetTriggerState(16), 1) << "a held mapping answers every frame";
}

TEST_F(VisInputTest, AlternativesAxesAndPads)
{
    VJoypad& pad = VInputManagerPC::GetPad(0);
    EXPECT_FALSE(pad.IsActive());
    Vision::Testing::ConnectPad(0, "Xbox Controller");
    EXPECT_EQ(pad.GetDeviceName(), "Xbox Controller");
    EXPECT_EQ(map.MapInputDeviceControlValue(0, -1, keyboard, 154, 0.2f), 0);
    EXPECT_EQ(map.MapInputDeviceControlValue(0, -1, VInputManagerPC::GetMouse(), 102, 0.2f), 1);
    EXPECT_EQ(map.MapInputDeviceControlValue(0, -1, pad, 3, 0.2f), -1) << "two alternatives only";
    EXPECT_EQ(map.MapInputDeviceControlAxis(84, -1, pad, 9, 10, 0.0f), 0);
    EXPECT_EQ(map.MapInputDeviceControlValue(100, -1, keyboard, 154, 0.2f), -1);

    Vision::Testing::PressMouseButton(1);
    EXPECT_EQ(map.GetTriggerState(0), 1);
    Vision::Testing::SetPadControl(0, 9, 0.5f);
    EXPECT_FLOAT_EQ(map.GetTrigger(84), -0.5f);
    EXPECT_EQ(map.GetTriggerState(84), -1);
    EXPECT_EQ(VInputManagerPC::GetPad(7).IsActive(), false);
}

// A device with nothing down is passed over by the map; a press and release within one frame, a wheel turn and
// a movement of the mouse still answer in their frame and no longer in the next.
TEST_F(VisInputTest, ATouchOfTheFrameAnswersUntilTheNextFrameAndAReleasedDeviceReadsZero)
{
    VMousePC& mouse = VInputManagerPC::GetMouse();
    map.MapInputDeviceControlValueSingleHit(1, -1, keyboard, kCodeF, 1);
    map.MapInputDeviceControlValue(2, -1, keyboard, kCodeF, 0.2f);
    map.MapInputDeviceControlValueSingleHit(3, -1, mouse, VMouseControl::kLeftButton, 1);
    map.MapInputDeviceControlValue(4, -1, mouse, VMouseControl::kWheelUp, 0.0f);
    map.MapInputDeviceControlValue(5, -1, mouse, VMouseControl::kMoveRight, 0.0f);
    struct Case
    {
        const char* what;
        void (*touch)();
        int32_t trigger;
        float inTheFrame;
        float held;
    };
    const Case cases[] = {
        {"a key pressed and released", [] { Vision::Testing::PressKey('F'); Vision::Testing::ReleaseKey('F'); }, 1,
         1.0f, 0.0f},
        {"a key pressed twice and released once",
         [] { Vision::Testing::PressKey('F'), Vision::Testing::PressKey('F'); Vision::Testing::ReleaseKey('F'); }, 2,
         0.0f, 0.0f},
        {"a key held", [] { Vision::Testing::PressKey('F'); }, 2, 1.0f, 1.0f},
        {"a button clicked", [] { Vision::PressMouseButton(0); Vision::ReleaseMouseButton(0); }, 3, 1.0f, 0.0f},
        {"the wheel turned", [] { Vision::Testing::TurnMouseWheel(120); }, 4, 1.0f, 0.0f},
        {"the mouse moved", [] { Vision::Testing::MoveMouse(0.25f, 0.0f); }, 5, 0.25f, 0.0f},
    };
    for (const Case& c : cases)
    {
        Vision::Testing::ResetInput();
        VInputManagerPC::Update();
        c.touch();
        EXPECT_FLOAT_EQ(map.GetTrigger(c.trigger), c.inTheFrame) << c.what;
        VInputManagerPC::Update();
        EXPECT_FLOAT_EQ(map.GetTrigger(c.trigger), c.held) << c.what << ", the next frame";
    }
    Vision::Testing::PressKey('G');
    EXPECT_EQ(map.GetTriggerState(2), 0) << "another key down does not read as F";
    keyboard.ReleaseAll();
    Vision::Testing::PressKey('F');
    EXPECT_EQ(map.GetTriggerState(2), 1) << "a key pressed again after every key was released";
}

// A press of every kind of device answers as this frame's in its frame only, also when frames with nothing
// pressed come between it and the next press.
TEST_F(VisInputTest, APressCountsInItsFrameOnlyOnEveryDevice)
{
    Vision::Testing::ConnectPad(0, "Pad");
    constexpr uint32_t kPadButton = 4;
    struct Case
    {
        const char* what;
        void (*press)();
        void (*release)();
        bool (*pressedThisFrame)();
    };
    const Case cases[] = {
        {"a key", [] { Vision::Testing::PressKey('F'); }, [] { Vision::Testing::ReleaseKey('F'); },
         [] { return VInputManagerPC::GetKeyboard().WasPressedThisFrame(kCodeF); }},
        {"a mouse button", [] { Vision::PressMouseButton(0); }, [] { Vision::ReleaseMouseButton(0); },
         [] { return VInputManagerPC::GetMouse().WasPressedThisFrame(VMouseControl::kLeftButton); }},
        {"a pad button", [] { Vision::Testing::SetPadControl(0, kPadButton, 1.0f); },
         [] { Vision::Testing::SetPadControl(0, kPadButton, 0.0f); },
         [] { return VInputManagerPC::GetPad(0).WasPressedThisFrame(kPadButton); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (int32_t round = 0; round < 2; ++round)
        {
            c.press();
            EXPECT_TRUE(c.pressedThisFrame()) << "round " << round;
            VInputManagerPC::Update();
            EXPECT_FALSE(c.pressedThisFrame()) << "round " << round << ", held into the next frame";
            c.release();
            VInputManagerPC::Update();
            VInputManagerPC::Update();
            EXPECT_FALSE(c.pressedThisFrame()) << "round " << round << ", released";
        }
    }
}

// A map is at rest while every device of its mappings is: a touch of a mapped device wakes it, one of a device it
// does not read (or no longer reads) does not.
TEST_F(VisInputTest, AMapIsAtRestWhileEveryDeviceOfItsMappingsIs)
{
    VMousePC& mouse = VInputManagerPC::GetMouse();
    EXPECT_TRUE(map.IsAtRest()) << "a map without mappings";
    map.MapInputDeviceControlValue(2, -1, keyboard, kCodeF, 0.2f);
    map.MapInputDeviceControlValue(5, -1, mouse, VMouseControl::kMoveRight, 0.0f);
    map.MapInputDeviceControlValue(6, -1, mouse, VMouseControl::kWheelUp, 0.0f);
    struct Case
    {
        const char* what;
        void (*touch)();
        bool atRest;
    };
    const Case cases[] = {
        {"nothing touched", [] {}, true},
        {"a key held", [] { Vision::Testing::PressKey('G'); }, false},
        {"a key pressed and released in the frame", [] { Vision::Testing::PressKey('G'); Vision::Testing::ReleaseKey('G'); }, false},
        {"the mouse moved", [] { Vision::Testing::MoveMouse(0.0f, 0.25f); }, false},
        {"the wheel turned", [] { Vision::Testing::TurnMouseWheel(-120); }, false},
        {"a pad the map does not read connected and pushed",
         [] { Vision::Testing::ConnectPad(0, "Pad"); Vision::Testing::SetPadControl(0, 3, 1.0f); }, true},
    };
    for (const Case& c : cases)
    {
        Vision::Testing::ResetInput();
        VInputManagerPC::Update();
        c.touch();
        EXPECT_EQ(map.IsAtRest(), c.atRest) << c.what;
    }
    map.UnmapTrigger(5);
    map.UnmapTrigger(6);
    Vision::Testing::ResetInput();
    VInputManagerPC::Update();
    Vision::Testing::MoveMouse(0.25f, 0.0f);
    EXPECT_TRUE(map.IsAtRest()) << "the mouse moved after its mappings were removed";
    Vision::Testing::PressKey('F');
    EXPECT_FALSE(map.IsAtRest()) << "the keyboard is still read";
    EXPECT_EQ(map.GetTriggerState(2), 1);
}

class WindowMessageRecorder : public IVisCallbackHandler_cl
{
public:
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        if (auto* message = dynamic_cast<VWindowsMessageDataObject*>(data))
            messages.push_back(message->m_message.message);
        if (auto* copy = dynamic_cast<VCopyDataMessageDataObject*>(data)) copies.push_back(copy->m_iByteCount);
    }
    std::vector<uint32_t> messages;
    std::vector<uint32_t> copies;
};

TEST_F(VisInputTest, WindowMessagesReachTheCallbacksAndLosingFocusReleasesKeys)
{
    WindowMessageRecorder handler;
    VInputCallbacks::OnPostTranslateMessage += &handler;
    VInputCallbacks::OnCopyDataMessage += &handler;
    const OS::WindowHandle peer = OS::Testing::CreatePeerWindow();
    Vision::Testing::PressKey('W');
    OS::Testing::SetWindowFocus(false);
    EXPECT_TRUE(OS::SendCopyData(OS::kMainWindow, peer, 2, {1, 2, 3}));
    OS::PostWindowMessage({OS::kWmClose, 0, 0, nullptr});

    EXPECT_FALSE(Vision::ProcessWindowMessages()) << "the close message was seen";
    EXPECT_EQ(handler.messages, (std::vector<uint32_t>{OS::kWmKillFocus, OS::kWmCopyData, OS::kWmClose}));
    EXPECT_EQ(handler.copies, (std::vector<uint32_t>{3}));
    EXPECT_FALSE(keyboard.IsKeyPressed('W'));
    EXPECT_FALSE(OS::HasWindowFocus());

    EXPECT_TRUE(OS::SendCopyData(peer, OS::kMainWindow, 3, {9}));
    EXPECT_EQ(OS::Testing::TakeReceivedCopyData(peer), (std::vector<OS::Testing::ReceivedCopyData>{{1, 3, {9}}}));
    OS::Testing::DestroyPeerWindow(peer);
    EXPECT_FALSE(OS::IsWindow(peer));
    EXPECT_FALSE(OS::SendCopyData(peer, OS::kMainWindow, 3, {9}));
    VInputCallbacks::OnPostTranslateMessage -= &handler;
    VInputCallbacks::OnCopyDataMessage -= &handler;
}
} // namespace

TEST(VisInputKeyNameTest, KeysAreNamedByTheirKeyCodes)
{
    const struct
    {
        int32_t keyCode;
        const char* name;
    } cases[] = {
        {'1' + kKeyCodeOffset, "1"}, {'Q' + kKeyCodeOffset, "Q"}, {VGLK::kF1 + kKeyCodeOffset, "F1"},
        {VGLK::kF1 + 11 + kKeyCodeOffset, "F12"}, {VGLK::kSpace + kKeyCodeOffset, "Space"}, {100, "Mouse Left"},
        {kKeyCodeOffset, ""}, {VGLK::kF1 + 12 + kKeyCodeOffset, ""}, {-5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VKeyboardPC::GetKeyName(c.keyCode), c.name) << c.keyCode;
}
