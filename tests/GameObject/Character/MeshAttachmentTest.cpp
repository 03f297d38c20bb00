// Entities glued to characters: meshes on the body or a bone, effects that follow the position and end with
// their animation, and what detaching does to the entities.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/hkvQuat.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/VectorExpect.h"

#include <gtest/gtest.h>

namespace
{
// Almost everything here runs one MeshAttachmentManager against one owner that stands at (100, 0,
// 0) and is turned 90 degrees, so local offsets and world positions differ. A test hands entities
// to the manager under small ids, lets Update() move them, and reads back their transform, their
// disposed flag or the manager's lookup. Smart pointers held by the test keep the entities
// readable after the manager has let go of them. The final test goes through the shared manager
// instance and a real character's think instead, so it must detach its mesh itself.
bool IsDisposed(const VisBaseEntity_cl& entity)
{
    return (entity.GetObjectFlags() & VisBaseEntity_cl::kDisposedFlag) != 0;
}

using Testing::ExpectNear;

class MeshAttachmentTest : public ::testing::Test
{
protected:
    // The member initialisers further down run before this body, so owner already exists here.
    MeshAttachmentTest()
    {
        auto* mesh = new VDynamicMesh("Owner.model");
        // The bone lies at (10, 0, 50) in the body's own space with no turn of its own. Under the
        // owner's 90 degrees that offset becomes (0, 10, 50), which puts the hand at (100, 10, 50)
        // in the world.
        mesh->SetBone("Hand", {hkvVec3(10.0f, 0.0f, 50.0f), hkvQuat()});
        owner->SetMesh(mesh);
        owner->SetPosition(hkvVec3(100.0f, 0.0f, 0.0f));
        // Facing +y: the body's x axis turns to y.
        owner->SetOrientation(90.0f, 0.0f, 0.0f);
    }
    // Members go in reverse order, owner before manager. Clearing in the destructor's body drops
    // the attachments while the owner is still held.
    ~MeshAttachmentTest() override { manager.Clear(); }

    // The entity is made with new and not through Vision::Game, so the returned smart pointer is
    // what the test relies on to keep it.
    VSmartPtr<VisBaseEntity_cl> Entity()
    {
        VSmartPtr<VisBaseEntity_cl> entity = new VisBaseEntity_cl;
        return entity;
    }

