// The item messages on the online maze road: the server sends the item-side state (the wallet, the usable
// equipment slots, the quick slots, a reward-box answer, a new appearance); the console shows what the local player
// and the dialogs keep of it and the chat what it tells the player.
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
// Sends item-side messages to the client in one go and looks for what they leave in the console:
// wallet and slot records, chat lines, sounds and the names of the handlers reached. Both tests
// register one handler for 17/34, which loads the containers first, sends the messages under test
// and finishes with the quick-slot update the script waits for. ExpectConsoleLines then plays the
// script and searches its output. Later messages build on earlier ones, since the chat reports
// differences between two amounts and the quick slots refer to a stack in the bag.
constexpr int32_t kItemRoadReeds = 7001;
constexpr int32_t kItemRoadCoat = 131000001;
constexpr int32_t kItemRoadPotion = 610000001;
constexpr uint32_t kItemRoadRowan = 42;

// Fills in the item and its place together; a caller that needs just the item takes .item from the
// result, as the crafting road does.
STItemSlotItemInfo ItemRoadAt(uint8_t kind, int16_t slot, int32_t itemId, int64_t serverId, int16_t count)
{
    STItemInfo item;
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = count;
    return STItemSlotItemInfo{kind, slot, item};
}

class ItemMessagesRoadTest : public Testing::OnlineMazeRoad
{
protected:
    // Runs the client itself, so the peer's handlers must be registered before the call. The lines
    // are searched for one by one, and their order is not checked.
    void ExpectConsoleLines(const std::vector<std::string>& lines)
    {
        const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/item-messages.txt"));
        const Testing::ConsoleOnFailure console{result};
        ExpectExit(result, 0);
        const std::string text = Testing::Console(result);
        for (const std::string& line : lines)
            EXPECT_NE(text.find(line), std::string::npos) << line;
    }
};

// The quick-slot item update ends each road's messages: the script prints what the client keeps once it is in.
void UpdateQuickSlotItems(Testing::ProtocolPeer& to)
{
    // Quick slot 0 is expected as 9003:7001, the server id of the bag's reeds and their item id,
    // so the bag has to be loaded earlier. 7777 is in no container sent here and is expected as
    // 0:7777.
    to.Send(8, 40, Testing::PeerRecord(STQuickSlotItemInfo{{kItemRoadReeds, 7777, 0, 0}}));
}

