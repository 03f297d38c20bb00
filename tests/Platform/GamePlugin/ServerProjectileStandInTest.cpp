// The plug-in's projectiles and chains as the server runs them: a projectile homes on its target at its own
// speed, sticks to a character's bone and rides with it, ends once its cut remaining life has passed; a chain
// links each character once, in the order added; a character's bone nearest a point.
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/ChainLightning.h"
#include "Platform/GamePlugin/GameProjectile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// The timer and the entity list belong to the engine's global state. The fixture sets a fixed step
// of 0.1 seconds for ThinkFunction and afterwards removes the entities and puts the step back to
// 0, so that no test sees another's leftovers.
class ServerProjectileStandInTest : public ::testing::Test
{
protected:
    void SetUp() override { Vision::GetTimer()->SetTimeDifference(0.1f); }
    void TearDown() override
    {
        Vision::Game.RemoveAllEntities();
        Vision::Game.FreeRemovedEntities();
        Vision::GetTimer()->SetTimeDifference(0.0f);
    }
    // The game holds the created entity, so the reference is good only until the entities are
    // removed and freed. The id given here is the one by which a projectile looks up its target.
    CMover& Character(uint32_t id, const hkvVec3& position)
    {
        auto* mover = static_cast<CMover*>(Vision::Game.CreateEntity("CMover", position));
        mover->InitialObjectInfo(id, 0, "");
        return *mover;
    }
    // The life of 10 seconds is a hundred steps, so a missile does not expire by itself within
    // these tests.
    GameProjectile& Missile(const hkvVec3& position, const hkvVec3& velocity)
    {
        auto* missile = static_cast<GameProjectile*>(Vision::Game.CreateEntity("GuidedMissile", position));
        missile->Launch(velocity, 1);
        missile->m_fLife = 10.0f;
        return *missile;
    }
    // Compares addresses and never reads through the pointer, so it can be asked about an entity
    // that has already been freed.
    static bool InGame(const VisBaseEntity_cl* entity)
    {
        for (int index = 0; index < Vision::Game.GetEntityCount(); ++index)
            if (Vision::Game.GetEntity(index) == entity) return true;
        return false;
    }
};

TEST_F(ServerProjectileStandInTest, AHomingProjectileTurnsTowardItsTargetAtItsOwnSpeed)
{
    Character(7, hkvVec3(0.0f, 1000.0f, 0.0f));
    GameProjectile& missile = Missile(hkvVec3(0.0f, 0.0f, 0.0f), hkvVec3(100.0f, 0.0f, 0.0f));
    missile.ThinkFunction();
    // A speed of 100 over one step of 0.1 seconds moves it 10 units.
    EXPECT_EQ(missile.GetPosition(), hkvVec3(10.0f, 0.0f, 0.0f)) << "no target: straight on";
    missile.SetTargetID(7);
    missile.ThinkFunction();
    EXPECT_NEAR(missile.GetVelocity().getLength(), 100.0f, 0.01f);
    // From (10, 0, 0) the target at (0, 1000, 0) lies almost straight along y, so a full turn at
    // speed 100 gives a y of about 99.995. A bound of 99 therefore demands that the turn is
    // complete after a single update.
    EXPECT_GT(missile.GetVelocity().y, 99.0f) << "turned toward the target";
    // Without a target the projectile keeps its last direction; it does not return to the one it
    // was launched with.
    missile.SetTargetID(GameProjectile::kNoTarget);
    const hkvVec3 before = missile.GetVelocity();
    missile.ThinkFunction();
    EXPECT_EQ(missile.GetVelocity(), before);
}

