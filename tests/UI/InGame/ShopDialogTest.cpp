// The NPC shop window over the shipped "shop" movie, opened by its NPC: the catalogue from the shop table with
// its tab limits, the movie's tab index checked, the remaining purchases of a limited row, the count box bounded
// by the room left in a full bag, the purchase its OK sends, the buy-back list's twelve entries, and the sale
// mode that closing the window ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/COptionManager.h"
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
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/Engine/VisFile.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr uint32_t kMerchantShopId = 7;
// The object id is what the packets carry, as the bytes 41, 0, 0, 0; the row id below only picks
// the NPC's table row.
constexpr uint32_t kMerchantNpcObject = 41;
constexpr uint32_t kMerchantNpcRow = 6001;
constexpr int32_t kMerchantCreditKey = 4;
constexpr uint32_t kMerchantPotion = 91001; // stacks to 20, bag tab
constexpr uint32_t kMerchantSword = 91002;  // does not stack, bag tab
constexpr uint32_t kMerchantTonic = 91003;  // its text row has an id of its own
constexpr uint32_t kMerchantTonicText = 7301;
constexpr uint32_t kMerchantBlade = 91004; // a weapon worn down to durability 40 costs 10 x 15 x 5 to repair
constexpr uint32_t kMerchantBladeKind = 2;

// A row that sells one piece for 2 in the ordinary currency and has no purchase limit. The row id
// is what a purchase packet names, so tests that read the packet choose it themselves.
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

// Builds the tables the fixture loads. The order of the steps matters, as later items are copies
// of earlier ones: the blade starts from the last item of the loop, the sword, and the tonic from
// the first, the potion. The blade thereby keeps the sword's text row, and the tonic keeps the
// stack of twenty.
Testing::CharacterTableRows ShopItemRows()
{
    Testing::CharacterTableRows rows;
    rows.npcs = {Testing::NpcRow(kMerchantNpcRow)};
    rows.npcs[0].creditKey = kMerchantCreditKey;
    tb_Item_Classify classify{};
    classify.id = 1;
    classify.inventoryKind = 0;
    rows.classifications = {classify};
    // The stack sizes are spelled as uint16_t so that both pairs have the same type, which the
    // braced list requires.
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
    tb_Item_Classify weapon{};
    weapon.id = kMerchantBladeKind;
    weapon.SlotType = 1;
    rows.classifications.push_back(weapon);
    tb_Item blade = rows.items.back();
    blade.id = kMerchantBlade;
    blade.Item_Classify = kMerchantBladeKind;
    blade.maxStack = 1;
    // The repair key, the grade and the durability of a worn blade are the three ids that
    // UseRepairRows provides rows for.
    blade.repairId = 10;
    blade.grade = 2;
    blade.maxDurability = 100;
    rows.items.push_back(blade);
    tb_Item tonic = rows.items.front();
    tonic.id = kMerchantTonic;
    // Points away from the item's own id, so a lookup of the text by item id finds no row for the
    // tonic.
    tonic.Item_Script_ID = kMerchantTonicText;
    rows.items.push_back(tonic);
    tb_item_script tonicText{};
    tonicText.id = kMerchantTonicText;
    tonicText.itemName = u"Marsh Tonic";
    tonicText.iconName = u"tonic";
    rows.itemScripts.push_back(tonicText);
    return rows;
}

// The server id identifies the single item: buy-back entries are removed by it, and sockets and
// brooches are matched to it. Tests give every record its own.
STItemInfo Record(uint32_t itemId, int16_t count, int64_t serverId)
{
    STItemInfo item;
    item.itemId = static_cast<int32_t>(itemId);
    item.count = count;
    item.serverId = serverId;
    return item;
}