    MeshAttachmentManager manager;
    VSmartPtr<CMover> owner = new CMover;
};

// True comes back only when the id was free. False does not mean failure: it is returned both when
// the same entity is moved and when another replaces it, and after the replacement the second
// entity is the one found under id 1.
TEST_F(MeshAttachmentTest, AnotherEntityUnderAnIdDisposesTheFirstAndTheSameOneOnlyMoves)
{
    const VSmartPtr<VisBaseEntity_cl> first = Entity();
    const VSmartPtr<VisBaseEntity_cl> second = Entity();
    // Registered so that the replacement can be seen to take the entity off the scene manager's
    // list as well as dispose it.
    VGamePlugInSceneManager::GetInstance().AddFakeHDREntity(first.GetPtr());
    EXPECT_TRUE(manager.AttachMesh(owner.GetPtr(), 1, hkvVec3(), hkvVec3(), "", first.GetPtr()));
    EXPECT_FALSE(manager.AttachMesh(owner.GetPtr(), 1, hkvVec3(1, 0, 0), hkvVec3(), "", first.GetPtr()));
    EXPECT_FALSE(IsDisposed(*first));
    EXPECT_FALSE(manager.AttachMesh(owner.GetPtr(), 1, hkvVec3(), hkvVec3(), "", second.GetPtr()));
    EXPECT_TRUE(IsDisposed(*first));
    EXPECT_FALSE(VGamePlugInSceneManager::GetInstance().IsFakeHDREntity(first.GetPtr()));
    EXPECT_EQ(manager.GetAttachedMesh(owner.GetPtr(), 1), second.GetPtr());
    EXPECT_EQ(manager.GetAttachedMesh(owner.GetPtr(), 2), nullptr);
    // Nothing hangs under id 2. The call must leave id 1 alone, which the next line then detaches.
    manager.DetachMesh(owner.GetPtr(), 2);
    manager.DetachMesh(owner.GetPtr(), 1);
    EXPECT_TRUE(IsDisposed(*second));
    EXPECT_EQ(manager.GetAttachedMesh(owner.GetPtr(), 1), nullptr);
}

TEST_F(MeshAttachmentTest, AMeshFollowsTheOwnersRotationAndABoneAddsItsAngles)
{
    const VSmartPtr<VisBaseEntity_cl> body = Entity();
    const VSmartPtr<VisBaseEntity_cl> hand = Entity();
    // The offset is in the owner's space: 10 along x is turned to 10 along y, giving (100, 10, 0).
    manager.AttachMesh(owner.GetPtr(), 1, hkvVec3(10.0f, 0.0f, 0.0f), hkvVec3(), "", body.GetPtr());
    // The offset adds to the bone, not to the body's origin: the bone's (100, 10, 50) plus 5
    // upwards gives (100, 10, 55).
    manager.AttachMesh(owner.GetPtr(), 2, hkvVec3(0.0f, 0.0f, 5.0f), hkvVec3(90.0f, 0.0f, 0.0f), "Hand",
                       hand.GetPtr());
    manager.Update();
    ExpectNear(body->GetPosition(), hkvVec3(100.0f, 10.0f, 0.0f));
    // With zero angles the mesh takes over the owner's matrix.
    EXPECT_TRUE(body->GetRotationMatrix().isEqual(owner->GetRotationMatrix(), 1e-5f));
    ExpectNear(hand->GetPosition(), hkvVec3(100.0f, 10.0f, 55.0f));
    // The bone turns with the body (90 degrees about z), and the mesh's angles go in as z, y, x, so its x angle
    // turns it 90 more about the vertical axis.
    hkvMat3 expected;
    expected.setRotationMatrixZ(180.0f);
    EXPECT_TRUE(hand->GetRotationMatrix().isEqual(expected, 1e-4f));
}

// The three numbers after the offset say, in order, whether the effect updates, whether it takes
// the owner's rotation and whether it ends with its animation.
TEST_F(MeshAttachmentTest, AnEffectFollowsThePositionAndTheRotationOnlyWhenAsked)
{
    const VSmartPtr<VisBaseEntity_cl> plain = Entity();
    const VSmartPtr<VisBaseEntity_cl> turning = Entity();
    const VSmartPtr<VisBaseEntity_cl> still = Entity();
    manager.AttachEffect(owner.GetPtr(), 1, hkvVec3(10.0f, 0.0f, 0.0f), 1, 0, 0, "", plain.GetPtr());
    manager.AttachEffect(owner.GetPtr(), 2, hkvVec3(), 1, 1, 0, "", turning.GetPtr());
    // The call returns the id it was given. It also places the effect at once: the next line finds
    // it at the owner's position plus the offset before any Update().
    EXPECT_EQ(manager.AttachEffect(owner.GetPtr(), 3, hkvVec3(0.0f, 0.0f, 1.0f), 0, 1, 1, "", still.GetPtr()), 3);
    ExpectNear(still->GetPosition(), hkvVec3(100.0f, 0.0f, 1.0f));
    owner->SetPosition(hkvVec3(200.0f, 0.0f, 0.0f));
    // Time 2 is past length 1, so this effect would end in Update() if it were an updating one.
    still->SetAnimationControl(2.0f, 1.0f);
    manager.Update();
    // The offset stays on the world's axes here: 200 + 10 along x. A mesh with this offset would
    // have been turned to y.
    ExpectNear(plain->GetPosition(), hkvVec3(210.0f, 0.0f, 0.0f));
    EXPECT_TRUE(plain->GetRotationMatrix().isIdentical(hkvMat3()));
    EXPECT_TRUE(turning->GetRotationMatrix().isEqual(owner->GetRotationMatrix(), 1e-5f));
    // Without updates the effect stays where it was put and never ends by its animation.
    ExpectNear(still->GetPosition(), hkvVec3(100.0f, 0.0f, 1.0f));
    EXPECT_EQ(manager.GetAttachedEffect(owner.GetPtr(), 3), still.GetPtr());
}

TEST_F(MeshAttachmentTest, AnEffectEndsWithItsAnimationOnlyWhenItUpdatesAndAsksToEnd)
{
    struct Case
    {
        const char* name;
        int32_t removeAtEnd;
        bool control;
        float time;
        float length;
        bool ends;
    };
    // An end needs a length above zero and a time that has reached it: 1.0 of 1.0 ends, 0.5 of 1.0
    // does not, and 1.0 of 0.0 does not either, although the time is past the length.
    const Case cases[] = {
        {"played to its end", 1, true, 1.0f, 1.0f, true},
        {"past its end", 1, true, 3.0f, 2.0f, true},
        {"still playing", 1, true, 0.5f, 1.0f, false},
        {"a sequence without length", 1, true, 1.0f, 0.0f, false},
        {"no animation control", 1, false, 0.0f, 0.0f, false},
        {"not asked to end", 0, true, 1.0f, 1.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const VSmartPtr<VisBaseEntity_cl> effect = Entity();
        if (c.control) effect->SetAnimationControl(c.time, c.length);
        manager.AttachEffect(owner.GetPtr(), 7, hkvVec3(), 1, 0, c.removeAtEnd, "", effect.GetPtr());
        manager.Update();
        // Ending has two halves, checked separately: the manager forgets the effect and the entity
        // is disposed.
        EXPECT_EQ(manager.GetAttachedEffect(owner.GetPtr(), 7) == nullptr, c.ends);
        EXPECT_EQ(IsDisposed(*effect), c.ends);
        // Frees id 7 for the next case when the effect did not end, without disposing the entity.
        manager.DetachAllEffects(owner.GetPtr(), false);
    }
}

TEST_F(MeshAttachmentTest, DetachingAllDisposesOnlyWhenAskedAndClearDisposesEverything)
{
    const VSmartPtr<VisBaseEntity_cl> kept = Entity();
    const VSmartPtr<VisBaseEntity_cl> gone = Entity();
    const VSmartPtr<VisBaseEntity_cl> effect = Entity();
    manager.AttachMesh(owner.GetPtr(), 1, hkvVec3(), hkvVec3(), "", kept.GetPtr());
    manager.DetachAllMeshes(owner.GetPtr(), false);
    EXPECT_FALSE(IsDisposed(*kept));
    // The owner's own entry goes with its last mesh, so owners without attachments do not pile up.
    EXPECT_EQ(manager.GetMeshOwnerCount(), 0u);

    manager.AttachMesh(owner.GetPtr(), 1, hkvVec3(), hkvVec3(), "", gone.GetPtr());
    manager.DetachAllMeshes(owner.GetPtr(), true);
    EXPECT_TRUE(IsDisposed(*gone));

    manager.AttachEffect(owner.GetPtr(), 1, hkvVec3(), 1, 0, 0, "", effect.GetPtr());
    // Clear() takes no flag: unlike the detach calls it offers no way to keep the entities.
    manager.Clear();
    EXPECT_TRUE(IsDisposed(*effect));
    EXPECT_EQ(manager.GetEffectOwnerCount(), 0u);
}

TEST_F(MeshAttachmentTest, AnEntityInTheGameLeavesItWhenDisposed)
{
    // The raw pointer must not be used after the detach below, since FreeRemovedEntities() may
    // delete the entity.
    VisBaseEntity_cl* entity = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3());
    ASSERT_NE(entity, nullptr);
    // The game is shared with other tests, so the count is compared with this value, which
    // includes the new entity, and not with a fixed number.
    const int before = Vision::Game.GetEntityCount();
    manager.AttachMesh(owner.GetPtr(), 1, hkvVec3(), hkvVec3(), "", entity);
    manager.DetachMesh(owner.GetPtr(), 1);
    Vision::Game.FreeRemovedEntities();
    EXPECT_EQ(Vision::Game.GetEntityCount(), before - 1);
}
// Outside the play scene, where no local player thinks, a character's own think moves what is attached to it.
TEST(MeshAttachmentThinkTest, OutsideThePlaySceneACharactersThinkMovesItsAttachedMesh)
{
    // A character's think can reach only the shared instance; a manager local to the test would
    // leave the prop unmoved.
    MeshAttachmentManager& manager = MeshAttachmentManager::GetInstance();
    VSmartPtr<CMoverEx> character = new CMoverEx;
    character->SetPosition(hkvVec3(40.0f, 0.0f, 0.0f));
    VSmartPtr<VisBaseEntity_cl> prop = new VisBaseEntity_cl;
    manager.AttachMesh(character.GetPtr(), 1, hkvVec3(0.0f, 0.0f, 5.0f), hkvVec3(), "", prop.GetPtr());
    Vision::GetTimer()->SetTimeDifference(0.016f);
    character->ThinkFunction();
    ExpectNear(prop->GetPosition(), hkvVec3(40.0f, 0.0f, 5.0f));
    // The shared manager outlives this test, so it must not keep entries for a character that is
    // about to go.
    manager.DetachAllMeshes(character.GetPtr(), false);
}
} // namespace
