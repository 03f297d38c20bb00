// A character's ground target on its own: no stored point, trap place or trap at first, and a trap that counts
// only while it is in the world.
#include "GameClient/GameObject/Character/CharacterGroundTarget.h"

#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/FlareHole_cl.h"

#include <gtest/gtest.h>

TEST(CharacterGroundTargetStateTest, ANewCharacterAimsAtNothingAndHoldsNoTrap)
{
    const CharacterGroundTarget target;
    EXPECT_EQ(target.GetStoredTargetPos(), hkvVec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(target.GetTrapPos(), hkvVec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(target.GetTrap(), nullptr);
    EXPECT_FALSE(target.HasTrap());
}

TEST(CharacterGroundTargetStateTest, TheMarkedTrapPlaceIsKept)
{
    CharacterGroundTarget target;
    target.SetTrapPos(hkvVec3(30.0f, 40.0f, 5.0f));
    EXPECT_EQ(target.GetTrapPos(), hkvVec3(30.0f, 40.0f, 5.0f));
}

TEST(CharacterGroundTargetStateTest, ATrapCountsWhileItIsInTheWorld)
{
    auto* trap = static_cast<FlareHole_cl*>(Vision::Game.CreateEntity("FlareHole_cl", hkvVec3(0, 0, 0)));
    ASSERT_NE(trap, nullptr);
    CharacterGroundTarget target;
    target.SetTrap(trap);
    EXPECT_EQ(target.GetTrap(), trap);
    EXPECT_TRUE(target.HasTrap());
    Vision::Game.RemoveEntity(trap);
    EXPECT_FALSE(target.HasTrap()) << "a trap the world has taken out is none";
    EXPECT_EQ(target.GetTrap(), trap) << "still held until the next one";
    target.SetTrap(nullptr);
    EXPECT_EQ(target.GetTrap(), nullptr);
    Vision::Game.FreeRemovedEntities();
}
