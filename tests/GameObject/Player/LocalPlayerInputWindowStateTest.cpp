// The input window on its own: the flags are kept as given and asked bit by bit, and the free-to-act mark stays.
#include "GameClient/GameObject/Player/LocalPlayerInputWindow.h"

#include <gtest/gtest.h>

TEST(LocalPlayerInputWindowStateTest, TheFlagsAreKeptAsGivenAndAskedBitByBit)
{
    LocalPlayerInputWindow window;
    EXPECT_EQ(window.GetFlags(), 0u);
    EXPECT_FALSE(window.Has(0x4));
    window.SetFlags(0x2C);
    EXPECT_EQ(window.GetFlags(), 0x2Cu);
    EXPECT_TRUE(window.Has(0x4));
    EXPECT_TRUE(window.Has(0x8));
    EXPECT_TRUE(window.Has(0x20));
    EXPECT_FALSE(window.Has(0x2));
    EXPECT_FALSE(window.Has(0x1));
    window.SetFlags(0);
    EXPECT_FALSE(window.Has(0x2C));
    EXPECT_FALSE(window.IsFreeToAct());
    window.SetFreeToAct();
    EXPECT_TRUE(window.IsFreeToAct());
}
