// What the marker search found near the local player, on its own: nothing at first, each candidate kept, the
// room's places forgotten alone or with the rest, and the flowerpot being watered.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerNearby.h"

#include <gtest/gtest.h>

TEST(LocalPlayerNearbyStateTest, TheRoomsPlacesAreForgottenAloneOrWithEverythingElse)
{
    CMyPlayer owner;
    LocalPlayerNearby nearby(owner);
    EXPECT_EQ(nearby.GetNpcId(), 0u);
    EXPECT_FALSE(nearby.HasDoor());
    EXPECT_FALSE(nearby.HasPollen());
    nearby.SetNpcId(5);
    nearby.SetInteractiveId(6);
    nearby.SetSocialItemId(7);
    nearby.SetDoor(0);
    nearby.SetPollen(0);
    EXPECT_TRUE(nearby.HasDoor()) << "door 0 is a door";
    EXPECT_TRUE(nearby.HasPollen()) << "flowerpot 0 is a flowerpot";
    nearby.ClearRoomPlaces();
    EXPECT_EQ(nearby.GetDoor(), LocalPlayerNearby::kNoDoor);
    EXPECT_EQ(nearby.GetPollen(), LocalPlayerNearby::kNoPollen);
    EXPECT_EQ(nearby.GetNpcId(), 5u) << "the rest stays";
    EXPECT_EQ(nearby.GetInteractiveId(), 6u);
    EXPECT_EQ(nearby.GetSocialItemId(), 7u);
    nearby.SetDoor(2);
    nearby.Clear();
    EXPECT_EQ(nearby.GetNpcId(), 0u);
    EXPECT_EQ(nearby.GetInteractiveId(), 0u);
    EXPECT_EQ(nearby.GetSocialItemId(), 0u);
    EXPECT_FALSE(nearby.HasDoor());
}

TEST(LocalPlayerNearbyStateTest, TheWateredFlowerpotIsKeptAndNoCoolDownRuns)
{
    CMyPlayer owner;
    LocalPlayerNearby nearby(owner);
    EXPECT_EQ(nearby.GetPollenHelpItem(), 0);
    nearby.SetPollenHelpItem(2);
    EXPECT_EQ(nearby.GetPollenHelpItem(), 2);
    nearby.Clear();
    EXPECT_EQ(nearby.GetPollenHelpItem(), 2) << "the watering is not a candidate";
    EXPECT_EQ(nearby.GetPollenHelpCoolTime(), 0.0f);
}
