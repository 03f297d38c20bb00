// The socket road: the shipped program on the online road into the test maze, driven by
// Scripts/Player/sockets.txt. The server fills the bag; the player composes five Reed Brooches with the anvil, the
// second press before the answer sending nothing; upgrades a soul stone at the ferryman, the effect's end sending
// the upgrade with the NPC and the stone's place, and exchanges soul dust there; sets the other stone into the
// sword's first socket; and puts a brooch into the cloak's first socket. The peer checks each request and answers
// it; the road reads what the movie is told.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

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
constexpr uint32_t kSocketRoadFerryman = 5001;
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
    bag.push_back(SocketRoadAt(4, 0, kSocketRoadCloak, kSocketRoadCloakId));
    bag[0].item.openSockets = 2;
    bag.back().item.broochSockets = "100000000000000";
    return bag;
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
    peer.OnMessage(24, 32,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STBroochInfo brooches;
                       brooches.itemServerId = kSocketRoadCloakId;
                       brooches.broochIds[0] = kSocketRoadReedBrooch;
                       to.Send(24, 32, Testing::PeerRecord(brooches));
                   });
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
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The composition: the anvil, then the five brooches, sent once.
    const auto compositions = peer.ReceivedOf(24, 35);
    ASSERT_EQ(compositions.size(), 1u);
    Testing::PeerReader composition = compositions[0].Reader();
    EXPECT_EQ(composition.U8(), 2);
    EXPECT_EQ(composition.U16(), 2);
    EXPECT_EQ(composition.U8(), 5);
    for (uint16_t slot = 3; slot <= 7; ++slot)
    {
        EXPECT_EQ(composition.U8(), 2);
        EXPECT_EQ(composition.U16(), slot);
    }
    // The upgrade names the ferryman and the inventory stone.
    const auto upgrades = peer.ReceivedOf(24, 49);
    ASSERT_EQ(upgrades.size(), 1u);
    Testing::PeerReader upgrade = upgrades[0].Reader();
    EXPECT_EQ(upgrade.U32(), kSocketRoadFerryman);
    EXPECT_EQ(upgrade.U8(), 1);
    EXPECT_EQ(upgrade.U8(), 0);
    EXPECT_EQ(upgrade.U8(), 2);
    EXPECT_EQ(upgrade.U16(), 1);
    // The exchange: the ferryman, exchange 1, two pieces of material 0.
    const auto exchanges = peer.ReceivedOf(24, 48);
    ASSERT_EQ(exchanges.size(), 1u);
    Testing::PeerReader exchange = exchanges[0].Reader();
    EXPECT_EQ(exchange.U32(), kSocketRoadFerryman);
    EXPECT_EQ(exchange.U32(), 1u);
    EXPECT_EQ(exchange.U8(), 2);
    EXPECT_EQ(exchange.U8(), 0);
    // The socket: the sword in the bag, one stone from bag slot 8 into socket index 0.
    const auto equips = peer.ReceivedOf(24, 5);
    ASSERT_EQ(equips.size(), 1u);
    Testing::PeerReader equip = equips[0].Reader();
    EXPECT_EQ(equip.U8(), 2);
    EXPECT_EQ(equip.U16(), 0);
    EXPECT_EQ(equip.U8(), 1);
    EXPECT_EQ(equip.U8(), 2);
    EXPECT_EQ(equip.U16(), 8);
    EXPECT_EQ(equip.U8(), 0);
    // The brooch: the cloak in the costume tab, the brooch from bag slot 9, server socket 0.
    const auto brooches = peer.ReceivedOf(24, 32);
    ASSERT_EQ(brooches.size(), 1u);
    Testing::PeerReader brooch = brooches[0].Reader();
    EXPECT_EQ(brooch.U8(), 4);
    EXPECT_EQ(brooch.U16(), 0);
    EXPECT_EQ(brooch.U8(), 2);
    EXPECT_EQ(brooch.U16(), 9);
    EXPECT_EQ(brooch.U8(), 0);
}
} // namespace
