// The support companions' store on the online road: the server loads the player's two companions and reports the
// player's summon of the first; the hot-key bar's companion panel offers the second with the summon's ten-second
// cool-down beside the recall button, except in a maze whose row forbids companions, where it offers nothing.
// The companion window itself opens only by a key and a quick-menu button that the build's first feature switch
// keeps off, so the road drives the store and the bar.
#include "GameClient/Network/Records/HelperRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>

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

void SendCompanions(Testing::ProtocolPeer& to)
{
    STHelperListInfo list;
    list.helpers = {Companion(kSecondCompanion, 2), Companion(kFirstCompanion, 1)};
    to.Send(39, 1, Testing::PeerRecord(list));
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
    EXPECT_TRUE(Testing::Contains(result, "eSUB_CMD_HELPER_SUMMON summoner(42) helper(9001) summoned(1)"));
    EXPECT_TRUE(Testing::Contains(result, "HelperState>> auto(0) summoned(1) supports(0)"));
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
} // namespace