// Opens the real shop dialog through the panel and checks it from three sides: the calls made on
// the shop's movie, the calls on the panel's container movie, and the packets that reach the peer
// socket. Clicks on tabs, rows and buttons enter through the shop's movie, while the count box
// belongs to the container and is confirmed there. Tables and NPC have to be in place before
// OpenByNpc, since the catalogue is built on opening.
class ShopDialogTest : public Testing::DialogFixture<ShopDialog_cl>
{
protected:
    // Strings and pop-up rows are filled in before uiText.Load, which takes them over; a test that
    // adds more has to load again. The 1000 in money buys more than any default row's count box
    // asks for, so room in the bag is usually what limits a purchase.
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[18915] = u"{0} left today";
        uiStrings[312] = u"Buy";
        // Each pop-up uses its own id as the key of its text, so the strings below belong to these
        // three boxes.
        for (const uint16_t id : {uint16_t{457}, uint16_t{458}, uint16_t{464}})
            popups[id] = Testing::PopUpRow(id, 2, id);
        uiStrings[457] = u"Repair everything for {0}?";
        uiStrings[458] = u"Repair the worn items for {0}?";
        uiStrings[464] = u"Nothing to repair.";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        MakeNpc();
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        inventory->SetMoney(1000);
    }
    // The purchase counts sit in a process-wide manager and would lower the limits in the next
    // test. The objects are emptied by hand because the member itself is destroyed only after the
    // base class has taken the panel down.
    void TearDown() override
    {
        inventory->ClearKind(InventoryDialog_cl::kBagContainer);
        CCustomerGradeMgr::GetInstance().ResetShopItemCounts();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // The merchant; made again after the tables are loaded anew, as an NPC that enters the world takes its row.
    void MakeNpc()
    {
        if (npc)
        {
            // The old merchant has to go first, because the new one takes the same object id. Any
            // pointer to the old one is dead afterwards, so tests read npc anew.
            ASSERT_TRUE(objects.DestroyNpc(kMerchantNpcObject));
        }
        npc = objects.CreateNpc(hkvVec3(), kMerchantNpcObject, kMerchantNpcRow, "Merchant");
        ASSERT_NE(npc, nullptr);
        // Function 0 makes a plain merchant, and the shop id selects the rows that ShopRow builds.
        // A test that wants another function sets it after the last call that makes the NPC.
        npc->SetCurrentFunction(0, kMerchantShopId);
    }
    // Replaces the whole table, so only the given rows are for sale. Call it before opening the
    // shop.
    void UseShopRows(const std::vector<tb_Shop>& rows)
    {
        tables.ReplaceTable<tb_Shop>("tb_Shop", rows);
        MakeNpc();
    }
    // The repair key's row gives the first factor, the durability's the second, the grade's the third.
    void UseRepairRows()
    {
        // For a worn blade the repair key 10 gives 10, the durability 40 gives 15 and the grade 2
        // gives 5, so one repair costs 10 x 15 x 5 = 750.
        std::vector<tb_Item_Repair> rows(3);
        rows[0].id = 10;
        rows[0].factors[0] = 10.0f;
        rows[1].id = 40;
        rows[1].factors[1] = 15.0f;
        rows[2].id = 2;
        rows[2].factors[2] = 5.0f;
        tables.ReplaceTable<tb_Item_Repair>("tb_Item_Repair", rows);
        MakeNpc();
    }
    // Its durability is 40 of 100; 40 is also the id of the second repair row, so another value
    // would find no factor.
    static STItemInfo WornBlade(int64_t serverId)
    {
        STItemInfo blade = Record(kMerchantBlade, 1, serverId);
        blade.durability = 40;
        return blade;
    }
    // Counts since the movie was created, not since the last step, so tests take the number first
    // and compare the difference.
    size_t ShopCallCount(const std::string& function) const { return CallsOn(function).size(); }
    // Toggle opens a closed shop and closes an open one, so this is for a closed shop. The update
    // lets the movie come up before a test calls into it.
    ShopDialog_cl* OpenByNpc()
    {
        panel->Toggle(ShopDialog_cl::kDialogType, npc);
        PumpAndUpdate();
        return Dialog();
    }
    // The shop's own movie, as opposed to Container, which holds the panel's message and count
    // boxes. It needs a dialog that has been opened.
    VScaleformMovieInstance* ShopMovie() const
    {
        return Dialog()->GetMovieValue(ShopDialog_cl::kRootClip).GetMovie();
    }
    // Returns copies in the order the calls were made, so back() is the latest call and an earlier
    // result is not changed by later clicks.
    std::vector<std::vector<VScaleformValue>> CallsOn(const std::string& function) const
    {
        std::vector<std::vector<VScaleformValue>> calls;
        for (const auto& call : ShopMovie()->InvocationsOn(ShopDialog_cl::kRootClip))
            if (call.function == function) calls.push_back(call.args);
        return calls;
    }

    // Members are built in the order written: the tables have to exist before the object manager,
    // and the manager before the player that is made in it. They are destroyed in reverse, so the
    // tables outlast the objects that use their rows.
    const Testing::CharacterTables tables{ShopItemRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CNpc* npc = nullptr;
    InventoryDialog_cl* inventory = nullptr;
};

// Nine rows open tabs 1 to 9, each with sub-tab 100, and the ninth tab is refused. Tab 1 then gets
// 101 to 115 on top of 100, sixteen in all, so 115 is the one left out. The eight goods tabs hold
// the indexes 0 to 7, which puts the buy-back tab at 8.
TEST_F(ShopDialogTest, ANinthGoodsTabAndASixteenthSubTabAreLeftOutWithALogLine)
{
    std::vector<tb_Shop> rows;
    for (uint16_t tab = 1; tab <= 9; ++tab)
        rows.push_back(ShopRow(tab, tab, 100, kMerchantPotion));
    for (uint16_t sub = 101; sub <= 115; ++sub)
        rows.push_back(ShopRow(sub, 1, sub, kMerchantPotion));
    UseShopRows(rows);
    // Started before the shop opens, since the refused rows are logged while the catalogue is
    // built.
    Testing::LogCapture& log = CaptureLog();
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
    Testing::LogCapture& log = CaptureLog();
    ASSERT_TRUE(ShopMovie()->CallExternal("onChangeShopTab", {1}));
    EXPECT_EQ(shop->GetCurrentTab(), 1);
    ASSERT_TRUE(ShopMovie()->CallExternal("onChangeShopTab", {99}));
    EXPECT_EQ(shop->GetCurrentTab(), 1) << "99 names no tab";
    EXPECT_TRUE(log.Contains("ShopDialog_cl::OnChangeShopTab: no tab 99"));
    // Compared with the dialog's own answer, because the movie sends 8 for the buy-back tab even
    // though this shop has only two goods tabs.
    ASSERT_TRUE(ShopMovie()->CallExternal("onChangeShopTab", {8}));
    EXPECT_EQ(shop->GetCurrentTab(), shop->GetRepurchaseTab()) << "the movie's 8 is the buy-back tab";
}

TEST_F(ShopDialogTest, ALimitedRowShowsThePurchasesLeft)
{
    tb_Shop limited = ShopRow(1, 1, 100, kMerchantPotion);
    limited.purchaseLimitKind = 1;
    limited.purchaseLimitCount = 5;
    UseShopRows({limited});
    // Purchases are counted by item id, not by shop row, and must be set before the shop opens and
    // draws its rows.
    CCustomerGradeMgr::GetInstance().SetShopItemCount(static_cast<int32_t>(kMerchantPotion), 3);
    ASSERT_NE(OpenByNpc(), nullptr);
    const auto rows = CallsOn("SetList");
    ASSERT_FALSE(rows.empty());
    // The remaining purchases are the last of a row's eighteen values, so the size is checked
    // before index 17 is read.
    ASSERT_EQ(rows.back().size(), 18u);
    EXPECT_EQ(rows.back()[17].GetString(), std::string("2 left today")) << "five less the three bought";
}

// The benefit row doubles the limit for the potion, and the grade row hands that benefit to
// merchants with credit key 4 at grade 1; its id is 4 x 10 + 1 = 41. The count left is then 5 x 2
// - 3 = 7.
TEST_F(ShopDialogTest, ACreditGradeThatDoublesALimitShowsTheDoubledPurchasesLeft)
{
    tables.ReplaceTable("tb_Customer_Benefit",
                        std::vector<tb_Customer_Benefit>{{.id = 2, .kind = 8, .f6_9 = {kMerchantPotion, 0, 0, 0}}});
    tables.ReplaceTable("tb_Customer_Grade", std::vector<tb_Customer_Grade>{
                                                 {.id = kMerchantCreditKey * 10 + 1, .f2 = kMerchantCreditKey, .f3 = 1, .f5 = 3,
                                                  .benefitIds = {2, 0, 0, 0, 0, 0}}});
    MakeNpc();
    CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    // Load comes after both tables are replaced, so that the manager works from the new rows, and
    // before the merchant's credit is reported.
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
    // The manager is shared by the whole process; without this the doubled limit could reach the
    // next test.
    grades.ResetAll();
    grades.Clear();
}

// Slot 0 holds fifteen potions and the swords take every other slot, so the only room is the 20 -
// 15 = 5 left on that stack. Money would allow 500.
TEST_F(ShopDialogTest, AFullBagOffersWhatItsStackTakesAndTheOkSendsThePurchase)
{
    UseShopRows({ShopRow(31, 1, 100, kMerchantPotion)});
    const int32_t slots = inventory->GetSlotArray(InventoryDialog_cl::kBagContainer)->GetSize();
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 0, Record(kMerchantPotion, 15, 900)));
    // The server ids go on from 901 with the slot, so no two items share one.
    for (int32_t slot = 1; slot < slots; ++slot)
        ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, slot, Record(kMerchantSword, 1, 901 + slot)));
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CheckCanBuy(GameTableManager::GetInstance()->GetItem(kMerchantPotion), 1, 2, 1), 5)
        << "the stack of fifteen takes five more";
    (void)Testing::SentBeforeMarker(socket, Peer());
    ASSERT_TRUE(ShopMovie()->CallExternal("onClickShopListBuy", {0}));
    EXPECT_EQ(panel->CountBoxes().GetTradeBoxState(), ShopDialog_cl::kTradeBoxBuy);
    const std::vector<std::string> box = LastCall("OpenTradeMessageBox");
    ASSERT_EQ(box.size(), 10u);
    EXPECT_EQ(box[6], "5") << "the count box offers at most five";
    ASSERT_TRUE(Container()->CallExternal("onConfirmTradeMessage", {3}));
    EXPECT_EQ(panel->CountBoxes().GetTradeBoxState(), 0);
    // The packets sent before the click were read off already, so only the purchase can be here.
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 9);
    EXPECT_EQ(sent[0].Sub(), 1);
    // npc 41, row 31, count 3, no special merchant
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{41, 0, 0, 0, 31, 0, 0, 0, 3, 0, 0}));
}

