/*
 * Registers three managers, two of them under one name, and checks the lookup by name, the colour
 * kept for each and what unregistering takes away.
 */
#include "Platform/Engine/VisResourceSystem_cl.h"

#include "Platform/Engine/VisResourceManager_cl.h"

#include <gtest/gtest.h>

namespace
{
constexpr VColorRef kGrey = VColorRef::FromARGB(0xFF808080);
constexpr VColorRef kRed{255, 0, 0, 255};

TEST(VisResourceSystemTest, RegisteredManagersAreFoundByNameWithTheirViewerColourUntilUnregistered)
{
    VisResourceSystem_cl system;
    VisResourceManager_cl actions("Actions");
    VisResourceManager_cl cards("Cards");
    VisResourceManager_cl sameName("Actions");
    EXPECT_TRUE(system.RegisterResourceManager(&actions, kGrey));
    EXPECT_TRUE(system.RegisterResourceManager(&cards, kRed));
    EXPECT_TRUE(system.RegisterResourceManager(&sameName, kRed));
    // The same object is refused a second time, while a different object with a taken name was
    // accepted just above.
    EXPECT_FALSE(system.RegisterResourceManager(&actions, kRed));
    EXPECT_FALSE(system.RegisterResourceManager(nullptr, kRed));
    EXPECT_EQ(system.GetResourceManagerCount(), 3);
    EXPECT_EQ(system.GetResourceManagerByName("Actions"), &actions);
    EXPECT_EQ(system.GetResourceManagerByName("Cards"), &cards);
    EXPECT_EQ(system.GetResourceManagerByName("cards"), nullptr);
    EXPECT_EQ(system.GetResourceManagerByName(nullptr), nullptr);
    ASSERT_NE(system.GetViewerColor(&actions), nullptr);
    // Still grey: the refused second registration with kRed did not overwrite the colour.
    EXPECT_EQ(*system.GetViewerColor(&actions), kGrey);

    EXPECT_TRUE(system.UnregisterResourceManager(&actions));
    EXPECT_FALSE(system.UnregisterResourceManager(&actions));
    // Of two managers with one name the earlier registered is found; once it is gone, the later
    // one answers.
    EXPECT_EQ(system.GetResourceManagerByName("Actions"), &sameName);
    EXPECT_EQ(system.GetViewerColor(&actions), nullptr);
    EXPECT_EQ(system.GetResourceManagerCount(), 2);
}
} // namespace
