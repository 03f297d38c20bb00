// The inventory's right-click menu as the panel's icon clip receives it, with the bank open beside it: a potion
// offers the bank (disabled once the bank tab is full), its use and its discard; a random box the use check
// refuses offers its box window instead of its use, and choosing that opens the window; the split, the discard
// and the equip entries follow the item's table rows.
#include <gtest/gtest.h>

#include <map>

#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/PackageRandomBoxDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Checks which entries the inventory's right-click menu offers for an item and which of them are
// enabled. MenuOf puts one item into bag slot 0, opens its menu and turns the call the icon clip
// received into a map from entry to enabled, which the tests then compare. A missing entry and a
// disabled one are different results. The fixture's own dialog is the bank, opened in SetUp, so
// its entry 0 is part of the menus. The item rows come from Rows, and the random box test also
// carries out the entry it finds.
constexpr int32_t kMenuPotion = 85101;     // category 11, stacks to 20
constexpr int32_t kMenuBox = 85102;        // a random box nobody may use here
constexpr int32_t kMenuKept = 85103;       // discard kind 3, does not stack
constexpr int32_t kMenuWeapon = 85104;     // category 2
constexpr int32_t kMenuCostume = 85105;    // category 1
constexpr int32_t kMenuNoEquip = 85106;    // category 1 of classification 120100
constexpr int32_t kMenuWorn = 85107;       // restored twice at most, unsealed once, with help topic 5

STItemInfo MenuRecord(int32_t itemId, int16_t count, int64_t serverId)
{
    STItemInfo item;
    item.itemId = itemId;
    item.count = count;
    item.serverId = serverId;
    return item;
}

class InventoryRightMenuTest : public Testing::DialogFixture<BankDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The movie of the window that entry 24 opens in the random box test.
        movies.RegisterMovieScript("packagebox.gfx", Testing::SampleMovie("packagebox"));
        Testing::MakeLocalPlayer(objects, 7, "me");
        inventory = FindDialog<InventoryDialog_cl>();
        bank = FindDialog<BankDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        ASSERT_NE(Open(), nullptr);
        // The full-bank test fills slots 0 to 23 of this tab, so its loop and the 24 here have to
        // change together.
        bank->SetSlotCount(16, 2, 24);
    }
    void TearDown() override
    {
        bank->ResetAllSlots();
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        DialogFixture::TearDown();
    }
    // Static, because it runs in the initializer of a member while the fixture object is still
    // being built. Several rows are adjusted by position further down: items 0, 1 and 2 have to
    // stay the potion, the box and the kept item, and kMenuWorn and its classification the last of
    // their lists.
    static Testing::CharacterTableRows Rows()
    {
        Testing::CharacterTableRows rows;
        const auto classify = [](uint32_t id, uint8_t category, uint8_t places)
        {
            tb_Item_Classify row;
            row.id = id;
            row.useKind = category;
            row.f13 = places;
            return row;
        };
        rows.classifications = {classify(1, 11, 0x0f), classify(2, 56, 0), classify(3, 0, 0x0f),
                                classify(4, 2, 0x0f), classify(5, 1, 0x0f), classify(120100, 1, 0x0f),
                                classify(7, 0, 0x0f)};
        rows.classifications.back().f23 = 5;
        const auto item = [](int32_t id, uint32_t classifyId, uint16_t maxStack)
        {
            tb_Item row;
            row.id = static_cast<uint32_t>(id);
            row.Item_Classify = classifyId;
            row.maxStack = maxStack;
            return row;
        };
        rows.items = {item(kMenuPotion, 1, 20), item(kMenuBox, 2, 99),   item(kMenuKept, 3, 1),
                      item(kMenuWeapon, 4, 1),  item(kMenuCostume, 5, 1), item(kMenuNoEquip, 120100, 1),
                      item(kMenuWorn, 7, 1)};
        // The unsealings come first, then the restorings: a record with restoreCount 1 can be
        // restored once more, while one with unsealCount 1 has reached its limit.
        rows.items.back().f65_66 = {1, 2};
        rows.items[2].discardKind = 3;
        rows.items[0].gaugeCheckExemption = 2; // a potion whatever the gauges show
        rows.items[1].Item_Script_ID = kMenuBox;
        tb_item_script boxName;
        boxName.id = kMenuBox;
        rows.itemScripts = {boxName};
        tb_Item_RandomBox contents;
        contents.id = kMenuBox;
        contents.picksPerBox = 1;
        rows.randomBoxes = {contents};
        return rows;
    }
    // The menu the icon clip was last told to open: entry -> enabled.
    std::map<int32_t, bool> MenuOf(int32_t itemId, int16_t count) { return MenuOf(MenuRecord(itemId, count, 600)); }
    std::map<int32_t, bool> MenuOf(const STItemInfo& record)
    {
        // Emptying the bag first leaves this record as its sole item, whatever an earlier call put
        // there. The checks below are EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        inventory->ClearKind(2);
        EXPECT_TRUE(inventory->UpdateSlotItem(2, 0, record));
        EXPECT_TRUE(inventory->OpenRightMenu(0));
        const std::vector<std::string> values = LastCall("RightMenuOpen");
        std::map<int32_t, bool> menu;
        // The arguments are three runs of equal length, of which the second holds the entries and
        // the third their enabled flags; the first is not read. Four entries make 12 values, with
        // entry i at 4 + i and its flag at 8 + i. The map drops the display order, so the tests do
        // not check it.
        const size_t n = values.size() / 3;
        for (size_t i = 0; i < n; ++i)
            menu[std::stoi(values[n + i])] = values[2 * n + i] == "true";
        return menu;
    }

    const Testing::CharacterTables tables{Rows()};
    CObjectMng objects;
    InventoryDialog_cl* inventory = nullptr;
    BankDialog_cl* bank = nullptr;
};

