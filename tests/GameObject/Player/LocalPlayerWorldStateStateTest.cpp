// The bytes the world manager and the server keep on the local player, on their own: each holds what was last
// set, the restricted and interaction states count any value but 0, and the item-process lock only 1.
#include "GameClient/GameObject/Player/LocalPlayerWorldState.h"

#include <gtest/gtest.h>

TEST(LocalPlayerWorldStateStateTest, ANewPlayerIsFreeOfEveryState)
{
    const LocalPlayerWorldState state;
    for (size_t i = 0; i < LocalPlayerWorldState::kWorldStateByteCount; ++i) EXPECT_EQ(state.GetWorldStateByte(i), 0);
    EXPECT_EQ(state.GetServerControl(), 0);
    EXPECT_FALSE(state.IsRestricted());
    EXPECT_FALSE(state.IsInteracting());
    EXPECT_FALSE(state.IsItemProcessLocked());
    EXPECT_EQ(state.GetLastWorldRequestTime(), 0.0f);
}

TEST(LocalPlayerWorldStateStateTest, EachByteHoldsWhatWasLastSet)
{
    LocalPlayerWorldState state;
    state.SetWorldStateByte(2, 1);
    state.SetServerControl(1);
    state.SetLastWorldRequestTime(12.5f);
    EXPECT_EQ(state.GetWorldStateByte(0), 0);
    EXPECT_EQ(state.GetWorldStateByte(2), 1);
    EXPECT_EQ(state.GetServerControl(), 1);
    EXPECT_EQ(state.GetLastWorldRequestTime(), 12.5f);
    state.SetWorldStateByte(2, 0);
    state.SetServerControl(0);
    EXPECT_EQ(state.GetWorldStateByte(2), 0);
    EXPECT_EQ(state.GetServerControl(), 0);
}

TEST(LocalPlayerWorldStateStateTest, TheStatesCountAnyValueButZeroAndTheItemLockOnlyOne)
{
    struct Case
    {
        int16_t value;
        bool set;
        bool itemLocked;
    } cases[] = {{0, false, false}, {1, true, true}, {2, true, false}};
    for (const Case& c : cases)
    {
        LocalPlayerWorldState state;
        state.SetRestricted(static_cast<uint8_t>(c.value));
        state.SetInteractionState(c.value);
        state.SetItemProcessLock(static_cast<uint8_t>(c.value));
        EXPECT_EQ(state.IsRestricted(), c.set) << c.value;
        EXPECT_EQ(state.IsInteracting(), c.set) << c.value;
        EXPECT_EQ(state.IsItemProcessLocked(), c.itemLocked) << c.value;
    }
}
