// The NPC shop window over the shipped "shop" movie, opened by its NPC: the catalogue from the shop table with
// its tab limits, the movie's tab index checked, the remaining purchases of a limited row, the count box bounded
// by the room left in a full bag, the purchase its OK sends, the buy-back list's twelve entries, and the sale
// mode that closing the window ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr uint32_t kMerchantShopId = 7;
constexpr uint32_t kMerchantNpcObject = 41;
constexpr uint32_t kMerchantNpcRow = 6001;
constexpr int32_t kMerchantCreditKey = 4;
constexpr uint32_t kMerchantPotion = 91001; // stacks to 20, bag tab
constexpr uint32_t kMerchantSword = 91002;  // does not stack, bag tab
constexpr uint32_t kMerchantTonic = 91003;  // its text row has an id of its own
constexpr uint32_t kMerchantTonicText = 7301;

tb_Shop ShopRow(uint32_t id, uint16_t tab, uint16_t subTab, uint32_t item)
{
    tb_Shop row{};
    row.id = id;
    row.shopId = kMerchantShopId;
    row.tabStringId = tab;
    row.subTabStringId = subTab;
    row.listed = 1;
    row.itemId = item;
    row.currencyKind = 1;
    row.quantity = 1;
    row.price = 2;
    return row;
}

Testing::CharacterTableRows ShopItemRows()
{
    Testing::CharacterTableRows rows;
    rows.npcs = {Testing::NpcRow(kMerchantNpcRow)};
    rows.npcs[0].creditKey = kMerchantCreditKey;
    tb_Item_Classify classify{};
    classify.id = 1;
    classify.inventoryKind = 0;
    rows.classifications = {classify};
    for (const auto& [id, stack] : {std::pair{kMerchantPotion, uint16_t{20}}, std::pair{kMerchantSword, uint16_t{1}}})
    {
        tb_Item item{};
        item.id = id;
        item.Item_Classify = 1;
        item.maxStack = stack;
        item.Item_Script_ID = id;
        item.salePrice = 5;
        rows.items.push_back(item);
        tb_item_script script{};
        script.id = id;
        script.itemName = u"Goods";
        script.iconName = u"goods";
        rows.itemScripts.push_back(script);
    }
    tb_Item tonic = rows.items.front();
    tonic.id = kMerchantTonic;
    tonic.Item_Script_ID = kMerchantTonicText;
    rows.items.push_back(tonic);
    tb_item_script tonicText{};
    tonicText.id = kMerchantTonicText;
    tonicText.itemName = u"Marsh Tonic";
    tonicText.iconName = u"tonic";
    rows.itemScripts.push_back(tonicText);
    return rows;
}

STItemInfo Record(uint32_t itemId, int16_t count, int64_t serverId)
{
    STItemInfo item;
    item.itemId = static_cast<int32_t>(itemId);
    item.count = count;
    item.serverId = serverId;
    return item;
}

