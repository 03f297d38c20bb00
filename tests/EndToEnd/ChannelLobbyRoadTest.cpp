// A channel change and the return to the lobby on the online road: the client moves to the channel the world key
// names without leaving the world, then goes back through the loading scene to the character list of the server
// it connects to again.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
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
constexpr int64_t kChannelFiveKey = (int64_t{2} << 32) | (int64_t{5} << 24);

class ChannelLobbyRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(2);
    }
};

TEST_F(ChannelLobbyRoadTest, AChannelChangeKeepsTheWorldAndTheLobbyReturnGoesThroughTheLoadingScene)
{
    // The first world report brings the channel move, the second (its answer) the way back to the lobby.
    auto reports = std::make_shared<std::atomic<int>>(0);
    const uint16_t port = peer.Port();
    peer.OnMessage(4, 6,
                   [reports, port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       const int report = ++*reports;
                       if (report == 1)
                       {
                           // A channel change cut short before its record moves nowhere; the whole one follows.
                           to.Send(241, 2);
                           STWorldEnterInfo enter;
                           enter.head.worldKey = kChannelFiveKey;
                           enter.head.serverAddress = "127.0.0.1";
                           to.Send(241, 2, Testing::PeerRecord(enter));
                       }
                       else if (report == 2)
                       {
                           STGoBackLobbyInfo lobby;
                           lobby.text = "127.0.0.1";
                           lobby.value3 = static_cast<int16_t>(port);
                           lobby.value4 = 1;
                           lobby.value5 = 1;
                           to.Send(3, 96, Testing::PeerRecord(lobby));
                       }
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/channel-lobby.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_CHANNEL_CHANGE : message cut short, ignored"));
    const std::string text = Testing::Console(result);
    const size_t moved = text.find("receive_eSUB_CMD_CHANNEL_CHANGE : Result(0)");
    ASSERT_NE(moved, std::string::npos);
    EXPECT_EQ(text.find("receive_eSUB_CMD_CHANNEL_CHANGE : Result(0)", moved + 1), std::string::npos)
        << "only the whole message moved the player";
    EXPECT_EQ(peer.ReceivedOf(4, 6).size(), 2u)
        << "the world is reported ready on entry and again on the new channel, not for the message cut short";
    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_CHARACTER_GOBACK_LOBBY : Result(1)"));
    EXPECT_TRUE(Contains(result, "hand-over to peer(127.0.0.1:" + std::to_string(port) + ")"))
        << "the lobby's server is one of the configuration";
    EXPECT_TRUE(Contains(result, "ConnectGame>> 127.0.0.1 " + std::to_string(port)));
}
} // namespace
