// The scene roads of the shipped program, each played by a player script of the sample root: online, the
// streamed district's spawn zone is asked for once while the loading screen shows, the world locks rendering
// while it loads, and a warp into a zone that has not streamed in keeps the screen dark until the zone arrives
// during play; offline, the test world's own graphics look reaches the plug-in and the test scene is entered by
// its name; at the login screen, a play scene that cannot enter the world is reported as a failed change, and the
// lobby applies the player's own graphic options without the high look.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// District 3 of the sample tables: a centre zone around the arrival point and an east zone around the warp
// target, each taking 30 frames to stream in.
constexpr int16_t kStreamedDistrict = 3;
constexpr float kWarpTarget = 500.0f;

TEST(SceneRoadTest, OnlineTheStreamedDistrictLoadsItsZonesOnceAndAWarpWaitsForItsZone)
{
    // The server outlives the peer, whose thread runs the server's handlers until the peer ends.
    Testing::LoginRoad::Server server;
    Testing::ProtocolPeer peer;
    server.district = kStreamedDistrict;
    server.Serve(peer);
    // Once the client reports the district loaded, the server moves the player into the east zone, and a party
    // cut-scene starts and ends on the server: the panel shows its wait message meanwhile; then the unity
    // contest's points arrive.
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       const STWorldWarpResult warp{static_cast<int32_t>(Testing::LoginRoad::kCharacterId),
                                                    {0, {kWarpTarget, kWarpTarget, 0.0f}, 0.0f}};
                       to.Send(4, 8, Testing::PeerRecord(warp));
                       to.Send(3, 32, Testing::PeerRecord(STCutscenePlayInfo{1}));
                       to.Send(3, 32, Testing::PeerRecord(STCutscenePlayInfo{0}));
                       to.Send(17, 89, Testing::PeerRecord(STUnityPointInfo{120, 80}));
                   });
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), 1));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/scene-online.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);

    EXPECT_TRUE(Contains(result, "World/Scenes/ZoneField.vscene scene has 2 zones."));
    EXPECT_EQ(Count(result, "WorldResourceHandler: zone World/Zones/Centre.vzone loading"), 1u)
        << "a zone on its way in is not asked for again";
    Testing::ExpectLog(result, {{"WorldResourceHandler: zone World/Zones/Centre.vzone loaded"},
                                {"SetRenderLoopLock>> 1", "the loading scene locks the movies' rendering"},
                                {"SetRenderLoopLock>> 0"},
                                {"COptionManager::ApplyAllGraphicSettings>> screen 0, force high 1",
                                 "a district takes the high look"}});

    EXPECT_EQ(Count(result, "WorldResourceHandler: zone World/Zones/East.vzone loading"), 1u);
    Testing::ExpectLog(
        result, {{"[East] This zone has already been loaded .", "the zone that arrived during play ended the delay"},
                 {"zone warp (500.000000,500.000000,0.000000)"}});
    EXPECT_EQ(peer.ReceivedOf(4, 6).size(), 1u);
    EXPECT_EQ(Count(result, "receive_eSUB_CMD_CHARACTER_PLAY_CUTSCENE"), 2u);
}

TEST(SceneRoadTest, OfflineTheTestWorldKeepsItsOwnLookAndTheTestSceneIsEnteredByName)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/scene-offline.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);

    Testing::ExpectLog(result, {{"COptionManager::ApplyAllGraphicSettings>> screen 0, force high 0",
                                 "the test world keeps its own look"},
                                {"SceneChangeAction>> Change to SimpleScene requested"},
                                {"ChangeWorld>> Scene Index =  2"}});
    EXPECT_FALSE(Contains(result, "Activation failed"));
}

TEST(SceneRoadTest, AtTheLoginScreenThePlaySceneCannotBeEnteredAndTheFailureIsReported)
{
    // The server outlives the peer, whose thread runs the server's handlers until the peer ends.
    Testing::LoginRoad::Server server;
    Testing::ProtocolPeer peer;
    server.Serve(peer);
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), 1));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/scene-login.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);

    Testing::ExpectLog(result, {{"PlayScene::ActivateScene>> No local player"},
                                {"SceneManager::TransitScene>> Activation failed(-1)",
                                 "the scene manager reports the failed activation"}});
    EXPECT_FALSE(Contains(result, "Play Scene ActivateScene >> End"));
    EXPECT_TRUE(Contains(result, "COptionManager::ApplyAllGraphicSettings>> screen 0, force high 0"))
        << "the lobby applies the player's own graphic options without the high look";
}
} // namespace