// The box is confirmed with 1 although the stack holds twenty. The packet names positions and no
// amount, so the whole stack goes.
TEST_F(ShopDialogTest, ADoubleClickedStackIsSoldWholeThroughTheCountBox)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 3, Record(kMerchantPotion, 20, 960)));
    ASSERT_NE(OpenByNpc(), nullptr);
    (void)Testing::SentBeforeMarker(socket, Peer());
    EXPECT_TRUE(inventory->DoubleClickItem(3));
    EXPECT_EQ(panel->CountBoxes().GetTradeBoxState(), ShopDialog_cl::kTradeBoxSell);
    ASSERT_TRUE(Container()->CallExternal("onConfirmTradeMessage", {1}));
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 9);
    EXPECT_EQ(sent[0].Sub(), 2);
    // npc 41, no special merchant, one position: bag slot 3
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{41, 0, 0, 0, 0, 1, 2, 3, 0}));
}

// The list is full after the first call. The thirteenth entry arrives in a call of its own and
// pushes out server id 1, so the list runs from 2 to 13.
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

// Cursor 5 belongs to the sale mode and 0 is the ordinary one. The mark is set on the cell by
// hand, in place of a click, so that closing has something to clear.
TEST_F(ShopDialogTest, ClosingInSaleModeRestoresTheCursorAndClearsTheMarks)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 2, Record(kMerchantPotion, 4, 950)));
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(ShopMovie()->CallExternal("onSellEach", {}));
    EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 5);
    EXPECT_EQ(shop->GetMode(), ShopDialog_cl::kModeSell);
    VUserInterfaceItem* cell = inventory->GetSlot(InventoryDialog_cl::kBagContainer, 2);
    ASSERT_NE(cell, nullptr);
    cell->SetItemFlags(cell->GetItemFlags() | VUserInterfaceItem::kItemSelected);
    // The shop is open, so this closes it; no NPC is needed for that.
    panel->Toggle(ShopDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 0);
    EXPECT_EQ(shop->GetMode(), 0);
    EXPECT_FALSE(cell->GetItemFlags() & VUserInterfaceItem::kItemSelected);
}
// The tonic is item 91003 with text row 7301. Its name and icon can only come from the text row,
// and the icon's name gains ".png" on the way to the movie.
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
TEST_F(ShopDialogTest, ClosingTheShopEndsTheRepairCursorAndTakesItsCountBoxAway)
{
    UseShopRows({ShopRow(1, 1, 100, kMerchantPotion)});
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    const auto* bank = FindDialog<BankDialog_cl>();
    ASSERT_NE(bank, nullptr);
    // Taken before the repair click, because the bank may have refreshed its page earlier.
    const int32_t bankRefreshes = bank->GetPageRefreshCount();
    ASSERT_TRUE(ShopMovie()->CallExternal("onRepairEach", {}));
    EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 3);
    EXPECT_EQ(bank->GetPageRefreshCount(), bankRefreshes + 1) << "the bank's page shows its slots for the repair";
    ASSERT_TRUE(ShopMovie()->CallExternal("onClickShopListBuy", {0}));
    ASSERT_EQ(panel->CountBoxes().GetTradeBoxState(), ShopDialog_cl::kTradeBoxBuy);
    const size_t closes = CountCalls("CloseTradeMessageBox");
    panel->Toggle(ShopDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 0) << "no repair cursor without a shop";
    EXPECT_EQ(panel->CountBoxes().GetTradeBoxState(), 0);
    EXPECT_EQ(CountCalls("CloseTradeMessageBox"), closes + 1) << "the count box leaves the screen";
    (void)Testing::SentBeforeMarker(socket, Peer());
    // An OK that arrives after the shop has closed must not buy anything: the box state is already
    // 0, so no packet goes out.
    ASSERT_TRUE(Container()->CallExternal("onConfirmTradeMessage", {1}));
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
}

