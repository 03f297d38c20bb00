// The equipment window on the online maze road: the player opens it by its key, puts a sabre on by a double click
// in the bag, a costume coat on by dragging it onto the window and takes the coat off by a double click there; the
// server checks each request and answers it, and each answer changes the worn slots and the model. The right menu's
// put-on entry then puts the first weapon on again into the ability equipment.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kRoadSabre = 111000101;
constexpr int32_t kRoadCoat = 131000101;

STItemInfo EquipRoadItem(int32_t id, int64_t serverId)
{
    STItemInfo item;
    item.itemId = id;
    item.serverId = serverId;
    item.count = 1;
    return item;
}

// One move the server answers: source and destination positions, each with the item that goes there.
STItemMoveResultInfo EquipRoadMove(ItemSlotPos source, ItemSlotPos destination)
{
    return STItemMoveResultInfo{{{source, destination, 0, 0}}};
}

// The move requests the client sent, each as its six fields: source kind, item id, slot, then the destination's.
struct EquipRoadRequests
{
    std::mutex lock;
    std::vector<std::vector<int64_t>> moves;
    void Add(const Testing::PeerMessage& message)
    {
        STItemMoveInfo move;
        Testing::ReadPeerRecord(message, move);
        std::vector<int64_t> fields;
        for (const ItemSlotPos& side : {move.source, move.destination})
        {
            fields.push_back(side.containerKind);
            fields.push_back(side.itemId);
            fields.push_back(side.slot);
        }
        const std::lock_guard<std::mutex> hold(lock);
        moves.push_back(fields);
    }
    size_t Count()
    {
        const std::lock_guard<std::mutex> hold(lock);
        return moves.size();
    }
};

// The console's line of a container from a place on; empty when there is none.
std::string EquipRoadLineAfter(const std::string& text, const std::string& start, size_t from)
{
    const size_t at = text.find(start, from);
    return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

class EquipmentWindowRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(EquipmentWindowRoadTest, TheKeyOpensTheWindowAndDoubleClicksAndADragPutItemsOnAndTakeThemOff)
{
    auto requests = std::make_shared<EquipRoadRequests>();
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(8, 1,
                               Testing::PeerRecord(STItemListInfo{
                                   {{1, 0, EquipRoadItem(Testing::kSampleWarriorWeapon, 9000)},
                                    {2, 1, EquipRoadItem(kRoadSabre, 9001)},
                                    {4, 0, EquipRoadItem(kRoadCoat, 9002)}},
                                   0}));
                       to.Send(8, 80, Testing::PeerRecord(STItemAppearanceInfo{}));
                   });
    // Each answer is the one the request asks for, once the request names the positions the player's gesture meant.
    peer.OnMessage(8, 2,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       requests->Add(message);
                       const size_t count = requests->Count();
                       if (count == 1)
                           to.Send(8, 2,
                                   Testing::PeerRecord(EquipRoadMove({2, Testing::kSampleWarriorWeapon, 1},
                                                                     {1, kRoadSabre, 0})));
                       else if (count == 2)
                           to.Send(8, 2, Testing::PeerRecord(EquipRoadMove({4, -1, 0}, {3, kRoadCoat, 1})));
                       else if (count == 3)
                           to.Send(8, 2, Testing::PeerRecord(EquipRoadMove({3, -1, 1}, {4, kRoadCoat, 0})));
                       else
                           to.Send(8, 2,
                                   Testing::PeerRecord(EquipRoadMove({2, kRoadSabre, 1},
                                                                     {1, Testing::kSampleWarriorWeapon, 0})));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/equipment-window.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string sabre = std::to_string(kRoadSabre);
    const std::string coat = std::to_string(kRoadCoat);
    const std::string weapon = std::to_string(Testing::kSampleWarriorWeapon);

    EXPECT_NE(text.find("[player] waited GameContainer: setEquipSelectTab(1)"), std::string::npos)
        << "the key opened the window on its first tab";
    EXPECT_NE(text.find("SetEquipText("), std::string::npos) << "the movie took the window's texts";

    const size_t sabreOn = text.find("ItemRecords>> slots(1)");
    ASSERT_NE(sabreOn, std::string::npos);
    EXPECT_NE(EquipRoadLineAfter(text, "ItemRecords>> slots(1)", 0).find("0:" + sabre + "x1"), std::string::npos);
    EXPECT_NE(EquipRoadLineAfter(text, "ItemRecords>> slots(2)", sabreOn).find("1:" + weapon + "x1"), std::string::npos)
        << "the worn weapon came back into the sabre's bag slot";
    EXPECT_NE(EquipRoadLineAfter(text, "EquipmentState>> slot(0)", sabreOn).find("item(" + sabre + ")"), std::string::npos)
        << "the model wears the sabre";

    const size_t coatOn = text.find("ItemRecords>> slots(3)", sabreOn);
    ASSERT_NE(coatOn, std::string::npos);
    EXPECT_NE(EquipRoadLineAfter(text, "ItemRecords>> slots(3)", coatOn).find("1:" + coat + "x1"), std::string::npos);
    EXPECT_NE(EquipRoadLineAfter(text, "EquipmentState>> slot(3)", coatOn).find("item(" + coat + ")"), std::string::npos)
        << "the model wears the coat over the chest";

    const size_t coatOff = text.find("ItemRecords>> slots(3)", coatOn + 1);
    ASSERT_NE(coatOff, std::string::npos);
    EXPECT_EQ(EquipRoadLineAfter(text, "ItemRecords>> slots(3)", coatOff).find(coat), std::string::npos) << "taken off";
    EXPECT_NE(EquipRoadLineAfter(text, "ItemRecords>> slots(4)", coatOff).find("0:" + coat + "x1"), std::string::npos);

    const size_t weaponBack = text.find("ItemRecords>> slots(1)", coatOff);
    ASSERT_NE(weaponBack, std::string::npos) << "the menu's put-on entry was answered";
    EXPECT_NE(EquipRoadLineAfter(text, "ItemRecords>> slots(1)", weaponBack).find("0:" + weapon + "x1"), std::string::npos)
        << "the weapon is worn again";

    const size_t fashion = text.find("[player] waited GameContainer: ClearFashionList()");
    ASSERT_NE(fashion, std::string::npos) << "the fashion tab drew its list";
    EXPECT_NE(text.find("[player] calls GameContainer AddFashionCategory 4", fashion), std::string::npos)
        << "the four groups of looks";
    const std::vector<Testing::PeerMessage> asked = peer.ReceivedOf(8, 82);
    ASSERT_EQ(asked.size(), 1u) << "the chosen look is asked of the server once";
    EXPECT_EQ(asked[0].Fields().size(), 8u) << "the four applied looks, 16 bits each";

    const std::lock_guard<std::mutex> hold(requests->lock);
    const std::vector<std::vector<int64_t>> expected = {
        {2, kRoadSabre, 1, 1, kRoadSabre, 0},
        {4, kRoadCoat, 0, 3, kRoadCoat, 1},
        {3, kRoadCoat, 1, 4, kRoadCoat, 0},
        {2, Testing::kSampleWarriorWeapon, 1, 1, Testing::kSampleWarriorWeapon, 0},
    };
    EXPECT_EQ(requests->moves, expected) << "one move per gesture, each naming the slots it acts on";
}
} // namespace
