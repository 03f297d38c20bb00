// The cash shop's buying half over its shipped "cashshop" movie with a small catalogue: buying one product or the
// cart through the buy pop-up and the confirmation box, the gift and its receiver's name, the escape key, the
// costume sets saved, deleted and put on, the balance refresh's cool-down, the banner strip and the shop switch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWebView.h"
#include "GameClient/System/GameWebViewManager.h"
#include "GameClient/System/WebPageHost.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/WebView/Testing.h"
#include "Platform/WebView/WebView.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The three item ids double as the ids of their script rows, and every product of the catalogue
// sells one of them, so BuyRows and BuyCatalogue must keep agreeing on these values.
constexpr uint32_t kBuyGoods = 7300001;
constexpr uint32_t kBuyRing = 7300002;
constexpr uint32_t kBuyLook = 7300003;
constexpr uint32_t kBuyGoodsKind = 1;
constexpr uint32_t kBuyRingKind = 2;
constexpr uint32_t kBuyLookKind = 3;
// Id of the appearance row that the look item names in its linkedValue. The tooltip test passes it
// as the literal texts "6001" and "6002" (this id plus one), so those texts must follow a change
// here.
constexpr int32_t kBuyLookId = 6001;
// Slot type of the ring's classification. The set test relies on it leading to the accessory
// slots: with 10 and 11 taken the ring is sent to 12.
constexpr uint8_t kBuyRingKey = 101;
constexpr int32_t kBuyClass = 1;
// Products: goods that may be given and goods that may not, a ring, an appearance.
constexpr int32_t kGiftable = 101;
// Sells the same item as kGiftable and differs in the gift flag alone, so a different outcome
// between the two comes from that flag.
constexpr int32_t kNotGiftable = 102;
constexpr int32_t kRingProduct = 103;
constexpr int32_t kLookProduct = 104;
// Fillers take the ids 110 to 121, clear of the four named products. The first of them also serves
// as the third product of the cart test.
constexpr int32_t kFirstFiller = 110;
// At least eleven are needed: the saved-set test wears 110 to 120 to go one past the ten products
// a set holds.
constexpr int32_t kFillerCount = 12;

// Starts from a zeroed row, so a field that is not set here is zero. The gift flag is the third
// value of f6_8; apart from it and the ids, every product row is alike.
tb_CashShop BuyProduct(uint32_t id, uint32_t itemId, bool giftable)
{
    tb_CashShop row{};
    row.id = id;
    row.f2_3 = {10, 11};
    row.f4 = 1;
    row.itemId = itemId;
    row.f6_8 = {0, 1, static_cast<uint8_t>(giftable ? 1 : 0)};
    row.f9 = id;
    // Points at the single billing row of BuyRows, so every product has the same two options at
    // 100 and 200 cash.
    row.billingInfoId = 1;
    row.f17 = 1;
    return row;
}

// Builds the linked rows the shop reads. An item leads to its classification and script by id, the
// look item leads on to its appearance row, and the products reach their prices through billing
// row 1. A broken link here shows up as a failure in a test far from it.
Testing::CharacterTableRows BuyRows()
{
    Testing::CharacterTableRows rows;
    tb_Item goods{}, ring{}, look{};
    goods.id = kBuyGoods;
    goods.Item_Classify = kBuyGoodsKind;
    goods.Item_Script_ID = kBuyGoods;
    ring.id = kBuyRing;
    ring.Item_Classify = kBuyRingKind;
    ring.Item_Script_ID = kBuyRing;
    look.id = kBuyLook;
    look.Item_Classify = kBuyLookKind;
    look.Item_Script_ID = kBuyLook;
    // This link lets an appearance id be turned back into an item: the tooltip of an owned look
    // needs an item whose linkedValue is that look. An appearance without such an item gets no
    // tooltip.
    look.linkedValue = kBuyLookId;
    rows.items = {goods, ring, look};
    tb_Item_Classify goodsKind{}, ringKind{}, lookKind{};
    goodsKind.id = kBuyGoodsKind;
    goodsKind.useKind = 2;
    ringKind.id = kBuyRingKind;
    ringKind.itemType = 2;
    ringKind.useKind = 1;
    ringKind.SlotType = kBuyRingKey;
    lookKind.id = kBuyLookKind;
    lookKind.itemType = 19;
    lookKind.f6 = 2;
    lookKind.kind = 2;
    rows.classifications = {goodsKind, ringKind, lookKind};
    // Item_Script_ID equals the item's id, so one script per item id is enough. Names and icons
    // are the same for all three, which means no test can tell the items apart by their texts.
    for (const uint32_t id : {kBuyGoods, kBuyRing, kBuyLook})
    {
        tb_item_script script{};
        script.id = id;
        script.itemName = u"Thing";
        script.iconName = u"icon";
        rows.itemScripts.push_back(script);
    }
    // optionRuns holds parallel runs of five entries, one entry per option: option n has its item
    // at n and further values at 5 + n, 10 + n and 15 + n. Two options are filled, so option 2 is
    // the first one out of range.
    tb_CashBilling_Info billing{};
    billing.id = 1;
    billing.optionRuns[0] = kBuyGoods;
    billing.optionRuns[1] = kBuyGoods;
    billing.optionRuns[5] = 30;
    billing.optionRuns[6] = 60;
    billing.optionRuns[10] = 120;
    billing.optionRuns[11] = 220;
    // The price actually charged is in this last run. Option 0 costs 100, the limit the tests
    // probe with 99 and 100 cash; option 1 costs 200 and leaves 800 of the 1000 the fixture puts
    // in the wallet.
    billing.optionRuns[15] = 100;
    billing.optionRuns[16] = 200;
    rows.billings = {billing};
    tb_Appearance appearance{};
    appearance.id = kBuyLookId;
    // The second value is the look's group, counted from 1. Group 2 therefore lands in the second
    // value of the appearance request, which the set test reads after a leading 0.
    appearance.f2_3 = {0, 2};
    rows.appearances = {appearance};
    return rows;
}

