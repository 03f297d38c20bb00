/*
 * Drives the event directing through its video, camera and message kinds over a temporary data
 * root and checks the resulting state, the video and the local player's pause. A directing begins
 * with a Play or Set call, moves on with Update, called directly or by the scene's frame, and goes
 * back to idle when its video or animation ends or StopDirection names its kind. The manager and
 * the video system are process-wide, so a test that leaves one running relies on the fixture's
 * teardown to stop it. The last two tests take just a path from the directing and work on the
 * video system itself, through engine callbacks.
 */
#include "GameClient/Manager/EventDirectionManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/System/GameVideo.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/Media/Testing.h"
#include "Platform/Media/VideoDecoder.h"
#include "tests/Scene/GameCommonServicesFixture.h"
#include "tests/Support/CameraFiles.h"
#include "tests/Support/LogCapture.h"

namespace
{
// The program runs from a folder beside the assets folder, where the directing videos lie.
class EventDirectionTest : public Testing::GameCommonServicesFixture
{
protected:
    void SetUp() override
    {
        GameCommonServicesFixture::SetUp();
        // An empty file is enough to bring the Bin folder into being; without the folder the
        // change of directory below would throw.
        root.Write("Bin/keep", "");
        // The two clips match the two path forms: a false last argument looks for Intro.avi, a
        // true one for Outro with no ending.
        root.Write("Assets/Intro.avi", "clip");
        root.Write("Assets/Outro", "clip");
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(root.File("Bin"));
        // Starting from a paused player lets a test tell a real resume from a call that changed
        // nothing.
        player->Directing().SetPausedByDirecting(1);
        // With 0 the videos are looked for in the assets folder on disk, where the clips above
        // were written.
        general.m_iFileArchive = 0;
    }
    void TearDown() override
    {
        // The working directory belongs to the whole process, so it goes back first; Windows also
        // refuses to delete a folder that is still some process's current directory.
        std::filesystem::current_path(previousDirectory);
        GameCommonServicesFixture::TearDown();
    }
    // Resolved against the current directory, so the answer is right only after SetUp has moved
    // into Bin: <root>/Bin/../Assets becomes <root>/Assets.
    static std::string AssetsFolder() { return std::filesystem::absolute("../Assets").lexically_normal().string(); }

    EventDirectionManager& direction = EventDirectionManager::GetInstance();
    std::filesystem::path previousDirectory;
};

TEST_F(EventDirectionTest, TheEndOfADirectingVideoResumesThePlayer)
{
    scene.ActivateScene();
    ASSERT_EQ(direction.PlayVideoDefault("Intro", 0, false), 1);
    const GameVideo* video = direction.GetVideo();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetName(), AssetsFolder() + "\\Intro.avi");
    const int32_t width = Vision::Video::GetXRes();
    EXPECT_EQ(video->GetRect(), (OS::Rect{width - 320, 0, width, 180}));
    EXPECT_EQ(video->GetDrawOrder(), GameVideo::kLateDrawStage);

    // No direct Update here: the scene's own frame moves the directing on. While the clip still
    // runs, a frame changes neither the state nor the pause.
    scene.DoUpdateScene(0.016f);
    EXPECT_EQ(direction.GetState(), EventDirectionManager::kVideo);
    EXPECT_TRUE(player->Directing().IsPausedByDirecting());

    // Ending the clip changes nothing in the directing by itself; the next frame notices the end,
    // goes idle and resumes the player.
    Media::Testing::EndVideoClip(video->GetName());
    scene.DoUpdateScene(0.016f);
    EXPECT_EQ(direction.GetState(), EventDirectionManager::kIdle);
    EXPECT_FALSE(player->Directing().IsPausedByDirecting());
    EXPECT_EQ(player->Charge().GetHeld(), 1);
    // The finished video stays until the video directing is stopped.
    EXPECT_NE(direction.GetVideo(), nullptr);
    // The state is already idle here, yet the stop still has work to do: it releases the finished
    // video, and the video system's count drops to 0.
    direction.StopDirection(EventDirectionManager::kVideo);
    EXPECT_EQ(direction.GetVideo(), nullptr);
    EXPECT_EQ(GameVideoSystem::GetInstance().GetVideoCount(), 0u);
}

TEST_F(EventDirectionTest, ASecondVideoIsRefusedWhileOneRuns)
{
    const OS::Rect rect{10, 20, 330, 200};
    ASSERT_EQ(direction.PlayVideo("Intro", 2, rect, false), 1);
    const GameVideo* first = direction.GetVideo();
    // Outro exists on disk, so the 0 comes from the directing already running and not from a
    // missing file. The refusal must leave the first video's object, rectangle and playback
    // untouched.
    EXPECT_EQ(direction.PlayVideo("Outro", 2, rect, true), 0);
    EXPECT_EQ(direction.GetVideo(), first);
    EXPECT_EQ(first->GetRect(), rect);
    EXPECT_FALSE(first->IsEnded());
}

