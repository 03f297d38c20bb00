// The position lock and the fall clock on their own: a locked player that moved is sent back to the held place,
// an unlocked one that moved off the ground starts the clock, and standing stops it.
#include "GameClient/GameObject/Player/LocalPlayerPositionWatch.h"

#include <gtest/gtest.h>

// Feeds the watch a position, a standing flag and a time, as a frame would, and reads back the
// lock and the fall clock. WatchPosition compares the position with the remembered one, and
// Remember sets that place for the next comparison unless a lock holds it. A true result means the
// player has to be put back.
TEST(LocalPlayerPositionWatchStateTest, ALockedPlayerThatMovedGoesBackToTheHeldPlaceAndYaw)
{
    LocalPlayerPositionWatch watch;
    const hkvVec3 place(100.0f, 200.0f, 0.0f);
    watch.SetPositionLock(true, place, 40.0f);
    EXPECT_TRUE(watch.IsPositionLocked());
    EXPECT_FALSE(watch.WatchPosition(place, false, 1.0f)) << "still at its place";
    EXPECT_TRUE(watch.WatchPosition(hkvVec3(180.0f, 220.0f, 0.0f), false, 1.0f));
    EXPECT_TRUE(watch.GetLockedPosition().isEqual(place, 0.0f));
    EXPECT_FLOAT_EQ(watch.GetLockedYaw(), 40.0f);
    EXPECT_EQ(watch.GetFallStartTime(), 0.0f) << "a held player starts no fall";
    watch.Remember(hkvVec3(180.0f, 220.0f, 0.0f), 90.0f);
    EXPECT_TRUE(watch.GetLockedPosition().isEqual(place, 0.0f)) << "the lock keeps its place through the frame";
}

TEST(LocalPlayerPositionWatchStateTest, AnUnlockedPlayerOffTheGroundStartsTheFallClockOnceAndStandingStopsIt)
{
    LocalPlayerPositionWatch watch;
    // Not called again until the end, so 10, 20, 30 and 40 all count as moved away from 0.
    watch.Remember(hkvVec3(0.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_FALSE(watch.WatchPosition(hkvVec3(10.0f, 0.0f, 0.0f), false, 3.0f));
    EXPECT_EQ(watch.GetFallStartTime(), 3.0f);
    EXPECT_FALSE(watch.WatchPosition(hkvVec3(20.0f, 0.0f, 0.0f), false, 4.0f));
    EXPECT_EQ(watch.GetFallStartTime(), 3.0f) << "the clock runs from the first frame off the ground";
    EXPECT_FALSE(watch.WatchPosition(hkvVec3(30.0f, 0.0f, 0.0f), true, 5.0f));
    EXPECT_EQ(watch.GetFallStartTime(), 0.0f);
    // The clock has three states: 0 for no fall, a positive start time, and -1 for a fall already
    // dealt with, which going on through the air does not restart.
    watch.EndFallClock();
    EXPECT_FALSE(watch.WatchPosition(hkvVec3(40.0f, 0.0f, 0.0f), false, 6.0f));
    EXPECT_EQ(watch.GetFallStartTime(), -1.0f) << "a handled fall waits until the player stands again";
    watch.Remember(hkvVec3(40.0f, 0.0f, 0.0f), 15.0f);
    // Standing is only noticed along with a move, so the clock stays at -1 here although the flag
    // is true.
    EXPECT_FALSE(watch.WatchPosition(hkvVec3(40.0f, 0.0f, 0.0f), true, 7.0f)) << "not moved since the last frame";
    EXPECT_EQ(watch.GetFallStartTime(), -1.0f);
}
