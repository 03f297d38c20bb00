/*
 * Checks the rows that the shop sends to its movie list, for goods on sale and for items the
 * player sells. The fixture writes one gem with its class and script rows, creates a level 30
 * player, loads the panel and fetches the shop's list clip. Tests change the shop entry or the
 * purchase state, bind a slot with Init, call AddListRow or AddSellListRow, and read the arguments
 * of the latest call on the shop clip. Credit grades and purchase counts live in the
 * CCustomerGradeMgr singleton, so tests that fill it also clear it.
 */
#include "GameClient/UI/Widgets/VUserInterfaceShopSlot.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/WidgetTestFixture.h"

namespace
{
constexpr uint32_t kGem = 2001;
constexpr int32_t kNpc = 77;

class ShopSlotTest : public Testing::WidgetTestFixture
{
protected:
    void SetUp() override
    {
        WidgetTestFixture::SetUp();
        OS::Testing::SetMessageBoxEcho(false);
        uiStrings = {{312, u"Buy"},        {21029, u"Grade too low"}, {21030, u"Sold out"},
                     {18915, u"{0} left"}, {21002, u"Grade {0}"},     {40, u"Gems"}};
        WriteTables();
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // Texts set in uiStrings take effect through Load, so it has to follow the assignment
        // above. The last test repeats it after erasing a text.
        uiText.Load();
        Testing::MakeLocalPlayer(objects, 7);
        objects.GetMyPlayer()->SetLevel(static_cast<uint8_t>(30));
        objects.GetMyPlayer()->SetClassId(static_cast<uint8_t>(1));
        LoadInGamePanel();
        // The shop's own movie arrives as the container's child; its list is the shop's root clip.
        movies.Advance(0.0f);
        // Drops what the movie received while loading, so that LastRow sees only calls made by the
        // test.
        Container()->ClearCallLog();
        ASSERT_TRUE(Container()->GetVariable("Shop", list));
        shop.id = 1;
        shop.itemId = kGem;
        shop.quantity = 5;
        // The price still fits into 32 bits, but five of them cost 20,000,000,000, which does not.
        // A 32-bit product would wrap to 2,820,130,816.
        shop.price = 4000000000u;
    }

    void WriteTables()
    {
        Testing::WriteEmptyTables(root);
        tb_Item gem{};
        gem.id = kGem;
        gem.Item_Classify = 1;
        gem.Item_Script_ID = 60;
        gem.requiredLevel = 40;
        gem.grade = 1;
        gem.salePrice = 300;
        gem.reinforceId = 1;
        Testing::WriteTable<tb_Item>(root, "tb_Item", {gem});
        tb_Item_Classify classify{};
        classify.id = 1;
        // This 40 is the text id of "Gems" and has nothing to do with the gem's required level,
        // which is also 40.
        classify.f16_17 = {40, 0};
        Testing::WriteTable<tb_Item_Classify>(root, "tb_Item_Classify", {classify});
        tb_item_script gemScript{};
        gemScript.id = 60;
        gemScript.iconName = u"icon_gem";
        gemScript.itemName = u"Red gem";
        Testing::WriteTable<tb_item_script>(root, "tb_item_script", {gemScript});
    }

    std::vector<VScaleformValue> LastRow() const
    {
        const auto calls = MovieOf(*panel)->InvocationsOn("Shop");
        // Gives the arguments of the most recent call, or an empty vector when nothing was sent.
        // Check the size before indexing wherever a row might be missing.
        return calls.empty() ? std::vector<VScaleformValue>{} : calls.back().args;
    }

