// The item use messages on the online maze road: the server answers Rowan's use of a reed box (the reward window
// adds up the reeds given twice) and of a scroll (its notice), tells that Rowan drank a tonic (the effect shows and
// both tonics of its cool-down group cool) and sends the appearance Rowan now wears.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Every Tonic, ReedBox, Scroll and Reeds id is matched against printed client records, so a change
// here must also reach the expected console lines, such as 7001 in entries(1:7001x5 2:46x1).
constexpr int32_t kItemUseTonic = 610000011;
constexpr int32_t kItemUseTonicTwin = 610000012;
constexpr int32_t kItemUseReedBox = 620000001;
constexpr int32_t kItemUseScroll = 620000002;
constexpr int32_t kItemUseReeds = 7001;
constexpr int32_t kItemUseRowan = 42;

// Builds an item of count 3 in slot type 2; only the slot, the item id and the server id vary.
// Each call needs its own server id, as that is what tells two stacks apart.
STItemSlotItemInfo ItemUseAt(int16_t slot, int32_t itemId, int64_t serverId)
{
    STItemInfo item;
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = 3;
    return STItemSlotItemInfo{2, slot, item};
}

class ItemUseRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(ItemUseRoadTest, TheRewardWindowTheTonicsCoolDownAndTheAppearanceFollowTheServer)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // The item list goes out before the use answers, so the client has been
                       // sent both tonics and the reeds by the time the later messages name them.
                       to.Send(8, 1,
                               Testing::PeerRecord(STItemListInfo{{ItemUseAt(2, kItemUseTonic, 9101),
                                                                   ItemUseAt(5, kItemUseTonicTwin, 9102),
                                                                   ItemUseAt(6, kItemUseReeds, 9103)},
                                                                  0}));
                       STItemUseResultInfo box;
                       box.itemId = kItemUseReedBox;
                       box.gold = 250;
                       // The same reward comes in two parts so that the window has to merge them:
                       // 2 + 3 is expected as the single entry 7001x5. The gold reappears as the
                       // 250 in goods(0 250 0 0).
                       box.rewards = {{kItemUseReeds, 2}, {kItemUseReeds, 3}};
                       // Travels in its own field, not in the rewards list, yet is expected as a
                       // second entry of the same window, 46x1.
                       box.otherRewardId = 46;
                       to.Send(8, 17, Testing::PeerRecord(box));
                       // Only the item id is set, with no rewards and no gold, so this answer is
                       // expected to end in a notice and not in a reward window.
                       STItemUseResultInfo scroll;
                       scroll.itemId = kItemUseScroll;
                       to.Send(8, 17, Testing::PeerRecord(scroll));
                       // Names Rowan as the user. One tonic was used, but the cooling line is
                       // expected for a whole group, with a total of 30000.
                       to.Send(8, 19, Testing::PeerRecord(STItemUseBroadcastInfo{kItemUseRowan, kItemUseTonic, 2}));
                       // The four values have to come back twice in the last expected line, as the
                       // stored look and as the changed one.
                       to.Send(8, 82, Testing::PeerRecord(STAppearanceEquipInfo{kItemUseRowan, {0, 7, 0, 0}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/item-use.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    // Each line may stand anywhere in the console; their order isn't checked.
    for (const std::string line : {
             "ItemRecords>> reward kind(5) title([Reed Box]) goods(0 250 0 0) titles() entries(1:7001x5 2:46x1)",
             "ItemRecords>> cooling group(3) total(30000)",
             "ItemRecords>> effects(FXs/Common/FX_Item_Use.xml)",
             "ItemRecords>> look stored(0 7 0 0) changed(0 7 0 0)",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
    const std::string box = Testing::LineStartingWith(text, "[player] waited GameContainer: OpenMessageBox(");
    EXPECT_NE(box.find("u\"The item has been used.\""), std::string::npos) << "the scroll's notice: " << box;
}
} // namespace
