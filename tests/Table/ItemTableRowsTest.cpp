/*
 * Checks that SetupItemTableRows gives a CItem its item and script rows and sets its type to 0
 * when its classify row says so. SetUp loads a few linked rows into the shared GameTableManager,
 * the instance from which the test also takes the pointers it expects. An item row names its
 * classify row and its script row by id, and some of those ids have no row on purpose.
 */
#include "GameClient/Table/ItemTableRows.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "Platform/GamePlugin/CItem.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
tb_Item ItemRow(uint32_t id, uint32_t classify, uint32_t scriptId)
{
    tb_Item item;
    item.id = id;
    item.Item_Classify = classify;
    item.Item_Script_ID = scriptId;
    return item;
}

tb_Item_Classify ClassifyRow(uint32_t id, uint8_t itemType)
{
    tb_Item_Classify classify;
    classify.id = id;
    classify.itemType = itemType;
    return classify;
}

tb_item_script ScriptRow(uint32_t id)
{
    tb_item_script script;
    script.id = id;
    return script;
}

class ItemTableRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OS::Testing::SetMessageBoxEcho(false);
        Testing::WriteEmptyTables(m_root);
        Testing::WriteTable(m_root, "tb_Item_Classify", std::vector<tb_Item_Classify>{ClassifyRow(1, 11), ClassifyRow(2, 0)});
        Testing::WriteTable(m_root, "tb_item_script", std::vector<tb_item_script>{ScriptRow(10)});
        // Item 102 names classify 9 and item 103 names script 77, and neither row exists; 100 and
        // 101 differ in their classify row alone.
        Testing::WriteTable(m_root, "tb_Item",
                            std::vector<tb_Item>{ItemRow(100, 1, 10), ItemRow(101, 2, 10), ItemRow(102, 9, 10), ItemRow(103, 1, 77)});
        // A fatal failure in SetUp keeps the test body from running on tables that did not load.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(m_root)));
    }

    Testing::TempDir m_root;
};

struct Case
{
    uint32_t itemId;
    uint8_t typeAfter;
    bool itemRow;
    bool scriptRow;
};

TEST_F(ItemTableRowsTest, TheItemTakesItsRowsAndAClassifyOfTypeZeroMakesItTypeZero)
{
    const std::vector<Case> cases = {
        {100, 8, true, true},    // rows attached, the type kept
        {101, 0, true, true},    // classify type 0
        {102, 8, false, false},  // no classify row: nothing attached
        {103, 8, true, false},   // no script row: the item row alone
        {555, 8, false, false},  // no item row
    };
    GameTableManager& tables = *GameTableManager::GetInstance();
    for (const Case& c : cases)
    {
        // Type 8 is neither of the classify types, 11 and 0, so a kept type cannot be mistaken for
        // one taken from the row.
        CItem item(8, c.itemId);
        SetupItemTableRows(item);
        EXPECT_EQ(item.GetType(), c.typeAfter) << c.itemId;
        // Compares addresses: the item must point at the manager's own row, not at an equal copy.
        EXPECT_EQ(item.GetTblItem(), c.itemRow ? tables.GetItem(c.itemId) : nullptr) << c.itemId;
        EXPECT_EQ(item.GetTblScript(), c.scriptRow ? tables.FindItemScript(10) : nullptr) << c.itemId;
        const CItem copy(item);
        EXPECT_EQ(copy.GetTblItem(), item.GetTblItem()) << "a copy keeps the links " << c.itemId;
    }
}
} // namespace
