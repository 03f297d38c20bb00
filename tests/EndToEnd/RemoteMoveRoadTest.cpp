// Another player's movement on the online road: once Wren is in sight, the server relays her run east when the
// local player starts running and her stop and turn when it stops; the console's "OtherPlayers" shows her
// running part of the way, then standing at the stop point facing the stop's yaw.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Runs a scripted client against the protocol peer and follows another player's position through
// the console. The peer shows Wren when the client reports its world ready (4/6), then acts on the
// local player's first run (5/1) and, in the first test, on its first stop (5/3). WrenPlaces reads
// her place from each matching console line, and both tests expect three. The first test compares
// those places with the run and stop that were sent; the second sends an empty channel change
// instead and checks that nothing was reloaded and nobody vanished.
constexpr int16_t kSampleDistrict = 2;
constexpr int32_t kFullSpeed = 100;
// Serves as both the run's target and the stop's position, so the stop does not pull her away from
// where the run leads.
constexpr float kRunEndX = 360.0f;
// Differs from the run's yaw of 90, so the final check can tell the stop's yaw from the one she
// ran with.
constexpr float kStopYaw = 170.0f;
constexpr float kRunSpeed = 300.0f;

// moving starts at -1, which is neither standing (0) nor running (1). WrenPlaces stores only fully
// read records, so the tests do not see it.
struct WrenPlace
{
    float x = 0.0f;
    float y = 0.0f;
    float yaw = 0.0f;
    int moving = -1;
};

// Returns the places in console order. A line that does not fit is left out silently, so callers
// check the size before they index.
std::vector<WrenPlace> WrenPlaces(const std::string& console)
{
    std::vector<WrenPlace> places;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t at = line.find("OtherPlayers>> id(77)");
        if (at == std::string::npos) continue;
        const size_t pos = line.find("pos(", at);
        if (pos == std::string::npos) continue;
        WrenPlace place;
        // Read but not kept: the value stands between yaw and moving, and sscanf has to get past
        // it. It still counts towards the five conversions.
        float destYaw = 0.0f;
        if (std::sscanf(line.c_str() + pos, "pos(%f, %f) yaw(%f) dest yaw(%f) moving(%d)", &place.x, &place.y,
                        &place.yaw, &destYaw, &place.moving) == 5)
            places.push_back(place);
    }
    return places;
}

class RemoteMoveRoadTest : public Testing::OnlineRoad
{
protected:
    // Runs before each test of the fixture, so both start in the same district.
    void SetUp() override
    {
        Serve(kSampleDistrict);
    }
};

