// The server's shop messages in the play scene: what the NPC shop sold and bought back, its repurchase list, the
// cash shop's catalogue and saved sets, the web shop's address and the gacha's drawn items.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::Payload;
// Each test delivers messages of group 9 through the real receive path and then reads the dialogs
// of the fixture's panel: the shop, the inventory, the chat, the cash shop or the gacha window.
// The chat's last line shows which name, price and currency a handler chose, so SetUp supplies
// item rows, scripts and UI strings with wording of their own. Items travel with a container
// number, a slot and a server id, and the tests vary these to tell apart lookups by slot, by item
// id and by server id.
constexpr int32_t kShopPotion = 600001;
// The shop's items belong to the bag's tab.
constexpr uint32_t kShopClassify = 1;
constexpr int32_t kShopBench = 600002;
// The id comes from the dialog itself, so the test follows whichever item the shop treats as
// currency.
constexpr int32_t kShopCoin = ShopDialog_cl::kCoinItemId;
// The two prices differ so that the chat line tells which one was used: three pieces make 30 at
// the first and 12 at the second.
constexpr uint32_t kSalePrice = 10;
constexpr uint32_t kAlternateSalePrice = 4;

// scriptId links the row to its name in the item scripts; without a matching script row the chat
// line would have no name to show.
tb_Item ShopItemRow(int32_t id, uint32_t scriptId)
{
    tb_Item row{};
    row.id = static_cast<uint32_t>(id);
    row.salePrice = kSalePrice;
    row.secondSalePrice = kAlternateSalePrice;
    row.maxStack = 99;
    row.Item_Script_ID = scriptId;
    row.Item_Classify = kShopClassify;
    return row;
}

tb_item_script ShopScriptRow(uint32_t id, const std::u16string& name)
{
    tb_item_script row{};
    row.id = id;
    row.itemName = name;
    return row;
}

// Items share server id 1 unless a test passes another, so a test that tells items apart by server
// id must give its own.
STItemInfo ShopItem(int32_t id, int16_t count, int64_t serverId = 1)
{
    STItemInfo item;
    item.itemId = id;
    item.count = count;
    item.serverId = serverId;
    return item;
}

STItemListInfo ShopElements(std::vector<STItemSlotItemInfo> items)
{
    STItemListInfo list;
    list.items = std::move(items);
    return list;
}

// The entries keep the order of the ids given; the first one is the oldest in the tests of a full
// list.
STRepurchaseListInfo RepurchaseOf(std::initializer_list<int64_t> serverIds)
{
    STRepurchaseListInfo list;
    for (const int64_t id : serverIds)
        list.items.push_back(ShopItem(kShopPotion, 1, id));
    return list;
}

// The payload of a flag byte followed by a record.
template <class Record> std::vector<uint8_t> FlaggedPayload(uint8_t main, uint8_t sub, uint8_t flag, const Record& record)
{
    // The flag stands between the message numbers and the record, whereas Payload's Put adds
    // fields after the record, so these bytes are joined by hand.
    const Testing::PeerFields fields = Testing::PeerRecord(record);
    std::vector<uint8_t> bytes{main, sub, flag};
    bytes.insert(bytes.end(), fields.Data().begin(), fields.Data().end());
    return bytes;
}

class PlaySceneShopMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        SetCurrentPanel(panel.GetPtr());
        // The old tables are destroyed before the new ones are built. A plain assignment would
        // construct the new object first and run the old one's destructor afterwards.
        characterTables.reset();
        Testing::CharacterTableRows rows;
        rows.items = {ShopItemRow(kShopPotion, 1), ShopItemRow(kShopBench, 2), ShopItemRow(kShopCoin, 3)};
        rows.itemScripts = {ShopScriptRow(1, u"Reed Potion"), ShopScriptRow(2, u"Marsh Bench"), ShopScriptRow(3, u"Coin")};
        tb_Item_Classify bag{};
        bag.id = kShopClassify;
        rows.classifications = {bag};
        // A price line is nested: the amount goes into the currency string, and the result into
        // {1} of the sentence. A sale for 30 becomes "30 Gold" through 391 and then "Sold Reed
        // Potion for 30 Gold" through 336; 397 is the currency string for alternate prices.
        rows.uiStrings = {{334, 0, u"Bought {0} for {1}"}, {29062, 0, u"{0} went to the cube"},
                          {336, 0, u"Sold {0} for {1}"},  {391, 0, u"{0} Gold"},
                          {397, 0, u"{0} Marks"}};
        characterTables = std::make_unique<Testing::CharacterTables>(rows);
    }
    void TearDown() override
    {
        // The host list is set by the web shop test only and must not stay behind for the next
        // test.
        general.m_strShopHosts.clear();
        PlaySceneFixture::TearDown();
    }
    // A missing chat or an empty one gives "(none)", so a comparison fails with readable text
    // instead of reading the back of an empty list.
    static std::u16string LastLine()
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        return chat && !chat->GetLines().empty() ? chat->GetLines().back().text : u"(none)";
    }
    static size_t LineCount()
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        return chat ? chat->GetLines().size() : 0;
    }
    // Both accessors dereference the dialog they find, so they may be called only while the panel
    // has it; the removal test brings the HUD back before it uses Shop().
    ShopDialog_cl& Shop() { return *panel->Find<ShopDialog_cl>(); }
    InventoryDialog_cl& Inventory() { return *panel->Find<InventoryDialog_cl>(); }
};

TEST_F(PlaySceneShopMessagesTest, ASaleEmptiesTheSlotAndTheChatShowsTheCountTimesTheUnitPrice)
{
    // sellState is sent as the item's condition. In state 2 each piece sells for 1, so three bring
    // 3 instead of 30; in state 0 the shop's price counts.
    struct Case
    {
        const char* what;
        bool alternatePrice;
        uint8_t sellState;
        int16_t count;
        std::u16string line;
    };
    const Case cases[] = {
        {"three of a stack", false, 0, 3, u"Sold Reed Potion for 30 Gold"},
        {"one", false, 0, 1, u"Sold Reed Potion for 10 Gold"},
        {"an item that sells for 1", false, 2, 3, u"Sold Reed Potion for 3 Gold"},
        {"a shop of alternate prices", true, 0, 3, u"Sold Reed Potion for 12 Marks"},
    };
    for (const Case& c : cases)
    {
        // The sale before emptied slot 7, so each case fills it again, with exactly the count that
        // will be sold.
        Inventory().SetItem(7, ShopItem(kShopPotion, c.count));
        // The dialog lives through the whole loop, so the price kind is set in each case and not
        // only where it is true.
        Shop().SetUsesAlternatePrice(c.alternatePrice);
        STItemInfo sold = ShopItem(kShopPotion, c.count);
        sold.condition = c.sellState;
        Payload(9, 2, ShopElements({{2, 7, sold}})).Deliver();
        EXPECT_EQ(LastLine(), c.line) << c.what;
        EXPECT_EQ(Inventory().SearchItemFromSlotIndex(7), nullptr) << c.what;
    }
}