// Sixteen products in all: the four named ones and twelve giftable fillers, which share the goods
// item and so differ from one another by product id only.
std::vector<tb_CashShop> BuyCatalogue()
{
    std::vector<tb_CashShop> rows{BuyProduct(kGiftable, kBuyGoods, true), BuyProduct(kNotGiftable, kBuyGoods, false),
                                  BuyProduct(kRingProduct, kBuyRing, false), BuyProduct(kLookProduct, kBuyLook, false)};
    for (int32_t i = 0; i < kFillerCount; ++i)
        rows.push_back(BuyProduct(static_cast<uint32_t>(kFirstFiller + i), kBuyGoods, true));
    return rows;
}

// Makes a stack of one. The server id is the caller's to keep distinct, since it is what separates
// copies of the same item: the full bag uses 500 + slot, the rings 900 to 902.
STItemInfo HeldItem(uint32_t itemId, int64_t serverId)
{
    STItemInfo item = STItemInfo::Zeroed();
    item.itemId = static_cast<int32_t>(itemId);
    item.serverId = serverId;
    item.count = 1;
    return item;
}

// Opens the real shop dialog for a local player of class 1 with 1000 cash and a connected peer.
// Tests press buttons through Call, answer the confirmation box by hand, and judge the result by
// the box id, the recorded movie calls and the packets the peer received. Server answers are
// played by calling the shop's On... methods directly.
class CashShopBuyingTest : public Testing::DialogFixture<CashShopUI_cl>
{
protected:
    // The order matters: tables, pop-up rows and texts are in place and the peer is connected
    // before the shop is fetched, and the player's class and cash are set before it is shown, so
    // that the opening already sees them.
    void SetUp() override
    {
        DialogFixture::SetUp();
        tables.ReplaceTable("tb_CashShop", BuyCatalogue());
        // The rows carry nothing but their ids, which is all that Box() compares. They have no
        // texts, so the tests say nothing about the wording.
        for (const uint16_t id : {45001, 45002, 45118, 45003, 45004, 45055, 45057, 45107, 45108, 45109, 45110, 45111, 45112,
                                  45113, 45129, 45130, 52313, 52319, 52321, 52323})
            popups[id] = tb_UI_PopUp{.id = id};
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        shop = panel->Find<CashShopUI_cl>();
        ASSERT_NE(shop, nullptr);
        player.SetClassId(kBuyClass);
        // The round sum behind the expected texts "1000", "200" and "800"; tests of the price
        // limit lower it themselves.
        player.Status().Wallet().SetCash(1000);
        // Plays the server's answer to the item request with an empty list, so that the shop opens
        // on loaded data without any exchange with the peer.
        shop->OnCashItemsLoaded({}, true);
        shop->SetVisible(true);
        // The movie is checked only after two updates have run. Call goes through the movie's root
        // clip, so no test may press a button before this point.
        PumpAndUpdate();
        PumpAndUpdate();
        ASSERT_TRUE(shop->IsMovieInitialized());
    }
    void TearDown() override
    {
        // The purchase a test confirmed stays awaited by the process's one socket; the next test starts afresh.
        socket.ClearAllPendingReplies();
        // The player reference points into this manager and must not be used from here on; the
        // base fixture comes down last.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Enters the shop as its movie would, by the name of the external call. The result is true for
    // refused presses as well, such as buying an empty cart or an unknown product, so a test must
    // look at the box, the movie calls or the packets to learn what happened.
    bool Call(const char* name, std::vector<ScaleformScriptArg> args = {})
    {
        return shop->GetMovieValue(CashShopUI_cl::kRootClip).GetMovie()->CallExternal(name, std::move(args));
    }
    // Id of the message box now on show. Where no box is expected, tests compare with the id that
    // would have appeared, because another box may still be current.
    int32_t Box() const { return GetMessageBox()->GetCurrentBoxId(); }
    // Every request of the pair the shop sent since the test began.
    std::vector<Testing::PeerMessage> Sent(uint8_t main, uint8_t sub)
    {
        // The helper returns what arrived since it was last asked, so new messages are stored
        // before filtering. Counts are therefore cumulative: after one save, Sent(9, 35).size()
        // stays 1 when a later save is refused.
        for (Testing::PeerMessage& message : Testing::SentBeforeMarker(socket, Peer()))
            sentSoFar.push_back(std::move(message));
        std::vector<Testing::PeerMessage> matching;
        // Matches are copied, not moved, so that a later call can look for another pair among the
        // same messages, as the set test does with (8, 2) and then (8, 82).
        for (const Testing::PeerMessage& message : sentSoFar)
            if (message.Main() == main && message.Sub() == sub) matching.push_back(message);
        return matching;
    }
    // Gives the arguments of the latest call on the root clip. When there was none, the marker
    // text makes the comparison fail readably; back() on an empty list would be undefined
    // behaviour.
    std::vector<std::string> LastOf(const char* function) const
    {
        const auto calls = Calls(CashShopUI_cl::kRootClip, function);
        return calls.empty() ? std::vector<std::string>{"(not called)"} : calls.back();
    }
    // The entries {product, option} of a purchase record, then its flag.
    static std::vector<int32_t> Entries(Testing::PeerReader& reader)
    {
        // On the wire comes a 32-bit count, then a 32-bit product and an 8-bit option per entry,
        // then one flag byte. The count is left out of the result: one entry of product 101 with
        // option 1 and flag 0 gives {101, 1, 0}. The reader must already stand at the count, so a
        // gift's two texts are read first.
        std::vector<int32_t> fields;
        const auto count = static_cast<int32_t>(reader.U32());
        for (int32_t i = 0; i < count; ++i)
        {
            fields.push_back(static_cast<int32_t>(reader.U32()));
            fields.push_back(reader.U8());
        }
        fields.push_back(reader.U8());
        return fields;
    }
    // Writes the fitting state of class 1 directly and replaces the whole list, without the
    // preview clicks that would normally fill it.
    void SetWorn(std::vector<int32_t> products) { shop->Catalogue().Fitting(kBuyClass).aWornProducts = std::move(products); }
    // Plays the server's list of sets. The tests put an empty entry at position 0 and give the
    // others a setIndex equal to their position.
    void LoadSets(std::vector<STCashSetInfo> sets)
    {
        STCashSetList list;
        list.sets = std::move(sets);
        shop->OnCostumeSetsLoaded(list);
    }

    // Members are built in this order: the tables must exist before the object manager and the
    // player, and the player is made inside the manager declared just above it.
    const Testing::CharacterTables tables{BuyRows()};
    CObjectMng objects;
    // A reference to the player made in objects, not an object of the fixture's own.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    // Everything the peer has received in this test, of any pair; Sent adds to it and never
    // removes from it.
    std::vector<Testing::PeerMessage> sentSoFar;
    // Borrowed from the panel, which keeps the dialog; null until SetUp has found it.
    CashShopUI_cl* shop = nullptr;
};

// Follows one purchase from the product's button to the packet. The option is chosen in the
// pop-up, a declined confirmation leaves everything open for another try, and two accepted ones in
// a row yield a single request.
TEST_F(CashShopBuyingTest, AConfirmedPurchaseSendsItsEntriesOnceUntilTheServerAnswers)
{
    ASSERT_TRUE(Call("onClickCashShopItemBuy", {kGiftable}));
    EXPECT_EQ(LastOf("OpenBuyPopup"), (std::vector<std::string>{"true"}));
    // The arguments are the entry's index in the purchase list and the option's index. Option 1 is
    // accepted; the following call with option 2 must leave it chosen.
    ASSERT_TRUE(Call("onClickCashShopBuyPopupUpdateOption", {0, 1}));
    ASSERT_TRUE(Call("onClickCashShopBuyPopupUpdateOption", {0, 2})) << "an option past the product's two";
    // Cash held, price, cash left and whether it suffices: 1000 - 200 = 800. A price of 200 also
    // proves that the refused option 2 did not replace option 1.
    EXPECT_EQ(LastOf("SetBuyCash"), (std::vector<std::string>{"1000", "200", "800", "true"}));
    ASSERT_TRUE(Call("onClickCashShopBuyPopupBtnBuy"));
    EXPECT_EQ(Box(), 45001);
    GetMessageBox()->AnswerCurrent(false);
    EXPECT_TRUE(Sent(9, 33).empty()) << "another button sends nothing";
    EXPECT_EQ(LastOf("OpenBuyPopup"), (std::vector<std::string>{"true"})) << "and the pop-up stays";
    // No server answer is played between the two rounds, so the second accepted box meets a
    // purchase that is still awaited.
    for (int press = 0; press < 2; ++press)
    {
        ASSERT_TRUE(Call("onClickCashShopBuyPopupBtnBuy"));
        GetMessageBox()->AnswerCurrent(true);
    }
    const auto sent = Sent(9, 33);
    ASSERT_EQ(sent.size(), 1u) << "the second confirmation waits for the server's answer";
    Testing::PeerReader reader = sent.front().Reader();
    // Product 101 with option 1, then the closing flag 0.
    EXPECT_EQ(Entries(reader), (std::vector<int32_t>{kGiftable, 1, 0}));
}

// A full bag is a warning, not a refusal: the pop-up opens as usual, and only its Buy button
// brings up a different confirmation box.
TEST_F(CashShopBuyingTest, AFullInventoryStillOpensTheBuyPopUpAndItsConfirmationSaysSo)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    const ItemSlotArray* tab = inventory->GetSlotArray(2);
    ASSERT_NE(tab, nullptr);
    // Fills the whole tab, however large it is, with separate stacks whose server ids run from
    // 500.
    for (int32_t slot = 0; slot < tab->GetSize(); ++slot)
        ASSERT_TRUE(inventory->AddItem(2, slot, HeldItem(kBuyGoods, 500 + slot), false));
    // Guards the premise: with a slot still free, the Buy button would bring up the ordinary box
    // 45001 and the test would check the wrong path.
    ASSERT_EQ(inventory->FindEmptySlot(2, 1), -1);
    ASSERT_TRUE(Call("onClickCashShopItemBuy", {kGiftable}));
    EXPECT_EQ(LastOf("OpenBuyPopup"), (std::vector<std::string>{"true"}));
    ASSERT_TRUE(Call("onClickCashShopBuyPopupBtnBuy"));
    EXPECT_EQ(Box(), 45118);
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(Sent(9, 33).size(), 1u) << "accepting sends the purchase all the same";
}

