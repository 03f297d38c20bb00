// The models of what a character wears, given the character: what reaches its equipment through it, and what a
// missing item or missing equipment leaves alone.
#include "GameClient/GameObject/Character/CharacterEquipmentModels.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/GamePlugin/CEquipItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(CharacterEquipmentModelsTest, TheAnimationSwitchReachesTheCharactersEquipment)
{
    auto mover = std::make_unique<CMoverEx>();
    CharacterEquipmentModels::SetEquipAnimationsAlwaysUpdated(*mover, true);
    EXPECT_EQ(mover->GetEquip(), nullptr) << "without equipment there is nothing to switch";
    CEquipItem& equip = mover->CreateEquip();
    CharacterEquipmentModels::SetEquipAnimationsAlwaysUpdated(*mover, true);
    EXPECT_TRUE(equip.GetAlwaysUpdateAnimations());
    CharacterEquipmentModels::SetEquipAnimationsAlwaysUpdated(*mover, false);
    EXPECT_FALSE(equip.GetAlwaysUpdateAnimations());
}

TEST(CharacterEquipmentModelsTest, NoItemAndNoEquipmentLeaveTheCharacterAsItIs)
{
    auto mover = std::make_unique<CMoverEx>();
    CharacterEquipmentModels::LoadItem(*mover, nullptr, 0);
    CharacterEquipmentModels::GenerateItemEntity(*mover, nullptr);
    CharacterEquipmentModels::ApplyItemRendering(*mover, nullptr);
    CharacterEquipmentModels::SyncItemAnimation(*mover, nullptr);
    CharacterEquipmentModels::ApplyItemAnimationSet(*mover, nullptr, 1);
    CharacterEquipmentModels::UpdateWeaponVisibility(*mover);
    CharacterEquipmentModels::SyncEquipAnimation(*mover);
    CharacterEquipmentModels::AttachEquipEffect(*mover, CharacterEquipmentModels::kBodySlot);
    CharacterEquipmentModels::ResetMeshSurfaces(nullptr);
    EXPECT_EQ(mover->GetEquip(), nullptr);
    EXPECT_EQ(mover->GetMesh(), nullptr);
}
} // namespace
