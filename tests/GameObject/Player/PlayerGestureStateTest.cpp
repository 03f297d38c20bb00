// A player's gesture on its own: a one-animation gesture takes its motion and raises the pose, a looping one only
// its row, the loop's end forgets both but leaves the pose to the keys, and the gesture's own motion is told
// from another.
#include "GameClient/GameObject/Player/PlayerGesture.h"

#include <gtest/gtest.h>

TEST(PlayerGestureStateTest, AOneAnimationGestureTakesItsMotionAndHoldsTheKeys)
{
    PlayerGesture gesture;
    EXPECT_EQ(gesture.GetId(), 0);
    EXPECT_EQ(gesture.GetMotion(), eMotion_None);
    EXPECT_EQ(gesture.GetPose(), 0);
    gesture.StartSingle(12, eMotion_Stand);
    EXPECT_EQ(gesture.GetId(), 12);
    EXPECT_EQ(gesture.GetMotion(), eMotion_Stand);
    EXPECT_EQ(gesture.GetPose(), 1);
    gesture.ReleasePose();
    EXPECT_EQ(gesture.GetPose(), 0) << "a direction key ends the wait";
    EXPECT_EQ(gesture.GetMotion(), eMotion_Stand) << "the gesture itself plays on";
}

TEST(PlayerGestureStateTest, ALoopingGestureKeepsOnlyItsRowAndTheLoopsEndForgetsIt)
{
    PlayerGesture gesture;
    gesture.StartLoop(30);
    EXPECT_EQ(gesture.GetId(), 30);
    EXPECT_EQ(gesture.GetMotion(), eMotion_None);
    EXPECT_EQ(gesture.GetPose(), 0) << "a looping gesture raises no pose";
    gesture.StartSingle(12, eMotion_Walk);
    gesture.Forget();
    EXPECT_EQ(gesture.GetId(), 0);
    EXPECT_EQ(gesture.GetMotion(), eMotion_None);
    EXPECT_EQ(gesture.GetPose(), 1) << "the pose waits for the keys";
}

TEST(PlayerGestureStateTest, OnlyTheGesturesOwnMotionIsTheGestureAtPlay)
{
    PlayerGesture gesture;
    EXPECT_FALSE(gesture.IsOwnMotion(eMotion_None)) << "no gesture, no motion of its own";
    gesture.StartSingle(12, eMotion_Stand);
    EXPECT_TRUE(gesture.IsOwnMotion(eMotion_Stand));
    EXPECT_FALSE(gesture.IsOwnMotion(eMotion_Walk));
}

TEST(PlayerGestureStateTest, OnlyTheGesturesOwnMotionUnderThePoseHoldsThePlayer)
{
    PlayerGesture gesture;
    EXPECT_FALSE(gesture.IsHeldByGesturePose(eMotion_None)) << "no gesture, no pose";
    gesture.StartSingle(12, eMotion_Stand);
    EXPECT_TRUE(gesture.IsHeldByGesturePose(eMotion_Stand));
    EXPECT_FALSE(gesture.IsHeldByGesturePose(eMotion_Walk)) << "another motion plays";
    gesture.ReleasePose();
    EXPECT_FALSE(gesture.IsHeldByGesturePose(eMotion_Stand)) << "the pose was let go";
    gesture.HoldPose();
    gesture.Forget();
    EXPECT_FALSE(gesture.IsHeldByGesturePose(eMotion_None)) << "a pose without a gesture's motion holds nothing";
}