// Walks through the cart purchase and its refusals in turn: empty cart, list emptied inside the
// pop-up, too little cash, unknown product. Each refusal has to leave the purchase list empty, as
// the next step starts from it.
TEST_F(CashShopBuyingTest, BuyingTheCartFillsThePopUpAndEveryRefusalHasItsPopUp)
{
    ASSERT_TRUE(Call("onClickCashShopBtnBuyAll"));
    EXPECT_EQ(Box(), 45107) << "an empty cart";
    EXPECT_TRUE(shop->Catalogue().GetPurchaseList().empty());
    // Three products at 100 each come to 300, well within the 1000 cash, so the price cannot be
    // what stops this purchase.
    for (const int32_t id : {kGiftable, kNotGiftable, kFirstFiller})
        shop->Catalogue().AddToCart(id);
    ASSERT_TRUE(Call("onClickCashShopBtnBuyAll"));
    EXPECT_EQ(LastOf("OpenBuyPopup"), (std::vector<std::string>{"true"}));
    EXPECT_EQ(shop->Catalogue().GetPurchaseList().size(), 3u);
    // Three removals at index -1 drain the three entries from the front, which leaves the pop-up
    // open over an empty list.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Call("onClickCashShopBuyItemRemove", {-1})) << "a negative index counts as the first";
    ASSERT_TRUE(Call("onClickCashShopBuyPopupBtnBuy"));
    EXPECT_EQ(Box(), 45004) << "an emptied list";
    EXPECT_EQ(LastOf("OpenBuyPopup"), (std::vector<std::string>{"false"}));
    // One below the price of option 0. The refusal comes at the product's button, before any
    // pop-up opens, and drops the list.
    player.Status().Wallet().SetCash(99);
    ASSERT_TRUE(Call("onClickCashShopItemBuy", {kGiftable}));
    EXPECT_EQ(Box(), 45003) << "not enough cash";
    EXPECT_TRUE(shop->Catalogue().GetPurchaseList().empty());
    player.Status().Wallet().SetCash(100);
    ASSERT_TRUE(Call("onClickCashShopItemBuy", {kGiftable}));
    EXPECT_EQ(LastOf("OpenBuyPopup"), (std::vector<std::string>{"true"})) << "cash equal to the price is enough";
    ASSERT_TRUE(Call("onClickCashShopItemBuy", {999}));
    EXPECT_EQ(Box(), 45004) << "an unknown product leaves the list empty";
}

