// Another player's personal shop on the online road: once Wren is in sight, the player's first chat line is the
// server's cue to open her shop and send its contents (main 10, subs 9 and 14): the shop window loads and opens
// as a visitor's view, showing her shop's title and its list. The Escape key closes it. The second line brings
// the contents again and the window opens once more; the third has Wren leave sight (main 4, sub 18), which
// closes the window on her shop. ShopState prints the visited shop while it is first open.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace
{
using namespace Testing::LoginRoad;
constexpr int16_t kPersonalShopDistrict = 2;
constexpr int32_t kShopPotion = 610000001;

// The player's chat lines in turn: the shop opens, its contents come again, its owner leaves.
constexpr int kOpenCue = 1;
constexpr int kAgainCue = 2;
constexpr int kLeaveCue = 3;

STPrivateShopContents WrensShopContents()
{
    STPrivateShopContents contents;
    contents.ownerId = static_cast<int32_t>(kOtherPlayerId);
    for (const int64_t serverId : {81, 82})
    {
        STItemInfo potion;
        potion.itemId = kShopPotion;
        potion.count = 1;
        potion.serverId = serverId;
        contents.items.push_back({potion, 100 + serverId});
    }
    return contents;
}

void AnswerCue(int cue, Testing::ProtocolPeer& to)
{
    if (cue == kOpenCue)
        to.Send(10, 9, Testing::PeerRecord(STPrivateShopStartInfo{static_cast<int32_t>(kOtherPlayerId), u"Wren's Rods"}));
    if (cue == kOpenCue || cue == kAgainCue) to.Send(10, 14, Testing::PeerRecord(WrensShopContents()));
    if (cue == kLeaveCue) to.Send(4, 18, Testing::PeerRecord(STObjectOutList{{kOtherPlayerId}}));
}

class PersonalShopRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override { Serve(kPersonalShopDistrict); }
};

TEST_F(PersonalShopRoadTest, AVisitedShopOpensWithItsTitleAndListAndClosesByEscapeAndWhenItsOwnerLeaves)
{
    peer.OnMessage(4, 6, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(4, 17, Testing::PeerRecord(OtherPlayer())); });
    auto cues = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(7, 1, [cues](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { AnswerCue(++*cues, to); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/personal-shop.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    // The player's lines come in the order of the script, whose waits tell what each one proves.
    const std::string listed = "[player] waited GameContainer: SetPersonalshopList()";
    const std::string toggled = "[player] waited GameContainer: onToggleUI()";
    const size_t opened = text.find(listed);
    ASSERT_NE(opened, std::string::npos) << "the window opened and drew its list";
    const size_t closedByKey = text.find(toggled, opened);
    ASSERT_NE(closedByKey, std::string::npos) << "Escape closed the window";
    const size_t reopened = text.find(listed, closedByKey);
    ASSERT_NE(reopened, std::string::npos) << "the contents sent again opened it again";
    EXPECT_NE(text.find(toggled, reopened), std::string::npos)
        << "once she had left sight, the window on her shop closed";
    EXPECT_TRUE(Testing::Contains(result, "receive_eSUB_CMD_OUT_INFO_PC : 77"));
    EXPECT_TRUE(Testing::Contains(result, "ShopState>> personal shop owner(77) mode(1) title(Wren's Rods) entries(2)"))
        << "a visitor's view of Wren's shop with her two items";
    EXPECT_NE(text.find("[player] calls GameContainer SetPersonalShopName 2"), std::string::npos)
        << "each opening showed the title";
    EXPECT_EQ(Testing::Count(result, "[player] GameContainer: SetPersonalShopName(u\"Wren's Rods\")"), 2u);
}
} // namespace
