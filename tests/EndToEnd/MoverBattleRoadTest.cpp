// What the server's battle messages leave on the characters of the online maze road: another player's layered skill
// with its action byte and trap index and the upper-body motion over it, the hit point of her hit on the traced
// own character, her stance value, the trace target of her slide, a defence type without a time fixed, and her
// turn into a monster and back.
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
using namespace Testing::LoginRoad;

// The sample's skill that may start in any state: it plays over what the legs do.
constexpr int32_t kLayeredSkill = 5011;
// The whirl of its action, struck at the own character.
constexpr uint16_t kLayeredWhirlJudgment = 101;
constexpr uint8_t kUseAction = 9;
constexpr int32_t kTrapIndex = 4321;
// The sample's mud crab, which she turns into under this object id.
constexpr uint32_t kCrabRow = 101;
constexpr uint32_t kCrabId = 901;
constexpr int kHeartbeatsBeforeBattle = 3;
constexpr int kHeartbeatsBeforeReturn = 5;

void SendTransform(Testing::ProtocolPeer& to, uint32_t tableId)
{
    to.Send(23, 81, Testing::PeerFields().U32(kOtherPlayerId).U32(kCrabId).F32(60.0f).F32(2.0f).F32(0.0f).F32(0.0f)
                        .U32(tableId).F32(0.0f).F32(0.5f).U32(0).U8(1));
}

void SendBattle(Testing::ProtocolPeer& to)
{
    // Her skill use: the block (position, yaw 45, a 16-bit value, two bytes), no divergence, a 32-bit value and a
    // byte, then the trap index and the action byte.
    to.Send(6, 16, Testing::PeerFields().U32(kOtherPlayerId).U32(static_cast<uint32_t>(kLayeredSkill)).F32(60.0f)
                       .F32(2.0f).F32(0.0f).F32(45.0f).U16(0).U8(0).U8(0).U32(0).U32(0).U8(0)
                       .U32(static_cast<uint32_t>(kTrapIndex)).U8(kUseAction));
    to.Send(6, 75, Testing::PeerFields().U32(kOtherPlayerId).U32(0).F32(45.0f));
    // One hit of her skill on the own character: pushed by (30, 40, 5), 900 HP left, the frame's final hit.
    to.Send(6, 19, Testing::PeerFields().U32(kOtherPlayerId).F32(60.0f).F32(2.0f).F32(0.0f).F32(90.0f).U16(0).U8(0)
                       .U8(0).U32(static_cast<uint32_t>(kLayeredSkill)).U16(kLayeredWhirlJudgment).U16(0).U8(0)
                       .U8(1).U8(1)
                       .U32(kCharacterId).U8(1).U8(0).U32(10).U32(0).U32(900).F32(30.0f).F32(40.0f).F32(5.0f)
                       .F32(0.0f).U8(0).F32(0.0f).U8(0));
    to.Send(6, 60, Testing::PeerFields().U32(kOtherPlayerId).U32(1).U32(40));
    to.Send(6, 73, Testing::PeerFields().U32(kOtherPlayerId).F32(90.0f).F32(2.0f).F32(3.0f).F32(0.2f).F32(90.0f));
    to.Send(6, 125, Testing::PeerFields().U32(kOtherPlayerId).U8(2).F32(0.0f));
    SendTransform(to, kCrabRow);
}

class MoverBattleRoadTest : public Testing::OnlineMazeRoad
{
};

std::string LineAfter(const std::string& text, const std::string& start, size_t from)
{
    const size_t at = text.find(start, from);
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

TEST_F(MoverBattleRoadTest, TheBattleMessagesLeaveTheirStateOnTheCharacters)
{
    auto heartbeats = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(17, 34,
                   [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                       *heartbeats = 0;
                   });
    peer.EchoHeartbeats(
        [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeats < 0) return;
            const int beat = ++*heartbeats;
            if (beat == kHeartbeatsBeforeBattle) SendBattle(to);
            if (beat == kHeartbeatsBeforeReturn) SendTransform(to, 0);
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/mover-battle.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const size_t layered = text.find("SkillAction>> mover(77) skill(5011) layered");
    ASSERT_NE(layered, std::string::npos) << "her skill plays over her legs";

    EXPECT_NE(text.find("SkillAction>> mover(77) skill(5011) end", layered), std::string::npos)
        << "her layered skill ends with its upper-body animation";

    const std::string wren = LineAfter(text, "MoverBattle>> id(77)", layered);
    EXPECT_NE(wren.find("upper body(1) use action(9) trap(4321)"), std::string::npos) << wren;
    EXPECT_NE(wren.find("trace target(90, 2, 3)"), std::string::npos) << "where she slid; " << wren;
    EXPECT_NE(wren.find("defence(2) fixed defence(2)"), std::string::npos) << wren;
    EXPECT_NE(wren.find("stance(1) stance value(40) transform(901)"), std::string::npos) << wren;
    EXPECT_EQ(wren.find("skill time(0.00)"), std::string::npos) << "her skill's time is stamped; " << wren;

    const size_t rowanAt = text.find("MoverBattle>> id(42)", layered);
    const std::string rowan = LineAfter(text, "MoverBattle>> id(42)", layered);
    EXPECT_NE(rowan.find("hit point(30, 40, 5)"), std::string::npos) << "the traced own character; " << rowan;
    EXPECT_NE(LineAfter(text, "MoverBattle>> ", rowanAt + 1).find("id(901)"), std::string::npos)
        << "the crab stands in for her";

    const size_t back = text.find("DestroyMonster Success( 901 )", layered);
    ASSERT_NE(back, std::string::npos) << "she turned back";
    EXPECT_NE(LineAfter(text, "MoverBattle>> id(77)", back).find("transform(0)"), std::string::npos);
    EXPECT_NE(text.find("MoverBattle>> none", back), std::string::npos) << "no crab any more";
}
} // namespace
