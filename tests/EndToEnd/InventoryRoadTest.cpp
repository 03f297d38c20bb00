// The inventory on the online maze road: the server fills the containers from its contents messages, changes,
// unlocks and sorts them, and answers a move that puts a sword on; the console shows what the dialogs hold and what
// the model wears.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{
// Plays a scripted client against a test peer and judges the run by the client's printed text and
// by the bytes it sent. Handlers are registered on the peer first, then client.Play runs the
// script, and the checks read the console once it has returned. The item messages start when the
// client sends 17/34, whose handler fills the containers. Two tests push a fixed sequence from
// that one handler; the other two also answer the client's own requests and keep them in a shared
// RoadRequests. The answers are fixed beforehand, so a wrong request still gets its answer and
// shows up in the comparison at the end.
constexpr int32_t kRoadSecondSword = 111000002;
constexpr int32_t kRoadTestItem = 7001;

// Sets the id, server id and count and leaves the record's other fields at their defaults; a test
// that needs an upgrade level or a durability sets it on the returned item.
STItemInfo InventoryRoadItem(int32_t id, int64_t serverId, int16_t count = 1)
{
    STItemInfo item;
    item.itemId = id;
    item.serverId = serverId;
    item.count = count;
    return item;
}

// The kind picks the container and is the number the console prints in brackets: kind 2, the bag,
// comes back as "slots(2)", kind 1 as "slots(1)".
STItemSlotItemInfo InventoryRoadAt(uint8_t kind, int16_t slot, const STItemInfo& item)
{
    return STItemSlotItemInfo{kind, slot, item};
}

class InventoryRoadTest : public Testing::OnlineMazeRoad
{
};

// A repair's answer: the repaired slot, then the cost.
struct InventoryRoadRepair
{
    STItemSlotItemInfo repaired;
    int64_t cost = 0;
    QM_RECORD(InventoryRoadRepair, r.repaired, r.cost);
};

// A repair with a kit: the repaired slot, the kit's item id, then the cost.
struct InventoryRoadKitRepair
{
    STItemSlotItemInfo repaired;
    int32_t materialId = 0;
    int64_t cost = 0;
    QM_RECORD(InventoryRoadKitRepair, r.repaired, r.materialId, r.cost);
};

// One byte, then an item list: the body the repair road sends for 19/1, 19/2 and 19/3, with the
// byte at 1 and the coat as the one entry.
struct InventoryRoadItemResult
{
    uint8_t value = 0;
    STItemListInfo list;
    QM_RECORD(InventoryRoadItemResult, r.value, r.list);
};

// The body of 24/16 and 24/17. The list record ends with a number of its own, so the initializers
// read {{entries}, 0} for the list and then the cost.
struct InventoryRoadRepairedList
{
    STItemListInfo list;
    int64_t cost = 0;
    QM_RECORD(InventoryRoadRepairedList, r.list, r.cost);
};

// The move that ends each road's messages: the second sword goes on, the worn one takes its place in the bag.
void PutOnTheSecondSword(Testing::ProtocolPeer& to)
{
    // The positions state where things lie after the swap: the first sword in bag slot 2, the
    // second worn in slot 0 of kind 1. A road that calls this must therefore have the second sword
    // in bag slot 2 and the sample weapon worn by then. The contents road gets there through its
    // sort, the repair road by its first contents message.
    to.Send(8, 2,
            Testing::PeerRecord(
                STItemMoveResultInfo{{{{2, Testing::kSampleWarriorWeapon, 2}, {1, kRoadSecondSword, 0}, 0, 0}}}));
}

