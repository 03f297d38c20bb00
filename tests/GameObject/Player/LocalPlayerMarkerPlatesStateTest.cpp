// The marker plates on their own: a plate put again starts unshown, a removal says whether the HUD showed it,
// and the search runs first at once, then every 0.1 s only after a move or a turn and never while held.
#include "GameClient/GameObject/Player/LocalPlayerMarkerPlates.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include <gtest/gtest.h>

using Plates = LocalPlayerMarkerPlates;

TEST(LocalPlayerMarkerPlatesStateTest, APlatePutAgainStartsUnshownAndARemovalSaysWhetherItWasShown)
{
    CMyPlayer owner;
    Plates plates(owner);
    Plates::Plate& first = plates.Put(11, 2);
    EXPECT_FALSE(first.IsShownAt(0.0f, 0.0f)) << "not shown yet";
    first.ShowAt(0.25f, 0.5f);
    EXPECT_TRUE(first.IsShownAt(0.25f, 0.5f));
    EXPECT_FALSE(first.IsShownAt(0.25f, 0.6f));
    plates.Put(12, 3);
    EXPECT_EQ(plates.GetCount(), 2u);
    Plates::Plate& again = plates.Put(11, 4);
    EXPECT_EQ(plates.GetCount(), 2u) << "one plate a key";
    EXPECT_EQ(again.kind, 4);
    EXPECT_FALSE(again.shown);
    again.ShowAt(0.1f, 0.1f);
    ASSERT_NE(plates.Find(12), nullptr);
    EXPECT_EQ(plates.Find(13), nullptr);
    EXPECT_TRUE(plates.Remove(11));
    EXPECT_FALSE(plates.Remove(12)) << "never shown";
    EXPECT_FALSE(plates.Remove(12)) << "gone";
    EXPECT_EQ(plates.GetCount(), 0u);
}

TEST(LocalPlayerMarkerPlatesStateTest, TheSearchRunsAtOnceThenOnlyAfterAMoveOrATurnOncePerPeriod)
{
    CMyPlayer owner;
    Plates plates(owner);
    const hkvVec3 here(1.0f, 2.0f, 3.0f);
    const hkvVec3 there(5.0f, 2.0f, 3.0f);
    bool moved = false;
    EXPECT_TRUE(plates.StepSearch(0.016f, here, 0.0f, false, moved)) << "the first step always searches";
    EXPECT_TRUE(moved);
    EXPECT_FALSE(plates.StepSearch(0.2f, here, 0.0f, false, moved)) << "standing still";
    EXPECT_FALSE(moved);
    Plates fresh(owner);
    ASSERT_TRUE(fresh.StepSearch(0.0f, here, 0.0f, false, moved));
    EXPECT_FALSE(fresh.StepSearch(0.05f, there, 0.0f, false, moved)) << "within the period";
    EXPECT_FALSE(fresh.StepSearch(0.06f, there, 0.0f, true, moved)) << "held in place";
    EXPECT_TRUE(fresh.StepSearch(0.0f, there, 0.0f, false, moved));
    EXPECT_TRUE(moved);
    EXPECT_TRUE(fresh.StepSearch(0.1f, there, 90.0f, false, moved)) << "a turn on the spot";
    EXPECT_FALSE(moved);
}
