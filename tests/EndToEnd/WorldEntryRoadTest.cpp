// The world entry road: in the test maze, against the protocol peer, the server counts down a maze warp, opens and
// closes the maze's gate, warps the player to a box that is no portal, names a game server outside the
// configuration, holds the client in a re-entry of the same world until its five seconds pass, answers the next
// one at once, warps another player and finally sends the player into a district: the client goes through the
// loading scene into it.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace
{
// The test maze's gate (a portal box) and the ferry's landing (a box of another type).
constexpr int32_t kMazeGate = 21;
constexpr int32_t kFerryLanding = 9;
constexpr int16_t kEntryDistrict = 2;
// Where the server warps the other player, Wren, once she is in sight.
constexpr float kWrenLanding[3] = {150.0f, -250.0f, 110.0f};

class WorldEntryRoadTest : public Testing::OnlineMazeRoad
{
};

size_t FindEntryLine(const std::string& text, const std::string& line, size_t from = 0)
{
    const size_t at = text.find(line, from);
    EXPECT_NE(at, std::string::npos) << "missing after " << from << ": " << line;
    return at == std::string::npos ? text.size() : at;
}

STEnterGameServerResult SameMazeEntry()
{
    STEnterGameServerResult entry;
    entry.position.worldId = Testing::kSampleTestMaze;
    return entry;
}

STWorldEnterReply WorldEnterReply(int16_t worldId, uint8_t reconnect, const std::string& host, uint16_t port)
{
    STWorldEnterReply reply;
    STServerEnterInfo& server = reply.enter.head;
    server.worldKey = (int64_t{worldId} << 32) | (int64_t{4} << 24);
    server.serverAddress = host;
    server.serverPort = port;
    server.position = {worldId, server.worldKey, {1.0f, 2.0f, 3.0f}, 0.0f};
    reply.enter.reconnect = reconnect;
    return reply;
}

TEST_F(WorldEntryRoadTest, WarpsGatesAndTheReentryWaitLeadIntoADistrictThroughTheLoadingScene)
{
    const uint16_t port = peer.Port();
    // Once the maze has loaded (main 17, sub 34) the server sends its world messages.
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 15, Testing::PeerRecord(STWarpMazeTimeInfo{10}));
                       to.Send(4, 9, Testing::PeerRecord(STWarpEnableInfo{kMazeGate, 1, 0}));
                       to.Send(4, 10, Testing::PeerRecord(STGateEnableInfo{kMazeGate, 0, 0, 0}));
                       STWorldWarpMazeResult warp;
                       warp.portalId = kFerryLanding;
                       warp.warp.position = {400.0f, -310.0f, 110.0f};
                       to.Send(4, 14, Testing::PeerRecord(warp));
                       to.Send(4, 2, Testing::PeerRecord(WorldEnterReply(kEntryDistrict, 1, "10.9.8.7", 4100)));
                       to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer()));
                       to.Send(3, 34, Testing::PeerRecord(SameMazeEntry()));
                   });
    // The end of the first re-entry's wait reports the world ready (main 4, sub 6); the second re-entry is
    // answered at once, and its report brings the move into the district.
    auto reports = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(4, 6,
                   [reports, port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       const int report = ++*reports;
                       if (report == 1)
                       {
                           STWorldWarpResult warp;
                           warp.playerId = static_cast<int32_t>(Testing::LoginRoad::kOtherPlayerId);
                           warp.warp.position = {kWrenLanding[0], kWrenLanding[1], kWrenLanding[2]};
                           to.Send(4, 8, Testing::PeerRecord(warp));
                           to.Send(3, 34, Testing::PeerRecord(SameMazeEntry()));
                           to.Send(3, 48);
                       }
                       else if (report == 2)
                       {
                           to.Send(4, 2, Testing::PeerRecord(WorldEnterReply(kEntryDistrict, 0, "127.0.0.1", port)));
                       }
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/world-entry.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);

    const std::string text = Console(result);
    size_t at = FindEntryLine(text, "receive_eSUB_CMD_WORLD_WARP_MAZE_TIME_RES");
    FindEntryLine(text, "GameContainer: SetNotics(u\"\", u\"Warping on in 10 s\")");
    // The gate opens (its script hears of it) and closes again.
    at = FindEntryLine(text, "receive_eSUB_CMD_WORLD_WARP_ENABLE_RES", at);
    at = FindEntryLine(text, "Lua Reporting : ExecuteEventBoxTrigger( 0, 0, 21, 1 )", at);
    at = FindEntryLine(text, "receive_eSUB_CMD_WORLD_GATE_ENABLE_RES", at);
    at = FindEntryLine(text, "Lua Reporting : ExecuteEventBoxTrigger( 0, 0, 21, 0 )", at);
    // The scene script's lines come on their own stream, so only their presence is asked.
    Testing::ExpectLog(result, {{"[script] OnTriggerSectorEvent 21 1", "the script heard the gate open"},
                                {"[script] OnTriggerSectorEvent 21 0", "and close"}});
    at = FindEntryLine(text, "Warp FAILED: The portal id is 9, This ID is not a PortalBox. Can't warp in maze", at);
    EXPECT_EQ(text.find("my zone warp ("), std::string::npos) << "the refused warp moves nobody";
    // The game server the message names is no server of the configuration: nothing connects there.
    at = FindEntryLine(text, "receive_eSUB_CMD_WORLD_ENTER_RES>> refused peer(10.9.8.7:4100)", at);
    EXPECT_EQ(text.find("ConnectGame>> 10.9.8.7"), std::string::npos);
    // The re-entry into the same world holds the requests until the five seconds have passed.
    at = FindEntryLine(text, "Packet Locked>> ", at);
    at = FindEntryLine(text, "Not packet recieve!!! (eSUB_CMD_CHARACTER_DB_LOAD_SYNC)", at);
    EXPECT_GE(peer.ReceivedOf(3, 49).size(), 1u) << "the character's data is asked for when the wait ends";
    EXPECT_GE(*reports, 2) << "the end of each re-entry reports the world ready";
    // Wren, who came into sight with the maze, is warped once the first re-entry has ended.
    at = FindEntryLine(text, "SetLocationPos>> (Wren) (150.00,-250.00,110.00)", at);
    // The district: through the loading scene into a new play scene, in the district and not the maze again.
    at = FindEntryLine(text, "Change World ", at);
    at = FindEntryLine(text, " => 2", at);
    at = FindEntryLine(text, "Loading Scene ActivateScene >> end", at);
    at = FindEntryLine(text, "ChangeWorld>> Scene Index =  2", at);
    FindEntryLine(text, "Play Scene ActivateScene >> End", at);
}
} // namespace