TEST_F(ServerProjectileStandInTest, AnAttachedProjectileRidesWithTheCharactersBone)
{
    struct Case
    {
        const char* bone;
        hkvVec3 rides;
    };
    // With the named bone the missile rides at the character's position plus the bone's offset,
    // 500 along x and 170 up. An empty bone name means the character's own position.
    const Case cases[] = {{"Bip01 Head", hkvVec3(500.0f, 0.0f, 170.0f)}, {"", hkvVec3(500.0f, 0.0f, 0.0f)}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.bone);
        CMover& target = Character(8, hkvVec3(0.0f, 0.0f, 0.0f));
        target.SetBoneOffset("Bip01 Head", hkvVec3(0.0f, 0.0f, 170.0f));
        // The missile starts away from both expected places. Its distance at the moment of
        // attaching is not kept: it sits exactly on the bone.
        GameProjectile& missile = Missile(hkvVec3(0.0f, -50.0f, 100.0f), hkvVec3(0.0f, 300.0f, 0.0f));
        missile.SetAttachedInfo(8, test.bone);
        EXPECT_TRUE(missile.IsAttached());
        // The character moves after the attachment, so the position has to be worked out again in
        // the update and not stored when attaching.
        target.SetPosition(hkvVec3(500.0f, 0.0f, 0.0f));
        missile.ThinkFunction();
        EXPECT_EQ(missile.GetPosition(), test.rides);
        EXPECT_EQ(missile.GetVelocity(), hkvVec3(0.0f, 0.0f, 0.0f)) << "it flies no more";
        // Each case creates a character with id 8, so the former one must be gone before the next
        // is looked up by that id.
        Vision::Game.RemoveAllEntities();
        Vision::Game.FreeRemovedEntities();
    }
}

TEST_F(ServerProjectileStandInTest, AProjectileWhoseLifeIsCutEndsOnItsNextUpdate)
{
    // With no velocity and no target, only the life can end this projectile.
    GameProjectile& missile = Missile(hkvVec3(0.0f, 0.0f, 5000.0f), hkvVec3(0.0f, 0.0f, 0.0f));
    missile.ThinkFunction();
    EXPECT_TRUE(InGame(&missile));
    missile.SetRemainingLife(0.0001f);
    EXPECT_NEAR(missile.GetRemainingLife(), 0.0001f, 1e-6f);
    // The remaining 0.0001 seconds are shorter than one step of 0.1, so this update uses them up.
    // Removal from the game is completed by FreeRemovedEntities, which is why the check comes
    // after it.
    missile.ThinkFunction();
    Vision::Game.FreeRemovedEntities();
    EXPECT_FALSE(InGame(&missile));
}

TEST_F(ServerProjectileStandInTest, AChainLinksEachCharacterOnceInTheOrderAdded)
{
    ChainLightning chain;
    chain.AddTarget(4);
    chain.AddTarget(9);
    // Adding 4 again neither duplicates it nor moves it behind 9.
    chain.AddTarget(4);
    EXPECT_EQ(chain.GetTargets(), (std::vector<uint32_t>{4, 9}));
    chain.RemoveTarget(4);
    // Removing an id that is not in the chain changes nothing.
    chain.RemoveTarget(12);
    EXPECT_EQ(chain.GetTargets(), (std::vector<uint32_t>{9}));
}

TEST_F(ServerProjectileStandInTest, TheBoneNearestAPointIsFoundTurnedWithTheCharacter)
{
    CMover& mover = Character(3, hkvVec3(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(mover.FindNearBone(hkvVec3(0.0f, 0.0f, 0.0f)), "") << "no bones";
    mover.SetBoneOffset("Head", hkvVec3(0.0f, 0.0f, 170.0f));
    mover.SetBoneOffset("Foot", hkvVec3(0.0f, 0.0f, 5.0f));
    // Offsets are relative to the character at x = 100, so the hand is at (140, 0, 100) in the
    // world.
    mover.SetBoneOffset("Hand", hkvVec3(40.0f, 0.0f, 100.0f));
    struct Case
    {
        hkvVec3 point;
        const char* bone;
    };
    // The points lie near a bone, not on it. The first is 30 units from the head and about 108
    // from the hand; the last is 5 from the hand and about 83 from the head.
    const Case cases[] = {{hkvVec3(100.0f, 0.0f, 200.0f), "Head"},
                          {hkvVec3(100.0f, 0.0f, -50.0f), "Foot"},
                          {hkvVec3(145.0f, 0.0f, 100.0f), "Hand"}};
    for (const Case& test : cases) EXPECT_EQ(mover.FindNearBone(test.point), test.bone);
}
} // namespace
