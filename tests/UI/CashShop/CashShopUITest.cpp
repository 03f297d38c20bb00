// The cash shop over its shipped "cashshop" movie with a small catalogue of tb_CashShop rows: the catalogue's
// loading in parts, sale dates, pages and reload, the cart's checks and the cart sent as set 0 on every change,
// the frame's open before and after the movie's load, the saved sets and the fitting state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "Platform/OS/Testing.h"
#include "Platform/OS/TextConvert.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr uint32_t kPlainItem = 7100001;
constexpr uint32_t kOtherClassLook = 7100002;
constexpr uint32_t kOwnedLook = 7100003;
constexpr uint32_t kNewLook = 7100004;
constexpr uint32_t kPackage = 7100005;
constexpr uint32_t kTop = 7100006;
constexpr uint32_t kHairInPackage = 7100007;
constexpr uint32_t kCoatInPackage = 7100008;
constexpr int32_t kOwnedLookId = 5001;
constexpr int32_t kNewLookId = 5002;
constexpr int32_t kPackageHairLookId = 5003;
// Classifications: plain goods, appearance items, packages and costume pieces.
constexpr uint32_t kPlainKind = 1;
constexpr uint32_t kLookKind = 2;
constexpr uint32_t kPackageKind = 3;
constexpr uint32_t kPieceKind = 4;
constexpr uint32_t kHairKind = 5;
// Products 101 to 150 of category 10 (sub 11), plain goods of payment kind 1.
constexpr int32_t kFirstPlain = 101;
constexpr int32_t kPlainCount = 41;
constexpr int32_t kOtherClassProduct = 201;
constexpr int32_t kOwnedProduct = 202;
constexpr int32_t kNewLookProduct = 203;
constexpr int32_t kOtherPaymentProduct = 301;
constexpr int32_t kLimitedProduct = 401;
constexpr int32_t kPackageProduct = 501;
constexpr int32_t kTopProduct = 502;

tb_Item ItemRow(uint32_t id, uint32_t classify, uint8_t classId = 0, int32_t look = 0, const char16_t* cover = u"")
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

tb_Item_Classify Classify(uint32_t id, uint8_t itemType, uint8_t useKind, uint8_t appearanceSlot = 0)
{
    tb_Item_Classify row{};
    row.id = id;
    row.itemType = itemType;
    row.useKind = useKind;
    row.kind = appearanceSlot;
    row.f6 = appearanceSlot;
    return row;
}

tb_item_script Script(uint32_t id, const std::u16string& name)
{
    tb_item_script row{};
    row.id = id;
    row.itemName = name;
    row.iconName = u"icon_" + name;
    return row;
}

tb_CashShop Product(uint32_t id, uint32_t itemId, uint8_t payment = 1, int16_t main = 10, int16_t sub = 11)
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

Testing::CharacterTableRows ShopRows()
{
    Testing::CharacterTableRows rows;
    rows.items = {ItemRow(kPlainItem, kPlainKind),
                  ItemRow(kOtherClassLook, kLookKind, 7, 4999),
                  ItemRow(kOwnedLook, kLookKind, 0, kOwnedLookId),
                  ItemRow(kNewLook, kLookKind, 0, kNewLookId),
                  ItemRow(kPackage, kPackageKind),
                  ItemRow(kTop, kPieceKind, 0, 0, u"1000000000000"),
                  ItemRow(kHairInPackage, kHairKind, 0, kPackageHairLookId),
                  ItemRow(kCoatInPackage, kPieceKind, 0, 0, u"1100000000000")};
    rows.classifications = {Classify(kPlainKind, 0, 2), Classify(kLookKind, 19, 0, 1), Classify(kPackageKind, 0, 53),
                            Classify(kPieceKind, 22, 1), Classify(kHairKind, 19, 1, 1)};
    for (const uint32_t id : {kPlainItem, kOtherClassLook, kOwnedLook, kNewLook, kPackage, kTop, kHairInPackage,
                              kCoatInPackage})
        rows.itemScripts.push_back(Script(id, u"Goods" + std::u16string(1, static_cast<char16_t>(u'A' + id % 26))));
    tb_CashBilling_Info billing{};
    billing.id = 1;
    billing.optionRuns[0] = kPlainItem;
    billing.optionRuns[5] = 30;
    billing.optionRuns[10] = 120;
    billing.optionRuns[15] = 100;
    rows.billings = {billing};
    tb_Item_Package package{};
    package.id = kPackage;
    package.itemIds[0] = static_cast<int32_t>(kHairInPackage);
    package.itemIds[1] = static_cast<int32_t>(kCoatInPackage);
    rows.itemPackages = {package};
    for (const int32_t look : {kOwnedLookId, kNewLookId})
    {
        tb_Appearance appearance{};
        appearance.id = static_cast<uint32_t>(look);
        appearance.f2_3 = {0, 1};
        rows.appearances.push_back(appearance);
    }
    return rows;
}

