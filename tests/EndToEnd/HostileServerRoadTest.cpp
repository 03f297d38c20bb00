// What a server may send into the online maze road, and what the client makes of it: records laid out as the wire
// lays them out (stat 1, the waypoint and the sector before the table row) make the NPC and the monster of that
// row; another player who spoke and then leaves sight takes his speech bubble with him and the client plays on; a
// slow motion that would all but stop the world neither freezes the frames nor keeps the window's close waiting.
#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <string>

namespace
{
using namespace Testing::LoginRoad;

constexpr uint32_t kLayoutGuide = 9201;
constexpr int32_t kLayoutGuideRow = 1;
constexpr uint32_t kLayoutCrab = 9301;
constexpr int32_t kLayoutCrabRow = 93001;
// Values of the records' fields before the table row, none of them a row of the tables.
constexpr int32_t kStatOne = 5;
constexpr int32_t kWaypoint = 2;
constexpr int32_t kNoSector = 0;

// An NPC record as the wire lays it out: id, x, y, z, yaw, stat 1, waypoint, sector, level, table row.
Testing::PeerFields& NpcPart(Testing::PeerFields& out, uint32_t id, int32_t row, float x, float y)
{
    return out.U32(id)
        .F32(x)
        .F32(y)
        .F32(3.0f)
        .F32(0.0f)
        .U32(static_cast<uint32_t>(kStatOne))
        .U32(static_cast<uint32_t>(kWaypoint))
        .U32(static_cast<uint32_t>(kNoSector))
        .U8(1)
        .U32(static_cast<uint32_t>(row));
}

// A monster in sight (4, 21): a signed count byte, then the NPC part, the owner (-1 none), the spawn box, the start
// motion, a byte, the two super-armour gauges, no stats and the last float.
Testing::PeerFields MonsterInSight(uint32_t id, int32_t row, float x, float y)
{
    Testing::PeerFields out;
    out.U8(1);
    NpcPart(out, id, row, x, y).U32(0xFFFFFFFFu).U32(0).U32(0).U8(0).F32(0.0f).F32(0.0f).U8(0).F32(0.0f);
    return out;
}

// NPCs in sight (4, 19): an unsigned count byte and the records.
Testing::PeerFields NpcInSight(uint32_t id, int32_t row, float x, float y)
{
    Testing::PeerFields out;
    out.U8(1);
    NpcPart(out, id, row, x, y);
    return out;
}

class HostileServerRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(HostileServerRoadTest, RecordsLaidOutAsTheWireSaysMakeTheirRowsAndASpeakerLeavingSightTakesHisBubble)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                       to.Send(4, 19, NpcInSight(kLayoutGuide, kLayoutGuideRow, 30.0f, -60.0f));
                       to.Send(4, 21, MonsterInSight(kLayoutCrab, kLayoutCrabRow, -40.0f, -300.0f));
                   });
    auto cued = std::make_shared<std::atomic<bool>>(false);
    peer.OnMessage(7, 1,
                   [cued](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (cued->exchange(true)) return;
                       to.Send(7, 1, Testing::PeerRecord(STChatNormalInfo{kOtherPlayerId, 1, u"hello there"}).U8(0));
                       to.Send(4, 18, Testing::PeerRecord(STObjectOutList{{kOtherPlayerId}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hostile-server.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    EXPECT_FALSE(Testing::Contains(result, "Wrong table ID")) << "no field before the row is taken for it";
    Testing::ExpectLog(result, {{"NpcState>> id(9201) table(1)"},
                                {"[script] OnSpawnMonster 9301 Mudcrab", "made from the crab's row"},
                                {"[chat] Wren : hello there"},
                                {"receive_eSUB_CMD_OUT_PC_INFO", "Wren left sight"}});
    EXPECT_FALSE(Testing::Contains(result, "OtherPlayers>> id(77)")) << "and is gone";
}

// A world slowed to a hundred-thousandth of its pace is refused, and whatever pace the world has, the frames come
// by the real clock: the close signal ends the client through its ordinary shutdown within moments.
TEST_F(HostileServerRoadTest, ASlowMotionThatWouldStopTheWorldLeavesTheCloseSignalWorking)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(6, 97, Testing::PeerFields().U32(kCharacterId).F32(1e-5f)); });
    Testing::ProgramRun run = client.PlayRun(client.DataFile("Scripts/Player/time-scale.txt"), 60.0);
    run.signal = SIGTERM;
    // The server slows the world as soon as the maze has loaded; the signal comes a few seconds later.
    run.signalAfterText = "Play Scene ActivateScene >> End";
    run.signalDelaySeconds = 4.0;
    const Testing::ProgramResult result = Testing::RunProgram(run);
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    EXPECT_GE(result.secondsAfterSignal, 0.0) << "the signal went";
    EXPECT_LT(result.secondsAfterSignal, 5.0) << "the ordinary shutdown follows at once";
    EXPECT_TRUE(Testing::Contains(result, "receive_eSUB_CMD_BATTLE_SUB97>> time scale 0.000 of 42 ignored"));
}
} // namespace
