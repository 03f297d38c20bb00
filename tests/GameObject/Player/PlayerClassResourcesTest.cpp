// The class resources on their own: only classes 1 to 6 and base parts 1 to 6 have a place, and the preload runs
// once until the release lets everything go.
#include "GameClient/GameObject/Player/PlayerClassResources.h"

#include <gtest/gtest.h>

TEST(PlayerClassResourcesTest, APlaceOutsideTheClassesAndBasePartsHoldsNothing)
{
    struct Place
    {
        int32_t classId;
        int32_t basePart;
    };
    for (const Place& p : {Place{0, 1}, Place{7, 1}, Place{1, 0}, Place{1, 7}, Place{-1, -1}})
    {
        SCOPED_TRACE(testing::Message() << p.classId << "/" << p.basePart);
        PlayerClassResources::LoadClassPartResources(1, p.classId, p.basePart);
        const PlayerClassResources::ClassPartResources slot =
            PlayerClassResources::GetClassPartResources(p.classId, p.basePart);
        EXPECT_EQ(slot.mesh, "");
        EXPECT_EQ(slot.animations, "");
        EXPECT_EQ(slot.transitions, "");
    }
}

TEST(PlayerClassResourcesTest, ThePreloadHoldsUntilTheRelease)
{
    PlayerClassResources::ReleaseCharacterClassResources();
    EXPECT_FALSE(PlayerClassResources::AreClassResourcesPreloaded());
    EXPECT_TRUE(PlayerClassResources::PreloadCharacterClassResources(false));
    EXPECT_TRUE(PlayerClassResources::AreClassResourcesPreloaded());
    EXPECT_TRUE(PlayerClassResources::PreloadCharacterClassResources(false)) << "the second call returns at once";
    PlayerClassResources::ReleaseCharacterClassResources();
    EXPECT_FALSE(PlayerClassResources::AreClassResourcesPreloaded());
}
