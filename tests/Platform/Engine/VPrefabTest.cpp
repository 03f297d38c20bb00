// Disposing a prefab instance's listed objects: its entities leave the game, and the list's reference of every
// other object goes, so an object someone else still holds stays alive for them.
#include "Platform/Engine/VPrefab.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisMirror_cl.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
class VPrefabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vision::File.RemoveAllDataDirectories();
        Vision::File.AddDataDirectory(root.Path());
        root.Write("Post.model", "bbox 0 0 0 10 10 10\n");
        root.Write("Yard.vprefab", "entity VisBaseEntity_cl Post.model 0 0 0\n"
                                   "mirror 0 0 5\n"
                                   "entity VisBaseEntity_cl Post.model 5 0 0\n");
    }
    void TearDown() override
    {
        Vision::Game.RemoveAllEntities();
        VPrefabManager::GlobalManager().UnloadAll();
        Vision::File.RemoveAllDataDirectories();
    }

    Testing::TempDir root;
};

TEST_F(VPrefabTest, DisposingTheListRemovesItsEntitiesAndDropsItsReferences)
{
    VPrefab* prefab = VPrefabManager::GlobalManager().LoadPrefab("Yard.vprefab");
    ASSERT_NE(prefab, nullptr);
    VPrefabInstanceInfo record;
    record.m_bOutputInstances = true;
    ASSERT_TRUE(prefab->Instantiate(record));
    ASSERT_EQ(record.m_Instances.size(), 3u);
    ASSERT_EQ(Vision::Game.GetEntityCount(), 2);
    VSmartPtr<VisTypedEngineObject_cl> mirror(record.m_Instances[1]);
    ASSERT_TRUE(mirror->IsOfType(VisMirror_cl::GetClassTypeId()));
    EXPECT_EQ(mirror->GetRefCount(), 2);

    record.DisposeObjects();
    Vision::Game.FreeRemovedEntities();
    EXPECT_TRUE(record.m_Instances.empty());
    EXPECT_EQ(Vision::Game.GetEntityCount(), 0);
    EXPECT_EQ(mirror->GetRefCount(), 1) << "only the test's own reference is left";
    record.DisposeObjects();
    EXPECT_EQ(mirror->GetRefCount(), 1) << "an empty list disposes nothing";
}
} // namespace