std::vector<tb_CashShop> CatalogueRows(int32_t plainCount)
{
    std::vector<tb_CashShop> rows;
    for (int32_t i = 0; i < plainCount; ++i)
        rows.push_back(Product(static_cast<uint32_t>(kFirstPlain + i), kPlainItem));
    rows.push_back(Product(kOtherClassProduct, kOtherClassLook, 1, 30, 31));
    rows.push_back(Product(kOwnedProduct, kOwnedLook, 1, 30, 31));
    rows.push_back(Product(kNewLookProduct, kNewLook, 1, 30, 31));
    rows.push_back(Product(kOtherPaymentProduct, kPlainItem, 2));
    rows.push_back(Product(kLimitedProduct, kPlainItem));
    rows.push_back(Product(kPackageProduct, kPackage, 1, 20, 21));
    rows.push_back(Product(kTopProduct, kTop, 1, 20, 21));
    return rows;
}

// The server's record of the limited product: limited (flag bit 5) to two purchases, on sale.
STCashProductInfo LimitedRecord()
{
    STCashProductInfo record;
    record.productId = kLimitedProduct;
    record.onSale = 1;
    record.sortOrder = kLimitedProduct;
    record.flags = 0x20;
    record.limitCount = 2;
    record.items = {{static_cast<int32_t>(kPlainItem), 1, 120, 100}};
    return record;
}

class CashShopUITest : public Testing::DialogFixture<CashShopUI_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        tables.ReplaceTable("tb_CashShop", CatalogueRows(kPlainCount));
        uiStrings[45117] = u"Not bought: {0}";
        uiStrings[45015] = u"Featured";
        uiText.Load();
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
        shop = panel->Find<CashShopUI_cl>();
        ASSERT_NE(shop, nullptr);
        player.Status().Wallet().SetCash(1000);
    }
    void TearDown() override
    {
        Testing::GiveBackSocket(socket);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        OS::Testing::UseSystemClocks();
        DialogFixture::TearDown();
    }
    void LoadCatalogue()
    {
        STCashProductList list;
        list.products = {LimitedRecord()};
        shop->OnCashItemsLoaded(list, true);
        STCashBuyCountInfo counts;
        counts.entries = {{kLimitedProduct, 1, 0}};
        shop->OnBuyCounts(counts);
    }
    void OpenLoaded()
    {
        shop->SetVisible(true);
        PumpAndUpdate();
        PumpAndUpdate();
    }
    bool Call(const char* name, std::vector<ScaleformScriptArg> args = {})
    {
        return shop->GetMovieValue(CashShopUI_cl::kRootClip).GetMovie()->CallExternal(name, std::move(args));
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, peer); }
    // The product ids of each cart record (9,35) sent, with its set number first.
    std::vector<std::vector<int32_t>> SentCarts()
    {
        std::vector<std::vector<int32_t>> carts;
        for (const Testing::PeerMessage& message : Sent())
        {
            if (message.Main() != 9 || message.Sub() != 35) continue;
            Testing::PeerReader reader = message.Reader();
            std::vector<int32_t> cart{reader.U8()};
            reader.WStr();
            for (int i = 0; i < 20; ++i)
                cart.push_back(static_cast<int32_t>(reader.U32()));
            carts.push_back(cart);
        }
        return carts;
    }
    static std::vector<int32_t> Cart(std::vector<int32_t> ids)
    {
        std::vector<int32_t> cart{0};
        cart.insert(cart.end(), ids.begin(), ids.end());
        cart.resize(21, 0);
        return cart;
    }

    const Testing::CharacterTables tables{ShopRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    Testing::ProtocolPeer peer;
    CashShopUI_cl* shop = nullptr;
};

TEST_F(CashShopUITest, ALoadWithoutTheLastPartChangesNothingAndTheNextPartAppliesBoth)
{
    STCashProductList first;
    first.products = {LimitedRecord()};
    shop->OnCashItemsLoaded(first, false);
    EXPECT_FALSE(shop->Catalogue().IsLoaded());
    EXPECT_EQ(shop->Catalogue().GetCashItem(kFirstPlain), nullptr);
    shop->OnCashItemsLoaded({}, true);
    ASSERT_TRUE(shop->Catalogue().IsLoaded());
    const CashItemInfo* limited = shop->Catalogue().GetCashItem(kLimitedProduct);
    ASSERT_NE(limited, nullptr);
    EXPECT_TRUE(limited->bBuyLimited) << "the first part's record was kept for the last";
    EXPECT_EQ(limited->nBuyLimitCount, 2);
}

