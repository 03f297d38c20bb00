// The wallet on its own: every amount starts at 0 and keeps what it was last told, each apart from the others,
// the 64-bit ones beyond 32 bits.
#include "GameClient/GameObject/Player/LocalPlayerWallet.h"

#include <gtest/gtest.h>

TEST(LocalPlayerWalletStateTest, EachAmountKeepsWhatItWasLastToldApartFromTheOthers)
{
    LocalPlayerWallet wallet;
    EXPECT_EQ(wallet.GetCash(), 0u);
    EXPECT_EQ(wallet.GetSoulPoint(), 0);
    EXPECT_EQ(wallet.GetEther(), 0);
    EXPECT_EQ(wallet.GetShopCurrency(), 0);
    EXPECT_EQ(wallet.GetFriendPoint(), 0);
    wallet.SetCash(4000000000u);
    wallet.SetSoulPoint(int64_t{1} << 40);
    wallet.SetEther(77);
    wallet.SetShopCurrency(-5);
    wallet.SetFriendPoint(1200);
    EXPECT_EQ(wallet.GetCash(), 4000000000u);
    EXPECT_EQ(wallet.GetSoulPoint(), int64_t{1} << 40);
    EXPECT_EQ(wallet.GetEther(), 77);
    EXPECT_EQ(wallet.GetShopCurrency(), -5);
    EXPECT_EQ(wallet.GetFriendPoint(), 1200);
    wallet.SetEther(3);
    EXPECT_EQ(wallet.GetEther(), 3);
    EXPECT_EQ(wallet.GetSoulPoint(), int64_t{1} << 40);
}
