// The cash shop over its shipped "cashshop" movie with a small catalogue of tb_CashShop rows: the catalogue's
// loading in parts, sale dates, pages and reload, the cart's checks and the cart sent as set 0 on every change,
// the frame's open before and after the movie's load, the saved sets and the fitting state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/OS/Testing.h"
#include "Platform/OS/TextConvert.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The item ids run on without a gap because CashShopRows derives a script's letter from the id
// modulo 26: 7100001 gives 25, so Z, and 7100002 gives 0, so A. Changing this id changes the icon
// name that the cart redraw test expects.
constexpr uint32_t kCashPlainItem = 7100001;
constexpr uint32_t kCashOtherClassLook = 7100002;
constexpr uint32_t kCashOwnedLook = 7100003;
constexpr uint32_t kCashNewLook = 7100004;
constexpr uint32_t kCashPackage = 7100005;
constexpr uint32_t kCashTop = 7100006;
constexpr uint32_t kCashHairInPackage = 7100007;
constexpr uint32_t kCashCoatInPackage = 7100008;
// Items the fitting tests put on: a second appearance type, an appearance outside the four slots, and gear of
// classes 1 and 2.
constexpr uint32_t kCashSecondTypeLook = 7100009;
// Its classification gives appearance slot 6, where the four looks of a fitting have the keys 0 to
// 3. It must still count as an appearance item by its type 19.
constexpr uint32_t kCashFarSlotLook = 7100010;
constexpr uint32_t kCashOwnCoat = 7100011;
constexpr uint32_t kCashOwnRing = 7100012;
constexpr uint32_t kCashOtherCoat = 7100013;
constexpr uint32_t kCashOwnHat = 7100014;
// Look ids must fit 16 bits, since the tests cast them to int16_t when they build the server's
// appearance records.
constexpr int32_t kCashOwnedLookId = 5001;
constexpr int32_t kCashNewLookId = 5002;
constexpr int32_t kCashPackageHairLookId = 5003;
// Classifications: plain goods, appearance items, packages and costume pieces.
constexpr uint32_t kCashPlainKind = 1;
// This kind and kCashHairKind share item type 19 and slot 1 and differ in their use kind. The
// shop's single looks have this one, and the hair inside the package has the other.
constexpr uint32_t kCashLookKind = 2;
constexpr uint32_t kCashPackageKind = 3;
constexpr uint32_t kCashPieceKind = 4;
constexpr uint32_t kCashHairKind = 5;
constexpr uint32_t kCashSecondTypeKind = 6;
constexpr uint32_t kCashFarSlotKind = 7;
// Products 101 to 150 of category 10 (sub 11), plain goods of payment kind 1.
constexpr int32_t kCashFirstPlain = 101;
// With the limited and the other-payment product, category 10 holds 41 + 2 = 43 goods, which is
// two full pages of twenty and a third with 3. The test of purchases left opens that third page,
// so a smaller count can move its product to another page.
constexpr int32_t kCashPlainCount = 41;
constexpr int32_t kCashOtherClassProduct = 201;
constexpr int32_t kCashOwnedProduct = 202;
constexpr int32_t kCashNewLookProduct = 203;
constexpr int32_t kCashOtherPaymentProduct = 301;
constexpr int32_t kCashLimitedProduct = 401;
constexpr int32_t kCashPackageProduct = 501;
constexpr int32_t kCashTopProduct = 502;

// The item id doubles as the script id, so CashScript rows are found under the same number. Class
// 0 means the item is for all classes, look 0 means it carries no look, and the cover mask has one
// character for each of thirteen body positions.
tb_Item CashItemRow(uint32_t id, uint32_t classify, uint8_t classId = 0, int32_t look = 0, const char16_t* cover = u"")
{
    tb_Item row{};
    row.id = id;
    row.Item_Classify = classify;
    row.Item_Script_ID = id;
    row.classId = classId;
    row.linkedValue = static_cast<uint32_t>(look);
    row.slotCoverMask = cover;
    return row;
}

// The slot goes into both kind and f6, so the two columns cannot disagree. It counts from 1, while
// the fitting's look maps count from 0: slot 1 turns up as key 0 and slot 2 as key 1.
tb_Item_Classify CashClassify(uint32_t id, uint8_t itemType, uint8_t useKind, uint8_t appearanceSlot = 0)
{
    tb_Item_Classify row{};
    row.id = id;
    row.itemType = itemType;
    row.useKind = useKind;
    row.kind = appearanceSlot;
    row.f6 = appearanceSlot;
    return row;
}

tb_item_script CashScript(uint32_t id, const std::u16string& name)
{
    tb_item_script row{};
    row.id = id;
    row.itemName = name;
    row.iconName = u"icon_" + name;
    return row;
}

// Every product made here points at the single billing row 1, so it has that row's amount and
// prices unless a server record brings its own. The defaults put it among the plain goods of
// category 10, sub category 11, with payment kind 1.
tb_CashShop CashProduct(uint32_t id, uint32_t itemId, uint8_t payment = 1, int16_t main = 10, int16_t sub = 11)
{
    tb_CashShop row{};
    row.id = id;
    row.f2_3 = {static_cast<uint16_t>(main), static_cast<uint16_t>(sub)};
    row.f4 = 1;
    row.itemId = itemId;
    row.f6_8 = {0, 1, 1};
    row.f9 = id;
    row.billingInfoId = 1;
    row.f17 = payment;
    return row;
}

