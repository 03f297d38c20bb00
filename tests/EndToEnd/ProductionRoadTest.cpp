// The production road: the shipped program on the online road into the test maze, driven by
// Scripts/Player/production.txt. The server fills the bag with a Road Blade, two Road Ores and a Road Dust and gives
// 1000 gold; the ferryman's production service opens the window with his one tab of recipes; the Road Spear's row
// places the blade as its base and shows the ores, the dust and the gold; the animation's end sends the make request
// (24,1) with the ferryman, the recipe and one spear, and the server's reply ends the production and names the
// spear in the chat. A second production is refused by the error reply, which ends it too. The ferryman's
// record-card service then opens the record-card window on its synthesis page with its texts; its release page
// lists the heron card, whose confirmed release (24,21) names the ferryman and the card; its trade page
// exchanges two ores for a dust (24,3); the window closes again.
#include "GameClient/Network/Records/ItemRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kProductionBlade = 8100010;
constexpr int32_t kProductionOre = 8100001;
constexpr int32_t kProductionDust = 8100002;
constexpr int32_t kProductionSpear = 8100030;
constexpr uint32_t kProductionSpearRecipe = 8300;
constexpr uint32_t kProductionRowan = 42;
constexpr uint32_t kProductionFerryman = 5001;
constexpr uint8_t kProductionRefused = 0x80;
constexpr int32_t kProductionHeronCard = 650001;

STItemSlotItemInfo ProductionRoadAt(int16_t slot, int32_t itemId, int64_t serverId, int16_t count)
{
    STItemInfo item;
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = count;
    item.durability = 100;
    return {2, slot, item};
}

class ProductionRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(ProductionRoadTest, TheFerrymansRecipeIsMadeARefusedProductionEndsTooAndHisRecordCardWindowReleasesACardAndTrades)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(8, 1, Testing::PeerRecord(STItemListInfo{{ProductionRoadAt(0, kProductionBlade, 9201, 1),
                                                                         ProductionRoadAt(1, kProductionOre, 9202, 2),
                                                                         ProductionRoadAt(2, kProductionDust, 9203, 1)},
                                                                        0}));
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{1000, 0, 0}));
                       to.Send(8, 87, Testing::PeerRecord(STIntPairListInfo{{{kProductionHeronCard, 0}}}));
                   });
    peer.OnMessage(24, 3, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { to.Send(24, 3, Testing::PeerFields()); });
    peer.OnMessage(24, 21,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(24, 21, Testing::PeerFields().U8(1).U32(kProductionHeronCard).U32(0)); });
    auto makes = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(24, 1,
                   [makes](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (makes->fetch_add(1) == 0)
                           to.Send(24, 1, Testing::PeerRecord(STCraftMadeInfo{kProductionRowan, kProductionSpear}));
                       else
                           to.Send(24, 1 | kProductionRefused, Testing::PeerFields().U16(3002));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/production.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    // The movie is told: the one named tab, the spear's category, the blade as the base (one owned, one needed),
    // the ores and the dust, the gold line, the button enabled, and two ends of production.
    const std::string text = Testing::Console(result);
    for (const std::string line :
         {"[player] GameContainer: InitTab(1, u\"Weapons\")",
          "[player] GameContainer: SetDefaultMaterial(u\"Road Blade\", \"Icon_Road_Blade.png\", "
          "u\"Icon/Item/System/slot_mask_2.png\", 1, 1, 1, 2)",
          "[player] GameContainer: SetMaterialList(u\"Road Ore\", \"Icon_Road_Ore.png\", "
          "u\"Icon/Item/System/slot_mask_1.png\", 2, 2, 1, 1, 0)",
          "[player] GameContainer: SetMaterialList(u\"Road Dust\", \"Icon_Road_Dust.png\", "
          "u\"Icon/Item/System/slot_mask_1.png\", 1, 1, 1, 1, 0)",
          "[player] GameContainer: SetMaterialGold(u\"Gold :\", u\"100\", 1000)",
          "[player] GameContainer: SetMaterialEnabled(true)", "[player] calls GameContainer EndProduction 2",
          "[chat] Road Spear was made."})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("label: u\"Road Spear\""), std::string::npos) << "the list's entry";
    // The record-card window: its texts once, on the synthesis page, and its card pop-up hidden when it closes.
    // Other windows of the container send texts of their own; the record-card window's come once.
    const std::string cardTexts = "[player] GameContainer: SetText(u\"Record Cards\"";
    const size_t firstCardTexts = text.find(cardTexts);
    EXPECT_NE(firstCardTexts, std::string::npos) << cardTexts;
    EXPECT_EQ(text.find(cardTexts, firstCardTexts + 1), std::string::npos) << "the card window's texts come once";
    for (const std::string line : {"[player] waited GameContainer: SetAkashicrecordMakeTabSelected(0)",
                                   "[player] waited GameContainer: SetCardPopupVisible(false)",
                                   "ID: 650001", "u\"Road Ore\", 1, 100)"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("[player] GameContainer: SetMaxNum(1, 1)"), std::string::npos) << "two ores buy one dust";
    // The exchange names the ferryman, the row and one dust.
    const auto exchanges = peer.ReceivedOf(24, 3);
    ASSERT_EQ(exchanges.size(), 1u);
    Testing::PeerReader exchange = exchanges[0].Reader();
    EXPECT_EQ(exchange.U32(), kProductionFerryman);
    EXPECT_EQ(exchange.U32(), 1u);
    EXPECT_EQ(exchange.U32(), 1u);
    // The release names the ferryman and the heron card.
    const auto releases = peer.ReceivedOf(24, 21);
    ASSERT_EQ(releases.size(), 1u);
    Testing::PeerReader release = releases[0].Reader();
    EXPECT_EQ(release.U32(), kProductionFerryman);
    EXPECT_EQ(release.U32(), static_cast<uint32_t>(kProductionHeronCard));
    // The client sends: two make requests, each with the ferryman, the spear's recipe and one spear.
    const auto requests = peer.ReceivedOf(24, 1);
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests)
    {
        Testing::PeerReader fields = request.Reader();
        EXPECT_EQ(fields.U32(), kProductionFerryman);
        EXPECT_EQ(fields.U32(), kProductionSpearRecipe);
        EXPECT_EQ(fields.U8(), 1);
        EXPECT_EQ(fields.Remaining(), 0u);
    }
}
} // namespace
