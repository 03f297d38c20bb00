// The share points on the online maze road: the server's new points of a district and of the test maze fill the
// game progress window's share-point page; its rewards for the district and for the maze's first step redraw
// their rows, and a refused reward opens its pop-up.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The sample's share points: district 2 "Test1" (goal 40) and the test maze's share point 11 (steps at 10, 20).
constexpr int32_t kShareDistrict = 2;
constexpr int32_t kSampleMazeSharePoint = 11;
constexpr uint8_t kGiven = 0;
constexpr uint8_t kRefused = 2;

class SharePointRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(SharePointRoadTest, NewPointsFillTheShareListAndTheRewardsRedrawTheirRows)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       const STSharePointUpdate update{
                           {kShareDistrict, 40, 0},
                           {{Testing::kSampleTestMaze, kSampleMazeSharePoint, kShareDistrict, 0, 15}, 0}};
                       to.Send(3, 88, Testing::PeerRecord(update));
                       to.Send(3, 99, Testing::PeerRecord(STSharePointInfo{kShareDistrict, 0, kGiven, {}}));
                       to.Send(3, 99, Testing::PeerRecord(STSharePointInfo{kSampleMazeSharePoint, 1, kGiven, {}}));
                       to.Send(3, 99, Testing::PeerRecord(STSharePointInfo{kSampleMazeSharePoint, 1, kRefused, {}}));
                       // The player script ends once the use counts have come.
                       to.Send(8, 73, Testing::PeerRecord(STItemSerialValueInfo{{{34, 3, 0}}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/share-points.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    for (const char* handled :
         {"receive_eSUB_CMD_CHARACTER_UPDATE_SHARE_POINT", "receive_eSUB_CMD_CHARACTER_GET_REWARD_SHARE_POINT"})
        EXPECT_NE(text.find(handled), std::string::npos) << handled;
    EXPECT_NE(text.find("[player] waited GameContainer: UpdateSubList("), std::string::npos);
    // The district's reward taken: its full gauge, button state 2 and its id.
    const std::string district =
        Testing::LineStartingWith(text, "[player] waited GameContainer: SelectedChangeMainList(");
    EXPECT_NE(district.find("u\"First Season\", u\"Test District\", 100, 2, 2, u\"100\""), std::string::npos)
        << district;
    // The maze at step 2 with its first step taken: half way to its second step, nothing more to claim yet.
    const std::string maze = Testing::LineStartingWith(text, "[player] waited GameContainer: SelectedChangeList(");
    EXPECT_NE(maze.find("u\"Reed Marsh Trials\", u\"\", 2, 50.0"), std::string::npos) << maze;
    EXPECT_NE(maze.find("u\"50\", 1, 11)"), std::string::npos) << maze;
    const std::string box = Testing::LineStartingWith(text, "[player] waited GameContainer: OpenMessageBox(");
    EXPECT_NE(box.find("The share-point reward cannot be given now."), std::string::npos) << box;
}
} // namespace
