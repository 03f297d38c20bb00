/*
 * Checks the logic camera: the order its modifiers run in, the switches between camera modes, and
 * what single modifiers do to the eye and target positions. Most tests use the follow camera
 * fixture, set the eye and target to known values, run ThinkFunction, UpdateModifiers or one
 * modifier's Update, and compare the result. Modifiers share the camera's eye, target and up
 * direction, and ApplyToEngineCamera carries these over to the engine camera. Two tests do without
 * the fixture, one creating the global main camera and one using a camera that was never
 * initialised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameClient/Camera/CameraFilmingModifier.h"
#include "GameClient/Camera/CameraRidingModifier.h"
#include "GameClient/Camera/CameraShake.h"
#include "GameClient/Camera/CameraStaticPosModifier.h"
#include "GameClient/Camera/CameraVisPathModifier.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisScreenMask_cl.h"
#include "Platform/Engine/VisFile.h"
#include "tests/Camera/FollowCameraFixture.h"
#include "tests/Support/CameraFiles.h"

namespace
{
using Testing::ExpectNear;
using Testing::kFollowed;
using Testing::kFrame;

using LogicCameraTest = Testing::FollowCameraTest;

// The slots whose modifier places the camera; a mode switch leaves exactly one of them on.
constexpr int32_t kPlacingSlots[] = {CAMERA_MODIFIER_LOOKAT_INPUT, CAMERA_MODIFIER_ANIMATION,
                                     CAMERA_MODIFIER_STATIC_POS,   CAMERA_MODIFIER_FILMING,
                                     CAMERA_MODIFIER_RIDING,       CAMERA_MODIFIER_BATCH};

// Returns the slots in the order of kPlacingSlots, so comparing with a one-element vector fails
// both when a second modifier stays on and when none is on. The camera has to be initialised,
// since each slot's modifier is used without a null check.
std::vector<int32_t> ActivePlacingSlots(const CLogicCamera_cl& camera)
{
    std::vector<int32_t> active;
    for (int32_t slot : kPlacingSlots)
        if (camera.GetModifier(slot)->IsActive()) active.push_back(slot);
    return active;
}

TEST_F(LogicCameraTest, TheModifiersRunStaticFilmingRoomFollowAnimationThenTheEffectsAndRidingLast)
{
    // Compares pointers, so both the order and the identity of the modifiers count. Later entries
    // see what earlier ones wrote: the shake, for example, comes after the modifiers for static,
    // filming, room, follow and animation shots, while riding comes after the shake.
    const std::vector<CameraModifierBase_cl*> expected = {
        camera->GetModifier(CAMERA_MODIFIER_STATIC_POS),   camera->GetModifier(CAMERA_MODIFIER_FILMING),
        camera->GetModifier(CAMERA_MODIFIER_BATCH),        camera->GetModifier(CAMERA_MODIFIER_LOOKAT_INPUT),
        camera->GetModifier(CAMERA_MODIFIER_ANIMATION),    camera->GetModifier(CAMERA_MODIFIER_COLLIDER_FADE),
        camera->GetModifier(CAMERA_MODIFIER_SHAKE),        camera->GetModifier(CAMERA_MODIFIER_VIS_PATH),
        camera->GetModifier(CAMERA_MODIFIER_SCREEN_FADE),  camera->GetModifier(CAMERA_MODIFIER_CLOSEUP),
        camera->GetModifier(CAMERA_MODIFIER_RIDING)};
    EXPECT_EQ(camera->GetUpdateList(), expected);
    // Slots 4, 5 and 14 hold no modifier, and a negative slot has to give null too rather than
    // read outside the slots.
    for (int32_t empty : {4, 5, 14, -1})
        EXPECT_EQ(camera->GetModifier(empty), nullptr) << empty;
    // Found by its slot although its own type is the base's 0; slot 0 is empty, so type 0 finds the first
    // modifier of that type in the update list, which is the same one.
    CameraModifierBase_cl* fixed = camera->GetModifier(CAMERA_MODIFIER_STATIC_POS);
    EXPECT_EQ(camera->GetModifier(0), fixed);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->GetType(), 0);
    EXPECT_EQ(fixed->GetPriority(), -1);
    const auto* shake = camera->GetModifierAs<CameraShake>(CAMERA_MODIFIER_SHAKE);
    EXPECT_FLOAT_EQ(shake->m_fPeriod, 0.0333f);
    EXPECT_FLOAT_EQ(shake->m_fAmplitude, 2.0f);
}

TEST_F(LogicCameraTest, ASuspendedFrameLeavesTheCameraAndTheEngineCameraAlone)
{
    // Gives the follow camera a character to move to, so an unchanged eye in the suspended frame
    // means that it did not run.
    camera->SetFollowTarget(followed, 0, true);
    VisContextCamera_cl* engineCamera = context->GetCamera();
    camera->m_vEyePos = hkvVec3(1, 2, 3);
    camera->m_vTargetPos = hkvVec3(1, 10, 3);
    camera->m_bSuspended = 1;
    camera->ThinkFunction();
    EXPECT_EQ(camera->m_vEyePos, hkvVec3(1, 2, 3));
    EXPECT_EQ(camera->m_vTargetPos, hkvVec3(1, 10, 3));
    // Still the starting position: the suspended frame skips the copy to the engine camera as well
    // as the modifiers.
    EXPECT_EQ(engineCamera->GetPosition(), hkvVec3());
    camera->m_bSuspended = 0;
    camera->ThinkFunction();
    EXPECT_NE(camera->m_vEyePos, hkvVec3(1, 2, 3)) << "the follow camera ran";
    EXPECT_EQ(engineCamera->GetPosition(), camera->m_vEyePos);
}

// The rotation is made again only when the look or the up direction changed, so each must turn the engine camera.
TEST_F(LogicCameraTest, TheEngineCameraFollowsEachChangeOfTheLookAndIsPutBackWhenTurnedElsewhere)
{
    // The rows build on each other, because the camera and the engine camera keep their state
    // between them. Each of the first four changes one input of the rotation, so their order must
    // stay as it is.
    VisContextCamera_cl* engineCamera = context->GetCamera();
    struct LookCase
    {
        const char* name;
        hkvVec3 eye;
        hkvVec3 target;
        hkvVec3 up;
        // Set only for the fifth row, which repeats the eye, target and up direction of the
        // fourth. Nothing in the look has changed there, so a check of the look alone would leave
        // the engine camera turned wrongly.
        bool turnedElsewhere = false;
    };
    const hkvVec3 zUp(0, 0, 1);
    const LookCase cases[] = {
        {"the first look", hkvVec3(0, 0, 0), hkvVec3(0, 10, 0), zUp},
        {"the target moves", hkvVec3(0, 0, 0), hkvVec3(10, 10, 0), zUp},
        {"the eye moves", hkvVec3(0, 0, 5), hkvVec3(10, 10, 0), zUp},
        {"the up direction tilts", hkvVec3(0, 0, 5), hkvVec3(10, 10, 0), hkvVec3(1, 0, 1)},
        {"a look that stands after the engine camera was turned elsewhere", hkvVec3(0, 0, 5), hkvVec3(10, 10, 0),
         hkvVec3(1, 0, 1), true},
        {"an empty look keeps the rotation", hkvVec3(3, 3, 3), hkvVec3(3, 3, 3), zUp},
    };
    // Declared outside the loop so that it carries the previous row's matrix into the last row,
    // where target minus eye is the zero vector and gives no direction to build a rotation from.
    hkvMat3 expected;
    for (const LookCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.turnedElsewhere) engineCamera->SetRotationMatrix(hkvMat3());
        camera->m_vEyePos = c.eye;
        camera->m_vTargetPos = c.target;
        camera->m_vUpDir = c.up;
        expected.setLookInDirectionMatrix(c.target - c.eye, c.up);
        camera->ApplyToEngineCamera();
        EXPECT_EQ(engineCamera->GetRotationMatrix(), expected);
        // The position is copied in every row, also in the last one, where the rotation stays but
        // the eye moves to (3, 3, 3).
        EXPECT_EQ(engineCamera->GetPosition(), c.eye);
    }
}

TEST_F(LogicCameraTest, EveryModeSwitchLeavesOnePlacingModifierOn)
{
    // Only the animation case needs this file. It lies under Camera/ while the case plays it as
    // plain Intro.CAM.
    Testing::WriteCameraAnimation(root, "Camera/Intro.CAM");
    Vision::File.AddDataDirectory(root.Path());
    struct Case
    {
        const char* name;
        void (*start)(CLogicCamera_cl&);
        int32_t slot;
        int32_t mode;
    };
    // Filming and room both report CAMERA_MODE_DIRECTED, so the mode alone cannot tell them apart;
    // the slot does. The lambdas capture nothing, which lets them convert to the plain function
    // pointer in Case.
    const Case kCases[] = {
        {"static", [](CLogicCamera_cl& c) { c.SetStaticCamera(hkvVec3(1, 2, 3), hkvVec3(4, 5, 6)); },
         CAMERA_MODIFIER_STATIC_POS, CAMERA_MODE_STATIC},
        {"filming", [](CLogicCamera_cl& c) { c.StartFilmingCamera(); }, CAMERA_MODIFIER_FILMING,
         CAMERA_MODE_DIRECTED},
        {"riding", [](CLogicCamera_cl& c) { c.StartRidingCamera(nullptr, RideCameraRecord{}); },
         CAMERA_MODIFIER_RIDING, CAMERA_MODE_RIDING},
        {"room", [](CLogicCamera_cl& c) { c.StartBatchCamera(hkvVec3(), hkvVec3(-9, -9, -9), hkvVec3(9, 9, 9), 0); },
         CAMERA_MODIFIER_BATCH, CAMERA_MODE_DIRECTED},
        {"animation",
         [](CLogicCamera_cl& c) { c.PlayCameraAnimation("Intro.CAM", hkvVec3(), 0.0f, 1.0f, 0.0f, nullptr, 0); },
         CAMERA_MODIFIER_ANIMATION, CAMERA_MODE_ANIMATION},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        c.start(*camera);
        EXPECT_EQ(ActivePlacingSlots(*camera), std::vector<int32_t>{c.slot});
        EXPECT_EQ(camera->m_iCameraMode, c.mode);
        // Called while another mode is active, so the look-at modifier must not start turning
        // back.
        camera->ReturnCameraBehind();
        EXPECT_FALSE(lookAt->m_bReturningBehind) << "only the follow mode returns behind";
        // Brings the camera back to follow mode, so each case starts from the same state and does
        // not depend on the one before it.
        camera->ResetModifiers(false);
        EXPECT_EQ(ActivePlacingSlots(*camera), std::vector<int32_t>{CAMERA_MODIFIER_LOOKAT_INPUT});
        EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_FOLLOW);
    }
    // The file system is shared with other tests. The checks above are EXPECTs, which do not leave
    // the function, so this line is reached even when a case fails.
    Vision::File.RemoveDataDirectory(root.Path());
}

// Uses no fixture because it creates the global main camera itself, and removes it again so that
// later tests do not find it.
TEST(LogicCameraCreationTest, TheMainCameraIsTheEntityMainCameraTurnedHalfRound)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_STREQ(camera->GetObjectKey(), "MainCamera");
    EXPECT_EQ(Vision::Game.SearchEntity("MainCamera"), camera);
    // The half turn is stored in the x component of the orientation, in degrees.
    EXPECT_EQ(camera->GetOrientation().x, 180.0f);
    EXPECT_EQ(camera->GetModifier(CAMERA_MODIFIER_SCREEN_FADE)->GetPriority(), 9);
    CLogicCamera_cl::RemoveMainCamera();
    EXPECT_EQ(CLogicCamera_cl::GetMainCamera(), nullptr);
}

TEST(LogicCameraWithoutModifiersTest, OnlyRidingSetsItsModeWithoutItsModifier)
{
    CLogicCamera_cl bare; // never initialised: no modifiers
    // Set by hand so that a call which wrongly changed the mode would show. Static, filming and
    // room need their modifier before they switch; riding writes the mode even without one.
    bare.m_iCameraMode = CAMERA_MODE_FOLLOW;
    bare.SetStaticCamera(hkvVec3(1, 2, 3), hkvVec3());
    bare.StartFilmingCamera();
    bare.StartBatchCamera(hkvVec3(), hkvVec3(), hkvVec3(), 0.0f);
    EXPECT_EQ(bare.m_iCameraMode, CAMERA_MODE_FOLLOW);
    bare.StartRidingCamera(nullptr, RideCameraRecord{});
    EXPECT_EQ(bare.m_iCameraMode, CAMERA_MODE_RIDING);
    EXPECT_EQ(bare.GetViewDirection(), hkvVec3(0.0f, 1.0f, 0.0f));
}

TEST_F(LogicCameraTest, TheFilmingCameraStartsAboveAndBehindTheLocalPlayerOrAtTheEye)
{
    auto* filming = camera->GetModifierAs<CameraFilmingModifier>(CAMERA_MODIFIER_FILMING);
    followed->SetPosition(hkvVec3(10, 20, 30)); // the local player's character
    camera->StartFilmingCamera();
    // The start is the player's position plus (0, -200, 100): 20 - 200 = -180 and 30 + 100 = 130.
    // The angles start at zero.
    EXPECT_EQ(filming->m_vPosition, hkvVec3(10, -180, 130));
    EXPECT_EQ(filming->m_vAngles, hkvVec3());
    // Without a local player there is nothing to stand behind, so the camera's current eye is
    // taken as it is, with no offset.
    UseLocalPlayer(false);
    camera->m_vEyePos = hkvVec3(7, 8, 9);
    camera->StartFilmingCamera();
    EXPECT_EQ(filming->m_vPosition, hkvVec3(7, 8, 9));
}

TEST_F(LogicCameraTest, TheStaticShotLooksFromItsEyeAtItsTargetFromTheNextFrame)
{
    auto* fixed = camera->GetModifierAs<CameraStaticPosModifier>(CAMERA_MODIFIER_STATIC_POS);
    // Turned on directly, without SetStaticCamera, so no shot has been given yet; the update then
    // overwrites the eye set below with the origin.
    fixed->SetActive(true);
    camera->m_vEyePos = hkvVec3(5, 5, 5);
    camera->UpdateModifiers();
    EXPECT_EQ(camera->m_vEyePos, hkvVec3()) << "activated alone it looks from the origin";
    camera->SetStaticCamera(hkvVec3(1, 2, 3), hkvVec3(4, 5, 6));
    camera->UpdateModifiers();
    EXPECT_EQ(camera->m_vEyePos, hkvVec3(1, 2, 3));
    EXPECT_EQ(camera->m_vTargetPos, hkvVec3(4, 5, 6));
}

TEST_F(LogicCameraTest, ThePathSlotNeverMovesTheCameraAndItsMaskStaysHidden)
{
    auto* path = camera->GetModifierAs<CameraVisPathModifier>(CAMERA_MODIFIER_VIS_PATH);
    ASSERT_NE(path->GetFadeMask(), nullptr);
    EXPECT_EQ(path->GetPriority(), CAMERA_MODIFIER_VIS_PATH);
    // The static shot gives the camera a known place, and its modifier runs before the path slot,
    // so a move made by the path would still be visible after the update.
    camera->SetStaticCamera(hkvVec3(1, 2, 3), hkvVec3(4, 5, 6));
    path->SetActive(true);
    camera->UpdateModifiers();
    EXPECT_EQ(camera->m_vEyePos, hkvVec3(1, 2, 3));
    EXPECT_EQ(camera->m_vTargetPos, hkvVec3(4, 5, 6));
    EXPECT_FALSE(path->GetFadeMask()->IsVisible());
}

// Axis 1 shakes along x, 2 along z, and both 0 and 3 along all three axes. Eye and target get the
// same offset, so the shake shifts the view without turning it.
TEST_F(LogicCameraTest, TheShakeFlipsItsSignEveryPeriodOnItsAxesAndStopsItself)
{
    auto* shake = camera->GetModifierAs<CameraShake>(CAMERA_MODIFIER_SHAKE);
    struct Case
    {
        int32_t axis;
        hkvVec3 unit;
    };
    for (const Case& c : {Case{1, {1, 0, 0}}, Case{2, {0, 0, 1}}, Case{0, {1, 1, 1}}, Case{3, {1, 1, 1}}})
    {
        SCOPED_TRACE(c.axis);
        // Replaces the default 0.0333 with a period that divides evenly: 0.4 s of shaking are four
        // periods of 0.1 s, one for each sign in the loop below.
        shake->m_fPeriod = 0.1f;
        shake->m_iAxis = c.axis;
        shake->Start(0.4f);
        for (const float sign : {1.0f, -1.0f, 1.0f, -1.0f})
        {
            // Put back before each checked update because the shake adds its offset to whatever
            // the camera holds.
            camera->m_vEyePos = hkvVec3(10, 20, 30);
            camera->m_vTargetPos = hkvVec3();
            // Half a period, so the check falls in the middle of a period, where rounding cannot
            // tip the sign over. The second, unchecked update completes the period.
            shake->Update(0.05f);
            ExpectNear(camera->m_vEyePos, hkvVec3(10, 20, 30) + c.unit * (2.0f * sign));
            ExpectNear(camera->m_vTargetPos, c.unit * (2.0f * sign));
            shake->Update(0.05f);
        }
        // Takes the total to 0.5 s, clearly past the 0.4 s given to Start.
        shake->Update(0.1f);
        EXPECT_FALSE(shake->IsActive()) << "the time is up";
    }
}

TEST_F(LogicCameraTest, RestoringTheDistanceByKind)
{
    camera->SetFollowTarget(followed, 0, true);
    // Adds 100 to the distance over one second: 350 becomes 450 after the update below.
    camera->ChangeCameraDistance(100.0f, 0.0f, 1.0f);
    lookAt->Update(1.0f);
    ASSERT_FLOAT_EQ(lookAt->m_fDistance, 450.0f);
    // Kind 5 is not one of the restoring kinds, so no transition may start.
    camera->RestoreCameraDistance(5);
    EXPECT_FALSE(lookAt->m_uFlags & CameraLookAtInputModifier::LOOKAT_DISTANCE_TRANSITION);
    camera->RestoreCameraDistance(0);
    // Half of the 0.01 s run covers half of the 100 units, 450 to 400. The next 0.006 s go past
    // the end, and the distance has to stop at 350 instead of overshooting.
    lookAt->Update(0.005f);
    EXPECT_NEAR(lookAt->m_fDistance, 400.0f, 1e-3f);
    lookAt->Update(0.006f);
    EXPECT_FLOAT_EQ(lookAt->m_fDistance, 350.0f) << "kind 0 runs back in a hundredth of a second";

    // One fixed distance (a ride row or a fixed view): kind 3 keeps a finite height.
    lookAt->SetFixedView(300.0f, 120.0f, 0.0f, -40.0f, 20.0f, 10.0f);
    lookAt->m_fZoomAdjust = 10.0f;
    camera->RestoreCameraDistance(3);
    lookAt->Update(1.0f);
    // 300 from the fixed view minus the zoom adjustment of 10, while the height stays at the 120
    // that was set.
    EXPECT_FLOAT_EQ(lookAt->m_fDistance, 290.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fHeight, 120.0f);
}

TEST_F(LogicCameraTest, AFollowedCharacterThatIsGoneLeavesTheCameraStanding)
{
    camera->SetFollowTarget(followed, 0, true);
    lookAt->Update(kFrame);
    const hkvVec3 eye = camera->m_vEyePos;
    objects.DestroyMyPlayer();
    // Clears the fixture's own pointer too, as the character it pointed to has just been
    // destroyed.
    followed = nullptr;
    EXPECT_EQ(lookAt->GetFollowTarget(), nullptr);
    lookAt->Update(kFrame);
    // With no target the update must neither touch the destroyed character nor move the eye, which
    // stays where the last followed frame put it.
    EXPECT_EQ(camera->m_vEyePos, eye);

    followed = objects.CreatePlayer(kFollowed, "me", 3, Testing::kLocalPlayerId, false, 0).GetPtr();
    camera->SetFollowTarget(followed, 0, false);
    // The new character still exists at this point, so the target is lost through the notification
    // itself and not because its object is gone.
    camera->NotifyObjectsCleared();
    EXPECT_EQ(lookAt->GetFollowTarget(), nullptr) << "a world change forgets the target";
}
} // namespace
