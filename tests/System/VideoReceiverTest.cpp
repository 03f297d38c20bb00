/*
 * Puts video displays into the game and checks the receivers that play their clips. Adding a
 * display while a VideoReceiverManager exists gives it a receiver, which opens the clip in a
 * decoder and shows it through a texture; Update then moves playback on by the tick count, which
 * the tests advance by hand. The manager can switch all displays to another clip and back, or take
 * their receivers away. The last test needs no display: it checks the volume calculations for the
 * clip and the music.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameClient/System/GameVideoSystem.h"
#include "GameClient/System/VideoReceiver.h"
#include "GameClient/System/VideoReceiverManager.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisSurfaceTextureSet_cl.h"
#include "Platform/GamePlugin/VElectronicDisplay_cl.h"
#include "Platform/Media/VideoDecoder.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TempDir.h"

namespace
{
// Video displays in the game, their clips in a data root.
class VideoReceiverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed count makes time pass only when a test advances it, so upload counts and the
        // loop do not depend on the machine's speed.
        OS::Testing::SetTickCount(50000);
        Vision::File.AddDataDirectory(root.Path());
        // Board and Event share the size 64 x 32 and Wide is 128 x 32, so switching between them
        // covers both keeping and replacing the texture.
        root.Write("Movie/Board.avi", "duration 2\nsize 64 32\n");
        root.Write("Movie/Event.avi", "duration 5\nsize 64 32\n");
        root.Write("Movie/Wide.avi", "duration 5\nsize 128 32\n");
    }
    void TearDown() override
    {
        // The order matters: the displays leave the game while the manager still exists, then the
        // manager goes, and the video system is shut down after it.
        Vision::Game.RemoveAllEntities();
        manager.reset();
        GameVideoSystem::GetInstance().DeInit();
        Vision::File.RemoveDataDirectory(root.Path());
        OS::Testing::UseSystemClocks();
    }

    // Key and movie are set before AddEntity because the receiver is created as the display enters
    // the game; ReceiverOf works right after this returns.
    VElectronicDisplay_cl* Place(const char* key, const char* movie = "\\Movie\\Board.avi")
    {
        auto* display = new VElectronicDisplay_cl;
        display->SetObjectKey(key);
        display->SetMovie(movie, VideoReceiverManager::kMovieType);
        Vision::Game.AddEntity(display);
        return display;
    }

    static VideoReceiver* ReceiverOf(const VElectronicDisplay_cl* display)
    {
        // The cast is unchecked. A display without a receiver gives null, which is why tests
        // assert on the result before using it.
        return static_cast<VideoReceiver*>(display->GetReceiver());
    }

    Testing::TempDir root;
    // Built with the fixture, so it exists before any display is placed. The pointer lets TearDown
    // destroy it at a chosen moment.
    std::unique_ptr<VideoReceiverManager> manager = std::make_unique<VideoReceiverManager>();
};

TEST_F(VideoReceiverTest, ADisplayPlaysItsClipIntoItsTextureInALoop)
{
    VElectronicDisplay_cl* display = Place("Board");
    VideoReceiver* receiver = ReceiverOf(display);
    ASSERT_NE(receiver, nullptr);
    ASSERT_NE(receiver->GetDecoder(), nullptr);
    EXPECT_EQ(receiver->GetDecoder()->GetStatus(), VideoDecoder::kStatusPlaying);
    ASSERT_NE(receiver->GetTexture(), nullptr);
    EXPECT_EQ(std::string(receiver->GetTexture()->GetFilename()), "<ElectronicDisplayTexture>");
    EXPECT_EQ(display->GetTextureWidth(), 64);
    EXPECT_EQ(receiver->GetCurrentVolume(), 0);
    OS::Testing::AdvanceTickCount(100);
    receiver->Update();
    EXPECT_EQ(receiver->GetTexture()->GetUploadCount(), 1);
    // The clock is now 2600 ms past the start, beyond the clip's duration of 2, so a clip that did
    // not loop would have ended.
    OS::Testing::AdvanceTickCount(2500);
    receiver->Update();
    EXPECT_EQ(receiver->GetDecoder()->GetStatus(), VideoDecoder::kStatusPlaying) << "a display's clip loops";
}

// Opening the clip makes a display hidden in some render contexts visible in all and starts it again (once: it
// has its receiver then).
TEST_F(VideoReceiverTest, OpeningAClipShowsTheDisplayInEveryContextAndStartsItAgain)
{
    auto* display = new VElectronicDisplay_cl;
    display->SetObjectKey("Board");
    display->SetMovie("\\Movie\\Board.avi", VideoReceiverManager::kMovieType);
    display->SetVisibleBitmask(0x1u);
    Vision::Game.AddEntity(display);
    ASSERT_NE(ReceiverOf(display), nullptr);
    EXPECT_EQ(display->GetVisibleBitmask(), 0xFFFFFFFFu);
    EXPECT_EQ(display->GetInitCount(), 2) << "entering the game, then the clip's start";
    // Narrowed again to show that opening a later clip by hand also resets the mask and adds one
    // start, from 2 to 3.
    display->SetVisibleBitmask(0x2u);
    ReceiverOf(display)->OpenMovie("\\Movie\\Event.avi");
    EXPECT_EQ(display->GetVisibleBitmask(), 0xFFFFFFFFu);
    EXPECT_EQ(display->GetInitCount(), 3);
    ReceiverOf(display)->OpenMovie("");
    EXPECT_EQ(display->GetInitCount(), 3) << "no name, nothing opened";
}

TEST_F(VideoReceiverTest, DisplaysWithoutAKeyAreNumberedAndOthersGetNoReceiver)
{
    VElectronicDisplay_cl* first = Place("");
    VElectronicDisplay_cl* second = Place("");
    const std::string firstKey = first->GetObjectKey();
    ASSERT_EQ(firstKey.rfind("VideoReceiver", 0), 0u);
    // "VideoReceiver" has 13 characters, so the rest is the number. The test reads the first
    // number instead of expecting a fixed one, and asks that the second be one higher.
    const int number = std::stoi(firstKey.substr(13));
    EXPECT_EQ(std::string(second->GetObjectKey()), "VideoReceiver" + std::to_string(number + 1));
    VisBaseEntity_cl plain;
    // An entity that is no electronic display is refused, and the count stays at the two placed
    // displays.
    EXPECT_FALSE(manager->CreateReceiver(&plain));
    EXPECT_EQ(manager->GetReceiverCount(), 2);
}

TEST_F(VideoReceiverTest, ChangingAllMoviesAndBackReturnsEachDisplayToItsFirstClip)
{
    VElectronicDisplay_cl* display = Place("Board");
    VideoReceiver* receiver = ReceiverOf(display);
    ASSERT_NE(receiver, nullptr);
    const VTextureObject* texture = receiver->GetTexture();
    // The first change remembers Board as the clip to return to. The change to Wide does not
    // overwrite it with Event, so null leads back to Board and clears the remembered name; a
    // second null then has nothing to return to.
    manager->ChangeMovieAll("\\Movie\\Event.avi");
    EXPECT_EQ(receiver->GetDecoder()->GetPath(), "\\Movie\\Event.avi");
    EXPECT_EQ(std::string(receiver->GetRememberedMovieName()), "\\Movie\\Board.avi");
    EXPECT_EQ(receiver->GetTexture(), texture) << "a clip of the same size keeps the texture";
    manager->ChangeMovieAll("\\Movie\\Wide.avi");
    EXPECT_NE(receiver->GetTexture(), texture);
    EXPECT_EQ(display->GetTextureWidth(), 128);
    manager->ChangeMovieAll(nullptr);
    EXPECT_EQ(receiver->GetDecoder()->GetPath(), "\\Movie\\Board.avi");
    EXPECT_EQ(std::string(receiver->GetRememberedMovieName()), "");
    manager->ChangeMovieAll(nullptr);
    EXPECT_EQ(receiver->GetDecoder()->GetPath(), "\\Movie\\Board.avi") << "a second return does nothing";
}

TEST_F(VideoReceiverTest, TheClipShowsOnEverySurfaceOfTheDisplaysMeshAndAWiderClipReplacesIt)
{
    root.Write("Models/Screen.model", "bbox -50 -5 0 50 5 60\nsurface front \"\"\nsurface back \"\"\n");
    auto* display = new VElectronicDisplay_cl;
    display->SetObjectKey("Screen");
    display->SetMovie("\\Movie\\Board.avi", VideoReceiverManager::kMovieType);
    // The mesh is set before the display enters the game, so its two surfaces are there when the
    // receiver assigns its texture.
    ASSERT_TRUE(display->SetMesh("Models/Screen.model"));
    Vision::Game.AddEntity(display);
    const VideoReceiver* receiver = ReceiverOf(display);
    ASSERT_NE(receiver, nullptr);
    const VisSurfaceTextureSet_cl* surfaces = display->GetCustomTextureSet();
    ASSERT_NE(surfaces, nullptr) << "the display shows a texture set of its own";
    ASSERT_EQ(surfaces->GetSurfaceCount(), 2);
    for (int32_t surface = 0; surface < 2; ++surface)
        EXPECT_EQ(surfaces->GetBaseTexture(surface), receiver->GetTexture()) << surface;
    manager->ChangeMovieAll("\\Movie\\Wide.avi");
    for (int32_t surface = 0; surface < 2; ++surface)
        EXPECT_EQ(surfaces->GetBaseTexture(surface), receiver->GetTexture()) << "the wider clip's texture " << surface;
    // The new texture is put into the existing set, so the pointer taken before the change still
    // shows the current clip.
    EXPECT_EQ(display->GetCustomTextureSet(), surfaces) << "the same set shows it";
    EXPECT_EQ(Place("Bare")->GetCustomTextureSet(), nullptr) << "a display without a mesh gets none";
}

TEST_F(VideoReceiverTest, RemovingAllReceiversLetsEveryDisplayGo)
{
    VElectronicDisplay_cl* first = Place("A");
    VElectronicDisplay_cl* second = Place("B");
    manager->RemoveReceiverEntityAll();
    EXPECT_EQ(manager->GetReceiverCount(), 0);
    // The displays outlive their receivers and just lose the pointer, so they can still be queried
    // here.
    EXPECT_EQ(first->GetReceiver(), nullptr);
    EXPECT_EQ(second->GetReceiver(), nullptr);
}

// The level runs from 256 at the display down to 0 at the edge of the range, scaled by the base
// volume: a quarter of the way out gives 256 x 0.75 = 192. In these rows the music stays silent
// while the level is 128 or more and returns below that, so level 64 gives a share of 0.5 and
// level 0 gives full music. Beyond the range both values stay at their edge values.
TEST(VideoReceiverLevelTest, TheClipFadesWithDistanceAndTheMusicGivesWayNearby)
{
    const struct
    {
        const char* name;
        float distance;
        float range;
        float base;
        int32_t level;
        float musicShare;
    } kCases[] = {
        {"on the display", 0.0f, 100.0f, 1.0f, 256, 0.0f},
        {"on the display at half volume", 0.0f, 100.0f, 0.5f, 128, 0.0f},
        {"a quarter of the way out", 25.0f, 100.0f, 1.0f, 192, 0.0f},
        {"halfway", 50.0f, 100.0f, 1.0f, 128, 0.0f},
        {"three quarters out", 75.0f, 100.0f, 1.0f, 64, 0.5f},
        {"at the edge", 100.0f, 100.0f, 1.0f, 0, 1.0f},
        {"beyond", 150.0f, 100.0f, 1.0f, 0, 1.0f},
        {"environment sound off", 0.0f, 100.0f, 0.0f, 0, 1.0f},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VideoReceiver::VolumeLevel(c.distance, c.range, c.base), c.level);
        EXPECT_FLOAT_EQ(VideoReceiver::MusicShare(c.distance, c.range, c.base), c.musicShare);
    }
}
} // namespace