// Builds the rows that the catalogue joins: an item leads to its classification and script, a
// product to its billing row, and a package to the items inside it. The ids have to agree across
// these tables, because a product is shown and checked through all of them.
Testing::CharacterTableRows CashShopRows()
{
    Testing::CharacterTableRows rows;
    // The masks decide what can be worn together. The package's coat covers positions 0 and 1 and
    // the top covers position 0, so those two collide. The player's own coat covers position 1 and
    // the hat position 2, so they can be worn side by side.
    rows.items = {CashItemRow(kCashPlainItem, kCashPlainKind),
                  CashItemRow(kCashOtherClassLook, kCashLookKind, 7, 4999),
                  CashItemRow(kCashOwnedLook, kCashLookKind, 0, kCashOwnedLookId),
                  CashItemRow(kCashNewLook, kCashLookKind, 0, kCashNewLookId),
                  CashItemRow(kCashPackage, kCashPackageKind),
                  CashItemRow(kCashTop, kCashPieceKind, 0, 0, u"1000000000000"),
                  CashItemRow(kCashHairInPackage, kCashHairKind, 0, kCashPackageHairLookId),
                  CashItemRow(kCashCoatInPackage, kCashPieceKind, 0, 0, u"1100000000000"),
                  CashItemRow(kCashSecondTypeLook, kCashSecondTypeKind, 0, 5005),
                  CashItemRow(kCashFarSlotLook, kCashFarSlotKind, 0, 5006),
                  CashItemRow(kCashOwnCoat, kCashPieceKind, 1, 0, u"0100000000000"),
                  CashItemRow(kCashOwnRing, kCashPlainKind, 1),
                  CashItemRow(kCashOtherCoat, kCashPieceKind, 2, 0, u"0100000000000"),
                  CashItemRow(kCashOwnHat, kCashPieceKind, 1, 0, u"0010000000000")};
    // The arguments are kind, item type, use kind and slot. Types 19 and 31 are the two appearance
    // types, type 22 is a costume piece, and the package is told from plain goods by its use kind
    // 53, since both have type 0.
    rows.classifications = {CashClassify(kCashPlainKind, 0, 2),      CashClassify(kCashLookKind, 19, 0, 1),
                            CashClassify(kCashPackageKind, 0, 53),   CashClassify(kCashPieceKind, 22, 1),
                            CashClassify(kCashHairKind, 19, 1, 1),   CashClassify(kCashSecondTypeKind, 31, 1, 2),
                            CashClassify(kCashFarSlotKind, 19, 1, 6)};
    // The ten ids are consecutive, so their remainders modulo 26 differ and no two goods share a
    // name. All the names begin with "Goods", which the search test relies on. The four items that
    // are only worn and not sold get no script.
    for (const uint32_t id : {kCashPlainItem, kCashOtherClassLook, kCashOwnedLook, kCashNewLook, kCashPackage, kCashTop,
                              kCashHairInPackage, kCashCoatInPackage, kCashSecondTypeLook, kCashFarSlotLook})
        rows.itemScripts.push_back(CashScript(id, u"Goods" + std::u16string(1, static_cast<char16_t>(u'A' + id % 26))));
    // The array holds runs of five, one value for each option, so the indexes 0, 5, 10 and 15 are
    // the item, the amount and the two prices of the first option. The tests see 30 as the amount
    // shown and 100 as the price added up.
    tb_CashBilling_Info billing{};
    billing.id = 1;
    billing.optionRuns[0] = kCashPlainItem;
    billing.optionRuns[5] = 30;
    billing.optionRuns[10] = 120;
    billing.optionRuns[15] = 100;
    rows.billings = {billing};
    // Only the first two places are filled. The hair brings a look and the coat brings a cover
    // mask, so trying on the package changes the tried look and also blocks body positions.
    tb_Item_Package package{};
    package.id = kCashPackage;
    package.itemIds[0] = static_cast<int32_t>(kCashHairInPackage);
    package.itemIds[1] = static_cast<int32_t>(kCashCoatInPackage);
    rows.itemPackages = {package};
    // Only the looks sold singly get an appearance row. The package's hair look 5003 and the look
    // 5005 have none, and the fitting tests still expect both as tried looks.
    for (const int32_t look : {kCashOwnedLookId, kCashNewLookId})
    {
        tb_Appearance appearance{};
        appearance.id = static_cast<uint32_t>(look);
        appearance.f2_3 = {0, 1};
        rows.appearances.push_back(appearance);
    }
    return rows;
}

// The parameter sets just the number of plain goods; seven fixed products follow. Sub category 11
// therefore holds plainCount + 2 goods, because the other-payment and the limited product use the
// default category too.
std::vector<tb_CashShop> CashCatalogueRows(int32_t plainCount)
{
    std::vector<tb_CashShop> rows;
    for (int32_t i = 0; i < plainCount; ++i)
        rows.push_back(CashProduct(static_cast<uint32_t>(kCashFirstPlain + i), kCashPlainItem));
    rows.push_back(CashProduct(kCashOtherClassProduct, kCashOtherClassLook, 1, 30, 31));
    rows.push_back(CashProduct(kCashOwnedProduct, kCashOwnedLook, 1, 30, 31));
    rows.push_back(CashProduct(kCashNewLookProduct, kCashNewLook, 1, 30, 31));
    rows.push_back(CashProduct(kCashOtherPaymentProduct, kCashPlainItem, 2));
    rows.push_back(CashProduct(kCashLimitedProduct, kCashPlainItem));
    rows.push_back(CashProduct(kCashPackageProduct, kCashPackage, 1, 20, 21));
    rows.push_back(CashProduct(kCashTopProduct, kCashTop, 1, 20, 21));
    return rows;
}

// The server's record of the limited product: limited (flag bit 5) to two purchases, on sale.
STCashProductInfo CashLimitedRecord()
{
    // The product also has a table row, so this record changes a product the client already knows.
    // Its option carries the amount 1, where the shared billing row says 30, with the same two
    // prices.
    STCashProductInfo record;
    record.productId = kCashLimitedProduct;
    record.onSale = 1;
    record.sortOrder = kCashLimitedProduct;
    record.flags = 0x20;
    record.limitCount = 2;
    record.items = {{static_cast<int32_t>(kCashPlainItem), 1, 120, 100}};
    return record;
}

