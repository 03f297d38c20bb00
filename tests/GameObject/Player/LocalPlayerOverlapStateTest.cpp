// The overlap on its own: a mover is taken once, a measure pushes for 0.05 s, parting forgets everything, and the
// push points away from the other mover by the depth with the smallest pushes dropped.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerOverlap.h"

#include <gtest/gtest.h>

TEST(LocalPlayerOverlapStateTest, AMoverIsTakenOnceAMeasurePushesForItsTimeAndPartingForgetsIt)
{
    CMyPlayer owner;
    LocalPlayerOverlap overlap(owner);
    EXPECT_FALSE(overlap.HasMover());
    EXPECT_TRUE(overlap.Take(31));
    EXPECT_FALSE(overlap.Take(31)) << "already overlapped";
    EXPECT_EQ(overlap.GetMoverId(), 31u);
    EXPECT_FALSE(overlap.IsPushing()) << "not measured yet";
    overlap.Measured(20.0f);
    EXPECT_TRUE(overlap.IsPushing());
    EXPECT_FLOAT_EQ(overlap.GetTime(), 0.05f);
    overlap.RunPushTime(0.03f);
    EXPECT_TRUE(overlap.IsPushing());
    overlap.RunPushTime(0.03f);
    EXPECT_FALSE(overlap.IsPushing()) << "its time ran out";
    overlap.Part();
    EXPECT_FALSE(overlap.HasMover());
    EXPECT_EQ(overlap.GetDepth(), 0.0f);
    EXPECT_EQ(overlap.GetTime(), 0.0f);
}

TEST(LocalPlayerOverlapStateTest, ThePushPointsAwayFromTheOtherMoverByTheDepth)
{
    struct Case
    {
        hkvVec3 other;
        float depth;
        hkvVec3 push;
    };
    const Case cases[] = {
        {hkvVec3(40.0f, 0.0f, 0.0f), 20.0f, hkvVec3(-20.0f, 0.0f, 0.0f)},
        {hkvVec3(0.0f, -10.0f, 99.0f), 5.0f, hkvVec3(0.0f, 5.0f, 0.0f)},  // the height is not pushed
        {hkvVec3(30.0f, 40.0f, 0.0f), 10.0f, hkvVec3(-6.0f, -8.0f, 0.0f)},
        {hkvVec3(1000.0f, 1.0f, 0.0f), 10.0f, hkvVec3(-10.0f, 0.0f, 0.0f)}, // the y push is noise
        {hkvVec3(0.0f, 0.0f, 0.0f), 10.0f, hkvVec3(0.0f, 0.0f, 0.0f)},    // one point: no way out
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        CMyPlayer owner;
        LocalPlayerOverlap overlap(owner);
        overlap.Measured(c.depth);
        const hkvVec3 push = overlap.PushAway(hkvVec3(0.0f, 0.0f, 0.0f), c.other);
        EXPECT_NEAR(push.x, c.push.x, 1e-4f);
        EXPECT_NEAR(push.y, c.push.y, 1e-4f);
        EXPECT_EQ(push.z, 0.0f);
    }
}
