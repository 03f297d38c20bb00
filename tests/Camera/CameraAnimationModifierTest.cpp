// The camera-animation modifier on the main camera, playing real ".CAM" files from a temporary data root.
#include <gtest/gtest.h>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCameraAnimation.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CameraFiles.h"
#include "tests/Support/TempDir.h"
#include "tools/CameraData/CameraFileWriter.h"

namespace
{
// The main render context outlives the camera, so its field of view and clip planes are saved
// before a test and put back after it.
class CameraAnimationModifierTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The directory must be known before a file is played. Play then takes the name without
        // the "Camera/" folder the files are written under.
        Vision::File.AddDataDirectory(root.Path());
        Testing::WriteCameraAnimation(root, "Camera/One.CAM", 1.0f);
        Testing::WriteCameraAnimation(root, "Camera/Four.CAM", 4.0f);
        camera = CLogicCamera_cl::CreateMainCamera();
        animation = camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
        view = VisRenderContext_cl::GetMainRenderContext();
        savedFov = view->GetFOVX();
        savedNear = view->GetNearClip();
        savedFar = view->GetFarClip();
    }
    void TearDown() override
    {
        // The camera goes first, so that nothing it does while being removed can undo the view
        // values restored next.
        CLogicCamera_cl::RemoveMainCamera();
        view->SetFOV(savedFov, 0.0f);
        view->SetClipPlanes(savedNear, savedFar);
        Vision::GetTimer()->SetTimeDifference(0.0f);
        Vision::File.RemoveDataDirectory(root.Path());
    }
    void Frame(float dt)
    {
        // UpdateModifiers takes no time step, so the step has to be in the engine's timer before
        // the call.
        Vision::GetTimer()->SetTimeDifference(dt);
        camera->UpdateModifiers();
    }
    bool Play(const char* file, uint32_t flags, float startFraction = 0.0f, const char* next = nullptr,
              const hkvVec3& origin = hkvVec3(), float yaw = 0.0f)
    {
        return camera->PlayCameraAnimation(file, origin, yaw, 1.0f, startFraction, next, static_cast<int32_t>(flags));
    }
    // Needs a current animation, so it is called after a Play that returned true.
    float Time() const { return animation->GetCurrent()->m_fTime; }

    Testing::TempDir root;
    CLogicCamera_cl* camera = nullptr;
    MaxCameraAnimationModifier* animation = nullptr;
    VisRenderContext_cl* view = nullptr;
    float savedFov = 0.0f;
    float savedNear = 0.0f;
    float savedFar = 0.0f;
};

TEST_F(CameraAnimationModifierTest, AStartFractionIsPartOfTheLengthAndALoopRestartsThere)
{
    ASSERT_TRUE(Play("Four.CAM", CAMANIM_LOOP, 0.5f));
    // Half of the file's 4 seconds.
    EXPECT_FLOAT_EQ(Time(), 2.0f);
    EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_ANIMATION);
    Frame(1.5f);
    EXPECT_FLOAT_EQ(Time(), 3.5f);
    // 3.5 + 1.0 = 4.5 passes the end at 4. The time goes back to exactly 2.0; the half second
    // beyond the end is not carried over, which would give 2.5.
    Frame(1.0f);
    EXPECT_FLOAT_EQ(Time(), 2.0f) << "looped back to the start fraction";
    EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(CameraAnimationModifierTest, TheBlendInHoldsTheFilesTimeForItsThreeTenths)
{
    // The blend starts from the eye as it stands before the play. It shares x and y with the
    // file's first eye, so the blend shows in the height alone: 500 down to 200.
    camera->m_vEyePos = hkvVec3(0, -100, 500);
    ASSERT_TRUE(Play("One.CAM", CAMANIM_BLEND_IN));
    Frame(0.15f);
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    // Half way from the eye of before to the file's first eye (0, -100, 200).
    EXPECT_NEAR(camera->m_vEyePos.z, 350.0f, 0.01f);
    // 0.15 + 0.2 = 0.35 is past the 0.3 of the blend, yet the 0.05 left over is not given to the
    // file's time.
    Frame(0.2f);
    EXPECT_FLOAT_EQ(Time(), 0.0f) << "the blend ended; the time has not moved yet";
    EXPECT_NEAR(camera->m_vEyePos.z, 200.0f, 0.01f);
    // Half of the 1 second file, where the eye's y is midway between its first -100 and its last
    // 100.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(Time(), 0.5f);
    EXPECT_NEAR(camera->m_vEyePos.y, 0.0f, 0.01f);
}

