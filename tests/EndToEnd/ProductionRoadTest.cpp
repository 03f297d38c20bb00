// The production road: the shipped program on the online road into the test maze, driven by
// Scripts/Player/production.txt. The server fills the bag with a Road Blade, two Road Ores and a Road Dust and gives
// 1000 gold; the ferryman's production service opens the window with his one tab of recipes; the Road Spear's row
// places the blade as its base and shows the ores, the dust and the gold; the animation's end sends the make request
// (24,1) with the ferryman, the recipe and one spear, and the server's reply ends the production and names the
// spear in the chat. A second production is refused by the error reply, which ends it too. The ferryman's
// record-card service then opens the record-card window on its synthesis page with its texts; its release page
// lists the heron card, whose confirmed release (24,21) names the ferryman and the card; its trade page
// exchanges two ores for a dust (24,3); its making page makes the Marsh Card of the group the server unlocked
// (8,96) from the Road Blade (24,20); its synthesis page feeds one Marsh Card to the other (24,23), and the answer
// puts the fed card back with its new EXP; the window closes again.
#include "GameClient/Network/Records/CommonRecords.h"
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
constexpr int32_t kProductionMarshCard = 650101;
constexpr int32_t kProductionMarshGroup = 6501;
constexpr int64_t kProductionFedCard = 9204;

STItemSlotItemInfo ProductionCardAt(int16_t slot, int64_t serverId, int32_t exp)
{
    STItemInfo item;
    item.itemId = kProductionMarshCard;
    item.serverId = serverId;
    item.count = 1;
    item.exp = exp;
    return {2, slot, item};
}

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

TEST_F(ProductionRoadTest, TheFerrymansRecipeIsMadeARefusedProductionEndsTooAndHisRecordCardWindowWorksEveryPage)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(8, 1, Testing::PeerRecord(STItemListInfo{{ProductionRoadAt(0, kProductionBlade, 9201, 1),
                                                                         ProductionRoadAt(1, kProductionOre, 9202, 2),
                                                                         ProductionRoadAt(2, kProductionDust, 9203, 1),
                                                                         ProductionCardAt(3, kProductionFedCard, 500),
                                                                         ProductionCardAt(4, 9205, 0)},
                                                                        0}));
                       to.Send(8, 96, Testing::PeerRecord(STIntListInfo{{kProductionMarshGroup}}));
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{1000, 0, 0}));
                       to.Send(8, 87, Testing::PeerRecord(STIntPairListInfo{{{kProductionHeronCard, 0}}}));
                   });
    peer.OnMessage(24, 3, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { to.Send(24, 3, Testing::PeerFields()); });
    peer.OnMessage(24, 21,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(24, 21, Testing::PeerFields().U8(1).U32(kProductionHeronCard).U32(0)); });
    peer.OnMessage(24, 20,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // The made card unlocks its group anew: the list shows it new at its front.
                       to.Send(8, 89, Testing::PeerRecord(STIntResult{kProductionMarshGroup}));
                       to.Send(24, 20, Testing::PeerRecord(STCraftMadeInfo{kProductionRowan, kProductionMarshCard}));
                   });
    peer.OnMessage(24, 23,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(24, 23, Testing::PeerRecord(STAkashicComposeResult{kProductionFedCard, 600})); });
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
    // The making page: the Marsh Card's line (makeable), its two items held, its gold, the button; the request
    // names the ferryman first, then the recipe and the Road Blade's place. After the answer the group unlocked
    // anew stands first in the list, new.
    const std::string marshLine = "[player] GameContainer: AddAkashicrecordMake(u\"A card of the marsh\", u\"Marsh Card\", 650101, false, ";
    const size_t firstLine = text.find(marshLine + "false, false)");
    ASSERT_NE(firstLine, std::string::npos) << "the listed group";
    EXPECT_NE(text.find(marshLine + "true, false)\n" + marshLine + "false, false)", firstLine), std::string::npos)
        << "the group unlocked anew, new, in front of the listed one";
    for (const std::string line :
         {
          "[player] GameContainer: SetCardMaterial(0, u\"Road Ore\", u\"Icon_Road_Ore.png\", "
          "u\"Icon/Item/System/slot_mask_1.png\", 1, true)",
          "[player] GameContainer: SetCardMaterial(1, u\"Road Blade\", u\"Icon_Road_Blade.png\", "
          "u\"Icon/Item/System/slot_mask_2.png\", 2, true)",
          "[player] GameContainer: SetGold(100, true)", "[player] GameContainer: SetButtonDisabled(true)"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    const auto made = peer.ReceivedOf(24, 20);
    ASSERT_EQ(made.size(), 1u);
    int32_t makingNpc = 0;
    int32_t makingCard = 0;
    STItemSlotRef blade;
    ASSERT_TRUE(Testing::ReadWholePeerRecord(made[0], makingNpc, makingCard, blade));
    EXPECT_EQ(static_cast<uint32_t>(makingNpc), kProductionFerryman);
    EXPECT_EQ(makingCard, kProductionMarshCard);
    EXPECT_EQ(blade.containerKind, 2);
    EXPECT_EQ(blade.slot, 0) << "the Road Blade's slot";
    // The synthesis page: the base card at half its EXP, the other card as its material (100 of 1000 more), and the
    // fed card back as the base at 600 after the answer.
    for (const std::string line :
         {"[player] GameContainer: SetSynthesisSlotContents(true, false, 2, 2, false, u\"Marsh Card\", "
          "u\"card_marsh_big.png\")",
          "[player] GameContainer: AddSynthesisMaterial(u\"Icon_Marsh_Card.png\", 2, 20004)",
          "[player] GameContainer: SetSynthesisGauge(50, 10, u\"60.0\")", "AkashicRecordDialog_cl::ShowResult(3, 60)"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    const size_t fedGauge = text.find("[player] GameContainer: SetSynthesisGauge(60");
    ASSERT_NE(fedGauge, std::string::npos) << "the fed card back as the base";
    EXPECT_EQ(text.substr(text.find(')', fedGauge) - 12, 13), ", 0, u\"60.0\")");
    const auto fed = peer.ReceivedOf(24, 23);
    ASSERT_EQ(fed.size(), 1u);
    int32_t synthesisNpc = 0;
    STItemSlotRef baseCard;
    STItemSlotRefList materials;
    ASSERT_TRUE(Testing::ReadWholePeerRecord(fed[0], synthesisNpc, baseCard, materials));
    EXPECT_EQ(static_cast<uint32_t>(synthesisNpc), kProductionFerryman);
    EXPECT_EQ(baseCard.containerKind, 2);
    EXPECT_EQ(baseCard.slot, 3) << "the base card's slot";
    ASSERT_EQ(materials.refs.size(), 1u) << "one material";
    EXPECT_EQ(materials.refs[0].containerKind, 2);
    EXPECT_EQ(materials.refs[0].slot, 4);
    // The client sends: two make requests, each with the ferryman, the spear's recipe and one spear.
    const auto requests = peer.ReceivedOf(24, 1);
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests)
    {
        STIntPairFlagInfo make;
        ASSERT_TRUE(Testing::ReadWholePeerRecord(request, make));
        EXPECT_EQ(static_cast<uint32_t>(make.valueA), kProductionFerryman);
        EXPECT_EQ(static_cast<uint32_t>(make.valueB), kProductionSpearRecipe);
        EXPECT_EQ(make.flag, 1);
    }
}
} // namespace