TEST_F(PlaySceneShopMessagesTest, APurchasePutsTheItemsIntoTheirSlotsAndNamesTheFirstWithItsPrice)
{
    // The count before the purchase is kept because the test checks the increase, not an absolute
    // number.
    const size_t notices = panel->Find<QuickMenuDialog_cl>()->GetNoticeCount(InventoryDialog_cl::kDialogType);
    // After the items come the price as 64 bits and one more byte. The 250 is the price of the
    // whole purchase: the line shows it as sent, not multiplied by the eight potions.
    Payload(9, 1, ShopElements({{2, 5, ShopItem(kShopPotion, 8)}, {4, 6, ShopItem(kShopBench, 1)}}))
        .Put(int64_t{250})
        .Put(uint8_t{1})
        .Deliver();
    ASSERT_NE(Inventory().GetSlot(2, 5), nullptr);
    EXPECT_EQ(Inventory().GetSlot(2, 5)->GetItem().count, 8);
    EXPECT_NE(Inventory().GetSlot(4, 6), nullptr) << "each item goes to its own container's tab";
    EXPECT_EQ(LastLine(), u"Bought Reed Potion for 250 Gold") << "the first element only";
    EXPECT_EQ(panel->Find<QuickMenuDialog_cl>()->GetNoticeCount(InventoryDialog_cl::kDialogType),
              static_cast<int32_t>(notices) + 2)
        << "one notice per item while the inventory is closed";

    // Container 11 is the cube. The price of 90 is sent as well, but the cube's line leaves it
    // out.
    Payload(9, 1, ShopElements({{11, 0, ShopItem(kShopBench, 1)}})).Put(int64_t{90}).Put(uint8_t{1}).Deliver();
    EXPECT_EQ(LastLine(), u"Marsh Bench went to the cube") << "a cube item is named without its price";

    // Lines are counted here because the last line alone could not show that nothing was added.
    const size_t lines = LineCount();
    Payload(9, 1, ShopElements({{2, 9, ShopItem(kShopCoin, 5)}})).Put(int64_t{5}).Put(uint8_t{1}).Deliver();
    EXPECT_EQ(LineCount(), lines) << "the currency item is not announced";
    // The price is present but the byte after it is not, so the handler must notice the short
    // message before it changes anything.
    Payload(9, 1, ShopElements({{2, 9, ShopItem(kShopPotion, 1)}})).Put(int64_t{5}).Short().Deliver();
    EXPECT_EQ(LineCount(), lines) << "a message that ends short applies nothing";
}

TEST_F(PlaySceneShopMessagesTest, APurchaseMarksTheItemNewTurnsTheInventoryToItUnlessTheStackHeldAsManyAndFillsTheCube)
{
    // The inventory has to be open on its movie, since the test reads the tab and page it shows.
    ASSERT_NE(OpenInventoryOnItsMovie(), nullptr);
    // A stack of 3 is already in the slot. The message carries the new total, not the pieces
    // bought, so the slot must hold 8 afterwards and not 11.
    ASSERT_TRUE(Inventory().UpdateSlotItem(4, 60, ShopItem(kShopPotion, 3)));
    const int32_t refreshes = FindDialog<QuickSlotDialog_cl>()->GetItemRefreshCount();
    Payload(9, 1, ShopElements({{4, 60, ShopItem(kShopPotion, 8)}})).Put(int64_t{50}).Put(uint8_t{1}).Deliver();
    EXPECT_EQ(Inventory().GetSlot(4, 60)->GetItem().count, 8);
    EXPECT_TRUE(Inventory().IsSlotNew(4, 60));
    EXPECT_EQ(Inventory().GetShownKind(), 4) << "the stack grew: its tab";
    EXPECT_EQ(Inventory().GetCurrentPage(), 1) << "and its page";
    EXPECT_EQ(FindDialog<QuickSlotDialog_cl>()->GetItemRefreshCount(), refreshes + 1) << "the quick slots redraw";

    // The view is moved to another tab first; otherwise staying put could not be told from turning
    // to tab 4.
    Inventory().ShowTabOfSlot(2, 0);
    // The same message comes again, but the slot now holds 8 already, so the stack has not grown
    // and tab 2 stays in view.
    Payload(9, 1, ShopElements({{4, 60, ShopItem(kShopPotion, 8)}})).Put(int64_t{50}).Put(uint8_t{1}).Deliver();
    EXPECT_EQ(Inventory().GetShownKind(), 2) << "a stack that held as many leaves the shown tab";

    // Server id 77 shows that the bench found in cube slot 3 is the one delivered, not an item
    // that was there before.
    Payload(9, 1, ShopElements({{11, 3, ShopItem(kShopBench, 1, 77)}})).Put(int64_t{90}).Put(uint8_t{1}).Deliver();
    const VUserInterfaceItem* bench = FindDialog<CubeInventoryDialog_cl>()->GetSlots().Filled(3);
    ASSERT_NE(bench, nullptr) << "furniture goes into the cube";
    EXPECT_EQ(bench->GetItem().serverId, 77);
}