class CashShopUITest : public Testing::DialogFixture<CashShopUI_cl>
{
protected:
    // The order matters: the base fixture makes the panel in which the shop is found, and the
    // texts must be in uiStrings before uiText.Load() reads them. The product rows are put in
    // before any test completes a catalogue load.
    void SetUp() override
    {
        DialogFixture::SetUp();
        tables.ReplaceTable("tb_CashShop", CashCatalogueRows(kCashPlainCount));
        uiStrings[45117] = u"Not bought: {0}";
        uiStrings[45015] = u"Featured";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        shop = panel->Find<CashShopUI_cl>();
        ASSERT_NE(shop, nullptr);
        player.Status().Wallet().SetCash(1000);
    }
    // GoogleTest runs this even after a failed assertion in SetUp, so the shop may not have been
    // found yet and its pointer can still be null.
    void TearDown() override
    {
        // The preview scene lets go of the fitting model before the object manager deletes it.
        if (shop) shop->SetVisible(false);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Brings the catalogue to its usual state: one last part with the limited product's record,
    // then the purchase counts with 1 of its 2 purchases used. The other products come from the
    // table rows, as the list does not name them.
    void LoadCatalogue()
    {
        STCashProductList list;
        list.products = {CashLimitedRecord()};
        shop->OnCashItemsLoaded(list, true);
        STCashBuyCountInfo counts;
        counts.entries = {{kCashLimitedProduct, 1, 0}};
        shop->OnBuyCounts(counts);
    }
    // The first open comes before the movie is there and is kept until it has loaded, which takes
    // the two rounds of pumping. Without them the movie calls that a test makes or counts would
    // have no movie to reach.
    void OpenLoaded()
    {
        shop->SetVisible(true);
        PumpAndUpdate();
        PumpAndUpdate();
    }
    // Goes in through the movie's external call, the way a click in the movie does, so a test
    // covers the shop's handler as well as the catalogue behind it.
    bool Call(const char* name, std::vector<ScaleformScriptArg> args = {})
    {
        return shop->GetMovieValue(CashShopUI_cl::kRootClip).GetMovie()->CallExternal(name, std::move(args));
    }
    // Reading takes the messages away, so a call whose result is ignored serves to drop everything
    // sent so far. SentCarts reads through this too, and a second call therefore sees only what
    // was sent in between.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // The product ids of each cart record (9,35) sent, with its set number first.
    std::vector<std::vector<int32_t>> SentCarts()
    {
        std::vector<std::vector<int32_t>> carts;
        for (const Testing::PeerMessage& message : Sent())
        {
            if (message.Main() != 9 || message.Sub() != 35) continue;
            // The fields must be read in the order they were written: one byte for the set number,
            // the name, then twenty ids of 32 bits. The name is read and dropped, because the ids
            // start behind it.
            Testing::PeerReader reader = message.Reader();
            std::vector<int32_t> cart{reader.U8()};
            reader.WStr();
            for (int i = 0; i < 20; ++i)
                cart.push_back(static_cast<int32_t>(reader.U32()));
            carts.push_back(cart);
        }
        return carts;
    }
    // Gives an expected cart the shape SentCarts returns: set number 0, the ids, then zeros up to
    // 1 + 20 = 21 values. Cart({101}) is 0, 101 and nineteen zeros, so comparing also proves that
    // the unused places are sent as zero.
    static std::vector<int32_t> Cart(std::vector<int32_t> ids)
    {
        std::vector<int32_t> cart{0};
        cart.insert(cart.end(), ids.begin(), ids.end());
        cart.resize(21, 0);
        return cart;
    }

    // Members are built in the order they are declared, so the table rows exist before the object
    // manager and the player, and the manager exists before MakeLocalPlayer uses it. Keep this
    // order when adding members.
    const Testing::CharacterTables tables{CashShopRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CashShopUI_cl* shop = nullptr;
};

// The server may split the list. A part that is not the last is only collected, and no product can
// be looked up until the last part comes, even if that part is empty.
TEST_F(CashShopUITest, ALoadWithoutTheLastPartChangesNothingAndTheNextPartAppliesBoth)
{
    STCashProductList first;
    first.products = {CashLimitedRecord()};
    shop->OnCashItemsLoaded(first, false);
    EXPECT_FALSE(shop->Catalogue().IsLoaded());
    EXPECT_EQ(shop->Catalogue().GetCashItem(kCashFirstPlain), nullptr);
    shop->OnCashItemsLoaded({}, true);
    ASSERT_TRUE(shop->Catalogue().IsLoaded());
    const CashItemInfo* limited = shop->Catalogue().GetCashItem(kCashLimitedProduct);
    ASSERT_NE(limited, nullptr);
    EXPECT_TRUE(limited->bBuyLimited) << "the first part's record was kept for the last";
    EXPECT_EQ(limited->nBuyLimitCount, 2);
    STCashProductList badged;
    // The flags are bits: 0x09 sets bits 0 and 3, and the two expectations below read them back as
    // a badge and as giftable. The product is in the table already, so this also shows a later
    // complete load changing a known product.
    badged.products = {STCashProductInfo{.productId = kCashFirstPlain, .onSale = 1, .flags = 0x09}};
    shop->OnCashItemsLoaded(badged, true);
    EXPECT_TRUE(shop->Catalogue().GetCashItem(kCashFirstPlain)->bBadge1);
    EXPECT_TRUE(shop->Catalogue().GetCashItem(kCashFirstPlain)->bGiftable);
}

// A date needs all six fields, but they may have a single digit. A month of 13 or an hour of 24 is
// refused, while a day past the end of its month rolls over. A refused date does not remove its
// product.
TEST_F(CashShopUITest, SaleDatesAreReadAsLocalTimesAndABadOneIsNamedInTheLog)
{
    OS::Testing::SetWallClockSeconds(0);
    struct Case
    {
        const char16_t* text;
        bool valid;
        int64_t seconds;
    };
    // The expected seconds equal those of UTC, so the local zone has no offset here. 1451977380 is
    // 16805 days and 25380 seconds, which is 5 January 2016 at 07:03:00.
    const Case cases[] = {
        {u"2016-02-30 00:00:00", true, 1456790400}, // rolls over into 1 March
        {u"2016-1-5 7:3:0", true, 1451977380},      {u"2016-01-05", false, 0},
        {u"2016-13-01 00:00:00", false, 0},         {u"2016-01-05 24:00:00", false, 0},
        {u"1970-01-05 00:00:00", false, 0},         {u"9999-12-31 23:59:59", true, 253402300799},
        {u"70000-01-01 00:00:00", false, 0}, // past the years a local time holds
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(OS::Utf16ToUtf8(c.text));
        // Starts at -1 so that the refused cases prove something: they expect 0, which means the
        // parser writes the result on failure too instead of leaving the caller's value.
        int64_t seconds = -1;
        EXPECT_EQ(CashItemCatalogue::ParseSaleDate(c.text, seconds), c.valid);
        EXPECT_EQ(seconds, c.seconds);
    }
    // The first row is marked as sold for a limited period, so its two dates get read. The start
    // lacks its time and the end has the hour 24, and the log must quote both texts as they stand
    // in the table.
    std::vector<tb_CashShop> rows = CashCatalogueRows(1);
    rows[0].limitedPeriod = 1;
    rows[0].saleStart = u"2016-01-05";
    rows[0].saleEnd = u"2016-01-05 24:00:00";
    tables.ReplaceTable("tb_CashShop", rows);
    // The capture has to begin before the load, as the messages are written while the rows are
    // read.
    Testing::LogCapture& log = CaptureLog();
    shop->OnCashItemsLoaded({}, true);
    EXPECT_TRUE(log.Contains("Cash Item Limit Start Date(2016-01-05) error. Correct type => YYYY-MM-DD hh:mm:ss"));
    EXPECT_TRUE(log.Contains("Cash Item Limit End Date(2016-01-05 24:00:00) error. Correct type => YYYY-MM-DD hh:mm:ss"));
    ASSERT_NE(shop->Catalogue().GetCashItem(kCashFirstPlain), nullptr) << "the row is still loaded";
}

TEST_F(CashShopUITest, ListsArePagesOfTwentyAndAReloadLeavesTheCartValid)
{
    // The limited product and the other payment's product are goods of the same sub category too.
    for (const auto& [plain, pages] : {std::pair{38, 2}, std::pair{39, 3}})
    {
        // 38 plain goods make 40 in the sub category, exactly two full pages, and 39 make 41,
        // which opens a third page with one product. The pair catches a page count that is off by
        // one at a full page.
        SCOPED_TRACE(plain + 2);
        tables.ReplaceTable("tb_CashShop", CashCatalogueRows(plain));
        shop->OnCashItemsLoaded({}, true);
        // The list is built anew after each load, since a load replaces the products that an older
        // list points to.
        shop->Catalogue().BuildItemList(0, 10, 11, nullptr);
        EXPECT_EQ(shop->Catalogue().GetItemPageCount(), pages);
        EXPECT_EQ(shop->Catalogue().GetItemPage(-3).size(), 20u) << "a negative page is the first";
        EXPECT_EQ(shop->Catalogue().GetItemPage(pages - 1).size(), plain == 38 ? 20u : 1u);
        // Pages count from 0, so the page count itself is the first index past the end. It gives
        // an empty page, whereas a negative index falls back to the first one.
        EXPECT_TRUE(shop->Catalogue().GetItemPage(pages).empty());
    }
    ASSERT_EQ(shop->Catalogue().AddToCart(kCashFirstPlain), CashShopCheck::kAccepted);
    // The reload makes the products again, so the cart must find its product by id. Comparing the
    // pointer with a fresh lookup would show a cart that still holds the old address.
    shop->OnCashItemsLoaded({}, true);
    const std::vector<const CashItemInfo*> cart = shop->Catalogue().GetCart();
    ASSERT_EQ(cart.size(), 1u);
    EXPECT_EQ(cart[0], shop->Catalogue().GetCashItem(kCashFirstPlain)) << "the cart finds the reloaded product";
    EXPECT_EQ(cart[0]->nProductId, kCashFirstPlain);
}

TEST_F(CashShopUITest, TheCartRefusesByItsRulesAndEveryChangeStoresTheCartAsSetZero)
{
    LoadCatalogue();
    // The player owns look 5001 from here on. It must be known before the cases run, because the
    // cart refuses a look by comparing it with the owned ones.
    shop->OnAppearanceLoaded(STItemAppearanceInfo{{{static_cast<int16_t>(kCashOwnedLookId), 0}}});
    OpenLoaded();
    struct Case
    {
        const char* what;
        int32_t product;
        CashShopCheckResult result;
    };
    // The cases share one cart and depend on their order. The new look must be in before its
    // second try, and it sets the cart's payment kind to 1, which refuses the product of kind 2.
    // The limited product goes in once, as 1 bought + 1 in the cart reaches its limit of 2.
    const Case cases[] = {
        {"another class's look", kCashOtherClassProduct, CashShopCheck::kOtherClass},
        {"an owned look", kCashOwnedProduct, CashShopCheck::kAppearanceOwned},
        {"a new look", kCashNewLookProduct, CashShopCheck::kAccepted},
        {"the same look twice", kCashNewLookProduct, CashShopCheck::kAppearanceInCart},
        {"another payment kind", kCashOtherPaymentProduct, CashShopCheck::kOtherPayment},
        {"limited to 2 with 1 bought", kCashLimitedProduct, CashShopCheck::kAccepted},
        {"the limit reached", kCashLimitedProduct, CashShopCheck::kBuyLimit},
        {"an unknown product", 999, CashShopCheck::kUnknownOrNotOnSale},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shop->Catalogue().AddToCart(c.product), c.result);
    }
    // The cases left two products in the cart, and these six fill it to its eight places. The
    // unknown id 999 now gets "cart full" instead of "unknown", which shows that the capacity is
    // checked before the product is looked up.
    for (int32_t i = 0; i < 6; ++i)
        ASSERT_EQ(shop->Catalogue().AddToCart(kCashFirstPlain + i), CashShopCheck::kAccepted);
    EXPECT_EQ(shop->Catalogue().AddToCart(999), CashShopCheck::kCartFull) << "the ninth, even unknown";
    shop->Catalogue().ClearCart();
    // Drops the messages of the steps above, so that the comparison below sees only those of the
    // five movie calls.
    Sent();

    // Five calls give four records: 101; then 101 and 102; then 102 alone after the product at
    // index 0 is removed; then an empty cart. The product of the other payment kind changes
    // nothing, so no record is sent for it.
    ASSERT_TRUE(Call("onClickCashShopItemAddCart", {kCashFirstPlain}));
    ASSERT_TRUE(Call("onClickCashShopItemAddCart", {kCashOtherPaymentProduct}));
    ASSERT_TRUE(Call("onClickCashShopItemAddCart", {kCashFirstPlain + 1}));
    ASSERT_TRUE(Call("onClickCashShopRemoveCartItem", {0}));
    ASSERT_TRUE(Call("onClickCashShoponBtnClearCart"));
    EXPECT_EQ(SentCarts(), (std::vector<std::vector<int32_t>>{Cart({kCashFirstPlain}), Cart({kCashFirstPlain, kCashFirstPlain + 1}),
                                                               Cart({kCashFirstPlain + 1}), Cart({})}))
        << "the refused product sends nothing";
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "ClearCart").size() >= 1, true) << "clearing empties the movie's cart";
}

