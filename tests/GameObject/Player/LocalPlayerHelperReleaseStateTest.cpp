// The release of all companions on its own: the first request goes at once, the next only after ten seconds,
// and the seconds left are whole and at least one.
#include "GameClient/GameObject/Player/LocalPlayerHelperRelease.h"

#include <gtest/gtest.h>

TEST(LocalPlayerHelperReleaseStateTest, OneRequestInTenSeconds)
{
    LocalPlayerHelperRelease release;
    EXPECT_TRUE(release.TryStart(5000));
    EXPECT_EQ(release.GetLastTime(), 5000u);
    EXPECT_FALSE(release.TryStart(9000));
    EXPECT_FALSE(release.TryStart(15000)) << "exactly ten seconds are still within";
    EXPECT_EQ(release.GetLastTime(), 5000u) << "a refused request keeps the time of the last one sent";
    EXPECT_TRUE(release.TryStart(15001));
    EXPECT_EQ(release.GetLastTime(), 15001u);
}

TEST(LocalPlayerHelperReleaseStateTest, TheSecondsLeftAreWholeAndAtLeastOne)
{
    LocalPlayerHelperRelease release;
    release.TryStart(5000);
    struct Case
    {
        uint64_t now;
        uint64_t seconds;
    };
    const Case cases[] = {{5000, 10}, {6500, 8}, {14200, 1}, {14999, 1}, {15000, 1}};
    for (const Case& c : cases) EXPECT_EQ(release.SecondsLeft(c.now), c.seconds) << c.now;
}