TEST_F(CashShopUITest, SaleDatesAreReadAsLocalTimesAndABadOneIsNamedInTheLog)
{
    OS::Testing::SetWallClockSeconds(0);
    struct Case
    {
        const char16_t* text;
        bool valid;
        int64_t seconds;
    };
    const Case cases[] = {
        {u"2016-02-30 00:00:00", true, 1456790400}, // rolls over into 1 March
        {u"2016-1-5 7:3:0", true, 1451977380},
        {u"2016-01-05", false, 0},
        {u"2016-13-01 00:00:00", false, 0},
        {u"2016-01-05 24:00:00", false, 0},
        {u"1970-01-05 00:00:00", false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(OS::Utf16ToUtf8(c.text));
        int64_t seconds = -1;
        EXPECT_EQ(CashItemCatalogue::ParseSaleDate(c.text, seconds), c.valid);
        EXPECT_EQ(seconds, c.seconds);
    }
    std::vector<tb_CashShop> rows = CatalogueRows(1);
    rows[0].limitedPeriod = 1;
    rows[0].saleStart = u"2016-01-05";
    rows[0].saleEnd = u"2016-01-05 24:00:00";
    tables.ReplaceTable("tb_CashShop", rows);
    Testing::LogCapture log;
    shop->OnCashItemsLoaded({}, true);
    EXPECT_TRUE(log.Contains("Cash Item Limit Start Date(2016-01-05) error. Correct type => YYYY-MM-DD hh:mm:ss"));
    EXPECT_TRUE(log.Contains("Cash Item Limit End Date(2016-01-05 24:00:00) error. Correct type => YYYY-MM-DD hh:mm:ss"));
    ASSERT_NE(shop->Catalogue().GetCashItem(kFirstPlain), nullptr) << "the row is still loaded";
}

TEST_F(CashShopUITest, ListsArePagesOfTwentyAndAReloadLeavesTheCartValid)
{
    // The limited product and the other payment's product are goods of the same sub category too.
    for (const auto& [plain, pages] : {std::pair{38, 2}, std::pair{39, 3}})
    {
        SCOPED_TRACE(plain + 2);
        tables.ReplaceTable("tb_CashShop", CatalogueRows(plain));
        shop->OnCashItemsLoaded({}, true);
        shop->Catalogue().BuildItemList(0, 10, 11, nullptr);
        EXPECT_EQ(shop->Catalogue().GetItemPageCount(), pages);
        EXPECT_EQ(shop->Catalogue().GetItemPage(-3).size(), 20u) << "a negative page is the first";
        EXPECT_EQ(shop->Catalogue().GetItemPage(pages - 1).size(), plain == 38 ? 20u : 1u);
        EXPECT_TRUE(shop->Catalogue().GetItemPage(pages).empty());
    }
    ASSERT_EQ(shop->Catalogue().AddToCart(kFirstPlain), CashShopCheck::kAccepted);
    shop->OnCashItemsLoaded({}, true);
    const std::vector<const CashItemInfo*> cart = shop->Catalogue().GetCart();
    ASSERT_EQ(cart.size(), 1u);
    EXPECT_EQ(cart[0], shop->Catalogue().GetCashItem(kFirstPlain)) << "the cart finds the reloaded product";
    EXPECT_EQ(cart[0]->nProductId, kFirstPlain);
}

TEST_F(CashShopUITest, TheCartRefusesByItsRulesAndEveryChangeStoresTheCartAsSetZero)
{
    LoadCatalogue();
    shop->OnAppearanceLoaded(STItemAppearanceInfo{{{static_cast<int16_t>(kOwnedLookId), 0}}});
    OpenLoaded();
    struct Case
    {
        const char* what;
        int32_t product;
        CashShopCheckResult result;
    };
    const Case cases[] = {
        {"another class's look", kOtherClassProduct, CashShopCheck::kOtherClass},
        {"an owned look", kOwnedProduct, CashShopCheck::kAppearanceOwned},
        {"a new look", kNewLookProduct, CashShopCheck::kAccepted},
        {"the same look twice", kNewLookProduct, CashShopCheck::kAppearanceInCart},
        {"another payment kind", kOtherPaymentProduct, CashShopCheck::kOtherPayment},
        {"limited to 2 with 1 bought", kLimitedProduct, CashShopCheck::kAccepted},
        {"the limit reached", kLimitedProduct, CashShopCheck::kBuyLimit},
        {"an unknown product", 999, CashShopCheck::kUnknownOrNotOnSale},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shop->Catalogue().AddToCart(c.product), c.result);
    }
    for (int32_t i = 0; i < 6; ++i)
        ASSERT_EQ(shop->Catalogue().AddToCart(kFirstPlain + i), CashShopCheck::kAccepted);
    EXPECT_EQ(shop->Catalogue().AddToCart(999), CashShopCheck::kCartFull) << "the ninth, even unknown";
    shop->Catalogue().ClearCart();
    Sent();

    ASSERT_TRUE(Call("onClickCashShopItemAddCart", {kFirstPlain}));
    ASSERT_TRUE(Call("onClickCashShopItemAddCart", {kOtherPaymentProduct}));
    ASSERT_TRUE(Call("onClickCashShopItemAddCart", {kFirstPlain + 1}));
    ASSERT_TRUE(Call("onClickCashShopRemoveCartItem", {0}));
    ASSERT_TRUE(Call("onClickCashShoponBtnClearCart"));
    EXPECT_EQ(SentCarts(), (std::vector<std::vector<int32_t>>{Cart({kFirstPlain}), Cart({kFirstPlain, kFirstPlain + 1}),
                                                               Cart({kFirstPlain + 1}), Cart({})}))
        << "the refused product sends nothing";
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "ClearCart").size() >= 1, true) << "clearing empties the movie's cart";
}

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
    size_t loads = 0;
    for (const Testing::PeerMessage& message : Sent())
        loads += message.Main() == 9 && message.Sub() == 32 ? 1 : 0;
    EXPECT_EQ(loads, 2u) << "the open and the close before the catalogue, none after";
}

