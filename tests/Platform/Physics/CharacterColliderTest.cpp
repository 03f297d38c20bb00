// The physics' ray casts against characters' colliders: the capsule's box goes where the character goes, a cast
// that starts inside it passes out of it, and a destroyed character or mesh leaves the physics with nothing of it.
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Physics/vHavokRaycast.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr uint32_t kCharacterBits = 0x02u;

// Gives the tests the process-wide physics and one ray. Cast overwrites that ray, so a test has to
// read the hits of one cast before it makes the next.
class CharacterColliderTest : public ::testing::Test
{
protected:
    // The physics instance outlives each test, so a collider left in it would be met by the casts
    // of the next one.
    void TearDown() override { physics.Reset(); }

    // Returns what PerformRaycast returns, which the tests compare with the number of hits. The
    // hits themselves stay in the ray member, and the default filter has every bit set, so it
    // leaves no layer out.
    int32_t Cast(const hkvVec3& start, const hkvVec3& end, uint32_t filter = 0xFFFFFFFFu)
    {
        ray = vHavokRaycast{};
        ray.m_vStart = start;
        ray.m_vEnd = end;
        ray.m_iCollisionFilter = filter;
        return physics.PerformRaycast(ray);
    }

    vHavokPhysicsModule& physics = vHavokPhysicsModule::GetInstance();
    vHavokRaycast ray;
};

// A queued cast along the line of the last one meets what is there now: every change of what a cast reads between
// the two is seen, and with none the hits are the same.
TEST_F(CharacterColliderTest, AQueuedCastAlongTheLastLineMeetsWhatChangedSince)
{
    const hkvVec3 start(0.0f, 0.0f, 50.0f);
    const hkvVec3 end(0.0f, 1000.0f, 50.0f);
    // Everything one case can change, built anew for each. The destructor's body runs before the
    // members are destroyed, so the game gives up the character while post, wall and door still
    // exist.
    struct World
    {
        ~World() { Vision::Game.RemoveAllEntities(); }
        VisBaseEntity_cl& character = *Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3());
        VisBaseEntity_cl post;
        // The cast runs along x = 0 at height 50, inside the box's -10 to 10 and 0 to 100, and so
        // enters the wall at y = 400.
        VisStaticMeshInstance_cl wall{hkvAlignedBBox(hkvVec3(-10.0f, 400.0f, 0.0f), hkvVec3(10.0f, 420.0f, 100.0f)),
                                      0x01u, {}};
        // Built for every case but given to the physics only by "a mesh added", as post is by "a
        // collider added".
        VisStaticMeshInstance_cl door{hkvAlignedBBox(hkvVec3(-10.0f, 700.0f, 0.0f), hkvVec3(10.0f, 720.0f, 100.0f)),
                                      0x01u, {}};
        uint32_t filter = 0xFFFFFFFFu;
    };
    // hits and nearest describe the second cast, made after the change. Lambdas without captures
    // convert to the plain function pointer, so a change can reach nothing but its two parameters.
    struct Case
    {
        const char* what;
        void (*change)(vHavokPhysicsModule&, World&);
        int32_t hits;
        float nearest;
    };
    // Unchanged, the cast meets the capsule at 300 - 20 = 280 and the wall at 400, hence 2 hits.
    // Without the character only the wall at 400 is left; without the wall only the capsule at
    // 280. The added boxes lie at 600 and 700, so they raise the count to 3 and leave the nearest
    // hit alone.
    const Case cases[] = {
        {"nothing changed", [](vHavokPhysicsModule&, World&) {}, 2, 280.0f},
        {"the character walked off the line",
         [](vHavokPhysicsModule&, World& world) { world.character.SetPosition(hkvVec3(500.0f, 300.0f, 0.0f)); }, 1, 400.0f},
        {"a collider added",
         [](vHavokPhysicsModule& physics, World& world)
         {
             physics.AddEntityCollider(&world.post,
                                       hkvAlignedBBox(hkvVec3(-10.0f, 600.0f, 0.0f), hkvVec3(10.0f, 620.0f, 100.0f)),
                                       0x04u);
         },
         3, 280.0f},
        {"the character's collider removed",
         [](vHavokPhysicsModule& physics, World& world) { physics.RemoveEntityCollider(&world.character); }, 1, 400.0f},
        {"a mesh added", [](vHavokPhysicsModule& physics, World& world) { physics.AddStaticMesh(&world.door); }, 3, 280.0f},
        {"the mesh removed", [](vHavokPhysicsModule& physics, World& world) { physics.RemoveStaticMesh(&world.wall); },
         1, 280.0f},
        {"the mesh's collision bits cleared",
         [](vHavokPhysicsModule&, World& world) { world.wall.SetCollisionBitmask2(0u); }, 1, 280.0f},
        {"the character taken out of the game, its collider kept",
         [](vHavokPhysicsModule&, World& world) { Vision::Game.RemoveEntity(&world.character); }, 1, 400.0f},
        {"the same line with another filter", [](vHavokPhysicsModule&, World& world) { world.filter = ~kCharacterBits; },
         1, 400.0f},
        {"the physics reset", [](vHavokPhysicsModule& physics, World&) { physics.Reset(); }, 0, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Clears the colliders before the new world is built, so each case starts from the same
        // character and wall.
        physics.Reset();
        World world;
        world.character.SetPosition(hkvVec3(0.0f, 300.0f, 0.0f));
        physics.AddCharacterCollider(&world.character, 20.0f, 100.0f, kCharacterBits);
        physics.AddStaticMesh(&world.wall);
        for (int32_t cast = 0; cast < 2; ++cast)
        {
            // The first cast runs on the untouched world and gives the physics a result it might
            // hold on to. The change comes between the two casts, so an answer reused from the
            // first would show as a wrong count.
            if (cast == 1) c.change(physics, world);
            ray.Reset();
            ray.m_vStart = start;
            ray.m_vEnd = end;
            ray.m_iCollisionFilter = world.filter;
            // Enqueuing takes the ray by address and the results are read from that same object
            // once the queue has run, so the ray has to stay in place between the two calls.
            physics.EnqueueRaycast(&ray);
            physics.RunQueuedRaycasts();
            ASSERT_TRUE(ray.m_bDone);
            EXPECT_EQ(ray.m_hitCount, cast == 0 ? 2 : c.hits) << "cast " << cast;
        }
        // With no hits expected there is no first entry to read, which is why the reset case's
        // nearest value goes unused.
        if (c.hits > 0) EXPECT_FLOAT_EQ(ray.m_hits[0].point.y, c.nearest) << "the nearest hit";
    }
}

