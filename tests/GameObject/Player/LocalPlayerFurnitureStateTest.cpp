// The local player's own furniture on its own: the nearby piece kept by its serial, the use request that stays
// pending once sent, the request the use and release answer, and the room interaction's busy flag.
#include "GameClient/GameObject/Player/LocalPlayerFurniture.h"

#include <gtest/gtest.h>

TEST(LocalPlayerFurnitureStateTest, TheNearbyPieceIsKeptByItsSerialUntilCleared)
{
    LocalPlayerFurniture furniture;
    EXPECT_FALSE(furniture.HasNearby());
    EXPECT_EQ(furniture.GetNearbyKey(), LocalPlayerFurniture::kNoFurniture);
    furniture.SetNearby(0);
    EXPECT_TRUE(furniture.HasNearby()) << "serial 0 is a piece";
    furniture.SetNearby(77);
    EXPECT_EQ(furniture.GetNearbyKey(), 77);
    furniture.ClearNearby();
    EXPECT_FALSE(furniture.HasNearby());
}

TEST(LocalPlayerFurnitureStateTest, ASentUseStaysPendingAndTheRequestIsAnswered)
{
    LocalPlayerFurniture furniture;
    EXPECT_FALSE(furniture.IsUsePending());
    EXPECT_FALSE(furniture.WasUsed());
    furniture.MarkUseSent();
    EXPECT_TRUE(furniture.IsUsePending());
    EXPECT_TRUE(furniture.WasUsed());
    furniture.SetRequest(1);
    EXPECT_EQ(furniture.GetRequest(), 1);
    furniture.SetRequest(0);
    EXPECT_EQ(furniture.GetRequest(), 0);
    EXPECT_FALSE(furniture.IsInteractionBusy());
    furniture.SetInteractionBusy(true);
    furniture.SetInteractionBusy(false);
    EXPECT_FALSE(furniture.IsInteractionBusy());
}
