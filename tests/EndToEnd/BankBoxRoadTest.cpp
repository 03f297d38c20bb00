// The bank, the inventory's item menu and the box window on the online maze road: a bank item the server breaks
// before the first opening is gone when the bank opens; the potions dragged onto the bank and the deposit through
// the number box reach the server as a move to slot 5 of kind 16 and a money move of direction 1; the reed box's
// bank buys a storage step and lets the server line its tab up; the reed box's menu offers its use, its window plays
// the opening and then sends one use, the package sends its use at once.
// The peer checks each request and answers it; the road asserts what the movies were told and what was sent.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t kBankRoadPotion = 620000011;
constexpr int32_t kBankRoadReedBox = 620000021;
constexpr int32_t kBankRoadPackage = 620000022;
// The reeds play two parts: they lie in the bank from the start, and they are the reward in both
// box answers.
constexpr int32_t kBankRoadReeds = 7001;
constexpr int32_t kBankRoadSabre = 111000101; // a weapon of ability slot 0, kept in the bank's second tab

// The server id, not the item id, tells two stacks of the same item apart. The reeds 9401 and 9402
// share item id 7001, and the later line-up and use messages name their stacks by server id.
STItemSlotItemInfo BankRoadAt(uint8_t kind, int16_t slot, int32_t itemId, int64_t serverId, int16_t count)
{
    STItemInfo item;
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = count;
    return STItemSlotItemInfo{kind, slot, item};
}

// The requests the peer answered, in order: main, sub and fields.
struct BankRoadRequests
{
    // Guards the list, which the peer's handlers fill and the test body reads. It is not
    // recursive, so Add and CountOf must not be called by code that already holds it.
    std::mutex lock;
    // Each pair is the sub-command and the raw field bytes. The main command is not kept, which
    // loses nothing here because the recording handlers are all registered for main 8.
    std::vector<std::pair<int, std::vector<uint8_t>>> received;
    void Add(const Testing::PeerMessage& message)
    {
        const std::lock_guard<std::mutex> hold(lock);
        // Arrival order is kept, since the final comparison depends on it.
        received.emplace_back(message.Sub(), message.Fields());
    }
    // How many requests of that sub-command arrived.
    size_t CountOf(int sub)
    {
        const std::lock_guard<std::mutex> hold(lock);
        return static_cast<size_t>(
            std::count_if(received.begin(), received.end(), [sub](const auto& entry) { return entry.first == sub; }));
    }
};

