// The player market on the online road: opened by its key, it asks for the first page, completes a name, searches
// and pages, buys behind the trade-password gate, registers a potion from the bag's right-click menu after asking
// its recent prices, recalls a waiting registration and removes a bookmark; the server answers every request, and
// the road checks each request field by field and what the market's movie was told.
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
using namespace Testing::LoginRoad;
// Each answer is installed on the peer before the client starts. ServeMarketRoad registers one
// handler for every request the road expects, client.Play then runs the player's script, and only
// afterwards does the test read the peer's recorded messages and the console text. The small
// builders fill the records the handlers send, while MarketRoadSearch builds the bytes a search
// must carry. The handlers keep no state between requests, so what the client shows after several
// answers is its own bookkeeping. The constants tie both halves together: an id sent in an answer
// comes back in a later request.
constexpr int16_t kMarketDistrict = 2;
constexpr int32_t kReedPotion = 610000001;
// The Warrior's sword, offered on the second page, which the player tries on the preview model.
constexpr int32_t kWarriorSword = 111000101;
// The market's clock, in seconds. Every end, listing and price time below is an offset from it, so
// it can change without disturbing the remaining times.
constexpr int64_t kMarketTime = 1'800'000'000;
// Names the potion stack in the bag and, once registered, entry 203 in the answer to the
// registration.
constexpr int64_t kBagPotionId = 5101;
constexpr int64_t kOnSaleId = 5201;
// The recall must send this id back, so it has to stay different from the id of the entry on sale.
constexpr int64_t kWaitingId = 5202;

// The one item shape behind the bag, the offers and the registrations; only count and server id
// differ.
STItemInfo MarketPotion(int16_t count, int64_t serverId)
{
    STItemInfo item;
    item.itemId = kReedPotion;
    item.count = count;
    item.serverId = serverId;
    item.durability = 100;
    return item;
}

// The server id is derived from the entry id: offer 303 carries item 5303. Offers 301 to 304
// therefore never share an id with the bag's 5101 or the player's own 5201 and 5202.
STExchangeItemInfo MarketRoadOffer(int32_t id, int64_t unitPrice, int16_t count, int64_t endTime)
{
    STExchangeItemInfo offer;
    offer.entryId = id;
    offer.unitPrice = unitPrice;
    offer.endTime = endTime;
    offer.flag = 2;
    offer.item = MarketPotion(count, 5000 + id);
    return offer;
}

// Price 120 and count 1 are fixed, so entry 203 comes back with them although the player asked for
// two at 150. What the player really asked for is checked on the request instead.
STExchangeMyItemInfo MarketRoadRegistered(int32_t id, int64_t endTime, int64_t listingTime, int64_t serverId)
{
    STExchangeMyItemInfo entry;
    entry.entryId = id;
    entry.firstTime = endTime;
    entry.secondTime = listingTime;
    entry.flag = 2;
    entry.unitPrice = 120;
    entry.item = MarketPotion(1, serverId);
    return entry;
}

// Nine 32-bit values, one 64-bit value and a closing 32-bit zero, in the order the client writes
// them. The page comes first, the item second and the class fifth. The opening passes 0 for item
// and class, the search by name passes -1 for the class, and the two must not be mixed up.
Testing::PeerFields MarketRoadSearch(int32_t page, int32_t item, int32_t classId)
{
    Testing::PeerFields fields;
    for (const int32_t value : {page, item, -1, -1, classId, -1, 55, -1, -1})
        fields.U32(static_cast<uint32_t>(value));
    // The casts turn -1 into a field with all bits set, 32 or 64 bits wide, which is how an unset
    // condition appears in the message.
    return fields.U64(static_cast<uint64_t>(-1)).U32(0);
}

