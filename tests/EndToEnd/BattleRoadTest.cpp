// Another player's battle on the online road: the server's broadcast of her skill use and of its damage frame
// reach the movers: her hit on the own character shows its damage number, and the own character's hit on her
// leaves her the HP the server says.
#include "GameClient/Network/Records/BattleRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace
{
using namespace Testing::LoginRoad;

// The Warrior's whirl of the sample tables and the judgment of its action data.
constexpr int32_t kWhirlSkill = 5001;
constexpr int16_t kWhirlJudgment = 101;
constexpr int32_t kHitDamage = 120;
constexpr int32_t kHpAfterHit = 180;
constexpr int32_t kReturnDamage = 95;
constexpr int32_t kWrenHpAfterReturn = 333;
constexpr uint16_t kQuietRefusal = 56016;
constexpr uint16_t kNotReady = 56010;

STSkillPosInfo Facing(float yaw)
{
    STSkillPosInfo block;
    block.position = {60.0f, 2.0f, 3.0f};
    block.direction = yaw;
    return block;
}

// One damage frame of the whirl by the attacker with one hit on the target.
STAttackResultInfo Whirl(uint32_t attackerId, uint32_t targetId, int32_t damage, int32_t hpAfter)
{
    STAttackResultInfo frame;
    frame.attackerId = attackerId;
    frame.pos = Facing(180.0f);
    frame.skillId = kWhirlSkill;
    frame.triggerIndex = kWhirlJudgment;
    frame.damageFrameFlag = 1;
    STAttackHitInfo hit;
    hit.targetId = targetId;
    hit.reactionType = 1;
    hit.damage = damage;
    hit.targetHp = hpAfter;
    hit.hitPart = 255;
    frame.hits = {hit};
    return frame;
}

// The sample's test maze, where the Warrior's skills have their judgments, with her weapon.
class BattleRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(BattleRoadTest, AnotherPlayersSkillUseAndItsHitReachTheMoversAndShowTheDamage)
{
    // Once the maze has loaded (main 17, sub 34), Wren comes into sight, uses her whirl and hits Rowan.
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                       // She is placed a few frames after her record arrives.
                       std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                       STSkillActionBroadcast use;
                       use.moverId = kOtherPlayerId;
                       use.skillId = kWhirlSkill;
                       use.pos = Facing(180.0f);
                       to.Send(6, 16, Testing::PeerRecord(use));
                       std::this_thread::sleep_for(std::chrono::milliseconds(300));
                       to.Send(6, 19, Testing::PeerRecord(Whirl(kOtherPlayerId, kCharacterId, kHitDamage, kHpAfterHit)));
                       // Rowan's own whirl strikes back.
                       std::this_thread::sleep_for(std::chrono::milliseconds(300));
                       to.Send(6, 19,
                               Testing::PeerRecord(Whirl(kCharacterId, kOtherPlayerId, kReturnDamage, kWrenHpAfterReturn)));
                       // Rowan's next skill is refused twice: quietly during its cool-time, then with a reason.
                       to.Send(6, 9, Testing::PeerFields().U16(kQuietRefusal).U32(0).U8(0));
                       to.Send(6, 7, Testing::PeerFields().U16(kNotReady));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/battle.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    EXPECT_TRUE(Contains(result, "CreatePlayer>> 77(Wren)"));
    EXPECT_TRUE(Contains(result, "[chat] " + std::to_string(kHitDamage))) << "the damage Rowan took, in the chat";
    EXPECT_TRUE(Contains(result, "damage numbers(1)")) << "the hit's damage number over Rowan";
    EXPECT_TRUE(Contains(result, "[chat] " + std::to_string(kReturnDamage))) << "the damage Rowan dealt, in the chat";
    EXPECT_TRUE(Contains(result, "OtherPlayers>> id(77) name(Wren)")) << "Wren is in view";
    EXPECT_TRUE(Contains(result, "hp(" + std::to_string(kWrenHpAfterReturn))) << "Wren's HP is what the server says";
    EXPECT_TRUE(Contains(result, "[chat] The skill is not ready yet.")) << "the refusal with a reason";
    EXPECT_FALSE(Contains(result, "Still cooling down.")) << "the quiet refusal has no chat line";
}
} // namespace
