// The support companions' store on the online road: the server loads the player's two companions and reports the
// player's summon of the first; the hot-key bar's companion panel offers the second with the summon's ten-second
// cool-down beside the recall button, except in a maze whose row forbids companions, where it offers nothing.
// The companion window itself opens only by a key and a quick-menu button that the build's first feature switch
// keeps off, so the summon roads drive the store and the bar; the reorder road opens the window from the console
// ("HelperState toggle"): the second companion moved up one place is swapped with the first (39/18), and the
// server's answer reorders the window's list and the bar.
#include "GameClient/Network/Records/HelperRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kFirstCompanion = 501;
constexpr int32_t kSecondCompanion = 502;
constexpr int32_t kSummonedCompanion = 9001;
// The sample's mazes on the test field: the test maze lets companions come, 10093 forbids them.
constexpr int16_t kCompanionsWelcome = 10001;
constexpr int16_t kCompanionsForbidden = 10093;

STHelperInfo Companion(int32_t id, uint8_t order)
{
    STHelperInfo helper;
    helper.helperId = id;
    helper.value6 = order;
    return helper;
}

void SendCompanionList(Testing::ProtocolPeer& to)
{
    STHelperListInfo list;
    list.helpers = {Companion(kSecondCompanion, 2), Companion(kFirstCompanion, 1)};
    to.Send(39, 1, Testing::PeerRecord(list));
}

void SendCompanions(Testing::ProtocolPeer& to)
{
    SendCompanionList(to);
    STHelperSummonInfo summon;
    summon.value1 = static_cast<int32_t>(Testing::LoginRoad::kCharacterId);
    summon.value2 = kSummonedCompanion;
    summon.summon = 1;
    summon.helper = Companion(kFirstCompanion, 1);
    summon.helper.value5 = 1;
    to.Send(39, 2, Testing::PeerRecord(summon));
}

class HelperSummonRoadTest : public Testing::OnlineRoad
{
protected:
    Testing::ProgramResult PlayIn(int16_t maze)
    {
        server.worldKind = 1;
        Serve(maze);
        peer.OnMessage(17, 34, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendCompanions(to); });
        return client.Play(client.DataFile("Scripts/Player/helper-summon.txt"));
    }
    Testing::ProgramResult PlayReorder()
    {
        server.worldKind = 1;
        Serve(kCompanionsWelcome);
        peer.OnMessage(17, 34, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendCompanionList(to); });
        peer.OnMessage(39, 18,
                       [](const Testing::PeerMessage& asked, Testing::ProtocolPeer& to)
                       {
                           STHelperOrderInfo request;
                           Testing::ReadPeerRecord(asked, request);
                           to.Send(39, 18,
                                   Testing::PeerRecord(STHelperOrderInfo{0, request.value1, 1, request.value2, 2, 0}));
                       });
        return client.Play(client.DataFile("Scripts/Player/helper-order.txt"));
    }
    static std::string LastCall(const Testing::ProgramResult& result, const std::string& function)
    {
        const std::string text = Testing::Console(result);
        const std::string marker = "[player] GameContainer: " + function + "(";
        const size_t at = text.rfind(marker);
        return at == std::string::npos ? "(not called)" : text.substr(at, text.find('\n', at) - at);
    }
};

TEST_F(HelperSummonRoadTest, TheBarOffersTheNextCompanionWithTheSummonsCoolDownAndTheRecall)
{
    const Testing::ProgramResult result = PlayIn(kCompanionsWelcome);
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    Testing::ExpectLog(result, {{"eSUB_CMD_HELPER_SUMMON summoner(42) helper(9001) summoned(1)"},
                                {"HelperState>> auto(0) summoned(1) supports(0)"}});
    EXPECT_EQ(LastCall(result, "ShowHelperSummonInfo"), "[player] GameContainer: ShowHelperSummonInfo(true)")
        << "the second companion is not summoned";
    EXPECT_EQ(LastCall(result, "HelperCoolTimeStart"), "[player] GameContainer: HelperCoolTimeStart(10000, 10000)")
        << "the first own companion's cool-down, started by the player's own summon";
    EXPECT_EQ(LastCall(result, "ShowHelperRecallBtn"), "[player] GameContainer: ShowHelperRecallBtn(true)");
}

TEST_F(HelperSummonRoadTest, AMazeThatForbidsCompanionsOffersNoneToSummon)
{
    const Testing::ProgramResult result = PlayIn(kCompanionsForbidden);
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    EXPECT_TRUE(Testing::Contains(result, "eSUB_CMD_HELPER_SUMMON summoner(42) helper(9001) summoned(1)"));
    EXPECT_EQ(LastCall(result, "ShowHelperSummonInfo"), "[player] GameContainer: ShowHelperSummonInfo(false)");
    EXPECT_EQ(LastCall(result, "ShowHelperRecallBtn"), "[player] GameContainer: ShowHelperRecallBtn(true)")
        << "the companion already summoned may still be recalled";
}
// The player selects the second companion and moves it up: the client asks to swap it with the one in the first
// place; the server's answer puts it first in the list the window draws, and the bar offers it to summon next.
TEST_F(HelperSummonRoadTest, MovingTheSecondCompanionUpSwapsItWithTheFirstOnceTheServerAgrees)
{
    const Testing::ProgramResult result = PlayReorder();
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const auto asked = peer.ReceivedOf(39, 18);
    ASSERT_EQ(asked.size(), 1u) << "one reorder asked for";
    STHelperOrderInfo request;
    ASSERT_TRUE(Testing::ReadPeerRecord(asked[0], request));
    EXPECT_EQ(request.helperId, 0);
    EXPECT_EQ(request.value1, kSecondCompanion) << "the selected companion";
    EXPECT_EQ(request.order1, 0);
    EXPECT_EQ(request.value2, kFirstCompanion) << "the one in the place it takes";
    EXPECT_EQ(request.order2, 0);
    EXPECT_EQ(request.result, 0);
    const std::string text = Testing::Console(result);
    std::vector<std::string> drawn;
    const std::regex added(R"(\[player\] GameContainer: AddHelperList\((\d+), u"", false, (\d)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), added); it != std::sregex_iterator(); ++it)
        drawn.push_back((*it)[1].str() + "@" + (*it)[2].str());
    EXPECT_EQ(drawn, (std::vector<std::string>{"501@1", "502@2", "502@1", "501@2"}))
        << "the list as the window opened, then redrawn with the places the server's answer gave";
    const size_t moved = text.find("HelperState>> helper(502)");
    ASSERT_NE(moved, std::string::npos);
    EXPECT_NE(text.find("HelperState>> helper(501)", moved), std::string::npos) << "the store keeps the new order";
    EXPECT_EQ(LastCall(result, "ShowHelperSummonInfo"), "[player] GameContainer: ShowHelperSummonInfo(true)");
}
} // namespace