class ShopDialogTest : public Testing::DialogFixture<ShopDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[18915] = u"{0} left today";
        uiStrings[312] = u"Buy";
        uiText.Load();
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
        npc = objects.CreateNpc(hkvVec3(), kMerchantNpcObject, kMerchantNpcRow, "Merchant");
        ASSERT_NE(npc, nullptr);
        npc->SetCurrentFunction(0, kMerchantShopId);
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        inventory->SetMoney(1000);
    }
    void TearDown() override
    {
        inventory->ClearKind(InventoryDialog_cl::kBagContainer);
        CCustomerGradeMgr::GetInstance().ResetShopItemCounts();
        Testing::GiveBackSocket(socket);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    void UseShopRows(const std::vector<tb_Shop>& rows) const { tables.ReplaceTable<tb_Shop>("tb_Shop", rows); }
    ShopDialog_cl* OpenByNpc()
    {
        panel->Toggle(ShopDialog_cl::kDialogType, npc);
        PumpAndUpdate();
        return Dialog();
    }
    VScaleformMovieInstance* ShopMovie() const
    {
        return Dialog()->GetMovieValue(ShopDialog_cl::kRootClip).GetMovie();
    }
    std::vector<std::vector<VScaleformValue>> CallsOn(const std::string& function) const
    {
        std::vector<std::vector<VScaleformValue>> calls;
        for (const auto& call : ShopMovie()->InvocationsOn(ShopDialog_cl::kRootClip))
            if (call.function == function) calls.push_back(call.args);
        return calls;
    }

    const Testing::CharacterTables tables{ShopItemRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    Testing::ProtocolPeer peer;
    CNpc* npc = nullptr;
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(ShopDialogTest, ANinthGoodsTabAndASixteenthSubTabAreLeftOutWithALogLine)
{
    std::vector<tb_Shop> rows;
    for (uint16_t tab = 1; tab <= 9; ++tab)
        rows.push_back(ShopRow(tab, tab, 100, kMerchantPotion));
    for (uint16_t sub = 101; sub <= 115; ++sub)
        rows.push_back(ShopRow(sub, 1, sub, kMerchantPotion));
    UseShopRows(rows);
    Testing::LogCapture log;
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetTabCount(), 9) << "eight goods tabs and the buy-back tab";
    EXPECT_EQ(shop->GetRepurchaseTab(), 8);
    ASSERT_NE(shop->GetTab(0), nullptr);
    EXPECT_EQ(shop->GetTab(0)->subTabTextIds.size(), 15u);
    EXPECT_TRUE(log.Contains("ShopDialog_cl::AddGoods: no room for tab 9 of row 9"));
    EXPECT_TRUE(log.Contains("ShopDialog_cl::AddGoods: no room for sub-tab 115 of row 115"));
    const auto initTab = CallsOn("InitTab");
    ASSERT_FALSE(initTab.empty());
    EXPECT_EQ(initTab.back().size(), 9u) << "eight names and the buy-back flag";
}

TEST_F(ShopDialogTest, ATabIndexTheShopDoesNotHaveIsIgnored)
{
    UseShopRows({ShopRow(1, 1, 100, kMerchantPotion), ShopRow(2, 2, 100, kMerchantPotion)});
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    Testing::LogCapture log;
    ASSERT_TRUE(ShopMovie()->CallExternal("onChangeShopTab", {1}));
    EXPECT_EQ(shop->GetCurrentTab(), 1);
    ASSERT_TRUE(ShopMovie()->CallExternal("onChangeShopTab", {99}));
    EXPECT_EQ(shop->GetCurrentTab(), 1) << "99 names no tab";
    EXPECT_TRUE(log.Contains("ShopDialog_cl::OnChangeShopTab: no tab 99"));
    ASSERT_TRUE(ShopMovie()->CallExternal("onChangeShopTab", {8}));
    EXPECT_EQ(shop->GetCurrentTab(), shop->GetRepurchaseTab()) << "the movie's 8 is the buy-back tab";
}

TEST_F(ShopDialogTest, ALimitedRowShowsThePurchasesLeft)
{
    tb_Shop limited = ShopRow(1, 1, 100, kMerchantPotion);
    limited.purchaseLimitKind = 1;
    limited.purchaseLimitCount = 5;
    UseShopRows({limited});
    CCustomerGradeMgr::GetInstance().SetShopItemCount(static_cast<int32_t>(kMerchantPotion), 3);
    ASSERT_NE(OpenByNpc(), nullptr);
    const auto rows = CallsOn("SetList");
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.back().size(), 18u);
    EXPECT_EQ(rows.back()[17].GetString(), std::string("2 left today")) << "five less the three bought";
}

TEST_F(ShopDialogTest, ACreditGradeThatDoublesALimitShowsTheDoubledPurchasesLeft)
{
    tables.ReplaceTable("tb_Customer_Benefit",
                        std::vector<tb_Customer_Benefit>{{.id = 2, .kind = 8, .f6_9 = {kMerchantPotion, 0, 0, 0}}});
    tables.ReplaceTable("tb_Customer_Grade", std::vector<tb_Customer_Grade>{
                                                 {.id = kMerchantCreditKey * 10 + 1, .f2 = kMerchantCreditKey, .f3 = 1, .f5 = 3,
                                                  .benefitIds = {2, 0, 0, 0, 0, 0}}});
    CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    grades.Load();
    grades.OnNpcCredit(kMerchantCreditKey, {.creditKey = kMerchantCreditKey, .grade = 1}, false);
    tb_Shop limited = ShopRow(1, 1, 100, kMerchantPotion);
    limited.purchaseLimitKind = 1;
    limited.purchaseLimitCount = 5;
    UseShopRows({limited});
    grades.SetShopItemCount(static_cast<int32_t>(kMerchantPotion), 3);
    ASSERT_NE(OpenByNpc(), nullptr);
    const auto rows = CallsOn("SetList");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()[17].GetString(), std::string("7 left today")) << "twice five less the three bought";
    grades.ResetAll();
    grades.Clear();
}

