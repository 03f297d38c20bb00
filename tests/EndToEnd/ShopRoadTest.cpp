// The NPC shop and a trade on the online road: the server's replies sell three potions to the character and buy
// them back, keep the shop's repurchase list, and the character trades with another player, Wren, whose request
// she accepts with the request box's first button; the chat names each purchase and sale with its price, and
// ShopState prints the repurchase list and the trade's two sides.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace
{
using namespace Testing::LoginRoad;
constexpr int16_t kShopDistrict = 2;
constexpr int32_t kPotion = 610000001;
// Heartbeats (one a second) after the district loaded: Wren is made by the first and asks to trade.
constexpr int kWrenAsks = 2;
// After the trade's end the next heartbeat brings Wren's cancel of another trade; then nothing more comes.
constexpr int kCancelNext = -2;
constexpr int kDone = -1;

STItemInfo Potion(int16_t count, int64_t serverId)
{
    STItemInfo item;
    item.itemId = kPotion;
    item.count = count;
    item.serverId = serverId;
    return item;
}

STItemListInfo InSlot(int16_t slot, const STItemInfo& item)
{
    STItemListInfo list;
    list.items = {STItemSlotItemInfo{2, slot, item}};
    return list;
}

STRepurchaseListInfo Repurchase(std::initializer_list<int64_t> serverIds)
{
    STRepurchaseListInfo list;
    for (const int64_t id : serverIds)
        list.items.push_back(Potion(1, id));
    return list;
}

constexpr int32_t kWrensNewSword = 111000001;

// Wren's equipment change as the server writes it: her id, then her new first weapon.
struct WrensNewSword
{
    uint32_t playerId = kOtherPlayerId;
    STItemListInfo list;
    QM_RECORD(WrensNewSword, r.playerId, r.list);
};

void SendWrensNewSword(Testing::ProtocolPeer& to)
{
    WrensNewSword change;
    STItemInfo sword;
    sword.itemId = kWrensNewSword;
    sword.serverId = 7701;
    sword.count = 1;
    change.list.items = {STItemSlotItemInfo{1, 0, sword}};
    to.Send(8, 13, Testing::PeerRecord(change));
}

// The shop's replies, in the order a visit to the shop brings them.
void SendShopReplies(Testing::ProtocolPeer& to)
{
    to.Send(9, 3, Testing::PeerRecord(Repurchase({41, 42})));
    to.Send(9, 1, Testing::PeerRecord(InSlot(5, Potion(3, 51))).U64(250).U8(1));
    to.Send(9, 2, Testing::PeerRecord(InSlot(5, Potion(3, 51))));
    to.Send(9, 5, Testing::PeerRecord(Repurchase({51})));
    to.Send(9, 6, Testing::PeerFields().U64(41));
    to.Send(9, 4, Testing::PeerRecord(InSlot(6, Potion(1, 42))));
}

// The trade with Wren a heartbeat after it opened: her side gets an item, money and its check, then it ends.
void SendTrade(Testing::ProtocolPeer& to)
{
    const auto wren = static_cast<int32_t>(kOtherPlayerId);
    STTradeItemUpdateInfo put;
    put.ownerId = wren;
    put.action = 1;
    put.item = Potion(2, 71);
    to.Send(10, 3, Testing::PeerRecord(put));
    to.Send(10, 4, Testing::PeerRecord(STTradeMoneyInfo{wren, 500}));
    to.Send(10, 5, Testing::PeerRecord(STIntByteResult{wren, 1}));
    to.Send(10, 6, Testing::PeerFields());
    to.Send(10, 7, Testing::PeerRecord(STByteInfo{0}));
}

// Wren's own shop, which the player visits: opened, retitled, listed, one item sold, a sale noticed, closed.
void SendWrensShop(Testing::ProtocolPeer& to)
{
    const auto wren = static_cast<int32_t>(kOtherPlayerId);
    to.Send(10, 9, Testing::PeerRecord(STPrivateShopStartInfo{wren, u"Wren's Rods"}));
    to.Send(10, 15, Testing::PeerRecord(STPrivateShopTitleInfo{wren, u"Wren's Fine Rods"}));
    STPrivateShopContents contents;
    contents.ownerId = wren;
    contents.items = {{Potion(1, 81), 100}, {Potion(2, 82), 150}};
    to.Send(10, 14, Testing::PeerRecord(contents));
    to.Send(10, 10, Testing::PeerRecord(STPrivateShopItemPrice{2, 3, 120}));
    to.Send(10, 13, Testing::PeerRecord(STPrivateShopSoldInfo{wren, 81}));
    to.Send(10, 12, Testing::PeerRecord(STPrivateShopTradeNotice{0, kOtherPlayerName, kPotion}));
    to.Send(10, 11, Testing::PeerRecord(STPrivateShopStateInfo{wren, 0}));
}

template <class Record> Testing::PeerFields WithFlag(uint8_t flag, const Record& record)
{
    Testing::PeerFields fields;
    fields.U8(flag);
    const Testing::PeerFields body = Testing::PeerRecord(record);
    for (const uint8_t byte : body.Data())
        fields.U8(byte);
    return fields;
}

// The cash shop's catalogue with its tabs, counts, banners and saved sets, its purchase and gift, the web shop's
// address (nobody waits for it) and a gacha draw.
void SendCashShop(Testing::ProtocolPeer& to)
{
    STCashProductList products;
    products.products = {STCashProductInfo{.productId = 1}, STCashProductInfo{.productId = 2}};
    to.Send(9, 32, WithFlag(1, products));
    products.products = {STCashProductInfo{.productId = 3}};
    to.Send(9, 42, WithFlag(0, products));
    STCashTabList tabs;
    tabs.tabs = {STCashTabInfo{.categoryId = 1}};
    to.Send(9, 41, Testing::PeerRecord(tabs));
    tabs.tabs.push_back(STCashTabInfo{.categoryId = 2});
    to.Send(9, 43, Testing::PeerRecord(tabs));
    STCashBuyCountInfo counts;
    counts.entries = {STCashBuyCountEntry{1, 1, 0}};
    to.Send(9, 48, Testing::PeerRecord(counts));
    counts.entries.push_back(STCashBuyCountEntry{2, 1, 0});
    to.Send(9, 49, Testing::PeerRecord(counts));
    STCashBannerList banners;
    banners.banners = {STCashBannerInfo{.text = "spring"}};
    to.Send(9, 40, Testing::PeerRecord(banners));
    STCashSetList sets;
    sets.sets = {STCashSetInfo{.setIndex = 1}, STCashSetInfo{.setIndex = 2}};
    to.Send(9, 34, Testing::PeerRecord(sets));
    to.Send(9, 35, Testing::PeerRecord(STCashSetInfo{.setIndex = 3}));
    to.Send(9, 36, Testing::PeerFields().U8(1));
    STItemAppearanceInfo appearance;
    appearance.entries = {STItemSerialShortInfo{2, 91}};
    Testing::PeerFields bought = Testing::PeerRecord(appearance);
    bought.U8(1).U32(3);
    to.Send(9, 33, bought);
    to.Send(9, 37, Testing::PeerFields().U8(0));
    to.Send(9, 50, Testing::PeerRecord(STShopUrlInfo{"https://shop.quillmarsh.test/", 0}));
    STIntPairListInfo drawn;
    drawn.pairs = {{kPotion, 2}};
    to.Send(9, 39, Testing::PeerRecord(drawn));
}

class ShopRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override { Serve(kShopDistrict); }
};

