// The server's stat list and revival on the online maze road: the changed stats reach the quick-slot bar's break
// gauge, the skill gauge, the own frame's class gauge and the chat, a new level the level display; a revival at a place
// of the server's own puts the player there and refreshes the area it stands in.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <sstream>
#include <string>

namespace
{
// Heartbeats (one a second) after the play scene's first request before the server sends the stats: the scene runs its
// frames.
constexpr int kHeartbeatsBeforeStats = 2;
constexpr uint8_t kReviveAtPlace = 2;
constexpr uint8_t kReachedLevel = 8;

class StatRoadTest : public Testing::OnlineMazeRoad
{
};

nlohmann::json LastPlayerLine(const std::string& output)
{
    std::istringstream lines(output);
    nlohmann::json last;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"player\"", 0) == 0) last = nlohmann::json::parse(line)["player"];
    return last;
}

TEST_F(StatRoadTest, TheServersStatsReachTheGaugesAndTheChatAndARevivalAtAPlaceRefreshesTheArea)
{
    // Counted from the play scene's first request (the titles), which it sends once the maze has loaded.
    auto heartbeats = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(3, 35, [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer&) { *heartbeats = 0; });
    auto channelAsksBefore = std::make_shared<std::atomic<size_t>>(0);
    peer.EchoHeartbeats(
        [heartbeats, channelAsksBefore](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeats < 0 || ++*heartbeats != kHeartbeatsBeforeStats) return;
            const uint32_t me = Testing::LoginRoad::kCharacterId;
            *channelAsksBefore = to.ReceivedOf(241, 1).size();
            to.Send(3, 52,
                    Testing::PeerRecord(STStatListInfo{
                        0, me, {{7.0f, 16}, {40.0f, 3}, {100.0f, 14}, {30.0f, 2}, {250.0f, 12}, {12.5f, 5}}}));
            to.Send(3, 54, Testing::PeerRecord(STPlayerByteInfo{me, kReachedLevel}));
            to.Send(3, 68, Testing::PeerRecord(STReviveInfo{me, 0, kReviveAtPlace, {30.0f, -40.0f, 5.0f}, 90.0f}));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/stat-list.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_NE(text.find("[player] GameContainer: SetBreakGage(7)"), std::string::npos)
        << "stat 16 on the quick-slot bar";
    // The skill gauge takes stat 3 with the change it made (40 from 0), stat 14 and that change.
    EXPECT_NE(text.find("[player] GameContainer: SetSp(80, 100, 40, false)"), std::string::npos);
    EXPECT_NE(text.find("[player] GameContainer: SetSoulumsowrdSp(30, 250)"), std::string::npos)
        << "the Warrior's class gauge shows stats 2 and 12";
    EXPECT_NE(text.find("[chat] Attack 12.50"), std::string::npos) << "the attack's option row asks for a line";
    EXPECT_NE(text.find("[player] GameContainer: SetLevel(8)"), std::string::npos) << "the level display";
    const nlohmann::json player = LastPlayerLine(result.standardOutput);
    ASSERT_TRUE(player.is_object());
    EXPECT_DOUBLE_EQ(player["position"]["x"].get<double>(), 30.0) << "revived where the server says";
    EXPECT_DOUBLE_EQ(player["position"]["y"].get<double>(), -40.0);
    EXPECT_GT(peer.ReceivedOf(241, 1).size(), channelAsksBefore->load())
        << "the area asks for its channels again after the revival";
}
} // namespace