// The buy-back tab has to be the shown one for the redraws to be seen. Adding two entries draws
// two rows. Removing id 71 clears the list once and draws the one entry left, three rows in total.
// Emptying the list clears again and draws none.
TEST_F(ShopDialogTest, TheBuyBackTabIsRedrawnWhenTheServerAddsOrRemovesAnEntry)
{
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(ShopMovie()->CallExternal("onChangeShopTab", {8}));
    const size_t rows = ShopCallCount("SetList");
    shop->AddRepurchaseItems(STRepurchaseListInfo{.items = {Record(kMerchantPotion, 4, 71), Record(kMerchantSword, 1, 72)}});
    EXPECT_EQ(ShopCallCount("SetList"), rows + 2) << "the sold items are offered back at once";
    const size_t clears = ShopCallCount("SetListClear");
    EXPECT_TRUE(shop->RemoveRepurchaseItem(71));
    EXPECT_EQ(ShopCallCount("SetListClear"), clears + 1);
    EXPECT_EQ(ShopCallCount("SetList"), rows + 3) << "only the entry that stays";
    shop->ClearRepurchaseList();
    EXPECT_EQ(ShopCallCount("SetListClear"), clears + 2);
    EXPECT_EQ(ShopCallCount("SetList"), rows + 3);
}

