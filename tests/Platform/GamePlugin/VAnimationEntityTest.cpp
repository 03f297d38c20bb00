// The plug-in's animation table: one key per animation name, look-ups by name or by (motion, variant,
// stance) with the other stance standing in, and the motion of a key.
#include "Platform/GamePlugin/VAnimationEntity_cl.h"

#include <gtest/gtest.h>

namespace
{
TEST(VAnimationEntityTest, AnimationsAreFoundByNameOrSlotAndAnswerTheirMotion)
{
    VAnimationEntity_cl table;
    const int32_t spawn = table.RegisterAnimInfo(0, 0, "N_Spawn", 0);
    EXPECT_EQ(table.RegisterAnimInfo(0, 0, "N_Spawn", 1), spawn) << "both stances spawn with the same animation";
    const int32_t idle = table.RegisterAnimInfo(2, 0, "B_Idle_01", 1);
    EXPECT_NE(idle, spawn);

    EXPECT_EQ(table.GetAnimIndex("B_Idle_01"), idle);
    EXPECT_EQ(table.GetAnimIndex("B_Idle_02"), VAnimationEntity_cl::kNoAnimation);
    EXPECT_EQ(table.GetAnimIndex(2, 0, 0), idle) << "the battle stance's animation stands in";
    EXPECT_EQ(table.GetAnimIndex(2, 1, 1), VAnimationEntity_cl::kNoAnimation);
    EXPECT_EQ(table.AnimKeyToMotion(idle), 2);
    EXPECT_EQ(table.AnimKeyToMotion(VAnimationEntity_cl::kNoAnimation), -1);
    ASSERT_NE(table.GetAnimSeq(spawn), nullptr);
    EXPECT_EQ(*table.GetAnimSeq(spawn), "N_Spawn");
}
} // namespace