// An open without a loaded movie is remembered and finished when the movie arrives. The shop
// counts as visible at once, and a second open in the meantime must not show the panel twice.
TEST_F(CashShopUITest, AFirstOpenBeforeTheMovieFinishesAfterTheLoadAndAsksForTheCatalogueUntilItIsThere)
{
    Sent();
    shop->SetVisible(true);
    EXPECT_FALSE(shop->HasFlashRoot());
    EXPECT_TRUE(shop->GetVisible());
    shop->SetVisible(true);
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(shop->HasFlashRoot()) << "the reserved open loads the movie";
    EXPECT_TRUE(shop->IsMovieInitialized());
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "ShowPanel"), (std::vector<std::vector<std::string>>{{"true"}}))
        << "shown once, without a second click";
    shop->SetVisible(false);
    LoadCatalogue();
    shop->SetVisible(true);
    shop->SetVisible(false);
    // Message (9,32) asks for the catalogue. The test opens or closes the shop five times, and
    // just two of these may ask: once the catalogue is complete, opening and closing send no more
    // requests.
    size_t loads = 0;
    for (const Testing::PeerMessage& message : Sent())
        loads += message.Main() == 9 && message.Sub() == 32 ? 1 : 0;
    EXPECT_EQ(loads, 2u) << "the open and the close before the catalogue, none after";
}

// The server answers a stored cart by sending it back. That echo is drawn but must not be stored
// again, or the client and the server would answer each other without end.
TEST_F(CashShopUITest, TheServersCartRedrawsTheCartAndAPurchaseReplyStoresItAgain)
{
    LoadCatalogue();
    OpenLoaded();
    ASSERT_TRUE(Call("onClickCashShopItemAddCart", {kCashFirstPlain}));
    Sent();
    shop->OnCostumeSetStored(STCashSetInfo{.setIndex = 0, .goods = {kCashFirstPlain}});
    ASSERT_EQ(shop->Catalogue().GetCart().size(), 1u);
    // The icon name follows from the item id: 7100001 modulo 26 is 25, the letter Z, so the
    // script's icon is icon_GoodsZ and the movie gets it with the .png ending.
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "AddCart").back(), (std::vector<std::string>{"101", "icon_GoodsZ.png"}))
        << "the server's echo redraws the cart";
    // The product goes straight onto the purchase list, as when one product is bought by itself.
    // The reply then leaves the cart alone and stores it once more, and that is the one record
    // expected after the messages were dropped above.
    shop->Catalogue().AddToPurchaseList(kCashFirstPlain);
    shop->OnBuyResult({}, false);
    EXPECT_EQ(shop->Catalogue().GetCart().size(), 1u) << "a single purchase keeps the cart";
    EXPECT_EQ(SentCarts(), (std::vector<std::vector<int32_t>>{Cart({kCashFirstPlain})}));
}

