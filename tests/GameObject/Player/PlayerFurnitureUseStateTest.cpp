// A player's use of furniture on its own: the seat and bone it hangs at until it gets up, the loop sound that
// waits a tenth of a second for a use sound still playing, and the equipment an undressing use remembers.
#include "GameClient/GameObject/Player/PlayerFurnitureUse.h"

#include <gtest/gtest.h>

TEST(PlayerFurnitureUseStateTest, AUseHoldsItsRoomItemSeatAndBoneUntilThePlayerGetsUp)
{
    PlayerFurnitureUse use;
    EXPECT_FALSE(use.IsUsing());
    EXPECT_EQ(use.GetUsedRoomItemId(), PlayerFurnitureUse::kNoRoomItem);
    EXPECT_EQ(use.GetSeat(), 255);
    use.Sit(0x1234'0000'0042ull, 3, "PC_F_Sit03");
    EXPECT_TRUE(use.IsUsing());
    EXPECT_EQ(use.GetUsedRoomItemId(), 0x1234'0000'0042ull);
    EXPECT_EQ(use.GetSeat(), 3);
    EXPECT_EQ(use.GetBone(), "PC_F_Sit03");
    use.GetUp();
    EXPECT_FALSE(use.IsUsing());
    EXPECT_EQ(use.GetSeat(), PlayerFurnitureUse::kNoSeat);
    EXPECT_TRUE(use.GetBone().empty());
    // The seat is back at kNoSeat after GetUp, so a room item id other than kNoRoomItem must be
    // enough on its own for IsUsing to be true.
    use.SetUsedRoomItemId(77);
    EXPECT_TRUE(use.IsUsing()) << "a use the server names counts without a seat";
}

TEST(PlayerFurnitureUseStateTest, TheLoopSoundWaitsATenthOfASecondOnlyWhenAskedAndGettingUpCancelsTheWait)
{
    struct Case
    {
        const char* name;
        bool wait;
        float first;
        bool dueAfterFirst;
        float second;
        bool dueAfterSecond;
    };
    // The step lengths are seconds taken off a wait of 0.1. In two steps, 0.06 leaves 0.04, so
    // nothing is due, and the second 0.06 passes the end. One step of 0.5 is due at once, and the
    // step after it must report nothing, since a wait comes due a single time. Without the wait
    // flag even 0.2 reports nothing.
    const Case kCases[] = {
        {"no wait", false, 0.2f, false, 0.2f, false},
        {"in two steps", true, 0.06f, false, 0.06f, true},
        {"in one long step", true, 0.5f, true, 0.5f, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        PlayerFurnitureUse use;
        use.SetLoopSound("Room/Bath_Loop", hkvVec3(1, 2, 3), c.wait);
        EXPECT_EQ(use.IsLoopSoundWaiting(), c.wait);
        EXPECT_EQ(use.GetLoopSoundName(), "Room/Bath_Loop");
        EXPECT_EQ(use.GetLoopSoundPosition(), hkvVec3(1, 2, 3));
        EXPECT_EQ(use.RunLoopSoundWait(c.first), c.dueAfterFirst);
        EXPECT_EQ(use.RunLoopSoundWait(c.second), c.dueAfterSecond);
        EXPECT_FALSE(use.IsLoopSoundWaiting());
    }
    PlayerFurnitureUse use;
    use.SetLoopSound("Room/Bath_Loop", hkvVec3(), true);
    // GetUp has to drop the wait itself: the 0.2 passed next is longer than the tenth of a second
    // and would otherwise make the sound due.
    use.GetUp();
    EXPECT_FALSE(use.RunLoopSoundWait(0.2f)) << "a player up again starts no loop sound";
}

TEST(PlayerFurnitureUseStateTest, TheEquipmentTakenOffIsRememberedInOrderUntilItIsPutOnAgain)
{
    PlayerFurnitureUse use;
    // The braces fill server id, item id, upgrade and type in that order, so the first entry is
    // server id 77, item 5001, upgrade 3.
    use.RememberUndressed({77, 5001, 3, 0});
    use.RememberUndressed({78, 5002, 0, 8});
    ASSERT_EQ(use.GetUndressed().size(), 2u);
    EXPECT_EQ(use.GetUndressed()[0].itemId, 5001u);
    EXPECT_EQ(use.GetUndressed()[0].serverId, 77u);
    EXPECT_EQ(use.GetUndressed()[0].upgrade, 3);
    EXPECT_EQ(use.GetUndressed()[1].type, 8);
    use.GetUp();
    EXPECT_EQ(use.GetUndressed().size(), 2u) << "getting up leaves the dressing again to the player";
    use.ForgetUndressed();
    EXPECT_TRUE(use.GetUndressed().empty());
}
