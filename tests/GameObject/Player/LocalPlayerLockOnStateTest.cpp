// The lock-on's walk on its own: a new mode forgets the walk, targets join it in order, cycling walks back
// from the current one (and from the first to the last), and an object that leaves drops out of it.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerLockOn.h"

#include <gtest/gtest.h>

TEST(LocalPlayerLockOnStateTest, ANewLockOnIsOffWithoutATargetOrAWalk)
{
    // The owner is declared first because the lock-on is built on it, and so it also outlives the
    // lock-on.
    CMyPlayer owner;
    const LocalPlayerLockOn lockOn(owner);
    EXPECT_FALSE(lockOn.IsOn());
    EXPECT_EQ(lockOn.GetMode(), 0);
    EXPECT_EQ(lockOn.GetTargetId(), kNoObjectID);
    EXPECT_TRUE(lockOn.GetVisited().empty());
    EXPECT_EQ(lockOn.GetCycleTargetId(), kNoObjectID) << "no walk, nothing to cycle to";
}

// Going from mode 1 to 0 empties the walk of 31 and 32, yet the target id 32 stays. Whoever
// switches the mode off here still has the id to work with and must clear it separately.
TEST(LocalPlayerLockOnStateTest, ANewModeStartsANewWalkAndKeepsTheTarget)
{
    CMyPlayer owner;
    LocalPlayerLockOn lockOn(owner);
    lockOn.SetMode(1);
    lockOn.Visit(31);
    lockOn.Visit(32);
    lockOn.SetTargetId(32);
    EXPECT_TRUE(lockOn.IsOn());
    EXPECT_TRUE(lockOn.IsVisitedLockOnTarget(31));
    EXPECT_FALSE(lockOn.IsVisitedLockOnTarget(33));
    lockOn.SetMode(0);
    EXPECT_FALSE(lockOn.IsOn());
    EXPECT_TRUE(lockOn.GetVisited().empty());
    EXPECT_FALSE(lockOn.IsVisitedLockOnTarget(31));
    EXPECT_EQ(lockOn.GetTargetId(), 32u) << "the player takes the target's mark away itself";
}

// Each case has the same walk, 31, 32, 33, and only the current target differs. Its place in the
// walk decides the answer: 32 stands second, so 31 follows; 31 stands first, so the step wraps
// round to 33. An id that is not in the walk has no place to step back from and gives kNoObjectID.
TEST(LocalPlayerLockOnStateTest, CyclingWalksBackFromTheCurrentTargetAndFromTheFirstToTheLast)
{
    struct Case
    {
        const char* name;
        uint32_t current;
        uint32_t next;
    };
    const Case kCases[] = {
        {"the latest: the one before it", 33, 32},
        {"the middle one: the first", 32, 31},
        {"the first: the latest again", 31, 33},
        {"one not in the walk: none", 40, kNoObjectID},
        {"no target: none", kNoObjectID, kNoObjectID},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMyPlayer owner;
        LocalPlayerLockOn lockOn(owner);
        lockOn.SetMode(1);
        for (const uint32_t id : {31u, 32u, 33u})
            lockOn.Visit(id);
        lockOn.SetTargetId(c.current);
        EXPECT_EQ(lockOn.GetCycleTargetId(), c.next);
    }
}

TEST(LocalPlayerLockOnStateTest, AnObjectThatLeavesDropsOutOfTheWalkAndTheRestKeepTheirOrder)
{
    CMyPlayer owner;
    LocalPlayerLockOn lockOn(owner);
    // No mode is set here: visiting and forgetting work on the walk alone, even while the lock-on
    // is off.
    for (const uint32_t id : {31u, 32u, 33u})
        lockOn.Visit(id);
    lockOn.Forget(32);
    // 50 was never visited, so forgetting it must leave the walk as it is.
    lockOn.Forget(50);
    EXPECT_EQ(lockOn.GetVisited(), (std::vector<uint32_t>{31, 33}));
    lockOn.SetTargetId(33);
    EXPECT_EQ(lockOn.GetCycleTargetId(), 31u);
    // 31 is still in the walk, but the target id 33 no longer has a place there, so there is
    // nothing to step back from.
    lockOn.Forget(33);
    EXPECT_EQ(lockOn.GetCycleTargetId(), kNoObjectID) << "the target itself left the walk";
}
