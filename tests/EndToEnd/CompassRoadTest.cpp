// The compass and the gathering on the online road, in the test district (district 2): the server's quest
// accept gives the compass the main quest's goal, whose needle the game container shows and closes again, and
// the server's gathering messages switch the world's gathering objects, run the player's cast and show its
// reward.
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// The sample's main episode "Marsh Errand", whose one quest leads to the far portal of the test district.
constexpr int32_t kCompassRoadErrand = 9001;
constexpr int16_t kCompassRoadDistrict = 2;
// The district's gathering objects: event boxes 2 (near the start) and 3 (far away) of interaction object 1.
constexpr int32_t kGatherRoadNear = 2;
constexpr int32_t kGatherRoadFar = 3;
// The sample's "Test Coat".
constexpr int32_t kGatherRoadCoat = 131000001;
constexpr int32_t kGatherRoadRefusal = 4001;

// The lines of the console that contain the text, in order.
std::vector<std::string> CompassRoadLines(const std::string& console, const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < console.size())
    {
        size_t end = console.find('\n', start);
        if (end == std::string::npos) end = console.size();
        const std::string line = console.substr(start, end - start);
        if (line.find(text) != std::string::npos) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The online road into the test district, with the log's information lines; the server's answer to the
// client's report that the district has loaded (main 4, sub 6) shows the other player and then sends what a
// road is about.
class CompassRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(kCompassRoadDistrict);
    }
};

TEST_F(CompassRoadTest, TheMainQuestsGoalOpensTheCompassWhichPointsAtItAndClosesFifteenSecondsLater)
{
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer()));
                       to.Send(21, 1, Testing::PeerRecord(STQuestCompleteList{}));
                       to.Send(21, 3, Testing::PeerRecord(STQuestAcceptReply{kCompassRoadErrand, 0, {}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/compass.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    const std::string console = Testing::Console(result);
    const std::vector<std::string> rotations =
        CompassRoadLines(console, "[player] GameContainer: SetGameCompassRotation(");
    ASSERT_GE(rotations.size(), 2u) << "opened, then turned towards the portal";
    EXPECT_NE(rotations.front().find("SetGameCompassRotation(0)"), std::string::npos) << "the needle opens at 0";
    EXPECT_EQ(rotations[1].find("SetGameCompassRotation(0)"), std::string::npos) << "and turns";
    EXPECT_EQ(CompassRoadLines(console, "[player] GameContainer: SetGameCompassClose(").size(), 2u)
        << "closed at the activation and at the time-out";
}

TEST_F(CompassRoadTest, TheServersGatheringMessagesSwitchTheObjectsRunTheCastAndShowItsReward)
{
    peer.OnMessage(
        4, 6,
        [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            const int32_t me = static_cast<int32_t>(Testing::LoginRoad::kCharacterId);
            const int32_t other = static_cast<int32_t>(Testing::LoginRoad::kOtherPlayerId);
            to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer()));
            to.Send(37, 19, Testing::PeerRecord(STGatherObjectList{{{kGatherRoadNear}, {kGatherRoadFar}}}));
            to.Send(37, 18, Testing::PeerRecord(STGatherObjectOut{kGatherRoadFar, 0}));
            to.Send(37, 1, Testing::PeerRecord(STGatherClick{me, kGatherRoadNear, 0}));
            to.Send(37, 3, Testing::PeerRecord(STGatherResult{other, kGatherRoadNear, 1, {{kGatherRoadCoat, 1}}, 0}));
            to.Send(37, 3, Testing::PeerRecord(STGatherResult{me, kGatherRoadNear, 1, {{kGatherRoadCoat, 2}}, 0}));
            to.Send(37, 2, Testing::PeerRecord(STGatherClick{me, kGatherRoadNear, 0}));
            to.Send(37, 1, Testing::PeerRecord(STGatherClick{me, kGatherRoadNear, kGatherRoadRefusal}));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/gathering.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    for (const char* line : {"[script] OnInteractionEnable 2 true", "[script] OnInteractionEnable 3 true",
                             "[script] OnInteractionEnable 3 false", "InteractiveState>> id(3) state(0)"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
    const std::string console = Testing::Console(result);
    const std::vector<std::string> notices = CompassRoadLines(console, "[player] GameContainer: SetDropItemInfo(");
    ASSERT_EQ(notices.size(), 1u) << "only the player's own gathering shows its reward";
    EXPECT_NE(notices.front().find("Icon_Test_Coat.png"), std::string::npos) << notices.front();
    EXPECT_NE(notices.front().find("Test Coat x 2"), std::string::npos) << notices.front();
    EXPECT_EQ(CompassRoadLines(console, "[player] GameContainer: SetProgressCircle(").size(), 1u)
        << "the accepted cast starts the player's gauge; the refused one does not";
    EXPECT_EQ(CompassRoadLines(console, "[chat] Test Coat").size(), 1u) << "only the player's own reward is read";
    Testing::ExpectLog(result, {{"[chat] Test Coat x 2", "the reward's line names the count"},
                                {"[chat] Nothing can be gathered here now.", "the refusal's reason"}});
    const auto casts = peer.ReceivedOf(37, 1);
    ASSERT_EQ(casts.size(), 1u) << "only the player's own successful gathering asks for the next cast";
    Testing::PeerReader cast = casts.front().Reader();
    EXPECT_EQ(static_cast<int32_t>(cast.U32()), kGatherRoadNear);
    EXPECT_TRUE(peer.ReceivedOf(37, 2).empty()) << "the server's cancel is not answered";
}
} // namespace