// The server's part: the district's first words, the market's lists and the answer to each request.
void ServeMarketRoad(Testing::ProtocolPeer& peer)
{
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 3, Testing::PeerRecord(STServerTimeInfo{kMarketTime}));
                       // The stack needs at least two potions, because the script registers two
                       // from it. The 2 and the 0 before the item return in the registration
                       // request as its bag and slot.
                       to.Send(8, 1, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{2, 0, MarketPotion(3, kBagPotionId)}}, 0}));
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{5000, 0, 0}));
                       STServerOptionInfo options;
                       options.values[CServerOptionManager::kExchangeOption] = 1;
                       options.values[CServerOptionManager::kPasswordOption] = 1;
                       to.Send(1, 7, Testing::PeerRecord(options));
                   });
    peer.OnMessage(43, 3, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(43, 3, Testing::PeerRecord(STExchangeInterestList{static_cast<int32_t>(kCharacterId), {kReedPotion}})); });
    peer.OnMessage(43, 8,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STExchangeMyList list;
                       // Entry 201 was listed a minute before the clock and is on sale; entry 202
                       // is listed only ten minutes after it and so still shows as waiting. That
                       // second entry is the one recalled.
                       list.items = {MarketRoadRegistered(201, kMarketTime + 7200, kMarketTime - 60, kOnSaleId),
                                     MarketRoadRegistered(202, kMarketTime + 86400, kMarketTime + 600, kWaitingId)};
                       to.Send(43, 8, Testing::PeerRecord(list));
                   });
    peer.OnMessage(43, 1,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STExchangeSearchInfo search;
                       Testing::ReadPeerRecord(message, search);
                       STExchangeSearchResult result;
                       // The first filter is the requested page, and echoing it makes one handler
                       // serve both pages.
                       result.currentPage = search.filters[0];
                       result.pageCount = 2;
                       // Offer 302 ends 121 seconds after the clock, so it drops under a minute
                       // once more than 61 seconds have been counted down. Offer 301 has an hour
                       // and cannot produce that text.
                       if (result.currentPage == 1)
                           result.items = {MarketRoadOffer(301, 40, 5, kMarketTime + 3600), MarketRoadOffer(302, 60, 2, kMarketTime + 121)};
                       else
                       {
                           STExchangeItemInfo sword = MarketRoadOffer(304, 900, 1, kMarketTime + 86400);
                           // Only the item id is replaced; count, durability and server id 5304
                           // stay those of the potion offer.
                           sword.item.itemId = kWarriorSword;
                           result.items = {MarketRoadOffer(303, 50, 4, kMarketTime + 7200), sword};
                       }
                       to.Send(43, 1, Testing::PeerRecord(result));
                   });
    peer.OnMessage(3, 24, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(3, 24, Testing::PeerRecord(STIntByteResult{0, 2})); });
    // The answer is fixed to entry 303 and a count of two, whatever was bought; the check on the
    // request catches a wrong purchase. The count is appended by hand after the two integers of
    // the record.
    peer.OnMessage(43, 6, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(43, 6, Testing::PeerRecord(STTwoIntInfo{0, 303}).U16(2)); });
    peer.OnMessage(43, 2,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STExchangePriceHistory history;
                       history.valueA = static_cast<int32_t>(kCharacterId);
                       history.valueB = 1;
                       history.prices = {{kReedPotion, 1, 140, kMarketTime - 3600}, {kReedPotion, 2, 135, kMarketTime - 7200}};
                       to.Send(43, 2, Testing::PeerRecord(history));
                   });
    peer.OnMessage(43, 5,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(43, 5, Testing::PeerRecord(STIntResult{0}));
                       STExchangeMyList list;
                       // The list holds the new entry alone. The client has to add it to the two
                       // it already keeps, which gives the three of ten expected later; replacing
                       // its list would show one.
                       list.items = {MarketRoadRegistered(203, kMarketTime + 86400, kMarketTime + 300, kBagPotionId)};
                       to.Send(43, 8, Testing::PeerRecord(list));
                   });
    peer.OnMessage(43, 7, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(43, 7, Testing::PeerRecord(STExchangeRecallInfo{0, kWaitingId})); });
    peer.OnMessage(43, 4,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(43, 4,
                               Testing::PeerRecord(STExchangeInterestItemInfo{{static_cast<int32_t>(kCharacterId), kReedPotion, 0}, 0}));
                   });
}

class ExchangeRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override { Serve(kMarketDistrict); }
};

