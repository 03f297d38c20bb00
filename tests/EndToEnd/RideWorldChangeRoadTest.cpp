// A world change during a ride: in the test maze, against the protocol peer, the server puts the player on the
// ferry, whose ride sees terrain and objects at level 2; before it lets the player off, the server moves the
// player into district 2: the new world sees them at the options' own level again. And a world change after the
// script road's world (maze 10003) has loaded and played its cinematic talk: the talk goes with the world.
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace
{
// Line 1 of the sample transport table: the test world's ferry.
constexpr uint16_t kRideFerryLine = 1;
constexpr int16_t kRideEndDistrict = 2;
// Heartbeats (one a second) between the server's take and the world entry.
constexpr int kHeartbeatsOnBoard = 4;

class RideWorldChangeRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(RideWorldChangeRoadTest, AWorldChangeDuringARideGivesTheOptionsOwnVisibilityBack)
{
    const uint16_t port = peer.Port();
    auto heartbeatsSinceTake = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(17, 34,
                   [heartbeatsSinceTake](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (*heartbeatsSinceTake >= 0) return;
                       to.Send(5, 22, Testing::PeerRecord(
                                          STTransportInfo{Testing::LoginRoad::kCharacterId, kRideFerryLine, 0, 0.0f}));
                       *heartbeatsSinceTake = 0;
                   });
    peer.EchoHeartbeats(
        [heartbeatsSinceTake, port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeatsSinceTake < 0) return;
            if (++*heartbeatsSinceTake == kHeartbeatsOnBoard)
                to.Send(4, 2, Testing::PeerRecord(Testing::DistrictEntry(kRideEndDistrict, port)));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/ride-world-change.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const size_t riding = text.find("view(terrain 2, object 2)");
    ASSERT_NE(riding, std::string::npos) << "the ride sees terrain and objects at level 2";
    const size_t entered = text.find("ChangeWorld>> Scene Index =  2", riding);
    ASSERT_NE(entered, std::string::npos);
    EXPECT_NE(text.find("view(terrain 1, object 1)", entered), std::string::npos)
        << "the district sees them at the options' own level 1";
    EXPECT_EQ(text.find("receive_eSUB_CMD_MOVE_TRANSPORT_OFF"), std::string::npos) << "no off message came";
}
// The script road's own world, whose scene script loads and plays a cinematic talk once its timers have run.
constexpr int16_t kTalkWorld = 10003;

class WorldChangePanelRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        // In the start's script box, which runs the scene script's timers.
        server.startPosition = {0.0f, -310.0f, 100.0f};
        Serve(kTalkWorld);
    }
};

TEST_F(WorldChangePanelRoadTest, AWorldChangeTakesTheCinematicTalkOfTheWorldLeftAway)
{
    // Six heartbeats after the world has loaded, its talk long played, the server moves the player to district 2.
    constexpr int kHeartbeatsBeforeTheMove = 6;
    const uint16_t port = peer.Port();
    auto heartbeats = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(17, 34, [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer&)
                   {
                       if (*heartbeats < 0) *heartbeats = 0;
                   });
    peer.EchoHeartbeats(
        [heartbeats, port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeats >= 0 && ++*heartbeats == kHeartbeatsBeforeTheMove)
                to.Send(4, 2, Testing::PeerRecord(Testing::DistrictEntry(kRideEndDistrict, port)));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/talk-world-change.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    // The talk file of the Warrior's class.
    const size_t played = text.find("CinemaTalk>> file(Scripts/CinemaTalk/CT_Road_PC_A.xml) loaded(1) started(1)");
    ASSERT_NE(played, std::string::npos) << "the world's scene script loaded and played its talk";
    const size_t entered = text.find("ChangeWorld>> Scene Index =  2", played);
    ASSERT_NE(entered, std::string::npos);
    EXPECT_NE(text.find("CinemaTalk>> none", entered), std::string::npos)
        << "the panel let the talk go when it left the world";
}
} // namespace
