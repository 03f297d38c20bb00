// A gacha lot and a personal trade on the online maze road: the player opens three reed lots from the inventory
// through the gacha pop-up, whose plural use goes out once its loading animation has ended; the server's two gold
// prizes play their effect scenes, are shown one by one and then as a summary; "open again" confirmed twice sends
// one use while the first waits for its reply. Then Wren asks to trade, and the player accepts, offers a potion and
// money, locks and confirms, each answered by the server, which also fills Wren's side and ends the trade; a second
// trade ends when Wren walks away, cancelled once by the client's distance watch.
// The road asserts what the movies were told and every request the client sent.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace Testing::LoginRoad;
constexpr int32_t kGachaRoadLot = 620000031;
constexpr int32_t kGachaRoadPotion = 610000001;
constexpr int64_t kGachaRoadLotServerId = 9501;
constexpr int64_t kGachaRoadPotionServerId = 9502;
constexpr int64_t kGachaRoadWrensPotion = 9601;
// Heartbeats after the second use before Wren asks, so that the result window has closed.
constexpr int kGachaRoadHeartbeats = 3;

STItemInfo GachaRoadItem(int32_t itemId, int64_t serverId, int16_t count)
{
    STItemInfo item;
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = count;
    return item;
}

// The requests the peer received, in order: main, sub and fields.
struct GachaRoadRequests
{
    std::mutex lock;
    std::vector<std::pair<std::pair<int, int>, std::vector<uint8_t>>> received;
    void Add(const Testing::PeerMessage& message)
    {
        const std::lock_guard<std::mutex> hold(lock);
        received.push_back({{message.Main(), message.Sub()}, message.Fields()});
    }
    size_t CountOf(int main, int sub)
    {
        const std::lock_guard<std::mutex> hold(lock);
        size_t count = 0;
        for (const auto& entry : received)
            count += entry.first == std::pair<int, int>{main, sub} ? 1 : 0;
        return count;
    }
};

std::vector<uint8_t> GachaRoadLittle(uint64_t value, size_t width)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < width; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return bytes;
}

