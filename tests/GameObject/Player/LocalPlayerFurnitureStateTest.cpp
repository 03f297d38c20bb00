// The local player's own furniture on its own: the nearby piece kept by its serial and the one use that stays
// pending from its request (or the server's answer) until it is ended.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerFurniture.h"

#include <gtest/gtest.h>

TEST(LocalPlayerFurnitureStateTest, TheNearbyPieceIsKeptByItsSerialUntilCleared)
{
    CMyPlayer owner;
    LocalPlayerFurniture furniture(owner);
    EXPECT_FALSE(furniture.HasNearby());
    EXPECT_EQ(furniture.GetNearbyKey(), LocalPlayerFurniture::kNoFurniture);
    furniture.SetNearby(0);
    EXPECT_TRUE(furniture.HasNearby()) << "serial 0 is a piece";
    furniture.SetNearby(77);
    EXPECT_EQ(furniture.GetNearbyKey(), 77);
    furniture.ClearNearby();
    EXPECT_FALSE(furniture.HasNearby());
}

TEST(LocalPlayerFurnitureStateTest, ASentUseStaysPendingUntilItEndsAndTheServersAnswerKeepsItPending)
{
    CMyPlayer owner;
    LocalPlayerFurniture furniture(owner);
    EXPECT_FALSE(furniture.IsUsePending());
    EXPECT_FALSE(furniture.WasUsed());
    furniture.MarkUseSent();
    EXPECT_TRUE(furniture.IsUsePending());
    EXPECT_TRUE(furniture.WasUsed());
    furniture.ClearUsePending();
    EXPECT_FALSE(furniture.IsUsePending());
    EXPECT_TRUE(furniture.WasUsed()) << "the player has used furniture once";
    furniture.MarkUsePending();
    EXPECT_TRUE(furniture.IsUsePending()) << "the server's answer to a use of the player's own";
}