TEST_F(ShopRoadTest, TheShopsRepliesFillTheBagAndTheRepurchaseListAndATradeWithWrenRunsToItsEnd)
{
    auto heartbeats = std::make_shared<std::atomic<int>>(-1);
    auto accepted = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(4, 6,
                   [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                       // The character's trade password has been entered: accepting a trade needs no prompt.
                       to.Send(3, 24, Testing::PeerRecord(STIntByteResult{0, 2}));
                       SendShopReplies(to);
                       *heartbeats = 0;
                   });
    peer.EchoHeartbeats(
        [heartbeats, accepted](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeats == kCancelNext)
            {
                *heartbeats = kDone;
                to.Send(10, 8, Testing::PeerRecord(STTwoIntInfo{static_cast<int32_t>(kOtherPlayerId), 52401}));
            }
            if (*heartbeats < 0) return;
            if (++*heartbeats == kWrenAsks)
            {
                // Wren, in sight by now, puts on a new sword before she asks.
                SendWrensNewSword(to);
                to.Send(10, 1,
                        Testing::PeerRecord(STNameResult{static_cast<int32_t>(kOtherPlayerId), kOtherPlayerName}));
            }
            // The trade window has loaded by the heartbeat after the trade opened.
            if (*accepted != 1 || *heartbeats <= kWrenAsks) return;
            *heartbeats = kCancelNext;
            SendTrade(to);
            SendWrensShop(to);
            SendCashShop(to);
        });
    peer.OnMessage(10, 2,
                   [accepted](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       Testing::PeerReader reader = message.Reader();
                       reader.U32();
                       *accepted = reader.U8();
                       if (*accepted == 1)
                           to.Send(10, 2, Testing::PeerRecord(STByteIntResult{1, static_cast<int32_t>(kOtherPlayerId)}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/shop.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    Testing::ExpectLog(
        result, {{"[chat] You bought Reed Potion for 250 Gold.", "the purchase names its price"},
                 {"[chat] You sold Reed Potion for 30 Gold.", "three potions at 10 gold each"},
                 {"receive_eSUB_CMD_SHOP_REPURCHASER_LIST"},
                 {"receive_eSUB_CMD_SHOP_REPURCHASER_ADD"},
                 {"ShopState>> repurchase(51)", "41 removed by the server, 42 bought back, 51 added by the sale"}});
    EXPECT_EQ(*accepted, 1) << "the request box's first button accepts";
    Testing::ExpectLog(result, {{"receive_eSUB_CMD_TRADE_ACCEPT"},
                                {"receive_eSUB_CMD_TRADE_UPDATE_ITEM"},
                                {"receive_eSUB_CMD_TRADE_CHECK"},
                                {"receive_eSUB_CMD_TRADE_CONFIRM"},
                                {"ShopState>> trade state(0) partner(77) money(0, 500) checks(0, 1) slots(0:71)",
                                 "Wren's side holds her item, her money and her check; the ended trade is in state 0"},
                                {"You traded with Wren.", "the result's box names the partner"}});

    Testing::ExpectLog(
        result,
        {{"ShopState>> personal shop owner(77) mode(1) title(Wren's Fine Rods) entries(2)",
          "the visited shop lists Wren's two items under her new title"},
         {"[chat] Wren bought Reed Potion from your shop."},
         {"receive_eSUB_CMD_PRIVATE_SHOP_ITEM"},
         {"ShopState>> cash loaded(1) products(4) categories(3) banners(1) sets(6) cart() appearances(0)",
          "the catalogue holds the sample's four products of two categories (the server's records name none of them); "
          "the set list's first record is the cart, the six set places stay, the deleted one emptied"},
         {"You bought .", "the purchase's box, naming no product before the catalogue"}});
    for (const char* line : {"receive_eSUB_CMD_SHOP_CASH_GIFT", "receive_eSUB_CMD_SHOP_BANNER_LOAD",
                             "receive_eSUB_CMD_SHOP_CASH_SET_DEL", "receive_eSUB_CMD_SHOP_GET_URL"})
        EXPECT_TRUE(Contains(result, line)) << line;
    Testing::ExpectLog(result, {{"ShopState>> gacha(610000001x2)"},
                                {"[chat] The trade was cancelled.", "Wren's cancel, reason 52401"}});
    const std::string wren = Testing::LineStartingWith(Testing::Console(result), "OtherPlayers>> id(77)");
    EXPECT_NE(wren.find("weapon(" + std::to_string(kWrensNewSword) + ")"), std::string::npos)
        << "Wren's model wears the sword her equipment change names: " << wren;
}
} // namespace
