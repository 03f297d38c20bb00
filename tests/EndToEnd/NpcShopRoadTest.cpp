// The NPC shop on the online maze road, opened at the shopkeeper by his first function button after the pick-up key
// talked to him (his other service slots hold his repair and his upgrade): the window asks for its buy-back list,
// lists shop 7's potions, buys two through the count box, sells the bag's potions by a double click while the buy-back
// tab shows the sold potions join it, buys a sold one back, repairs one worn-down blade with the repair cursor and then
// everything else. The server answers each request; the road asserts what the movie was told and what the client sent.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t kNpcShopPotion = 610000001;
// The potion stacks share one item id, so the server id is what tells them apart: 9801 is the
// stack in the bag, 9802 the purchase and 9803 the entry already on the buy-back list. The console
// checks below look for these numbers.
constexpr int64_t kNpcShopBagPotions = 9801;
constexpr int64_t kNpcShopBought = 9802;
constexpr int64_t kNpcShopSoldBefore = 9803;
constexpr int32_t kNpcShopBlade = 610000041;
constexpr int64_t kNpcShopFirstBlade = 9804;
constexpr int64_t kNpcShopSecondBlade = 9805;
constexpr int64_t kNpcShopBladeCost = 30; // 5 x 3 x 2 at durability 40

STItemInfo NpcShopPotion(int16_t count, int64_t serverId)
{
    STItemInfo item;
    item.itemId = kNpcShopPotion;
    item.count = count;
    item.serverId = serverId;
    return item;
}

// Durability decides whether a blade needs repair: the road hands out both blades at 40 and sends
// each back at 100 once it is paid for.
STItemInfo NpcShopBlade(int64_t serverId, uint8_t durability)
{
    STItemInfo item;
    item.itemId = kNpcShopBlade;
    item.count = 1;
    item.serverId = serverId;
    item.durability = durability;
    return item;
}

// Wraps one item as a one-entry list. The leading 2 is the bag, the same value the sale and repair
// requests carry in front of their slot number.
STItemListInfo NpcShopSlot(int16_t slot, const STItemInfo& item)
{
    STItemListInfo list;
    list.items = {STItemSlotItemInfo{2, slot, item}};
    return list;
}

// Keeps the client's shop requests in order of arrival. The handlers write it and the test body
// reads it, both under the lock.
struct NpcShopRequests
{
    std::mutex lock;
    std::vector<std::pair<int, std::vector<uint8_t>>> received;
    void Add(const Testing::PeerMessage& message)
    {
        const std::lock_guard<std::mutex> hold(lock);
        // Only the second message number is kept. That is enough here, because the recorded
        // handlers use 1, 2, 3 and 4 under 9, and 9 and 17 under 24, with no number occurring
        // twice.
        received.emplace_back(message.Sub(), message.Fields());
    }
};

class NpcShopRoadTest : public Testing::OnlineMazeRoad
{
protected:
    void SetUp() override
    {
        // The start position has to be set before the base set-up runs, so that the player begins
        // near the shopkeeper.
        server.startPosition = Testing::kSampleShopkeeperApproach;
        OnlineMazeRoad::SetUp();
    }
};

