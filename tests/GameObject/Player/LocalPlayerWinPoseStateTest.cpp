// The win pose's state on its own: it runs from its start to its end, keeps the place and yaw it was struck
// at until the next start, and each of the two poses names its class camera file.
#include "GameClient/GameObject/Player/LocalPlayerWinPose.h"

#include <gtest/gtest.h>

TEST(LocalPlayerWinPoseStateTest, APoseRunsFromItsStartToItsEndAndKeepsWhereItWasStruck)
{
    LocalPlayerWinPose pose;
    EXPECT_FALSE(pose.IsRunning());
    pose.Start(hkvVec3(10.0f, 20.0f, 0.0f), 90.0f);
    EXPECT_TRUE(pose.IsRunning());
    EXPECT_EQ(pose.GetPosition(), hkvVec3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(pose.GetYaw(), 90.0f);
    pose.End();
    EXPECT_FALSE(pose.IsRunning());
    EXPECT_EQ(pose.GetPosition(), hkvVec3(10.0f, 20.0f, 0.0f)) << "the end keeps the place of the last pose";
    pose.Start(hkvVec3(-5.0f, 0.0f, 3.0f), 180.0f);
    EXPECT_TRUE(pose.IsRunning());
    EXPECT_EQ(pose.GetPosition(), hkvVec3(-5.0f, 0.0f, 3.0f));
    EXPECT_EQ(pose.GetYaw(), 180.0f);
}

TEST(LocalPlayerWinPoseStateTest, EachPoseNamesItsClassCameraFile)
{
    struct Case
    {
        const char* resource;
        bool secondPose;
        const char* file;
    };
    const Case kCases[] = {
        {"Knight", false, "Camera/Knight/Knight_B_Win.CAM"},
        {"Knight", true, "Camera/Knight/Knight_B_Win02.CAM"},
        {"Archer", true, "Camera/Archer/Archer_B_Win02.CAM"},
        {"", false, "Camera//_B_Win.CAM"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(LocalPlayerWinPose::CameraFile(c.resource, c.secondPose), c.file);
    }
}
