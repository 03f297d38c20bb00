// The enhancement road: the shipped program on the online road into the test maze, driven by
// Scripts/Player/enhance.txt. The server opens the bag's second page and fills the bag; the player upgrades the Road
// Blade at the shopkeeper he talked to, the effect's end sends the upgrade with the blade's place and the NPC, and
// the result widget shows the server's success; on the second page, uses the hammer and the key, whose windows
// restore the destroyed blade and unseal the cloak, each confirmed and answered, the requests naming the second
// page's slots; and changes the ring's options, which the server refuses, ending the window's wait.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kRoadBlade = 8100010;
constexpr int32_t kRoadOre = 8100001;
constexpr int32_t kRoadDust = 8100002;
constexpr int32_t kRoadHammer = 8100003;
constexpr int32_t kRoadKey = 8100004;
constexpr int32_t kRoadCloak = 8100011;
constexpr int32_t kRoadRing = 8100012;
constexpr int32_t kRoadGem = 8100005;
constexpr uint32_t kRoadRowan = 42;
constexpr uint8_t kEnhanceRefused = 0x80;

STItemSlotItemInfo EnhanceRoadAt(int16_t slot, int32_t itemId, int64_t serverId, int16_t count = 1)
{
    STItemInfo item;
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = count;
    item.durability = 100;
    return {2, slot, item};
}

std::vector<STItemSlotItemInfo> EnhanceRoadBag()
{
    // The second page begins at slot 48: the hammer is its place 3.
    std::vector<STItemSlotItemInfo> bag = {
        EnhanceRoadAt(0, kRoadBlade, 9101),   EnhanceRoadAt(1, kRoadOre, 9102, 5),  EnhanceRoadAt(2, kRoadDust, 9103, 5),
        EnhanceRoadAt(51, kRoadHammer, 9104), EnhanceRoadAt(52, kRoadBlade, 9105),  EnhanceRoadAt(53, kRoadKey, 9106),
        EnhanceRoadAt(54, kRoadCloak, 9107),  EnhanceRoadAt(55, kRoadRing, 9108),   EnhanceRoadAt(56, kRoadGem, 9109, 3)};
    bag[0].item.upgradeLevel = 2;
    bag[4].item.condition = 2;
    bag[6].item.sealed = 1;
    bag[7].item.options[0] = {5, 10};
    return bag;
}

class EnhanceRoadTest : public Testing::OnlineMazeRoad
{
protected:
    void SetUp() override
    {
        server.startPosition = Testing::kSampleShopkeeperApproach;
        OnlineMazeRoad::SetUp();
    }
};

TEST_F(EnhanceRoadTest, TheUpgradeRestoreUnsealAndOptionWindowsSendTheirRequestsAndShowTheServersAnswers)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // Five rows more than the bag's three: its first two pages.
                       to.Send(8, 14, Testing::PeerRecord(STOpenSlotInfo{{{2, 96, 5}}}));
                       to.Send(8, 1, Testing::PeerRecord(STItemListInfo{EnhanceRoadBag(), 0}));
                   });
    peer.OnMessage(24, 2,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemInfo upgraded = EnhanceRoadBag()[0].item;
                       upgraded.upgradeLevel = 3;
                       to.Send(24, 2, Testing::PeerRecord(STItemUpgradeResult{kRoadRowan, 1, upgraded}));
                   });
    peer.OnMessage(24, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(24, 34, Testing::PeerRecord(STItemServerIdResult{9105, 1})); });
    peer.OnMessage(24, 36,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(24, 36, Testing::PeerRecord(STItemServerIdResult{9107, 1})); });
    peer.OnMessage(24, 39,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(24, 39 | kEnhanceRefused, Testing::PeerFields().U16(3002)); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/enhance.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    // The movie is told: the upgrade's success of the blade at +3, the restored blade whole again in the bag, and
    // the end of the refused option change.
    const std::string text = Testing::Console(result);
    for (const std::string line : {"[player] GameContainer: OpenUpgradeResult(0, u\"Road Blade +3\", \"Icon_Road_Blade.png\", 2)",
                                   "ItemRecords>> slots(2) rows(8) 0:8100010x1", "[player] calls GameContainer ResultItemOptionChange 1"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The client sends: the upgrade with the shopkeeper and the blade's place, no shield.
    const auto upgrades = peer.ReceivedOf(24, 2);
    ASSERT_EQ(upgrades.size(), 1u);
    STItemUpgradeRequest upgrade;
    ASSERT_TRUE(Testing::ReadPeerRecord(upgrades[0], upgrade));
    EXPECT_EQ(upgrade.npcId, Testing::kSampleShopkeeperObject);
    EXPECT_EQ(upgrade.useShield, 0);
    EXPECT_EQ(upgrade.shield.containerKind, 0);
    EXPECT_EQ(upgrade.shield.slot, 0);
    EXPECT_EQ(upgrade.target.containerKind, 2);
    EXPECT_EQ(upgrade.target.slot, 0);
    // The restore names the destroyed blade, then the hammer; the unseal the key, then the cloak: by their slots,
    // not by their places on the second page.
    const auto restores = peer.ReceivedOf(24, 34);
    ASSERT_EQ(restores.size(), 1u);
    STItemSlotRef restored;
    STItemSlotRef hammer;
    ASSERT_TRUE(Testing::ReadPeerRecord(restores[0], restored, hammer));
    EXPECT_EQ(restored.containerKind, 2);
    EXPECT_EQ(restored.slot, 52);
    EXPECT_EQ(hammer.containerKind, 2);
    EXPECT_EQ(hammer.slot, 51);
    const auto unseals = peer.ReceivedOf(24, 36);
    ASSERT_EQ(unseals.size(), 1u);
    STItemSlotRef key;
    STItemSlotRef unsealed;
    ASSERT_TRUE(Testing::ReadPeerRecord(unseals[0], key, unsealed));
    EXPECT_EQ(key.containerKind, 2);
    EXPECT_EQ(key.slot, 53);
    EXPECT_EQ(unsealed.containerKind, 2);
    EXPECT_EQ(unsealed.slot, 54);
    // The option change keeps the pinned first option.
    const auto changes = peer.ReceivedOf(24, 39);
    ASSERT_EQ(changes.size(), 1u);
    STItemRenovateRequest change;
    ASSERT_TRUE(Testing::ReadPeerRecord(changes[0], change));
    EXPECT_EQ(change.target.containerKind, 2);
    EXPECT_EQ(change.target.slot, 55);
    EXPECT_EQ(change.values, (std::array<int32_t, 6>{static_cast<int32_t>(Testing::kSampleShopkeeperObject), 5, 0, 0,
                                                     0, 0}));
}
} // namespace