// Joins the parts in the order given with no padding or length between them, so an expected
// request can be written field by field.
std::vector<uint8_t> BankRoadBytes(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> bytes;
    for (const std::vector<uint8_t>& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Writes the low byte first: 300 with width 8 gives 0x2C, 0x01 and six zero bytes. The width must
// not exceed 8, because a shift of 64 bits or more is undefined.
std::vector<uint8_t> BankRoadLittle(uint64_t value, size_t width)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < width; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return bytes;
}

// One end of a move as the client sends it, 7 bytes: kind (1), item id (4), slot (2). A move
// request is two of these, source then destination.
std::vector<uint8_t> BankRoadPosition(uint8_t kind, int32_t itemId, int16_t slot)
{
    return BankRoadBytes({{kind}, BankRoadLittle(static_cast<uint32_t>(itemId), 4),
                          BankRoadLittle(static_cast<uint16_t>(slot), 2)});
}

class BankBoxRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(BankBoxRoadTest, TheBankTakesAnItemAndMoneyAndTheMenuOpensBothBoxesEachRequestCheckedByTheServer)
{
    // Shared, because the handlers stored in the peer hold it as well as the test body.
    auto requests = std::make_shared<BankRoadRequests>();
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // Kind 2 is the inventory. The slots matter later: the use requests are
                       // expected to name slot 1 with 9302 and slot 2 with 9303.
                       to.Send(8, 1,
                               Testing::PeerRecord(STItemListInfo{
                                   {BankRoadAt(2, 0, kBankRoadPotion, 9301, 5),
                                    BankRoadAt(2, 1, kBankRoadReedBox, 9302, 2),
                                    BankRoadAt(2, 2, kBankRoadPackage, 9303, 1)},
                                   0}));
                       // Opens 24 slots, which the console prints as rows(2), so a row is 12
                       // slots.
                       to.Send(8, 14, Testing::PeerRecord(STOpenSlotInfo{{{5, 24, 0}}}));
                       // The server lists the bank's first tab as kind 5, while the moves, the
                       // purchase and the console's slot lines call it 16. The second tab is kind
                       // 6 here and in the sabre's move.
                       to.Send(8, 16,
                               Testing::PeerRecord(STItemListInfo{{BankRoadAt(5, 0, kBankRoadReeds, 9401, 2),
                                                                   BankRoadAt(5, 3, kBankRoadReeds, 9402, 1),
                                                                   BankRoadAt(6, 0, kBankRoadSabre, 9404, 1)},
                                                                  0}));
                       // The starting money. The deposit of 300 is later answered with 700 left
                       // and 300 in the bank.
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{1000, 0, 0}));
                       // The reeds of bank slot 3 run out before the bank was ever opened.
                       to.Send(8, 5, Testing::PeerRecord(STItemSlotRef{5, 3}));
                   });
    peer.OnMessage(8, 2,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       // The request was recorded just above, so a count of 1 means this is the
                       // first move, the potions' deposit. The later move is the sabre's, answered
                       // with the weapon slot of kind 1 holding it.
                       if (requests->CountOf(2) == 1)
                           to.Send(8, 2,
                                   Testing::PeerRecord(STItemMoveResultInfo{
                                       {{{2, kBankRoadPotion, 0}, {16, kBankRoadPotion, 5}, 0, 0}}}));
                       else
                           to.Send(8, 2,
                                   Testing::PeerRecord(STItemMoveResultInfo{
                                       {{{6, -1, 0}, {1, kBankRoadSabre, 0}, 0, 0}}}));
                   });
    peer.OnMessage(8, 36,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{700, 0, 0}));
                       to.Send(8, 33, Testing::PeerRecord(STWalletAmountInfo{300}));
                   });
    // One step adds 12 slots to the 24 open ones, hence 36 in the answer and rows(3) on the
    // console.
    peer.OnMessage(8, 15,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       to.Send(8, 15, Testing::PeerRecord(STItemAddSlotInfo{16, 1, 36}));
                   });
    peer.OnMessage(8, 37,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       // Each entry is kind, slot, server id and count. The potions 9301 move from
                       // slot 5 up to slot 1, right behind the reeds.
                       to.Send(8, 37, Testing::PeerRecord(STItemLineUpInfo{{{16, 0, 9401, 2}, {16, 1, 9301, 5}}}));
                   });
    peer.OnMessage(8, 17,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       STItemUseResultInfo used;
                       // Byte 0 is the kind and byte 1 the low byte of the slot, so slot 1 means
                       // the reed box and slot 2 the package. The size is tested first to keep the
                       // index in range.
                       used.itemId = message.Fields().size() > 3 && message.Fields()[1] == 1 ? kBankRoadReedBox
                                                                                             : kBankRoadPackage;
                       used.rewards = {{kBankRoadReeds, 1}};
                       to.Send(8, 17, Testing::PeerRecord(used));
                   });
    // Play returns the finished run's result, so the handlers must all be registered before it.
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/bank-boxes.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string reeds = std::to_string(kBankRoadReeds);
    const std::string potion = std::to_string(kBankRoadPotion);
    // The line break at the end of the searched text matters: it proves that nothing follows slot
    // 0. Without it, a line that still listed slot 3 would match too.
    EXPECT_NE(text.find("ItemRecords>> slots(16) rows(2) 0:" + reeds + "x2\n"), std::string::npos)
        << "the broken reeds of slot 3 are gone before the first opening";
    EXPECT_NE(text.find("ItemRecords>> bank open(1) tab(0) page(0) kind(16)"), std::string::npos);
    EXPECT_NE(text.find("ItemRecords>> slots(16) rows(2) 0:" + reeds + "x2 5:" + potion + "x5"), std::string::npos)
        << "the move's answer puts the potions into bank slot 5";
    EXPECT_NE(text.find("money(300)"), std::string::npos) << "the server's bank money";
    EXPECT_NE(text.find("ItemRecords>> slots(16) rows(3) 0:" + reeds + "x2 1:" + potion + "x5"), std::string::npos)
        << "the bought unit and the server's line-up";
    // A page holds four units, so 3 open ones leave 1 to expand.
    EXPECT_NE(text.find("[player] GameContainer: SetSlotExpandOpen(1)"), std::string::npos)
        << "page 0 with 3 units has one locked";
    EXPECT_NE(text.find("[player] GameContainer: SetBankMoney(u\"300\")"), std::string::npos);
    EXPECT_NE(text.find("[player] GameContainer: SetBoxType(1)"), std::string::npos) << "the reed box is random";
    EXPECT_NE(text.find("[player] GameContainer: SetBoxType(0)"), std::string::npos) << "the package";
    EXPECT_NE(text.find("[player] GameContainer: SetOpenAni(true)"), std::string::npos);
    const std::string menu = Testing::LineStartingWith(text, "[player] GameContainer: RightMenuOpen(");
    EXPECT_NE(menu.find("u\"Use\""), std::string::npos) << menu;
    EXPECT_NE(menu.find("u\"To the bank\""), std::string::npos) << "the bank is open: " << menu;
    EXPECT_NE(Testing::LineStartingWith(text, "ItemRecords>> slots(1) ").find("0:" + std::to_string(kBankRoadSabre) + "x1"),
              std::string::npos)
        << "the bank's equip entry put the sabre on in the weapon slot";

    // The lock is held to the end of the test, so the list cannot change during the comparison.
    const std::lock_guard<std::mutex> hold(requests->lock);
    // The requests in the order of the script's gestures. A use is 12 bytes: kind, slot (2),
    // server id (8) and a count of 1.
    const std::vector<std::pair<int, std::vector<uint8_t>>> expected = {
        {2, BankRoadBytes({BankRoadPosition(2, kBankRoadPotion, 0), BankRoadPosition(16, kBankRoadPotion, 5)})},
        {36, BankRoadBytes({{1}, BankRoadLittle(300, 8)})},
        {15, {16}},
        {37, {16}},
        {17, BankRoadBytes({{2}, BankRoadLittle(1, 2), BankRoadLittle(9302, 8), {1}})},
        {17, BankRoadBytes({{2}, BankRoadLittle(2, 2), BankRoadLittle(9303, 8), {1}})},
        {2, BankRoadBytes({BankRoadPosition(6, kBankRoadSabre, 0), BankRoadPosition(1, kBankRoadSabre, 0)})},
    };
    // Comparing whole lists also catches a repeated, extra or reordered request, such as a box
    // window sending its use twice.
    EXPECT_EQ(requests->received, expected) << "one request per gesture, each naming what it acts on";
}
} // namespace
