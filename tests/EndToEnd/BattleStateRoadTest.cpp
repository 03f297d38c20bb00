// The battle states the server gives another player on the online road: her buff ends, she takes a stance,
// charges, aims at the own character, gets a defence type and a time scale, is swept along in front of the own
// character and let go; later her time scale, her slow motion and her charge end and her target changes under
// the other main command.
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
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
using namespace Testing::LoginRoad;

constexpr int16_t kBattleDistrict = 2;
// Buff 514 of the sample tables: six seconds with its icon.
constexpr uint16_t kEndingBuff = 514;
constexpr int32_t kStance = 1;
constexpr uint8_t kSuperArmourType = 2;
constexpr float kHalfTime = 0.5f;
constexpr uint32_t kLaterTarget = 0;
// Heartbeats (one a second) after the district loaded before each batch: she is made before the first. She is
// held a whole second before the states, so every run draws her at the held place, however its frames fall.
constexpr int kHeartbeatsBeforeSweep = 3;
constexpr int kHeartbeatsBeforeStates = 4;
constexpr int kHeartbeatsBeforeEnds = 6;

void SendSweep(Testing::ProtocolPeer& to)
{
    to.Send(5, 52, Testing::PeerRecord(STAttachedMoveInfo{kCharacterId, kOtherPlayerId, {0.0f, 1.0f, 0.0f}, 80.0f}));
}

void SendStates(Testing::ProtocolPeer& to)
{
    to.Send(6, 21, Testing::PeerFields().U32(kOtherPlayerId).U16(kEndingBuff).U8(0));
    to.Send(6, 60, Testing::PeerFields().U32(kOtherPlayerId).U32(static_cast<uint32_t>(kStance)).U32(40));
    to.Send(6, 66, Testing::PeerFields().U32(kOtherPlayerId).U8(1));
    to.Send(6, 68, Testing::PeerFields().U32(kOtherPlayerId).U32(kCharacterId));
    to.Send(6, 125, Testing::PeerFields().U32(kOtherPlayerId).U8(kSuperArmourType).F32(0.0f));
    // Her slow motion runs at its own rate; the time scale after it sets her pace.
    to.Send(6, 77, Testing::PeerFields().U32(kOtherPlayerId));
    to.Send(6, 97, Testing::PeerFields().U32(kOtherPlayerId).F32(kHalfTime));
    to.Send(6, 24, Testing::PeerFields().U32(kOtherPlayerId).U16(0));
    to.Send(6, 18, Testing::PeerFields().U16(0));
    // The server puts her on the ground where its skill judged her (the district has none there).
    to.Send(6, 70, Testing::PeerFields().U32(kOtherPlayerId).F32(70.0f).F32(2.0f).F32(3.0f).F32(45.0f).U16(0).U8(0).U8(0));
    to.Send(5, 53, Testing::PeerRecord(STMoverIdInfo{kOtherPlayerId}));
}

void SendEnds(Testing::ProtocolPeer& to)
{
    to.Send(6, 98, Testing::PeerFields().U32(kOtherPlayerId));
    to.Send(6, 80, Testing::PeerFields().U32(kOtherPlayerId).U32(0));
    to.Send(6, 66, Testing::PeerFields().U32(kOtherPlayerId).U8(0));
    to.Send(23, 34, Testing::PeerFields().U32(kOtherPlayerId).U32(kLaterTarget));
    // She charges at the own character, and slides a little way east over a fifth of a second.
    to.Send(6, 54, Testing::PeerFields().U32(kOtherPlayerId).U8(1).U32(kCharacterId));
    to.Send(6, 73, Testing::PeerFields().U32(kOtherPlayerId).F32(90.0f).F32(2.0f).F32(3.0f).F32(0.2f).F32(90.0f));
    to.Send(5, 53, Testing::PeerRecord(STMoverIdInfo{kOtherPlayerId}));
}

class BattleStateRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(kBattleDistrict);
    }
};

TEST_F(BattleStateRoadTest, TheServersBattleStatesReachAnotherPlayerAndEnd)
{
    auto heartbeats = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(4, 6,
                   [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                       to.Send(6, 20, Testing::PeerRecord(STBuffSetInfo{kOtherPlayerId, kEndingBuff, 60.0f, 1, 0, 1}));
                       *heartbeats = 0;
                   });
    peer.EchoHeartbeats(
        [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeats < 0) return;
            const int beat = ++*heartbeats;
            if (beat == kHeartbeatsBeforeSweep) SendSweep(to);
            if (beat == kHeartbeatsBeforeStates) SendStates(to);
            if (beat == kHeartbeatsBeforeEnds) SendEnds(to);
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/battle-state.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string wren = "OtherPlayers>> id(77) name(Wren)";
    const size_t first = text.find(wren);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("buffs(514)", first), std::string::npos) << "her buff before the states";
    const size_t swept = text.find("receive_eSUB_CMD_MOVE_ATTACED_BT", first);
    ASSERT_NE(swept, std::string::npos) << "she was swept along in front of the own character";
    const size_t letGo = text.find("receive_eSUB_CMD_MOVE_ATTACED_END_BT", swept);
    ASSERT_NE(letGo, std::string::npos);
    const size_t during = text.find(wren, letGo);
    ASSERT_NE(during, std::string::npos);
    const std::string duringLine = text.substr(during, text.find('\n', during) - during);
    EXPECT_NE(duringLine.find("buffs() defence(2)"), std::string::npos) << duringLine;
    EXPECT_NE(duringLine.find("pos(1, 82) yaw("), std::string::npos)
        << "held 80 north of the own character; no ground under the judged place: she stays there; " << duringLine;
    EXPECT_NE(duringLine.find("dest yaw(45)"), std::string::npos) << "turning to the judged yaw; " << duringLine;
    EXPECT_NE(duringLine.find("stance(1) charging(1) target(42) pace(2.00)"), std::string::npos)
        << "half the engine's time: she runs at twice its pace to keep her own; " << duringLine;
    const size_t ended = text.find("receive_eSUB_CMD_MOVE_ATTACED_END_BT", during);
    ASSERT_NE(ended, std::string::npos);
    const size_t after = text.find(wren, ended);
    ASSERT_NE(after, std::string::npos);
    const std::string afterLine = text.substr(after, text.find('\n', after) - after);
    EXPECT_NE(afterLine.find("stance(1) charging(1) target(0) pace(1.00)"), std::string::npos)
        << "her charge ended, and the charge at the own character set it again; " << afterLine;
    EXPECT_NE(afterLine.find("pos(90, 2)"), std::string::npos) << "at the slide's end; " << afterLine;
}
} // namespace