// Set 0 is the cart and the sets 1 to 6 are the saved costumes, so the costume list has six
// entries even when the server sends none of them. Set number n stands at index n - 1.
TEST_F(CashShopUITest, ASetListWithOnlyTheCartGivesSixEmptySetsAndUnknownProductsAreLeftOut)
{
    shop->OnCostumeSetsLoaded(STCashSetList{{STCashSetInfo{.setIndex = 0, .goods = {kCashFirstPlain}}}});
    EXPECT_EQ(shop->Catalogue().GetCostumeSets().size(), 6u);
    EXPECT_TRUE(shop->Catalogue().GetCart().empty()) << "before the catalogue the cart shows nothing";
    LoadCatalogue();
    ASSERT_EQ(shop->Catalogue().GetCart().size(), 1u) << "and its product once the catalogue is there";

    STCashSetInfo set{.setIndex = 3, .setName = u"Rain"};
    // The first seven places get the products 101 to 107, and the next three the ids 907 to 909,
    // which no product has.
    for (int32_t i = 0; i < 10; ++i)
        set.goods[static_cast<size_t>(i)] = i < 7 ? kCashFirstPlain + i : 900 + i;
    // Product 121 exists, so only its place keeps it out: a costume set reads the first ten places
    // of the record, and index 12 lies behind them. That leaves 10 - 3 = 7 items.
    set.goods[12] = kCashFirstPlain + 20;
    shop->OnCostumeSetStored(set);
    const std::vector<CostumeSet> sets = shop->Catalogue().GetCostumeSets();
    ASSERT_EQ(sets.size(), 6u);
    EXPECT_EQ(sets[2].strName, u"Rain");
    EXPECT_EQ(sets[2].aItems.size(), 7u) << "three unknown ids, and nothing past the tenth";
}

// Worn products are kept as whole products, separately for each class number. A collision with one
// piece of a package therefore removes the package with everything it brought, including parts
// that cover nothing.
TEST_F(CashShopUITest, ATopOverACoveringPackageTakesTheWholePackageOffAndAnotherClassChangesNothing)
{
    LoadCatalogue();
    CashItemCatalogue& catalogue = shop->Catalogue();
    catalogue.TryOnCashItem(0, kCashPackageProduct);
    ASSERT_EQ(catalogue.Fitting(0).aWornProducts, (std::vector<int32_t>{kCashPackageProduct}));
    EXPECT_EQ(catalogue.Fitting(0).mapTriedLook[0], kCashPackageHairLookId);
    // The top covers position 0, which the package's coat covers as well. The hair does not
    // collide with the top but leaves with its package, so the tried look under key 0 goes back to
    // 0.
    catalogue.TryOnCashItem(0, kCashTopProduct);
    EXPECT_EQ(catalogue.Fitting(0).aWornProducts, (std::vector<int32_t>{kCashTopProduct}));
    EXPECT_EQ(catalogue.Fitting(0).mapTriedLook[0], 0) << "the package's hair went with it";
    catalogue.TryOnCashItem(3, kCashTopProduct);
    EXPECT_TRUE(catalogue.Fitting(3).aWornProducts.empty()) << "a product for all classes is not class 3's";
}
} // namespace

namespace
{
// Both orders put the player's class before the other classes, which follow by rising number. The
// load order places the goods for all classes in front, and the list order places them at the end.
TEST_F(CashShopUITest, ThePlayersOwnClassLeadsBothOrdersAndTheAllClassProductsGoFirstOrLast)
{
    // The comparison functions are static and take just two products, so they get the own class
    // from the local player. It must be set before sorting.
    player.SetClassId(3);
    std::vector<tb_Item> rows(4);
    std::vector<CashItemInfo> products(4);
    const uint8_t classes[] = {0, 3, 1, 5};
    for (size_t i = 0; i < 4; ++i)
    {
        rows[i].classId = classes[i];
        products[i].pItem = &rows[i];
        products[i].nProductId = static_cast<int32_t>(10 + i);
        // Equal sort orders keep this value from deciding, so the class alone gives the order in
        // the first two checks.
        products[i].nSortOrder = 7;
    }
    // The list is passed by value because sorting rearranges it. Both orders thus start from the
    // same sequence.
    const auto classesIn = [](std::vector<const CashItemInfo*> list, auto less)
    {
        std::sort(list.begin(), list.end(), less);
        std::vector<int32_t> order;
        for (const CashItemInfo* product : list)
            order.push_back(product->pItem->classId);
        return order;
    };
    const std::vector<const CashItemInfo*> list{&products[0], &products[1], &products[2], &products[3]};
    EXPECT_EQ(classesIn(list, &CashItemCatalogue::LoadOrderLess), (std::vector<int32_t>{0, 3, 1, 5}));
    EXPECT_EQ(classesIn(list, &CashItemCatalogue::ListOrderLess), (std::vector<int32_t>{3, 1, 5, 0}));
    // Both products now belong to all classes, so the class no longer separates them. The sort
    // order decides first, 2 before 10, and once both have 2 the product id does, 10 before 12.
    products[2].pItem = &rows[0];
    products[2].nSortOrder = 2;
    products[0].nSortOrder = 10;
    EXPECT_TRUE(CashItemCatalogue::ListOrderLess(&products[2], &products[0])) << "sort order 2 before 10";
    products[0].nSortOrder = 2;
    EXPECT_TRUE(CashItemCatalogue::ListOrderLess(&products[0], &products[2])) << "then the smaller product id";
}

// The selection is held as an index, so sorting the tabs has to move it along with its category.
// Category 10 starts at index 1 and ends at index 2, behind category 30 with its smaller order
// value. The entry with id 0 stays in front.
TEST_F(CashShopUITest, TheTabOrderSortsSubCategoriesAndCategoriesAndKeepsTheSelectionById)
{
    LoadCatalogue();
    OpenLoaded();
    STCashTabList tabs;
    tabs.tabs = {STCashTabInfo{.categoryId = 30, .order = 1}, STCashTabInfo{.categoryId = 10, .order = 5}};
    ASSERT_TRUE(Call("onClickCashShopBtnMainCategory", {1}));
    ASSERT_EQ(shop->Catalogue().GetCategories()[1].nCategoryId, 10);
    shop->OnTabOrder(tabs);
    std::vector<int32_t> ids;
    for (const CashCategory& category : shop->Catalogue().GetCategories())
        ids.push_back(category.nCategoryId);
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 30, 10, 20})) << "unlisted categories follow the listed ones";
    EXPECT_EQ(shop->GetMainCategory(), 2) << "category 10 stays selected at its new place";
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "ChangeCategory").back(), (std::vector<std::string>{"2", "0"}));
    // Counts every call to the movie, not one function, so any redraw caused by clicking the
    // selected tab again would show up.
    const size_t before = CallCount(CashShopUI_cl::kRootClip);
    ASSERT_TRUE(Call("onClickCashShopBtnMainCategory", {2}));
    EXPECT_EQ(CallCount(CashShopUI_cl::kRootClip), before) << "the selected tab again changes nothing";
}

