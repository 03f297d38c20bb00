// What a player keeps of its equipment, on its own: slots 7, 12 and 13 always change at once, a held change of
// another slot takes the item's ids and upgrade (not a set part's) and a removal zeroes its entry, base parts are
// shown until hidden, and the rebuild's marks add up until the rebuild ends.
#include "GameClient/GameObject/Player/PlayerEquipment.h"

#include "Platform/GamePlugin/CItem.h"

#include <gtest/gtest.h>

TEST(PlayerEquipmentStateTest, OnlyUnderwearHairAndFaceChangeAtOnce)
{
    for (uint8_t type = 0; type < CEquipItem::kSlotCount; ++type)
    {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(PlayerEquipment::ChangesAtOnce(type), type == 7 || type == 12 || type == 13);
    }
}

TEST(PlayerEquipmentStateTest, AHeldChangeTakesTheItemUnlessASetPartAndARemovalZeroesIt)
{
    PlayerEquipment equipment;
    for (const PlayerEquipment::PendingEquip& entry : equipment.GetPendingEquipment())
        EXPECT_EQ(entry, PlayerEquipment::PendingEquip{});
    const CItem sword(0, 3001, 4, 77);
    equipment.HoldChange(0, &sword, 0);
    EXPECT_EQ(equipment.GetPendingEquipment()[0], (PlayerEquipment::PendingEquip{77, 3001, 4}));
    const CItem part(0, 3002, 0, 78);
    equipment.HoldChange(0, &part, 2);
    EXPECT_EQ(equipment.GetPendingEquipment()[0], (PlayerEquipment::PendingEquip{77, 3001, 4})) << "a set part";
    equipment.HoldChange(0, nullptr, 0);
    EXPECT_EQ(equipment.GetPendingEquipment()[0], PlayerEquipment::PendingEquip{});
}

TEST(PlayerEquipmentStateTest, ABasePartIsShownUntilHidden)
{
    PlayerEquipment equipment;
    EXPECT_FALSE(equipment.IsBaseItemHidden(2));
    equipment.SetBaseItemHidden(2, true);
    EXPECT_TRUE(equipment.IsBaseItemHidden(2));
    EXPECT_FALSE(equipment.IsBaseItemHidden(3));
    equipment.SetBaseItemHidden(2, false);
    EXPECT_FALSE(equipment.IsBaseItemHidden(2));
}

TEST(PlayerEquipmentStateTest, TheRebuildMarksAddUpUntilTheRebuildEnds)
{
    PlayerEquipment equipment;
    EXPECT_EQ(equipment.GetRebuildFlags(), 0u);
    EXPECT_TRUE(equipment.AreRenderEffectsAttached());
    equipment.AddRebuildFlags(PlayerEquipment::kRebuildDetached);
    equipment.AddRebuildFlags(0x20000);
    EXPECT_FALSE(equipment.AreRenderEffectsAttached());
    EXPECT_TRUE(equipment.HasRebuildFlags(0x20000));
    EXPECT_FALSE(equipment.HasRebuildFlags(0x10000));
    EXPECT_EQ(equipment.GetRebuildFlags(), 0x20001u);
    equipment.ClearRebuildFlags();
    EXPECT_EQ(equipment.GetRebuildFlags(), 0u);
    EXPECT_TRUE(equipment.AreRenderEffectsAttached());
}
