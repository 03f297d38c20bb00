// The models of what a character wears, given the character: what reaches its equipment through it, and what a
// missing item or missing equipment leaves alone.
#include "GameClient/GameObject/Character/CharacterEquipmentModels.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/GamePlugin/CEquipItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The switch is called once before CreateEquip and again after it: the first call must neither
// crash nor create equipment, the second must reach the equipment that exists by then.
TEST(CharacterEquipmentModelsTest, TheAnimationSwitchReachesTheCharactersEquipment)
{
    auto mover = std::make_unique<CMoverEx>();
    mover->EquipmentModels().SetEquipAnimationsAlwaysUpdated(true);
    EXPECT_EQ(mover->GetEquip(), nullptr) << "without equipment there is nothing to switch";
    CEquipItem& equip = mover->CreateEquip();
    mover->EquipmentModels().SetEquipAnimationsAlwaysUpdated(true);
    EXPECT_TRUE(equip.GetAlwaysUpdateAnimations());
    mover->EquipmentModels().SetEquipAnimationsAlwaysUpdated(false);
    EXPECT_FALSE(equip.GetAlwaysUpdateAnimations());
}

// A fresh character has no equipment and no mesh, so each call here meets a null argument or
// missing equipment. Returning at all is one half of the check; the null equipment and mesh at the
// end are the other, since none of the calls may create either.
TEST(CharacterEquipmentModelsTest, NoItemAndNoEquipmentLeaveTheCharacterAsItIs)
{
    auto mover = std::make_unique<CMoverEx>();
    mover->EquipmentModels().LoadItem(nullptr, 0);
    mover->EquipmentModels().GenerateItemEntity(nullptr);
    mover->EquipmentModels().ApplyItemRendering(nullptr);
    mover->EquipmentModels().SyncItemAnimation(nullptr);
    mover->EquipmentModels().ApplyItemAnimationSet(nullptr, 1);
    mover->EquipmentModels().UpdateWeaponVisibility();
    mover->EquipmentModels().SyncEquipAnimation();
    mover->EquipmentModels().AttachEquipEffect(CharacterEquipmentModels::kBodySlot);
    CharacterEquipmentModels::ResetMeshSurfaces(nullptr);
    EXPECT_EQ(mover->GetEquip(), nullptr);
    EXPECT_EQ(mover->GetMesh(), nullptr);
}
} // namespace
