// Another player's motions on the online road: once Wren is in sight, the server relays her battle pose, an evade,
// a jump, a loop motion, a gaze and her invincibility and invisibility when the local player starts running, and
// the loop's end, a fall, the gaze's end, stops one at a time and in a list, a played motion, a release from a hold,
// a hit slow, a correction, a turn and a trace when it stops. The console's "OtherPlayers" shows what each did to her.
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
// Plays one scripted client run against the protocol peer and checks how relayed motion messages
// change another player. The client's own reports drive the peer: 4/6 is answered with Wren's
// record, the first 5/1 with SendFirstMotions and the first 5/3 with SendLastMotions. After the
// run, WrenStates turns the console text into one WrenState per matching line, and the test
// expects three: before the motions, after the first batch and after the last. Later messages in a
// batch overwrite positions and yaws set by earlier ones, so the send order decides the expected
// values.
constexpr int16_t kMotionRoadDistrict = 2;
constexpr uint32_t kWren = Testing::LoginRoad::kOtherPlayerId;
constexpr float kLoopX = 180.0f;
constexpr float kLoopYaw = 45.0f;
// Both the correction's position and the trace's start, so the trace begins where the correction
// put her.
constexpr float kCorrectionX = 270.0f;
constexpr float kLastTurnYaw = 85.0f;
// Neither target coordinate occurs in another message (y is 2 elsewhere), so a match can only come
// from the trace.
constexpr float kTraceTargetX = 333.0f;
constexpr float kTraceTargetY = 44.0f;

// The -1 defaults lie outside the 0 and 1 the test expects. WrenStates stores a record only when
// all eleven values were read, so a default does not reach the checks.
struct WrenState
{
    int pose = -1;
    float x = 0.0f;
    float y = 0.0f;
    float yaw = 0.0f;
    float destYaw = 0.0f;
    int moving = -1;
    int invincible = -1;
    int invisible = -1;
    int gaze = -1;
    float traceX = 0.0f;
    float traceY = 0.0f;
};

// Keeps console order, which lets the test index the states by time. Lines about other ids, or
// without both groups, are skipped rather than reported; the size check in the test catches a
// missing one.
std::vector<WrenState> WrenStates(const std::string& console)
{
    std::vector<WrenState> states;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
    {
        // The id is written out in the search text, so it has to stay equal to kOtherPlayerId.
        const size_t at = line.find("OtherPlayers>> id(77)");
        if (at == std::string::npos) continue;
        const size_t pose = line.find("pose(", at);
        const size_t pos = line.find("pos(", at);
        if (pose == std::string::npos || pos == std::string::npos) continue;
        WrenState state;
        // pose is read apart from the rest, so text may stand between the two groups. sscanf
        // returns the number of values converted: a line that breaks off after gaze(1) gives 8
        // instead of 10 and is dropped.
        if (std::sscanf(line.c_str() + pose, "pose(%d)", &state.pose) == 1 &&
            std::sscanf(line.c_str() + pos,
                        "pos(%f, %f) yaw(%f) dest yaw(%f) moving(%d) invincible(%d) invisible(%d) gaze(%d) "
                        "trace(%f, %f)",
                        &state.x, &state.y, &state.yaw, &state.destYaw, &state.moving, &state.invincible,
                        &state.invisible, &state.gaze, &state.traceX, &state.traceY) == 10)
            states.push_back(state);
    }
    return states;
}

template <class Record> void SendTo(Testing::ProtocolPeer& to, uint8_t sub, const Record& record)
{
    to.Send(5, sub, Testing::PeerRecord(record));
}

// What the server relays when the local player starts running.
void SendFirstMotions(Testing::ProtocolPeer& to)
{
    SendTo(to, 8, STBattlePoseInfo{kWren, {}, 0.0f, 1, 0});
    STMoveInfo evade;
    evade.moverId = kWren;
    evade.position = {100.0f, 2.0f, 3.0f};
    evade.destYaw = 90.0f;
    // The goal lies 200 east of the start, which leaves a move under way for the jump to end.
    evade.target = {300.0f, 2.0f};
    evade.moveState = 2;
    evade.moveSpeed = 300.0f;
    SendTo(to, 2, evade);
    // Position and target are the same point, so the jump leads nowhere. It has to follow the
    // evade, or she would still count as moving.
    SendTo(to, 6, STMoveJumpInfo{kWren, 0, {150.0f, 2.0f, 3.0f}, 135.0f, {150.0f, 2.0f}, 0, 0});
    SendTo(to, 49, STLoopMotionInfo{kWren, {kLoopX, 2.0f, 3.0f}, kLoopYaw, {-1, -1, -1, -1}});
    SendTo(to, 10, STMoveGazeInfo{kWren, {}, 0.0f, 1});
    // The second field picks the state and the third switches it: 0 is invincibility, 2 is
    // invisibility.
    SendTo(to, 13, STMoverStateInfo{kWren, 0, 1});
    SendTo(to, 13, STMoverStateInfo{kWren, 2, 1});
}