TEST_F(CameraAnimationModifierTest, TheCacheKnowsFilesByHashAndName)
{
    EXPECT_EQ(MaxCameraAnimationModifier::HashName("A"), 0);
    // 'A' adds nothing, so 'B' (character code 66) alone makes 858 = 13 x 66.
    EXPECT_EQ(MaxCameraAnimationModifier::HashName("AB"), 858);
    // "AB.CAM" and "BB.CAM" share their hash (the first character counts for nothing) and are two files.
    Testing::WriteCameraAnimation(root, "Camera/AB.CAM", 1.0f);
    Testing::WriteCameraAnimation(root, "Camera/BB.CAM", 2.0f);
    // An assertion, because without equal hashes the plays below would no longer test a collision.
    ASSERT_EQ(MaxCameraAnimationModifier::HashName("AB.CAM"), MaxCameraAnimationModifier::HashName("BB.CAM"));
    ASSERT_TRUE(Play("AB.CAM", 0));
    ASSERT_TRUE(Play("BB.CAM", 0));
    EXPECT_EQ(animation->GetCurrentName(), "BB.CAM");
    // A lookup by hash alone would have found the 1 second "AB.CAM" here.
    EXPECT_FLOAT_EQ(animation->GetLength(), 2.0f);
    ASSERT_TRUE(Play("AB.CAM", 0));
    EXPECT_FLOAT_EQ(animation->GetLength(), 1.0f);
    EXPECT_EQ(animation->GetCacheSize(), 2u) << "played again from the cache";
    // A failed play also ends the one that was running: "AB.CAM" was active until this call.
    EXPECT_FALSE(Play("Missing.CAM", 0));
    EXPECT_FALSE(animation->IsActive());
}

TEST_F(CameraAnimationModifierTest, TheEndStopsHoldsOrChainsAndStoppingGivesTheViewBack)
{
    // Values set by the test, which differ from the file's 90 degrees, so the restored view can be
    // told from the played one.
    view->SetFOV(70.0f, 0.0f);
    view->SetClipPlanes(5.0f, 900.0f);
    ASSERT_TRUE(Play("One.CAM", 0));
    Frame(0.5f);
    EXPECT_NEAR(view->GetFOVX(), 90.0f, 1e-3f) << "the file's field of view";
    // 0.5 + 0.6 = 1.1 seconds, past the file's end at 1. With no flag and no next file the play
    // stops and gives back mode, field of view and clip planes.
    Frame(0.6f);
    EXPECT_FALSE(animation->IsActive());
    EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_FOLLOW);
    EXPECT_FLOAT_EQ(view->GetFOVX(), 70.0f);
    EXPECT_FLOAT_EQ(view->GetNearClip(), 5.0f);
    EXPECT_FLOAT_EQ(view->GetFarClip(), 900.0f);

    // Held: not playing, still showing the end pose.
    ASSERT_TRUE(Play("One.CAM", CAMANIM_HOLD_AT_END));
    Frame(1.5f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(animation->IsActive());
    EXPECT_NEAR(camera->m_vEyePos.y, 100.0f, 0.01f);
    // A held pose stays active until something ends it, so it is stopped by hand before the next
    // play.
    animation->Stop();

    // Chained: the next file follows; a next file that cannot be found stops the play.
    ASSERT_TRUE(Play("One.CAM", 0, 0.0f, "Four.CAM"));
    Frame(1.5f);
    EXPECT_EQ(animation->GetCurrentName(), "Four.CAM");
    EXPECT_TRUE(animation->IsPlaying());
    // Play succeeds although the next file does not exist; the missing file shows when "One.CAM"
    // runs out.
    ASSERT_TRUE(Play("One.CAM", 0, 0.0f, "Missing.CAM"));
    Frame(1.5f);
    EXPECT_FALSE(animation->IsActive());
    EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_FOLLOW);
}

