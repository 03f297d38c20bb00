// The inventory's refresh of one slot: while the window is open and shows the slot's tab and page, the slot's
// record goes to the movie again and the window is marked for a redraw; a slot of another page or tab, an empty
// slot and a closed window send nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
// The potion's records go into the bag container and the coat's into the costume container. The
// coat exists so that a test can use a slot number the bag also has, but in another tab.
constexpr int32_t kRefreshPotion = 870001;
constexpr int32_t kRefreshCoat = 870002;
constexpr uint32_t kRefreshBagClassify = 87001;
constexpr uint32_t kRefreshCostumeClassify = 87002;
// The classification's tab value of costumes, which live in the inventory's second tab (kind 4).
constexpr uint8_t kRefreshCostumeTabValue = 2;

// Each item reaches its tab through Item_Classify, which must equal the id of a classification row
// here. Only the coat's classification sets inventoryKind; the potion's keeps the row's default.
Testing::CharacterTableRows RefreshRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications.resize(2);
    rows.classifications[0].id = kRefreshBagClassify;
    rows.classifications[1].id = kRefreshCostumeClassify;
    rows.classifications[1].inventoryKind = kRefreshCostumeTabValue;
    rows.items.resize(2);
    rows.items[0].id = static_cast<uint32_t>(kRefreshPotion);
    rows.items[0].Item_Classify = kRefreshBagClassify;
    rows.items[1].id = static_cast<uint32_t>(kRefreshCoat);
    rows.items[1].Item_Classify = kRefreshCostumeClassify;
    return rows;
}

// Starting from the zeroed record leaves the fields not named here at zero, so records differ only
// by item and server id.
STItemInfo RefreshItem(int32_t itemId, int64_t serverId)
{
    STItemInfo item = STItemInfo::Zeroed();
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = 1;
    return item;
}

class InventorySlotRefreshTest : public Testing::InGamePanelFixture
{
protected:
    // The window is looked up only after the panel has been activated and updated, and it stays
    // closed here. The three records differ by place: bag slot 3 is on the first page of 48 cells,
    // bag slot 50 on the second, and costume slot 3 repeats the bag's slot number in another tab.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        inventory = panel->Find<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 3, RefreshItem(kRefreshPotion, 31)));
        ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 50, RefreshItem(kRefreshPotion, 32)));
        ASSERT_TRUE(
            inventory->UpdateSlotItem(InventoryDialog_cl::kCostumeContainer, 3, RefreshItem(kRefreshCoat, 33)));
    }
    // The slot numbers of the cell records sent to the icon clip since the count of calls given.
    std::vector<int32_t> RedrawnSlots(size_t from) const
    {
        std::vector<int32_t> slots;
        const auto calls = Container()->InvocationsOn("IconManager");
        for (size_t i = from; i < calls.size(); ++i)
        {
            // The icon clip receives other calls too; only cell records that carry an argument
            // count, and the slot is read from that argument's nIndex.
            if (calls[i].function != "UpdateSlotInfo" || calls[i].args.empty()) continue;
            VScaleformValue index;
            calls[i].args[0].GetMember("nIndex", index);
            slots.push_back(index.GetInt());
        }
        return slots;
    }

    // Built with the fixture, before SetUp runs, so the item rows exist when SetUp stores the
    // first records.
    const Testing::CharacterTables tables{RefreshRows()};
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(InventorySlotRefreshTest, AnOpenWindowDrawsASlotOfItsShownTabAndPageAgainAndNothingElse)
{
    ASSERT_TRUE(panel->Toggle(InventoryDialog_cl::kDialogType, nullptr));
    ASSERT_TRUE(inventory->IsOpen());
    ASSERT_EQ(inventory->GetShownKind(), InventoryDialog_cl::kBagContainer);
    ASSERT_EQ(inventory->GetCurrentPage(), 0);
    // Bag slot 5 is empty because SetUp fills only 3 and 50, and -1 checks that a number outside
    // the tab is tolerated.
    const struct
    {
        const char* name;
        int32_t kind;
        int32_t slot;
        std::vector<int32_t> redrawn;
    } cases[] = {
        {"a slot of the shown page", InventoryDialog_cl::kBagContainer, 3, {3}},
        {"a slot of the next page", InventoryDialog_cl::kBagContainer, 50, {}},
        {"the same slot of another tab", InventoryDialog_cl::kCostumeContainer, 3, {}},
        {"an empty slot", InventoryDialog_cl::kBagContainer, 5, {}},
        {"no slot", InventoryDialog_cl::kBagContainer, -1, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The count is taken after the window has opened, so the cells drawn by the opening are
        // not mistaken for the refresh.
        const size_t before = Container()->InvocationsOn("IconManager").size();
        inventory->SetNewIcons(c.kind, c.slot);
        EXPECT_EQ(RedrawnSlots(before), c.redrawn);
        // The mark is expected for the rows that redraw no cell as well, even for slot -1.
        EXPECT_TRUE(inventory->IsRefreshPending()) << "the open window redraws on its next update";
    }
}

// Bag slot 3 is filled and is the one slot the open window does redraw, so here only the closed
// window can account for the empty list.
TEST_F(InventorySlotRefreshTest, AClosedWindowDrawsNoSlotAndWaitsForNoRedraw)
{
    ASSERT_FALSE(inventory->IsOpen());
    const size_t before = Container()->InvocationsOn("IconManager").size();
    inventory->SetNewIcons(InventoryDialog_cl::kBagContainer, 3);
    EXPECT_TRUE(RedrawnSlots(before).empty());
    EXPECT_FALSE(inventory->IsRefreshPending());
}
} // namespace

namespace
{
// The movie numbers the tabs 1 (bag), 2 (costumes) and 3 (cash) and the cells of the page on view 0 to 47.
TEST_F(InventorySlotRefreshTest, TheNewMarksNameTheTabByItsNumberAndTheCellByItsPlaceOnTheShownPage)
{
    ASSERT_TRUE(panel->Toggle(InventoryDialog_cl::kDialogType, nullptr));
    using Args = std::vector<std::vector<std::string>>;
    // The outer list holds one entry per call and the inner one its arguments, so an empty list
    // means that no call is made. Bag slot 60 lies on the second page: its tab is marked, but no
    // cell of the first page is. With the second page on view, slot 52 is cell 52 - 48 = 4.
    const struct
    {
        const char* name;
        int32_t page;
        int32_t kind;
        int32_t slot;
        int32_t itemId;
        Args tabMarks;
        Args cellMarks;
    } cases[] = {
        {"a bag slot of the shown page", 0, InventoryDialog_cl::kBagContainer, 7, kRefreshPotion, {{"1", "true"}},
         {{"7", "true"}}},
        {"a bag slot of the next page", 0, InventoryDialog_cl::kBagContainer, 60, kRefreshPotion, {{"1", "true"}}, {}},
        {"a costume slot", 0, InventoryDialog_cl::kCostumeContainer, 5, kRefreshCoat, {{"2", "true"}}, {}},
        {"a bag slot of the second page on view", 1, InventoryDialog_cl::kBagContainer, 52, kRefreshPotion,
         {{"1", "true"}}, {{"4", "true"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The page changes before the calls are counted, so only what AddItem sends is compared.
        inventory->SetCurrentPage(c.page);
        const size_t before = CallCount(InventoryDialog_cl::kRootClip);
        ASSERT_TRUE(inventory->AddItem(c.kind, c.slot, RefreshItem(c.itemId, 40 + c.slot), false));
        EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetTabNewIcon", before), c.tabMarks);
        EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetSlotNewIcon", before), c.cellMarks);
    }
}
} // namespace