TEST_F(CashShopUITest, TheServersCartRedrawsTheCartAndAPurchaseReplyStoresItAgain)
{
    LoadCatalogue();
    OpenLoaded();
    ASSERT_TRUE(Call("onClickCashShopItemAddCart", {kFirstPlain}));
    Sent();
    shop->OnCostumeSetStored(STCashSetInfo{.setIndex = 0, .goods = {kFirstPlain}});
    ASSERT_EQ(shop->Catalogue().GetCart().size(), 1u);
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "AddCart").back(), (std::vector<std::string>{"101", "icon_GoodsZ.png"}))
        << "the server's echo redraws the cart";
    shop->Catalogue().AddToPurchaseList(kFirstPlain);
    shop->OnBuyResult({}, false);
    EXPECT_EQ(shop->Catalogue().GetCart().size(), 1u) << "a single purchase keeps the cart";
    EXPECT_EQ(SentCarts(), (std::vector<std::vector<int32_t>>{Cart({kFirstPlain})}));
}

TEST_F(CashShopUITest, ASetListWithOnlyTheCartGivesSixEmptySetsAndUnknownProductsAreLeftOut)
{
    shop->OnCostumeSetsLoaded(STCashSetList{{STCashSetInfo{.setIndex = 0, .goods = {kFirstPlain}}}});
    EXPECT_EQ(shop->Catalogue().GetCostumeSets().size(), 6u);
    EXPECT_TRUE(shop->Catalogue().GetCart().empty()) << "before the catalogue the cart shows nothing";
    LoadCatalogue();
    ASSERT_EQ(shop->Catalogue().GetCart().size(), 1u) << "and its product once the catalogue is there";

    STCashSetInfo set{.setIndex = 3, .setName = u"Rain"};
    for (int32_t i = 0; i < 10; ++i)
        set.goods[static_cast<size_t>(i)] = i < 7 ? kFirstPlain + i : 900 + i;
    set.goods[12] = kFirstPlain + 20;
    shop->OnCostumeSetStored(set);
    const std::vector<CostumeSet> sets = shop->Catalogue().GetCostumeSets();
    ASSERT_EQ(sets.size(), 6u);
    EXPECT_EQ(sets[2].strName, u"Rain");
    EXPECT_EQ(sets[2].aItems.size(), 7u) << "three unknown ids, and nothing past the tenth";
}

TEST_F(CashShopUITest, ATopOverACoveringPackageTakesTheWholePackageOffAndAnotherClassChangesNothing)
{
    LoadCatalogue();
    CashItemCatalogue& catalogue = shop->Catalogue();
    catalogue.TryOnCashItem(0, kPackageProduct);
    ASSERT_EQ(catalogue.Fitting(0).aWornProducts, (std::vector<int32_t>{kPackageProduct}));
    EXPECT_EQ(catalogue.Fitting(0).mapTriedLook[0], kPackageHairLookId);
    catalogue.TryOnCashItem(0, kTopProduct);
    EXPECT_EQ(catalogue.Fitting(0).aWornProducts, (std::vector<int32_t>{kTopProduct}));
    EXPECT_EQ(catalogue.Fitting(0).mapTriedLook[0], 0) << "the package's hair went with it";
    catalogue.TryOnCashItem(3, kTopProduct);
    EXPECT_TRUE(catalogue.Fitting(3).aWornProducts.empty()) << "a product for all classes is not class 3's";
}
} // namespace
