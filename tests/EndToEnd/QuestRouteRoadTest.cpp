// The quest tracker's navigation on the online road into the quest route road's field (maze 10122 of maze group
// 122, Scripts/Player/quest-route.txt): the server accepts "Reed Crossing" (9007) for the tracker, whose quest
// leads through the quest box 1230 (an event-box warp from sector 1221 to sector 1222) to the event box 1231. The
// tracker tells the movie that the player is in the quest's area, points its arrow at the quest box with the
// distance in metres and the arrow's angle; the player walks through the quest box, the route moves on to its last
// step, and the goal, within 10 m, counts as reached: no arrow, no distance.
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr int16_t kQuestRouteField = 10122;
constexpr int32_t kQuestRouteEpisode = 9007;

// The tracker's calls of a function in the order the console printed them, each as its arguments' text.
std::vector<std::string> TrackerCalls(const std::string& console, const std::string& function)
{
    const std::string call = "[player] GameContainer: " + function + "(9007, ";
    std::vector<std::string> calls;
    for (size_t at = console.find(call); at != std::string::npos; at = console.find(call, at + 1))
    {
        const size_t from = at + call.size();
        calls.push_back(console.substr(from, console.find(")\n", from) - from));
    }
    return calls;
}

class QuestRouteRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        Serve(kQuestRouteField);
    }
};

TEST_F(QuestRouteRoadTest, TheTrackerPointsAtTheQuestBoxAndWalkingThroughItMovesTheRouteOnToTheGoal)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(21, 3, Testing::PeerRecord(STQuestAcceptReply{kQuestRouteEpisode, 1, {}})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/quest-route.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    // The script prints the calls, the player, walks through the quest box, prints the player and the calls again.
    const std::string console = Testing::Console(result);
    const std::string player = "{\"player\":";
    const size_t start = console.find(player);
    ASSERT_NE(start, std::string::npos);
    const size_t walked = console.find(player, start + 1);
    ASSERT_NE(walked, std::string::npos);
    const std::string before = console.substr(0, start);
    const std::string after = console.substr(walked);

    EXPECT_FALSE(TrackerCalls(before, "SetExcutableAlram").empty());
    for (const std::string& mark : TrackerCalls(before, "SetExcutableAlram"))
        EXPECT_EQ(mark, "true") << "the field is the quest's maze of its group";
    const std::vector<std::string> arrows = TrackerCalls(before, "SetArrowType");
    ASSERT_FALSE(arrows.empty());
    EXPECT_EQ(arrows.back(), "0, 1") << "the arrow points at the quest box, the route's first warp";
    const std::vector<std::string> distances = TrackerCalls(before, "SetTargetDistance");
    ASSERT_FALSE(distances.empty());
    EXPECT_EQ(distances.front(), "u\"2m\"") << "the quest box's middle lies 2.8 m from the start";
    const std::vector<std::string> angles = TrackerCalls(before, "SetArrowAngle");
    ASSERT_FALSE(angles.empty());
    const double angle = std::stod(angles.front());
    EXPECT_TRUE(angle >= 0.0 && angle < 360.0) << angle;

    const std::vector<std::string> arrived = TrackerCalls(after, "SetArrowType");
    ASSERT_FALSE(arrived.empty());
    EXPECT_EQ(arrived.back(), "0, 2") << "on the last step the goal is within 10 m: reached";
    EXPECT_EQ(TrackerCalls(after, "SetTargetDistance").back(), "u\"\"") << "no distance once reached";
    EXPECT_EQ(TrackerCalls(after, "SetArrowAngle").back(), "0");
}
} // namespace