TEST_F(CameraAnimationModifierTest, APlayFromTheStaticShotReturnsToItAlsoThroughASecondPlay)
{
    camera->SetStaticCamera(hkvVec3(1, 2, 3), hkvVec3(4, 5, 6));
    ASSERT_TRUE(Play("Four.CAM", 0));
    // The camera is already in the animation mode when this play starts. The mode to return to
    // must stay the one saved by the first play, or the camera would end up returning to the
    // animation mode.
    ASSERT_TRUE(Play("One.CAM", 0));
    Frame(1.5f);
    EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_STATIC);
}

TEST_F(CameraAnimationModifierTest, ThePathIsPlacedAtTheOriginTurnedByTheYaw)
{
    // A turn by 90 degrees takes (0, -100) to (100, 0); the origin then adds 1000 to x, which
    // gives 1100.
    ASSERT_TRUE(Play("Four.CAM", 0, 0.0f, nullptr, hkvVec3(1000, 0, 0), 90.0f));
    // A step of zero places the camera at the file's first frame without moving the time on.
    Frame(0.0f);
    // The file's first eye (0, -100, 200) turned a quarter round about the height.
    EXPECT_NEAR(camera->m_vEyePos.x, 1100.0f, 0.01f);
    EXPECT_NEAR(camera->m_vEyePos.y, 0.0f, 0.01f);
    EXPECT_NEAR(camera->m_vEyePos.z, 200.0f, 0.01f);
    EXPECT_NEAR(camera->m_vTargetPos.x, 1000.0f, 0.01f);
    // The target is the given origin itself, whatever the file says, so it is compared exactly.
    ASSERT_TRUE(Play("Four.CAM", CAMANIM_LOOK_AT_ORIGIN, 0.0f, nullptr, hkvVec3(7, 8, 9)));
    Frame(0.1f);
    EXPECT_EQ(camera->m_vTargetPos, hkvVec3(7, 8, 9));
}

TEST_F(CameraAnimationModifierTest, WithCollisionTheEyeStaysAHundredAboveTheTarget)
{
    CameraData::FileSource source;
    source.length = 1.0f;
    CameraData::CameraSource low;
    // The first frame has the eye at height 0 and the target at 50, so the rule must lift the eye
    // to 50 + 100 = 150.
    low.frames = {{0.0f, 1.57f, hkvVec3(0, -300, 0), hkvVec3(0, 0, 50)}, {1.0f, 1.57f, hkvVec3(0, -300, 0), hkvVec3()}};
    source.cameras.push_back(low);
    const std::vector<uint8_t> bytes = CameraData::WriteCameraFile(source);
    root.Write("Camera/Low.CAM", std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(Play("Low.CAM", CAMANIM_COLLISION));
    Frame(0.0f);
    EXPECT_NEAR(camera->m_vEyePos.z, 150.0f, 0.01f);
}

TEST_F(CameraAnimationModifierTest, AnEndRequestBlendsOutWhenAskedAndStopsOtherwise)
{
    // The saved view is far above the file's eye height of 200, so a blend back to it shows as a
    // rising z.
    camera->m_vEyePos = hkvVec3(0, 0, 900);
    ASSERT_TRUE(Play("Four.CAM", CAMANIM_BLEND_OUT));
    Frame(0.5f);
    animation->RequestEnd();
    Frame(0.2f);
    EXPECT_TRUE(animation->IsActive()) << "blending back to the saved view";
    EXPECT_GT(camera->m_vEyePos.z, 200.0f);
    // 0.4 seconds after the request the blend is over; at 0.2 it was still running.
    Frame(0.2f);
    EXPECT_FALSE(animation->IsActive());
    ASSERT_TRUE(Play("Four.CAM", 0));
    // Without the blend flag the request takes effect in the call itself, with no frame needed.
    animation->RequestEnd();
    EXPECT_FALSE(animation->IsActive());
}
} // namespace
