// The maze warp takes the other players along: in the test maze, against the protocol peer, another player comes
// into sight, and the server warps the local player through a portal id that names no event box: it warps
// without a call script behind the white fade, and she stands at the landing with it.
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace
{
// No event box of the test maze has this id.
constexpr int32_t kBoxlessPortal = 9999;
constexpr float kWarpAlongLanding[3] = {400.0f, -310.0f, 110.0f};

class MazeWarpAlongRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(MazeWarpAlongRoadTest, AMazeWarpTakesTheOtherPlayersToTheLanding)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer()));
                       // She is placed a few frames after her record arrives.
                       std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                       STWorldWarpMazeResult warp;
                       warp.portalId = kBoxlessPortal;
                       warp.warp.position = {kWarpAlongLanding[0], kWarpAlongLanding[1], kWarpAlongLanding[2]};
                       warp.warp.direction = 90.0f;
                       to.Send(4, 14, Testing::PeerRecord(warp));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maze-warp-along.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const size_t before = text.find("OtherPlayers>> id(77) name(Wren)");
    ASSERT_NE(before, std::string::npos);
    EXPECT_EQ(text.find("Warp REPORT: The portal has the callscript value"), std::string::npos)
        << "a portal id without a box warps without a call script";
    const size_t warped = text.find("Warp Complete: The portal id is 9999", before);
    ASSERT_NE(warped, std::string::npos);
    const size_t after = text.find("OtherPlayers>> id(77) name(Wren)", warped);
    ASSERT_NE(after, std::string::npos);
    const std::string line = text.substr(after, text.find('\n', after) - after);
    EXPECT_NE(line.find("motion(1)"), std::string::npos) << line;
    EXPECT_NE(line.find("pos(400, -310) "), std::string::npos) << "she stands at the landing; " << line;
    EXPECT_NE(line.find(" dest yaw(90) moving(0)"), std::string::npos) << "turning to the warp's yaw; " << line;
}
} // namespace
