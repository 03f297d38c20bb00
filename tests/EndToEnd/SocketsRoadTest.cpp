// The socket road: the shipped program on the online road into the test maze, driven by
// Scripts/Player/sockets.txt. The server fills the bag; the player composes five Reed Brooches with the anvil, the
// second press before the answer sending nothing; upgrades a soul stone at the ferryman, the effect's end sending
// the upgrade with the NPC and the stone's place, exchanges soul dust there and breaks the stone; sets the other
// stone into the sword's first socket, takes it out again and opens the sword's locked third socket; puts a brooch
// into the cloak's first socket and unlocks its second; fills the cloak's first part with two more brooches and
// wears it as a shape part, where the equipment window shows the reed set and sends the chosen set effect; and
// takes the brooches out of the worn cloak, after which the window shows no set. The peer checks each request and
// answers it; the road reads what the movie is told.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kSocketRoadSword = 8100020;
constexpr int32_t kSocketRoadSoulStone = 8100021;
constexpr int32_t kSocketRoadAnvil = 8100022;
constexpr int32_t kSocketRoadReedBrooch = 8100023;
constexpr int32_t kSocketRoadGreatBrooch = 8100024;
constexpr int32_t kSocketRoadSoulDust = 8100026;
constexpr int32_t kSocketRoadCloak = 8100027;
// The Reed Brooches of the positions a, b and c, as the cloak's first part takes them.
constexpr int32_t kSocketRoadPositionBrooches[] = {kSocketRoadReedBrooch, 8100028, 8100029};
constexpr uint32_t kSocketRoadFerryman = 5001;
constexpr uint16_t kSocketRoadSetBuff = 515;
constexpr int64_t kSocketRoadSwordId = 9300;
constexpr int64_t kSocketRoadCloakId = 9320;
constexpr int64_t kSocketRoadGreatBroochId = 9310;
constexpr int64_t kSocketRoadUpgradedStoneId = 9301;

STItemSlotItemInfo SocketRoadAt(uint8_t kind, int16_t slot, int32_t itemId, int64_t serverId, int16_t count = 1)
{
    STItemInfo item;
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = count;
    item.durability = 100;
    return {kind, slot, item};
}

std::vector<STItemSlotItemInfo> SocketRoadBag()
{
    std::vector<STItemSlotItemInfo> bag = {SocketRoadAt(2, 0, kSocketRoadSword, kSocketRoadSwordId),
                                           SocketRoadAt(2, 1, kSocketRoadSoulStone, kSocketRoadUpgradedStoneId),
                                           SocketRoadAt(2, 2, kSocketRoadAnvil, 9302)};
    for (int16_t slot = 3; slot <= 7; ++slot)
        bag.push_back(SocketRoadAt(2, slot, kSocketRoadReedBrooch, 9300 + slot));
    bag.push_back(SocketRoadAt(2, 8, kSocketRoadSoulStone, 9308));
    bag.push_back(SocketRoadAt(2, 9, kSocketRoadReedBrooch, 9309));
    bag.push_back(SocketRoadAt(2, 10, kSocketRoadGreatBrooch, kSocketRoadGreatBroochId));
    bag.push_back(SocketRoadAt(2, 11, kSocketRoadSoulDust, 9311, 5));
    bag.push_back(SocketRoadAt(2, 12, kSocketRoadPositionBrooches[1], 9312));
    bag.push_back(SocketRoadAt(2, 13, kSocketRoadPositionBrooches[2], 9313));
    bag.push_back(SocketRoadAt(4, 0, kSocketRoadCloak, kSocketRoadCloakId));
    bag[0].item.openSockets = 2;
    // The cloak's first part: an open socket, a locked one and another open one.
    bag.back().item.broochSockets = "121000000000000";
    return bag;
}

STItemInfo SocketRoadSword(uint8_t openSockets)
{
    STItemInfo sword = SocketRoadAt(2, 0, kSocketRoadSword, kSocketRoadSwordId).item;
    sword.openSockets = openSockets;
    return sword;
}

// The cloak's brooches as the server keeps them: each fitted brooch fills its socket, an extraction empties them.
struct SocketRoadCloak
{
    std::mutex lock;
    STBroochInfo brooches;
    SocketRoadCloak() { brooches.itemServerId = kSocketRoadCloakId; }
    STBroochInfo Fit(uint8_t socket)
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (socket < std::size(kSocketRoadPositionBrooches))
            brooches.broochIds[socket] = kSocketRoadPositionBrooches[socket];
        return brooches;
    }
    STBroochInfo Empty()
    {
        const std::lock_guard<std::mutex> hold(lock);
        brooches.broochIds.fill(-1);
        return brooches;
    }
};