    Testing::TempDir root;
    CObjectMng objects;
    VScaleformValue list;
    tb_Shop shop{};
};

TEST_F(ShopSlotTest, ShopRowPriceTimesBundleCountDoesNotOverflow)
{
    VUserInterfaceShopSlot slot;
    ASSERT_TRUE(slot.Init(3, shop));
    EXPECT_EQ(slot.GetSlotGroup(), VUserInterfaceShopSlot::kShopDialogType);
    EXPECT_EQ(slot.GetLimitType(), 1) << "level 30 is below 40";
    slot.AddListRow(kNpc, true, list);

    const std::vector<VScaleformValue> row = LastRow();
    // Stops the test here if the row is shorter, since the lines below index up to column 17
    // without a check.
    ASSERT_EQ(row.size(), 18u);
    EXPECT_EQ(row[0].GetStringW(), u"Red gem");
    EXPECT_EQ(row[1].GetString(), "40");
    EXPECT_EQ(row[2].GetStringW(), u"Gems");
    EXPECT_EQ(row[3].GetString(), "icon_gem.png");
    EXPECT_EQ(row[5].GetString(), "5");
    EXPECT_DOUBLE_EQ(row[6].GetNumber(), 20000000000.0);
    EXPECT_EQ(row[7].GetInt(), 3);
    EXPECT_EQ(row[8].GetStringW(), u"Buy");
    EXPECT_EQ(row[9].GetInt(), 1);
    EXPECT_FALSE(row[12].GetBool());
    EXPECT_TRUE(slot.GetSlotFlags() & VUserInterfaceSlot::kSlotShown);
}

TEST_F(ShopSlotTest, LowCreditGradeLocksTheEntryEvenWithStockLeft)
{
    shop.creditGrade = 3;
    shop.purchaseLimitKind = 1;
    shop.purchaseLimitCount = 10;
    // The NPC's credit record stands at grade 2.
    CCustomerGradeMgr::GetInstance().OnNpcCredit(kNpc, NpcCreditRecord{.creditKey = kNpc, .grade = 2}, false);
    VUserInterfaceShopSlot slot;
    ASSERT_TRUE(slot.Init(0, shop));
    slot.AddListRow(kNpc, false, list);
    // Cleared before the assertions below, because a failing ASSERT leaves the test at once and
    // would hand the credit grade on to the next test.
    CCustomerGradeMgr::GetInstance().Clear();

    const std::vector<VScaleformValue> row = LastRow();
    ASSERT_EQ(row.size(), 18u);
    EXPECT_EQ(row[2].GetStringW(), u"Grade 3");
    // Grade 2 is below the required 3, so the entry is locked although 10 of 10 are left. Column
    // 14 stays false because it marks a sold out entry, and column 16 gives the grade as the
    // reason.
    EXPECT_TRUE(row[12].GetBool());
    EXPECT_TRUE(row[13].GetBool());
    EXPECT_FALSE(row[14].GetBool());
    EXPECT_EQ(row[16].GetStringW(), u"Grade too low");
    EXPECT_EQ(row[17].GetStringW(), u"10 left");
    EXPECT_EQ(slot.IsLocked(), 1);
}

TEST_F(ShopSlotTest, ExtraFlagDoublesTheLimitAndAnExhaustedEntryIsSoldOut)
{
    shop.purchaseLimitKind = 1;
    shop.purchaseLimitCount = 3;
    // A credit benefit doubles the item's limit: a kind-8 benefit of the grade the NPC credit reaches.
    CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    // Four pieces are already bought, one more than the plain limit of 3. Only the doubled limit
    // of 6 leaves 6 - 4 = 2.
    grades.SetShopItemCount(static_cast<int32_t>(shop.itemId), 4);
    Testing::WriteTable(root, "tb_Customer_Benefit",
                        std::vector<tb_Customer_Benefit>{{.id = 71, .kind = 8, .f6_9 = {shop.itemId, 0, 0, 0}}});
    // The grade row joins credit key 9 at grade 1 to benefit 71, which names the shop item in its
    // first value. The credit record sent below has the same key and grade. The row is drawn for
    // NPC 77, so the benefit does not depend on which NPC sells.
    Testing::WriteTable(root, "tb_Customer_Grade",
                        std::vector<tb_Customer_Grade>{{.id = 91, .f2 = 9, .f3 = 1, .benefitIds = {71, 0, 0, 0, 0, 0}}});
    // The two tables were written after SetUp had loaded the directory, so they must be loaded
    // again before the credit record arrives.
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    grades.OnNpcCredit(9, NpcCreditRecord{.creditKey = 9, .grade = 1}, false);
    VUserInterfaceShopSlot slot;
    ASSERT_TRUE(slot.Init(0, shop));

    slot.AddListRow(kNpc, false, list);
    EXPECT_EQ(LastRow()[17].GetStringW(), u"2 left");
    EXPECT_FALSE(LastRow()[14].GetBool());
    EXPECT_EQ(LastRow()[5].GetString(), "") << "limited entries show no bundle count";

    // Takes the benefit away, and the count is then set again. The limit falls back to 3 with 4
    // bought, and the remainder of -1 is shown as 0. The slot is not bound again, so AddListRow
    // works out the limit on each call.
    grades.ResetAll();
    grades.SetShopItemCount(static_cast<int32_t>(shop.itemId), 4);
    slot.AddListRow(kNpc, false, list);
    EXPECT_TRUE(LastRow()[14].GetBool());
    EXPECT_EQ(LastRow()[16].GetStringW(), u"Sold out");
    EXPECT_EQ(LastRow()[17].GetStringW(), u"0 left");
    grades.Clear();
}

TEST_F(ShopSlotTest, SellRowOfADestroyedItemCostsItsCount)
{
    STItemInfo item;
    item.itemId = kGem;
    item.count = 7;
    item.upgradeLevel = 4;
    AddSellListRow(item, 2, list);
    EXPECT_EQ(LastRow()[0].GetStringW(), u"Red gem +4");
    // Sale price 300 times 7 pieces.
    EXPECT_DOUBLE_EQ(LastRow()[6].GetNumber(), 2100.0);
    EXPECT_FALSE(LastRow()[15].GetBool());

    item.condition = 2;
    AddSellListRow(item, 2, list);
    // At condition 2 the sale price no longer counts and a piece brings 1, so seven pieces bring
    // 7. Column 15 tells the movie about this state.
    EXPECT_DOUBLE_EQ(LastRow()[6].GetNumber(), 7.0);
    EXPECT_TRUE(LastRow()[15].GetBool());
}

TEST_F(ShopSlotTest, MissingRowsOrListTextSendNothing)
{
    VUserInterfaceShopSlot slot;
    shop.itemId = 9999;
    EXPECT_FALSE(slot.Init(0, shop));
    slot.AddListRow(kNpc, false, list);
    uiStrings.erase(312);
    uiText.Load();
    STItemInfo item;
    // The gem has its table rows, so the erased text 312 is the only reason for this row not being
    // sent.
    item.itemId = kGem;
    AddSellListRow(item, 0, list);
    EXPECT_TRUE(MovieOf(*panel)->InvocationsOn("Shop").empty());
}
} // namespace
