/*
 * Plays video clips through a VUserInterfaceMovie and checks what arrives in the exported image of
 * a scripted movie. SetUp provides the clips as small text files and loads the movie; each test
 * then wraps that movie in a player of its own. The outcome is read in up to three places: the
 * video the player holds, the texture of the movie's image and the count of the shared
 * GameVideoSystem. Because that system, the file system and the movie manager are global, TearDown
 * empties them for the next test.
 */
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"

#include "GameClient/System/GameVideo.h"
#include "GameClient/System/GameVideoSystem.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
// A movie that exports the image a video shows in, and the clips of a data root played by the video system.
class MovieVideoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.Write("Movie/Warrior.avi", "duration 5\nsize 768 432\n");
        root.Write("Movie/Mage.avi", "duration 5\nsize 320 240\n");
        // Without a size line the clip is found but has no picture, a different failure from a
        // file that is missing.
        root.Write("Movie/NoPicture.avi", "duration 5\n");
        Vision::File.AddDataDirectory(root.Path());
        VScaleformManager::GlobalManager().RegisterMovieScript("Class.gfx",
                                                               ScaleformMovieScript().ExportImage("class_movie"));
        movie = VScaleformManager::GlobalManager().LoadMovie("Class.gfx");
    }
    void TearDown() override
    {
        videos.RemoveAllVideos();
        Vision::File.RemoveDataDirectory(root.Path());
        UIRuntime::Testing::Reset();
    }

    Testing::TempDir root;
    GameVideoSystem& videos = GameVideoSystem::GetInstance();
    VScaleformMovieInstance* movie = nullptr;
};

TEST_F(MovieVideoTest, AVideoShowsInTheImageScaledToItsPictureUntilStopped)
{
    VUserInterfaceMovie player(movie);
    // The shown size is half the clip's picture, 384 of 768 and 216 of 432, which gives the
    // texture scale of 0.5 on both axes.
    ASSERT_TRUE(player.Play("class_movie", "Movie\\Warrior.avi", 384, 216, true));
    const GameVideo* video = player.GetVideo();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->IsTextureOnly());
    EXPECT_TRUE(video->IsLooping());
    EXPECT_EQ(video->GetName(), "") << "a texture video keeps no name";
    VTextureObject* texture = video->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(movie->GetImage("class_movie"), texture);
    EXPECT_FLOAT_EQ(texture->GetTextureScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(texture->GetTextureScaleY(), 0.5f);

    EXPECT_TRUE(player.Stop());
    EXPECT_EQ(player.GetVideo(), nullptr);
    EXPECT_EQ(videos.GetVideoCount(), 0u);
    EXPECT_TRUE(player.Stop()) << "nothing left to close";
}

TEST_F(MovieVideoTest, AnotherVideoReplacesTheFirstAndThePlayerNeverHoldsADeletedOne)
{
    VUserInterfaceMovie player(movie);
    ASSERT_TRUE(player.Play("class_movie", "Movie\\Warrior.avi", 768, 432, true));
    ASSERT_TRUE(player.Play("class_movie", "Movie\\Mage.avi", 320, 240, true));
    // The count shows that the first video was removed, not just dropped by the player.
    EXPECT_EQ(videos.GetVideoCount(), 1u);
    EXPECT_EQ(player.GetVideo()->GetTexture()->GetTextureWidth(), 320);

    // Any other video deletes the listed ones; the player finds its video gone.
    ASSERT_NE(videos.CreateScreenVideo("Movie\\Warrior.avi", {}, false), nullptr);
    EXPECT_EQ(player.GetVideo(), nullptr);
    EXPECT_TRUE(player.Stop());
    EXPECT_EQ(videos.GetVideoCount(), 1u) << "the other video is not the player's to stop";
}

TEST_F(MovieVideoTest, AVideoThatDoesNotOpenOrHasNoImageIsNotShown)
{
    VUserInterfaceMovie player(movie);
    EXPECT_FALSE(player.Play("class_movie", "Movie\\Missing.avi", 768, 432, false));
    EXPECT_FALSE(player.Play("class_movie", "Movie\\NoPicture.avi", 768, 432, false)) << "no picture to show";
    EXPECT_EQ(player.GetVideo(), nullptr);
    // The clip opens before the image is looked up, so this failure leaves a video behind, unlike
    // the two above. The caller still has to call Stop.
    EXPECT_FALSE(player.Play("no_such_image", "Movie\\Warrior.avi", 768, 432, false));
    EXPECT_NE(player.GetVideo(), nullptr) << "the opened video runs until stopped";
    EXPECT_EQ(movie->GetImage("class_movie"), nullptr);
    player.Stop();
    EXPECT_EQ(videos.GetVideoCount(), 0u);
}
} // namespace
