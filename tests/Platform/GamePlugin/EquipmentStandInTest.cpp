// The plug-in's equipment: the slot conversions of the tables' kinds and the records' list positions, the
// base parts, copying an item's record without its entities, and the bones and surfaces of a model file.
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/hkvQuat.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
// Two routes lead to an equipment slot: a table kind, converted by two functions that must agree,
// and a selector with a list position. 255 is the answer for input that has no slot.
TEST(EquipmentStandInTest, TableKindsAndListPositionsGiveTheSameSlots)
{
    struct Case
    {
        uint8_t kind;
        uint8_t type;
    };
    // Kinds 11 to 23 are the list positions 0 to 12.
    const Case cases[] = {{0, 255}, {1, 0},  {2, 1},   {3, 255}, {10, 255}, {11, 2},   {15, 6},
                          {20, 11}, {21, 14}, {22, 15}, {23, 16}, {24, 255}, {255, 255}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(CEquipItem::ItemTableIDToItemType(c.kind), c.type);
        EXPECT_EQ(VGamePlugInSceneManager::GenerateCItemType(c.kind), c.type);
        // Only these kinds have a list position, which is the kind less 11. Kind 15 is position 4
        // and gives slot 6; outside the range the subtraction would not give a valid position.
        if (c.kind >= 11 && c.kind <= 23)
        {
            // The slots are not a plain offset from the position: kind 20 is position 9 and gives
            // slot 11, but kind 21, position 10, gives 14. Slots 12 and 13 are reached by none of
            // these kinds.
            EXPECT_EQ(CEquipItem::ItemSlotToEquipSlot(CEquipItem::kSelectorGear, c.kind - 11), c.type);
            EXPECT_EQ(CEquipItem::ItemSlotToEquipSlot(CEquipItem::kSelectorCostume, c.kind - 11), c.type);
        }
    }
    // Selector 0 has just the positions 0 and 1, giving the same slots as kinds 1 and 2 in the
    // table above. Position 2 is already past its end.
    EXPECT_EQ(CEquipItem::ItemSlotToEquipSlot(0, 0), 0);
    EXPECT_EQ(CEquipItem::ItemSlotToEquipSlot(0, 1), 1);
    EXPECT_EQ(CEquipItem::ItemSlotToEquipSlot(0, 2), 255);
    EXPECT_EQ(CEquipItem::ItemSlotToEquipSlot(1, 0), 255);
    EXPECT_EQ(CEquipItem::ItemSlotToEquipSlot(2, 13), 255);
}

TEST(EquipmentStandInTest, BasePartsAndTheirSlotsConvertBothWays)
{
    // Parts count from 1 and the last one equals kBasePartCount, so the loop includes its upper
    // bound; 0 is not a part.
    for (uint8_t part = 1; part <= CEquipItem::kBasePartCount; ++part)
    {
        SCOPED_TRACE(static_cast<int>(part));
        const uint8_t type = CEquipItem::BaseEquipToItemType(part);
        // Checked before converting back, so that a part without a slot fails here and not as a
        // confusing mismatch in the next line.
        ASSERT_NE(type, CEquipItem::kNone);
        EXPECT_EQ(CEquipItem::ItemTypeToBaseEquip(type), part);
    }
    EXPECT_EQ(CEquipItem::BaseEquipToItemType(0), CEquipItem::kNone);
    // Slot 0 is a valid equipment slot but has no base part, so the conversion back is defined for
    // only some of the slots.
    EXPECT_EQ(CEquipItem::ItemTypeToBaseEquip(0), CEquipItem::kNone);
    CEquipItem equip;
    EXPECT_EQ(equip.GetBaseEquipItem(0), nullptr);
    // Out-of-range parts and slots give a null pointer, and setting one is refused with false.
    // Slot 16 is the highest that the conversions above produce, so 17 lies just past it.
    EXPECT_EQ(equip.GetBaseEquipItem(7), nullptr);
    EXPECT_EQ(equip.GetEquipItem(17), nullptr);
    EXPECT_FALSE(equip.SetEquipItem(17, CItem(0, 1)));
}

TEST(EquipmentStandInTest, AWornItemIsACopyOfTheRecordWithoutEntities)
{
    CMover owner;
    CItem item(0, 911000001, 7, 55);
    item.SetModelPath("Sword.model");
    // The source item needs an entity of its own first; otherwise the null entity of the worn copy
    // would prove nothing.
    item.GenerateRenderingEntity(owner);
    ASSERT_NE(item.GetEntity(), nullptr);
    CEquipItem equip;
    equip.SetEquipItem(0, item);
    const CItem& worn = *equip.GetEquipItem(0);
    EXPECT_TRUE(equip.IsEquip(0));
    EXPECT_EQ(worn.GetID(), 911000001u);
    EXPECT_EQ(worn.GetUpgrade(), 7);
    EXPECT_EQ(worn.GetServerID(), 55u);
    EXPECT_EQ(worn.GetModelPath(), "Sword.model");
    EXPECT_EQ(worn.GetEntity(), nullptr);
    equip.ClearEquipItem(0);
    EXPECT_FALSE(equip.IsEquip(0));
}

TEST(EquipmentStandInTest, AModelFileGivesSurfacesWithTransparencyAndBonesThatTurnWithTheCharacter)
{
    Testing::TempDir root;
    // A number after a surface's texture string sets its transparency: "skin" has none and reads
    // as 0, "hair" has 2 and reads as alpha blend. The bone line gives the offset from the
    // character's origin.
    root.Write("Body.model", "surface skin \"\"\nsurface hair \"\" 2\nbone Hand 10 0 50\n");
    Vision::File.AddDataDirectory(root.Path());
    CMover mover;
    ASSERT_TRUE(mover.SetMesh("Body.model"));
    // The mesh is already loaded, so the checks that follow work from memory and need no data
    // directory.
    Vision::File.RemoveDataDirectory(root.Path());
    const VDynamicMesh& mesh = *mover.GetMesh();
    ASSERT_EQ(mesh.GetSurfaceCount(), 2);
    EXPECT_EQ(mesh.GetSurface(0).transparency, 0);
    EXPECT_EQ(mesh.GetSurface(1).transparency, VDynamicMesh::kTransparencyAlphaBlend);
    EXPECT_TRUE(mover.HasSkeleton());

    mover.SetPosition(hkvVec3(100, 0, 0));
    // A yaw of 90 degrees turns the bone's offset (10, 0, 50) into (0, 10, 50). Adding the
    // character's position (100, 0, 0) gives the expected (100, 10, 50).
    mover.SetOrientation(90.0f, 0.0f, 0.0f);
    // Starts with values that differ from the result, so a call that succeeds without writing the
    // position is noticed.
    hkvVec3 position(1, 2, 3);
    hkvQuat rotation;
    ASSERT_TRUE(mover.GetBoneWorldSpaceTransformation2("Hand", position, rotation, false));
    EXPECT_NEAR(position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(position.y, 10.0f, 1e-3f);
    EXPECT_NEAR(position.z, 50.0f, 1e-3f);
    // The model file gives the bone no rotation, so its world rotation is the character's own.
    EXPECT_TRUE(rotation.getAsMat3().isEqual(mover.GetRotationMatrix(), 1e-5f));
    // Refilled because an unknown bone must return false and leave the caller's position as it
    // was.
    position.set(1, 2, 3);
    EXPECT_FALSE(mover.GetBoneWorldSpaceTransformation2("Foot", position, rotation, false));
    EXPECT_EQ(position, hkvVec3(1, 2, 3));
}
} // namespace
