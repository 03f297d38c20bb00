// The local player's out-of-view lists on their own: an id may stand twice in the out list and its removal
// takes every entry; the zombie list holds each id once and is handed over whole; clearing the out list
// forgets the tracked mover.
#include "GameClient/GameObject/Player/LocalPlayerOutOfView.h"

#include <gtest/gtest.h>

TEST(LocalPlayerOutOfViewStateTest, AnIdMayStandTwiceInTheOutListAndItsRemovalTakesEveryEntry)
{
    LocalPlayerOutOfView view;
    view.AddOut(60);
    view.AddOut(61);
    view.AddOut(60);
    EXPECT_EQ(view.OutList(), (std::vector<uint32_t>{60, 61, 60}));
    EXPECT_TRUE(view.IsInOutList(60));
    view.RemoveFromOutList(60);
    EXPECT_FALSE(view.IsInOutList(60));
    EXPECT_EQ(view.OutList(), (std::vector<uint32_t>{61}));
    view.ClearOutList();
    EXPECT_TRUE(view.OutList().empty());
    EXPECT_EQ(view.GetTrackedMoverId(), kNoObjectID);
}

TEST(LocalPlayerOutOfViewStateTest, TheZombieListHoldsEachIdOnceAndIsHandedOverWhole)
{
    LocalPlayerOutOfView view;
    EXPECT_TRUE(view.AddZombie(41));
    EXPECT_FALSE(view.AddZombie(41)) << "already listed";
    EXPECT_TRUE(view.AddZombie(42));
    EXPECT_TRUE(view.IsInZombieList(42));
    EXPECT_FALSE(view.IsInOutList(42)) << "the two lists are apart";
    EXPECT_EQ(view.TakeZombies(), (std::vector<uint32_t>{41, 42}));
    EXPECT_TRUE(view.ZombieList().empty());
    EXPECT_TRUE(view.TakeZombies().empty());
    view.AddZombie(43);
    view.ClearZombies();
    EXPECT_FALSE(view.IsInZombieList(43));
}

TEST(LocalPlayerOutOfViewStateTest, ReleasingAMoverThatIsNotTrackedChangesNothing)
{
    LocalPlayerOutOfView view;
    view.ReleaseTrackedMover(7);
    view.ReleaseTrackedMover(kNoObjectID);
    EXPECT_EQ(view.GetTrackedMoverId(), kNoObjectID);
}
