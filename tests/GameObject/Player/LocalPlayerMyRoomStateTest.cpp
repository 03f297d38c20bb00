// What the personal room's messages keep on the local player, on its own: doors added in their order, the
// layout taken whole, a waiting use found and taken first of its character, and the leave reason.
#include "GameClient/GameObject/Player/LocalPlayerMyRoom.h"

#include <gtest/gtest.h>

TEST(LocalPlayerMyRoomStateTest, TheLayoutWaitsUntilTheSetUpTakesItWhole)
{
    LocalPlayerMyRoom room;
    EXPECT_EQ(room.GetLayoutCount(), 0);
    room.SetLayoutCount(3);
    room.AddItem({41, 7001, 1, 12});
    room.AddDoors({3, 5});
    room.AddDoors({4});
    EXPECT_EQ(room.GetLayoutCount(), 3);
    ASSERT_EQ(room.Items().size(), 1u);
    EXPECT_EQ(room.Items()[0].key, 41);
    EXPECT_EQ(room.Items()[0].placeValue, 12);
    EXPECT_EQ(room.Doors(), (std::vector<uint8_t>{3, 5, 4})) << "in the order they came";
    room.ClearLayout();
    EXPECT_EQ(room.GetLayoutCount(), 0);
    EXPECT_TRUE(room.Items().empty());
    EXPECT_TRUE(room.Doors().empty());
}

TEST(LocalPlayerMyRoomStateTest, AWaitingUseIsFoundAndTakenFirstOfItsCharacter)
{
    LocalPlayerMyRoom room;
    EXPECT_EQ(room.FindWaitingUse(9), nullptr);
    room.RemoveWaitingUse(9);
    room.WaitForUse({8, 100, 1, 0});
    room.WaitForUse({9, 200, 3, 2});
    room.WaitForUse({9, 300, 0, 0});
    const LocalPlayerMyRoom::MyRoomFurnitureUser* use = room.FindWaitingUse(9);
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->objectKey, 200u);
    EXPECT_EQ(use->seat, 3);
    room.RemoveWaitingUse(9);
    ASSERT_EQ(room.WaitingUses().size(), 2u);
    EXPECT_EQ(room.WaitingUses()[0].characterId, 8u);
    EXPECT_EQ(room.WaitingUses()[1].objectKey, 300u) << "the character's later use still waits";
    EXPECT_EQ(room.FindWaitingUse(7), nullptr);
    room.ClearWaitingUses();
    EXPECT_TRUE(room.WaitingUses().empty());
}

TEST(LocalPlayerMyRoomStateTest, TheLeaveReasonIsTheLastTold)
{
    LocalPlayerMyRoom room;
    EXPECT_EQ(room.GetLeaveReason(), 0);
    room.SetLeaveReason(2);
    room.SetLeaveReason(5);
    EXPECT_EQ(room.GetLeaveReason(), 5);
}