// The cart is emptied by the answer to a purchase made from it. A refusal ends that purchase, so a
// successful answer arriving afterwards belongs to something else and must not touch the cart.
TEST_F(CashShopBuyingTest, ARefusedPurchaseOfTheCartClosesThePopUpAndALaterAnswerKeepsTheCart)
{
    shop->Catalogue().AddToCart(kGiftable);
    ASSERT_TRUE(Call("onClickCashShopBtnBuyAll"));
    shop->OnBuyRefused();
    EXPECT_EQ(LastOf("OpenBuyPopup"), (std::vector<std::string>{"false"}));
    EXPECT_EQ(LastOf("OpenGiftPopup"), (std::vector<std::string>{"false"}));
    // A success after the refusal: the product put into the cart above has to survive it.
    shop->OnBuyResult({}, true);
    EXPECT_EQ(shop->Catalogue().GetCart().size(), 1u) << "the gift's answer does not empty the cart";
}

// Each press closes one layer, and a result of true means that the shop used the key. The third
// press finds nothing to close and returns false.
TEST_F(CashShopBuyingTest, TheEscapeKeyClosesTheBuyPopUpFirstAndThenTheShop)
{
    ASSERT_TRUE(Call("onClickCashShopItemBuy", {kGiftable}));
    EXPECT_TRUE(shop->OnEscapeEvent());
    EXPECT_EQ(LastOf("OpenBuyPopup"), (std::vector<std::string>{"false"}));
    EXPECT_TRUE(shop->GetVisible());
    EXPECT_TRUE(shop->OnEscapeEvent());
    EXPECT_FALSE(shop->GetVisible());
    EXPECT_FALSE(shop->OnEscapeEvent()) << "a closed shop leaves the key to others";
}

// Checks both ends of the receiver's length, then the gift packet, then a product whose gift flag
// is off. That last one is turned away by the pop-up's Buy button, not by the product's gift
// button.
TEST_F(CashShopBuyingTest, TheGiftTakesAReceiverOfUpToTwentyCharactersAndSendsAnEmptyText)
{
    ASSERT_TRUE(Call("onClickCashShopItemGift", {kGiftable}));
    EXPECT_EQ(LastOf("OpenGiftPopup"), (std::vector<std::string>{"true"}));
    struct Case
    {
        std::string name;
        int32_t box;
    };
    // The accepted name has to stay last: the confirmation box it leaves open is the one answered
    // after the loop.
    const Case cases[] = {{"", 45108}, {std::string(21, 'r'), 52313}, {std::string(20, 'r'), 45001}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Call("onClickCashShopGiftPopupBtnBuy", {c.name}));
        EXPECT_EQ(Box(), c.box) << c.name.size();
        EXPECT_EQ(LastOf("OpenGiftPopup"), (std::vector<std::string>{"true"})) << "the pop-up stays open";
    }
    GetMessageBox()->AnswerCurrent(true);
    const auto sent = Sent(9, 37);
    ASSERT_EQ(sent.size(), 1u);
    // A gift record starts with the receiver as a wide string and an empty narrow string; the
    // purchase entries follow in the same form as for an ordinary purchase.
    Testing::PeerReader reader = sent.front().Reader();
    EXPECT_EQ(reader.WStr(), std::u16string(20, u'r'));
    EXPECT_EQ(reader.Str(), "");
    // No option was picked in the pop-up, so the entry carries option 0.
    EXPECT_EQ(Entries(reader), (std::vector<int32_t>{kGiftable, 0, 0}));

    ASSERT_TRUE(Call("onClickCashShopItemGift", {kNotGiftable}));
    EXPECT_EQ(LastOf("OpenGiftPopup"), (std::vector<std::string>{"true"})) << "a product not to give opens the pop-up";
    ASSERT_TRUE(Call("onClickCashShopGiftPopupBtnBuy", {"Ria"}));
    EXPECT_EQ(Box(), 45055);
    EXPECT_EQ(LastOf("OpenGiftPopup"), (std::vector<std::string>{"false"})) << "and its Buy button closes it";
}

