// The maze warp takes the other players along: in the test maze, against the protocol peer, another player comes
// into sight, and the server warps the local player through a portal id that names no event box: it warps
// without a call script behind the white fade, and she stands at the landing with it. The server's stops move the
// local player only from the warp on.
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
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

// The server's stops move the local player only once a warp has handed it to the server: the stop list that comes
// after the maze has loaded stops Wren but leaves the player where it entered; the one after the warp slides the
// player to its stop point.
TEST_F(MazeWarpAlongRoadTest, TheServersStopsMoveTheLocalPlayerOnlyAfterAWarp)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer()));
                       std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                       STMotionStopList before;
                       before.entries = {{Testing::LoginRoad::kCharacterId, {150.0f, 2.0f, 0.0f}, 0.0f, 0, 0.0f},
                                         {Testing::LoginRoad::kOtherPlayerId, {30.0f, 2.0f, 0.0f}, 0.0f, 0, 0.0f}};
                       to.Send(5, 15, Testing::PeerRecord(before));
                       std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                       STWorldWarpMazeResult warp;
                       warp.portalId = kBoxlessPortal;
                       warp.warp.position = {kWarpAlongLanding[0], kWarpAlongLanding[1], kWarpAlongLanding[2]};
                       warp.warp.direction = 90.0f;
                       to.Send(4, 14, Testing::PeerRecord(warp));
                       std::this_thread::sleep_for(std::chrono::milliseconds(2000));
                       STMotionStopList after;
                       after.entries = {{Testing::LoginRoad::kCharacterId, {420.0f, -300.0f, 0.0f}, 0.0f, 0, 0.0f}};
                       to.Send(5, 15, Testing::PeerRecord(after));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maze-stop-sync.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const size_t stopped = text.find("OtherPlayers>> id(77) name(Wren)");
    ASSERT_NE(stopped, std::string::npos);
    const size_t mine = text.find("MoverState>> id(42) pos(", stopped);
    ASSERT_NE(mine, std::string::npos);
    float x = 0.0f;
    float y = 0.0f;
    ASSERT_EQ(std::sscanf(text.c_str() + mine, "MoverState>> id(42) pos(%f, %f", &x, &y), 2);
    EXPECT_NEAR(x, 1.0f, 3.0f) << "the player stands where it entered the maze, not at the stop at 150";
    const size_t warped = text.find("Warp Complete: The portal id is 9999", mine);
    ASSERT_NE(warped, std::string::npos);
    EXPECT_NE(text.find("MoverState>> id(42) pos(420.00, -300.00", warped), std::string::npos)
        << "after the warp the stop moves it";
}
} // namespace
