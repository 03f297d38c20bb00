/*
 * Checks how keys, mouse, wheel and pad turn and zoom the follow camera, by feeding simulated
 * input to the engine and reading back orientation and distance. Frame() drives one step: it opens
 * a new engine input frame, injects the mouse movement, then updates the look-at modifier. The
 * expected numbers rest on the class 0 defaults (distance 350 between 260 and 400, mouse speed
 * 0.3), camera sensitivity 2 and the fixture's 1000 x 800 screen. Options, simulated input and the
 * mouse-look flag are shared state, so the tear-down puts them back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/OS/Testing.h"
#include "tests/Camera/CurrentPlayScene.h"
#include "tests/Camera/FollowCameraFixture.h"
#include "tests/Support/InputControls.h"

namespace
{
using Testing::kFrame;
using Testing::Modifier;

// Engine keys of the built-in rotation bindings (key codes 155 to 158).
constexpr int32_t kPitchUpKey = 155 - kKeyCodeOffset;
constexpr int32_t kYawLeftKey = 157 - kKeyCodeOffset;
using Testing::kRightButton;

// The follow camera's input over the in-game panel; each frame starts a new engine input frame.
class FollowCameraInputTest : public Testing::FollowCameraTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first: it creates the camera, the modifier and the followed
        // character used below.
        FollowCameraTest::SetUp();
        Vision::Testing::ResetInput();
        options.GetKeyOption().SetDefault();
        panel->Initialize();
        panel->ToggleUIMode(false); // the play scene leaves the cursor mode the panel starts in
        // Class 0 loads the default settings. The orientation is set afterwards because loading
        // settings can replace the pitch; -20 leaves room to turn up and down.
        camera->SetFollowTarget(followed, 0, true);
        camera->SetOrientation(0.0f, 0.0f, -20.0f);
        lookAt->m_fScreenCenterX = 500.0f;
        lookAt->m_fScreenCenterY = 400.0f;
        // The map is built from the key bindings, so this follows SetDefault(); a test that
        // changes a binding has to build it again.
        lookAt->BuildInputMap();
    }

    // Options and the mouse-look flag outlive the test, so they return to sensitivity 2 and
    // inversion on. The base tear-down runs last, since it removes the camera that lookAt belongs
    // to.
    void TearDown() override
    {
        options.SetCameraSensitivity(2);
        options.SetUseCameraInversion(1);
        options.GetKeyOption().SetDefault();
        CLogicCamera_cl::m_iMouseLook = 0;
        Vision::Testing::ResetInput();
        panel->Deinitialize();
        FollowCameraTest::TearDown();
    }

    // One frame in which the mouse moves by (dx, dy) half-screens, or turns its wheel.
    void Frame(float dt, float dx = 0.0f, float dy = 0.0f, int32_t wheel = 0)
    {
        // The input frame starts before the movement is injected, so the movement belongs to the
        // frame that the modifier reads. Held keys and buttons carry over from frame to frame. A
        // dx of 0.1 is 0.1 x 500 = 50 pixels, a dy of 0.1 is 0.1 x 400 = 40.
        VInputManagerPC::Update();
        if (dx != 0.0f || dy != 0.0f) Vision::Testing::MoveMouse(dx, dy);
        if (wheel != 0) Vision::Testing::TurnMouseWheel(wheel);
        lookAt->Update(dt);
    }
    float Yaw() const { return camera->GetOrientation().x; }
    float Pitch() const { return camera->GetOrientation().z; }

    COptionManager& options = COptionManager::GetInstance();
    VSmartPtr<InGamePanel_cl> panel{new InGamePanel_cl("GameContainer.gfx")};
};

TEST_F(FollowCameraInputTest, RotationKeysTurnBySensitivityPerSecond)
{
    Vision::Testing::PressKey(kYawLeftKey);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(Yaw(), 15.0f);   // 15 degrees per second per step, sensitivity 2
    // The step falls to 15 x 1 x 0.5 = 7.5 degrees, and 15 + 7.5 = 22.5; taken as a plain 0 it
    // would turn nothing.
    options.SetCameraSensitivity(0); // counts as 1
    Frame(0.5f);
    EXPECT_FLOAT_EQ(Yaw(), 22.5f);
}

TEST_F(FollowCameraInputTest, InversionTurnsThePitchTheOtherWay)
{
    const struct
    {
        const char* name;
        int32_t inversion;
        bool key;
        float dy;
    } cases[] = {
        {"key, inversion on", 1, true, 0.0f},
        {"key, inversion off", 0, true, 0.0f},
        {"mouse up, inversion on", 1, false, -0.05f},
        {"mouse up, inversion off", 0, false, -0.05f},
    };
    // The pitch change of each case, compared in pairs after the loop: same input, opposite
    // inversion.
    float turned[4] = {};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        options.SetUseCameraInversion(c.inversion);
        camera->SetOrientation(0.0f, 0.0f, -20.0f);
        if (c.key) Vision::Testing::PressKey(kPitchUpKey);
        if (!c.key) Vision::Testing::PressMouseButton(kRightButton);
        Frame(0.1f, 0.0f, c.dy);
        Vision::Testing::ResetInput();
        turned[i] = Pitch() + 20.0f;
        // Without this check two cases that turn nothing would pass the comparison below, as 0
        // equals -0.
        EXPECT_NE(turned[i], 0.0f);
    }
    EXPECT_FLOAT_EQ(turned[0], -turned[1]);
    EXPECT_FLOAT_EQ(turned[2], -turned[3]);
    EXPECT_GT(turned[0], 0.0f); // pitch up looks up with inversion on
    EXPECT_GT(turned[2], 0.0f);
}

TEST_F(FollowCameraInputTest, TheMouseTurnsOnlyWhileLookingAroundOrWithTheRightButton)
{
    const struct
    {
        const char* name;
        int32_t mouseLook;
        bool rightButton;
        float dx;
        float yaw; // 0.5 x mouse speed 0.3 x 50 pixels, to the right turns negative
    } cases[] = {
        {"button held, no movement", 0, true, 0.0f, 0.0f},
        {"moved without the button", 0, false, 0.1f, 0.0f},
        {"moved with the button", 0, true, 0.1f, -7.5f},
        {"moved while looking around", 1, false, 0.1f, -7.5f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The first case holds the button; still held, it would turn the camera in the second,
        // which moves without it.
        Vision::Testing::ResetInput();
        camera->SetOrientation(0.0f, 0.0f, -20.0f);
        CLogicCamera_cl::m_iMouseLook = c.mouseLook;
        if (c.rightButton) Vision::Testing::PressMouseButton(kRightButton);
        Frame(0.1f, c.dx);
        EXPECT_FLOAT_EQ(Yaw(), c.yaw);
        EXPECT_FLOAT_EQ(Pitch(), -20.0f);
    }
}

TEST_F(FollowCameraInputTest, ALockedAxisIgnoresTheMouse)
{
    // The arguments say which axes may turn: false locks the yaw, true leaves the pitch free. The
    // mouse moves 50 pixels right and 40 down, and the pitch alone follows: -20 - 0.5 x 0.3 x 40 =
    // -26.
    camera->SetCameraRotationLocks(false, true);
    Vision::Testing::PressMouseButton(kRightButton);
    Frame(0.1f, 0.1f, 0.1f);
    EXPECT_EQ(camera->GetOrientation(), hkvVec3(0.0f, 0.0f, -26.0f)); // 40 pixels down
    // With both axes locked the same movement changes nothing, and the pitch stays at -26 instead
    // of being levelled.
    camera->SetCameraRotationLocks(false, false);
    Frame(0.1f, 0.1f, 0.1f);
    EXPECT_EQ(camera->GetOrientation(), hkvVec3(0.0f, 0.0f, -26.0f));
}

TEST_F(FollowCameraInputTest, TheMouseAcceleratesToItsLimitAfterAFifthOfASecond)
{
    lookAt->m_fMouseSpeedLimit = 0.5f;
    lookAt->m_fMouseSpeed = 0.3f;
    Vision::Testing::PressMouseButton(kRightButton);
    Frame(0.05f);
    EXPECT_FLOAT_EQ(lookAt->m_fMouseSpeed, 0.0f); // resting: the acceleration starts again
    // The speed grows by limit x dt / 0.2, here 0.5 x 0.05 / 0.2 = 0.125 a frame, and holds at 0.5
    // from the fourth frame on.
    for (const float speed : {0.125f, 0.25f, 0.375f, 0.5f, 0.5f})
    {
        Frame(0.05f, 0.01f);
        EXPECT_FLOAT_EQ(lookAt->m_fMouseSpeed, speed);
    }
}

// With nothing touched the camera neither turns nor zooms; a still mouse restarts the acceleration only while it
// looks around, as a still mouse under the held button does.
TEST_F(FollowCameraInputTest, UntouchedInputTurnsNothingAndRestartsTheAccelerationOnlyWhileLookingAround)
{
    lookAt->m_fMouseSpeedLimit = 0.5f;
    const struct
    {
        const char* name;
        int32_t mouseLook;
        float speed;
    } cases[] = {
        {"not looking around", 0, 0.3f},
        {"looking around", 1, 0.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Vision::Testing::ResetInput();
        CLogicCamera_cl::m_iMouseLook = c.mouseLook;
        // A known speed tells a restart (0) from a speed left alone (0.3).
        lookAt->m_fMouseSpeed = 0.3f;
        const float distance = lookAt->m_fDistance;
        Frame(0.1f);
        EXPECT_FLOAT_EQ(lookAt->m_fMouseSpeed, c.speed);
        EXPECT_FLOAT_EQ(Yaw(), 0.0f);
        EXPECT_FLOAT_EQ(Pitch(), -20.0f);
        EXPECT_FLOAT_EQ(lookAt->m_fDistance, distance);
    }
}

TEST_F(FollowCameraInputTest, AnInputTurnKeepsThePitchWithinItsLimits)
{
    // The pitch limits are -30 and 10. The last argument counts downwards, so 50 becomes a pitch
    // of -50.
    lookAt->SetFixedView(300.0f, 100.0f, 0.0f, -30.0f, 10.0f, 50.0f);
    EXPECT_FLOAT_EQ(Pitch(), -50.0f); // outside the limits until the next input turn
    Frame(0.1f);
    EXPECT_FLOAT_EQ(Pitch(), -50.0f);
    Vision::Testing::PressKey(kPitchUpKey);
    // The clamp is part of the turn: a short step up from -50 still ends below -30, so the pitch
    // jumps to the lower limit.
    Frame(0.1f);
    EXPECT_FLOAT_EQ(Pitch(), -30.0f);
    Frame(10.0f);
    EXPECT_FLOAT_EQ(Pitch(), 10.0f);
}

TEST_F(FollowCameraInputTest, TheWheelZoomsBetweenTheEndsByTheZoomBindings)
{
    const struct
    {
        const char* name;
        // As the cases show, 103 binds to wheel up and 104 to wheel down. Code 200 is a key, so
        // binding it leaves the wheel without that action.
        int32_t zoomIn, zoomOut;
        int32_t wheel;
        float distance;
    } cases[] = {
        {"built-in: wheel down zooms out", 103, 104, -120, 400.0f},
        {"built-in: wheel up zooms in", 103, 104, 120, 260.0f},
        {"zoom in on wheel down", 104, 200, -120, 260.0f},
        {"wheel up without a zoom-out wheel binding", 104, 200, 120, 350.0f},
        {"wheel up with zoom out on wheel up", 104, 103, 120, 400.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        options.GetKeyOption().SetKey(CKeyOption::kZoomIn, c.zoomIn, CKeyOption::kNoKey);
        options.GetKeyOption().SetKey(CKeyOption::kZoomOut, c.zoomOut, CKeyOption::kNoKey);
        // Changed bindings reach the camera through a rebuilt map. The zoom then goes back to 350,
        // because the case before may have left it at an end.
        lookAt->BuildInputMap();
        lookAt->ResetZoom();
        Frame(kFrame, 0.0f, 0.0f, c.wheel);
        EXPECT_FLOAT_EQ(lookAt->m_fDistance, c.distance);
        // The adjustment counts zooming in as positive: 350 - 260 = 90, but 350 - 400 = -50.
        EXPECT_FLOAT_EQ(lookAt->m_fZoomAdjust, 350.0f - c.distance);
    }
}

TEST_F(FollowCameraInputTest, ZoomKeysMoveFifteenUnitsAFrame)
{
    options.GetKeyOption().SetKey(CKeyOption::kZoomIn, 200, CKeyOption::kNoKey);
    lookAt->BuildInputMap();
    // Bindings hold key codes; the engine's keys lie kKeyCodeOffset lower. Held over two frames,
    // the key zooms in twice: 350 - 2 x 15 = 320.
    Vision::Testing::PressKey(200 - kKeyCodeOffset);
    Frame(kFrame);
    Frame(kFrame);
    EXPECT_FLOAT_EQ(lookAt->m_fDistance, 320.0f);
}

TEST_F(FollowCameraInputTest, InUIModeOnlyTheMouseTurns)
{
    panel->ToggleUIMode(true);
    // Outside UI mode this key would turn 15 degrees in half a second and the wheel would zoom in
    // to 260; here both are ignored.
    Vision::Testing::PressKey(kYawLeftKey);
    Frame(0.5f, 0.0f, 0.0f, 120);
    EXPECT_FLOAT_EQ(Yaw(), 0.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fDistance, 350.0f);
    Vision::Testing::ReleaseKey(kYawLeftKey);
    Vision::Testing::PressMouseButton(kRightButton);
    Frame(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(Yaw(), -7.5f);
}

TEST_F(FollowCameraInputTest, KeysTypedIntoATextFieldTurnNothing)
{
    // This local panel hides the fixture's member of the same name. It is made current by pointer,
    // so the last line clears that pointer before the panel goes out of scope.
    QuillmarshPanelBase_cl panel("TextPanel.gfx");
    SetCurrentPanel(&panel);
    panel.SetTextFocus(true);
    Vision::Testing::PressKey(kYawLeftKey);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(Yaw(), 0.0f);
    Vision::Testing::ReleaseKey(kYawLeftKey);
    Vision::Testing::PressMouseButton(kRightButton);
    Frame(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(Yaw(), -7.5f);
    SetCurrentPanel(nullptr);
}

TEST_F(FollowCameraInputTest, SwitchedOffInputReadsNothing)
{
    // Sets the modifier's input-off flag; the key press below would otherwise turn the camera by
    // 15 degrees.
    camera->EnableCameraInput(false);
    Vision::Testing::PressKey(kYawLeftKey);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(Yaw(), 0.0f);
}

TEST_F(FollowCameraInputTest, LookingAroundHoldsTheCursorAtTheCentre)
{
    CLogicCamera_cl::m_iMouseLook = 1;
    OS::Testing::SetWindowFocus(true);
    Vision::Testing::SetMousePosition(10, 20);
    Frame(kFrame);
    const VMousePC& mouse = VInputManagerPC::GetMouse();
    EXPECT_EQ(mouse.GetX(), 500);
    EXPECT_EQ(mouse.GetY(), 400);
}
} // namespace

namespace
{
// The pad controls behind the play scene's rotation and zoom actions (built-in bindings): the right stick and the
// two stick buttons.
using Testing::kLeftStickButton;
using Testing::kRightStickButton;
using Testing::kRightStickLeft;
using Testing::kRightStickUp;

// The follow camera while the pad drives the game: the current play scene's key map holds the pad.
class FollowCameraPadTest : public FollowCameraInputTest
{
protected:
    void SetUp() override
    {
        FollowCameraInputTest::SetUp();
        Testing::CurrentPlayScene& scene = Testing::CurrentPlayScene::MakeCurrent();
        scene.SetInputMap(std::make_unique<VInputMap>(100, 2));
        Vision::Testing::ConnectPad(0, "Wireless Controller");
        scene.ConfigureGamePad();
        // 0 means that the pad is in use and 1 that it is not, as the last case of the rotation
        // test shows.
        options.SetUseGamePad(0);
    }
    void TearDown() override
    {
        options.SetUseGamePad(1);
        Testing::CurrentPlayScene::End();
        FollowCameraInputTest::TearDown();
    }
};

TEST_F(FollowCameraPadTest, TheSceneRotationActionsTurnFasterInYawAndSlowerInPitch)
{
    const struct
    {
        const char* name;
        uint32_t control;
        bool yawKey;
        int32_t useGamePad;
        float yaw, pitch;
    } cases[] = {
        // Sensitivity 2: 30 degrees per second; half a second.
        {"stick left: 1.3 x 30", kRightStickLeft, false, 0, 19.5f, -20.0f},
        {"stick up: 0.6 x 30", kRightStickUp, false, 0, 0.0f, -11.0f},
        {"stick and the rotation key together", kRightStickLeft, true, 0, 34.5f, -20.0f},
        {"the pad is not in use", kRightStickLeft, false, 1, 0.0f, -20.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        options.SetUseGamePad(c.useGamePad);
        camera->SetOrientation(0.0f, 0.0f, -20.0f);
        Vision::Testing::SetPadControl(0, c.control, 1.0f);
        if (c.yawKey) Vision::Testing::PressKey(kYawLeftKey);
        // Stick and key add up: 1.3 x 30 x 0.5 = 19.5 and 30 x 0.5 = 15 make 34.5. The stick
        // pushed up gives 0.6 x 30 x 0.5 = 9, from -20 to -11.
        Frame(0.5f);
        EXPECT_FLOAT_EQ(Yaw(), c.yaw);
        EXPECT_FLOAT_EQ(Pitch(), c.pitch);
        Vision::Testing::SetPadControl(0, c.control, 0.0f);
        if (c.yawKey) Vision::Testing::ReleaseKey(kYawLeftKey);
    }
}

TEST_F(FollowCameraPadTest, TheSceneZoomActionsMoveFifteenUnitsAFrameWhenNothingElseZooms)
{
    const struct
    {
        const char* name;
        bool zoomIn, zoomOut;
        int32_t wheel;
        float change;
    } cases[] = {
        {"zoom in", true, false, 0, -15.0f},
        {"zoom out", false, true, 0, 15.0f},
        {"both cancel out", true, true, 0, 0.0f},
        {"the wheel wins", true, false, -120, 50.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        lookAt->ResetZoom();
        const float start = lookAt->m_fDistance;
        Vision::Testing::SetPadControl(0, kLeftStickButton, c.zoomIn ? 1.0f : 0.0f);
        Vision::Testing::SetPadControl(0, kRightStickButton, c.zoomOut ? 1.0f : 0.0f);
        // In the last case the pad's zoom-in is dropped, not added: the result is the wheel's own
        // 50 units out, from 350 to 400.
        Frame(kFrame, 0.0f, 0.0f, c.wheel);
        EXPECT_FLOAT_EQ(lookAt->m_fDistance, start + c.change);
    }
}
} // namespace