// Covers a save from the button to the packet and the reasons it can fail: nothing worn, an empty
// name, too many products, a model of another class. Only the first, well-formed save reaches the
// server.
TEST_F(CashShopBuyingTest, ASavedSetCarriesTheFirstTenCharactersOfItsNameAndTheWornProducts)
{
    // Set 1 is taken, so a new set must go to number 2.
    LoadSets({STCashSetInfo{}, STCashSetInfo{.setIndex = 1, .setName = u"Taken", .goods = {kGiftable}}});
    ASSERT_TRUE(Call("onClickCashShopBtnSetManageSave"));
    EXPECT_EQ(Box(), 45111) << "the model wears nothing";
    SetWorn({kRingProduct, kLookProduct});
    ASSERT_TRUE(Call("onClickCashShopBtnSetManageSave"));
    EXPECT_EQ(LastOf("OpenSetSavePopup"), (std::vector<std::string>{"true"}));
    // Choosing an existing set in the drop-down copies its name into the name field.
    ASSERT_TRUE(Call("onCashshopSetSavePopupDropdownSelect", {1}));
    EXPECT_EQ(LastOf("SetSavePopupItemSetName"), (std::vector<std::string>{"Taken"}));
    // Choice 0 asks for a new set. The name has twelve characters and is cut after the tenth,
    // which leaves "Twelve cha".
    ASSERT_TRUE(Call("onCashshopClickSaveSet", {0, "Twelve chars"}));
    const auto sent = Sent(9, 35);
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader reader = sent.front().Reader();
    EXPECT_EQ(reader.U8(), 2) << "the first free slot is set 2";
    EXPECT_EQ(reader.WStr(), u"Twelve cha");
    // The worn products follow in the order they are worn. Only two are worn, so the next product
    // field reads 0.
    EXPECT_EQ(static_cast<int32_t>(reader.U32()), kRingProduct);
    EXPECT_EQ(static_cast<int32_t>(reader.U32()), kLookProduct);
    EXPECT_EQ(reader.U32(), 0u);
    EXPECT_EQ(LastOf("OpenSetSavePopup"), (std::vector<std::string>{"false"}));

    // An empty name brings up the same box as an empty gift receiver, and the product list is not
    // looked at.
    ASSERT_TRUE(Call("onCashshopClickSaveSet", {0, ""}));
    EXPECT_EQ(Box(), 45108);
    std::vector<int32_t> eleven;
    for (int32_t i = 0; i < 11; ++i)
        eleven.push_back(kFirstFiller + i);
    // Eleven products, one more than fits. The count checked after the attempt is cumulative, so 1
    // means that nothing was added to the earlier save.
    SetWorn(eleven);
    ASSERT_TRUE(Call("onCashshopClickSaveSet", {3, "Big"}));
    EXPECT_EQ(Sent(9, 35).size(), 1u) << "eleven products do not fit a set of ten";
    // Changes the player's class but not the model's: the shop still shows class 1, and a set can
    // only be saved for the player's own class.
    player.SetClassId(2);
    ASSERT_TRUE(Call("onClickCashShopBtnSetManageSave"));
    EXPECT_EQ(Box(), 45109) << "the model shows another class than the player's";
}

// Keep the two ways of counting apart: the movie and the server's answer name a set by its index
// from 0, while the delete request carries its number from 1.
TEST_F(CashShopBuyingTest, EverySlotNamedRefusesANewSetAndADeletionNamesTheSetNumber)
{
    std::vector<STCashSetInfo> sets{STCashSetInfo{}};
    // Names all six sets, numbers 1 to 6, so that the search for a free slot finds none.
    for (uint8_t i = 1; i <= 6; ++i)
        sets.push_back(STCashSetInfo{.setIndex = i, .setName = u"Set", .goods = {kGiftable}});
    LoadSets(sets);
    SetWorn({kRingProduct});
    ASSERT_TRUE(Call("onCashshopClickSaveSet", {0, "New"}));
    EXPECT_EQ(Box(), 45110);
    // Index 2 is the third set, so the request read below carries 3.
    ASSERT_TRUE(Call("onCashshopDeleteSet", {2}));
    EXPECT_EQ(Box(), 45113);
    GetMessageBox()->AnswerCurrent(true);
    const auto deleted = Sent(9, 36);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted.front().Reader().U8(), 3);
    // The answer uses the index again, not the number 3 that was sent. It frees the slot, after
    // which the same button has nothing to delete.
    shop->OnCostumeSetDeleted(2);
    ASSERT_TRUE(Call("onCashshopDeleteSet", {2}));
    EXPECT_NE(Box(), 45113) << "a free slot is not deleted";
    // Six sets have the indexes 0 to 5, so 6 is the first one past them; the count of delete
    // requests stays at 1.
    ASSERT_TRUE(Call("onCashshopDeleteSet", {6}));
    EXPECT_EQ(Sent(9, 36).size(), 1u);
}

