/*
 * Checks how the engine's game object creates, updates, messages and releases entities, and how
 * entities hold components and their orientation. Most of the life-cycle tests create a traced
 * entity, which writes its callbacks into one global event list, and compare that list with the
 * exact expected order. The game and the file system are global too, so the fixture empties both
 * around a test. Removal has two stages throughout: an entity is deinitialised at once and deleted
 * later.
 */
#include "Platform/Engine/IVObjectComponent.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CMover.h"

#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Global rather than part of the entity, so that it still holds the events after an entity was
// deleted.
std::vector<std::string> g_events;

// Records each callback under the entity's object key; variables are recorded without a key.
class TracedEntity : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(TracedEntity)

public:
    // Runs inside CreateEntity, before a key can be set, so the recorded text is " init" with
    // nothing in front.
    void InitFunction() override { g_events.push_back(Name() + " init"); }
    void DeInitFunction() override { g_events.push_back(Name() + " deinit"); }
    void PreThinkFunction() override { g_events.push_back(Name() + " prethink"); }
    void ThinkFunction() override
    {
        g_events.push_back(Name() + " think");
        // Removes another entity in the middle of the think walk, the case the order test is
        // about.
        if (removeOnThink) Vision::Game.RemoveEntity(removeOnThink);
    }
    bool SetVariable(const char* name, const char* value) override
    {
        g_events.push_back(std::string("var ") + name + "=" + value);
        return true;
    }
    void MessageFunction(int32_t id, intptr_t a, intptr_t b) override
    {
        g_events.push_back(Name() + " msg " + std::to_string(id) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    // The key belongs to the base class, which is still intact while this body runs.
    ~TracedEntity() override { g_events.push_back(Name() + " deleted"); }

    std::string Name() const { return GetObjectKey(); }
    // Not owned; the test resets it once the target has been released.
    VisBaseEntity_cl* removeOnThink = nullptr;
};
// Registers the class by name, which is what lets CreateEntity find it from a string.
V_IMPLEMENT_DYNCREATE(TracedEntity, VisBaseEntity_cl, &Vision::GetEngineModule())

class MarkerComponent : public IVObjectComponent
{
public:
    // Accepts entities and classes derived from them, and refuses null and other engine objects.
    bool CanAttachToObject(VisTypedEngineObject_cl* object) const override
    {
        return object && object->IsOfType(VisBaseEntity_cl::GetClassTypeId());
    }
};

class EntityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_events.clear();
        // Leaves the temporary directory as the only place where models are looked up.
        Vision::File.RemoveAllDataDirectories();
        Vision::File.AddDataDirectory(root.Path());
    }
    void TearDown() override
    {
        // Entities left in the global game would otherwise show up in the next test's counts and
        // searches.
        Vision::Game.RemoveAllEntities();
        Vision::File.RemoveAllDataDirectories();
    }

    // The cast relies on the registered class name. The key is set only after creation, so tests
    // clear the event list before they compare events that carry names.
    TracedEntity* Create(const char* key)
    {
        auto* entity = static_cast<TracedEntity*>(Vision::Game.CreateEntity("TracedEntity", hkvVec3()));
        entity->SetObjectKey(key);
        return entity;
    }

    Testing::TempDir root;
};

TEST_F(EntityTest, CreatesEntitiesByRegisteredClassNameAtThePositionWithTheirModel)
{
    // Written with other case and slashes than the path asked for below; the lookup must find it
    // all the same.
    root.Write("Models/Box.model", "bbox -10 -10 0 10 10 180\nsurface body GlowToonEffect\nsurface cape Toon\n");
    VisBaseEntity_cl* entity = Vision::Game.CreateEntity("CMover", hkvVec3(1, 2, 3), "models\\box.model");
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->IsOfType(CMover::GetClassTypeId()));
    EXPECT_EQ(entity->GetPosition(), hkvVec3(1, 2, 3));
    ASSERT_TRUE(entity->HasMesh());
    EXPECT_EQ(entity->GetMesh()->GetBoundingBox().m_vMax.z, 180.0f);
    // The effect name is matched without regard to case.
    EXPECT_TRUE(entity->GetMesh()->UsesShaderEffect("glowtooneffect"));
    EXPECT_FALSE(entity->GetMesh()->UsesShaderEffect("Water"));
    entity->SetScaling(2.0f);
    // Scaled first, then moved: the corner (10, 10, 180) times 2 plus the position (1, 2, 3) gives
    // (21, 22, 363).
    EXPECT_EQ(entity->GetCurrentVisBoundingBox().m_vMax, hkvVec3(21, 22, 363));

    EXPECT_EQ(Vision::Game.CreateEntity("NoSuchClass", hkvVec3()), nullptr);
    EXPECT_EQ(Vision::Game.CreateEntity("VisObject3D_cl", hkvVec3()), nullptr) << "not an entity class";
    // A missing model does not stop the creation; the entity merely has no mesh.
    VisBaseEntity_cl* bare = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(), "missing.model");
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->HasMesh());
    // The mover and the bare entity; the two failed creations left nothing behind.
    EXPECT_EQ(Vision::Game.GetEntityCount(), 2);
}

