// The maze portal road: in the test maze, against the protocol peer, the server warps the player into a maze
// portal that asks the scene script first; the portal's warp request is answered with the maze warp, and the
// script's cut-scene (with its directing videos) plays before the player is carried to the landing behind a
// white fade.
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The test maze of the sample tables, with its Warrior's test weapon.
// The maze portal of the test maze that asks the scene script (box 22), out in the marsh, and where its warp
// lands.
constexpr int32_t kScriptedPortal = 22;
constexpr float kInsideThePortal[3] = {4000.0f, 0.0f, 110.0f};
constexpr float kLanding[3] = {400.0f, -310.0f, 110.0f};

class PortalRoadTest : public Testing::OnlineMazeRoad
{
};

size_t Find(const std::string& text, const std::string& line, size_t from = 0)
{
    const size_t at = text.find(line, from);
    EXPECT_NE(at, std::string::npos) << "missing after " << from << ": " << line;
    return at == std::string::npos ? text.size() : at;
}

TEST_F(PortalRoadTest, APortalThatAsksTheSceneScriptPlaysItsCutSceneThenWarpsBehindAWhiteFade)
{
    // Once the maze has loaded (main 17, sub 34) the server puts the player into the portal (main 4, sub 8).
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STWorldWarpResult warp;
                       warp.playerId = static_cast<int32_t>(Testing::LoginRoad::kCharacterId);
                       warp.warp.position = {kInsideThePortal[0], kInsideThePortal[1], kInsideThePortal[2]};
                       to.Send(4, 8, Testing::PeerRecord(warp));
                   });
    // The portal's warp request (main 4, sub 7) is answered with the maze warp (main 4, sub 14).
    peer.OnMessage(4, 7,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STWorldWarpMazeResult warp;
                       warp.portalId = kScriptedPortal;
                       warp.warp.position = {kLanding[0], kLanding[1], kLanding[2]};
                       warp.warp.direction = 90.0f;
                       to.Send(4, 14, Testing::PeerRecord(warp));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/portal.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);

    const auto requests = peer.ReceivedOf(4, 7);
    ASSERT_FALSE(requests.empty()) << "the portal asked for its warp";
    Testing::PeerReader request = requests.front().Reader();
    request.U32(); // the world
    EXPECT_EQ(static_cast<int32_t>(request.U32()), 9) << "the portal's target";
    EXPECT_EQ(static_cast<int32_t>(request.U32()), kScriptedPortal);

    const std::string text = Console(result);
    size_t at = Find(text, "receive_eSUB_CMD_WORLD_WARP_MAZE_RES");
    at = Find(text, "Warp REPORT: The portal has the callscript value. this value is True", at);
    at = Find(text, "PortalDirecting Execute: The portal(22) has CallScript value. Let's do the cinematic move.", at);
    at = Find(text, "cutscene start Cutscene/TestField_Portal.cut", at);
    EXPECT_GT(text.find("my zone warp ("), at) << "the player stays in the portal while the cut-scene plays";
    // The cut-scene asks for a clip that is missing, then for the portal's flash: the refusal leaves the event
    // directing free, so the flash plays to its end.
    const size_t refused = Find(text, "EventDirectionManager::PlayVideo>> refused(", at);
    EXPECT_NE(text.find("Movie\\Missing.avi)", refused), std::string::npos);
    const size_t flashEnd = Find(text, "EventDirectionManager::Update>> video finished(", refused);
    EXPECT_NE(text.find("Movie\\PortalFlash.avi)", flashEnd), std::string::npos) << "the flash played to its end";
    EXPECT_GT(text.find("my zone warp ("), flashEnd) << "within the cut-scene";
    // The cut-scene's end starts the fade, whose dark moment carries the player.
    at = Find(text, "DoScreenFadeInOut", at);
    at = Find(text, "my zone warp (400.000000,-310.000000,110.000000)", at);
    Find(text, "Warp Complete: The portal id is 22, Complete the warp portal in maze", at);
    // The scene script's lines come on their own stream, so only their presence is asked.
    Testing::ExpectLog(result, {{"[script] OnPortalDirecting 22", "the script was asked for the cut-scene"},
                                {"[script] OnPortalMove 22", "the script heard of the warp"}});
}
} // namespace