// Putting on a set splits it by kind: an accessory is moved from the bag with one request per
// item, while the looks travel together in an appearance request. The shop then counts how many
// answers it still awaits.
TEST_F(CashShopBuyingTest, PuttingOnASetSendsTheRingToTheFirstFreeAccessorySlotAndTheLooksInOneRequest)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(equipment, nullptr);
    // The ring to be moved lies in slot 3 of tab 2. The two rings put on next are the same item
    // with other server ids and occupy the first two accessory slots.
    ASSERT_TRUE(inventory->AddItem(2, 3, HeldItem(kBuyRing, 900), false));
    ASSERT_TRUE(equipment->SetItem(2, 10, HeldItem(kBuyRing, 901)));
    ASSERT_TRUE(equipment->SetItem(2, 11, HeldItem(kBuyRing, 902)));
    // Makes sure that a worn ring is visible in the container the shop searches; otherwise slot 12
    // would not be the first free one.
    ASSERT_NE(equipment->GetItemSlot(EquipmentDialog_cl::kAbilityContainer, 11), nullptr);
    // Enters the look as owned, since the sets below ask for it to be put on.
    shop->Catalogue().AddOwnedAppearance(STItemSerialShortInfo{.value = kBuyLookId});
    LoadSets({STCashSetInfo{}, STCashSetInfo{.setIndex = 1, .setName = u"Rings", .goods = {kRingProduct, kLookProduct}},
              STCashSetInfo{.setIndex = 2, .setName = u"Looks", .goods = {kLookProduct}}});
    ASSERT_TRUE(Call("onCashshopEquipSet", {0}));
    EXPECT_EQ(Box(), 45112);
    GetMessageBox()->AnswerCurrent(true);
    const auto moves = Sent(8, 2);
    ASSERT_EQ(moves.size(), 1u);
    // The move names its source and then its target: a container byte, the item id and a 16-bit
    // slot each time. The source is tab 2, slot 3.
    Testing::PeerReader move = moves.front().Reader();
    EXPECT_EQ(move.U8(), 2);
    EXPECT_EQ(move.U32(), kBuyRing);
    EXPECT_EQ(move.U16(), 3);
    EXPECT_EQ(move.U8(), 1);
    EXPECT_EQ(move.U32(), kBuyRing);
    EXPECT_EQ(move.U16(), 12) << "10 and 11 are worn, 12 is free";
    ASSERT_EQ(Sent(8, 82).size(), 1u);
    // One answer for the move and one for the looks.
    EXPECT_EQ(shop->GetEquipSetReplies(), 2);
    EXPECT_TRUE(shop->IsEquippingSet());

    // The count of awaited answers starts afresh with this set: it becomes 1 and is not added to
    // the 2 of the set before.
    ASSERT_TRUE(Call("onCashshopEquipSet", {1}));
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(Sent(8, 2).size(), 1u) << "an appearance alone moves nothing";
    const auto looks = Sent(8, 82);
    ASSERT_EQ(looks.size(), 2u);
    Testing::PeerReader look = looks.back().Reader();
    EXPECT_EQ(look.U16(), 0);
    EXPECT_EQ(look.U16(), kBuyLookId) << "appearance group 2 is slot 1";
    EXPECT_EQ(shop->GetEquipSetReplies(), 1);
    ASSERT_TRUE(Call("onCashshopEquipSet", {7}));
    EXPECT_NE(Box(), 45112) << "an index past the sets";
}

// The test drives the engine's clock itself. An unanswered request blocks the button for 180
// seconds; an answer cuts this to 60, still counted from the request and not from the answer.
TEST_F(CashShopBuyingTest, TheBalanceRefreshWaitsItsCoolDownAndTheAnswerShortensIt)
{
    IVTimer* timer = Vision::GetTimer();
    timer->SetTime(1000.0f);
    ASSERT_TRUE(Call("onClickCashShopBtnRefreshCash"));
    ASSERT_TRUE(Call("onClickCashShopBtnRefreshCash"));
    EXPECT_EQ(Sent(8, 51).size(), 1u) << "two presses within 180 seconds";
    EXPECT_EQ(Box(), 45130);
    // The text has to be loaded again after the row is added, or the shop would not find it.
    uiStrings[45127] = u"Refreshing";
    uiText.Load();
    // While the request is unanswered the balance line shows the waiting text in place of a
    // number; the answer brings the number back.
    shop->SetCash();
    EXPECT_EQ(LastOf("SetCash"), (std::vector<std::string>{"Refreshing"}));
    shop->OnCashRefreshed();
    EXPECT_EQ(LastOf("SetCash"), (std::vector<std::string>{"1000"}));
    // The request went out at 1000, so 1059 is one second short and 1060 is the first moment that
    // lets a new one through.
    timer->SetTime(1059.0f);
    ASSERT_TRUE(Call("onClickCashShopBtnRefreshCash"));
    EXPECT_EQ(Sent(8, 51).size(), 1u) << "59 seconds after the request";
    timer->SetTime(1060.0f);
    ASSERT_TRUE(Call("onClickCashShopBtnRefreshCash"));
    EXPECT_EQ(Sent(8, 51).size(), 2u) << "60 seconds after it";
    ASSERT_TRUE(Call("onClickCashShopBtnBuyCash"));
    EXPECT_EQ(Box(), 45129);
}