TEST_F(CashShopUITest, ThePageShowsDaysLeftAndPurchasesLeftAndTheBuyCashTellsTheShortfall)
{
    // Whole days are counted and the rest is dropped: 90000 seconds are one day of 86400 and one
    // hour, so D-1.
    EXPECT_EQ(CashShopUI_cl::FormatRemainTime(90000), u"D-1");
    EXPECT_EQ(CashShopUI_cl::FormatRemainTime(0), u"D-0");
    LoadCatalogue();
    OpenLoaded();
    STCashBuyCountInfo counts;
    // Replaces the count of 1 from LoadCatalogue with 5, which is more than the limit of 2. The
    // number left must stop at 0.
    counts.entries = {{kCashLimitedProduct, 5, 0}};
    shop->OnBuyCounts(counts);
    ASSERT_TRUE(Call("onClickCashShopBtnMainCategory", {1}));
    // Pages count from 0, so this is the third page, with the last 3 of the category's 43 goods.
    // The limited product has the highest sort order among them and comes last.
    ASSERT_TRUE(Call("onClickCashShopNormalItemPage", {2}));
    const auto items = Calls(CashShopUI_cl::kRootClip, "AddNormalItem");
    const auto limited = std::find_if(items.begin(), items.end(), [](const std::vector<std::string>& call)
                                      { return call[0] == std::to_string(kCashLimitedProduct); });
    ASSERT_NE(limited, items.end());
    EXPECT_EQ((*limited)[10], "0") << "a limit of 2 with 5 bought leaves 0, not -3";
    // Two products at 100 each need 200. With 100 in the wallet 100 are missing, and the last
    // argument turns false. The purchase list accepts products of two payment kinds here, which
    // the cart would refuse.
    player.Status().Wallet().SetCash(100);
    shop->Catalogue().AddToPurchaseList(kCashFirstPlain);
    shop->Catalogue().AddToPurchaseList(kCashOtherPaymentProduct);
    shop->SetBuyCash();
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "SetBuyCash").back(), (std::vector<std::string>{"100", "200", "100", "false"}));
}

// A position sent by the movie is clamped to the list, so 99 selects the last entry and -3 the
// first. The frame handler does its work only while the shop is open.
TEST_F(CashShopUITest, TheClassDropDownClampsItsPositionAndTheClosedShopDoesNoFrameWork)
{
    player.SetClassId(1);
    LoadCatalogue();
    OpenLoaded();
    ASSERT_FALSE(shop->GetClassDropdown().empty());
    ASSERT_TRUE(Call("onClassDropdownMenuChange", {99}));
    EXPECT_EQ(shop->GetClassFilter(), shop->GetClassDropdown().back());
    ASSERT_TRUE(Call("onClassDropdownMenuChange", {-3}));
    EXPECT_EQ(shop->GetClassFilter(), shop->GetClassDropdown().front());
    EXPECT_EQ(shop->GetPreviewClass(), player.GetClassId()) << "the all-classes entry shows the player's own class";

    CashShopUI_cl::SetPlaySceneQuery([] { return true; });
    // The movie's button is set to disabled while the shop has no cool-down running, so the two
    // states differ and the next frame of the open shop must send one change. If they agreed, the
    // handler would have nothing to tell.
    shop->GetMovieValue(CashShopUI_cl::kRootClip).SetMember("btnRefreshCash.enabled", VScaleformValue(false));
    shop->SetVisible(false);
    IVisCallbackDataObject_cl frame(&Vision::Callbacks.OnUpdateSceneFinished);
    shop->OnHandleCallback(&frame);
    EXPECT_TRUE(Calls(CashShopUI_cl::kRootClip, "SetEnableBtnRefreshCash").empty()) << "closed, no frame work";
    // The same frame is handed in again, now with the shop open: the first pass tells the movie
    // "true", and the next one finds the button already enabled and stays silent.
    shop->SetVisible(true);
    shop->OnHandleCallback(&frame);
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "SetEnableBtnRefreshCash"), (std::vector<std::vector<std::string>>{{"true"}}))
        << "open, the button follows its cool-down, told only on a change";
    shop->OnHandleCallback(&frame);
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "SetEnableBtnRefreshCash").size(), 1u);
    // The query is static and outlives this test, so it has to be taken back or later tests would
    // run with it.
    CashShopUI_cl::SetPlaySceneQuery(nullptr);
}
} // namespace

namespace
{
TEST_F(CashShopUITest, TheBuyPopUpWithoutFriendsOffersOnlyItsFirstTextAndASetShowsItsAmountWithItsUnit)
{
    // New texts take effect only through another uiText.Load(). The unit's text brings its own
    // leading space, because the amount and the unit are joined without one.
    uiStrings[45048] = u"(no one)";
    uiStrings[45030] = u" days";
    uiText.Load();
    LoadCatalogue();
    OpenLoaded();
    shop->OpenBuyPopup(true);
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "SetBuyPopupFriendList").back(), (std::vector<std::string>{"(no one)"}));
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "OpenBuyPopup").back(), (std::vector<std::string>{"true"}));
    shop->OnCostumeSetsLoaded(STCashSetList{{STCashSetInfo{.setIndex = 0}, STCashSetInfo{.setIndex = 1, .setName = u"Rain", .goods = {kCashFirstPlain}}}});
    // The argument is an index into the six costume sets, so 0 means set number 1, the one named
    // Rain. The valid indexes are 0 to 5, and 6 adds no item.
    shop->SetManagePopupItems(0);
    const auto added = Calls(CashShopUI_cl::kRootClip, "SetManagePopup_AddItem");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0][3], "30 days") << "the amount of the first option, then the day unit's text";
    EXPECT_EQ(added[0][9], "false") << "goods that are neither worn nor an appearance collect nothing to buy";
    const size_t before = Calls(CashShopUI_cl::kRootClip, "SetManagePopup_AddItem").size();
    shop->SetManagePopupItems(6);
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "SetManagePopup_AddItem").size(), before) << "an index past the sets";
}

} // namespace

namespace
{
// A search needs at least two letters, and "Go" matches the names of all goods here. It looks
// beyond the selected category: the table has 48 products in all, so at twenty to a page there can
// be no more than three pages.
TEST_F(CashShopUITest, ASearchOfTwoLettersFiltersAllCategoriesUnlessAnImeEnterMadeTheCall)
{
    LoadCatalogue();
    OpenLoaded();
    ASSERT_TRUE(Call("onClickCashShopBtnSearch", {"G"}));
    EXPECT_FALSE(shop->IsSearchMode()) << "one letter is refused";
    // Makes the shop ignore the next search call and only that one. The Enter that ends an input
    // method's composition would otherwise start a search, so the same text has to be sent again
    // below.
    shop->ClearSearchReady();
    ASSERT_TRUE(Call("onClickCashShopBtnSearch", {"Go"}));
    EXPECT_FALSE(shop->IsSearchMode()) << "the composition's Enter searches nothing";
    ASSERT_TRUE(Call("onClickCashShopBtnSearch", {"Go"}));
    EXPECT_TRUE(shop->IsSearchMode());
    EXPECT_EQ(shop->Catalogue().GetItemPageCount(), 3) << "the goods of both categories";
    ASSERT_TRUE(Call("onClickCashShopBtnSearch", {""}));
    EXPECT_FALSE(shop->IsSearchMode()) << "an empty text leaves the search";
}
} // namespace