TEST_F(PlaySceneShopMessagesTest, SellingTheLastPieceOfAQuickSlotItemClearsTheQuickSlot)
{
    // Two stacks of the same item have different server ids, and the quick slot refers to the
    // first. Selling stack 81 must not clear it, because the decision goes by the item id and
    // stack 82 still has one piece.
    Inventory().SetItem(7, ShopItem(kShopPotion, 2, 81));
    Inventory().SetItem(8, ShopItem(kShopPotion, 1, 82));
    CMySkillList::GetInstance().m_aQuickItem[0] = {81, kShopPotion};
    Payload(9, 2, ShopElements({{2, 7, ShopItem(kShopPotion, 2, 81)}})).Deliver();
    // Only the item id is compared; the test leaves open which server id the quick slot holds
    // after the first sale.
    EXPECT_EQ(CMySkillList::GetInstance().m_aQuickItem[0].nItemId, kShopPotion) << "one is left in slot 8";
    Payload(9, 2, ShopElements({{2, 8, ShopItem(kShopPotion, 1, 82)}})).Deliver();
    EXPECT_EQ(CMySkillList::GetInstance().m_aQuickItem[0], CMySkillList::QuickItem{}) << "none is left";
}

// The monsters still to be made are made nearest first; a sale, which may have moved the player since they were
// listed, orders them again around where it stands.
TEST_F(PlaySceneShopMessagesTest, ASaleOrdersTheMonstersStillToBeMadeAroundTheLocalPlayer)
{
    // Only the object id and the x position matter to the ordering, so the rest of the record
    // keeps its defaults.
    const auto pending = [](uint32_t id, float x)
    {
        STMonsterInOutInfo record;
        record.npc.objectId = id;
        record.npc.place = {x, 0.0f, 0.0f, 0.0f};
        return record;
    };
    player->SetPosition(hkvVec3(0.0f, 0.0f, 0.0f));
    objects->AddPendingMonster(pending(901, 900.0f));
    objects->AddPendingMonster(pending(902, 100.0f));
    // The far monster has to be in front before the sale, or the check after it would pass without
    // any ordering.
    ASSERT_EQ(objects->GetPendingMonsters().front().npc.objectId, 901u);
    Inventory().SetItem(7, ShopItem(kShopPotion, 2, 81));
    Payload(9, 2, ShopElements({{2, 7, ShopItem(kShopPotion, 2, 81)}})).Deliver();
    // Seen from the player at the origin, 902 is 100 away and 901 is 900 away, so the sale puts
    // 902 in front.
    EXPECT_EQ(objects->GetPendingMonsters().front().npc.objectId, 902u);
    // Both are taken off the list again so that no pending monster outlasts the test.
    objects->RemovePendingMonster(901);
    objects->RemovePendingMonster(902);
}

TEST_F(PlaySceneShopMessagesTest, ACashPurchaseAddsItsAppearancesToBothFashionViews)
{
    STItemAppearanceInfo bought;
    // One look with value 3 and server id 901 is enough: the equipment dialog takes it as it
    // comes, while the cash shop looks its value up in a table.
    bought.entries = {STItemSerialShortInfo{}};
    bought.entries[0].value = 3;
    bought.entries[0].serverId = 901;
    Payload(9, 33, bought).Put(uint8_t{1}).Put(int32_t{5}).Deliver();
    const std::vector<STItemSerialShortInfo>& fashion = FindDialog<EquipmentDialog_cl>()->GetFashionSlots();
    ASSERT_EQ(fashion.size(), 1u);
    EXPECT_EQ(fashion[0].serverId, 901);
    EXPECT_EQ(FindDialog<CashShopUI_cl>()->Catalogue().FindOwnedAppearance(3), nullptr)
        << "the cash shop keeps only looks of the appearance table, which has no row 3 here";
}

