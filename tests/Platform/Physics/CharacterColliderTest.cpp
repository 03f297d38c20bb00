// The physics' ray casts against characters' colliders: the capsule's box goes where the character goes, a cast
// that starts inside it passes out of it, and a destroyed character or mesh leaves the physics with nothing of it.
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Physics/vHavokRaycast.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr uint32_t kCharacterBits = 0x02u;

class CharacterColliderTest : public ::testing::Test
{
protected:
    void TearDown() override { physics.Reset(); }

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
    character.SetPosition(hkvVec3(500.0f, 300.0f, 0.0f));
    EXPECT_EQ(Cast(start, end), 0) << "it walked off the line";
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
    ASSERT_EQ(Cast(hkvVec3(0.0f, 0.0f, 120.0f), hkvVec3(0.0f, 1000.0f, 50.0f)), 1);
    EXPECT_EQ(ray.m_hits[0].entity, &ahead);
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
    ASSERT_EQ(Cast(hkvVec3(0.0f, 0.0f, 50.0f), hkvVec3(0.0f, 1000.0f, 50.0f)), 2);
    EXPECT_EQ(ray.m_hits[1].kind, vHavokRaycast::kHitStaticMesh);
    character.reset();
    wall.reset();
    EXPECT_EQ(Cast(hkvVec3(0.0f, 0.0f, 50.0f), hkvVec3(0.0f, 1000.0f, 50.0f)), 0);
}
} // namespace