TEST_F(ItemMessagesRoadTest, TheWalletQuickSlotsAndEquipmentLimitsFollowTheServerAndTheChatTellsTheGains)
{
    peer.OnMessage(
        17, 34,
        [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            to.Send(8, 1,
                    Testing::PeerRecord(STItemListInfo{
                        {ItemRoadAt(1, 0, Testing::kSampleWarriorWeapon, 9000, 1), ItemRoadAt(2, 2, kItemRoadReeds, 9003, 5)},
                        0}));
            // The set bits are 0 and 2, and exactly those two places read 0 in the expected
            // "limits(0 7 0 7 ...)"; the others read 7.
            to.Send(8, 20, Testing::PeerRecord(STEquipLimitInfo{0b101}));
            // Gives the first amount, against which the next message's gain is measured.
            to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{1000, 0, 0}));
            // From 1000 to 1500 is a gain of 500, of which 200 is the extra part, so the chat says
            // "300 (+200) Gold".
            to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{1500, 200, 1}));
            to.Send(8, 33, Testing::PeerRecord(STWalletAmountInfo{250000}));
            to.Send(8, 49, Testing::PeerRecord(STSoulPointInfo{0, 40, u"Wren", 1}));
            // The points go from 40 to 25, and the chat names the difference: 15 given to Wren.
            // The last number differs from the message before, which was told as a plain gain.
            to.Send(8, 49, Testing::PeerRecord(STSoulPointInfo{0, 25, u"Wren", 3}));
            // This amount and the ones in 8/33, 8/51 and 8/99 differ from one another, so the
            // wallet line shows that each landed in its own field: bank 250000, ether 12, cash
            // 300, shop 9.
            to.Send(8, 50, Testing::PeerRecord(STWalletAmountInfo{12}));
            to.Send(8, 51, Testing::PeerRecord(STCashInfo{300}));
            to.Send(8, 99, Testing::PeerRecord(STWalletAmountInfo{9}));
            to.Send(8, 71, Testing::PeerRecord(STMazeRewardItemResult{0, 0}));
            to.Send(8, 101, Testing::PeerRecord(STAppearanceAddInfo{44, 0}));
            // Loads reeds into the first item slot; the update that ends the sequence then adds
            // 7777 in the second, so the expected line shows the later message's state.
            to.Send(8, 38, Testing::PeerRecord(STQuickSlotLoadInfo{0, {kItemRoadReeds, 0, 0, 0}, {0, 0, 0, 0, 0}}));
            to.Send(8, 39, Testing::PeerRecord(STQuickSlotCardInfo{{0, 0, 0, 0, 0}}));
            UpdateQuickSlotItems(to);
        });
    ExpectConsoleLines({
        "ItemRecords>> limits(0 7 0 7 7 7 7 7 7 7)",
        "[chat] 300 (+200) Gold",
        "[chat] 40 Soul Points",
        "[chat] You gave Wren 15 Soul Points.",
        "receive_eSUB_CMD_ITEM_UPDATE_CASH",
        "CashShopUI_cl::RefreshCash",
        "receive_eSUB_CMD_ITEM_MAZE_REWARD_ITEM",
        "CashShopUI_cl::RefreshLists",
        "EquipmentDialog_cl::AddAppearance(44, 0)",
        "receive_eSUB_CMD_ITEM_LOAD_QUICKSLOT",
        "receive_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_CARD",
        "ItemRecords>> wallet money(1500) bank(250000) soul(25) ether(12) cash(300) shop(9)",
        "ItemRecords>> quickslots cards(0:0 0:0 0:0 0:0 0:0) items(9003:7001 0:7777 0:0 0:0)",
    });
}
// The crafting results and the record-card lists: the chat announces Rowan's upgrade to +7 and a dismantling,
// an empty dismantling says so, the production plays its sound, and every other result reaches its handler.
TEST_F(ItemMessagesRoadTest, CraftingResultsAreAnnouncedInTheChatAndReachTheirHandlers)
{
    peer.OnMessage(
        17, 34,
        [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            // A copy of the worn coat, kept apart from the list so that its level can be raised
            // before the crafting results are sent.
            STItemInfo coat = ItemRoadAt(0, 0, kItemRoadCoat, 9500, 1).item;
            to.Send(8, 1,
                    Testing::PeerRecord(STItemListInfo{
                        {ItemRoadAt(0, 0, kItemRoadCoat, 9500, 1), ItemRoadAt(2, 2, kItemRoadReeds, 9003, 5)}, 0}));
            // Two reeds split off into slot 5, then one of them merged back.
            to.Send(8, 4,
                    Testing::PeerRecord(
                        STItemDivideResult{kItemRoadReeds, 2, 2, 3, 2, 5, ItemRoadAt(2, 5, kItemRoadReeds, 9004, 2).item}));
            // Slot 5 gives up one of its two reeds and keeps 1, and slot 2 goes from 3 to 4.
            // Unlike a full merge the source stays filled, which is why the last expected line
            // lists both slots.
            to.Send(8, 3,
                    Testing::PeerRecord(STItemCombineResult{{kItemRoadReeds, 2, 5},
                                                            ItemRoadAt(2, 5, kItemRoadReeds, 9004, 1).item,
                                                            0,
                                                            {kItemRoadReeds, 2, 2},
                                                            ItemRoadAt(2, 2, kItemRoadReeds, 9003, 4).item,
                                                            0,
                                                            0}));
            // The results sent from here on carry the coat at +7, the level the chat line
            // announces.
            coat.upgradeLevel = 7;
            to.Send(24, 2, Testing::PeerRecord(STItemUpgradeResult{kItemRoadRowan, 1, coat}));
            to.Send(24, 1, Testing::PeerRecord(STCraftMadeInfo{kItemRoadRowan, kItemRoadCoat}));
            // An empty result, which the chat has to report as "Nothing was gained by
            // dismantling."
            to.Send(24, 4, Testing::PeerRecord(STDisassembleResultInfo{}));
            // The item ids come first and their counts after them: coat, potion, 2, 1 reads as two
            // coats and one Reed Potion.
            to.Send(24, 24, Testing::PeerRecord(STDisassembleResultInfo{{{kItemRoadCoat, kItemRoadPotion, 2, 1}}}));
            // Sent without a body.
            to.Send(24, 3);
            to.Send(24, 20, Testing::PeerRecord(STCraftMadeInfo{kItemRoadRowan, kItemRoadCoat}));
            to.Send(24, 21, Testing::PeerRecord(STAkashicDisassembleResult{1, 0, 0}));
            to.Send(24, 23, Testing::PeerRecord(STAkashicComposeResult{9500, 50}));
            to.Send(24, 34, Testing::PeerRecord(STItemServerIdResult{9500, 1}));
            to.Send(24, 36, Testing::PeerRecord(STItemServerIdResult{9500, 0}));
            to.Send(24, 39, Testing::PeerRecord(coat));
            to.Send(24, 41, Testing::PeerRecord(STItemRefineResult{1, 0, coat}));
            to.Send(24, 19, Testing::PeerRecord(STItemEvolutionResult{1, 9500}));
            to.Send(8, 80, Testing::PeerRecord(STItemAppearanceInfo{{{2, 9500}}}));
            to.Send(8, 83, Testing::PeerRecord(STNameResult{static_cast<int32_t>(kItemRoadRowan), u"Rowan"}));
            // Card 901 with 0 matches the expected "no card 901 at place 0": the message reaches
            // the skill dialog, which reports that it has no such card.
            to.Send(8, 87, Testing::PeerRecord(STIntPairListInfo{{{901, 0}}}));
            to.Send(8, 88, Testing::PeerRecord(STTwoIntInfo{901, 1}));
            to.Send(8, 96, Testing::PeerRecord(STIntListInfo{{901}}));
            to.Send(8, 89, Testing::PeerRecord(STIntResult{902}));
            UpdateQuickSlotItems(to);
        });
    // The last entry ends in a newline, so slot 5 must be the last slot on its line, with one reed
    // left.
    ExpectConsoleLines({
        "receive_eSUB_CMD_ITEM_UPGRADE",
        "[chat] Rowan upgraded Test Coat to +7.",
        "UI/Act/Item_Upgrade_Success",
        "UI/Act/Item_Produce",
        "receive_eSUB_CMD_ITEM_MAKE",
        "[chat] Nothing was gained by dismantling.",
        "[chat] Test Coat x 2 and Reed Potion x 1 gained.",
        "receive_eSUB_CMD_ITEM_EXCHANGE",
        "receive_eSUB_CMD_ITEM_AKASHIC_MAKE",
        "UI/Act/Item_Akashic_Incuse",
        "receive_eSUB_CMD_ITEM_AKASHIC_DISASSEMBLE",
        "receive_eSUB_CMD_ITEM_RESTORE",
        "receive_eSUB_CMD_ITEM_UNSEAL",
        "receive_eSUB_CMD_ITEM_RENOVATE",
        "receive_eSUB_CMD_ITEM_REFINE",
        "receive_eSUB_CMD_ITEM_EVOLUTION",
        "receive_eSUB_CMD_ITEM_APPEARANCE_LOAD",
        "receive_eSUB_CMD_ITEM_NAME_CHANGE",
        "SkillDialog_cl::AddCard: no card 901 at place 0",
        "receive_eSUB_CMD_ITEM_DIVIDE",
        "receive_eSUB_CMD_ITEM_COMBINE",
        " 2:7001x4 5:7001x1\n",
    });
}
} // namespace