TEST_F(PlaySceneShopMessagesTest, AFullRepurchaseListDropsItsOldestEntryOncePerAddition)
{
    // Message 3 sends a whole list and message 5 adds to it. The list holds twelve: it starts with
    // eleven, the twelfth entry still fits, and the thirteenth pushes out id 1, leaving 2 to 13.
    Payload(9, 3, RepurchaseOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})).Deliver();
    ASSERT_EQ(Shop().GetRepurchaseList().size(), 11u);
    Payload(9, 5, RepurchaseOf({12})).Deliver();
    EXPECT_EQ(Shop().GetRepurchaseList().size(), 12u) << "eleven leave room";
    Payload(9, 5, RepurchaseOf({13})).Deliver();
    ASSERT_EQ(Shop().GetRepurchaseList().size(), 12u);
    EXPECT_EQ(Shop().GetRepurchaseList().front().item.serverId, 2) << "the oldest went";
    EXPECT_EQ(Shop().GetRepurchaseList().back().item.serverId, 13);

    // The new list replaces the twelve entries instead of being added to them, so the size is 2
    // and id 21 is in front.
    Payload(9, 3, RepurchaseOf({21, 22})).Deliver();
    ASSERT_EQ(Shop().GetRepurchaseList().size(), 2u) << "a list starts the repurchase list anew";
    EXPECT_EQ(Shop().GetRepurchaseList().front().item.serverId, 21);
}

TEST_F(PlaySceneShopMessagesTest, ARepurchaseEntryKeepsTheSocketsAndBroochOfItsItem)
{
    // The socket belongs to the second item and the brooch to the first, though each is the only
    // one in its list. Matching by position would put the socket on entry 0; only matching by the
    // item's server id gives the result below.
    STRepurchaseListInfo list = RepurchaseOf({31, 32});
    STSocketInfo socket;
    socket.itemServerId = 32;
    socket.socketId = 700;
    list.sockets = {socket};
    STBroochInfo brooch;
    brooch.itemServerId = 31;
    brooch.broochIds[0] = 900;
    list.brooches = {brooch};
    Payload(9, 3, list).Deliver();
    const auto& entries = Shop().GetRepurchaseList();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].sockets.empty());
    EXPECT_EQ(entries[0].brooch.broochIds[0], 900);
    ASSERT_EQ(entries[1].sockets.size(), 1u);
    EXPECT_EQ(entries[1].sockets[0].socketId, 700);
    // An entry without a brooch keeps -1 as the brooch's item id, which tells it from one that has
    // a brooch.
    EXPECT_EQ(entries[1].brooch.itemServerId, -1);
}

TEST_F(PlaySceneShopMessagesTest, ABuyBackReturnsTheItemAndTakesItsEntryOffTheList)
{
    Payload(9, 3, RepurchaseOf({41, 42})).Deliver();
    // Item 42 is the second entry, so taking off the front one would fail the test; the entry is
    // found by its server id.
    Payload(9, 4, ShopElements({{2, 3, ShopItem(kShopPotion, 1, 42)}})).Deliver();
    ASSERT_NE(Inventory().SearchItemFromSlotIndex(3), nullptr);
    EXPECT_EQ(Inventory().SearchItemFromSlotIndex(3)->GetItem().serverId, 42);
    EXPECT_TRUE(Inventory().IsSlotNew(2, 3)) << "the bought-back item is marked new";
    ASSERT_EQ(Shop().GetRepurchaseList().size(), 1u);
    EXPECT_EQ(Shop().GetRepurchaseList().front().item.serverId, 41);
}

