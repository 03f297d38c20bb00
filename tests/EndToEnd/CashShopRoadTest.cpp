// The cash shop of the shipped program on the online road: opened from the console, it loads its movie, finishes
// the open and asks the server for the catalogue; the server's saved cart, catalogue parts, category order, counts
// and balance arrive, the player browses a category, a sub category, a name search and their pages, puts two
// products into the cart (each change stored on the server as set 0, which the server echoes and the cart shows),
// and the server reports a purchase, after which the cart is stored once more.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int16_t kCashDistrict = 2;
// Product ids, the numbers that carts, saved sets, gifts and purchases carry. The item a product
// gives has its own id, so the scarf is product 1002 here and item 7200002 in the catalogue rows
// below.
constexpr int32_t kHat = 1001;
constexpr int32_t kScarf = 1002;
constexpr int32_t kCape = 1003;
constexpr int32_t kLantern = 1004;
// The cape's item id, not its product id kCape: the server's purchase report names the item, and
// the fitting model's worn list shows it too.
constexpr int32_t kCapeItem = 7200003;

// Puts one byte ahead of a record's own bytes. The record is serialised by itself first and then
// copied behind the flag. In the catalogue (9, 32) the flag is 0 on a part that another part
// follows and 1 on the last part.
template <class Record> Testing::PeerFields Flagged(uint8_t flag, const Record& record)
{
    Testing::PeerFields fields;
    fields.U8(flag);
    const Testing::PeerFields body = Testing::PeerRecord(record);
    for (const uint8_t byte : body.Data())
        fields.U8(byte);
    return fields;
}

// The catalogue as the server answers the shop's request: the saved cart first, then the products in two parts
// (the scarf featured by the first badge), the category order (the room before the costume, its capes before its
// hats), one bought hat and the balance.
void SendCatalogue(Testing::ProtocolPeer& to)
{
    STCashSetList sets;
    // Set index 0 is the cart. It goes out before any product, so the client has to keep id 1001
    // until the catalogue is there, which the expected "cart(1001)" log line checks.
    sets.sets = {STCashSetInfo{.setIndex = 0, .goods = {kHat}}};
    to.Send(9, 34, Testing::PeerRecord(sets));
    // The server lists the scarf alone, yet the log is expected to count four products. The row's
    // 180 and 150 are the two prices the hats' page must show. The flags 0x09 are the 0x08 of the
    // buying test's giftable scarf plus 0x01.
    STCashProductList first;
    first.products = {STCashProductInfo{.productId = kScarf,
                                        .onSale = 1,
                                        .sortOrder = 2,
                                        .flags = 0x09,
                                        .items = {{7200002, 1, 180, 150}}}};
    to.Send(9, 32, Flagged(0, first));
    // The last part is empty: it ends the catalogue and must not drop the scarf that came with the
    // first part.
    to.Send(9, 32, Flagged(1, STCashProductList{}));
    STCashTabList tabs;
    // The ids run against the order values, category 20 before 10 and sub category 12 before 11,
    // so a client that sorted by id would show Costume before Room and Hats before Capes and fail
    // the log checks.
    tabs.tabs = {STCashTabInfo{.categoryId = 20, .order = 1},
                 STCashTabInfo{.categoryId = 10, .order = 2, .entries = {{12, 1}, {11, 2}}}};
    to.Send(9, 41, Testing::PeerRecord(tabs));
    STCashBuyCountInfo counts;
    counts.entries = {{kHat, 1, 0}};
    to.Send(9, 48, Testing::PeerRecord(counts));
    // This balance comes back in the log as SetCash(u"1000").
    to.Send(8, 51, Testing::PeerRecord(STCashInfo{1000}));
}

// The goods of a saved set, without its empty places.
std::vector<int32_t> GoodsOf(const STCashSetInfo& set)
{
    // A place holding 0 is empty. The ids keep their order and close up, so {1001, 0, 1003, 0}
    // gives {1001, 1003}, and a set of empty places gives an empty vector, which is how a cleared
    // cart is recognised.
    std::vector<int32_t> ids;
    for (const int32_t id : set.goods)
        if (id != 0) ids.push_back(id);
    return ids;
}