// The inventory holds 1000 in money and 700 in cash; the window shows 700, which proves which
// balance is read. At 100 apiece that buys seven, and the empty bag has room for more.
TEST_F(ShopDialogTest, ACashPointShopReadsTheCashBalance)
{
    tb_Shop row = ShopRow(1, 1, 100, kMerchantPotion);
    row.currencyKind = ShopDialog_cl::kCurrencyCashPoint;
    UseShopRows({row});
    inventory->SetCash(700);
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    const auto money = CallsOn("SetMoney");
    ASSERT_FALSE(money.empty());
    EXPECT_EQ(money.back()[0].GetString(), std::string("700"));
    EXPECT_EQ(shop->CheckCanBuy(GameTableManager::GetInstance()->GetItem(kMerchantPotion), 1, 100, 3), 7);
    // TearDown leaves the balance alone, so the test puts it back itself.
    inventory->SetCash(0);
}

// The bag's worn-down blade and the worn one each cost 750 before the NPC credit's repair discount.
TEST_F(ShopDialogTest, TheRepairButtonsCountTheBagAndTheWornItemsAtTheCreditsDiscount)
{
    UseRepairRows();
    auto* equipment = FindDialog<EquipmentDialog_cl>();
    ASSERT_NE(equipment, nullptr);
    struct Case
    {
        const char* button;
        bool damaged;
        int32_t leagueBonus; // league skill 6 adds 100 x its value to the rate of 10000
        int32_t popup;
        const char* text;
    };
    // The undamaged case must stay first, as the blades that the later cases put in place are not
    // taken away between them.
    const Case cases[] = {
        {"onRepairAll", false, 0, 464, "Nothing to repair."},
        {"onRepairAll", true, 10, 457, "Repair everything for 1350?"},
        {"onRepairWear", true, 10, 458, "Repair the worn items for 675?"},
        {"onRepairWear", true, 100, 464, "Nothing to repair."},
        {"onRepairAll", true, 100, 457, "Repair everything for 0?"},
    };
    ASSERT_NE(OpenByNpc(), nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.button) + " " + c.text);
        if (c.damaged)
        {
            ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 1, WornBlade(980)));
            equipment->SetSlotItem(EquipmentDialog_cl::kAbilityContainer, 0, WornBlade(981));
        }
        // Set ahead of the click, since the price is worked out when the button is pressed.
        CLeagueManager::GetInstance().SetLeagueSkillValue(6, c.leagueBonus);
        ASSERT_TRUE(ShopMovie()->CallExternal(c.button, {}));
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.popup);
        bool shown = false;
        // Looks through all the arguments, so the check does not depend on where the box takes its
        // text.
        for (const auto& arg : LastCall("OpenMessageBox"))
            shown = shown || arg == c.text;
        EXPECT_TRUE(shown);
        (void)Testing::SentBeforeMarker(socket, Peer());
        GetMessageBox()->AnswerCurrent(true);
        const auto sent = Testing::SentBeforeMarker(socket, Peer());
        // Box 464 only informs; answering it sends no packet, while the two questions each send
        // one.
        if (c.popup == 464)
        {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), 24);
        EXPECT_EQ(sent[0].Sub(), c.popup == 457 ? 17 : 16);
        EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{41, 0, 0, 0})) << "the shop's NPC";
    }
    // The league manager and the equipment keep their values past this test, and TearDown empties
    // the bag only.
    CLeagueManager::GetInstance().SetLeagueSkillValue(6, 0);
    equipment->ClearAll();
}