TEST_F(PlaySceneShopMessagesTest, ARemovalTakesTheEntryOffOnlyWhileTheShopDialogExists)
{
    Payload(9, 3, RepurchaseOf({51, 52})).Deliver();
    // Without the HUD the shop dialog cannot be found when the message arrives. The removal is
    // dropped, not kept for later: both entries are still there once the HUD is back, and only a
    // second message takes 51 off.
    panel->SetNoHud(true);
    Payload(9, 6).Put(int64_t{51}).Deliver();
    panel->SetNoHud(false);
    EXPECT_EQ(Shop().GetRepurchaseList().size(), 2u) << "without the dialog nothing happens";
    Payload(9, 6).Put(int64_t{51}).Deliver();
    ASSERT_EQ(Shop().GetRepurchaseList().size(), 1u);
    EXPECT_EQ(Shop().GetRepurchaseList().front().item.serverId, 52);
}

TEST_F(PlaySceneShopMessagesTest, TheCashShopLoadsItsCatalogueOnTheLastPartAndASetRemovalCountsFromOne)
{
    CashShopUI_cl& cash = *panel->Find<CashShopUI_cl>();
    STCashProductList products;
    products.products = {STCashProductInfo{.productId = 1}, STCashProductInfo{.productId = 2}};
    // The byte after the message numbers is the last-part flag: 0 keeps the catalogue waiting for
    // more, 1 completes it.
    Testing::DeliverReceived(9, 32, FlaggedPayload(9, 32, 0, products));
    EXPECT_FALSE(cash.Catalogue().IsLoaded()) << "a part without the last-part flag waits";
    Testing::DeliverReceived(9, 32, FlaggedPayload(9, 32, 1, products));
    EXPECT_TRUE(cash.Catalogue().IsLoaded());
    // Being loaded and having products are separate: products 1 and 2 match no table row, so the
    // catalogue is complete and still empty.
    EXPECT_EQ(cash.Catalogue().GetProductCount(), 0u) << "the server's records name no product of tb_CashShop";

    STCashSetList sets;
    // Set index 0 is the cart record and is not among the costume sets, so index n lands at
    // position n - 1: Spring at 0 and Rain at 1. The list has six places although only two sets
    // were sent.
    sets.sets = {STCashSetInfo{.setIndex = 0}, STCashSetInfo{.setIndex = 1, .setName = u"Spring"},
                 STCashSetInfo{.setIndex = 2, .setName = u"Rain"}};
    Payload(9, 34, sets).Deliver();
    ASSERT_EQ(cash.Catalogue().GetCostumeSets().size(), 6u) << "the cart record first, then six set places";
    // The removal empties the place without closing the gap: Rain stays at position 1, so the
    // other sets keep their indexes.
    Payload(9, 36).Put(uint8_t{1}).Deliver();
    EXPECT_EQ(cash.Catalogue().GetCostumeSets()[0].strName, u"") << "index 1 is the set at position 0, emptied";
    EXPECT_EQ(cash.Catalogue().GetCostumeSets()[1].strName, u"Rain");
    // Index 0 would count back to position -1, so it has to be ignored; Rain must come through
    // unchanged.
    Payload(9, 36).Put(uint8_t{0}).Deliver();
    EXPECT_EQ(cash.Catalogue().GetCostumeSets()[1].strName, u"Rain") << "index 0 names no set";
}

TEST_F(PlaySceneShopMessagesTest, EachGachaDrawReplacesTheDrawnItemsAndADrawOfNothingOpensNothing)
{
    GachaResultDialog_cl& result = *panel->Find<GachaResultDialog_cl>();
    // The window is opened by hand first, so the two draws below test replacing the contents of an
    // open window.
    result.Open(nullptr);
    STIntPairListInfo drawn;
    drawn.pairs = {{kShopPotion, 2}, {kShopBench, 1}};
    Payload(9, 39, drawn).Deliver();
    EXPECT_EQ(result.GetResults(), (std::vector<GachaResultDialog_cl::Result>{{kShopPotion, 2}, {kShopBench, 1}}));
    // The second draw leaves one result, not three, because the results are replaced and not
    // appended.
    drawn.pairs = {{kShopBench, 3}};
    Payload(9, 39, drawn).Deliver();
    EXPECT_EQ(result.GetResults(), (std::vector<GachaResultDialog_cl::Result>{{kShopBench, 3}}));
    EXPECT_TRUE(result.IsOpen()) << "an open window shows the new draw";

    // The window is closed so that the empty draw could be caught opening it; that draw must still
    // clear the result left from before.
    result.Close();
    Payload(9, 39, STIntPairListInfo{}).Deliver();
    EXPECT_TRUE(result.GetResults().empty());
    EXPECT_FALSE(result.IsOpen()) << "nothing opens for nothing";
}