// The waited movie calls of one function, in the order the script saw them.
std::vector<std::string> SocketRoadWaited(const std::string& text, const std::string& function)
{
    const std::string prefix = "[player] waited GameContainer: ";
    std::vector<std::string> calls;
    for (size_t at = text.find(prefix + function + "("); at != std::string::npos;
         at = text.find(prefix + function + "(", at + 1))
    {
        const size_t from = at + prefix.size();
        calls.push_back(text.substr(from, text.find('\n', from) - from));
    }
    return calls;
}

class SocketsRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(SocketsRoadTest, TheCompositionSoulStoneSocketAndBroochWindowsSendTheirRequestsAndShowTheAnswers)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(8, 1, Testing::PeerRecord(STItemListInfo{SocketRoadBag(), 0})); });
    peer.OnMessage(24, 35,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(24, 35, Testing::PeerFields().U64(static_cast<uint64_t>(kSocketRoadGreatBroochId))); });
    peer.OnMessage(24, 49,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(24, 49, Testing::PeerRecord(STSocketUpgradeInfo{kSocketRoadUpgradedStoneId, 1, 0})); });
    peer.OnMessage(24, 48, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(24, 48, Testing::PeerRecord(STIntResult{0})); });
    peer.OnMessage(24, 5,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STSocketInfo socket;
                       socket.itemServerId = kSocketRoadSwordId;
                       socket.socketId = kSocketRoadSoulStone;
                       socket.socketSlot = 0;
                       to.Send(24, 5, Testing::PeerRecord(STSocketList{{socket}}));
                   });
    auto cloak = std::make_shared<SocketRoadCloak>();
    peer.OnMessage(24, 32,
                   [cloak](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STBroochEquipRequest request;
                       Testing::ReadPeerRecord(message, request);
                       to.Send(24, 32, Testing::PeerRecord(cloak->Fit(request.index)));
                   });
    peer.OnMessage(24, 33,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // The second socket open now.
                       to.Send(24, 33, Testing::PeerRecord(STBroochActiveInfo{kSocketRoadCloakId, "111000000000000"}));
                   });
    peer.OnMessage(24, 40,
                   [cloak](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(24, 40, Testing::PeerRecord(STTwoIntInfo{0, 0}));
                       to.Send(8, 98, Testing::PeerRecord(STBroochUpdateInfo{STBroochList{{cloak->Empty()}},
                                                                             kSocketRoadCloakId}));
                   });
    peer.OnMessage(24, 50,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STSocketExtractInfo result;
                       result.entries[0] = {kSocketRoadSoulDust, 3, 0};
                       to.Send(24, 50, Testing::PeerRecord(result));
                   });
    peer.OnMessage(24, 7, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(24, 7, Testing::PeerRecord(STSocketList{})); });
    peer.OnMessage(24, 6, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(24, 6, Testing::PeerRecord(STItemSocketActiveInfo{2, 0, SocketRoadSword(3), 2})); });
    peer.OnMessage(8, 2, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(8, 2, Testing::PeerRecord(STItemMoveResultInfo{
                                         {{{4, -1, 0}, {0, kSocketRoadCloak, 1}, 0, 0}}}));
                   });
    peer.OnMessage(6, 25, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(6, 25, Testing::PeerRecord(STIntResult{0})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/sockets.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    // The movie is told: five materials ready, the composed brooch, the stone's upgrade and its result, the brooch
    // set into the cloak's first socket and the stone shown in the sword's first socket.
    for (const std::string line : {
             "[player] GameContainer: SetInfoText(u\"Compose the five brooches.\")",
             "[player] GameContainer: SetResultBroochCompose(u\"\", u\"Great Reed Brooch\", 0, u\"\")",
             "[player] GameContainer: SetSoulStoneUpgradeInfo(1, 2, u\"Marsh Soul Stone\", u\"Marsh Soul Stone II\", "
             "100, true, u\"\", false, 1, 2)",
             "[player] GameContainer: OpenUpgradeResult(4, u\"Marsh Soul Stone\", \"Icon_Soul_Stone.png\", 1)",
             "[player] GameContainer: SetBroochSlotEnable(0, 0, true)",
             "[player] GameContainer: SetSocketInfo(1, u\"Marsh Soul Stone\", 1, u\"\")",
             "[player] waited GameContainer: SetSlotEffect(3, 1)",
             "[player] GameContainer: SetBroochSlot(21, 2, 2, 2, 1, u\"Icon_Reed_Set.png\", 7, 7, 7)",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("[player] waited GameContainer: SetSoulStoneExtractionResult("), std::string::npos)
        << "the broken stone's result";
    // The equipment window's set effect follows the brooches worn: none before the cloak is worn, the reed set once
    // it is (again after the chosen effect's answer), none once its brooches are out.
    EXPECT_EQ(SocketRoadWaited(text, "SetVisibleSetEffectDropdownMenu"),
              (std::vector<std::string>{
                  "SetVisibleSetEffectDropdownMenu(false)", "SetVisibleSetEffectDropdownMenu(true)",
                  "SetVisibleSetEffectDropdownMenu(true)", "SetVisibleSetEffectDropdownMenu(false)"}));
    const size_t lastSlot = text.rfind("[player] GameContainer: SetBroochSlot(21,");
    ASSERT_NE(lastSlot, std::string::npos);
    EXPECT_EQ(text.substr(lastSlot, text.find('\n', lastSlot) - lastSlot),
              "[player] GameContainer: SetBroochSlot(21, 1, 1, 1, 0, u\"\", 0, 0, 0)")
        << "open sockets without brooches and no set";
    // The composition: the anvil, then the five brooches, sent once.
    const auto compositions = peer.ReceivedOf(24, 35);
    ASSERT_EQ(compositions.size(), 1u);
    STItemSlotRef anvil;
    STItemSlotRefList brooches;
    ASSERT_TRUE(Testing::ReadPeerRecord(compositions[0], anvil, brooches));
    EXPECT_EQ(anvil.containerKind, 2);
    EXPECT_EQ(anvil.slot, 2);
    ASSERT_EQ(brooches.refs.size(), 5u);
    for (int16_t slot = 3; slot <= 7; ++slot)
    {
        EXPECT_EQ(brooches.refs[slot - 3].containerKind, 2);
        EXPECT_EQ(brooches.refs[slot - 3].slot, slot);
    }
    // The upgrade names the ferryman and the inventory stone.
    const auto upgrades = peer.ReceivedOf(24, 49);
    ASSERT_EQ(upgrades.size(), 1u);
    STSocketUpgradeRequest upgrade;
    ASSERT_TRUE(Testing::ReadPeerRecord(upgrades[0], upgrade));
    EXPECT_EQ(static_cast<uint32_t>(upgrade.value), kSocketRoadFerryman);
    EXPECT_EQ(upgrade.bytes, (std::array<uint8_t, 3>{1, 0, 2}));
    EXPECT_EQ(upgrade.slot, 1);
    // The exchange: the ferryman, exchange 1, two pieces of material 0.
    const auto exchanges = peer.ReceivedOf(24, 48);
    ASSERT_EQ(exchanges.size(), 1u);
    STIntIntByteByte exchange;
    ASSERT_TRUE(Testing::ReadPeerRecord(exchanges[0], exchange));
    EXPECT_EQ(static_cast<uint32_t>(exchange.valueA), kSocketRoadFerryman);
    EXPECT_EQ(exchange.valueB, 1);
    EXPECT_EQ(exchange.byteA, 2);
    EXPECT_EQ(exchange.byteB, 0);
    // The socket: the sword in the bag, one stone from bag slot 8 into socket index 0.
    const auto equips = peer.ReceivedOf(24, 5);
    ASSERT_EQ(equips.size(), 1u);
    STSocketEquipRequest equip;
    ASSERT_TRUE(Testing::ReadPeerRecord(equips[0], equip));
    EXPECT_EQ(equip.target.containerKind, 2);
    EXPECT_EQ(equip.target.slot, 0);
    ASSERT_EQ(equip.entries.size(), 1u);
    EXPECT_EQ(equip.entries[0].containerKind, 2);
    EXPECT_EQ(equip.entries[0].slot, 8);
    EXPECT_EQ(equip.entries[0].index, 0);
    // The brooch: the cloak in the costume tab, the brooch from bag slot 9, server socket 0; then the brooches of
    // the positions b and c from bag slots 12 and 13 into sockets 1 and 2.
    const auto broochEquips = peer.ReceivedOf(24, 32);
    ASSERT_EQ(broochEquips.size(), 3u);
    STBroochEquipRequest brooch;
    ASSERT_TRUE(Testing::ReadPeerRecord(broochEquips[0], brooch));
    EXPECT_EQ(brooch.target.containerKind, 4);
    EXPECT_EQ(brooch.target.slot, 0);
    EXPECT_EQ(brooch.brooch.containerKind, 2);
    EXPECT_EQ(brooch.brooch.slot, 9);
    EXPECT_EQ(brooch.index, 0);
    for (uint8_t socket = 1; socket <= 2; ++socket)
    {
        STBroochEquipRequest more;
        ASSERT_TRUE(Testing::ReadPeerRecord(broochEquips[socket], more));
        EXPECT_EQ(more.target.containerKind, 4);
        EXPECT_EQ(more.target.slot, 0);
        EXPECT_EQ(more.brooch.containerKind, 2);
        EXPECT_EQ(more.brooch.slot, socket + 11);
        EXPECT_EQ(more.index, socket);
    }
    // The cloak's second socket unlocked: the cloak's place and server socket 1.
    const auto unlocks = peer.ReceivedOf(24, 33);
    ASSERT_EQ(unlocks.size(), 1u);
    STItemSlotRef cloakPlace;
    uint8_t unlockedSocket = 0;
    ASSERT_TRUE(Testing::ReadPeerRecord(unlocks[0], cloakPlace, unlockedSocket));
    EXPECT_EQ(cloakPlace.containerKind, 4);
    EXPECT_EQ(cloakPlace.slot, 0);
    EXPECT_EQ(unlockedSocket, 1);
    // The stone taken out of the sword's first socket, then its third socket opened.
    const auto detaches = peer.ReceivedOf(24, 7);
    ASSERT_EQ(detaches.size(), 1u);
    STSocketDetachRequest detach;
    ASSERT_TRUE(Testing::ReadPeerRecord(detaches[0], detach));
    EXPECT_EQ(detach.target.containerKind, 2);
    EXPECT_EQ(detach.target.slot, 0);
    EXPECT_EQ(detach.index, 0);
    const auto activations = peer.ReceivedOf(24, 6);
    ASSERT_EQ(activations.size(), 1u);
    STItemSlotRef sword;
    uint8_t openedSocket = 0;
    ASSERT_TRUE(Testing::ReadPeerRecord(activations[0], sword, openedSocket));
    EXPECT_EQ(sword.containerKind, 2);
    EXPECT_EQ(sword.slot, 0);
    EXPECT_EQ(openedSocket, 2);
    // The soul stone broken: the ferryman and the stone's place in the bag, without its options.
    const auto extractions = peer.ReceivedOf(24, 50);
    ASSERT_EQ(extractions.size(), 1u);
    STSocketExtractRequest extraction;
    ASSERT_TRUE(Testing::ReadPeerRecord(extractions[0], extraction));
    EXPECT_EQ(static_cast<uint32_t>(extraction.value), kSocketRoadFerryman);
    EXPECT_EQ(extraction.bytes, (std::array<uint8_t, 3>{1, 0, 2}));
    EXPECT_EQ(extraction.slot, 1);
    EXPECT_EQ(extraction.flag, 0);
    // The cloak worn: from the costume tab onto the first shape part.
    const auto moves = peer.ReceivedOf(8, 2);
    ASSERT_EQ(moves.size(), 1u);
    STItemMoveInfo move;
    ASSERT_TRUE(Testing::ReadPeerRecord(moves[0], move));
    EXPECT_EQ(move.source.containerKind, 4);
    EXPECT_EQ(move.source.itemId, kSocketRoadCloak);
    EXPECT_EQ(move.source.slot, 0);
    EXPECT_EQ(move.destination.containerKind, 0);
    EXPECT_EQ(move.destination.itemId, kSocketRoadCloak);
    EXPECT_EQ(move.destination.slot, 1);
    // The set effect chosen from the list.
    const auto choices = peer.ReceivedOf(6, 25);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].Reader().U32(), kSocketRoadSetBuff);
    // The brooches taken out of the worn cloak: its place now, paid in money, every row.
    const auto removals = peer.ReceivedOf(24, 40);
    ASSERT_EQ(removals.size(), 1u);
    STBroochRemoveRequest removal;
    ASSERT_TRUE(Testing::ReadPeerRecord(removals[0], removal));
    EXPECT_EQ(removal.target.containerKind, 0) << "the shape parts";
    EXPECT_EQ(removal.target.slot, 1);
    EXPECT_EQ(removal.bytes[0], 0) << "money";
    EXPECT_EQ(removal.bytes[1], 0) << "every row";
}
} // namespace