TEST_F(InventoryRightMenuTest, APotionWithTheBankOpenOffersTheBankItsUseAndItsDiscard)
{
    const std::map<int32_t, bool> menu = MenuOf(kMenuPotion, 5);
    EXPECT_EQ(menu, (std::map<int32_t, bool>{{0, true}, {5, true}, {6, true}, {25, true}}));
    EXPECT_EQ(LastCall("RightMenuType"), (std::vector<std::string>{"1"}));

    // A full bank tab without a stack of the potion.
    for (int32_t slot = 0; slot < 24; ++slot)
        ASSERT_TRUE(bank->AddItem(16, slot, MenuRecord(kMenuKept, 1, 700 + slot)));
    // The filler stacks to 1 and is another item, so the potion finds neither a free slot nor a
    // stack to join. Since at() throws on a missing key, this passes only if the entry is present
    // and disabled.
    EXPECT_FALSE(MenuOf(kMenuPotion, 5).at(0)) << "entry 0 shown disabled";
}

TEST_F(InventoryRightMenuTest, ARefusedRandomBoxOffersItsWindowInsteadOfItsUse)
{
    const std::map<int32_t, bool> menu = MenuOf(kMenuBox, 3);
    EXPECT_FALSE(menu.at(5)) << "the use check refuses";
    EXPECT_TRUE(menu.at(24));
    // MenuOf left the box in slot 0, so the action meets the item the menu was built for. The
    // window gets two rounds of PumpAndUpdate before it is looked for.
    ASSERT_TRUE(inventory->RightMenuAction(0, 24));
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_TRUE(IsOpenDialog(panel->Find<PackageRandomBoxDialog_cl>())) << "the package box window";
}

TEST_F(InventoryRightMenuTest, TheSplitDiscardAndEquipEntriesFollowTheTables)
{
    struct Case
    {
        const char* name;
        int32_t itemId;
        int16_t count;
        std::map<int32_t, bool> expected; // the entries beside 0, which the open bank always adds
    };
    // Entry 6 is the split: a single potion shows it disabled, while an item that stacks to 1 does
    // not have it. The last two cases share useKind 1, so the missing entries 2 and 3 come from
    // the classification id 120100 alone.
    const Case kCases[] = {
        {"a stack of one", kMenuPotion, 1, {{5, true}, {6, false}, {25, true}}},
        {"kept, one to a slot", kMenuKept, 1, {{25, false}}},
        {"a weapon", kMenuWeapon, 1, {{2, true}, {25, true}}},
        {"a costume", kMenuCostume, 1, {{2, true}, {3, true}, {25, true}}},
        {"classification 120100", kMenuNoEquip, 1, {{25, true}}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        std::map<int32_t, bool> menu = MenuOf(c.itemId, c.count);
        menu.erase(0);
        EXPECT_EQ(menu, c.expected);
    }
    EXPECT_FALSE(inventory->OpenRightMenu(5)) << "an empty slot has no menu";
}
} // namespace

namespace
{
TEST_F(InventoryRightMenuTest, TheRestoreAndUnsealEntriesStopAtTheItemsMaximaAndTheHelpEntryFollowsItsTopic)
{
    // Both windows are open for the whole list of cases, so the differences between the menus come
    // from the record.
    panel->Find<ItemFixingDialog_cl>()->Open(nullptr);
    panel->Find<ItemSealingDialog_cl>()->Open(nullptr);
    struct Case
    {
        const char* name;
        uint8_t condition;
        uint8_t restoreCount;
        uint8_t sealed;
        uint8_t unsealCount;
        std::map<int32_t, bool> expected; // beside entries 0 and 25
    };
    // Entry 20 depends on the condition and entry 21 on the seal; a count at its maximum disables
    // the entry but does not remove it. With a maximum of 2, restoreCount 1 leaves entry 20
    // enabled and 2 disables it. Entry 28 appears in each case because the classification names a
    // help topic.
    const Case cases[] = {
        {"whole and unsealed", 0, 0, 0, 0, {{28, true}}},
        {"destroyed, restored once of two", 2, 1, 0, 0, {{20, true}, {28, true}}},
        {"destroyed, restored twice of two", 2, 2, 0, 0, {{20, false}, {28, true}}},
        {"sealed, never unsealed", 0, 0, 1, 0, {{21, true}, {28, true}}},
        {"sealed, unsealed once of one", 0, 0, 1, 1, {{21, false}, {28, true}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        STItemInfo record = MenuRecord(kMenuWorn, 1, 601);
        record.condition = c.condition;
        record.restoreCount = c.restoreCount;
        record.sealed = c.sealed;
        record.unsealCount = c.unsealCount;
        std::map<int32_t, bool> menu = MenuOf(record);
        // The open bank and the discard add these two entries whatever the record's state, so they
        // are taken out before the comparison.
        menu.erase(0);
        menu.erase(25);
        EXPECT_EQ(menu, c.expected);
    }
    panel->Find<ItemFixingDialog_cl>()->Close();
    panel->Find<ItemSealingDialog_cl>()->Close();
}
} // namespace
