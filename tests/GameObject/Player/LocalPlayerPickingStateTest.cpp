// The picking state on its own: a new player has picked no mover (id -1) and hovers over nothing; forgetting the
// pick keeps it at none, and the hover flag holds what the picking last found.
#include "GameClient/GameObject/Player/LocalPlayerPicking.h"

#include <gtest/gtest.h>

TEST(LocalPlayerPickingStateTest, ANewPlayerHasPickedNoMoverAndHoversOverNothing)
{
    const LocalPlayerPicking picking;
    EXPECT_EQ(picking.GetPickedMoverID(), -1);
    EXPECT_TRUE(picking.IsNothingHovered());
}

TEST(LocalPlayerPickingStateTest, ForgettingThePickLeavesNoMoverPicked)
{
    LocalPlayerPicking picking;
    picking.SetPickedMover(nullptr);
    EXPECT_EQ(picking.GetPickedMoverID(), -1);
}

TEST(LocalPlayerPickingStateTest, TheHoverFlagHoldsWhatThePickingLastFound)
{
    LocalPlayerPicking picking;
    picking.SetNothingHovered(false);
    EXPECT_FALSE(picking.IsNothingHovered());
    picking.SetNothingHovered(true);
    EXPECT_TRUE(picking.IsNothingHovered());
}
