// What the world's boxes keep on the local player, on its own: each nearby box once until cleared, no portal
// or script box at first, and the flags as the world manager sets them.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerEventBoxes.h"

#include "Platform/GamePlugin/VEventBox.h"

#include <gtest/gtest.h>

#include <memory>

TEST(LocalPlayerEventBoxesStateTest, EachNearbyBoxIsListedOnceUntilCleared)
{
    const auto first = std::make_unique<VEventBox>();
    const auto second = std::make_unique<VEventBox>();
    CMyPlayer owner;
    LocalPlayerEventBoxes boxes(owner);
    EXPECT_TRUE(boxes.Nearby().empty());
    boxes.AddNearby(first.get());
    boxes.AddNearby(second.get());
    boxes.AddNearby(first.get());
    ASSERT_EQ(boxes.Nearby().size(), 2u);
    EXPECT_EQ(boxes.Nearby()[0], first.get());
    EXPECT_EQ(boxes.Nearby()[1], second.get());
    boxes.ClearNearby();
    EXPECT_TRUE(boxes.Nearby().empty());
}

TEST(LocalPlayerEventBoxesStateTest, NoBoxHoldsThePlayerAtFirstAndTheFlagsAreAsSet)
{
    CMyPlayer owner;
    LocalPlayerEventBoxes boxes(owner);
    EXPECT_EQ(boxes.GetPortalBoxId(), LocalPlayerEventBoxes::kNoBox);
    EXPECT_EQ(boxes.GetLastLuaFunctionBoxId(), LocalPlayerEventBoxes::kNoBox);
    EXPECT_EQ(boxes.GetSafeAreaFlag(), 0);
    EXPECT_EQ(boxes.GetBox17Flag(), 0);
    EXPECT_EQ(boxes.GetMazeEntranceFlag(), 0);
    EXPECT_FALSE(boxes.IsNoticeSuppressed());
    boxes.SetPortalBoxId(11);
    boxes.SetLastLuaFunctionBoxId(4);
    boxes.SetSafeAreaFlag(1);
    boxes.SetBox17Flag(1);
    boxes.SetMazeEntranceFlag(1);
    boxes.SetNoticeSuppressed(1);
    EXPECT_EQ(boxes.GetPortalBoxId(), 11);
    EXPECT_EQ(boxes.GetLastLuaFunctionBoxId(), 4);
    EXPECT_EQ(boxes.GetSafeAreaFlag(), 1);
    EXPECT_EQ(boxes.GetBox17Flag(), 1);
    EXPECT_EQ(boxes.GetMazeEntranceFlag(), 1);
    EXPECT_TRUE(boxes.IsNoticeSuppressed());
}
