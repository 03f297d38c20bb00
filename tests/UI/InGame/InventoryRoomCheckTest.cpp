// The inventory's room check for a list of item records: items that join a stack need no slot, every other needs
// an empty slot in its tab or in the room's cube inventory, records without rows need nothing, and a list that
// does not fit answers the kind that lacks room, the last of the order 2, 13, 4, 11.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/ServerSlotCounts.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Items of each tab: a common one that never stacks, a common one that stacks to 10, a costume, a cash item and a
// cube item; and an item whose tab takes no slot.
constexpr int32_t kRoomSword = 81101;
constexpr int32_t kRoomPotion = 81102;
constexpr int32_t kRoomCostume = 81103;
constexpr int32_t kRoomCashItem = 81104;
constexpr int32_t kRoomCubeItem = 81105;
constexpr int32_t kRoomNoSlotItem = 81106;
constexpr int32_t kRoomUnknownItem = 81199;

STItemInfo RoomRecord(int32_t itemId, int16_t count = 0)
{
    STItemInfo item;
    item.itemId = itemId;
    item.count = count;
    return item;
}

class InventoryRoomCheckTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        inventory = FindDialog<InventoryDialog_cl>();
        cube = FindDialog<CubeInventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        ASSERT_NE(cube, nullptr);
    }
    void TearDown() override
    {
        ClearSlots();
        InGamePanelFixture::TearDown();
    }
    void ClearSlots()
    {
        for (const int32_t kind : {InventoryDialog_cl::kBagContainer, InventoryDialog_cl::kCostumeContainer,
                                   InventoryDialog_cl::kCashContainer})
            inventory->ClearKind(kind);
        cube->ClearAllSlots();
    }
    static Testing::CharacterTableRows Rows()
    {
        Testing::CharacterTableRows rows;
        const auto classify = [](uint32_t id, uint8_t tab)
        {
            tb_Item_Classify row;
            row.id = id;
            row.inventoryKind = tab;
            return row;
        };
        rows.classifications = {classify(1, 0), classify(2, 2), classify(3, 13), classify(4, 9), classify(5, 7)};
        const auto item = [](int32_t id, uint32_t classifyId, uint16_t maxStack)
        {
            tb_Item row;
            row.id = static_cast<uint32_t>(id);
            row.Item_Classify = classifyId;
            row.maxStack = maxStack;
            return row;
        };
        rows.items = {item(kRoomSword, 1, 1),    item(kRoomPotion, 1, 10),   item(kRoomCostume, 2, 1),
                      item(kRoomCashItem, 3, 1), item(kRoomCubeItem, 4, 10), item(kRoomNoSlotItem, 5, 1)};
        return rows;
    }
    // Fills every slot of a kind but the last `free` with swords.
    void Fill(int32_t kind, int32_t free = 0)
    {
        const ItemSlotArray* slots = inventory->GetSlotArray(kind);
        ASSERT_NE(slots, nullptr);
        for (int32_t slot = 0; slot < slots->GetSize() - free; ++slot)
            ASSERT_TRUE(inventory->UpdateSlotItem(kind, slot, RoomRecord(kRoomSword, 1)));
    }
    void FillCube(int32_t free = 0)
    {
        for (int32_t slot = 0; slot < cube->GetSlots().GetSize() - free; ++slot)
            ASSERT_TRUE(cube->SetSlotItem(slot, RoomRecord(kRoomCubeItem, 1)));
    }

    const Testing::CharacterTables tables{Rows()};
    InventoryDialog_cl* inventory = nullptr;
    CubeInventoryDialog_cl* cube = nullptr;
};

TEST_F(InventoryRoomCheckTest, ItemsJoiningStacksNeedNoSlotEvenWhenTheTabIsFull)
{
    Fill(InventoryDialog_cl::kBagContainer, 1);
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, Testing::kServerBagTabSlots - 1,
                                          RoomRecord(kRoomPotion, 5)));
    // Each record is tried against the stack as it stands: three of 3 all fit the stack of 5 under 10.
    EXPECT_EQ(inventory->CheckRoomForItems({RoomRecord(kRoomPotion, 3), RoomRecord(kRoomPotion, 3), RoomRecord(kRoomPotion, 3)}),
              InventoryDialog_cl::kRoomForAll);
    EXPECT_EQ(inventory->CheckRoomForItems({RoomRecord(kRoomPotion, 6)}), InventoryDialog_cl::kBagContainer)
        << "a record past the stack's maximum needs a slot";
    EXPECT_EQ(inventory->CheckRoomForItems({RoomRecord(0), RoomRecord(kRoomUnknownItem), RoomRecord(kRoomNoSlotItem)}),
              InventoryDialog_cl::kRoomForAll)
        << "no item, no table row, or a tab without slots needs nothing";
}

TEST_F(InventoryRoomCheckTest, AListThatDoesNotFitAnswersTheLastKindLackingRoom)
{
    const struct
    {
        const char* name;
        int32_t bagFree, costumeFree, cashFree, cubeFree;
        std::vector<STItemInfo> records;
        int32_t expected;
    } cases[] = {
        {"every kind with room", 2, 1, 1, 1,
         {RoomRecord(kRoomSword), RoomRecord(kRoomSword), RoomRecord(kRoomCostume), RoomRecord(kRoomCashItem), RoomRecord(kRoomCubeItem)},
         InventoryDialog_cl::kRoomForAll},
        {"two swords, one free bag slot", 1, 1, 1, 1, {RoomRecord(kRoomSword), RoomRecord(kRoomSword)},
         InventoryDialog_cl::kBagContainer},
        {"bag and costumes full: the costumes are tested later", 0, 0, 1, 1, {RoomRecord(kRoomSword), RoomRecord(kRoomCostume)},
         InventoryDialog_cl::kCostumeContainer},
        {"bag and cash full: cash is tested after the bag", 0, 1, 0, 1, {RoomRecord(kRoomSword), RoomRecord(kRoomCashItem)},
         InventoryDialog_cl::kCashContainer},
        {"cash and costumes full: the costumes come after cash", 1, 0, 0, 1, {RoomRecord(kRoomCashItem), RoomRecord(kRoomCostume)},
         InventoryDialog_cl::kCostumeContainer},
        {"a full cube answers last", 0, 0, 0, 0, {RoomRecord(kRoomSword), RoomRecord(kRoomCostume), RoomRecord(kRoomCubeItem)},
         CubeInventoryDialog_cl::kCubeContainer},
        {"a cube item takes a slot even beside its stack", 1, 1, 1, 0, {RoomRecord(kRoomCubeItem)},
         CubeInventoryDialog_cl::kCubeContainer},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearSlots();
        Fill(InventoryDialog_cl::kBagContainer, c.bagFree);
        Fill(InventoryDialog_cl::kCostumeContainer, c.costumeFree);
        Fill(InventoryDialog_cl::kCashContainer, c.cashFree);
        FillCube(c.cubeFree);
        EXPECT_EQ(inventory->CheckRoomForItems(c.records), c.expected);
    }
}
} // namespace