// The dialog holds on to the merchant's object id, not to the object, so nothing dangles when the
// NPC goes. FindNpc then answers null while the id stays 41, and opening the shop again without an
// NPC keeps that id for the sale.
TEST_F(ShopDialogTest, AnNpcThatLeavesTheWorldClosesItsShopWhichKeepsOnlyItsObjectId)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 3, Record(kMerchantPotion, 2, 961)));
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(objects.DestroyNpc(kMerchantNpcObject));
    // The object was destroyed above, so the fixture's pointer must not be used or destroyed
    // again.
    npc = nullptr;
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(shop->FindNpc(), nullptr);
    EXPECT_EQ(shop->GetNpcObjectId(), static_cast<int32_t>(kMerchantNpcObject));
    panel->Toggle(ShopDialog_cl::kDialogType, nullptr);
    ASSERT_TRUE(shop->IsOpen()) << "opened again without an NPC";
    (void)Testing::SentBeforeMarker(socket, Peer());
    EXPECT_TRUE(inventory->DoubleClickItem(3));
    ASSERT_TRUE(Container()->CallExternal("onConfirmTradeMessage", {2}));
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 2);
    const std::vector<uint8_t> fields = sent[0].Fields();
    ASSERT_GE(fields.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(fields.begin(), fields.begin() + 4), (std::vector<uint8_t>{41, 0, 0, 0}))
        << "the sale names the NPC by its id; the server judges it";
    panel->Toggle(ShopDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(shop->IsOpen());
}

TEST_F(ShopDialogTest, TheListRowsShowTheirItemsTooltipUntilThePointerLeaves)
{
    UseShopRows({ShopRow(1, 1, 100, kMerchantPotion)});
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->GetToolTip(), nullptr) << "the panel's tooltip widget";
    shop->AddRepurchaseItems(STRepurchaseListInfo{.items = {Record(kMerchantSword, 1, 73)}});
    // Tab 0 shows the goods and 8 the buy-back list; row 0 exists in both, as the entry above
    // fills the second.
    for (const int32_t tab : {0, 8})
    {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(ShopMovie()->CallExternal("onChangeShopTab", {tab}));
        ASSERT_TRUE(ShopMovie()->CallExternal("onOverShopList", {0}));
        EXPECT_TRUE(shop->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen);
        ASSERT_TRUE(ShopMovie()->CallExternal("onOutShopList", {}));
        EXPECT_FALSE(shop->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen);
    }
    Testing::LogCapture& log = CaptureLog();
    // The loop ends on the buy-back tab, which has one entry, so row 5 is looked up there and
    // refused with a log line and no tooltip.
    ASSERT_TRUE(ShopMovie()->CallExternal("onOverShopList", {5}));
    EXPECT_FALSE(shop->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen);
    EXPECT_TRUE(log.Contains("ShopDialog_cl::ShowRepurchaseTooltip: no entry 5"));
}

// Two pieces at 2000000000 make 4000000000, more than a signed 32-bit number holds (2147483647).
// The money of 10000000000 covers that twice with a remainder, hence the limit of 2.
TEST_F(ShopDialogTest, APriceBeyondThirtyTwoBitsReachesTheCountBoxWhole)
{
    tb_Shop row = ShopRow(1, 1, 100, kMerchantPotion);
    row.quantity = 2;
    row.price = 2000000000;
    UseShopRows({row});
    inventory->SetMoney(10000000000);
    ASSERT_NE(OpenByNpc(), nullptr);
    ASSERT_TRUE(ShopMovie()->CallExternal("onClickShopListBuy", {0}));
    const std::vector<std::string> box = LastCall("OpenTradeMessageBox");
    ASSERT_EQ(box.size(), 10u);
    EXPECT_EQ(box[5], "4000000000") << "two at two thousand million";
    EXPECT_EQ(box[6], "2") << "ten thousand million buy two";
}