// Steps through a strip of two shop pages and one file address. A page that may not be shown is
// passed over in the direction of the step, the ends wrap round, and steps are ignored while the
// current page is loading.
TEST_F(CashShopBuyingTest, TheBannerStripWrapsLoadsOnlyShopPagesAndWaitsForAPageThatLoads)
{
    // The host lives on this test's stack while the installed pointer is global, so it must be
    // uninstalled before the test ends.
    WebPageHost pages;
    IWebPageHost::Install(&pages);
    // The one host whose https pages may be loaded; the file address fails this check.
    CGeneral::GetInstance()->m_strShopHosts = "shop.quillmarsh.test";
    STCashBannerList list;
    list.banners = {STCashBannerInfo{.text = "https://shop.quillmarsh.test/a", .values = {5, 0, 10, 11}},
                    STCashBannerInfo{.text = "https://shop.quillmarsh.test/b", .values = {5, 0, 10, 11}},
                    STCashBannerInfo{.text = "file:///etc/passwd", .values = {5, 0, 10, 11}}};
    shop->OnBannersLoaded(list);
    EXPECT_TRUE(shop->ShowBanner(0));
    ASSERT_NE(shop->GetBannerPageId(), IWebPageHost::kNoPage);
    EXPECT_EQ(shop->GetBannerUrl(), "https://shop.quillmarsh.test/a");
    EXPECT_EQ(LastCall("RegisterBitmapResToUI"), (std::vector<std::string>{"16", "web_area", "700", "178", "1"}));
    Testing::LogCapture& log = CaptureLog();
    // From index 0 a step of -1 wraps to 2, the file address, and goes on in the same direction to
    // 1.
    ASSERT_TRUE(Call("onClickBannerChange", {-1}));
    EXPECT_EQ(shop->GetBannerIndex(), 1) << "before the first comes the last, whose file address is passed over";
    EXPECT_EQ(shop->GetBannerUrl(), "https://shop.quillmarsh.test/b") << "a file address is not loaded";
    EXPECT_TRUE(log.Contains("CashShopUI_cl::DisplayBanner not an https page of a shop host (18 characters)"));
    // From 1 the step forwards meets the file address at 2 again, passes it and wraps to 0.
    ASSERT_TRUE(Call("onClickBannerChange", {1}));
    EXPECT_EQ(shop->GetBannerIndex(), 0) << "after the last comes the first";
    EXPECT_EQ(shop->GetBannerUrl(), "https://shop.quillmarsh.test/a");
    GameWebView* view = GameWebViewManager::GetInstance().FindWebView(shop->GetBannerPageId());
    ASSERT_TRUE(view && view->GetWebView());
    // Sets the loading state by hand, so that the test does not depend on a real page load.
    WebCore::Testing::SetLoading(*view->GetWebView(), true);
    ASSERT_TRUE(Call("onClickBannerChange", {1}));
    EXPECT_EQ(shop->GetBannerIndex(), 0) << "no change while the page loads";
    WebCore::Testing::SetLoading(*view->GetWebView(), false);
    ASSERT_TRUE(Call("onClickBannerChange", {1}));
    EXPECT_EQ(shop->GetBannerUrl(), "https://shop.quillmarsh.test/b");
    // The id is kept before the callbacks are unregistered, as the lookup afterwards needs it to
    // prove that the view is gone.
    const int32_t id = shop->GetBannerPageId();
    shop->UnregisterCallbacks();
    EXPECT_EQ(GameWebViewManager::GetInstance().FindWebView(id), nullptr) << "the movie's unload lets the page go";
    EXPECT_TRUE(shop->GetBannerUrl().empty()) << "and its address, so that a new page loads it again";
    IWebPageHost::Install(nullptr);
}