TEST_F(EventDirectionTest, ARefusedVideoLeavesTheManagerIdleForTheNextDirecting)
{
    Testing::LogCapture& log = CaptureLog();
    EXPECT_EQ(direction.PlayVideoDefault("Missing", 0, false), 0);
    EXPECT_EQ(direction.GetState(), EventDirectionManager::kIdle);
    EXPECT_EQ(direction.GetVideo(), nullptr);
    EXPECT_TRUE(log.Contains("EventDirectionManager::PlayVideo>> refused(" + AssetsFolder() + "\\Missing.avi)"));
    // An idle Update must not be mistaken for the end of a video, which would resume the player.
    direction.Update();
    EXPECT_TRUE(player->Directing().IsPausedByDirecting()) << "no video ended, so the player is not resumed";
    ASSERT_EQ(direction.PlayVideoDefault("Intro", 0, false), 1) << "the next video is not refused";
    EXPECT_EQ(direction.GetState(), EventDirectionManager::kVideo);
    // A stop acts on the running directing only if it names its kind, so a caller that passes the
    // wrong kind leaves it going.
    direction.StopDirection(EventDirectionManager::kCameraAnimation);
    EXPECT_EQ(direction.GetState(), EventDirectionManager::kVideo) << "a camera stop leaves the video running";
    direction.StopDirection(EventDirectionManager::kVideo);
    EXPECT_EQ(direction.GetState(), EventDirectionManager::kIdle);
}

TEST_F(EventDirectionTest, WithoutAValueTheVideoTakesTheTopRightCornerOfTheScreen)
{
    VisionApp_cl application;
    // The resolution goes into the configuration before InitEngine, and the corner is worked out
    // from it: 1920 - 320 = 1600 for the left edge, with a height of 180 from the top.
    application.m_appConfig.m_videoConfig.m_iXRes = 1920;
    application.m_appConfig.m_videoConfig.m_iYRes = 1080;
    Vision::SetApplication(&application);
    ASSERT_TRUE(application.InitEngine());
    const OS::Rect given{10, 20, 330, 200};
    const struct
    {
        const char* name;
        int32_t value;
        OS::Rect expected;
    } cases[] = {
        {"no value: the corner", 0, OS::Rect{1600, 0, 1920, 180}},
        {"a value: the given rectangle", 2, given},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(direction.PlayVideo("Intro", c.value, given, false), 1);
        EXPECT_EQ(direction.GetVideo()->GetRect(), c.expected);
        // Without this stop the next row's PlayVideo would be refused with 0, since one directing
        // video is still running.
        direction.StopDirection(EventDirectionManager::kVideo);
    }
    application.DeInitEngine();
    // The application is a local object, so the engine must let go of its pointer before the test
    // returns.
    Vision::SetApplication(nullptr);
}

// Another video's creation takes the directing video away; the directing then reads it as ended, so that the
// next directing video is not refused for ever.
TEST_F(EventDirectionTest, AVideoRemovedByTheVideoSystemIsNeverTouchedAndReadsAsEnded)
{
    ASSERT_EQ(direction.PlayVideoDefault("Intro", 0, false), 1);
    GameVideoSystem::GetInstance().RemoveAllVideos();
    EXPECT_EQ(direction.GetVideo(), nullptr);
    // No video is left to take the flag, so the call has to cope with that; the Update after it
    // reads the lost video as ended.
    direction.SetVideoFlag(true);
    direction.Update();
    EXPECT_EQ(direction.GetState(), EventDirectionManager::kIdle);
    EXPECT_EQ(direction.PlayVideoDefault("Intro", 0, false), 1) << "the next directing video plays";
    direction.StopDirection(EventDirectionManager::kVideo);
}

TEST_F(EventDirectionTest, MessageDirectingLastsUntilItsStop)
{
    EXPECT_EQ(direction.SetMessageDirection(3), 1);
    // A message directing has no clip or animation whose end could finish it, so an Update leaves
    // state and value as they are.
    direction.Update();
    EXPECT_EQ(direction.GetState(), EventDirectionManager::kMessageDirection);
    EXPECT_EQ(direction.GetValue(), 3);
    direction.StopDirection(EventDirectionManager::kMessageDirection);
    EXPECT_EQ(direction.GetState(), EventDirectionManager::kIdle);
}