// The tab is changed while the count box is open. A box opened on the goods tab still sends
// sub-code 1, a purchase, and one opened on the buy-back tab still sends 4, so what is bought is
// settled when the box opens and not when its OK arrives.
TEST_F(ShopDialogTest, TheCountBoxsOkBuysWhatItWasOpenedForWhateverTabIsShownThen)
{
    UseShopRows({ShopRow(31, 1, 100, kMerchantPotion)});
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    shop->AddRepurchaseItems(STRepurchaseListInfo{.items = {Record(kMerchantPotion, 2, 74)}});
    struct Case
    {
        int32_t boxTab;
        int32_t okTab;
        int sub;
    };
    for (const Case& c : {Case{0, 8, 1}, Case{8, 0, 4}})
    {
        SCOPED_TRACE(c.boxTab);
        ASSERT_TRUE(ShopMovie()->CallExternal("onChangeShopTab", {c.boxTab}));
        ASSERT_TRUE(ShopMovie()->CallExternal("onClickShopListBuy", {0}));
        ASSERT_EQ(panel->CountBoxes().GetTradeBoxState(), ShopDialog_cl::kTradeBoxBuy);
        ASSERT_TRUE(ShopMovie()->CallExternal("onChangeShopTab", {c.okTab}));
        (void)Testing::SentBeforeMarker(socket, Peer());
        ASSERT_TRUE(Container()->CallExternal("onConfirmTradeMessage", {1}));
        const auto sent = Testing::SentBeforeMarker(socket, Peer());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), 9);
        EXPECT_EQ(sent[0].Sub(), c.sub);
    }
}

// The repair service among the NPC's groups is what turns the repair buttons on. Both shop rows
// share tab 1 but have different sub-tabs, giving two tab buttons, the goods and the buy-back, and
// two sub-tab buttons.
TEST_F(ShopDialogTest, ARepairingNpcShowsItsRepairButtonsAndLaysThemOutForTheGamepad)
{
    tb_NPC repairer = Testing::NpcRow(kMerchantNpcRow);
    repairer.creditKey = kMerchantCreditKey;
    repairer.exchangeGroups = {0, ShopDialog_cl::kRepairService, 0};
    tables.ReplaceTable<tb_NPC>("tb_NPC", {repairer});
    MakeNpc();
    UseShopRows({ShopRow(1, 1, 100, kMerchantPotion), ShopRow(2, 1, 101, kMerchantPotion)});
    // The layout file names where the shop's panel lies; the shop lays out its buttons in it.
    Testing::TempDir layout;
    layout.Write("GUI/GamePad/ShopPad.xml", R"(<GamePad><ScaleformPanel PanelName="Shop" BoundsLeft="720" BoundsTop="160"
        BoundsRight="1200" BoundsBottom="880"/></GamePad>)");
    Vision::File.AddDataDirectory(layout.Path());
    VScaleformGamePadManager& manager = VScaleformGamePadManager::GlobalManager();
    // The manager is global and may already know the panel, in which case the file is not loaded a
    // second time.
    if (!manager.FindPanel(ShopDialog_cl::kPadPanel))
    {
        ASSERT_TRUE(manager.LoadLayout("GUI/GamePad/ShopPad.xml"));
    }
    // The layout has been read by now, and the folder is temporary, so the file system should not
    // keep looking in it.
    Vision::File.RemoveDataDirectory(layout.Path());
    COptionManager::GetInstance().SetUseGamePad(0);
    ASSERT_NE(OpenByNpc(), nullptr);
    // Switched on while the shop is already open, so the groups read below exist without the shop
    // being opened again.
    COptionManager::GetInstance().SetUseGamePad(1);
    const auto repair = CallsOn("SetRepair");
    ASSERT_FALSE(repair.empty());
    ASSERT_EQ(repair.back().size(), 4u);
    EXPECT_TRUE(repair.back()[0].GetBool());
    const GamePadPanelDesc* pad = VScaleformGamePadManager::GlobalManager().FindPanel(ShopDialog_cl::kPadPanel);
    ASSERT_NE(pad, nullptr);
    struct Group
    {
        int32_t id;
        size_t buttons;
        float left, top;
    };
    // The panel's corner lies at 720, 160, so the first buttons sit at offsets of 11 and 77, 13
    // and 128, and 14 and 640 from it. Group 1 holds the tabs, 2 the sub-tabs and 5 the repair
    // buttons.
    for (const Group& g : {Group{1, 2, 731, 237}, Group{2, 2, 733, 288}, Group{5, 4, 734, 800}})
    {
        SCOPED_TRACE(g.id);
        const auto group = pad->groups.find(g.id);
        ASSERT_NE(group, pad->groups.end());
        ASSERT_EQ(group->second.size(), g.buttons);
        EXPECT_FLOAT_EQ(group->second[0].bounds.left, g.left);
        EXPECT_FLOAT_EQ(group->second[0].bounds.top, g.top);
    }
    EXPECT_FLOAT_EQ(pad->groups.at(1)[1].bounds.left, 811) << "the second tab lies 80 further";
    EXPECT_FLOAT_EQ(pad->groups.at(5)[3].bounds.left, 804) << "the last repair button";
}