TEST_F(ExchangeRoadTest, ThePlayerSearchesPagesBuysRegistersRecallsAndRemovesABookmarkOnTheMarket)
{
    ServeMarketRoad(peer);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/exchange.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string shown = Testing::Console(result);

    const auto searches = peer.ReceivedOf(43, 1);
    // An ASSERT, since the checks below index up to searches[3] and must not run on a shorter
    // list.
    ASSERT_EQ(searches.size(), 4u) << "the opening, the search, its second page and the opening after the close";
    EXPECT_EQ(searches[0].Fields(), MarketRoadSearch(1, 0, 0).Data()) << "the opening's reset condition";
    EXPECT_EQ(searches[1].Fields(), MarketRoadSearch(1, kReedPotion, -1).Data()) << "the chosen potion, all classes";
    EXPECT_EQ(searches[2].Fields(), MarketRoadSearch(2, kReedPotion, -1).Data());
    EXPECT_EQ(searches[3].Fields(), MarketRoadSearch(1, 0, 0).Data())
        << "the second Escape closed the market, so X opened it again with a reset condition";
    EXPECT_NE(shown.find("AddExchangeSearchContents(u\"Icon_Reed_Potion.png\""), std::string::npos);
    EXPECT_NE(shown.find("UpdateSearchContentsRemainTime(302, u\"Less than a minute\")"), std::string::npos)
        << "the offer of two minutes counts down";

    // The preview model: the player's lookalike of class 1 under 0xABCD01, the sword on and off again, and no
    // model once the market has closed.
    const std::string model = "ExchangePreview>> model(11259137) class(1) hidden(0) worn(";
    const size_t before = shown.find(model);
    ASSERT_NE(before, std::string::npos);
    // Searching from one past the previous hit finds the next print instead of the same one again.
    const size_t tried = shown.find(model, before + 1);
    ASSERT_NE(tried, std::string::npos);
    const size_t after = shown.find(model, tried + 1);
    ASSERT_NE(after, std::string::npos);
    // Cuts one printed line without its line break; for a last line with no break, substr stops at
    // the end of the text.
    const auto line = [&shown](size_t at) { return shown.substr(at, shown.find('\n', at) - at); };
    EXPECT_EQ(line(before).find(std::to_string(kWarriorSword)), std::string::npos);
    EXPECT_NE(line(tried).find(":" + std::to_string(kWarriorSword)), std::string::npos) << line(tried);
    EXPECT_EQ(line(after), line(before)) << "the second click takes the sword off again";
    // The search starts at the third print, so an empty preview shown before the market opened
    // does not count.
    EXPECT_NE(shown.find("ExchangePreview>> none", after), std::string::npos) << "the closed market shows no model";

    ASSERT_EQ(peer.ReceivedOf(3, 24).size(), 1u) << "the password registered once";
    const auto buys = peer.ReceivedOf(43, 6);
    ASSERT_EQ(buys.size(), 1u);
    // Entry 303 is offered on the second page only, so this also proves that the purchase used the
    // rows of the page turned to.
    EXPECT_EQ(buys[0].Fields(), Testing::PeerFields().U32(303).U32(kReedPotion).U16(2).U8(2).Data());

    const auto history = peer.ReceivedOf(43, 2);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].Fields(), Testing::PeerFields().U32(kCharacterId).U32(kReedPotion).Data());
    EXPECT_NE(shown.find("waited GameContainer: SetEntryPopupRecentList("), std::string::npos);
    const auto registrations = peer.ReceivedOf(43, 5);
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].Fields(),
              Testing::PeerFields().U32(kReedPotion).U16(2).U8(2).U16(0).U64(150).U8(0).U8(0).U8(0).Data())
        << "two of the bag's first slot at 150";

    const auto recalls = peer.ReceivedOf(43, 7);
    ASSERT_EQ(recalls.size(), 1u);
    // The recall names the item's server id 5202, as 64 bits, and not the entry id 202.
    EXPECT_EQ(recalls[0].Fields(), Testing::PeerFields().U64(kWaitingId).Data());
    EXPECT_NE(shown.find("waited GameContainer: SetExchangeEntryNum(3, 10, 0)"), std::string::npos)
        << "the new registration makes three of ten";
    EXPECT_NE(shown.find("AddExchangeEntryContents(1, u\"Icon_Reed_Potion.png\", u\"Icon/Item/System/slot_mask_2.png\", "
                         "u\"Reed Potion\", 1, u\"Waiting\""),
              std::string::npos)
        << "the registration still waiting to be listed";
    EXPECT_NE(shown.find("[player] calls GameContainer SetExchangeEntryNum 2"), std::string::npos)
        << "the tab, then the recall's answer";

    const auto bookmarks = peer.ReceivedOf(43, 4);
    ASSERT_EQ(bookmarks.size(), 1u);
    // The popup is opened twice, but just one request is expected: the confirm sends it and Escape
    // must send nothing.
    EXPECT_EQ(bookmarks[0].Fields(), Testing::PeerFields().U32(kCharacterId).U32(kReedPotion).U8(0).Data());
    EXPECT_NE(shown.find("[player] calls GameContainer ToggleBookmarkPopup 4"), std::string::npos)
        << "opened, closed by the confirm, opened, closed by Escape";
}
} // namespace