namespace
{
// The server's cart arrives before the catalogue with an id this client does not sell and a product of another
// payment kind: once the catalogue is there the cart holds what its checks let in, so its capacity and the
// movie's indexes count only the products the movie shows.
TEST_F(CashShopUITest, AServersCartGoesThroughTheCartsChecksOnceTheCatalogueIsThere)
{
    STCashSetInfo cart{.setIndex = 0};
    // Eight ids arrive, as many as the cart can hold, but 999 is unknown and 301 has payment kind
    // 2 while the products before it have kind 1. Six products remain.
    const std::vector<int32_t> sent = {999,
                                       kCashFirstPlain,
                                       kCashFirstPlain + 1,
                                       kCashFirstPlain + 2,
                                       kCashFirstPlain + 3,
                                       kCashFirstPlain + 4,
                                       kCashFirstPlain + 5,
                                       kCashOtherPaymentProduct};
    std::copy(sent.begin(), sent.end(), cart.goods.begin());
    shop->OnCostumeSetsLoaded(
        STCashSetList{{cart, STCashSetInfo{.setIndex = 2, .setName = u"Rain", .goods = {998, kCashFirstPlain}}}});
    LoadCatalogue();
    std::vector<int32_t> ids;
    for (const CashItemInfo* product : shop->Catalogue().GetCart())
        ids.push_back(product->nProductId);
    EXPECT_EQ(ids, (std::vector<int32_t>{kCashFirstPlain, kCashFirstPlain + 1, kCashFirstPlain + 2, kCashFirstPlain + 3,
                                         kCashFirstPlain + 4, kCashFirstPlain + 5}))
        << "the unknown id and the other payment kind are left out";
    // Six products are held, so two more fit and the third is refused. Had the two rejected ids
    // kept their places, this first addition would already have met a full cart.
    EXPECT_EQ(shop->Catalogue().AddToCart(kCashFirstPlain + 6), CashShopCheck::kAccepted);
    EXPECT_EQ(shop->Catalogue().AddToCart(kCashFirstPlain + 7), CashShopCheck::kAccepted) << "eight shown, eight held";
    EXPECT_EQ(shop->Catalogue().AddToCart(kCashFirstPlain + 8), CashShopCheck::kCartFull);

    OpenLoaded();
    Sent();
    // The index counts the products shown. Index 0 is product 101, although the server's record
    // had the unknown 999 in that place, so 102 to 108 must remain.
    ASSERT_TRUE(Call("onClickCashShopRemoveCartItem", {0}));
    EXPECT_EQ(SentCarts(), (std::vector<std::vector<int32_t>>{
                               Cart({kCashFirstPlain + 1, kCashFirstPlain + 2, kCashFirstPlain + 3, kCashFirstPlain + 4,
                                     kCashFirstPlain + 5, kCashFirstPlain + 6, kCashFirstPlain + 7})}))
        << "the first shown product goes";
    const std::vector<CostumeSet> sets = shop->Catalogue().GetCostumeSets();
    // The set numbered 2 stands at index 1. It was sent as 998 and 101, and the unknown 998 leaves
    // no gap behind.
    ASSERT_EQ(sets.size(), 6u);
    ASSERT_EQ(sets[1].aItems.size(), 1u);
    EXPECT_EQ(sets[1].aItems[0]->nProductId, kCashFirstPlain);
}

// The shop is open when the server's cart and then the catalogue arrive: the movie's cart shows the saved
// products, with the cash they need, once the catalogue is complete.
TEST_F(CashShopUITest, ACartSavedBeforeTheCatalogueIsDrawnWhenTheCatalogueCompletesWhileTheShopIsOpen)
{
    OpenLoaded();
    STCashSetInfo cart{.setIndex = 0};
    cart.goods[0] = kCashFirstPlain;
    cart.goods[1] = kCashFirstPlain + 1;
    shop->OnCostumeSetsLoaded(STCashSetList{{cart}});
    // The count is taken before the catalogue arrives. Exactly two more calls mean that the cart
    // is drawn once, although LoadCatalogue hands in both the product list and the purchase
    // counts.
    const size_t before = Calls(CashShopUI_cl::kRootClip, "AddCart").size();
    LoadCatalogue();
    const auto added = Calls(CashShopUI_cl::kRootClip, "AddCart");
    ASSERT_EQ(added.size(), before + 2);
    EXPECT_EQ(added[before][0], std::to_string(kCashFirstPlain));
    EXPECT_EQ(added[before + 1][0], std::to_string(kCashFirstPlain + 1));
    EXPECT_NE(Calls(CashShopUI_cl::kRootClip, "SetNeedCash").back(), (std::vector<std::string>{"0"}));
}

// Choosing a look takes off the appearance items (type 19, whatever their slot) and the packages holding one;
// an item of the second appearance type stays on.
TEST_F(CashShopUITest, ChoosingALookTakesOffTheAppearanceItemsAndPackagesOnly)
{
    // The catalogue reads the product rows when it completes a load, so the two extra products
    // must be in the table before LoadCatalogue.
    std::vector<tb_CashShop> rows = CashCatalogueRows(1);
    rows.push_back(CashProduct(601, kCashSecondTypeLook, 1, 30, 31));
    rows.push_back(CashProduct(602, kCashFarSlotLook, 1, 30, 31));
    tables.ReplaceTable("tb_CashShop", rows);
    LoadCatalogue();
    CashItemCatalogue& catalogue = shop->Catalogue();
    for (const int32_t product : {kCashPackageProduct, 601, 602})
        catalogue.TryOnCashItem(0, product);
    // All three stay on together. The two single looks have no cover mask, so they collide neither
    // with the package's coat nor with each other.
    ASSERT_EQ(catalogue.Fitting(0).aWornProducts, (std::vector<int32_t>{kCashPackageProduct, 601, 602}));
    EXPECT_EQ(catalogue.Fitting(0).mapTriedLook[1], 5005);
    // Chooses look 5001 for class 0 under key 0. A chosen look is kept in its own map, apart from
    // the looks tried on through products, which is why 5005 can stay under key 1.
    catalogue.TryOnAppearance(0, 0, kCashOwnedLookId);
    EXPECT_EQ(catalogue.Fitting(0).aWornProducts, (std::vector<int32_t>{601})) << "the package and the type-19 item go";
    EXPECT_EQ(catalogue.Fitting(0).mapTriedLook[1], 5005) << "the second type's tried look stays";
    EXPECT_EQ(catalogue.Fitting(0).mapChosenLook[0], kCashOwnedLookId);
}

// A look bought in the session is listed with its item, as the looks loaded at the start are.
TEST_F(CashShopUITest, ABoughtLookKeepsTheItemOfItsLook)
{
    LoadCatalogue();
    // The server's message carries the look id and no item. The item has to be found from the
    // look: 5002 is the linked value of one item row, 7100004.
    shop->Catalogue().AddOwnedAppearance(STItemSerialShortInfo{static_cast<int16_t>(kCashNewLookId), 0});
    const OwnedAppearance* owned = shop->Catalogue().FindOwnedAppearance(kCashNewLookId);
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(owned->pItem, nullptr);
    EXPECT_EQ(owned->pItem->id, kCashNewLook);
}

// A missing unit text is "NoneStr", as every missing text of the shop's movie.
TEST_F(CashShopUITest, ASetsAmountWithoutItsUnitTextShowsNoneStr)
{
    LoadCatalogue();
    OpenLoaded();
    shop->OnCostumeSetsLoaded(STCashSetList{
        {STCashSetInfo{.setIndex = 0}, STCashSetInfo{.setIndex = 1, .setName = u"Rain", .goods = {kCashFirstPlain}}}});
    shop->SetManagePopupItems(0);
    const auto added = Calls(CashShopUI_cl::kRootClip, "SetManagePopup_AddItem");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0][3], "30NoneStr");
}

