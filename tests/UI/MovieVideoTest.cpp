#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"

#include "GameClient/UI/Widgets/WidgetEnvironment.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The video system's side, as the video subsystem fills it: one texture video at a time.
class MovieVideoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VScaleformManager::GlobalManager().RegisterMovieScript("Class.gfx",
                                                               ScaleformMovieScript().ExportImage("class_movie"));
        movie = VScaleformManager::GlobalManager().LoadMovie("Class.gfx");
        WidgetEnvironment& widgets = GetWidgetEnvironment();
        widgets.createTextureVideo = [this](const char* file, bool loop) -> GameVideo* {
            opened.push_back(std::string(file) + (loop ? " loop" : ""));
            return std::string(file) == "missing.avi" ? nullptr : reinterpret_cast<GameVideo*>(&token);
        };
        widgets.videoTexture = [this](GameVideo*) { return texture.GetPtr(); };
        widgets.removeVideo = [this](GameVideo*) { ++removed; };
    }
    void TearDown() override
    {
        GetWidgetEnvironment() = WidgetEnvironment{};
        UIRuntime::Testing::Reset();
    }

    VScaleformMovieInstance* movie = nullptr;
    VSmartPtr<VTextureObject> texture{new VTextureObject("VideoTexture", 1024, 512, 0)};
    int token = 0;
    std::vector<std::string> opened;
    int removed = 0;
};

TEST_F(MovieVideoTest, AVideoShowsInTheImageScaledToItsPicture)
{
    VUserInterfaceMovie video(movie);
    ASSERT_TRUE(video.Play("class_movie", "Movie\\Warrior.avi", 768, 432, true));
    EXPECT_EQ(opened, (std::vector<std::string>{"Movie\\Warrior.avi loop"}));
    EXPECT_EQ(movie->GetImage("class_movie"), texture.GetPtr());
    EXPECT_FLOAT_EQ(texture->GetTextureScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(texture->GetTextureScaleY(), 0.84375f);
    EXPECT_TRUE(video.Stop());
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(video.GetVideo(), nullptr);
    EXPECT_TRUE(video.Stop());
    EXPECT_EQ(removed, 1) << "nothing left to close";
}

TEST_F(MovieVideoTest, AVideoThatDoesNotOpenOrHasNoImageIsNotShown)
{
    VUserInterfaceMovie video(movie);
    EXPECT_FALSE(video.Play("class_movie", "missing.avi", 768, 432, false));
    EXPECT_EQ(video.GetVideo(), nullptr);
    EXPECT_FALSE(video.Play("no_such_image", "Movie\\Warrior.avi", 768, 432, false));
    EXPECT_NE(video.GetVideo(), nullptr) << "the opened video runs until stopped";
    EXPECT_EQ(movie->GetImage("class_movie"), nullptr);
    video.Stop();
    EXPECT_EQ(removed, 1);
}
} // namespace
