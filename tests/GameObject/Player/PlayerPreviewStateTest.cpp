// A player's preview settings on their own: the think frames counted from where the preview set them, the landed
// mark and the idle voice switch as set, the outline's thickness and distances as one call gives them, and the
// extra particles under handles of their own.
#include "GameClient/GameObject/Player/PlayerPreview.h"

#include <gtest/gtest.h>

TEST(PlayerPreviewStateTest, TheThinkFramesCountOnFromWhereThePreviewSetThem)
{
    PlayerPreview preview;
    EXPECT_EQ(preview.GetThinkFrameCount(), 0);
    preview.CountThinkFrame();
    preview.CountThinkFrame();
    EXPECT_EQ(preview.GetThinkFrameCount(), 2);
    preview.SetThinkFrameCount(0);
    preview.CountThinkFrame();
    EXPECT_EQ(preview.GetThinkFrameCount(), 1);
}

TEST(PlayerPreviewStateTest, TheMarksAndTheOutlineAreKeptAsSet)
{
    PlayerPreview preview;
    EXPECT_FALSE(preview.IsLanded());
    EXPECT_FALSE(preview.IsRandomIdleVoiceOff());
    EXPECT_EQ(preview.GetOutlineThickness(), (std::array<float, 2>{0.0f, 0.0f}));
    preview.SetLanded(true);
    preview.SetRandomIdleVoiceOff(true);
    preview.InitOutline(0.0045f, 0.006f, 100, 900);
    EXPECT_TRUE(preview.IsLanded());
    EXPECT_TRUE(preview.IsRandomIdleVoiceOff());
    EXPECT_EQ(preview.GetOutlineThickness(), (std::array<float, 2>{0.0045f, 0.006f}));
    EXPECT_EQ(preview.GetOutlineDistances(), (std::array<int32_t, 2>{100, 900}));
}

TEST(PlayerPreviewStateTest, AnExtraParticleTakesAHandleOfItsOwnAndAnEffectOfZeroNone)
{
    PlayerPreview preview;
    EXPECT_EQ(preview.AttachExtraParticle(0), -1);
    const int32_t first = preview.AttachExtraParticle(31);
    const int32_t second = preview.AttachExtraParticle(31);
    EXPECT_NE(first, -1);
    EXPECT_NE(first, second);
    EXPECT_EQ(preview.GetExtraParticles(), (std::map<int32_t, uint16_t>{{first, 31}, {second, 31}}));
    preview.RemoveExtraParticle(first);
    EXPECT_EQ(preview.GetExtraParticles(), (std::map<int32_t, uint16_t>{{second, 31}}));
}
