// The animation capture on its own: frames numbered from 0 a step apart, the step from the rate (0.05 s for
// none), the file of each frame, and the animation's end taken as the last frame.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerAnimationCapture.h"

#include <gtest/gtest.h>

TEST(LocalPlayerAnimationCaptureStateTest, FramesRunAStepApartUntilTheAnimationEnds)
{
    CMyPlayer owner;
    LocalPlayerAnimationCapture capture(owner);
    EXPECT_FALSE(capture.IsRunning());
    EXPECT_EQ(capture.GetFrame(), -1);
    capture.Start("walk", 10.0f);
    EXPECT_TRUE(capture.IsRunning());
    EXPECT_EQ(capture.GetFrame(), 0);
    EXPECT_EQ(capture.FrameFile("Root/Capture"), "Root/Capture/walk_0000.png");
    EXPECT_FLOAT_EQ(capture.Advance(0.25f), 0.1f);
    EXPECT_FLOAT_EQ(capture.Advance(0.25f), 0.2f);
    EXPECT_EQ(capture.FrameFile("C"), "C/walk_0002.png");
    EXPECT_FALSE(capture.IsAtEnd());
    EXPECT_FLOAT_EQ(capture.Advance(0.25f), 0.25f) << "held at the animation's length";
    EXPECT_TRUE(capture.IsAtEnd());
    EXPECT_EQ(capture.FrameFile("C"), "C/walk_9999.png");
    capture.Stop();
    EXPECT_FALSE(capture.IsRunning());
    EXPECT_EQ(capture.GetFrame(), -1);
}

TEST(LocalPlayerAnimationCaptureStateTest, ARateAtOrBelowZeroTakesTwentyFramesASecond)
{
    for (const float rate : {0.0f, -5.0f})
    {
        CMyPlayer owner;
        LocalPlayerAnimationCapture capture(owner);
        capture.Start("idle", rate);
        EXPECT_FLOAT_EQ(capture.Advance(10.0f), 0.05f) << rate;
        EXPECT_FLOAT_EQ(capture.Advance(10.0f), 0.1f) << rate;
    }
}