// Swords do not stack and every slot is taken, so there is room for none and a message box comes
// up in place of the count box.
TEST_F(ShopDialogTest, AFullBagRefusesAPurchaseAndShowsTheRoomHelpOnce)
{
    // The texts and rows are loaded before the bag is filled: its slots and the merchant keep their rows.
    popups[52311] = Testing::PopUpRow(52311, 1, 52311);
    uiText.Load();
    UseShopRows({ShopRow(31, 1, 100, kMerchantSword)});
    const int32_t slots = inventory->GetSlotArray(InventoryDialog_cl::kBagContainer)->GetSize();
    for (int32_t slot = 0; slot < slots; ++slot)
        ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, slot, Record(kMerchantSword, 1, 990 + slot)));
    // The record of help already shown is process-wide. It is emptied before the click so that
    // WasShown can only be true through it, and again at the end for the tests that follow.
    CHelpPopupManager::GetInstance().Reset();
    ASSERT_NE(OpenByNpc(), nullptr);
    ASSERT_TRUE(ShopMovie()->CallExternal("onClickShopListBuy", {0}));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 52311);
    EXPECT_TRUE(CHelpPopupManager::GetInstance().WasShown(307));
    CHelpPopupManager::GetInstance().Reset();
}
TEST_F(ShopDialogTest, TheSpecialMerchantPutsTheInventoryInItsClickModeUntilTheShopCloses)
{
    tb_Shop row = ShopRow(1, 1, 100, kMerchantPotion);
    row.currencyKind = ShopDialog_cl::kCurrencyShopPoint;
    UseShopRows({row});
    // Has to follow UseShopRows, which makes the merchant anew and sets its function back to 0.
    npc->SetCurrentFunction(ShopDialog_cl::kSpecialMerchantFunction, kMerchantShopId);
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsSpecialMerchant());
    EXPECT_EQ(panel->GetInventoryClickMode(), InGamePanel_cl::kInventoryClickSpecialMerchant);
    panel->Toggle(ShopDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(panel->GetInventoryClickMode(), InGamePanel_cl::kInventoryClickNormal);
}

// Two sockets with the same server id are both kept, while of several brooch records the last one
// wins. For item 75 that is the value 2 and not 1; the record that closes the list belongs to item
// 76 and is passed over.
TEST_F(ShopDialogTest, ABuyBackEntryTakesItsSocketsAndTheLastBroochRecordOfItsServerId)
{
    ShopDialog_cl* shop = OpenByNpc();
    ASSERT_NE(shop, nullptr);
    STRepurchaseListInfo list;
    list.items = {Record(kMerchantSword, 1, 75)};
    STSocketInfo socket{};
    socket.itemServerId = 75;
    list.sockets = {socket, socket};
    STBroochInfo first;
    first.itemServerId = 75;
    first.broochIds[0] = 1;
    STBroochInfo other = first;
    other.itemServerId = 76;
    other.broochIds[0] = 9;
    STBroochInfo last = first;
    last.broochIds[0] = 2;
    list.brooches = {first, last, other};
    shop->AddRepurchaseItems(list);
    ASSERT_EQ(shop->GetRepurchaseList().size(), 1u);
    EXPECT_EQ(shop->GetRepurchaseList()[0].sockets.size(), 2u);
    EXPECT_EQ(shop->GetRepurchaseList()[0].brooch.broochIds[0], 2);
    // Unloading takes the movie away but leaves the dialog object, which is why the list can still
    // be asked for below.
    panel->UIUnLoad(shop);
    EXPECT_TRUE(shop->GetRepurchaseList().empty()) << "the list goes with the movie";
}
} // namespace
