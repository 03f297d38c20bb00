/*
 * Checks how the look-at modifier places the camera's eye and target around the followed entity,
 * and how it loads class settings, zooms, blends and swings back. Typically a test sets a target
 * on the camera, steps the modifier with chosen frame times and compares its fields or the
 * camera's eye. The third argument of SetFollowTarget() decides whether the class's settings are
 * loaded; class 0 gives the defaults. At yaw 0 the camera faces +y. Timed changes are stepped to a
 * middle point and to their end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/VisPath_cl.h"
#include "tests/Camera/FollowCameraFixture.h"

namespace
{
using Testing::ExpectNear;
using Testing::FollowCameraTest;
using Testing::kFollowed;
using Testing::kFrame;
using Testing::Modifier;

// The eye lies 350 behind, 50 to the side and 135 above the followed origin. Yaw 90 faces -x, so
// behind becomes +x and the side +y, giving (350, 50, 135). Without a local player the eye is the
// same, but the target is the followed origin itself.
TEST_F(FollowCameraTest, TheDefaultOrbitSitsBehindBesideAndAboveTheFollowedEntity)
{
    const struct
    {
        const char* name;
        float yaw;
        bool player;
        float playerHeightOffset;
        hkvVec3 eye;    // relative to the followed origin
        hkvVec3 target; // relative to the followed origin
    } cases[] = {
        {"facing +y with a local player", 0.0f, true, 0.0f, {50.0f, -350.0f, 135.0f}, {50.0f, 0.0f, 135.0f}},
        {"facing +y without a player", 0.0f, false, 0.0f, {50.0f, -350.0f, 135.0f}, {0.0f, 0.0f, 0.0f}},
        {"turned to -x", 90.0f, true, 0.0f, {350.0f, 50.0f, 135.0f}, {0.0f, 50.0f, 135.0f}},
        {"a taller character", 0.0f, true, 20.0f, {50.0f, -350.0f, 155.0f}, {50.0f, 0.0f, 155.0f}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // This creates the followed character anew, so the target has to be set after it, with the
        // new pointer.
        UseLocalPlayer(c.player);
        GetSceneEnvironment().localPlayerCameraHeightOffset = [&c] { return c.playerHeightOffset; };
        camera->SetFollowTarget(followed, 0, true);
        camera->SetOrientation(c.yaw, 0.0f, 0.0f);
        lookAt->Update(kFrame);
        ExpectNear(camera->m_vEyePos, kFollowed + c.eye);
        ExpectNear(camera->m_vTargetPos, kFollowed + c.target);
        hkvVec3 view = c.target - c.eye;
        view.normalize();
        ExpectNear(camera->GetViewDirection(), view, 1e-5f);
        // Measured from eye to target: 350 with a local player, and about 378.5 without one, the
        // length of (50, 350, 135).
        EXPECT_NEAR(lookAt->m_fLastDistance, (c.target - c.eye).getLength(), 1e-3f);
    }
}

TEST_F(FollowCameraTest, WithoutATargetOrWhileInactiveTheCameraIsLeftAlone)
{
    // A marker position that the orbit would not give; finding it unchanged shows that Update()
    // left the eye alone.
    camera->m_vEyePos = hkvVec3(1.0f, 2.0f, 3.0f);
    lookAt->Update(kFrame);
    EXPECT_EQ(camera->m_vEyePos, hkvVec3(1.0f, 2.0f, 3.0f));
    camera->SetFollowTarget(followed, 0, true);
    lookAt->SetActive(false);
    lookAt->Update(kFrame);
    EXPECT_EQ(camera->m_vEyePos, hkvVec3(1.0f, 2.0f, 3.0f));
}

// Class 3 reads row 3000, and its alternative modes also row 3200: mode 1 takes height 70 and
// distance 150 from it, mode 2 height 60 and distance 250. That distance becomes both default and
// minimum. The maximum and the pitch values stay those of row 3000, while the side and cross-hair
// offsets become 0. The 9s in row 3200 would show up in the results if those fields were read.
TEST_F(FollowCameraTest, ClassRowsSetDistancesHeightsPitchAndOffsets)
{
    const struct
    {
        const char* name;
        int32_t classId;
        uint8_t altMode;
        float minDistance, maxDistance, distance, height, heightAtMax, heightAtMin, side, crossHair, pitch;
    } cases[] = {
        // Distance 300 lies a third of the way out, so the height is two thirds of the way to the near one.
        {"the class row", 3, 0, 200, 500, 300, 160, 120, 180, 30, -20, -15},
        {"alternative mode 1", 3, 1, 150, 500, 150, 70, 70, 70, 0, 0, -15},
        {"alternative mode 2", 3, 2, 250, 500, 250, 60, 60, 60, 0, 0, -15},
        {"no alternative row", 4, 1, 300, 400, 350, 100, 100, 100, 20, 12, -10},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        general.m_byAltCameraMode = c.altMode;
        camera->SetOrientation(33.0f, 0.0f, 0.0f);
        camera->SetFollowTarget(followed, c.classId, true);
        EXPECT_EQ(lookAt->GetFollowTarget(), followed);
        EXPECT_FLOAT_EQ(lookAt->m_fMinDistance, c.minDistance);
        EXPECT_FLOAT_EQ(lookAt->m_fMaxDistance, c.maxDistance);
        EXPECT_FLOAT_EQ(lookAt->m_fDefaultDistance, c.distance);
        EXPECT_FLOAT_EQ(lookAt->m_fDistance, c.distance);
        EXPECT_FLOAT_EQ(lookAt->m_fHeight, c.height);
        EXPECT_FLOAT_EQ(lookAt->m_fHeightAtMaxDistance, c.heightAtMax);
        EXPECT_FLOAT_EQ(lookAt->m_fHeightAtMinDistance, c.heightAtMin);
        EXPECT_FLOAT_EQ(lookAt->m_fSideOffset, c.side);
        EXPECT_FLOAT_EQ(camera->m_fCrossHairOffset, c.crossHair);
        // The row holds pitch angles as positive numbers: 60 down becomes a minimum of -60, 40 up
        // a maximum of 40, and an initial 15 looks down at -15.
        EXPECT_FLOAT_EQ(lookAt->m_fPitchMin, c.classId == 3 ? -60.0f : -50.0f);
        EXPECT_FLOAT_EQ(lookAt->m_fPitchMax, c.classId == 3 ? 40.0f : 30.0f);
        EXPECT_EQ(camera->GetOrientation(), hkvVec3(33.0f, 0.0f, c.pitch));
    }
}

TEST_F(FollowCameraTest, ClassZeroOrAMissingRowResetsEverythingButCollision)
{
    for (const int32_t classId : {0, 9})
    {
        SCOPED_TRACE(classId);
        camera->SetFollowTarget(followed, 3, true);
        // These values move the state away from the defaults, so the checks below show a real
        // reset.
        lookAt->m_uFlags = 0xFF;
        lookAt->m_fMouseSpeed = 2.0f;
        lookAt->SetCameraDistance(450.0f);
        camera->SetFollowTarget(followed, classId, true);
        EXPECT_EQ(lookAt->m_uFlags, Modifier::LOOKAT_COLLISION);
        EXPECT_FLOAT_EQ(lookAt->m_fDistance, 350.0f);
        EXPECT_FLOAT_EQ(lookAt->m_fMinDistance, 260.0f);
        EXPECT_FLOAT_EQ(lookAt->m_fMaxDistance, 400.0f);
        EXPECT_FLOAT_EQ(lookAt->m_fHeight, 135.0f);
        EXPECT_FLOAT_EQ(lookAt->m_fSideOffset, 50.0f);
        EXPECT_FLOAT_EQ(lookAt->m_fMouseSpeed, 0.3f);
        EXPECT_FALSE(lookAt->m_bScriptDistanceRunning);
    }
}

TEST_F(FollowCameraTest, WithoutLoadingClassSettingsOnlyTheTargetChanges)
{
    // Loads class 3 without an entity, for a maximum distance of 500. The second call passes class
    // 0 with false, so nothing is loaded; a load would set the maximum to 400 and clear the
    // input-off flag.
    camera->SetFollowTarget(nullptr, 3, true);
    lookAt->m_uFlags |= Modifier::LOOKAT_INPUT_OFF;
    camera->SetFollowTarget(followed, 0, false);
    EXPECT_EQ(lookAt->GetFollowTarget(), followed);
    EXPECT_FLOAT_EQ(lookAt->m_fMaxDistance, 500.0f);
    EXPECT_TRUE(lookAt->m_uFlags & Modifier::LOOKAT_INPUT_OFF);
}

TEST_F(FollowCameraTest, EqualZoomEndsNeverMoveTheHeight)
{
    // Row 5000 has 300 as default, minimum and maximum distance. A range of 0 gives no fraction to
    // interpolate with, so the height is the one for the maximum distance, 100, not the 200 for
    // the minimum.
    camera->SetFollowTarget(followed, 5, true);
    EXPECT_FLOAT_EQ(lookAt->m_fHeight, 100.0f);
    lookAt->m_fDistance = 280.0f;
    camera->ResetCameraZoom();
    EXPECT_FLOAT_EQ(lookAt->m_fDistance, 300.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fHeight, 100.0f);

    lookAt->SetFixedView(500.0f, 80.0f, 10.0f, -20.0f, 20.0f, 12.0f);
    lookAt->m_fHeightAtMinDistance = 300.0f;
    lookAt->ResetZoom();
    EXPECT_FLOAT_EQ(lookAt->m_fHeight, 80.0f);
    EXPECT_FLOAT_EQ(camera->GetOrientation().z, -12.0f);
}

// Class 3 goes from height 180 at distance 200 to 120 at 500. The height offset is 0 at the near
// end and its full 40 at the far end.
TEST_F(FollowCameraTest, TheZoomHeightFollowsTheDistanceBetweenTheEnds)
{
    camera->SetFollowTarget(followed, 3, true);
    lookAt->m_fDefaultDistance = 500.0f;
    lookAt->m_fHeightOffset = 40.0f;
    lookAt->ResetZoom();
    EXPECT_FLOAT_EQ(lookAt->m_fHeight, 120.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fCurrentHeightOffset, 40.0f);
    lookAt->m_fDefaultDistance = 200.0f;
    lookAt->ResetZoom();
    EXPECT_FLOAT_EQ(lookAt->m_fHeight, 180.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fCurrentHeightOffset, 0.0f);
}

TEST_F(FollowCameraTest, AScriptDistanceRunsHalfASecondOnlyWhenItChanges)
{
    camera->SetFollowTarget(followed, 0, true);
    // This call stores 350 - 400 = -50 as the zoom adjustment, but starts no run and leaves the
    // distance at 350.
    lookAt->SetCameraDistance(400.0f);
    EXPECT_FALSE(lookAt->m_bScriptDistanceRunning);
    EXPECT_FLOAT_EQ(lookAt->m_fZoomAdjust, -50.0f);

    lookAt->SetCameraDistance(450.0f);
    lookAt->SetCameraHeightOffset(30.0f);
    ASSERT_TRUE(lookAt->m_bScriptDistanceRunning);
    // Half of the half second: the distance is (350 + 450) / 2 = 400 and the height offset 30 / 2
    // = 15. The goal of 450 lies beyond the maximum of 400, so a script distance is not held to
    // the zoom range.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(lookAt->m_fDistance, 400.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fCurrentHeightOffset, 15.0f);
    Frames(1, 0.26f);
    EXPECT_FALSE(lookAt->m_bScriptDistanceRunning);
    EXPECT_FLOAT_EQ(lookAt->m_fScriptDistanceTime, 0.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fDistance, 450.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fCurrentHeightOffset, 30.0f);

    lookAt->ResetCameraDistance();
    EXPECT_TRUE(lookAt->m_bScriptDistanceRunning);
    Frames(1, 0.6f);
    EXPECT_FLOAT_EQ(lookAt->m_fDistance, 350.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fCurrentHeightOffset, 0.0f);
}

TEST_F(FollowCameraTest, ADistanceChangeRunsOverItsDuration)
{
    camera->SetFollowTarget(followed, 0, true);
    camera->ChangeCameraDistance(100.0f, 0.0f, 1.0f);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(lookAt->m_fDistance, 400.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fHeight, 135.0f);
    // A second change replaces the running one and starts from where that stands: the distance
    // stays at 400 instead of going on to 450, and the height runs from 135 through 117.5 to 100.
    camera->ChangeCameraDistance(0.0f, -35.0f, 1.0f);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(lookAt->m_fHeight, 117.5f);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(lookAt->m_fDistance, 400.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fHeight, 100.0f);
    EXPECT_FALSE(lookAt->m_uFlags & Modifier::LOOKAT_DISTANCE_TRANSITION);
}

TEST_F(FollowCameraTest, RestoringTheDistanceRunsBackByItsKind)
{
    camera->SetFollowTarget(followed, 0, true);
    camera->ChangeCameraDistance(100.0f, 20.0f, 1.0f);
    Frames(1, 1.0f);
    ASSERT_FLOAT_EQ(lookAt->m_fDistance, 450.0f);

    // Kind 5 starts nothing. Kind 0 runs back in 0.01 s, and kind 2 further down restores at once,
    // without a transition.
    camera->RestoreCameraDistance(5);
    EXPECT_FALSE(lookAt->m_uFlags & Modifier::LOOKAT_DISTANCE_TRANSITION);
    camera->RestoreCameraDistance(0);
    EXPECT_FLOAT_EQ(lookAt->m_fTransDuration, 0.01f);
    Frames(1, 0.01f);
    EXPECT_FLOAT_EQ(lookAt->m_fDistance, 350.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fHeight, 135.0f);
    EXPECT_FALSE(lookAt->m_uFlags & Modifier::LOOKAT_DISTANCE_TRANSITION);

    camera->ChangeCameraDistance(0.0f, 30.0f, 1.0f);
    Frames(1, 1.0f);
    camera->RestoreCameraDistance(2);
    EXPECT_FLOAT_EQ(lookAt->m_fHeight, 135.0f);
    EXPECT_FALSE(lookAt->m_uFlags & Modifier::LOOKAT_DISTANCE_TRANSITION);
}

TEST_F(FollowCameraTest, RestoringTheZoomedDistanceTakesItsHeightBetweenTheEnds)
{
    camera->SetFollowTarget(followed, 3, true);
    lookAt->m_fZoomAdjust = 100.0f; // default 300 zoomed in to 200, the nearest end
    // Kind 3 aims at the default less the zoom adjustment, 300 - 100 = 200, and at the class's
    // height there, 180. No frame is run; the test reads the transition's goal.
    camera->RestoreCameraDistance(3);
    EXPECT_FLOAT_EQ(lookAt->m_fTransToDistance, 200.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fTransToHeight, 180.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fTransDuration, 0.0f); // the last change's duration stays

    lookAt->SetFixedView(300.0f, 90.0f, 0.0f, -20.0f, 20.0f, 0.0f);
    lookAt->m_fZoomAdjust = 50.0f;
    camera->RestoreCameraDistance(3);
    EXPECT_FLOAT_EQ(lookAt->m_fTransToDistance, 250.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fTransToHeight, 90.0f);
}

TEST_F(FollowCameraTest, InputAndRotationLocksAreFlagsOfTheFollowCamera)
{
    camera->EnableCameraInput(false);
    EXPECT_TRUE(lookAt->m_uFlags & Modifier::LOOKAT_INPUT_OFF);
    camera->EnableCameraInput(true);
    EXPECT_FALSE(lookAt->m_uFlags & Modifier::LOOKAT_INPUT_OFF);

    camera->SetOrientation(10.0f, 0.0f, -25.0f);
    // Here false locks an axis. Locking both keeps the orientation, but a locked pitch with a free
    // yaw is levelled to 0.
    camera->SetCameraRotationLocks(false, false);
    EXPECT_EQ(lookAt->m_uFlags & (Modifier::LOOKAT_YAW_LOCKED | Modifier::LOOKAT_PITCH_LOCKED),
              Modifier::LOOKAT_YAW_LOCKED | Modifier::LOOKAT_PITCH_LOCKED);
    EXPECT_EQ(camera->GetOrientation(), hkvVec3(10.0f, 0.0f, -25.0f));
    camera->SetCameraRotationLocks(true, false);
    EXPECT_EQ(lookAt->m_uFlags & (Modifier::LOOKAT_YAW_LOCKED | Modifier::LOOKAT_PITCH_LOCKED),
              Modifier::LOOKAT_PITCH_LOCKED);
    EXPECT_EQ(camera->GetOrientation(), hkvVec3(10.0f, 0.0f, 0.0f));
}

// The camera enters first person at a shorter distance than it leaves it, so the result depends on
// the step before: 30 is first person after 15, but not after 45. The steps have to run in this
// order, and a new fixed view must not clear the state.
TEST_F(FollowCameraTest, TooCloseTheCameraLooksFromTheFollowedPointUntilItIsFarEnough)
{
    camera->SetFollowTarget(followed, 0, true);
    const struct
    {
        float distance;
        bool firstPerson;
    } steps[] = {{25.0f, false}, {15.0f, true}, {30.0f, true}, {40.0f, true}, {45.0f, false}, {30.0f, false}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.distance);
        lookAt->SetFixedView(step.distance, 100.0f, 0.0f, -30.0f, 30.0f, 0.0f);
        lookAt->Update(kFrame);
        EXPECT_EQ(lookAt->m_bFirstPerson, step.firstPerson);
        // Facing +y: the orbit's look-at point is the followed point raised by the height.
        const hkvVec3 followedPoint = kFollowed + hkvVec3(0.0f, 0.0f, 100.0f);
        // In first person the eye stands 20 ahead of the followed point and the target 40 ahead,
        // whatever the distance.
        const hkvVec3 eye = step.firstPerson ? followedPoint + hkvVec3(0.0f, 20.0f, 0.0f)
                                             : followedPoint - hkvVec3(0.0f, step.distance, 0.0f);
        ExpectNear(camera->m_vEyePos, eye);
        ExpectNear(camera->m_vTargetPos, step.firstPerson ? followedPoint + hkvVec3(0.0f, 40.0f, 0.0f) : followedPoint);
    }
}

TEST_F(FollowCameraTest, ReturningBehindSwingsTheEyeRoundAndTurnsCameraAndPlayer)
{
    followed->SetDestYawMode(5.0f, 1);
    camera->SetFollowTarget(followed, 0, true);
    camera->SetOrientation(30.0f, 0.0f, 0.0f);
    lookAt->Update(kFrame);
    const hkvVec3 start = camera->m_vEyePos;
    camera->ReturnCameraBehind();
    ASSERT_TRUE(lookAt->m_bReturningBehind);
    camera->ReturnCameraBehind(); // a running swing is not started again
    ASSERT_EQ(lookAt->GetReturnPath()->GetPathNodeCount(), 4);
    EXPECT_TRUE(lookAt->GetReturnPath()->GetPathNode(0).isEqual(start, 1e-3f));

    // Two steps of 0.1 s complete the swing: after the first the eye is well off its start, after
    // the second the yaw has gone from 30 to 30 + 180 = 210.
    lookAt->Update(0.1f);
    EXPECT_TRUE(lookAt->m_bReturningBehind);
    EXPECT_GT(camera->m_vEyePos.getDistanceTo(start), 100.0f);
    EXPECT_NEAR(followed->GetDestYaw(), 5.0f, 1e-3f) << "the player turns only when the swing ends";
    lookAt->Update(0.1f);
    EXPECT_FALSE(lookAt->m_bReturningBehind);
    EXPECT_NEAR(camera->GetOrientation().x, 210.0f, 1e-3f);
    // The local player's character turns to the camera's new yaw in the camera-return mode (2), in which a
    // player turns at once.
    EXPECT_NEAR(followed->GetDestYaw(), 210.0f, 1e-3f);
    EXPECT_NEAR(followed->GetYaw(), 210.0f, 1e-3f);
    // Behind: the eye sits mirrored through the followed point, side and all.
    const hkvVec3 raise(0.0f, 0.0f, 135.0f);
    // Without the height of 135, what remains is the offset from the followed point, which half a
    // turn negates.
    ExpectNear(camera->m_vEyePos - kFollowed - raise, -(start - kFollowed - raise));
}

TEST_F(FollowCameraTest, SwitchingTheInputCameraHandsOverToTheAnimation)
{
    CameraModifierBase_cl* animation = camera->GetModifier(CAMERA_MODIFIER_ANIMATION);
    ASSERT_NE(animation, nullptr);
    camera->SetInputCameraEnabled(false);
    EXPECT_FALSE(lookAt->IsActive());
    EXPECT_TRUE(animation->IsActive());
    camera->SetInputCameraEnabled(true);
    EXPECT_TRUE(lookAt->IsActive());
    EXPECT_FALSE(animation->IsActive());
}

TEST_F(FollowCameraTest, OnlyTheFollowModeReturnsBehind)
{
    camera->SetFollowTarget(followed, 0, true);
    camera->m_iCameraMode = CAMERA_MODE_STATIC;
    camera->ReturnCameraBehind();
    EXPECT_FALSE(lookAt->m_bReturningBehind);
    // The new character has the same id, by which it is looked up, so the target is not set again.
    // The 0.25 s step is longer than the whole swing.
    UseLocalPlayer(false);
    camera->m_iCameraMode = CAMERA_MODE_FOLLOW;
    camera->ReturnCameraBehind();
    lookAt->Update(0.25f);
    EXPECT_FALSE(lookAt->m_bReturningBehind);
    EXPECT_FLOAT_EQ(camera->GetOrientation().x, 0.0f); // without a local player the yaw stays
}

// Measures a view blend by the eye alone. The orbit keeps its shape when the entity jumps 1000
// along x, so the blend ends at the old eye plus the span.
class ViewBlendTest : public FollowCameraTest
{
protected:
    // One frame at the start, then the entity jumps by the span: the blend runs from the old view to the new.
    void StartBlend()
    {
        camera->SetFollowTarget(followed, 0, true);
        lookAt->Update(kFrame);
        from = camera->m_vEyePos;
        lookAt->StartViewBlend(1.0f);
        followed->SetPosition(kFollowed + kSpan);
        live = from + kSpan;
    }
    float Progress() const { return (camera->m_vEyePos - from).getLength() / kSpan.getLength(); }

    const hkvVec3 kSpan{1000.0f, 0.0f, 0.0f};
    hkvVec3 from;
    hkvVec3 live;
};

// An even blend of one second would stand at 0.35 here; being past 0.5 shows that it moves faster
// early on.
TEST_F(ViewBlendTest, ItIsHalfWayWithinTheFirstThirdOfItsTime)
{
    StartBlend();
    Frames(21); // 0.35 s
    EXPECT_GT(Progress(), 0.5f);
    EXPECT_TRUE(lookAt->m_uFlags & Modifier::LOOKAT_VIEW_BLEND);
}

// After 30 s, thirty times the duration, the flag is still set and the blend time still below 1:
// small steps close in on the end without reaching it. Code must not wait for the flag to clear.
TEST_F(ViewBlendTest, AtSixtyFramesItSettlesOnTheLiveOrbitWithoutEnding)
{
    StartBlend();
    Frames(60 * 30);
    EXPECT_TRUE(lookAt->m_uFlags & Modifier::LOOKAT_VIEW_BLEND);
    EXPECT_LT(lookAt->m_fBlendTime, 1.0f);
    ExpectNear(camera->m_vEyePos, live, kSpan.getLength() * 1e-6f + 2.5e-4f);
}

TEST_F(ViewBlendTest, OneStepOfHalfItsTimeEndsIt)
{
    StartBlend();
    // A single step of half the duration does finish the blend, so its progress depends on the
    // step size and not just on the time passed.
    Frames(1, 0.5f);
    EXPECT_FALSE(lookAt->m_uFlags & Modifier::LOOKAT_VIEW_BLEND);
    EXPECT_FLOAT_EQ(lookAt->m_fBlendDuration, 0.0f);
    ExpectNear(camera->m_vEyePos, live);
}

TEST_F(FollowCameraTest, AFieldOfViewChangeOfNoDurationTakesAHundredthOfASecond)
{
    // OnObjectsCleared() takes the context's present field of view as the default, to which
    // RestoreFov() later returns.
    context->SetFOV(80.0f, 0.0f);
    lookAt->OnObjectsCleared();
    EXPECT_FLOAT_EQ(lookAt->m_fDefaultFov, 80.0f);
    // Clearing the objects forgot the target; the next world's character is followed anew.
    camera->SetFollowTarget(followed, 0, true);
    // The duration of 0 is raised to 0.01 s, so 0.005 s is half way, (80 + 60) / 2 = 70, and 0.011
    // s is past the end, at 60.
    lookAt->StartFovTransition(60.0f, 0.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fFovDuration, 0.01f);
    Frames(1, 0.005f);
    EXPECT_NEAR(context->GetFOVX(), 70.0f, 1e-3f);
    Frames(1, 0.006f);
    EXPECT_FLOAT_EQ(context->GetFOVX(), 60.0f);
    EXPECT_FALSE(lookAt->m_uFlags & Modifier::LOOKAT_FOV_TRANSITION);

    lookAt->RestoreFov();
    EXPECT_FLOAT_EQ(lookAt->m_fFovDuration, 0.01f);
    Frames(1, 0.005f);
    EXPECT_NEAR(context->GetFOVX(), 70.0f, 1e-3f);
    Frames(1, 0.005f);
    EXPECT_FLOAT_EQ(context->GetFOVX(), 80.0f);
}

TEST_F(FollowCameraTest, SetYawPlacesTheEyeAtOnce)
{
    camera->SetFollowTarget(followed, 0, true);
    camera->SetOrientation(0.0f, 0.0f, -10.0f);
    // No Update() follows, so SetYaw() has to move the eye itself. Yaw 90 faces -x, which puts the
    // eye on the +x side; the pitch is kept.
    lookAt->SetYaw(90.0f);
    EXPECT_EQ(camera->GetOrientation(), hkvVec3(90.0f, 0.0f, -10.0f));
    EXPECT_GT(camera->m_vEyePos.x, kFollowed.x + 300.0f);
}

TEST_F(FollowCameraTest, TheCrossHairAngleIsTheAngleBetweenTheCentreAndTheAimingRays)
{
    // The angles depend on the fixture's screen and its 90 degree horizontal view: the half-view
    // is tan 45 = 1 across and 800 / 1000 = 0.8 up.
    const struct
    {
        float offset;
        float degrees;
    } cases[] = {
        {0.0f, 0.0f},
        // 100 of the 400 pixels above the centre, with a vertical half-view of tan 0.8: atan(0.2).
        {100.0f, 11.309932f},
        {-100.0f, 11.309932f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offset);
        camera->SetCrossHairOffset(c.offset);
        EXPECT_FLOAT_EQ(camera->m_fCrossHairOffset, c.offset);
        // The angle carries no sign: 100 above and 100 below the centre give the same value, while
        // the stored offset keeps its sign.
        EXPECT_NEAR(camera->m_fCrossHairAngle, c.degrees, 1e-3f);
    }
}
} // namespace