// The player's own class wears its worn gear and costumes of its class that are wearables; another class wears the
// creation clothes its character row names, in the outfit slots' order.
TEST_F(CashShopUITest, AResetDressesTheOwnClassInItsWornItemsAndAnotherInItsCreationClothes)
{
    player.SetClassId(1);
    EquipmentDialog_cl* equipment = panel->Find<EquipmentDialog_cl>();
    ASSERT_NE(equipment, nullptr);
    // The server ids are made distinct and not zero, for example 80011 for item 7100011, so worn
    // items can be told from creation clothes, which have 0. A failed ASSERT leaves just this
    // lambda, and the test continues after it.
    const auto wear = [equipment](int32_t container, int32_t position, uint32_t itemId)
    {
        STItemInfo item;
        item.itemId = static_cast<int32_t>(itemId);
        item.serverId = 80000 + itemId % 100;
        item.count = 1;
        ASSERT_TRUE(equipment->UpdateSlotItem(container, position, item));
    };
    // Class 2 gets a customising row whose four references all point at row 1 of their tables, so
    // those rows must exist as well. Class 3 gets none, which the last check needs.
    tb_Customize_Info info{};
    info.id = 2;
    info.hairId = info.skinId = info.eyesId = info.viewCostumeId = 1;
    tables.ReplaceTable("tb_Customize_Info", std::vector<tb_Customize_Info>{info});
    tb_Customize_Hair hair{};
    hair.id = 1;
    // The four look values 21 to 24 are all different, so the expected map shows which column
    // feeds which key: the hair row gives keys 0 and 1, the eyes key 2 and the skin key 3.
    hair.values2[0] = 21;
    hair.values4[0] = 22;
    tables.ReplaceTable("tb_Customize_Hair", std::vector<tb_Customize_Hair>{hair});
    tb_Customize_Eyes eyes{};
    eyes.id = 1;
    eyes.values2[0] = 23;
    tables.ReplaceTable("tb_Customize_Eyes", std::vector<tb_Customize_Eyes>{eyes});
    tb_Customize_Skin skin{};
    skin.id = 1;
    skin.values2[0] = 24;
    tables.ReplaceTable("tb_Customize_Skin", std::vector<tb_Customize_Skin>{skin});
    tb_Customize_View_Costume view{};
    view.id = 1;
    tables.ReplaceTable("tb_Customize_View_Costume", std::vector<tb_Customize_View_Costume>{view});
    tb_Character_Info mage{};
    // A class finds its character row at class number times kClassRowStep. That row names outfit 5
    // in its first place, and the outfit row below holds the creation clothes.
    mage.id = 2 * tb_Character_Info::kClassRowStep;
    mage.createClothIds[0] = 5;
    tables.ReplaceTable("tb_Character_Info", std::vector<tb_Character_Info>{mage});
    tb_Create_Cloth outfit{};
    outfit.id = 5;
    // The items differ from column to column so that the order of reading can be seen, and the
    // second id has no item row.
    outfit.itemIds = {kCashPlainItem, 7199999, kCashTop, kCashNewLook, kCashPackage};
    tables.ReplaceTable("tb_Create_Cloth", std::vector<tb_Create_Cloth>{outfit});
    // Worn after the last table reload: a worn slot keeps its item's table rows.
    wear(EquipmentDialog_cl::kGearContainer, 3, kCashOwnRing);
    // Each of the worn items tests one rule: the coat and the hat are class 1 wearables and stay,
    // the ring is no wearable, and the other coat belongs to class 2.
    wear(EquipmentDialog_cl::kGearContainer, 5, kCashOwnCoat);
    wear(EquipmentDialog_cl::kCostumeContainer, 0, kCashOtherCoat);
    wear(EquipmentDialog_cl::kCostumeContainer, 2, kCashOwnHat);
    LoadCatalogue();

    CashItemCatalogue& catalogue = shop->Catalogue();
    const auto worn = [&catalogue](int32_t classId)
    {
        std::vector<uint32_t> ids;
        for (const VUserInterfaceItem* slot : catalogue.Fitting(classId).aWornSlots)
            ids.push_back(static_cast<uint32_t>(slot->GetItem().itemId));
        return ids;
    };
    catalogue.ResetPreview(1);
    EXPECT_TRUE(catalogue.Fitting(1).bReset);
    EXPECT_EQ(worn(1), (std::vector<uint32_t>{kCashOwnCoat, kCashOwnHat}))
        << "gear before costumes; not the ring (no wearable) nor class 2's coat";
    catalogue.ResetPreview(2);
    EXPECT_TRUE(catalogue.Fitting(2).bReset);
    EXPECT_EQ(catalogue.Fitting(2).mapChosenLook, (std::map<int32_t, int32_t>{{0, 21}, {1, 22}, {2, 23}, {3, 24}}));
    // The creation clothes are taken as the row names them, without the check for wearables: a
    // plain item and a package are among them. The order of the slots comes from the outfit's
    // columns, not from the order of the ids.
    EXPECT_EQ(worn(2), (std::vector<uint32_t>{kCashPlainItem, kCashNewLook, kCashPackage, kCashTop}))
        << "columns 1, 4, 2, 5, 3; the unknown item of column 2 binds no slot";
    // These slots are made for the preview and belong to no item the player has, so their server
    // id is 0.
    for (const VUserInterfaceItem* slot : catalogue.Fitting(2).aWornSlots)
        EXPECT_EQ(slot->GetItem().serverId, 0);
    // Without a customising row the reset gives up: the state is not marked as reset and no slot
    // is filled.
    catalogue.ResetPreview(3);
    EXPECT_FALSE(catalogue.Fitting(3).bReset) << "a class without its customising row";
    EXPECT_TRUE(catalogue.Fitting(3).aWornSlots.empty());
}
} // namespace