TEST_F(RemoteMoveRoadTest, TheServersRunAndStopOfAnotherPlayerMoveHerInTheClient)
{
    // Wren walks at the speed the server gives her.
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STCharInfoEx wren = Testing::LoginRoad::OtherPlayer();
                       // Set on a copy of the shared sample record, so the other test still shows
                       // Wren with the sample's own rate.
                       wren.stats.moveRate = kFullSpeed;
                       to.Send(4, 17, Testing::PeerRecord(wren));
                   });
    const auto ranOnce = std::make_shared<std::atomic<bool>>(false);
    peer.OnMessage(5, 1,
                   [ranOnce](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // exchange hands back the previous value, so the second and later run
                       // reports return here. Sending the run again would put her back at x 60.
                       if (ranOnce->exchange(true)) return;
                       STMoveInfo run;
                       run.moverId = Testing::LoginRoad::kOtherPlayerId;
                       // The same x at which she was first shown, so the run starts without a
                       // jump.
                       run.position = {60.0f, 2.0f, 3.0f};
                       run.destYaw = 90.0f;
                       run.target = {kRunEndX, 2.0f};
                       run.moveSpeed = kRunSpeed;
                       to.Send(5, 2, Testing::PeerRecord(run));
                   });
    const auto stoppedOnce = std::make_shared<std::atomic<bool>>(false);
    peer.OnMessage(5, 3,
                   [stoppedOnce](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // One stop is enough; a later stop report from the client is ignored.
                       if (stoppedOnce->exchange(true)) return;
                       STMovePositionInfo stop;
                       stop.moverId = Testing::LoginRoad::kOtherPlayerId;
                       stop.position = {kRunEndX, 2.0f, 3.0f};
                       stop.destYaw = kStopYaw;
                       to.Send(5, 4, Testing::PeerRecord(stop));
                       // A turn beyond one full circle is refused.
                       to.Send(5, 33, Testing::PeerRecord(STMoveRotationInfo{Testing::LoginRoad::kOtherPlayerId,
                                                                             400.0f}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/remote-move.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    // The run report triggers the relayed run, so without it the places below would mean nothing.
    ASSERT_FALSE(peer.ReceivedOf(5, 1).empty()) << "the player's run was reported";

    const std::vector<WrenPlace> places = WrenPlaces(Testing::Console(result));
    // Guards the indexing below, and ties the test to a script that prints the players three
    // times: before, during and after the run.
    ASSERT_EQ(places.size(), 3u);
    EXPECT_FLOAT_EQ(places[0].x, 60.0f) << "where the server showed her";
    EXPECT_EQ(places[0].moving, 0);
    // Strict bounds on both sides: at 60 she has not set off, and at 360 she has already arrived.
    // The script has to print while she is between the two.
    EXPECT_GT(places[1].x, 60.0f) << "on her way east";
    EXPECT_LT(places[1].x, kRunEndX);
    EXPECT_EQ(places[1].moving, 1);
    EXPECT_NEAR(places[2].x, kRunEndX, 3.0f) << "at the stop point";
    EXPECT_NEAR(places[2].y, 2.0f, 1.0f);
    EXPECT_EQ(places[2].moving, 0);
    // Also shows that the refused turn changed nothing: 400 degrees, or 40 after taking off a full
    // circle, would be far outside 170 plus or minus 1.
    EXPECT_NEAR(places[2].yaw, kStopYaw, 1.0f) << "facing the stop's yaw";
    EXPECT_TRUE(Testing::Contains(result, "receive_eSUB_CMD_MOVE_ROTATION : 400.0")) << "the refused turn is logged";
}
// A channel change the server cuts short (no fields at all) moves the player nowhere: Wren, in sight, stays in
// the client, and the client does not tell the server again that its world is ready.
TEST_F(RemoteMoveRoadTest, AChannelChangeCutShortLeavesThePlayerWithEveryoneInSight)
{
    // Wren is shown for the first ready report only. If the client reloaded its world and reported
    // again, she would not be sent a second time, so the reload could not hide behind a fresh
    // record.
    const auto inSight = std::make_shared<std::atomic<bool>>(false);
    peer.OnMessage(4, 6,
                   [inSight](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (!inSight->exchange(true))
                           to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer()));
                   });
    const auto sentOnce = std::make_shared<std::atomic<bool>>(false);
    peer.OnMessage(5, 1,
                   [sentOnce](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // Sends the message with no record after its two numbers. The flag keeps it
                       // to one, however often the client reports a run.
                       if (!sentOnce->exchange(true)) to.Send(241, 2);
                   });
    // The same script as in the first test, which is why three places are expected here too. No
    // run is relayed this time, so only their number is checked.
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/remote-move.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    ASSERT_FALSE(peer.ReceivedOf(5, 1).empty()) << "the player's run was reported";
    // Exactly one: a second report would mean that the client had entered a world again.
    EXPECT_EQ(peer.ReceivedOf(4, 6).size(), 1u) << "the world was reported ready once, on arrival";
    const std::vector<WrenPlace> places = WrenPlaces(Testing::Console(result));
    EXPECT_EQ(places.size(), 3u) << "Wren is in sight before, during and after the player's run";
    // Covers what the count of places cannot: an extra console line that lists no players at all.
    EXPECT_EQ(Testing::Console(result).find("OtherPlayers>> count(0)"), std::string::npos);
}
} // namespace
