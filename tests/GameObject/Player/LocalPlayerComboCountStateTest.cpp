// The combo count on its own: nothing is stale before the first count, a count goes stale only after three
// seconds, and past the table a multiple of 100 is passed when the count's hundreds wrap.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerComboCount.h"

#include <gtest/gtest.h>

TEST(LocalPlayerComboCountStateTest, ACountGoesStaleOnlyAfterThreeSeconds)
{
    CMyPlayer owner;
    LocalPlayerComboCount combo(owner);
    EXPECT_FALSE(combo.IsStale(100.0f)) << "no count shown yet";
    EXPECT_EQ(combo.GetPrevious(), 0);
    combo.Shown(12, 10.0f);
    EXPECT_EQ(combo.GetPrevious(), 12);
    EXPECT_FALSE(combo.IsStale(12.0f));
    EXPECT_FALSE(combo.IsStale(13.0f)) << "exactly three seconds still counts on";
    EXPECT_TRUE(combo.IsStale(13.5f));
}

TEST(LocalPlayerComboCountStateTest, TheHundredIsPassedWhenTheCountsHundredsWrap)
{
    struct Case
    {
        uint16_t previous;
        uint16_t count;
        bool passed;
    };
    const Case cases[] = {{95, 101, true}, {150, 160, false}, {199, 200, true}, {100, 100, false}, {120, 250, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        CMyPlayer owner;
        LocalPlayerComboCount combo(owner);
        combo.Shown(c.previous, 1.0f);
        EXPECT_EQ(combo.PassedHundred(c.count), c.passed);
    }
}