// The step is a number handed over by the movie, so its extremes must not overflow the index. The
// cases also check that a page of another host never becomes the current one.
TEST_F(CashShopBuyingTest, TheBannerStepFromTheMovieIsCountedWithoutOverflowAndNoRefusedPageIsOnShow)
{
    WebPageHost pages;
    IWebPageHost::Install(&pages);
    CGeneral::GetInstance()->m_strShopHosts = "shop.quillmarsh.test";
    const STCashBannerInfo a{.text = "https://shop.quillmarsh.test/a", .values = {5, 0, 10, 11}};
    const STCashBannerInfo b{.text = "https://shop.quillmarsh.test/b", .values = {5, 0, 10, 11}};
    const STCashBannerInfo foreign{.text = "https://elsewhere.test/c", .values = {5, 0, 10, 11}};
    struct Case
    {
        const char* name;
        std::vector<STCashBannerInfo> banners;
        int32_t from;
        int32_t step;
        int32_t shown;
    };
    // A step past an end goes to the opposite end and is not reduced by remainder. 1 + INT32_MAX
    // is 2147483648, which modulo 3 would give 2, yet the first banner, 0, is expected; INT32_MIN
    // from 0 likewise leads to the last banner, 2.
    const Case cases[] = {
        {"the largest step from the second is past the end", {a, b, a}, 1, INT32_MAX, 0},
        {"the smallest step from the first is before it", {a, b, a}, 0, INT32_MIN, 2},
        {"a foreign page ahead is passed over forwards", {a, foreign, b}, 0, 1, 2},
        {"and backwards", {a, foreign, b}, 2, -1, 0},
        {"with only foreign pages nothing changes", {foreign, foreign}, 0, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        STCashBannerList list;
        list.banners = c.banners;
        shop->OnBannersLoaded(list);
        // The result is not checked here, because the last case starts on a page that is refused.
        // Its index stays 0 and its address must not appear.
        shop->ShowBanner(c.from);
        ASSERT_TRUE(Call("onClickBannerChange", {c.step}));
        EXPECT_EQ(shop->GetBannerIndex(), c.shown);
        EXPECT_NE(shop->GetBannerUrl(), foreign.text);
    }
    shop->UnregisterCallbacks();
    IWebPageHost::Install(nullptr);
}

// Follows the strip through opening, one turn of the rotation, closing and reopening. The web page
// holds the focus while the shop is open and must give it up on closing.
TEST_F(CashShopBuyingTest, OpeningTheShopShowsTheFirstBannerWithTheFocusWhichTheRotationTurnsAfterItsDuration)
{
    WebPageHost pages;
    IWebPageHost::Install(&pages);
    CGeneral::GetInstance()->m_strShopHosts = "shop.quillmarsh.test";
    IVTimer* timer = Vision::GetTimer();
    timer->SetTime(500.0f);
    STCashBannerList list;
    list.banners = {STCashBannerInfo{.text = "https://shop.quillmarsh.test/a", .values = {5, 0, 10, 11}},
                    STCashBannerInfo{.text = "https://shop.quillmarsh.test/b", .values = {5, 0, 10, 11}}};
    shop->OnBannersLoaded(list);
    // SetUp has already opened the shop, so it is closed and opened again to run the opening with
    // banners loaded.
    shop->SetVisible(false);
    shop->SetVisible(true);
    EXPECT_EQ(shop->GetBannerIndex(), 0);
    EXPECT_EQ(shop->GetBannerUrl(), "https://shop.quillmarsh.test/a") << "the first open shows the first banner";
    ASSERT_NE(shop->GetBannerPageId(), IWebPageHost::kNoPage);
    EXPECT_EQ(pages.GetFocusedPage(), shop->GetBannerPageId());
    EXPECT_EQ(LastOf("SetBannerChangeBtnVisible"), (std::vector<std::string>{"true"}));

    // The rotation is tested as if the play scene were running. The query is static and would
    // outlast this test, so it is cleared again below.
    CashShopUI_cl::SetPlaySceneQuery([] { return true; });
    // Stands for the end of a frame; passing it to the shop's handler runs one rotation check
    // without rendering.
    IVisCallbackDataObject_cl frame(&Vision::Callbacks.OnUpdateSceneFinished);
    timer->SetTime(504.0f);
    shop->OnHandleCallback(&frame);
    EXPECT_EQ(shop->GetBannerIndex(), 0) << "before its five seconds";
    // The banner was shown at 500 and lasts 5 seconds, its first value, so 505 is the first moment
    // at which it turns.
    timer->SetTime(505.0f);
    shop->OnHandleCallback(&frame);
    EXPECT_EQ(shop->GetBannerIndex(), 1);
    EXPECT_EQ(shop->GetBannerUrl(), "https://shop.quillmarsh.test/b");
    CashShopUI_cl::SetPlaySceneQuery(nullptr);

    shop->SetVisible(false);
    EXPECT_EQ(pages.GetFocusedPage(), IWebPageHost::kNoPage) << "the closed shop gives the focus back";
    shop->SetVisible(true);
    EXPECT_EQ(shop->GetBannerUrl(), "https://shop.quillmarsh.test/b") << "a later open keeps the banner on show";
    shop->UnregisterCallbacks();
    IWebPageHost::Install(nullptr);
}

// The message box belongs to the framework and outlives the shop's pop-ups. Closing the shop
// therefore empties the purchase list, so that a late yes finds nothing to send.
TEST_F(CashShopBuyingTest, ClosingTheShopClosesItsPopUpsAndAConfirmationStillUpBuysNothing)
{
    ASSERT_TRUE(Call("onClickCashShopItemBuy", {kGiftable}));
    ASSERT_TRUE(Call("onClickCashShopBuyPopupBtnBuy"));
    ASSERT_EQ(Box(), 45001);
    shop->SetVisible(false);
    EXPECT_EQ(LastOf("OpenBuyPopup"), (std::vector<std::string>{"false"}));
    EXPECT_EQ(LastOf("OpenGiftPopup"), (std::vector<std::string>{"false"}));
    EXPECT_TRUE(shop->Catalogue().GetPurchaseList().empty());
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(Sent(9, 33).empty());
}

// Product icons are looked up by product id, fashion icons by an id given as text. A text that is
// not a whole number in range must leave the tooltip empty instead of showing some other item.
TEST_F(CashShopBuyingTest, AProductsIconShowsItsItemTooltipAndAFashionIconWithABadIdShowsNone)
{
    ToolTip_cl* tooltip = FindDialog<ToolTip_cl>();
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(Call("onShopIconMouseOver", {kRingProduct}));
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindItem);
    ASSERT_TRUE(Call("onShopFashionIconMouseOut"));
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone);
    // A trailing letter, an empty text and a number too large for 32 bits.
    for (const char* id : {"12x", "", "99999999999"})
    {
        ASSERT_TRUE(Call("onShopFashionIconMouseOver", {1, id}));
        EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone) << id;
    }
    // A look bought in the session keeps the item of its look, as a loaded one does; a look that no item has
    // shows none.
    tb_Appearance itemless{};
    // An appearance that exists, though no item names it in linkedValue.
    itemless.id = kBuyLookId + 1;
    itemless.f2_3 = {0, 2};
    // ReplaceTable swaps the whole table, so the original look has to be put in again beside the
    // new one.
    tables.ReplaceTable("tb_Appearance", std::vector<tb_Appearance>{BuyRows().appearances.front(), itemless});
    shop->Catalogue().AddOwnedAppearance(STItemSerialShortInfo{.value = kBuyLookId});
    ASSERT_TRUE(Call("onShopFashionIconMouseOver", {1, "6001"}));
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindItem) << "the bought look's item";
    ASSERT_TRUE(Call("onShopFashionIconMouseOut"));
    shop->Catalogue().AddOwnedAppearance(STItemSerialShortInfo{.value = kBuyLookId + 1});
    ASSERT_TRUE(Call("onShopFashionIconMouseOver", {1, "6002"}));
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone) << "an owned look without its item row shows none";
}

// Contents are switched by index and the shop answers to 4 alone. Any other index, such as 3, is
// logged and changes nothing. Switching 4 off closes an open shop and also blocks later openings
// until it is switched on again.
TEST_F(CashShopBuyingTest, OnlyTheShopsOwnContentSwitchClosesIt)
{
    Testing::LogCapture& log = CaptureLog();
    shop->SetEnableContents(3, false);
    EXPECT_TRUE(shop->GetVisible());
    EXPECT_TRUE(log.Contains("CashShopUI_cl::SetEnableContents invalid index(3)"));
    shop->SetEnableContents(4, false);
    EXPECT_FALSE(shop->GetVisible());
    shop->SetVisible(true);
    EXPECT_FALSE(shop->GetVisible()) << "switched off, the shop does not open";
    shop->SetEnableContents(4, true);
    shop->SetVisible(true);
    EXPECT_TRUE(shop->GetVisible());
}
} // namespace