std::vector<uint8_t> GachaRoadJoin(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> bytes;
    for (const std::vector<uint8_t>& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

void SendGachaRoadTradeItem(Testing::ProtocolPeer& to, uint32_t owner, const STItemInfo& item)
{
    STTradeItemUpdateInfo put;
    put.ownerId = static_cast<int32_t>(owner);
    put.action = 1;
    put.item = item;
    to.Send(10, 3, Testing::PeerRecord(put));
}

class GachaTradeRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(GachaTradeRoadTest, AGachaLotPlaysItsPrizesAndUsesAgainOnceAndTradesWithWrenRunToTheirEnds)
{
    auto requests = std::make_shared<GachaRoadRequests>();
    auto heartbeatsToRequest = std::make_shared<std::atomic<int>>(-1);
    const auto wren = static_cast<int32_t>(kOtherPlayerId);
    const auto me = static_cast<int32_t>(kCharacterId);
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(
                           8, 1,
                           Testing::PeerRecord(STItemListInfo{
                               {STItemSlotItemInfo{2, 0, GachaRoadItem(kGachaRoadLot, kGachaRoadLotServerId, 3)},
                                STItemSlotItemInfo{2, 1, GachaRoadItem(kGachaRoadPotion, kGachaRoadPotionServerId, 2)}},
                               0}));
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{1000, 0, 0}));
                       // The character's trade password has been entered: trading needs no prompt.
                       to.Send(3, 24, Testing::PeerRecord(STIntByteResult{0, 2}));
                       to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                   });
    peer.OnMessage(9, 38,
                   [requests, heartbeatsToRequest](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       // The second use's reply is lost: the client's own guard keeps a third from going out.
                       if (requests->CountOf(9, 38) > 1)
                       {
                           *heartbeatsToRequest = kGachaRoadHeartbeats;
                           return;
                       }
                       STIntPairListInfo prizes;
                       prizes.pairs = {{kGachaRoadPotion, 1}, {kGachaRoadPotion, 1}};
                       to.Send(9, 39, Testing::PeerRecord(prizes));
                   });
    peer.OnMessage(1, 6,
                   [heartbeatsToRequest, wren](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       to.Send(1, 6, Testing::PeerFields().U64(message.Reader().U64()));
                       if (*heartbeatsToRequest < 0 || --*heartbeatsToRequest > 0) return;
                       *heartbeatsToRequest = -1;
                       to.Send(10, 1, Testing::PeerRecord(STNameResult{wren, kOtherPlayerName}));
                   });
    peer.OnMessage(10, 2,
                   [requests, wren](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       to.Send(10, 2, Testing::PeerRecord(STByteIntResult{1, wren}));
                       if (requests->CountOf(10, 2) < 2) return;
                       // The second trade: Wren walks far away as soon as it is open.
                       STMovePositionInfo away;
                       away.moverId = kOtherPlayerId;
                       away.position = {800.0f, 2.0f, 3.0f};
                       to.Send(5, 4, Testing::PeerRecord(away));
                   });
    peer.OnMessage(
        10, 8,
        [requests, me](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
        {
            requests->Add(message);
            to.Send(10, 8, Testing::PeerRecord(STTwoIntInfo{me, static_cast<int32_t>(message.Reader().U32())}));
        });
    peer.OnMessage(10, 3,
                   [requests, me](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       SendGachaRoadTradeItem(to, static_cast<uint32_t>(me),
                                              GachaRoadItem(kGachaRoadPotion, kGachaRoadPotionServerId, 2));
                       SendGachaRoadTradeItem(to, kOtherPlayerId,
                                              GachaRoadItem(kGachaRoadPotion, kGachaRoadWrensPotion, 1));
                   });
    peer.OnMessage(
        10, 4,
        [requests, me, wren](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
        {
            requests->Add(message);
            to.Send(10, 4, Testing::PeerRecord(STTradeMoneyInfo{me, static_cast<int64_t>(message.Reader().U64())}));
            to.Send(10, 4, Testing::PeerRecord(STTradeMoneyInfo{wren, 500}));
        });
    peer.OnMessage(10, 5,
                   [requests, me, wren](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       to.Send(10, 5, Testing::PeerRecord(STIntByteResult{me, message.Reader().U8()}));
                       to.Send(10, 5, Testing::PeerRecord(STIntByteResult{wren, 1}));
                   });
    peer.OnMessage(10, 6,
                   [requests, heartbeatsToRequest](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       to.Send(10, 6, Testing::PeerFields());
                       to.Send(10, 7, Testing::PeerRecord(STByteInfo{0}));
                       // Wren asks again a few heartbeats later, once the result's box is gone.
                       *heartbeatsToRequest = kGachaRoadHeartbeats;
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/gacha-trade.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const auto told = [&text](const std::string& call)
    { return text.find("GameContainer: " + call) != std::string::npos; };

    // The gacha: the ticket, the loading animation, two effects and prizes, the summary.
    EXPECT_TRUE(told("SetGachaTicket(3, u\"Icon_Reed_Lot.png\"")) << "a normal gacha's ticket";
    EXPECT_TRUE(told("SetGachaTicket(u\"Icon_Reed_Lot.png\"")) << "the result's ticket";
    EXPECT_NE(text.find(", 3, u\"Reed Lot\", u\"Open 3\")"), std::string::npos) << "three lots, a plural use of 3";
    EXPECT_TRUE(told("SuccessUseGacha(true)"));
    EXPECT_TRUE(told("SetVisibleEffectScene(true)"));
    EXPECT_TRUE(told("SetVisibleEffectScene(false)"));
    EXPECT_NE(text.find("[player] calls GameContainer SetCommonResult 2"), std::string::npos) << "each prize once";
    EXPECT_TRUE(told("SetCommonResult(true, u\"Icon_Reed_Potion.png\"")) << "a prize of a batch";
    EXPECT_TRUE(told("SetVisibleSkipBtn(true)")) << "the first of two";
    EXPECT_TRUE(told("SetVisibleSkipBtn(false)")) << "the last";
    EXPECT_TRUE(told("SetPluralResult(3, [array])")) << "the summary of a normal gacha";

    // The trade: both sides' items, money and locks, the done button, the result's box.
    EXPECT_TRUE(told("SetItemDesc(5, u\"Reed Potion\"")) << "the player's potion on slot 5";
    EXPECT_TRUE(told("SetItemDesc(0, u\"Reed Potion\"")) << "Wren's potion on her first slot";
    EXPECT_TRUE(told("SetTradeMoney(u\"500\", u\"300\")"));
    EXPECT_TRUE(told("DivideBoxOpen(31, -1, 1000, false)")) << "the trade window's money box, up to the 1000 held";
    EXPECT_TRUE(told("SetEnableTradeDone(true)")) << "both sides locked";
    EXPECT_TRUE(told("SetInfoText(u\"Waiting for the partner's confirmation.\")")) << "the done button's line";
    EXPECT_NE(text.find("ShopState>> trade state(0) partner(77) money(300, 500) checks(1, 1) slots(0:9601 5:9502)"),
              std::string::npos)
        << "both offers as the server filled them; the ended trade is idle";
    EXPECT_NE(text.find("You traded with Wren."), std::string::npos);
    EXPECT_NE(text.find("[chat] Your trade partner is too far away."), std::string::npos)
        << "the server's cancel of the client's own 52402 speaks on this side too";

    const std::lock_guard<std::mutex> hold(requests->lock);
    const std::vector<std::pair<std::pair<int, int>, std::vector<uint8_t>>> expected = {
        {{9, 38}, GachaRoadJoin({GachaRoadLittle(static_cast<uint32_t>(kGachaRoadLot), 4), {3}})},
        {{9, 38}, GachaRoadJoin({GachaRoadLittle(static_cast<uint32_t>(kGachaRoadLot), 4), {1}})},
        {{10, 2}, GachaRoadJoin({GachaRoadLittle(kOtherPlayerId, 4), {1}})},
        {{10, 3}, {1, 2, 1, 0}},
        {{10, 4}, GachaRoadLittle(300, 8)},
        {{10, 5}, {1}},
        {{10, 6}, {}},
        {{10, 2}, GachaRoadJoin({GachaRoadLittle(kOtherPlayerId, 4), {1}})},
        {{10, 8}, GachaRoadLittle(52402, 4)},
    };
    EXPECT_EQ(requests->received, expected)
        << "the plural use with the lot's item id, one use again, the accept, the potion's place, the money, the lock, "
           "the confirmation; then the second trade's accept and the distance watch's one cancel";
}
} // namespace
