// The stack answers of the play scene: two stacks merged and a stack divided, in the inventory and the bank.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Testing::Payload;

// Puts stacks into the inventory, delivers the combine answer (8, 3) and the divide answer (8, 4),
// and checks the counts the slots hold afterwards. SetUp provides the one item that StackItem's
// records name, and CountAt reads a slot back. The counts in an answer are final values that
// replace those in the slots; they are not differences to add.
constexpr int32_t kStackHerb = 6401;

STItemInfo StackItem(int64_t serverId, int16_t count)
{
    STItemInfo item;
    item.itemId = kStackHerb;
    item.serverId = serverId;
    item.count = count;
    return item;
}

class PlaySceneStackMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        tb_Item herb{};
        herb.id = kStackHerb;
        // Has to equal the id of the classify row below, which is how the item is tied to its
        // class.
        herb.Item_Classify = 641;
        herb.Item_Script_ID = 1;
        herb.maxStack = 99;
        tb_Item_Classify classify{};
        classify.id = 641;
        characterTables->ReplaceTable("tb_Item", std::vector<tb_Item>{herb});
        characterTables->ReplaceTable("tb_Item_Classify", std::vector<tb_Item_Classify>{classify});
    }
    static InventoryDialog_cl& Inventory() { return *FindDialog<InventoryDialog_cl>(); }
    // An emptied slot and a slot without a cell both read as 0.
    static int32_t CountAt(int32_t kind, int32_t slot)
    {
        const VUserInterfaceItem* cell = Inventory().GetSlot(kind, slot);
        return cell ? cell->GetItem().count : 0;
    }
};

TEST_F(PlaySceneStackMessagesTest, ACombineGivesEachSideItsNewCountAndAUsedUpSourceEmpties)
{
    struct Case
    {
        int16_t sourceCount;
        int16_t targetCount;
    };
    // The page check in the loop needs an inventory that is showing.
    ASSERT_NE(OpenInventoryOnItsMovie(), nullptr);
    // The first case uses up the source: 5 + 7 = 12. The second ends at 4 and 99, which 5 and 7
    // cannot add up to, so it passes only if the answer's own counts are taken.
    for (const Case& c : {Case{0, 12}, Case{4, 99}})
    {
        // Both slots are filled again in each round because the previous answer changed them.
        ASSERT_TRUE(Inventory().UpdateSlotItem(2, 1, StackItem(71, 5)));
        ASSERT_TRUE(Inventory().UpdateSlotItem(2, 60, StackItem(72, 7)));
        // Read anew in each round, as the counter keeps growing and one answer may add only one
        // redraw.
        const int32_t quickRedraws = FindDialog<QuickSlotDialog_cl>()->GetItemRefreshCount();
        Payload(8, 3,
                STItemCombineResult{{kStackHerb, 2, 1}, StackItem(71, c.sourceCount), 0, {kStackHerb, 2, 60},
                                    StackItem(72, c.targetCount), 0, 0})
            .Deliver();
        EXPECT_EQ(CountAt(2, 1), c.sourceCount) << "0: empty";
        EXPECT_EQ(CountAt(2, 60), c.targetCount);
        EXPECT_EQ(Inventory().GetCurrentPage(), 1) << "a visible inventory shows the target's page";
        EXPECT_EQ(FindDialog<QuickSlotDialog_cl>()->GetItemRefreshCount(), quickRedraws + 1);
    }
}

TEST_F(PlaySceneStackMessagesTest, ADivideLeavesTheSourceItsCountAndFillsAnEmptyOrAFilledTarget)
{
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 3, StackItem(81, 10)));
    // Slot 3 of kind 2 held 10 and keeps 6; the other 4 go to slot 4 as the new stack 82.
    Payload(8, 4, STItemDivideResult{kStackHerb, 2, 3, 6, 2, 4, StackItem(82, 4)}).Deliver();
    EXPECT_EQ(CountAt(2, 3), 6);
    EXPECT_EQ(CountAt(2, 4), 4);
    EXPECT_EQ(Inventory().GetSlot(2, 4)->GetItem().serverId, 82) << "an empty target takes the record";
    // The same two slots again: the remaining 6 join the 4, so the target's record now says 10 and
    // the source has 0.
    Payload(8, 4, STItemDivideResult{kStackHerb, 2, 3, 0, 2, 4, StackItem(82, 10)}).Deliver();
    EXPECT_EQ(CountAt(2, 3), 0) << "nothing left: the source empties";
    EXPECT_EQ(CountAt(2, 4), 10);
    // Source and target are of different kinds here: 7 stay in the inventory's kind 2 and 3 go to
    // kind 5, which the bank dialog holds.
    Payload(8, 4, STItemDivideResult{kStackHerb, 2, 4, 7, 5, 0, StackItem(83, 3)}).Deliver();
    EXPECT_EQ(CountAt(2, 4), 7);
    const VUserInterfaceItem* banked = FindDialog<BankDialog_cl>()->GetSlot(5, 0);
    ASSERT_NE(banked, nullptr);
    EXPECT_EQ(banked->GetItem().count, 3) << "into the bank";
}
} // namespace