TEST_F(CharacterColliderTest, TheCapsuleIsMetWhereverTheCharacterHasGone)
{
    VisBaseEntity_cl character;
    character.SetPosition(hkvVec3(0.0f, 300.0f, 0.0f));
    physics.AddCharacterCollider(&character, 20.0f, 100.0f, kCharacterBits);
    const hkvVec3 start(0.0f, 0.0f, 50.0f);
    const hkvVec3 end(0.0f, 1000.0f, 50.0f);
    ASSERT_EQ(Cast(start, end), 1);
    EXPECT_EQ(ray.m_hits[0].kind, vHavokRaycast::kHitEntity);
    EXPECT_EQ(ray.m_hits[0].entity, &character);
    EXPECT_FLOAT_EQ(ray.m_hits[0].point.y, 280.0f) << "the capsule's near side";
    // Only the entity moves and no collider call follows, so the cast has to take the character's
    // present position.
    character.SetPosition(hkvVec3(500.0f, 300.0f, 0.0f));
    EXPECT_EQ(Cast(start, end), 0) << "it walked off the line";
    // The capsule now starts at height 200 while the line stays at 50.
    character.SetPosition(hkvVec3(0.0f, 300.0f, 200.0f));
    EXPECT_EQ(Cast(start, end), 0) << "the line passes under it";
}

TEST_F(CharacterColliderTest, ACastFromInsideTheCapsulePassesOutOfItAndAFilterLeavesTheLayerOut)
{
    VisBaseEntity_cl shooter;
    VisBaseEntity_cl ahead;
    ahead.SetPosition(hkvVec3(0.0f, 300.0f, 0.0f));
    physics.AddCharacterCollider(&shooter, 30.0f, 180.0f, kCharacterBits);
    physics.AddCharacterCollider(&ahead, 20.0f, 100.0f, kCharacterBits);
    // The cast starts at height 120 within the shooter's 180, and the shooter must not count as a
    // hit. The line falls 70 over 1000, so it is at 100.4 when y is 280 and 97.6 when y is 320: it
    // dips only just below the top of the 100 high capsule ahead. Raising either end a little
    // would make it miss.
    ASSERT_EQ(Cast(hkvVec3(0.0f, 0.0f, 120.0f), hkvVec3(0.0f, 1000.0f, 50.0f)), 1);
    EXPECT_EQ(ray.m_hits[0].entity, &ahead);
    // Both capsules carry this one bit, so clearing it from the filter leaves nothing to hit.
    EXPECT_EQ(Cast(hkvVec3(0.0f, 0.0f, 120.0f), hkvVec3(0.0f, 1000.0f, 50.0f), ~kCharacterBits), 0);
}

TEST_F(CharacterColliderTest, ADestroyedCharacterOrMeshTakesItsColliderWithIt)
{
    auto character = std::make_unique<VisBaseEntity_cl>();
    character->SetPosition(hkvVec3(0.0f, 300.0f, 0.0f));
    physics.AddCharacterCollider(character.get(), 20.0f, 100.0f, kCharacterBits);
    auto wall = std::make_unique<VisStaticMeshInstance_cl>(
        hkvAlignedBBox(hkvVec3(-100.0f, 500.0f, 0.0f), hkvVec3(100.0f, 510.0f, 300.0f)), 1u,
        std::vector<VisStaticMeshInstance_cl::SurfaceLook>{});
    physics.AddStaticMesh(wall.get());
    // Hits are ordered by distance: the capsule at 280 comes first and the wall at 500 second,
    // which the index below relies on.
    ASSERT_EQ(Cast(hkvVec3(0.0f, 0.0f, 50.0f), hkvVec3(0.0f, 1000.0f, 50.0f)), 2);
    EXPECT_EQ(ray.m_hits[1].kind, vHavokRaycast::kHitStaticMesh);
    // Neither object is removed from the physics by hand. Destruction alone has to take the
    // colliders out, or the next cast would follow pointers to freed objects.
    character.reset();
    wall.reset();
    EXPECT_EQ(Cast(hkvVec3(0.0f, 0.0f, 50.0f), hkvVec3(0.0f, 1000.0f, 50.0f)), 0);
}
} // namespace
