/*
 * Drives the riding, filming and room editing cameras frame by frame with simulated keys, mouse
 * and wheel, and checks the eye, angles and speeds that result. A common fixture resets the
 * engine's input and the physics module around each test, because both are shared by the whole
 * process. Its frame step begins an input frame, applies the input, updates the active modifiers
 * and then runs the queued ray casts, so a cast's hits reach the camera one frame later. The
 * fixture of each mode starts that mode in its setup, and the tests then read and set the
 * modifier's fields directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameClient/Camera/CameraBatchModifier.h"
#include "GameClient/Camera/CameraFilmingModifier.h"
#include "GameClient/Camera/CameraRidingModifier.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/GamePlugin/VPublicTransport_cl.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "tests/Camera/FollowCameraFixture.h"

namespace
{
using Testing::ExpectNear;
using Testing::kFrame;

constexpr int32_t kW = 'W';
constexpr int32_t kD = 'D';

// The camera modes other than following, each with the engine's input reset around it.
class CameraModesTest : public Testing::FollowCameraTest
{
protected:
    void SetUp() override
    {
        FollowCameraTest::SetUp();
        Vision::Testing::ResetInput();
        physics.Reset();
    }
    void TearDown() override
    {
        // A static member that outlives the camera. Some tests switch it on, and it would stay on
        // for whatever test runs next.
        CLogicCamera_cl::m_iMouseLook = 0;
        Vision::Testing::ResetInput();
        physics.Reset();
        FollowCameraTest::TearDown();
    }
    // One engine frame: the input frame begins, the mouse moves or the wheel turns, the camera updates and the
    // physics step runs the queued casts.
    void Frame(float dt, float mouseX = 0.0f, float mouseY = 0.0f, int32_t wheel = 0)
    {
        // The input frame has to begin before the mouse and wheel are moved, so that their
        // movement belongs to this frame.
        VInputManagerPC::Update();
        if (mouseX != 0.0f || mouseY != 0.0f) Vision::Testing::MoveMouse(mouseX, mouseY);
        if (wheel != 0) Vision::Testing::TurnMouseWheel(wheel);
        // The step goes straight to the modifiers, not through the engine's timer, and inactive
        // ones are skipped.
        for (CameraModifierBase_cl* modifier : camera->GetUpdateList())
            if (modifier->IsActive()) modifier->Update(dt);
        physics.RunQueuedRaycasts();
    }

    vHavokPhysicsModule& physics = vHavokPhysicsModule::GetInstance();
};

// ---- riding ----

class RidingCameraTest : public CameraModesTest
{
protected:
    void SetUp() override
    {
        CameraModesTest::SetUp();
        // The smart pointer keeps a reference of the test's own, so the route stays alive when a
        // test takes it from the rider and gives it back.
        route = new VPublicTransport_cl;
        route->SetCurLocation(kVehicle);
        followed->SetPublicTransportPath(route.GetPtr());
        riding = camera->GetModifierAs<CameraRidingModifier>(CAMERA_MODIFIER_RIDING);
        camera->StartRidingCamera(followed, kRow);
        riding->m_fScreenCenterX = 500.0f;
        riding->m_fScreenCenterY = 400.0f;
    }

    static constexpr hkvVec3 kVehicle{1000.0f, 0.0f, 0.0f};
    // Height 100, distance 400, no side offset, level, pitch bounds 10 and 40, mouse speed 30.
    static constexpr RideCameraRecord kRow{100, 400, 0, 0, 10, 40, 0, 30};
    VSmartPtr<VPublicTransport_cl> route;
    CameraRidingModifier* riding = nullptr;
};

TEST_F(RidingCameraTest, TheRowsValuesPlaceTheEyeBehindTheVehicleAndTheWheelCannotZoom)
{
    EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_RIDING);
    EXPECT_FALSE(lookAt->IsActive());
    Frame(kFrame);
    // 400 behind the vehicle at x 1000 is x 600, and 100 above it. The target has the same height,
    // so the view is level along +x.
    ExpectNear(camera->m_vEyePos, hkvVec3(600.0f, 0.0f, 100.0f));
    ExpectNear(camera->m_vTargetPos, hkvVec3(1000.0f, 0.0f, 100.0f));
    ExpectNear(camera->GetViewDirection(), hkvVec3(1.0f, 0.0f, 0.0f));
    // Both wheel directions are tried, so a distance that could change one way only would be
    // noticed too.
    for (const int32_t wheel : {120, -120, 120})
    {
        Frame(kFrame, 0.0f, 0.0f, wheel);
        EXPECT_FLOAT_EQ(riding->m_fDistance, 400.0f);
    }
}

TEST_F(RidingCameraTest, LookingFortyFiveDegreesAsideTurnsTheViewByHalfOfIt)
{
    riding->m_fYaw = 45.0f;
    Frame(kFrame);
    const hkvVec3 view = camera->GetViewDirection();
    // The absolute value leaves open to which side the view turns; 57.295776 converts radians to
    // degrees. A yaw of 45 must show as 22.5.
    EXPECT_NEAR(std::atan2(std::fabs(view.y), view.x) * 57.295776f, 22.5f, 0.01f);
    EXPECT_NEAR(view.z, 0.0f, 1e-4f);
}

TEST_F(RidingCameraTest, PitchStaysBetweenTheBoundsNegatedOrAsTheyStandWhenReversed)
{
    // Without mouse look the mouse movements below would not be taken as turning the camera.
    CLogicCamera_cl::m_iMouseLook = 1;
    struct Case
    {
        bool reversed;
        float afterDown;
        float afterUp;
    };
    // The row's bounds 10 and 40 mean -40 to -10 for a normal ride and 10 to 40 for a reversed
    // one. The starting pitch 0 lies outside both ranges, and a whole unit of mouse movement is
    // enough to run from one bound to the other.
    for (const Case& c : {Case{false, -10.0f, -40.0f}, Case{true, 10.0f, 40.0f}})
    {
        SCOPED_TRACE(c.reversed);
        riding->m_bReversed = c.reversed;
        riding->m_fPitch = 0.0f;
        Frame(kFrame, 0.0f, 1.0f);
        EXPECT_FLOAT_EQ(riding->m_fPitch, c.afterDown);
        Frame(kFrame, 0.0f, -1.0f);
        EXPECT_FLOAT_EQ(riding->m_fPitch, c.afterUp);
    }
    // Relies on the reversed case being last in the loop: the ride is still reversed here.
    Frame(kFrame);
    EXPECT_GT(camera->m_vEyePos.x, 1000.0f) << "a reversed ride puts the eye ahead of the vehicle";
}

TEST_F(RidingCameraTest, TheMouseSpeedRestartsFromRestAndReachesTheRowsSpeedInAFifthOfASecond)
{
    CLogicCamera_cl::m_iMouseLook = 1;
    // A frame without mouse movement keeps the speed at rest.
    Frame(0.05f);
    EXPECT_FLOAT_EQ(riding->m_fMouseSpeed, 0.0f);
    // 30 in 0.2 seconds is 150 per second, or 7.5 for a frame of 0.05. The repeated 30 shows that
    // the speed stops there.
    for (const float speed : {7.5f, 15.0f, 22.5f, 30.0f, 30.0f})
    {
        // The tiny movement serves just to count as the mouse being moved.
        Frame(0.05f, 0.001f, 0.0f);
        EXPECT_FLOAT_EQ(riding->m_fMouseSpeed, speed);
    }
}

TEST_F(RidingCameraTest, ARiderThatIsGoneOrHasNoRouteLeavesTheCameraWhereItWas)
{
    Frame(kFrame);
    const hkvVec3 eye = camera->m_vEyePos;
    // The vehicle moves far away, so a camera that still followed it would show a different eye.
    route->SetCurLocation(hkvVec3(0.0f, 5000.0f, 0.0f));
    followed->SetPublicTransportPath(nullptr);
    Frame(kFrame);
    EXPECT_EQ(camera->m_vEyePos, eye);
    // The route is given back, so from here the forgotten rider alone can hold the eye in place.
    followed->SetPublicTransportPath(route.GetPtr());
    camera->NotifyObjectsCleared();
    Frame(kFrame);
    EXPECT_EQ(camera->m_vEyePos, eye) << "a world change forgets the rider";
    EXPECT_EQ(riding->GetRider(), nullptr);
}

// ---- filming ----

class FilmingCameraTest : public CameraModesTest
{
protected:
    void SetUp() override
    {
        CameraModesTest::SetUp();
        filming = camera->GetModifierAs<CameraFilmingModifier>(CAMERA_MODIFIER_FILMING);
        UseLocalPlayer(false);
        // The filming camera takes its start from the eye, so the positions in the tests count
        // from zero.
        camera->m_vEyePos = hkvVec3();
        camera->StartFilmingCamera();
        filming->m_vAngles.x = -89.0f; // looking steeply down
        // One frame carries the steep angles into the view before a test moves the camera.
        Frame(kFrame);
    }
    CameraFilmingModifier* filming = nullptr;
};

TEST_F(FilmingCameraTest, WMovesLevelAtItsSpeedWhileTheWheelMovesAlongTheView)
{
    Vision::Testing::PressKey(kW);
    Frame(0.5f);
    // 0.5 seconds at 1000 per second, all of it along y: the pitch of -89 takes nothing from the
    // speed and adds no height.
    ExpectNear(filming->m_vPosition, hkvVec3(0.0f, 500.0f, 0.0f), 0.01f);
    // W is released so that the next movement comes from the wheel alone.
    Vision::Testing::ReleaseKey(kW);
    Frame(0.1f, 0.0f, 0.0f, 120);
    // One wheel step moves 100 along the view, and -100 x sin 89 degrees is about -99.98.
    EXPECT_NEAR(filming->m_vPosition.z, -100.0f * std::sin(89.0f / 57.295776f), 0.01f);
    EXPECT_EQ(camera->m_vEyePos, filming->m_vPosition);
}

TEST_F(FilmingCameraTest, CtrlWithShiftMovesFastAndTheMouseTurnsOnlyWithTheRightButton)
{
    Vision::Testing::PressKey(VGLK::kLeftCtrl);
    Vision::Testing::PressKey(VGLK::kLeftShift);
    Vision::Testing::PressKey(kD);
    Frame(0.1f);
    // 1000 in 0.1 seconds is ten times the speed of W alone.
    ExpectNear(filming->m_vPosition, hkvVec3(1000.0f, 0.0f, 0.0f), 0.01f);
    Vision::Testing::ResetInput();
    const hkvVec3 angles = filming->m_vAngles;
    // No button is held, so the same movement that turns the view below must leave the angles
    // alone.
    Frame(0.1f, 0.01f, 0.0f);
    EXPECT_EQ(filming->m_vAngles, angles);
    Vision::Testing::PressMouseButton(VMouseButton::kRight);
    Frame(0.1f, 0.01f, 0.0f);
    // 0.01 x 0.1 x 10000 = 10 degrees, taken off the angle.
    EXPECT_FLOAT_EQ(filming->m_vAngles.z, angles.z - 0.01f * 0.1f * 10000.0f);
}

// ---- room editing ----

class RoomCameraTest : public CameraModesTest
{
protected:
    void SetUp() override
    {
        CameraModesTest::SetUp();
        room = camera->GetModifierAs<CameraBatchModifier>(CAMERA_MODIFIER_BATCH);
        camera->StartBatchCamera(hkvVec3(), hkvVec3(-500, -500, 0), hkvVec3(500, 500, 300), 0.0f);
    }
    CameraBatchModifier* room = nullptr;
};

TEST_F(RoomCameraTest, ItStartsHighAboveTheRoomAndRefusesAMoveThatLeavesItsBoundsWhole)
{
    // The eye starts above the room's top of 300, so the box that limits the eye reaches higher
    // than the room itself.
    EXPECT_EQ(room->m_vEye, hkvVec3(0.0f, 0.0f, 1500.0f));
    EXPECT_EQ(room->m_vOrientation, hkvVec3(-80.0f, 0.0f, 0.0f));
    Frame(kFrame);
    Vision::Testing::PressKey(kW);
    Frame(0.1f);
    // Level and at full speed although the view points steeply down.
    ExpectNear(room->m_vEye, hkvVec3(0.0f, 100.0f, 1500.0f), 0.01f);
    Vision::Testing::PressKey(VGLK::kLeftCtrl);
    Vision::Testing::PressKey(kD);
    // W is still held, so this fast step goes ahead and aside at once. It is dropped whole: the
    // eye is not moved along one axis or stopped at the border.
    Frame(0.1f);
    {
        SCOPED_TRACE("1000 ahead and aside is outside");
        ExpectNear(room->m_vEye, hkvVec3(0.0f, 100.0f, 1500.0f), 0.01f);
    }
    Vision::Testing::ResetInput();
    room->m_vStartEye = hkvVec3(0.0f, 0.0f, 5000.0f);
    // Space takes the camera back to its start, which was just moved to a height outside the box.
    Vision::Testing::PressKey(VGLK::kSpace);
    Frame(kFrame);
    {
        SCOPED_TRACE("a start outside the box is refused");
        ExpectNear(room->m_vEye, hkvVec3(0.0f, 100.0f, 1500.0f), 0.01f);
    }
    Vision::Testing::ResetInput();
    // Steeper than straight down; the next frame brings it back to -89.
    room->m_vOrientation.x = -120.0f;
    Frame(kFrame);
    EXPECT_FLOAT_EQ(room->m_vOrientation.x, -89.0f);
}

TEST_F(RoomCameraTest, OnlyAHideableMeshInTheWayIsHiddenUntilTheCameraStops)
{
    // Both right under the eye, in the view's way to its target 100 units down the view.
    VisStaticMeshInstance_cl wall(hkvAlignedBBox(hkvVec3(-50, -50, 1440), hkvVec3(50, 50, 1460)), 0x21,
                                  {VisStaticMeshInstance_cl::SurfaceLook{}});
    VisStaticMeshInstance_cl solid(hkvAlignedBBox(hkvVec3(-50, -50, 1470), hkvVec3(50, 50, 1480)), 0x01,
                                   {VisStaticMeshInstance_cl::SurfaceLook{}});
    physics.AddStaticMesh(&wall);
    physics.AddStaticMesh(&solid);
    Frame(kFrame); // the cast is queued and runs
    EXPECT_TRUE(room->IsRaycastPending());
    Frame(kFrame); // its hits are taken
    EXPECT_EQ(wall.GetVisibleBitmask(), 0u);
    EXPECT_EQ(solid.GetVisibleBitmask(), VisStaticMeshInstance_cl::kGeometryVisibleBitmask);
    // Being hidden must not take the wall out of the casts, or it would flicker back into view.
    Frame(kFrame);
    Frame(kFrame);
    EXPECT_EQ(wall.GetVisibleBitmask(), 0u) << "still in the way";
    // The wall's 0x21 with 0x40 added. The reset must clear that bit again as well as show the
    // wall.
    wall.SetCollisionBitmask2(0x61);
    camera->ResetModifiers(false);
    EXPECT_EQ(wall.GetVisibleBitmask(), VisStaticMeshInstance_cl::kGeometryVisibleBitmask);
    EXPECT_EQ(wall.GetCollisionBitmask(), 0x21u);
    // The physics module holds pointers to the two meshes, which are destroyed at the end of this
    // test, before TearDown would reset it.
    physics.Reset();
}
} // namespace
