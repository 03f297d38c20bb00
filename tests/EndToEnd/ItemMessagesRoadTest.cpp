// The item messages on the online maze road: the server sends the item-side state (the wallet, the usable
// equipment slots, the quick slots, a reward-box answer, a new appearance); the console shows what the local player
// and the dialogs keep of it and the chat what it tells the player.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int32_t kItemRoadReeds = 7001;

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
            to.Send(8, 20, Testing::PeerRecord(STEquipLimitInfo{0b101}));
            to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{1000, 0, 0}));
            to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{1500, 200, 1}));
            to.Send(8, 33, Testing::PeerRecord(STWalletAmountInfo{250000}));
            to.Send(8, 49, Testing::PeerRecord(STSoulPointInfo{0, 40, u"Wren", 1}));
            to.Send(8, 49, Testing::PeerRecord(STSoulPointInfo{0, 25, u"Wren", 3}));
            to.Send(8, 50, Testing::PeerRecord(STWalletAmountInfo{12}));
            to.Send(8, 51, Testing::PeerRecord(STCashInfo{300}));
            to.Send(8, 99, Testing::PeerRecord(STWalletAmountInfo{9}));
            to.Send(8, 71, Testing::PeerRecord(STMazeRewardItemResult{0, 0}));
            to.Send(8, 101, Testing::PeerRecord(STAppearanceAddInfo{44, 0}));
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
} // namespace