TEST_F(NpcShopRoadTest, TheShopkeepersShopBuysSellsBuysBackAndRepairsEachAnsweredByTheServer)
{
    // Shared ownership: each recording handler holds its own copy of the pointer, so the record
    // lives as long as any handler that could still add to it.
    auto requests = std::make_shared<NpcShopRequests>();
    // Stocks the bag with three potions in slot 0 and worn blades in slots 7 and 8, then sets the
    // money to 1000, enough for the purchase at 50 and the two repairs at 30. This message is not
    // recorded, so it does not count among the six requests.
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemListInfo bag = NpcShopSlot(0, NpcShopPotion(3, kNpcShopBagPotions));
                       bag.items.push_back(STItemSlotItemInfo{2, 7, NpcShopBlade(kNpcShopFirstBlade, 40)});
                       bag.items.push_back(STItemSlotItemInfo{2, 8, NpcShopBlade(kNpcShopSecondBlade, 40)});
                       to.Send(8, 1, Testing::PeerRecord(bag));
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{1000, 0, 0}));
                   });
    peer.OnMessage(9, 3,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       STRepurchaseListInfo list;
                       // One potion sold earlier, so that the list is not empty before the sale
                       // and the new entry can be seen joining it.
                       list.items = {NpcShopPotion(1, kNpcShopSoldBefore)};
                       to.Send(9, 3, Testing::PeerRecord(list));
                   });
    peer.OnMessage(9, 1,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       // The bought pair arrives in slot 5 as a stack of its own, followed by the
                       // price of 50 that the chat line reports.
                       to.Send(9, 1,
                               Testing::PeerRecord(NpcShopSlot(5, NpcShopPotion(2, kNpcShopBought))).U64(50).U8(1));
                   });
    peer.OnMessage(9, 2,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       // The sale gets two answers: first the slot and the stack that was sold,
                       // then the buy-back entry for it. Both carry 9801, which turns the list
                       // from 9803 into 9803 9801.
                       to.Send(9, 2, Testing::PeerRecord(NpcShopSlot(0, NpcShopPotion(3, kNpcShopBagPotions))));
                       STRepurchaseListInfo sold;
                       sold.items = {NpcShopPotion(3, kNpcShopBagPotions)};
                       to.Send(9, 5, Testing::PeerRecord(sold));
                   });
    peer.OnMessage(9, 4,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       // No new buy-back list goes out with this reply, so the client itself has
                       // to drop 9803 from the one it holds.
                       to.Send(9, 4, Testing::PeerRecord(NpcShopSlot(6, NpcShopPotion(1, kNpcShopSoldBefore))));
                   });
    peer.OnMessage(24, 9,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       // A single repair is answered with one slot entry, whereas repairing
                       // everything below is answered with a list. With this blade back at 100,
                       // only the one in slot 8 is left to pay for, which is why the second
                       // question also says 30.
                       to.Send(24, 9,
                               Testing::PeerRecord(STItemSlotItemInfo{2, 7, NpcShopBlade(kNpcShopFirstBlade, 100)})
                                   .U64(kNpcShopBladeCost));
                   });
    peer.OnMessage(24, 17,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       to.Send(24, 17, Testing::PeerRecord(NpcShopSlot(8, NpcShopBlade(kNpcShopSecondBlade, 100)))
                                           .U64(kNpcShopBladeCost));
                   });
    // The handlers must all be in place before this call, which plays the whole script; everything
    // after it examines what was gathered.
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/npc-shop.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_NE(text.find("[player] waited GameContainer: SetFunctionDialog(u\"Shopkeeper Tamsin\", u\"Buy and Sell\", "
                        "u\"Upgrade\")"),
              std::string::npos)
        << "the talk lists his shop and his upgrade (his repair has no button of its own)";
    EXPECT_EQ(text.find("ShopState>> shop open"), std::string::npos) << "no console stand-in";
    EXPECT_NE(text.find("GameContainer: InitTab(\"Potions\", true)"), std::string::npos) << "shop 7's one goods tab";
    EXPECT_NE(text.find("[chat] You bought Reed Potion for 50 Gold."), std::string::npos);
    EXPECT_NE(text.find("[chat] You sold Reed Potion for 30 Gold."), std::string::npos) << "three at 10 gold";
    EXPECT_NE(text.find("ShopDialog_cl::RefreshList(buy-back: 9803 9801)"), std::string::npos)
        << "the buy-back tab shows the potions just sold beside the earlier entry";
    // The closing bracket and the text before the number matter: the earlier line with 9803 9801
    // does not contain this string, so the match proves a separate, shorter list.
    EXPECT_NE(text.find("ShopDialog_cl::RefreshList(buy-back: 9801)"), std::string::npos)
        << "the tab is drawn again once the entry bought back has left the list";
    EXPECT_NE(text.find("ShopState>> repurchase(9801)"), std::string::npos) << "the entry bought back has left the list";
    EXPECT_NE(text.find("SetRepair(true, false, true, true)"), std::string::npos) << "the shopkeeper repairs";
    EXPECT_NE(text.find("Repair Reed Blade for 30?"), std::string::npos) << "the repair cursor's question";
    EXPECT_NE(text.find("[chat] Reed Blade is repaired for 30."), std::string::npos);
    EXPECT_NE(text.find("Repair everything for 30?"), std::string::npos) << "the second blade is all that is left";
    EXPECT_NE(text.find("[chat] Everything is repaired for 30."), std::string::npos);

    const std::lock_guard<std::mutex> hold(requests->lock);
    // An assertion rather than an expectation, because the checks below index entries 0 to 5 and
    // must not run on a shorter record.
    ASSERT_EQ(requests->received.size(), 6u)
        << "the buy-back list, the purchase, the sale, the buy-back and the two repairs";
    EXPECT_EQ(requests->received[0].first, 3);
    EXPECT_EQ(requests->received[0].second.size(), 4u) << "the NPC's object id";
    const std::vector<uint8_t> npc(requests->received[0].second.begin(), requests->received[0].second.end());
    // The id is four bytes, lowest first: 0x138B is 19 x 256 + 139 = 5003. These bytes open each
    // expected request from here on.
    EXPECT_EQ(npc, (std::vector<uint8_t>{0x8B, 0x13, 0, 0})) << "the shopkeeper, object 5003";
    EXPECT_EQ(requests->received[1].first, 1);
    std::vector<uint8_t> purchase = npc;
    // Row 1 takes four bytes, the count 2 takes two, and the last byte is the special merchant
    // flag.
    for (const uint8_t byte : {1, 0, 0, 0, 2, 0, 0})
        purchase.push_back(byte);
    EXPECT_EQ(requests->received[1].second, purchase) << "row 1, two of it, no special merchant";
    EXPECT_EQ(requests->received[2].first, 2);
    std::vector<uint8_t> sale = npc;
    for (const uint8_t byte : {0, 1, 2, 0, 0})
        sale.push_back(byte);
    EXPECT_EQ(requests->received[2].second, sale) << "one position: bag slot 0";
    EXPECT_EQ(requests->received[3].first, 4);
    // Only the first four bytes are compared. Which entry was bought back shows in the console
    // instead, where 9801 alone remains.
    EXPECT_EQ(std::vector<uint8_t>(requests->received[3].second.begin(), requests->received[3].second.begin() + 4), npc)
        << "the buy-back names the NPC, then the entry";
    EXPECT_EQ(requests->received[4].first, 9);
    std::vector<uint8_t> repair = npc;
    // The bag, then slot 7 as two bytes, lowest first.
    for (const uint8_t byte : {2, 7, 0})
        repair.push_back(byte);
    EXPECT_EQ(requests->received[4].second, repair) << "the NPC and the blade's place: bag slot 7";
    EXPECT_EQ(requests->received[5].first, 17);
    EXPECT_EQ(requests->received[5].second, npc) << "everything, at the NPC";
}
} // namespace