TEST_F(EntityTest, ThePropertyTextSetsTheVariablesBeforeTheEntityEntersTheGame)
{
    ASSERT_NE(Vision::Game.CreateEntity("TracedEntity", hkvVec3(), nullptr, "MovieFile=\\Movie\\A.avi;broken;Range=600;"),
              nullptr);
    // Pairs are split at the semicolons and the backslashes in a value stay as they are. Init
    // comes last, so an entity can already use its variables there.
    const std::vector<std::string> expected = {"var MovieFile=\\Movie\\A.avi", "var Range=600", " init"};
    EXPECT_EQ(g_events, expected) << "a pair without '=' is skipped";
}

// All prethinks run before the first think. A removed entity is deinitialised on the spot, while
// its deletion waits until the walk is over.
TEST_F(EntityTest, ThinkFunctionsRunInCreationOrderAndRemovedEntitiesGoAtTheEndOfTheUpdate)
{
    TracedEntity* a = Create("a");
    TracedEntity* b = Create("b");
    a->removeOnThink = b;
    EXPECT_EQ(Vision::Game.SearchEntity("b"), b);
    g_events.clear();

    Vision::Game.RunThinkFunctions();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a prethink", "b prethink", "a think", "b deinit", "b deleted"}))
        << "b was removed by a's think: it thinks no more and is released after the walk";
    EXPECT_EQ(Vision::Game.SearchEntity("b"), nullptr);
    EXPECT_FALSE(Vision::Game.RemoveEntity(b)) << "no longer in the game";

    g_events.clear();
    a->removeOnThink = nullptr;
    // Outside an update the deletion waits as well, until the removed entities are freed
    // explicitly.
    a->Remove();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a deinit"}));
    Vision::Game.FreeRemovedEntities();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a deinit", "a deleted"}));
}

TEST_F(EntityTest, TheEngineReleasesTheEntitiesStillInTheGameWhenItShutsDown)
{
    Create("a");
    Create("b");
    g_events.clear();
    Vision::Shutdown();
    // Last created goes first, and every entity is deinitialised before any is deleted.
    EXPECT_EQ(g_events, (std::vector<std::string>{"b deinit", "a deinit", "b deleted", "a deleted"}));
    EXPECT_EQ(Vision::Game.GetEntityCount(), 0);
}

TEST_F(EntityTest, MessagesReachTheReceiverAtOnce)
{
    TracedEntity* a = Create("a");
    g_events.clear();
    // The call returns after the receiver has handled the message with both parameters; without a
    // receiver it answers false.
    EXPECT_TRUE(Vision::Game.SendMsg(a, 17, 5, 0));
    EXPECT_FALSE(Vision::Game.SendMsg(nullptr, 17, 5, 0));
    EXPECT_EQ(g_events, (std::vector<std::string>{"a msg 17 5 0"}));
}

TEST_F(EntityTest, ComponentsAreHeldByTheirOwnerAndFoundByType)
{
    VisBaseEntity_cl* entity = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3());
    VSmartPtr<MarkerComponent> component(new MarkerComponent);
    EXPECT_TRUE(entity->AddComponent(component.GetPtr()));
    EXPECT_EQ(component->GetOwner(), entity);
    // One reference is the test's smart pointer, the other the entity's. After the removal only
    // the test's is left.
    EXPECT_EQ(component->GetRefCount(), 2);
    EXPECT_FALSE(entity->AddComponent(component.GetPtr())) << "already attached";
    // Asking for the base type also finds a component of a derived class.
    EXPECT_EQ(entity->GetComponentOfType(IVObjectComponent::GetClassTypeId()), component.GetPtr());

    // Not an entity, so the component's own check turns it down.
    VisTypedEngineObject_cl plain;
    VSmartPtr<MarkerComponent> refused(new MarkerComponent);
    EXPECT_FALSE(plain.AddComponent(refused.GetPtr()));

    EXPECT_TRUE(entity->RemoveComponent(component.GetPtr()));
    EXPECT_EQ(component->GetOwner(), nullptr);
    EXPECT_EQ(component->GetRefCount(), 1);
    EXPECT_FALSE(entity->RemoveComponent(component.GetPtr()));
}

TEST_F(EntityTest, OrientationAndRotationMatrixStayInStep)
{
    VisBaseEntity_cl* entity = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3());
    // Degrees, with yaw first; the Euler helpers in the math tests take radians and put roll
    // first.
    entity->SetOrientation(90.0f, 0.0f, 0.0f);
    EXPECT_TRUE(entity->GetDirection().isEqual(hkvVec3(0, 1, 0), 1e-5f)) << "yaw turns +x into +y";
    hkvMat3 rotation;
    rotation.setRotationMatrixZ(-45.0f);
    entity->SetRotationMatrix(rotation);
    // Setting the matrix must update the angles too; x holds the yaw.
    EXPECT_NEAR(entity->GetOrientation().x, -45.0f, 1e-4f);
}
} // namespace
