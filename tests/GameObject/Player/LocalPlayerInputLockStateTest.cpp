// The input lock on its own: it starts with no bit and input on; input is on only while none of the three
// owners' bits is set, other bits are kept and ignored; the game logic's switch is its own bit.
#include "GameClient/GameObject/Player/LocalPlayerInputLock.h"

#include <gtest/gtest.h>

TEST(LocalPlayerInputLockStateTest, ItStartsWithNoBitAndInputOn)
{
    const LocalPlayerInputLock lock;
    EXPECT_EQ(lock.GetInputLockBits(), 0u);
    EXPECT_TRUE(lock.IsInputEnabled());
}

TEST(LocalPlayerInputLockStateTest, InputIsOnOnlyWhileNoOwnerBitIsSet)
{
    LocalPlayerInputLock lock;
    lock.AddInputLock(0x1 | 0x4);
    EXPECT_FALSE(lock.IsInputEnabled());
    lock.RemoveInputLock(0x1);
    EXPECT_FALSE(lock.IsInputEnabled()) << "the cut-scene bit still holds it";
    lock.AddInputLock(0x10);
    lock.RemoveInputLock(0x4);
    EXPECT_TRUE(lock.IsInputEnabled()) << "a bit of no owner is ignored";
    EXPECT_EQ(lock.GetInputLockBits(), 0x10u) << "and kept";
}

TEST(LocalPlayerInputLockStateTest, TheGameLogicSwitchesItsOwnBitOnly)
{
    LocalPlayerInputLock lock;
    lock.SetEnableInputProcess(0);
    EXPECT_EQ(lock.GetInputLockBits(), 0x2u);
    lock.AddInputLock(0x1);
    lock.SetEnableInputProcess(5);
    EXPECT_EQ(lock.GetInputLockBits(), 0x1u);
    EXPECT_FALSE(lock.IsInputEnabled());
}