// Follows one bag through the whole sequence. It starts as sword, item 131000003 and five of 7001;
// the add, count change, reduction, removal, sort and swap leave 4 of 7001, 1 of 7001 and the
// sample sword in slots 0 to 2. The messages build on one another, so moving one of them changes
// the final line.
TEST_F(InventoryRoadTest, TheServersContentsMessagesFillTheDialogsAndAMovePutsTheSecondSwordOnTheModel)
{
    peer.OnMessage(
        17, 34,
        [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            to.Send(8, 16,
                    Testing::PeerRecord(
                        STItemListInfo{{InventoryRoadAt(5, 0, InventoryRoadItem(kRoadTestItem, 9100, 7))}, 0}));
            // Worn gear (kind 1) and bag (kind 2) arrive together in one list, while kinds 5 and
            // 11 come in messages of their own, 8/16 and 8/74.
            to.Send(8, 1,
                    Testing::PeerRecord(
                        STItemListInfo{{InventoryRoadAt(1, 0, InventoryRoadItem(Testing::kSampleWarriorWeapon, 9000)),
                                        InventoryRoadAt(2, 0, InventoryRoadItem(kRoadSecondSword, 9001)),
                                        InventoryRoadAt(2, 1, InventoryRoadItem(131000003, 9002)),
                                        InventoryRoadAt(2, 2, InventoryRoadItem(kRoadTestItem, 9003, 5))},
                                       0}));
            to.Send(8, 74,
                    Testing::PeerRecord(
                        STItemListInfo{{InventoryRoadAt(11, 4, InventoryRoadItem(kRoadTestItem, 9200))}, 0}));
            to.Send(8, 14, Testing::PeerRecord(STOpenSlotInfo{{{2, 120, 1}, {5, 96, 0}}}));
            // A second stack of 7001, two pieces under server id 9004, goes into the free bag slot
            // 3.
            to.Send(8, 6,
                    Testing::PeerRecord(
                        STItemListInfo{{InventoryRoadAt(2, 3, InventoryRoadItem(kRoadTestItem, 9004, 2))}, 0}));
            // Slot 2 is sent again with the same server id 9003 but a count of 4, so the stack of
            // five becomes four.
            to.Send(8, 21,
                    Testing::PeerRecord(
                        STItemListInfo{{InventoryRoadAt(2, 2, InventoryRoadItem(kRoadTestItem, 9003, 4))}, 0}));
            // Names bag slot 3 and the count that remains: the stack of two is down to 1, which is
            // the x1 the final line shows.
            to.Send(8, 18, Testing::PeerRecord(STItemReduceInfo{0, 2, 3, 1}));
            // Empties bag slot 1, which held 131000003; that item is absent from the sort that
            // follows and from the expected line.
            to.Send(8, 5, Testing::PeerRecord(STItemSlotRef{2, 1}));
            // The sort names items by server id and gives each its new slot: 9003 to slot 0 with
            // 4, 9004 to slot 1 with 1, 9001 to slot 2. It has to precede the swap, because the
            // second sword lies in slot 0 until now and the swap speaks of slot 2.
            to.Send(8, 37, Testing::PeerRecord(STItemLineUpInfo{{{2, 0, 9003, 4}, {2, 1, 9004, 1}, {2, 2, 9001, 1}}}));
            to.Send(8, 15, Testing::PeerRecord(STItemAddSlotInfo{2, 2, 120}));
            PutOnTheSecondSword(to);
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/inventory.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string sword = std::to_string(Testing::kSampleWarriorWeapon);
    // The slot lines end in a newline so that nothing may follow the last listed slot; a stack
    // left behind in bag slot 3 would make the first one fail. The last entry shows that the model
    // changed too, not just the records.
    const std::vector<std::string> lines = {
        "ItemRecords>> slots(2) rows(5) 0:7001x4 1:7001x1 2:" + sword + "x1\n",
        "ItemRecords>> slots(1) 0:111000002x1\n",
        "ItemRecords>> slots(5) rows(2) 0:7001x7\n",
        "ItemRecords>> slots(11) rows(4) 4:7001x1\n",
        "EquipmentState>> slot(0) item(111000002)",
    };
    // Looks for each line anywhere in the output, so the order in which the lines were printed is
    // not checked.
    for (const std::string& line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line;
}
// The worn test coat at upgrade level 7: the three item results, then repaired with the last kit, with the
// equipment, at an NPC, then all items, then worn down to 40.
TEST_F(InventoryRoadTest, RepairsPostTheirCostsInTheChatAndAWornItemAtDurability40AsksForTheWearHelp)
{
    // The coat is one local item whose durability is changed between sends. InventoryRoadAt builds
    // a new entry each time, so a message carries the value the coat has at that point: 20 at
    // first, 60 after the kit, 100 after the NPC.
    peer.OnMessage(
        17, 34,
        [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            STItemInfo coat = InventoryRoadItem(131000001, 9500);
            // The level is part of the name the chat prints, "Test Coat + 7", so the expected
            // repair lines depend on it.
            coat.upgradeLevel = 7;
            coat.durability = 20;
            to.Send(8, 1,
                    Testing::PeerRecord(
                        STItemListInfo{{InventoryRoadAt(0, 0, coat),
                                        InventoryRoadAt(1, 0, InventoryRoadItem(Testing::kSampleWarriorWeapon, 9000)),
                                        InventoryRoadAt(2, 2, InventoryRoadItem(kRoadSecondSword, 9001))},
                                       0}));
            to.Send(19, 1, Testing::PeerRecord(InventoryRoadItemResult{1, {{InventoryRoadAt(0, 0, coat)}, 0}}));
            to.Send(19, 2, Testing::PeerRecord(InventoryRoadItemResult{1, {{InventoryRoadAt(0, 0, coat)}, 0}}));
            to.Send(19, 3, Testing::PeerRecord(InventoryRoadItemResult{1, {{InventoryRoadAt(0, 0, coat)}, 0}}));
            // The last repair kit: the bag's stack of it is used up, then the kit's repair comes.
            to.Send(8, 6,
                    Testing::PeerRecord(
                        STItemListInfo{{InventoryRoadAt(2, 4, InventoryRoadItem(kRoadTestItem, 9501, 1))}, 0}));
            // Leaves 0 pieces in bag slot 4. The repair message that follows names the kit by its
            // item id alone and comes when the stack is already used up.
            to.Send(8, 18, Testing::PeerRecord(STItemReduceInfo{0, 2, 4, 0}));
            coat.durability = 60;
            // The four repairs cost 33, 20, 75 and 120. The kit's and the NPC's chat lines have
            // the same wording, so their different costs are what tells one message's line from
            // the other's.
            to.Send(24, 8, Testing::PeerRecord(InventoryRoadKitRepair{InventoryRoadAt(0, 0, coat), kRoadTestItem, 33}));
            to.Send(24, 16, Testing::PeerRecord(InventoryRoadRepairedList{{{InventoryRoadAt(0, 0, coat)}, 0}, 20}));
            coat.durability = 100;
            to.Send(24, 9, Testing::PeerRecord(InventoryRoadRepair{InventoryRoadAt(0, 0, coat), 75}));
            to.Send(24, 17, Testing::PeerRecord(InventoryRoadRepairedList{{{InventoryRoadAt(0, 0, coat)}, 0}, 120}));
            // Names the coat by its server id 9500 rather than by a slot, and takes it from 100
            // down to 40.
            to.Send(24, 18, Testing::PeerRecord(STItemEnduranceInfo{{{9500, 40}}}));
            PutOnTheSecondSword(to);
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/inventory.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    // The braces hold string literals, so the loop builds a std::string from each one; that gives
    // find and the failure text the line to work with.
    for (const std::string line : {"receive_eSUB_CMD_ITEM_UPGRADE_OK", "receive_eSUB_CMD_ITEM_ADD_OPTION_OK",
                                   "receive_eSUB_CMD_ITEM_MIX_OPTION_OK", "[chat] Test Coat + 7 is repaired for 33.",
                                   "[chat] The equipment is repaired for 20.", "[chat] Test Coat + 7 is repaired for 75.",
                                   "[chat] Everything is repaired for 120.", "ShowHelpPopupOnce>> help pop-up 400",
                                   "EquipmentState>> slot(0) item(111000002)"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}
// The potion of the sample tables, which stacks to 99.
constexpr int32_t kRoadPotion = 610000011;

// A position as a request carries it: kind, item id, slot.
std::vector<uint8_t> RoadPosition(uint8_t kind, int32_t itemId, int16_t slot)
{
    // Made unsigned before it is shifted, then written low byte first. The second sword,
    // 111000002, is 0x069DB9C2, so in bag slot 10 its position is 02, C2 B9 9D 06, 0A 00: seven
    // bytes.
    const auto id = static_cast<uint32_t>(itemId);
    return {kind,
            static_cast<uint8_t>(id),
            static_cast<uint8_t>(id >> 8),
            static_cast<uint8_t>(id >> 16),
            static_cast<uint8_t>(id >> 24),
            static_cast<uint8_t>(slot),
            static_cast<uint8_t>(slot >> 8)};
}

// Joins the parts in the order given. A part may be a RoadPosition or bare bytes in braces: two
// positions and {7, 0} make 7 + 7 + 2 = 16 bytes.
std::vector<uint8_t> RoadFields(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const std::vector<uint8_t>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The requests the server received, in order, as (sub, fields).
struct RoadRequests
{
    // Held while a handler appends and while the test body compares, so the list is not read in
    // the middle of an append. Tests hold the object by shared_ptr and the handlers capture a
    // copy, which keeps it alive as long as a handler has it.
    std::mutex lock;
    std::vector<std::pair<int, std::vector<uint8_t>>> received;
    void Add(const Testing::PeerMessage& message)
    {
        const std::lock_guard<std::mutex> hold(lock);
        // Keeps the sub number without the main one, so 8/2 and 9/2 would look the same here; a
        // test has to record messages whose sub numbers differ.
        received.emplace_back(message.Sub(), message.Fields());
    }
};

// The bag's last line of ItemRecords slots 2 before the text's end, from a place on.
std::string SlotsLineAfter(const std::string& text, size_t from)
{
    // Finds the first such line at or after the given place, so passing the position of a receive
    // line yields the bag as printed next after that message. The result has no newline, and it is
    // empty when no line follows.
    const size_t at = text.find("ItemRecords>> slots(2)", from);
    return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

// The player opens the bag with its key and moves, combines, splits and discards by clicks on the movie; the
// server checks each request and answers it, and the answers redraw the slots.
// The cells the icon clip was told of between one "print calls GameContainer UpdateSlotInfo" and the one before,
// for each print: "place:shown:count", each once.
std::vector<std::set<std::string>> CellsToldPerPrint(const std::string& text)
{
    // The number after this text is a running total: that many call lines follow it, the old ones
    // first. Lines below the previous total are therefore skipped. With totals 3 and then 5, the
    // second step reads the lines with n at 3 and 4.
    const std::string block = "[player] calls GameContainer UpdateSlotInfo ";
    const std::string call = "[player] GameContainer: UpdateSlotInfo({nType: 0, nIndex: ";
    std::vector<std::set<std::string>> steps;
    size_t told = 0;
    for (size_t at = text.find(block); at != std::string::npos; at = text.find(block, at + 1))
    {
        const size_t count = std::stoul(text.substr(at + block.size()));
        std::set<std::string> cells;
        size_t line = text.find('\n', at);
        // Here line is the position of the newline before the call being looked at, so the call
        // starts at line + 1. The loop also stops when the text runs out before the announced
        // number is reached.
        for (size_t n = 0; n < count && line != std::string::npos; ++n, line = text.find('\n', line + 1))
        {
            // A line that is not an UpdateSlotInfo for nType 0 adds no cell but still counts in n,
            // since the printed total includes it.
            if (text.compare(line + 1, call.size(), call) != 0 || n < told) continue;
            const size_t index = line + 1 + call.size();
            const std::string rest = text.substr(index, text.find('\n', index) - index);
            // The offsets are the lengths of the labels, 7 for "bShow: " and 8 for "nCount: ".
            // Each value runs to the next comma, so index 10, shown, count 1 becomes "10:true:1".
            const size_t shown = rest.find("bShow: ") + 7;
            const size_t counted = rest.find("nCount: ") + 8;
            cells.insert(rest.substr(0, rest.find(',')) + ":" + rest.substr(shown, rest.find(',', shown) - shown) +
                         ":" + rest.substr(counted, rest.find(',', counted) - counted));
        }
        // A print that tells nothing new still adds a step, with an empty set, so the number of
        // steps equals the number of prints.
        told = count;
        steps.push_back(cells);
    }
    return steps;
}

// Five gestures are followed from the request through the answer to the redraw: move, combine,
// split, discard, and the purchase of a bag row. Each handler records the request before it
// answers, and the answers fit together, so a change to one count has to be carried through the
// later answers and the expected lines.
TEST_F(InventoryRoadTest, ThePlayersClicksMoveCombineSplitAndDiscardItemsAndEachAnswerRedrawsTheSlots)
{
    auto requests = std::make_shared<RoadRequests>();
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(8, 1,
                               Testing::PeerRecord(STItemListInfo{
                                   {InventoryRoadAt(2, 0, InventoryRoadItem(kRoadSecondSword, 9001)),
                                    InventoryRoadAt(2, 2, InventoryRoadItem(kRoadPotion, 9010, 7)),
                                    InventoryRoadAt(2, 3, InventoryRoadItem(kRoadPotion, 9011, 18))},
                                   0}));
                       // The wallet has to be filled before the row is bought, which costs 100 of
                       // these 1000 gold.
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{1000, 0, 0}));
                   });
    peer.OnMessage(8, 15,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       to.Send(8, 15, Testing::PeerRecord(STItemAddSlotInfo{2, 1, 120}));
                   });
    peer.OnMessage(8, 2,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       to.Send(8, 2,
                               Testing::PeerRecord(STItemMoveResultInfo{
                                   {{{2, kRoadSecondSword, 0}, {2, kRoadSecondSword, 10}, 0, 0}}}));
                   });
    peer.OnMessage(8, 3,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       STItemCombineResult combined;
                       // These references put the item id first, then kind and slot, while the
                       // positions in a move put the kind first. Swapping the two orders would
                       // still compile.
                       combined.source = {kRoadPotion, 2, 2};
                       // A count of 0 marks the source as used up, which clears slot 2; the target
                       // receives 7 + 18 = 25, well under the stack limit of 99.
                       combined.sourceItem = InventoryRoadItem(kRoadPotion, 9010, 0);
                       combined.target = {kRoadPotion, 2, 3};
                       combined.targetItem = InventoryRoadItem(kRoadPotion, 9011, 25);
                       to.Send(8, 3, Testing::PeerRecord(combined));
                   });
    peer.OnMessage(8, 4,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       STItemDivideResult divided;
                       divided.itemId = kRoadPotion;
                       divided.sourceKind = 2;
                       divided.sourceSlot = 3;
                       // Splitting 2 off the 25 leaves 23 in slot 3. The new stack in slot 5 gets
                       // its own server id, 9012, which the discard request later has to name.
                       divided.sourceCount = 23;
                       divided.targetKind = 2;
                       divided.targetSlot = 5;
                       divided.targetItem = InventoryRoadItem(kRoadPotion, 9012, 2);
                       to.Send(8, 4, Testing::PeerRecord(divided));
                   });
    peer.OnMessage(8, 5,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       to.Send(8, 5, Testing::PeerRecord(STItemSlotRef{2, 5}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/inventory-moves.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string sword = std::to_string(kRoadSecondSword);
    const std::string potion = std::to_string(kRoadPotion);
    // Each check starts at the first receive line for its message and reads the bag line after it.
    // The asserts come first because a missing receive line would leave no place to search from.
    const size_t moved = text.find("receive_eSUB_CMD_ITEM_MOVE");
    ASSERT_NE(moved, std::string::npos);
    EXPECT_NE(SlotsLineAfter(text, moved).find(" 10:" + sword + "x1"), std::string::npos) << "the sword moved";
    const size_t combined = text.find("receive_eSUB_CMD_ITEM_COMBINE");
    ASSERT_NE(combined, std::string::npos);
    // The "10:" straight after the 25 potions shows that no slot between 3 and 10 is listed. That
    // slot 2 was cleared is seen in the redraw steps, as "2:false:0".
    EXPECT_NE(SlotsLineAfter(text, combined).find(" 3:" + potion + "x25 10:"), std::string::npos)
        << "the seven joined the eighteen and their slot is empty";
    const size_t divided = text.find("receive_eSUB_CMD_ITEM_DIVIDE");
    ASSERT_NE(divided, std::string::npos);
    EXPECT_NE(SlotsLineAfter(text, divided).find(" 3:" + potion + "x23 5:" + potion + "x2"), std::string::npos);
    const size_t broken = text.find("receive_eSUB_CMD_ITEM_BREAK");
    ASSERT_NE(broken, std::string::npos);
    // Compares the whole line, so nothing else may be left in the bag. It still says rows(3)
    // because the row is bought after the discard.
    EXPECT_EQ(SlotsLineAfter(text, broken), "ItemRecords>> slots(2) rows(3) 3:" + potion + "x23 10:" + sword + "x1");
    // One set per print, in order: opening, move, combine, split, discard. The vectors must match
    // in length too, so a further print would fail the test even if it told no cells.
    const std::vector<std::set<std::string>> told = {
        {"0:true:1", "2:true:7", "3:true:18"},
        {"0:false:0", "10:true:1"},
        {"2:false:0", "3:true:25"},
        {"3:true:23", "5:true:2"},
        {"5:false:0"},
    };
    EXPECT_EQ(CellsToldPerPrint(text), told)
        << "the opening draws the page's items; each answer draws what it fills and clears what it empties";
    const std::lock_guard<std::mutex> hold(requests->lock);
    // Numbers are low byte first. The combine ends with 7, the pieces moved; the split with kind
    // 2, slot 5 and 2 pieces; the discard with kind 2, slot 5, the server id 9012 (0x2334) in
    // eight bytes and 2 pieces in four. The row request is the single byte 2, the bag's kind.
    const std::vector<std::pair<int, std::vector<uint8_t>>> expected = {
        {2, RoadFields({RoadPosition(2, kRoadSecondSword, 0), RoadPosition(2, kRoadSecondSword, 10)})},
        {3, RoadFields({RoadPosition(2, kRoadPotion, 2), RoadPosition(2, kRoadPotion, 3), {7, 0}})},
        {4, RoadFields({RoadPosition(2, kRoadPotion, 3), {2, 5, 0, 2, 0}})},
        {5, RoadFields({{2, 5, 0}, {0x34, 0x23, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0}})},
        {15, {2}},
    };
    EXPECT_EQ(requests->received, expected)
        << "one request per gesture, each naming the slots it acts on; none for the split beyond the page; the "
           "bag's next row bought for 100 of the 1000 gold";
    EXPECT_NE(text.find("GameContainer: SetSlotExpand(1, true)"), std::string::npos)
        << "the opening shows the first page's one locked row";
    EXPECT_NE(text.find("GameContainer: SetSlotExpandOpen(0)"), std::string::npos) << "the row opens";
    EXPECT_NE(text.find("GameContainer: SetSlotExpand(0, true)"), std::string::npos)
        << "once it is open no row of the page is locked";
}

// The NPC shop's sale and disassembly modes hand the items the player picked to the inventory, which asks with their
// worth and sends their positions.
constexpr int32_t kRoadReedPotion = 610000001;
// One blade is sold and the other disassembled. They share this id, so the requests can be told
// apart by slot, 7 and 8.
constexpr int32_t kRoadReedBlade = 610000041;

TEST_F(InventoryRoadTest, TheShopsSaleAndDisassemblyModesSendThePickedItemsOnceTheInventoryHasAsked)
{
    // The character enters beside the shopkeeper, whose shop the player opens by talking to him.
    server.startPosition = Testing::kSampleShopkeeperApproach;
    // This and the start position are set before client.Play, which runs the whole session.
    peer.ShareWithHandlers();
    auto requests = std::make_shared<RoadRequests>();
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(8, 1,
                               Testing::PeerRecord(STItemListInfo{
                                   {InventoryRoadAt(2, 0, InventoryRoadItem(kRoadReedPotion, 9701, 3)),
                                    InventoryRoadAt(2, 7, InventoryRoadItem(kRoadReedBlade, 9702)),
                                    InventoryRoadAt(2, 8, InventoryRoadItem(kRoadReedBlade, 9703))},
                                   0}));
                   });
    // The answer carries an empty list: nothing is on offer to buy back when the shop asks.
    peer.OnMessage(9, 3,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(9, 3, Testing::PeerRecord(STRepurchaseListInfo{})); });
    peer.OnMessage(9, 2,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       // Lists the items sold, not those that remain: slots 0 and 7 are named here
                       // and are gone from the bag line checked below.
                       to.Send(9, 2,
                               Testing::PeerRecord(STItemListInfo{
                                   {InventoryRoadAt(2, 0, InventoryRoadItem(kRoadReedPotion, 9701, 3)),
                                    InventoryRoadAt(2, 7, InventoryRoadItem(kRoadReedBlade, 9702))},
                                   0}));
                   });
    // Records the request and sends nothing back, so the blade in slot 8 is never taken out of the
    // bag in this road.
    peer.OnMessage(24, 24, [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer&)
                   { requests->Add(message); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/inventory-batch.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_NE(text.find("Sell the chosen items for 40 Gold?"), std::string::npos)
        << "three potions and a blade at 10 Gold a piece";
    EXPECT_NE(text.find("Disassemble the chosen items?"), std::string::npos);
    const size_t sold = text.find("receive_eSUB_CMD_SHOP_SELL");
    ASSERT_NE(sold, std::string::npos);
    EXPECT_EQ(SlotsLineAfter(text, sold), "ItemRecords>> slots(2) rows(3) 8:" + std::to_string(kRoadReedBlade) + "x1")
        << "the sold potions and blade left the bag";
    const std::lock_guard<std::mutex> hold(requests->lock);
    // The size is asserted first because the two requests are then read by index.
    ASSERT_EQ(requests->received.size(), 2u) << "the sale, then the disassembly";
    EXPECT_EQ(requests->received[0].first, 2);
    const std::vector<uint8_t>& sale = requests->received[0].second;
    // Four bytes for the NPC's object, one for the kind of merchant, one for the number of items,
    // then three per item: kind and a two-byte slot. Two items make 12 bytes.
    ASSERT_EQ(sale.size(), 4u + 1u + 1u + 2u * 3u);
    // 0x138B is 5003, low byte first.
    EXPECT_EQ(std::vector<uint8_t>(sale.begin(), sale.begin() + 4), (std::vector<uint8_t>{0x8B, 0x13, 0, 0}))
        << "at the shopkeeper, object 5003";
    EXPECT_EQ(std::vector<uint8_t>(sale.begin() + 4, sale.end()), (std::vector<uint8_t>{0, 2, 2, 0, 0, 2, 7, 0}))
        << "an ordinary merchant, then bag slots 0 and 7";
    EXPECT_EQ(requests->received[1].first, 24);
    const std::vector<uint8_t>& disassembly = requests->received[1].second;
    EXPECT_EQ(std::vector<uint8_t>(disassembly.begin(), disassembly.begin() + 4),
              std::vector<uint8_t>(sale.begin(), sale.begin() + 4))
        << "the same NPC";
    // No merchant byte here: the number of items, 1, comes directly after the NPC, then kind 2 and
    // slot 8.
    EXPECT_EQ(std::vector<uint8_t>(disassembly.begin() + 4, disassembly.end()), (std::vector<uint8_t>{1, 2, 8, 0}))
        << "bag slot 8";
}
} // namespace
