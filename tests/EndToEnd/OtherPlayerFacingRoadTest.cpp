// Another player's facing on the online road: the record that brings Wren into sight gives her yaw, and a player
// told a yaw in the record's turn mode faces it at once; the console's "OtherPlayers" shows her on the frame she
// is made and again later.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int16_t kFacingRoadDistrict = 2;
constexpr float kRecordYaw = 170.0f;

// The yaw and the yaw to turn to of each "OtherPlayers" line of Wren, in order.
std::vector<std::pair<float, float>> WrenYaws(const std::string& console)
{
    std::vector<std::pair<float, float>> yaws;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t at = line.find("OtherPlayers>> id(77)");
        const size_t yaw = at == std::string::npos ? at : line.find(" yaw(", at);
        if (yaw == std::string::npos) continue;
        std::pair<float, float> facing;
        if (std::sscanf(line.c_str() + yaw, " yaw(%f) dest yaw(%f)", &facing.first, &facing.second) == 2)
            yaws.push_back(facing);
    }
    return yaws;
}

class OtherPlayerFacingRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(kFacingRoadDistrict);
    }
};

TEST_F(OtherPlayerFacingRoadTest, AnotherPlayerFacesTheYawOfHerRecordFromTheFrameSheIsMade)
{
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STCharInfoEx wren = Testing::LoginRoad::OtherPlayer();
                       wren.position.direction = kRecordYaw;
                       to.Send(4, 17, Testing::PeerRecord(wren));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/other-player-facing.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::vector<std::pair<float, float>> yaws = WrenYaws(Testing::Console(result));
    ASSERT_EQ(yaws.size(), 2u);
    EXPECT_NEAR(yaws[0].second, kRecordYaw, 0.5f) << "the record's yaw";
    EXPECT_NEAR(yaws[0].first, kRecordYaw, 0.5f) << "faced at once, not partway through a turn";
    EXPECT_NEAR(yaws[1].first, kRecordYaw, 0.5f);
}
} // namespace
