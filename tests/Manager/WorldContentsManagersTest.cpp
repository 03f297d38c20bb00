// The process-wide world-contents managers as the registry makes them before the engine exists: the drop and
// portal state the contents snapshot starts with, the two drop objects ending first at exit, and the objects
// that start-up or their first use creates instead of the registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/System/FeatureManagerRegistry.h"

namespace
{
using Slot = FeatureManagerRegistry::Slot;

TEST(WorldContentsManagersTest, TheContentsSnapshotStartsWithoutDropsPlatePortalOrHeldBossDrops)
{
    FeatureManagerRegistry registry;
    auto* snapshot = static_cast<ContentsSnapshot*>(registry.Get(Slot::ContentsSnapshot));
    ASSERT_NE(snapshot, nullptr);
    DropObjectHandler& drops = snapshot->GetDropObjectHandler();
    EXPECT_EQ(drops.GetDropCount(), 0u);
    EXPECT_EQ(drops.GetFallingCount(), 0u);
    EXPECT_EQ(drops.GetPlateDropId(), -1);
    EXPECT_EQ(snapshot->GetPortalDirectingId(), -1);
    EXPECT_FALSE(snapshot->IsPortalDirecting());
    EXPECT_FALSE(snapshot->AreBossDropsHeld());
}

TEST(WorldContentsManagersTest, AtExitTheDropRequestsEndFirstThenTheContentsSnapshotAndTheTitleListLast)
{
    FeatureManagerRegistry registry;
    registry.CreateAll();
    registry.DestroyAll();
    std::vector<std::string> world;
    for (Slot slot : registry.DestructionOrder())
    {
        const std::string name(FeatureManagerRegistry::NameOf(slot));
        world.push_back(name);
        if (name == "CTitleList") break;
    }
    ASSERT_EQ(world.size(), 15u) << "the fifteen world-contents managers end before the social ones";
    EXPECT_EQ(world.front(), "ContentsAdapter");
    EXPECT_EQ(world[1], "ContentsSnapshot");
    EXPECT_EQ(world[2], "CMapDataManager");
}

TEST(WorldContentsManagersTest, TheHandlersThatStartUpOrTheirFirstUseCreateAreNotInTheRegistry)
{
    for (size_t index = 0; index < FeatureManagerRegistry::kSlotCount; ++index)
    {
        const std::string name(FeatureManagerRegistry::NameOf(static_cast<Slot>(index)));
        for (const char* other : {"WorldResourceHandler", "SectorHandler", "InterActionManager",
                                  "EventDirectionManager", "SummonMonsterManager"})
            EXPECT_NE(name, other);
    }
}
} // namespace
