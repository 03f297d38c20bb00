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
                       SendShopReplies(to);
                       *heartbeats = 0;
                   });
    peer.OnMessage(1, 6,
                   [heartbeats, accepted](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       to.Send(1, 6, Testing::PeerFields().U64(message.Reader().U64()));
                       if (*heartbeats < 0) return;
                       if (++*heartbeats == kWrenAsks)
                           to.Send(10, 1, Testing::PeerRecord(STNameResult{static_cast<int32_t>(kOtherPlayerId),
                                                                           kOtherPlayerName}));
                       // The trade window has loaded by the heartbeat after the trade opened.
                       if (*accepted != 1 || *heartbeats <= kWrenAsks) return;
                       *heartbeats = -1;
                       SendTrade(to);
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

    EXPECT_TRUE(Contains(result, "[chat] You bought Reed Potion for 250 Gold.")) << "the purchase names its price";
    EXPECT_TRUE(Contains(result, "[chat] You sold Reed Potion for 30 Gold.")) << "three potions at 10 gold each";
    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_SHOP_REPURCHASER_LIST"));
    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_SHOP_REPURCHASER_ADD"));
    EXPECT_TRUE(Contains(result, "ShopState>> repurchase(51)"))
        << "41 removed by the server, 42 bought back, 51 added by the sale";
    EXPECT_EQ(*accepted, 1) << "the request box's first button accepts";
    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_TRADE_ACCEPT"));
    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_TRADE_UPDATE_ITEM"));
    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_TRADE_CHECK"));
    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_TRADE_CONFIRM"));
    EXPECT_TRUE(Contains(result, "ShopState>> trade state(0) partner(77) money(0, 500) checks(0, 1) slots(0:71)"))
        << "Wren's side holds her item, her money and her check; the ended trade is in state 0";
    EXPECT_TRUE(Contains(result, "You traded with Wren.")) << "the result's box names the partner";
}
} // namespace