TEST_F(PlaySceneShopMessagesTest, TheWebShopOpensOnlyAnHttpsPageOfAConfiguredHost)
{
    // The entries are separated by a comma and a space, and the second has capitals. The case with
    // the lower-case cash host passes only if spaces are trimmed and case is ignored.
    general.m_strShopHosts = "shop.quillmarsh.test, Cash.Quillmarsh.test";
    // An empty shown means the address is not taken and the window must keep the one it showed
    // before.
    struct Case
    {
        std::string address;
        int32_t result;
        std::string shown;
    };
    // The host must match a configured entry as a whole: one that merely begins with a configured
    // name is refused, and so is an address with a user name before the right host. An explicit
    // port 443 is accepted. Result 5 refuses an address that passes with result 0.
    const Case cases[] = {
        {"https://shop.quillmarsh.test/cash?x=1", 0, "https://shop.quillmarsh.test/cash?x=1"},
        {"https://cash.quillmarsh.test:443/", 0, "https://cash.quillmarsh.test:443/"},
        {"https://shop.quillmarsh.test/cash", 5, ""},
        {"http://shop.quillmarsh.test/cash", 0, ""},
        {"https://elsewhere.test/cash", 0, ""},
        {"https://shop.quillmarsh.test.elsewhere.test/", 0, ""},
        {"https://user@shop.quillmarsh.test/", 0, ""},
        {"https://shop.quillmarsh.test/a b", 0, ""},
        {"file:///etc/passwd", 0, ""},
    };
    WebCashShopDialog_cl& web = *panel->Find<WebCashShopDialog_cl>();
    for (const Case& c : cases)
    {
        // A reply with result 0 clears the flag, so it is set again for each case.
        web.SetWaitingForAddress(true);
        STShopUrlInfo reply;
        reply.url = c.address;
        reply.value = c.result;
        // The address shown is read before delivery because earlier accepted cases have already
        // changed it.
        const std::string before = web.GetShownAddress();
        Payload(9, 50, reply).Deliver();
        EXPECT_EQ(web.GetShownAddress(), c.shown.empty() ? before : c.shown) << c.address;
        // Waiting ends with any reply of result 0, even if its address is then refused; only
        // another result leaves the flag set.
        EXPECT_EQ(web.IsWaitingForAddress(), c.result != 0) << c.address;
    }
}

TEST_F(PlaySceneShopMessagesTest, TheStoredShopAddressIsCutToItsBuffer)
{
    WebCashShopDialog_cl& web = *panel->Find<WebCashShopDialog_cl>();
    // The address is 2029 characters long and must stay longer than the buffer, or nothing would
    // be cut.
    const std::string longAddress = "https://shop.quillmarsh.test/" + std::string(2000, 'a');
    EXPECT_FALSE(web.StoreAddress(longAddress));
    // One byte of the capacity is left for the terminating null. The cut address is stored even
    // though the call returns false.
    EXPECT_EQ(std::string(web.GetAddress()).size(), WebCashShopDialog_cl::kAddressCapacity - 1);
    // A short address after the long one must replace it completely, with no rest of the earlier
    // text behind it.
    EXPECT_TRUE(web.StoreAddress("https://shop.quillmarsh.test/"));
    EXPECT_STREQ(web.GetAddress(), "https://shop.quillmarsh.test/");
}
} // namespace