// What the server relays when the local player stops.
void SendLastMotions(Testing::ProtocolPeer& to)
{
    SendTo(to, 51, STMoverIdInfo{kWren});
    SendTo(to, 80, STMoverIdInfo{kWren});
    SendTo(to, 10, STMoveGazeInfo{kWren, {}, 200.0f, 0});
    // Only state 0 is switched off. State 2 stays on, which shows that the client keeps the two
    // apart.
    SendTo(to, 13, STMoverStateInfo{kWren, 0, 0});
    STMotionStopList list;
    // From here each position lies further east: 220, 240, 250, 260, then 270. The final x
    // therefore tells which message was the last to take effect.
    list.entries = {{kWren, {220.0f, 2.0f, 3.0f}, 10.0f, 0, 0.0f}};
    SendTo(to, 15, list);
    SendTo(to, 12, STMotionStopInfo{kWren, {240.0f, 2.0f, 3.0f}, 60.0f, 0, 0, -1.0f});
    SendTo(to, 17, STMoveActionInfo{kWren, 1, 0});
    SendTo(to, 32, STMoverPositionInfo{kWren, {250.0f, 2.0f, 3.0f}});
    SendTo(to, 21, STReleaseAttachInfo{kWren, {260.0f, 2.0f, 3.0f}, 75.0f, 1});
    SendTo(to, 18, STHitSlowInfo{kWren, 2, 0.5f});
    SendTo(to, 19, STMoveDeltaInfo{kWren, {kCorrectionX, 2.0f, 3.0f}, 80.0f, 0.0f, 0});
    // Turns her 5 degrees on from the correction's 80, enough for the check's tolerance of 1 to
    // tell the two apart.
    SendTo(to, 20, STMoveDirInfo{kWren, kLastTurnYaw, 0.0f, 1});
    STTraceInfo trace;
    trace.moverId = kWren;
    trace.start = {kCorrectionX, 2.0f, 3.0f};
    trace.points = {{300.0f, 2.0f, 3.0f}};
    trace.targetX = kTraceTargetX;
    trace.targetY = kTraceTargetY;
    SendTo(to, 11, trace);
}

class RemoteMotionRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(kMotionRoadDistrict);
    }
};

// The handlers are registered before Play because the messages they answer arrive during the run.
TEST_F(RemoteMotionRoadTest, TheServersPosesJumpsStopsAndStatesOfAnotherPlayerReachHerInTheClient)
{
    peer.OnMessage(4, 6, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer())); });
    // An atomic cannot be copied, so the lambda captures a shared pointer and its copies use one
    // flag. exchange returns the old value: false on the first report, which sends the batch, and
    // true on later ones, which would otherwise replay it.
    const auto ranOnce = std::make_shared<std::atomic<bool>>(false);
    peer.OnMessage(5, 1,
                   [ranOnce](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (!ranOnce->exchange(true)) SendFirstMotions(to);
                   });
    const auto stoppedOnce = std::make_shared<std::atomic<bool>>(false);
    peer.OnMessage(5, 3,
                   [stoppedOnce](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (!stoppedOnce->exchange(true)) SendLastMotions(to);
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/remote-motion.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    // Without this report the last batch was not sent, so the run ends here instead of failing on
    // each final value.
    ASSERT_FALSE(peer.ReceivedOf(5, 3).empty()) << "the player's stop was reported";

    const std::vector<WrenState> states = WrenStates(Testing::Console(result));
    // Must be an ASSERT: the code below indexes states 0 to 2.
    ASSERT_EQ(states.size(), 3u);
    // The starting values, without which the later 1s would not prove a change.
    EXPECT_EQ(states[0].invincible, 0);
    EXPECT_EQ(states[0].invisible, 0);

    const WrenState& first = states[1];
    EXPECT_EQ(first.pose, 1) << "in battle pose";
    EXPECT_NEAR(first.x, kLoopX, 1.0f) << "put where her loop motion starts, after the evade and the jump";
    EXPECT_NEAR(first.yaw, kLoopYaw, 1.0f) << "turned at once to the loop's yaw";
    EXPECT_EQ(first.moving, 0) << "the jump in place ended the evade's move";
    EXPECT_EQ(first.gaze, 1);
    EXPECT_EQ(first.invincible, 1);
    EXPECT_EQ(first.invisible, 1);

    const WrenState& last = states[2];
    // The tolerance of 3 is well below the step of 10 from the release at 260, so a lost
    // correction fails here.
    EXPECT_NEAR(last.x, kCorrectionX, 3.0f) << "stopped, let go and corrected along the street";
    EXPECT_NEAR(last.y, 2.0f, 1.0f);
    EXPECT_NEAR(last.destYaw, kLastTurnYaw, 1.0f) << "the last turn's yaw";
    EXPECT_EQ(last.moving, 0);
    EXPECT_EQ(last.gaze, 0) << "the gaze ended";
    EXPECT_EQ(last.invincible, 0) << "the server took the invincibility back";
    EXPECT_EQ(last.invisible, 1) << "and left her invisible";
    EXPECT_FLOAT_EQ(last.traceX, kTraceTargetX) << "her trace's target is kept";
    EXPECT_FLOAT_EQ(last.traceY, kTraceTargetY);
    // WrenState has no field for the loop motion, so the log is what shows that its start and end
    // both arrived.
    Testing::ExpectLog(result,
                       {{"receive_eSUB_CMD_MOVE_LOOP_MOTION_START_BT"}, {"receive_eSUB_CMD_MOVE_LOOP_MOTION_END_BT"}});
}
} // namespace