TEST_F(EventDirectionTest, ACameraDirectingLastsWhileItsAnimationRuns)
{
    Testing::WriteCameraAnimation(root, "Camera/Path.cam");
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    auto* animation = camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
    ASSERT_NE(animation, nullptr);
    // The play flags follow from value and flag: with value 0, flag 1 gives 40 and flag 0 gives 8;
    // with value 5 the result is 0 even though the flag is 1.
    const struct
    {
        const char* name;
        int32_t value;
        uint8_t flag;
        int32_t mode;
    } cases[] = {
        {"no value, flag 1", 0, 1, 40},
        {"no value, other flag", 0, 0, 8},
        {"a value", 5, 1, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        direction.PlayCameraDirection("Camera/Path.cam", hkvVec3(1, 2, 3), 10.0f, 2.0f, c.value, c.flag);
        EXPECT_EQ(animation->GetCurrentName(), "Camera/Path.cam");
        EXPECT_EQ(animation->m_vOrigin, hkvVec3(1, 2, 3));
        EXPECT_EQ(animation->m_fSpeed, 2.0f);
        EXPECT_FALSE(animation->m_bHasNext);
        EXPECT_EQ(animation->m_uPlayFlags, static_cast<uint32_t>(c.mode));
        direction.Update();
        EXPECT_EQ(direction.GetState(), EventDirectionManager::kCameraAnimation);
        EXPECT_EQ(direction.GetValue(), c.value);
        // Here the animation ends by itself and the directing learns of it in the next Update. The
        // stop further down works the other way round: StopDirection ends the animation and goes
        // idle without an Update.
        animation->Stop();
        direction.Update();
        EXPECT_EQ(direction.GetState(), EventDirectionManager::kIdle);
    }
    // Unlike the end of a video, the end of a camera directing does not resume the player: the
    // pause from SetUp still stands after three of them.
    EXPECT_TRUE(player->Directing().IsPausedByDirecting());
    direction.PlayCameraDirection("Camera/Path.cam", hkvVec3(), 0.0f, 1.0f, 0, 0);
    direction.StopDirection(EventDirectionManager::kCameraAnimation);
    EXPECT_FALSE(animation->IsActive());
    EXPECT_EQ(direction.GetState(), EventDirectionManager::kIdle);
    CLogicCamera_cl::RemoveMainCamera();
}

TEST_F(EventDirectionTest, TheVideoPathFollowsTheArchiveSetting)
{
    general.m_iFileArchive = 0;
    EXPECT_EQ(EventDirectionManager::VideoPath("Intro", false), AssetsFolder() + "\\Intro.avi");
    EXPECT_EQ(EventDirectionManager::VideoPath("Intro", true), AssetsFolder() + "\\Intro");
    // With the archive on, the folder part falls away and the path starts at the backslash.
    general.m_iFileArchive = 1;
    EXPECT_EQ(EventDirectionManager::VideoPath("Intro", false), "\\Intro.avi");
}
} // namespace

namespace
{
TEST_F(EventDirectionTest, TheRenderHookRestartsALoopingClipAndStopsAnyOther)
{
    GameVideoSystem& videos = GameVideoSystem::GetInstance();
    const std::string path = EventDirectionManager::VideoPath("Intro", false);
    const struct
    {
        const char* name;
        bool loop;
        bool ended;
    } cases[] = {{"a looping clip plays on", true, false}, {"any other clip ends", false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameVideo* video = videos.CreateScreenVideo(path, OS::Rect{0, 0, 320, 180}, c.loop);
        ASSERT_NE(video, nullptr);
        video->SetDrawOrder(false);
        Media::Testing::EndVideoClip(path);
        Testing::LogCapture& log = CaptureLog();
        // The early stage must leave the clip as it is: both rows still read as ended after it.
        // Only the late stage restarts the looping clip or clears the playing flag of the other.
        VisRenderHookDataObject_cl early(&Vision::Callbacks.OnRenderHook, GameVideo::kEarlyDrawStage);
        Vision::Callbacks.OnRenderHook.TriggerCallbacks(&early);
        EXPECT_TRUE(video->IsEnded());
        VisRenderHookDataObject_cl late(&Vision::Callbacks.OnRenderHook, GameVideo::kLateDrawStage);
        Vision::Callbacks.OnRenderHook.TriggerCallbacks(&late);
        EXPECT_EQ(video->IsEnded(), c.ended);
        EXPECT_EQ((video->GetFlags() & GameVideo::kFlagPlaying) != 0, c.loop);
        // The end is logged for a looping clip too, although it plays on.
        EXPECT_TRUE(log.Contains("video end [time:0][name:" + path + "]"));
        // Both rows use the same path and rectangle, and a leftover video could turn the next
        // creation into a removal, as the next test shows.
        videos.RemoveAllVideos();
    }
}

TEST_F(EventDirectionTest, TheSameClipInTheSameRectangleAgainEndsIt)
{
    GameVideoSystem& videos = GameVideoSystem::GetInstance();
    const std::string path = EventDirectionManager::VideoPath("Intro", false);
    ASSERT_NE(videos.CreateScreenVideo(path, OS::Rect{0, 0, 320, 180}, false), nullptr);
    // Asking again works as a switch: the first call makes the video, the second removes it and
    // returns null with the count at 0, and the third makes it anew. A null result is therefore
    // not always a failure to open the clip.
    EXPECT_EQ(videos.CreateScreenVideo(path, OS::Rect{0, 0, 320, 180}, false), nullptr);
    EXPECT_EQ(videos.GetVideoCount(), 0u);
    ASSERT_NE(videos.CreateScreenVideo(path, OS::Rect{0, 0, 320, 180}, false), nullptr);
    // The end of the world clears the remaining videos through the engine callback, with no call
    // to the video system.
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks();
    EXPECT_EQ(videos.GetVideoCount(), 0u);
}
} // namespace