TEST_F(ShopDialogTest, AFullBagOffersWhatItsStackTakesAndTheOkSendsThePurchase)
{
    UseShopRows({ShopRow(31, 1, 100, kMerchantPotion)});
    const int32_t slots = inventory->GetSlotArray(InventoryDialog_cl::kBagContainer)->GetSize();
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 0, Record(kMerchantPotion, 15, 900)));
    for (int32_t slot = 1; slot < slots; ++slot)
        ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, slot, Record(kMerchantSword, 1, 901 + slot)));
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CheckCanBuy(GameTableManager::GetInstance()->GetItem(kMerchantPotion), 1, 2, 1), 5)
        << "the stack of fifteen takes five more";
    (void)Testing::SentBeforeMarker(socket, peer);
    ASSERT_TRUE(ShopMovie()->CallExternal("onClickShopListBuy", {0}));
    EXPECT_EQ(panel->GetTradeBoxState(), ShopDialog_cl::kTradeBoxBuy);
    const std::vector<std::string> box = LastCall("OpenTradeMessageBox");
    ASSERT_EQ(box.size(), 10u);
    EXPECT_EQ(box[6], "5") << "the count box offers at most five";
    ASSERT_TRUE(Container()->CallExternal("onConfirmTradeMessage", {3}));
    EXPECT_EQ(panel->GetTradeBoxState(), 0);
    const auto sent = Testing::SentBeforeMarker(socket, peer);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 9);
    EXPECT_EQ(sent[0].Sub(), 1);
    // npc 41, row 31, count 3, no special merchant
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{41, 0, 0, 0, 31, 0, 0, 0, 3, 0, 0}));
}

TEST_F(ShopDialogTest, ADoubleClickedStackIsSoldWholeThroughTheCountBox)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 3, Record(kMerchantPotion, 20, 960)));
    ASSERT_NE(OpenByNpc(), nullptr);
    (void)Testing::SentBeforeMarker(socket, peer);
    EXPECT_TRUE(inventory->DoubleClickItem(3));
    EXPECT_EQ(panel->GetTradeBoxState(), ShopDialog_cl::kTradeBoxSell);
    ASSERT_TRUE(Container()->CallExternal("onConfirmTradeMessage", {1}));
    const auto sent = Testing::SentBeforeMarker(socket, peer);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 9);
    EXPECT_EQ(sent[0].Sub(), 2);
    // npc 41, no special merchant, one position: bag slot 3
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{41, 0, 0, 0, 0, 1, 2, 3, 0}));
}

TEST_F(ShopDialogTest, TheBuyBackListKeepsTwelveEntriesDroppingTheOldest)
{
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    STRepurchaseListInfo twelve;
    for (int64_t id = 1; id <= 12; ++id)
        twelve.items.push_back(Record(kMerchantPotion, 1, id));
    shop->AddRepurchaseItems(twelve);
    shop->AddRepurchaseItems(STRepurchaseListInfo{.items = {Record(kMerchantPotion, 1, 13)}});
    ASSERT_EQ(shop->GetRepurchaseList().size(), 12u);
    EXPECT_EQ(shop->GetRepurchaseList().front().item.serverId, 2);
    EXPECT_EQ(shop->GetRepurchaseList().back().item.serverId, 13);
}

TEST_F(ShopDialogTest, ClosingInSaleModeRestoresTheCursorAndClearsTheMarks)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 2, Record(kMerchantPotion, 4, 950)));
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(ShopMovie()->CallExternal("onSellEach", {}));
    EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 5);
    EXPECT_EQ(shop->GetMode(), ShopDialog_cl::kModeRepair);
    VUserInterfaceItem* cell = inventory->GetSlot(InventoryDialog_cl::kBagContainer, 2);
    ASSERT_NE(cell, nullptr);
    cell->SetItemFlags(cell->GetItemFlags() | VUserInterfaceItem::kItemSelected);
    panel->Toggle(ShopDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 0);
    EXPECT_EQ(shop->GetMode(), 0);
    EXPECT_FALSE(cell->GetItemFlags() & VUserInterfaceItem::kItemSelected);
}
TEST_F(ShopDialogTest, TheCountBoxShowsTheGoodsByTheirOwnTextRow)
{
    UseShopRows({ShopRow(41, 1, 100, kMerchantTonic)});
    ASSERT_NE(OpenByNpc(), nullptr);
    ASSERT_TRUE(ShopMovie()->CallExternal("onClickShopListBuy", {0}));
    const std::vector<std::string> box = LastCall("OpenTradeMessageBox");
    ASSERT_EQ(box.size(), 10u) << "the box opens for goods whose text row is not their item id";
    EXPECT_EQ(box[0], "tonic.png");
    EXPECT_EQ(box[2], "Marsh Tonic");
}
} // namespace