// Reads a stored-set message and returns its products. The set's index goes out through setIndex,
// so the caller can both check it and send it back.
std::vector<int32_t> CartOf(const Testing::PeerMessage& message, uint8_t& setIndex)
{
    STCashSetInfo set;
    Testing::ReadPeerRecord(message, set);
    setIndex = set.setIndex;
    return GoodsOf(set);
}

class CashShopRoadTest : public Testing::OnlineRoad
{
protected:
    // Runs before each test body, so the tests add their message handlers after Serve and before
    // they start the client with Play.
    void SetUp() override { Serve(kCashDistrict); }
};

TEST_F(CashShopRoadTest, ThePlayerBrowsesTheServersCatalogueFillsTheCartAndTheServerReportsAPurchase)
{
    // The handlers run on the peer's thread, and the peer belongs to the fixture, so it outlives
    // the locals of the test body. Each handler therefore holds its state through a shared
    // pointer; the counter is atomic and the two vectors share one mutex.
    auto catalogueAsked = std::make_shared<std::atomic<int>>(0);
    auto carts = std::make_shared<std::vector<std::vector<int32_t>>>();
    auto cartsLock = std::make_shared<std::mutex>();
    auto setIndexes = std::make_shared<std::vector<int>>();
    peer.OnMessage(9, 32,
                   [catalogueAsked](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // Each request is counted but the first alone is answered, so a repeated
                       // request shows up in the count checked below without the catalogue being
                       // loaded twice.
                       if (++*catalogueAsked == 1) SendCatalogue(to);
                   });
    peer.OnMessage(9, 35,
                   [carts, cartsLock, setIndexes](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       uint8_t setIndex = 0;
                       const std::vector<int32_t> ids = CartOf(message, setIndex);
                       // The number of stored carts is taken under the lock and used after it is
                       // released, so neither of the sends below happens while the lock is held.
                       size_t stored = 0;
                       {
                           const std::lock_guard<std::mutex> hold(*cartsLock);
                           carts->push_back(ids);
                           setIndexes->push_back(setIndex);
                           stored = carts->size();
                       }
                       // The echo is built anew from the index and the closed-up ids; places past
                       // the last id keep the record's default. The loop stops at the shorter of
                       // the two lists.
                       STCashSetInfo echo{.setIndex = setIndex};
                       for (size_t i = 0; i < ids.size() && i < echo.goods.size(); ++i)
                           echo.goods[i] = ids[i];
                       to.Send(9, 35, Testing::PeerRecord(echo));
                       // Exactly the second store triggers the purchase report. The client answers
                       // that report with a third store, which must not bring another report, or
                       // the two sides would keep answering each other.
                       if (stored != 2) return;
                       // The second change: the server reports the cape bought.
                       Testing::PeerFields bought = Testing::PeerRecord(STItemAppearanceInfo{});
                       // With the appearance record before it, this is the same layout that
                       // BoughtReply(true, kCapeItem) builds for the buying test.
                       bought.U8(1).U32(static_cast<uint32_t>(kCapeItem));
                       to.Send(9, 33, bought);
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/cash-shop.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_EQ(*catalogueAsked, 1) << "the open asks for the catalogue once; the loaded shop's close asks nothing";
    // In the AddNormalItem lines the fourth and fifth arguments are the prices, and the seventh is
    // the one flag that differs between cape and scarf: the scarf's badge. The cape's second
    // price, 300, is the one that enters the sum of 450.
    Testing::ExpectLog(
        result,
        {{"[player] waited GameContainer: ShowPanel(true)", "the first open finishes once the movie has loaded"},
         {"ShopState>> cash loaded(1) products(4) categories(3) banners(0) sets(6) cart(1001)",
          "the cart the server saved before the catalogue shows its hat once the catalogue is there"},
         {"[player] GameContainer: SetMainCategoryString(u\"NoneStr\", u\"Room\", u\"Costume\")",
          "the featured tab first, then the server's order"},
         {"[player] GameContainer: SetSubCategoryString(u\"Capes\", u\"Hats\")",
          "the costume's sub categories in the server's order"},
         {"[player] GameContainer: AddNormalItem(1003, u\"Heron Cape\", u\"Icon_Heron_Cape.png\", "
          "360, 300, false, false, false, false, u\"\", -1, 0, false)",
          "the capes' first page"},
         {"[player] GameContainer: AddNormalItem(1002, u\"Reed Scarf\", u\"Icon_Reed_Scarf.png\", "
          "180, 150, false, true, false, false, u\"\", -1, 0, false)",
          "the hats' page shows the scarf with the server's price and badge"},
         {"CashShop>> visible(1) category(2, 1) page(0) class(1) search(1) cart(1001)", "the search of two letters"},
         {"[player] GameContainer: SetCash(u\"1000\")"},
         {"[player] GameContainer: SetNeedCash(450)", "hat, cape and lantern: 100 + 300 + 50"},
         {"u\"You bought .\", 45117", "the purchase's box, naming what was not bought"}});
    {
        // The peer's thread can still run handlers after the client has ended, so the vectors are
        // read under the same lock that guards their writing.
        const std::lock_guard<std::mutex> hold(*cartsLock);
        // The first entry already holds the hat, because the cart starts from the saved set. The
        // second and third are equal: the reported purchase of the cape stores the cart again but
        // does not take the cape out of it.
        EXPECT_EQ(*carts, (std::vector<std::vector<int32_t>>{
                              {kHat, kCape}, {kHat, kCape, kLantern}, {kHat, kCape, kLantern}, {kCape, kLantern}, {}}))
            << "each change, then the purchase's reply, stores the whole cart; the removal takes the first shown "
               "product and the clearing stores an empty cart";
        EXPECT_EQ(*setIndexes, (std::vector<int>{0, 0, 0, 0, 0})) << "the cart is set 0";
    }
    // Finds the first log line with class 0 and compares six characters from its "cart(" on, so
    // that the closing bracket has to follow at once; "cart(1001)" would differ at the sixth
    // character.
    const size_t allClasses = text.find(" class(0) ");
    ASSERT_NE(allClasses, std::string::npos) << "the class drop-down's first entry is every class";
    EXPECT_EQ(text.compare(text.find("cart(", allClasses), 6, "cart()"), 0) << "the emptied cart";
    EXPECT_NE(text.find("CashShop>> visible(0)"), std::string::npos) << "the close button closes the shop";
}

// What the buying road's server saw: the purchases (their products and options, then the flag), the gifts'
// receivers and entries, the stored sets and the appearance requests.
struct BuyingRoadLog
{
    // Guards every other member: the handlers write them on the peer's thread and the test reads
    // them at its end.
    std::mutex lock;
    std::vector<std::vector<int32_t>> purchases;
    std::vector<std::u16string> receivers;
    // Each gift starts with the length of its message, followed by the fields from
    // PurchaseEntriesOf.
    std::vector<std::vector<int32_t>> gifts;
    // Stored sets are split by index: sets other than 0 are noted here with their names, while set
    // 0, the cart, goes into carts with its products.
    std::vector<std::pair<int, std::u16string>> setNames;
    std::vector<std::vector<int32_t>> carts;
    int appearanceRequests = 0;
};

// Each product with its option, then the purchase's flag.
std::vector<int32_t> PurchaseEntriesOf(const STCashBuyList& purchase)
{
    // The result is flat, two numbers for each product and one for the flag. The hat and the cape
    // without options and with flag 0 give {1001, 0, 1003, 0, 0}.
    std::vector<int32_t> fields;
    for (const STCashBuyEntry& product : purchase.products)
    {
        fields.push_back(product.productId);
        fields.push_back(product.option);
    }
    fields.push_back(purchase.flag);
    return fields;
}

// A purchase's or gift's answer naming the item bought.
Testing::PeerFields BoughtReply(bool withAppearances, int32_t itemId)
{
    // The answer to a purchase (9, 33) begins with an appearance record; the answer to a gift (9,
    // 37) does not. The byte and the item id after it are the same for both.
    Testing::PeerFields reply = withAppearances ? Testing::PeerRecord(STItemAppearanceInfo{}) : Testing::PeerFields();
    reply.U8(1).U32(static_cast<uint32_t>(itemId));
    return reply;
}

// The handlers play the server and note what arrives in one shared log, and the checks at the end
// compare that log with what the script did. Console lines prove what the client showed, the log
// proves what it sent.
TEST_F(CashShopRoadTest, ThePlayerBuysOnceForTwoConfirmationsBuysTheCartGivesAScarfAndSavesAndPutsOnASet)
{
    auto log = std::make_shared<BuyingRoadLog>();
    peer.OnMessage(9, 32,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STCashSetList sets;
                       // Sets 0 and 1 are taken from the start, so the first free place for the
                       // set the player saves is 2, the index expected in setNames.
                       sets.sets = {STCashSetInfo{.setIndex = 0, .goods = {kHat}},
                                    STCashSetInfo{.setIndex = 1, .setName = u"Heron", .goods = {kCape}}};
                       to.Send(9, 34, Testing::PeerRecord(sets));
                       STCashProductList giftable;
                       giftable.products = {STCashProductInfo{.productId = kScarf,
                                                              .onSale = 1,
                                                              .sortOrder = 2,
                                                              .flags = 0x08,
                                                              .items = {{7200002, 1, 180, 150}}}};
                       // The whole catalogue is one part here, so it carries the last part's flag
                       // 1 straight away.
                       to.Send(9, 32, Flagged(1, giftable));
                       to.Send(8, 51, Testing::PeerRecord(STCashInfo{1000}));
                   });
    peer.OnMessage(9, 35,
                   [log](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STCashSetInfo echo;
                       // The record is sent back just as it was read, name included, unlike in the
                       // browsing test, where the echo is rebuilt from the products alone.
                       Testing::ReadPeerRecord(message, echo);
                       {
                           const std::lock_guard<std::mutex> hold(log->lock);
                           if (echo.setIndex == 0)
                               log->carts.push_back(GoodsOf(echo));
                           else
                               log->setNames.emplace_back(echo.setIndex, echo.setName);
                       }
                       to.Send(9, 35, Testing::PeerRecord(echo));
                   });
    peer.OnMessage(9, 33,
                   [log](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STCashBuyList purchase;
                       Testing::ReadPeerRecord(message, purchase);
                       {
                           // The purchase is noted before the wait below, so a second request
                           // would add its own entry. The inner block releases the lock before the
                           // thread sleeps.
                           const std::lock_guard<std::mutex> hold(log->lock);
                           log->purchases.push_back(PurchaseEntriesOf(purchase));
                       }
                       // The server takes its time, so that the player's second confirmation comes first.
                       std::this_thread::sleep_for(std::chrono::milliseconds(1000));
                       // Both purchases, the lantern's and the cart's, get this same item id; the
                       // checks look at the requests and at the emptied cart, not at the item
                       // named.
                       to.Send(9, 33, BoughtReply(true, 7200004));
                   });
    peer.OnMessage(9, 37,
                   [log](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STCashGiftInfo gift;
                       Testing::ReadPeerRecord(message, gift);
                       {
                           const std::lock_guard<std::mutex> hold(log->lock);
                           log->receivers.push_back(gift.receiver);
                           // The message length opens a new entry, and the loop below appends to
                           // that same entry through back(), all under one lock. A scarf given
                           // with an empty text becomes {0, 1002, 0, 0}.
                           log->gifts.push_back({static_cast<int32_t>(gift.message.size())});
                           for (const int32_t field : PurchaseEntriesOf(gift.purchase))
                               log->gifts.back().push_back(field);
                       }
                       to.Send(9, 37, BoughtReply(false, 7200002));
                   });
    // The server puts the asked looks on the player and says so, while the shop is still open.
    peer.OnMessage(8, 82,
                   [log](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       {
                           const std::lock_guard<std::mutex> hold(log->lock);
                           ++log->appearanceRequests;
                       }
                       Testing::PeerReader reader = message.Reader();
                       // The answer names the player and takes the looks from the request, in
                       // order, as many 16-bit values as the record has places. They are read
                       // unsigned and stored signed with the same bits, so 0xFFFF becomes -1.
                       STAppearanceEquipInfo worn{.playerId = static_cast<int32_t>(Testing::LoginRoad::kCharacterId)};
                       for (int16_t& value : worn.values)
                           value = static_cast<int16_t>(reader.U16());
                       to.Send(8, 82, Testing::PeerRecord(worn));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/cash-shop-buying.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    // The message numbers are matched together with the closing bracket, so each has to be the
    // last argument of its call.
    Testing::ExpectLog(result, {{"[player] GameContainer: OpenBuyPopup(true)", "the buy button opens the pop-up"},
                                {"[player] GameContainer: OpenGiftPopup(true)"},
                                {"[player] GameContainer: OpenSetSavePopup(true)"},
                                {"45108)", "an empty receiver is refused"},
                                {"52313)", "a receiver of 21 letters too"},
                                {"45112)", "the set is put on after a question"}});
    EXPECT_NE(text.find("CashShop>> visible(1) category(0, 0) page(0) class(1) search(0) cart()"), std::string::npos)
        << "the server's answer to buying the cart empties it";
    EXPECT_NE(text.find("CashShop>> wears(1)"), std::string::npos);
    EXPECT_NE(text.find("CashShop>> visible(0)"), std::string::npos) << "the escape key closes the shop";
    // Held until the test ends, since all checks from here on read the log.
    const std::lock_guard<std::mutex> hold(log->lock);
    EXPECT_EQ(log->purchases, (std::vector<std::vector<int32_t>>{{kLantern, 0, 0}, {kHat, 0, kCape, 0, 0}}))
        << "two confirmations before the answer buy once; the cart is bought in its order, flag 0";
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(log->carts.empty());
    EXPECT_EQ(log->carts.back(), std::vector<int32_t>{}) << "the emptied cart is stored";
    EXPECT_EQ(log->receivers, std::vector<std::u16string>{u"Wren"});
    EXPECT_EQ(log->gifts, (std::vector<std::vector<int32_t>>{{0, kScarf, 0, 0}})) << "an empty text, the scarf, flag 0";
    EXPECT_EQ(log->setNames, (std::vector<std::pair<int, std::u16string>>{{2, u"Marsh walk"}}))
        << "the first free set, named with its first ten letters";
    EXPECT_EQ(log->appearanceRequests, 1);
    // The text stops inside the second argument, so whatever that string holds is accepted.
    EXPECT_TRUE(Contains(result, "[player] waited GameContainer: SetSelectFashionItem(0, u\""))
        << "the server's answer marks the looks the fitting model now wears";
}
// The fitting model of the shipped program: the Warrior's cape goes on and off the model, a drag of 100 pixels in
// one frame turns it by 18 degrees, the wheel zooms it, a turn button turns it further, and the close hides the
// model that the next open shows again.
TEST_F(CashShopRoadTest, TheFittingModelWearsTheCapeTurnsByEighteenAtMostAndIsTheSameModelOnTheNextOpen)
{
    auto catalogueAsked = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(9, 32,
                   [catalogueAsked](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (++*catalogueAsked == 1) SendCatalogue(to);
                   });
    // The cart's first change is answered with a broken item of an empty bag slot, the next with one of the
    // worn head slot.
    auto cartStored = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(9, 35,
                   [cartStored](const Testing::PeerMessage&, Testing::ProtocolPeer& to) {
                       // The first change gets {2, 9}, the bag slot, and each later one gets {0,
                       // 2}, the worn slot. The cart itself is not echoed in this test.
                       const uint8_t kind = ++*cartStored == 1 ? 2 : 0;
                       to.Send(8, 5, Testing::PeerRecord(STItemSlotRef{kind, static_cast<int16_t>(kind == 2 ? 9 : 2)}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/cash-shop-fitting.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    // The common start of each preview line searched for. It includes the model's number and
    // hidden(0), so each match also proves that it is the same model and that it is visible.
    const std::string model = "CashShopPreview>> model(4275878401) class(1) hidden(0) ";
    EXPECT_NE(text.find(model + "worn() yaw(0.0) distance(1.40) camera(0)"), std::string::npos)
        << "the open shows the Warrior's model (0xFEDCBA01), facing the camera";
    EXPECT_NE(text.find(model + "worn(10:7200003) yaw(0.0)"), std::string::npos) << "the cape goes on at its slot type";
    EXPECT_TRUE(Contains(result, "[player] GameContainer: SetItemSelected(1003, true)"));
    EXPECT_NE(text.find(model + "worn(10:7200003) yaw(18.0) distance(1.40)"), std::string::npos)
        << "a drag of 100 pixels within one frame turns the model by 18";
    // From 1.40 a step of -12 would end far below zero, so the 0.00 shows the near limit at work.
    EXPECT_NE(text.find(model + "worn(10:7200003) yaw(18.0) distance(0.00)"), std::string::npos)
        << "a wheel notch of 120 zooms by -12, to the nearest the camera goes";
    Testing::ExpectLog(result, {{"[player] GameContainer: SetMouseControl(true)"},
                                {"[player] GameContainer: SetMouseControl(false)"}});
    // The inner search finds the zoomed line and the outer one starts there; otherwise the line
    // from the opening, which also has "worn() yaw(", would match. If the inner search fails, the
    // outer one fails too and the assertion below stops the test.
    const size_t off = text.find(model + "worn() yaw(", text.find(model + "worn(10:7200003) yaw(18.0) distance(0.00)"));
    ASSERT_NE(off, std::string::npos) << "the second try takes the cape off";
    // Skips the prefix and "worn() yaw(" to reach the number; stof stops by itself at the closing
    // bracket.
    EXPECT_LT(std::stof(text.substr(off + model.size() + std::string("worn() yaw(").size())), 18.0f)
        << "the held first turn button turns the model back to the left";
    const size_t closed = text.find("CashShopPreview>> none");
    ASSERT_NE(closed, std::string::npos) << "the closed shop shows no model";
    // Takes the very next preview line after the "none" line, whatever it says, so that the
    // comparison below fails if the reopened shop shows another model or a hidden one.
    const size_t reopened = text.find("CashShopPreview>> ", closed + 1);
    ASSERT_NE(reopened, std::string::npos);
    EXPECT_EQ(text.compare(reopened, model.size(), model), 0) << "the next open shows the same model, visible again";
    // Each search starts one character past the previous hit, so the reopening, the console's wear
    // and the bag item's report each need a preview line of their own.
    const size_t unchanged = text.find(model + "worn() ", reopened + 1);
    ASSERT_NE(unchanged, std::string::npos) << "the console's wear leaves the model as it was";
    const size_t afterBagBreak = text.find(model + "worn() ", unchanged + 1);
    ASSERT_NE(afterBagBreak, std::string::npos) << "a broken bag item leaves the worn items, and the model, as they were";
    // Searches from the line before the bag item's report on purpose: had that report already
    // dressed the model, the cape would be found too early and the order check at the end would
    // fail.
    const size_t dressed = text.find(model + "worn(10:7200003) ", unchanged);
    EXPECT_NE(dressed, std::string::npos)
        << "the broken worn item's report dresses the open shop's model from its fitting state";
    EXPECT_GT(dressed, afterBagBreak);
}
} // namespace
